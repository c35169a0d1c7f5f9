/*
 * Holds the two withholdings windows, one exporting by dates, branch and transfer condition, the
 * other importing by type. On the export side Valido accepts or rejects the closing date and Corro
 * completes the branch before building the selection. On the import side the combo's row is
 * reduced to a code, which is set on the import object before its step is taken.
 */
#include "FRMRetenciones.h"

#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "GeneracionODPT.h"
#include "RangoDeCodigos.h"
#include "Retenciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesCampos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Consolidador {

FRMGeneracionRetenciones::FRMGeneracionRetenciones(QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracionRetenciones"),
                         QStringLiteral("Generación de Retenciones"), padre),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha), TXTSucursal(new QLineEdit)
{
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    TXTSucursal->setObjectName(QStringLiteral("TXTSucursal"));
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    TXTSucursal->setMaxLength(4);
    // Blank is a valid entry here and stands for all branches; a short number is completed in
    // Corro.
    TXTSucursal->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), TXTSucursal));
    auto *sucursal = new QGroupBox(QStringLiteral("Sucursal"));
    (new QFormLayout(sucursal))->addRow(QStringLiteral("Sucursal"), TXTSucursal);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(MarcoDesdeHasta(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha));
    disposicion->addWidget(sucursal);
    disposicion->addWidget(MarcoCondicion());
    Armo();
    // "Hasta" may be left blank: it is checked when the run is asked for.
    RutinasGenerales::PreparoFecha(*this, *TXTDesdeFecha, BotonCancelar(),
                                   Dialogos::Icono::Exclamacion);
}

// The counterpart of leaving "Hasta" out of PreparoFecha: a blank date passes, a real date passes,
// and anything else is reported and refused.
bool FRMGeneracionRetenciones::Valido()
{
    // Text without a single digit counts as blank, so separators alone do not make the field look
    // filled in. A half-typed date has digits and goes on to the validity test.
    const bool vacia = !TXTHastaFecha->Texto().contains(QRegularExpression(QStringLiteral("\\d")));
    if (vacia || TXTHastaFecha->Valor().isValid())
        return true;
    Dialogos::MsgBox(QStringLiteral("Fecha Invalida"), Dialogos::Icono::Exclamacion, windowTitle());
    // Focus is set after the message, so that it ends on the field to be corrected.
    TXTHastaFecha->setFocus();
    return false;
}

PasoExportacion::Fin FRMGeneracionRetenciones::Corro(PasoExportacion &paso)
{
    // The branch rule is shared with the payment orders: "7" becomes "0007" and blank stays blank.
    // A change to it affects both exports.
    TXTSucursal->setText(GeneracionODPT::Sucursal(TXTSucursal->text()));
    Retenciones::Generacion retenciones;
    // Valido lets a blank "Hasta" through, so the second date may be an invalid QDate here.
    return retenciones.Corro(paso, {TXTDesdeFecha->Valor(), TXTHastaFecha->Valor(),
                                    TXTSucursal->text(), CondicionElegida()});
}

FRMActualizacionRetenciones::FRMActualizacionRetenciones(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionRetenciones"),
                                QStringLiteral("Actualización de Retenciones"), padre),
      OPTTipo(new ComboMultiColumna)
{
    OPTTipo->setObjectName(QStringLiteral("OPTTipo"));
    // The rows must be loaded before one is selected: on an empty combo, setting index 0 would
    // select nothing.
    RutinasDorsel::CargoComboTiposRetencion(*OPTTipo, true);
    OPTTipo->setCurrentIndex(0);
    auto *tipo = new QGroupBox(QStringLiteral("Tipo de Retención"));
    (new QVBoxLayout(tipo))->addWidget(OPTTipo);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKLista);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(tipo);
    disposicion->addWidget(opciones);
    Armo();
}

QString FRMActualizacionRetenciones::TipoElegido() const
{
    const int elegido = OPTTipo->ListIndex();
    // Row 0 is "Todas", and a negative index means no row; both give an empty code. For other rows
    // the code is the text before the first semicolon, so a row "03;Texto" gives "03". A row
    // without a semicolon would be returned whole.
    return elegido <= 0 ? QString() : OPTTipo->List(elegido).section(u';', 0, 0);
}

PasoImportacion::Fin FRMActualizacionRetenciones::Corro(PasoImportacion &paso)
{
    Retenciones::Actualizacion retenciones;
    // Set before Paso() is called, so that the step is made from an object that already knows the
    // type.
    retenciones.Tipo = TipoElegido();
    Novedades novedades;
    novedades.que = QStringLiteral("Retenciones");
    novedades.cabecera = Retenciones::Actualizacion::Cabecera();
    novedades.columnas = {QStringLiteral("Tipo Retencion"), QStringLiteral("Proveedor"),
                          QStringLiteral("Fecha"), QStringLiteral("Comprobante"),
                          QStringLiteral("Observaciones")};
    novedades.linea = &Retenciones::Actualizacion::LineaNovedad;
    // The callback reads the totals from this run's object, which stays alive until CorroListando
    // returns.
    novedades.totales = [&retenciones] { return retenciones.Totales(); };
    novedades.celdaTotales = 5;
    return CorroListando(paso, retenciones.Paso(), novedades);
}

} // namespace Consolidador
