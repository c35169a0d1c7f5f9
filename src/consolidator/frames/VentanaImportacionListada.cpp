/*
 * Adds an optional novelty listing to an import window. Valido opens the output into m_registro
 * when the box is ticked, and CorroListando later prints to that same record, so the validation
 * has to come before the run. With the box unticked the import runs alone.
 */
#include "VentanaImportacionListada.h"

#include "CorridaListado.h"
#include "ListadoNovedades.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

VentanaImportacionListada::VentanaImportacionListada(const QString &nombre, const QString &titulo,
                                                     QWidget *padre)
    : VentanaImportacion(nombre, titulo, padre),
      CHKLista(new QCheckBox(QStringLiteral("Listar Novedades")))
{
    CHKLista->setObjectName(QStringLiteral("CHKLista"));
}

void VentanaImportacionListada::ArmoConOpciones(QWidget *antes)
{
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKLista);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    if (antes)
        disposicion->addWidget(antes);
    disposicion->addWidget(opciones);
    Armo();
}

bool VentanaImportacionListada::Valido()
{
    // The test short-circuits: with the box unticked no output is opened and the answer is true.
    return !CHKLista->isChecked() ||
           CorridaListado::AbroSalida(*this, m_registro, QStringLiteral("PEI"));
}

PasoImportacion::Fin VentanaImportacionListada::CorroListando(PasoImportacion &paso,
                                                              const PasoImportacion::Paso &pasos,
                                                              const Novedades &novedades)
{
    if (!CHKLista->isChecked())
        return paso.Corro(pasos);
    ListadoNovedades listado(m_registro, ListadoNovedades::Titulo(novedades.que),
                             novedades.cabecera, novedades.columnas);
    // The callback refers to the local listing and to the caller's novelties, so it is valid only
    // during this call and is removed right after the run.
    paso.AlNovedad([&](const Recordset &fila, const QString &novedad) {
        QStringList celdas;
        const QString linea = novedades.linea(fila, novedad, celdas);
        listado.Linea(linea, celdas);
    });
    const PasoImportacion::Fin fin = paso.Corro(pasos);
    paso.AlNovedad({});
    // The note is optional and is asked for after the run, so it can tell what the run found; its
    // text goes in the third cell.
    if (const QString nota = novedades.nota ? novedades.nota() : QString(); !nota.isEmpty())
        listado.Linea(nota, {QString(), QString(), nota});
    listado.Totales(novedades.totales(), novedades.celdaTotales);
    // Both a missing table and an interruption reach the listing as false.
    listado.Termino(fin == PasoImportacion::Fin::Terminado);
    return fin;
}

} // namespace Consolidador
