/*
 * Exports the customer ledger of a period: Corro asks Exportacion for a description of what the
 * fields hold and passes the copies it yields to the export step.
 */
#include "FRMGeneracionCuenta.h"

#include "EditFecha.h"
#include "GeneracionCuenta.h"

#include <QLineEdit>

namespace Consolidador {

FRMGeneracionCuenta::FRMGeneracionCuenta(QWidget *padre)
    : VentanaExportacionPeriodo(QStringLiteral("FRMGeneracionCuenta"),
                                QStringLiteral("Generación de Cuentas Corrientes Deudoras"), padre)
{
    Rotulos({QStringLiteral("Fecha"), QStringLiteral("Comprobante"), QStringLiteral("Proceso")});
    ArmoPeriodo();
}

// Reads the fields afresh at each call and returns a value, so later edits in the window do not
// alter a description already taken.
GeneracionCuenta FRMGeneracionCuenta::Exportacion() const
{
    GeneracionCuenta cuenta;
    cuenta.desde = DesdeFecha()->Valor();
    cuenta.hasta = HastaFecha()->Valor();
    cuenta.condicion = CondicionElegida();
    cuenta.sucursal = Sucursal()->text();
    return cuenta;
}

PasoExportacion::Fin FRMGeneracionCuenta::Corro(PasoExportacion &paso)
{
    return paso.Corro(GeneracionCuenta::Tablas(), QStringLiteral("CTACLI"), Exportacion().Copias());
}

} // namespace Consolidador
