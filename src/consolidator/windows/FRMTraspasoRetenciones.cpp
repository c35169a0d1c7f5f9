/*
 * Imports withholdings, all of them or those of one type. The constructor loads the combo of types
 * and puts it among the window's options, and Corro copies the choice into a
 * Retenciones::Actualizacion before CorroDocumentos runs it.
 */
#include "FRMTraspasoRetenciones.h"

#include "ComboMultiColumna.h"
#include "Retenciones.h"
#include "RutinasDorselRetenciones.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

FRMActualizacionRetenciones::FRMActualizacionRetenciones(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionRetenciones"),
                                QStringLiteral("Actualización de Retenciones"), padre),
      OPTTipo(new ComboMultiColumna)
{
    OPTTipo->setObjectName(QStringLiteral("OPTTipo"));
    RutinasDorsel::CargoComboTiposRetencion(*OPTTipo, true);
    OPTTipo->setCurrentIndex(0);
    auto *tipo = new QGroupBox(QStringLiteral("Tipo de Retención"));
    (new QVBoxLayout(tipo))->addWidget(OPTTipo);
    ArmoConOpciones(tipo);
}

// Row 0 is the entry for all types, and -1 means no row, so both give an empty code. For the
// others the code is the first column of the row: "X;Nombre" gives "X".
QString FRMActualizacionRetenciones::TipoElegido() const
{
    const int elegido = OPTTipo->ListIndex();
    return elegido <= 0 ? QString() : OPTTipo->List(elegido).section(u';', 0, 0);
}

PasoImportacion::Fin FRMActualizacionRetenciones::Corro(PasoImportacion &paso)
{
    Retenciones::Actualizacion retenciones;
    // Has to be set before CorroDocumentos, which receives the object ready to run.
    retenciones.Tipo = TipoElegido();
    return CorroDocumentos(paso, retenciones, QStringLiteral("Retenciones"),
                           {QStringLiteral("Tipo Retencion"), QStringLiteral("Proveedor"),
                            QStringLiteral("Fecha"), QStringLiteral("Comprobante"),
                            QStringLiteral("Observaciones")});
}

} // namespace Consolidador
