/*
 * Provides the multiple-choice list of movement codes used as a field in other windows. Campo
 * describes the field and how its list is created, Preparo then loads the codes and adds the
 * right-click switch, and Elegidos reads back what is marked.
 */
#include "CodigosMovimiento.h"

#include "ListaDeSeleccion.h"
#include "RutinasDorselListas.h"
#include "TablasCombos.h"

#include <QEvent>
#include <QMouseEvent>

namespace CodigosMovimiento {

namespace {

// Taken here, the press does not also change the item under the pointer.
class TodosONinguno final : public QObject
{
public:
    // The list is also the parent, so Qt deletes the filter with it and the reference kept here
    // needs no other care.
    explicit TodosONinguno(ListaDeSeleccion &lista) : QObject(&lista), m_lista(lista) {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
            RutinasDorsel::AlternoSeleccionLista(m_lista);
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    ListaDeSeleccion &m_lista;
};

} // namespace

Campos::Campo Campo(const QString &etiqueta, const QString &marco)
{
    return {.nombre = QStringLiteral("LSTCodigos"),
            .etiqueta = etiqueta,
            .tipo = Campos::Tipo::Propio,
            .filas = 4,
            .marco = marco,
            .crear = [] {
                // Created without a parent, so whoever calls this has to place or own the widget.
                auto *lista = new ListaDeSeleccion;
                lista->setSelectionMode(QAbstractItemView::MultiSelection);
                return lista;
            }};
}

void Preparo(ListaDeSeleccion &lista, const QString &modo)
{
    // The filler adds every code chosen.
    RutinasDorsel::CargoComboTablas(lista, QStringLiteral("12"), 2, 15, modo);
    // Item views receive mouse presses on their viewport, so a filter on the list itself would
    // miss them.
    lista.viewport()->installEventFilter(new TodosONinguno(lista));
}

// Each code is the first two characters of the row, so "FC Factura" gives "FC". The result follows
// the list's order and is empty when nothing is marked.
QStringList Elegidos(const ListaDeSeleccion &lista)
{
    QStringList codigos;
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.Selected(i))
            codigos << lista.List(i).left(2).trimmed();
    return codigos;
}

} // namespace CodigosMovimiento
