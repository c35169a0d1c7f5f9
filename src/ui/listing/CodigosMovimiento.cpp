#include "CodigosMovimiento.h"

#include "ClicDerecho.h"
#include "ListaDeSeleccion.h"
#include "RutinasDorselListas.h"
#include "TablasCombos.h"

namespace CodigosMovimiento {

Campos::Campo Campo(const QString &etiqueta, const QString &marco, const QString &nombre)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .tipo = Campos::Tipo::Propio,
            .filas = 4,
            // The list takes its caption's cell, so a caption without a frame of its own heads
            // a frame around the list.
            .marco = marco.isEmpty() ? etiqueta : marco,
            .crear = [] {
                auto *lista = new ListaDeSeleccion;
                lista->setSelectionMode(QAbstractItemView::MultiSelection);
                AlClicDerecho(lista, [lista](Qt::KeyboardModifiers) {
                    RutinasDorsel::AlternoSeleccionLista(*lista);
                });
                return lista;
            }};
}

void Cargo(ListaDeSeleccion &lista, const QString &modo)
{
    // The filler adds every code chosen.
    RutinasDorsel::CargoComboTablas(lista, QStringLiteral("12"), 2, 15, modo);
}

QStringList Elegidos(const ListaDeSeleccion &lista)
{
    QStringList codigos;
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.Selected(i))
            codigos << lista.List(i).left(2).trimmed();
    return codigos;
}

} // namespace CodigosMovimiento
