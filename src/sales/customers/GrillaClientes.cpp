#include "GrillaClientes.h"

#include "DatosGenerales.h"
#include "RutinasBaseDatos.h"

#include <QStringList>

namespace GrillaClientes {

namespace {

const char *const kSaldos[] = {"SALDOML", "SALDOME", "SALVALML", "SALVALME"};

std::vector<ColumnaGrilla> Armo()
{
    const struct
    {
        const char *campo, *titulo, *formato;
    } columnas[] = {{"NUMERO", "Número", ""},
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
                    {"NUMCTACTE", "Número Cta.Cte.", ""},
                    {"FECALTA", "Fecha Alta", ""},
                    {"USUARIO", "Usuario Alta", ""},
                    {"FECMOD", "Fecha Modificación", ""},
                    {"USRMOD", "Usuario Modificación", ""},
                    {"AUXILIAR1", "Auxiliar 1", ""},
                    {"AUXILIAR2", "Auxiliar 2", ""},
                    {"AUXILIAR3", "Auxiliar 3", ""},
                    {"AUXILIAR4", "Auxiliar 4", ""},
                    {"GENERAFC", "Factura Crédito", ""},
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
                    {"SALVALME", "Saldo Valores M.E.", ""}};
    std::vector<ColumnaGrilla> v;
    for (const auto &c : columnas)
        v.push_back({.DataField = QString::fromLatin1(c.campo),
                     .Caption = QString::fromUtf8(c.titulo),
                     .NumberFormat = QString::fromLatin1(c.formato)});
    return v;
}

} // namespace

const std::vector<ColumnaGrilla> &Columnas()
{
    static const std::vector<ColumnaGrilla> columnas = Armo();
    return columnas;
}

bool EsSaldo(const QString &dataField)
{
    for (const char *saldo : kSaldos)
        if (dataField.compare(QLatin1String(saldo), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Select(bool verSaldo, const QDate &hoy)
{
    QStringList campos;
    for (const ColumnaGrilla &c : Columnas())
        if (!EsSaldo(c.DataField) && !campos.contains(c.DataField))
            campos << c.DataField;
    QString select = QStringLiteral("SELECT ") + campos.join(QLatin1Char(','));
    if (verSaldo) {
        const QString d = QString::number(DatosGenerales.DecimalImporte);
        const QString opciones = DatosGenerales.SaldoValores;
        const auto opcion = [&opciones](int n) {
            return opciones.size() >= n && opciones.at(n - 1) == QLatin1Char('S');
        };
        const QString hoySql = RutinasBaseDatos::FechaSQL(hoy);
        const QString antesSql = RutinasBaseDatos::FechaSQL(hoy.addDays(-2));
        QString valores;
        if (opcion(1))
            valores += (opcion(4) ? QStringLiteral(" OR (VALOR.CDE='D' AND VALOR.FVTO > ")
                                  : QStringLiteral(" OR (VALOR.CDE='D' AND VALOR.FECDEN > ")) +
                       antesSql + QLatin1Char(')');
        if (opcion(2))
            valores +=
                QStringLiteral(" OR (VALOR.CDE='E' AND VALOR.FVTO > ") + hoySql + QLatin1Char(')');
        if (opcion(3))
            valores += QStringLiteral(" OR (VALOR.CDE='E' AND VALOR.FVTO > ") + antesSql +
                       QLatin1Char(')');
        select += QStringLiteral(",(SELECT ROUND(SUM(CTACLI.SALDOML),") + d +
                  QStringLiteral(") FROM CTACLI WHERE CTACLI.CLIENTE=CLIENTES.NUMERO AND "
                                 "CTACLI.MONEDAORIG='L') AS SALDOML") +
                  QStringLiteral(",(SELECT ROUND(SUM(CTACLI.SALDOME),2) FROM CTACLI WHERE "
                                 "CTACLI.CLIENTE=CLIENTES.NUMERO AND CTACLI.MONEDAORIG='E') AS "
                                 "SALDOME") +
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
    return select + QStringLiteral(" FROM CLIENTES ");
}

} // namespace GrillaClientes
