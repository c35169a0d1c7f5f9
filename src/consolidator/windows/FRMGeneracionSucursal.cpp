/*
 * Exports documents of a period and a branch, with one window shared by three exports. Each static
 * factory supplies the name, the title, whether the end date may be empty, and a function that
 * does the run. The constructor stores that function, and Corro completes the branch, reads the
 * fields and calls it.
 */
#include "FRMGeneracionSucursal.h"

#include "EditFecha.h"
#include "GeneracionCuentaProveedor.h"
#include "GeneracionODPT.h"
#include "RangoDeCodigos.h"
#include "Retenciones.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <utility>

namespace Consolidador {

FRMGeneracionSucursal::FRMGeneracionSucursal(const QString &nombre, const QString &titulo,
                                             bool hastaOpcional, Corrida corrida, QWidget *padre)
    : VentanaExportacion(nombre, titulo, padre), m_corrida(std::move(corrida)),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha), TXTSucursal(new QLineEdit)
{
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    TXTSucursal->setObjectName(QStringLiteral("TXTSucursal"));
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    // A branch is four digits.
    TXTSucursal->setMaxLength(4);
    // Accepts nought to four digits, so the branch may also be left empty. The validator filters
    // typing only; text set by code does not pass through it. The line edit is its parent and
    // deletes it.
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
    // The start date is prepared without the optional flag in all three exports.
    PreparoFecha(*TXTDesdeFecha);
    // An optional "Hasta" left empty bounds nothing.
    PreparoFecha(*TXTHastaFecha, hastaOpcional);
}

FRMGeneracionSucursal *FRMGeneracionSucursal::OrdenesPago(QWidget *padre)
{
    // The caller gets a window owned by padre; with a null padre no Qt parent will delete it.
    return new FRMGeneracionSucursal(
        QStringLiteral("FRMGeneracionODPT"),
        QStringLiteral("Generación de Ordenes de Pago Transitorias"), false,
        [](PasoExportacion &paso, const QDate &desde, const QDate &hasta, const QString &sucursal,
           const QString &condicion) {
            // Created inside the function, so each run starts with a new exporter although the
            // window keeps the same function.
            GeneracionODPT ordenes;
            // The braces match by position: start and end are both QDate, so swapping them would
            // still compile and reverse the period.
            return ordenes.Corro(paso, {desde, hasta, sucursal, condicion});
        },
        padre);
}

FRMGeneracionSucursal *FRMGeneracionSucursal::Retenciones(QWidget *padre)
{
    // The only one of the three factories that passes true, letting the end date stay empty.
    return new FRMGeneracionSucursal(
        QStringLiteral("FRMGeneracionRetenciones"), QStringLiteral("Generación de Retenciones"),
        true,
        [](PasoExportacion &paso, const QDate &desde, const QDate &hasta, const QString &sucursal,
           const QString &condicion) {
            // Before "::" C++ ignores function names, so Retenciones here is the scope that holds
            // Generacion and not this method.
            Retenciones::Generacion retenciones;
            return retenciones.Corro(paso, {desde, hasta, sucursal, condicion});
        },
        padre);
}

FRMGeneracionSucursal *FRMGeneracionSucursal::CuentaProveedores(QWidget *padre)
{
    return new FRMGeneracionSucursal(
        QStringLiteral("FRMGeneracionCuentaProveedor"),
        QStringLiteral("Generación de Cuentas Corrientes Acreedoras"), false,
        [](PasoExportacion &paso, const QDate &desde, const QDate &hasta, const QString &sucursal,
           const QString &condicion) {
            // Takes the same four values in the same order as the other two exports.
            GeneracionCuentaProveedor cuenta;
            return cuenta.Corro(paso, {desde, hasta, sucursal, condicion});
        },
        padre);
}

// The branch is completed by GeneracionODPT::Sucursal for all three exports, so a change to that
// function reaches withholdings and supplier accounts as well.
PasoExportacion::Fin FRMGeneracionSucursal::Corro(PasoExportacion &paso)
{
    // The branch as the run takes it, shown completed.
    TXTSucursal->setText(GeneracionODPT::Sucursal(TXTSucursal->text()));
    // The branch is read back from the field, so the run uses exactly what the user sees. The
    // field's limit of four characters applies to text set by code too, and a longer branch would
    // be cut.
    return m_corrida(paso, TXTDesdeFecha->Valor(), TXTHastaFecha->Valor(), TXTSucursal->text(),
                     CondicionElegida());
}

} // namespace Consolidador
