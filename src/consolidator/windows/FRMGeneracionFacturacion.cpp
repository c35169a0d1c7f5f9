/*
 * Exports the sales vouchers of a period and, if the box is ticked, the customer account too.
 * Exportacion gathers the fields into one description, from which Corro takes the tables, the
 * copies and the optional CTACLI entry.
 */
#include "FRMGeneracionFacturacion.h"

#include "EditFecha.h"
#include "GeneracionFacturacion.h"

#include <QCheckBox>
#include <QLineEdit>

namespace Consolidador {

FRMGeneracionFacturacion::FRMGeneracionFacturacion(QWidget *padre)
    : VentanaExportacionPeriodo(QStringLiteral("FRMGeneracionFacturacion"),
                                QStringLiteral("Generación de Facturacion Diaria"), padre),
      CHKGeneraCtaCte(new QCheckBox(QStringLiteral("Generar Cuenta Corriente")))
{
    CHKGeneraCtaCte->setObjectName(QStringLiteral("CHKGeneraCtaCte"));
    // Ticked before the connect below, so this first change sends nothing to the branch field.
    CHKGeneraCtaCte->setChecked(true);
    // The branch chooses the account's rows only.
    connect(CHKGeneraCtaCte, &QCheckBox::toggled, Sucursal(), &QWidget::setEnabled);
    Rotulos({QStringLiteral("Fecha"), QStringLiteral("Comprobante"), QStringLiteral("Proceso")});
    ArmoPeriodo(CHKGeneraCtaCte);
}

GeneracionFacturacion FRMGeneracionFacturacion::Exportacion() const
{
    GeneracionFacturacion facturacion;
    facturacion.desde = DesdeFecha()->Valor();
    facturacion.hasta = HastaFecha()->Valor();
    facturacion.condicion = CondicionElegida();
    facturacion.cuenta = CHKGeneraCtaCte->isChecked();
    // Unticking the box disables the branch field but leaves its text: a typed "0002" stays
    // visible there, yet the export gets an empty branch.
    facturacion.sucursal = facturacion.cuenta ? Sucursal()->text() : QString();
    return facturacion;
}

PasoExportacion::Fin FRMGeneracionFacturacion::Corro(PasoExportacion &paso)
{
    // One snapshot feeds the tables, the copies and the CTACLI list, so the three agree on whether
    // the account goes.
    const GeneracionFacturacion facturacion = Exportacion();
    return paso.Corro(facturacion.Tablas(), QStringLiteral("ITCABEZA"), facturacion.Copias(),
                      facturacion.cuenta ? QStringList{QStringLiteral("CTACLI")} : QStringList{});
}

} // namespace Consolidador
