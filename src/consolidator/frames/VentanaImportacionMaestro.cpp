/*
 * Builds the window of a master import, where the user chooses whether existing records are
 * updated, new ones added and novelties listed. Its CorroListando passes the first two choices to
 * the import, supplies the totals and leaves the run and the printing to the base class.
 */
#include "VentanaImportacionMaestro.h"

#include "ListadoNovedades.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

VentanaImportacionMaestro::VentanaImportacionMaestro(const QString &nombre, const QString &titulo,
                                                     QWidget *padre, QWidget *antes,
                                                     QWidget *debajo)
    : VentanaImportacionListada(nombre, titulo, padre),
      CHKMod(new QCheckBox(QStringLiteral("Actualizar"))),
      CHKAlta(new QCheckBox(QStringLiteral("Agregar Nuevos")))
{
    CHKMod->setObjectName(QStringLiteral("CHKMod"));
    CHKAlta->setObjectName(QStringLiteral("CHKAlta"));
    CHKMod->setChecked(true);
    CHKAlta->setChecked(true);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    opciones->setObjectName(QStringLiteral("Frame_0"));
    auto *marcas = new QVBoxLayout(opciones);
    // The base creates this box, but it is placed here because ArmoConOpciones would lay out the
    // panel with a frame of its own.
    marcas->addWidget(CHKLista);
    marcas->addWidget(CHKMod);
    marcas->addWidget(CHKAlta);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    // Only the step's own widget has a stretch factor, so it takes the spare height.
    if (antes)
        disposicion->addWidget(antes, 1);
    disposicion->addWidget(opciones);
    Armo(debajo);
}

PasoImportacion::Fin VentanaImportacionMaestro::CorroListando(PasoImportacion &paso,
                                                              ImportacionMaestro &importacion,
                                                              const PasoImportacion::Paso &pasos,
                                                              Novedades novedades)
{
    // The choices are copied before the run starts, so the rows are handled with the boxes as they
    // stood then.
    importacion.Actualizar = CHKMod->isChecked();
    importacion.Agregar = CHKAlta->isChecked();
    // Called by the base after the run, so the counts are final; whatever totals the caller had
    // set are replaced.
    novedades.totales = [&importacion] {
        return ListadoNovedades::TotalesDeMaestro(importacion.Modificados(), importacion.Altas());
    };
    // Cells count from 1, so the number of columns is the last cell: with four columns, cell 4.
    novedades.celdaTotales = int(novedades.columnas.size());
    return VentanaImportacionListada::CorroListando(paso, pasos, novedades);
}

} // namespace Consolidador
