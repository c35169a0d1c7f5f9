/*
 * Supplies the customer grid with its column definitions and with the SQL text that fills it. Both
 * come from the same column list, so a field added there also enters the query. The balance names
 * are the exception: they are recognised by name and get subqueries in place of plain columns, and
 * only when balances are asked for. Nothing is executed here. The text depends on its arguments
 * and on the company settings in DatosGenerales at the moment of the call, so it must be built
 * again when those settings change.
 */
#include "GrillaClientes.h"

#include "DatosGenerales.h"
#include "GrillaPartes.h"
#include "RutinasBaseDatos.h"

namespace GrillaClientes {

// The list is built on the first call and kept for the whole run, so the returned reference stays
// valid and callers may hold it. Each entry gives the field, the caption and the number format;
// only the three percentage-like fields DESCUENTO, IVALIBERAD and PERCEPIVA carry a format.
const std::vector<ColumnaGrilla> &Columnas()
{
    static const std::vector<ColumnaGrilla> columnas =
        GrillaPartes::Columnas({{"NUMERO", "Número", ""},
                                {"RAZONSOC", "Razón Social", ""},
                                {"DIRECCION", "Domicilio", ""},
                                {"LOCALIDAD", "Localidad", ""},
                                {"CODPOSTAL", "Código Postal", ""},
                                {"PROVINCIA", "Provincia", ""},
                                {"PAIS", "País", ""},
                                {"FACTURABLE", "Facturable", ""},
                                {"IMPUESTO", "Impuesto", ""},
                                {"CUIT", "C.U.I.T.", ""},
                                {"IGRBRT", "Ingresos Brutos", ""},
                                {"TELEFONOS", "Teléfonos", ""},
                                {"DESCUENTO", "Bonificación", "##0.00"},
                                {"CODFACT", "C.Fac.", ""},
                                {"CONDVTA", "C.Vta.", ""},
                                {"TRANSPORTE", "Transporte", ""},
                                {"FECULTVTA", "Ultima Venta", ""},
                                {"IMPUTACML", "Imputación M.L.", ""},
                                {"IMPUTACME", "Imputación M.E.", ""},
                                {"CCOSTOSML", "Costos M.L.", ""},
                                {"CCOSTOSME", "Costos M.E.", ""},
                                {"EMAIL", "E-Mail", ""},
                                {"WEB", "WEB", ""},
                                {"AGRUPA", "Agrupación", ""},
                                {"CONSTANCIA", "Constancia", ""},
                                {"DOMENTREGA", "Lugar de Entrega", ""},
                                {"CONTACTO", "Contacto", ""},
                                {"COBRANZAS", "Cobranzas", ""},
                                {"FECCREDITO", "Fecha Crédito", ""},
                                {"IMPCREDITO", "Importe Crédito", ""},
                                {"VENDEDOR", "Vendedor", ""},
                                {"FECINHAB", "Inhabilitación", ""},
                                {"LISTAPREC", "Lista", ""},
                                {"MONEMISION", "Moneda", ""},
                                {"COPIASFACT", "Copias Fac.", ""},
                                {"COPIASREM", "Copias Rem.", ""},
                                {"COBRADOR", "Cobrador", ""},
                                {"IVALIBERAD", "I.V.A. Liberado", "##0.00"},
                                {"GENERAEST", "Estadísticas", ""},
                                {"CODIGOCUIT", "Código C.U.I.T.", ""},
                                {"NUMCTACTE", "Número Cta.Cte.", ""}},
                               {{"GENERAFC", "Factura Crédito", ""},
                                {"AGENTERET", "Agente Retención", ""},
                                {"DIFCAMBIO", "No Generar Dif.Cbio.", ""},
                                {"PERCEPIVA", "Percepción I.V.A.", "##0.00"},
                                {"FECVTOIVA", "Vto.Percepción I.V.A.", ""},
                                {"ANEGOCIOML", "Area Negocio M.L.", ""},
                                {"ANEGOCIOME", "Area Negocio M.E.", ""},
                                {"CALCPIBPR", "Situación I.B.", ""},
                                {"SALDOML", "Saldo Cta.Cte. M.L.", ""},
                                {"SALDOME", "Saldo Cta.Cte. M.E.", ""},
                                {"CODOTRSIS", "Código Otro Sistema", ""},
                                {"COBRANZAS", "Horarios de Cobro", ""},
                                {"LUGARCOB", "Lugar de Cobro", ""},
                                {"LLAMADOS", "Horarios de Llamada", ""},
                                {"SALVALML", "Saldo Valores M.L.", ""},
                                {"SALVALME", "Saldo Valores M.E.", ""}});
    return columnas;
}

// These names must stay equal to the column names in the list above and to the aliases the query
// gives its subqueries, such as SALVALML. Select passes this function to the builder of the plain
// columns, which needs it to tell computed fields from those of the table.
bool EsSaldo(const QString &dataField)
{
    return GrillaPartes::EsUnaDe(dataField, {"SALDOML", "SALDOME", "SALVALML", "SALVALME"});
}

QString Select(bool verSaldo, const QDate &hoy)
{
    QString select = GrillaPartes::SelectColumnas(Columnas(), EsSaldo);
    if (verSaldo) {
        // Local amounts are rounded to the company's number of decimals, while the foreign sum
        // further down is fixed at 2.
        const QString d = QString::number(DatosGenerales.DecimalImporte);
        const QString opciones = DatosGenerales.SaldoValores;
        // Options are counted from 1 and only a capital S turns one on. A setting shorter than
        // four characters is accepted, the absent positions counting as off: with "SN", option 1
        // is on and options 2, 3 and 4 are off.
        const auto opcion = [&opciones](int n) {
            return opciones.size() >= n && opciones.at(n - 1) == QLatin1Char('S');
        };
        const QString hoySql = RutinasBaseDatos::FechaSQL(hoy);
        // The comparisons below are strict, so this limit still admits yesterday: with 10 March as
        // `hoy` the limit is 8 March, and a plain date of 9 March passes while 8 March does not.
        const QString antesSql = RutinasBaseDatos::FechaSQL(hoy.addDays(-2));
        QString valores;
        // Option 4 adds nothing by itself. It only decides which date option 1 tests on the D
        // values: the due date FVTO when on, FECDEN when off.
        if (opcion(1))
            valores += (opcion(4) ? QStringLiteral(" OR (VALOR.CDE='D' AND VALOR.FVTO > ")
                                  : QStringLiteral(" OR (VALOR.CDE='D' AND VALOR.FECDEN > ")) +
                       antesSql + QLatin1Char(')');
        // Strictly later than `hoy`, so an E value due on that very day is left out by this
        // option.
        if (opcion(2))
            valores +=
                QStringLiteral(" OR (VALOR.CDE='E' AND VALOR.FVTO > ") + hoySql + QLatin1Char(')');
        // The same test as option 2 with an earlier limit, so it admits everything option 2 does.
        // With both on, the wider limit rules, and no value is summed twice because the conditions
        // are joined by OR within a single WHERE.
        if (opcion(3))
            valores += QStringLiteral(" OR (VALOR.CDE='E' AND VALOR.FVTO > ") + antesSql +
                       QLatin1Char(')');
        // Values with CDE 'C' count whatever the options say. Each optional piece begins with "
        // OR" and must stay inside the parenthesis opened before VALOR.CDE='C'; outside it, the OR
        // would escape the tests on customer and currency. With "SNNN" the group reads
        // (VALOR.CDE='C' OR (VALOR.CDE='D' AND VALOR.FECDEN > limit)). The subqueries refer to
        // CLIENTES.NUMERO, so they work only in a query over CLIENTES, and a customer without
        // matching values gets NULL, not zero.
        select += GrillaPartes::SaldosCuenta(QStringLiteral("CTACLI"), QStringLiteral("CLIENTE"),
                                             QStringLiteral("CLIENTES")) +
                  QStringLiteral(",(SELECT ROUND(SUM(VALOR.IMPLOCAL),") + d +
                  QStringLiteral(") FROM VALOR WHERE VALOR.COPORIGEN='C' AND "
                                 "VALOR.CTAORIGEN=CLIENTES.NUMERO AND VALOR.MONEDA='L' AND "
                                 "(VALOR.CDE='C'") +
                  valores + QStringLiteral(")) AS SALVALML") +
                  QStringLiteral(",(SELECT ROUND(SUM(VALOR.IMPEXTR),2) FROM VALOR WHERE "
                                 "VALOR.COPORIGEN='C' AND VALOR.CTAORIGEN=CLIENTES.NUMERO AND "
                                 "VALOR.MONEDA='E' AND (VALOR.CDE='C'") +
                  valores + QStringLiteral(")) AS SALVALME");
    }
    // The trailing space lets a WHERE or ORDER BY be appended directly.
    return select + QStringLiteral(" FROM CLIENTES ");
}

} // namespace GrillaClientes
