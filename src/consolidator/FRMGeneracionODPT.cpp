/*
 * Lets the user choose dates, branch and transfer condition, and exports the payment orders that
 * match. The constructor builds and limits the fields, and Corro turns their contents into the
 * selection that GeneracionODPT runs with.
 */
#include "FRMGeneracionODPT.h"

#include "Dialogos.h"
#include "EditFecha.h"
#include "GeneracionODPT.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesCampos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Consolidador {

FRMGeneracionODPT::FRMGeneracionODPT(QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracionODPT"),
                         QStringLiteral("Generación de Ordenes de Pago Transitorias"), padre),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha), TXTSucursal(new QLineEdit)
{
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    TXTSucursal->setObjectName(QStringLiteral("TXTSucursal"));
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    // A branch is four digits.
    TXTSucursal->setMaxLength(4);
    // The pattern admits fewer than four digits, so the field may stay blank, which the run takes
    // as every branch, or be short, which Corro completes: "12" becomes "0012". The field owns its
    // validator.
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
    // Both dates get the same preparation. The withholdings window leaves its "Hasta" out of this
    // step so that it can be blank.
    for (EditFecha *fecha : {TXTDesdeFecha, TXTHastaFecha})
        RutinasGenerales::PreparoFecha(*this, *fecha, BotonCancelar(),
                                       Dialogos::Icono::Exclamacion);
}

PasoExportacion::Fin FRMGeneracionODPT::Corro(PasoExportacion &paso)
{
    // The branch as the run takes it, shown completed.
    TXTSucursal->setText(GeneracionODPT::Sucursal(TXTSucursal->text()));
    // A new object for each run. It completes the branch again for itself, which changes nothing
    // in a text already four digits long.
    GeneracionODPT ordenes;
    // The selection is filled by position: from, to, branch, condition. Both dates have the same
    // type, so swapping them would still compile but select the wrong range.
    return ordenes.Corro(paso, {TXTDesdeFecha->Valor(), TXTHastaFecha->Valor(), TXTSucursal->text(),
                                CondicionElegida()});
}

} // namespace Consolidador
