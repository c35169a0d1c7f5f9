/*
 * Looks up an account for an entry line, in the accounting tables or in the funds plan, and lists
 * the concepts stored for it.
 */
#include "LineaImputacion.h"

#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasSarvelCuentas.h"
#include "TablasFilas.h"

using namespace Qt::StringLiterals;

namespace LineaImputacion {

Cuenta LeoCuenta(const QString &cuenta, bool fondos)
{
    Cuenta c;
    QString numero = cuenta.trimmed();
    // A blank account is answered as not valid without any reading.
    if (numero.isEmpty())
        return c;
    if (!fondos) {
        const RutinasSarvel::CuentaContable leida = RutinasSarvel::LeoCuentaContable(numero);
        // The number comes back as typed even when the account is not valid, and the currency
        // stays empty in this mode.
        c.valida = leida.Ok;
        c.numero = numero;
        c.nombre = leida.Nombre;
        c.exigeCentro = leida.ExigeCentro == QLatin1String("S");
        c.exigeArea = leida.ExigeArea == QLatin1String("S");
        return c;
    }
    ClsPlanctas plan;
    plan.setConexionActiva(Gestion());
    // An account that is missing or marked "N" returns the empty structure, so its name is not
    // available to the caller.
    if (!plan.Leer(numero, false) || plan.IMPUTABLE().trimmed() == QLatin1String("N"))
        return c;
    c.valida = true;
    c.numero = plan.NroCuenta().trimmed();
    c.nombre = plan.NOMCUENTA().trimmed();
    c.moneda = plan.CODMONEDA().trimmed();
    c.exigeCentro = plan.GENCCOSTO().trimmed() == QLatin1String("S");
    c.exigeArea = plan.GENANEGOC().trimmed() == QLatin1String("S");
    return c;
}

QStringList ConceptosCuenta(const QString &cuenta)
{
    QStringList conceptos;
    Recordset rst;
    // Padding to 12 characters keeps account 123 apart from 1234 in the key.
    RutinasPemrin::AbroFilasTablas(rst, u"FUNCION"_s,
                                   u"SIQL1"_s + cuenta.trimmed().leftJustified(12, u' '));
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        conceptos << rst.Texto(u"FUNCION"_s).left(30).trimmed();
    return conceptos;
}

} // namespace LineaImputacion
