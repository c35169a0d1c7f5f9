/*
 * Turns a collection condition into pieces of SQL, each kept with the values of its "?" marks, and
 * reads or writes customers and their accounts with them through the Gestion() connection. The
 * account grid and the totals both take their balance condition from CondicionSaldo, so the
 * figures cover the same vouchers as the rows shown. Pieces are joined by appending text and
 * values in the same order, which any change has to respect. For an assignment the caller runs
 * ControloAsignacion before Aplico, as Aplico does not repeat those checks.
 */
#include "GestionCobranzas.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RegistroBase.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "clsConexion.h"

namespace GestionCobranzas {

namespace {

// Open in its currency: local vouchers by the amount decimals, foreign ones by 2.
QString abiertoEnSuMoneda(const QString &comparacion)
{
    // The outer parentheses hold the OR together when the text is joined to other conditions by
    // AND. The balance is rounded before it is compared: with 2 decimals and ">", a remainder of
    // 0.004 counts as settled and one of 0.006 as open.
    return QStringLiteral("((MONEDAORIG='L' AND ROUND(SALDOML,%1) %2 0) OR (MONEDAORIG='E' AND "
                          "ROUND(SALDOME,2) %2 0))")
        .arg(DatosGenerales.DecimalImporte)
        .arg(comparacion);
}

// A debt due after today (`vencida` false) or due today or before.
Parte deudaCobranzas(bool vencida, const QDate &hoy)
{
    // Either branch has one "?", filled by `hoy`. A voucher without a FECVENC meets neither
    // comparison, so it counts neither as overdue nor as not yet due.
    return {QStringLiteral(" AND ") + abiertoEnSuMoneda(QStringLiteral(">")) +
                (vencida ? QStringLiteral(" AND FECVENC<=?") : QStringLiteral(" AND FECVENC>?")),
            {hoy}};
}

// Opens with the cursor type and location set on the connection; an answer of 0 from AbroRecordset
// is reported as false.
bool abroCobranzas(Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    clsConexion &cn = Gestion();
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn) != 0;
}

// A null variant that keeps the date type stands for "no date", so that Aplico empties the column
// instead of writing an invalid date.
QVariant fechaONula(const QDate &fecha)
{
    return fecha.isValid() ? QVariant(fecha) : QVariant(QMetaType(QMetaType::QDate));
}

} // namespace

QStringList Condiciones()
{
    return {QStringLiteral("Todos los Clientes"),
            QStringLiteral("Clientes con Deuda NO Vencida"),
            QStringLiteral("Clientes con Deuda Vencida y Vencimientos Para Hoy"),
            QStringLiteral("Clientes con Próxima LLamada"),
            QStringLiteral("Clientes con Próxima LLamada Para Hoy"),
            QStringLiteral("Cobranzas por Cobrador"),
            QStringLiteral("Cobranzas por Cobrador Para Hoy")};
}

// The LEFT JOIN keeps customers with no collector assigned; their APEYNOM comes back NULL.
QString SelectClientes()
{
    return QStringLiteral(
        "SELECT CLIENTES.NUMERO,CLIENTES.RAZONSOC,CLIENTES.DIRECCION,CLIENTES.LOCALIDAD,"
        "CLIENTES.CODPOSTAL,CLIENTES.PROVINCIA,CLIENTES.PAIS,CLIENTES.TELEFONOS,"
        "CLIENTES.CONTACTO,CLIENTES.COBRANZAS,CLIENTES.COBRADOR,CLIENTES.LUGARCOB,"
        "CLIENTES.LLAMADOS,CLIENTES.FECCOBRANZA,CLIENTES.FECPROXLLAM,CLIENTES.COBASIGNADO,"
        "VENDEDOR.APEYNOM FROM CLIENTES LEFT JOIN VENDEDOR ON "
        "CLIENTES.COBASIGNADO=VENDEDOR.NUMERO");
}

Seleccion SeleccionClientes(const QString &desde, const QString &hasta, Condicion condicion,
                            const QDate &hoy)
{
    Seleccion s;
    const QString c = QStringLiteral("C");
    // The range's own values go into s.where.valores here, ahead of the condition's, as its "?"
    // marks also come first in the text.
    s.where.texto = RangoCodigos::Condicion(c, QStringLiteral("CLIENTES.NUMERO"), desde, hasta,
                                            s.where.valores);
    // Every order ends with the customer number, unique, so that the grid pages soundly.
    s.orden = QStringLiteral("ORDER BY CLIENTES.NUMERO");
    QString agregado;
    QVariantList valores;
    switch (condicion) {
    case Condicion::Todos:
        break;
    case Condicion::DeudaNoVencida:
    // The customers with at least one such voucher, leaving out those with a FECANULACION. The
    // text from deudaCobranzas starts with " AND ", so it has to follow the CLIENTE comparison
    // directly.
    case Condicion::DeudaVencida: {
        const Parte deuda = deudaCobranzas(condicion == Condicion::DeudaVencida, hoy);
        agregado = QStringLiteral("CLIENTES.NUMERO IN (SELECT CLIENTE FROM CTACLI WHERE "
                                  "CLIENTE=CLIENTES.NUMERO") +
                   deuda.texto + QStringLiteral(" AND FECANULACION IS NULL GROUP BY CLIENTE)");
        valores = deuda.valores;
        break;
    }
    // Today's calls are included. A NULL FECPROXLLAM fails the comparison, so customers with no
    // next call drop out.
    case Condicion::ProximaLlamada:
        agregado = QStringLiteral("CLIENTES.FECPROXLLAM>=?");
        valores = {hoy};
        break;
    case Condicion::ProximaLlamadaHoy:
        agregado = QStringLiteral("CLIENTES.FECPROXLLAM=?");
        valores = {hoy};
        break;
    // With today at 10 March, PorCobrador takes collection dates from 10 March on and
    // PorCobradorHoy that day alone. Both need a collector assigned and are sorted by collector
    // first.
    case Condicion::PorCobrador:
    case Condicion::PorCobradorHoy:
        agregado =
            QStringLiteral("CLIENTES.COBASIGNADO IS NOT NULL AND CLIENTES.FECCOBRANZA") +
            (condicion == Condicion::PorCobrador ? QStringLiteral(">=?") : QStringLiteral("=?"));
        valores = {hoy};
        s.orden = QStringLiteral("ORDER BY CLIENTES.COBASIGNADO,CLIENTES.NUMERO");
        break;
    }
    // The range may give no text at all, for which the condition then has to open the WHERE
    // itself. Its values are added last, in step with its place in the text.
    if (!agregado.isEmpty()) {
        s.where.texto += (s.where.texto.trimmed().isEmpty() ? QStringLiteral(" WHERE ")
                                                            : QStringLiteral(" AND ")) +
                         agregado;
        s.where.valores += valores;
    }
    return s;
}

// The two debt conditions take positive balances by due date. The others take whatever is not
// settled, so a credit of -50 shows there and not among the debts; that form has no "?" and so no
// values.
Parte CondicionSaldo(Condicion condicion, const QDate &hoy)
{
    if (condicion == Condicion::DeudaNoVencida || condicion == Condicion::DeudaVencida)
        return deudaCobranzas(condicion == Condicion::DeudaVencida, hoy);
    return {QStringLiteral(" AND ") + abiertoEnSuMoneda(QStringLiteral("<>")), {}};
}

// COMPRO and VENTA are descriptions looked up in TABLAS by a fixed prefix joined to the row's
// code. As subqueries they give NULL when the code has no entry, and the voucher stays in the
// grid; a join would drop it.
QString SelectCuenta()
{
    return QStringLiteral("SELECT NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,"
                          "TOTALME,SALDOME,REFERENCIA,COTIZACION,NROINTERNO,CODAPLICAD,"
                          "NROREALCLI,CLIENTE,(SELECT ALFA01 FROM TABLAS WHERE CLAVE=") +
           RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"), QStringLiteral("CODAPLICAD")) +
           QStringLiteral(") AS COMPRO,(SELECT ALFA01 FROM TABLAS WHERE CLAVE=") +
           RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI081'"), QStringLiteral("CONDCOMPRA")) +
           QStringLiteral(") AS VENTA FROM CTACLI");
}

// The customer's "?" comes before those of the balance condition, and the values are joined in
// that order. CalculoTotales repeats these conditions: change both together, or the totals no
// longer match the grid.
Parte DondeCuenta(const QString &cliente, Condicion condicion, const QDate &hoy)
{
    const Parte saldo = CondicionSaldo(condicion, hoy);
    return {QStringLiteral(" WHERE CTACLI.CLIENTE = ?") + saldo.texto +
                QStringLiteral(" AND FECANULACION IS NULL"),
            QVariantList{RutinasBaseDatos::ValorTexto(cliente)} + saldo.valores};
}

QString OrdenCuenta()
{
    // The account's key ends it, so that two rows never tie.
    return QStringLiteral(" ORDER BY CTACLI.NROREAL,CTACLI.LETRA,CTACLI.CODAPLICAD,"
                          "CTACLI.CABEZA,CTACLI.CODCABEZA,CTACLI.APLICADO");
}

// TOTALML and TOTALME are multiplied by SIGNO, while the balances are added as stored. Each sum
// runs over all the rows selected, whatever their MONEDAORIG. If the query cannot be opened, the
// four figures stay 0.
Totales CalculoTotales(const QString &cliente, Condicion condicion, const QDate &hoy)
{
    const Parte saldo = CondicionSaldo(condicion, hoy);
    Recordset rst;
    Totales t;
    if (!abroCobranzas(rst,
                       QStringLiteral("SELECT SUM(TOTALML*SIGNO) AS TML ,SUM(SALDOML) AS SML,"
                                      "SUM(TOTALME*SIGNO) AS TME,SUM(SALDOME) AS SME FROM CTACLI "
                                      "WHERE CLIENTE = ?") +
                           saldo.texto + QStringLiteral(" AND FECANULACION IS NULL"),
                       QVariantList{RutinasBaseDatos::ValorTexto(cliente)} + saldo.valores))
        return t;
    using RutinasGenerales::RedondeoDecimales;
    using RutinasGenerales::RedondeoImportes;
    t.totalML = RedondeoImportes(rst.Fields(QStringLiteral("TML")).toDouble());
    t.saldoML = RedondeoImportes(rst.Fields(QStringLiteral("SML")).toDouble());
    t.totalME = RedondeoDecimales(rst.Fields(QStringLiteral("TME")).toDouble(), 2);
    t.saldoME = RedondeoDecimales(rst.Fields(QStringLiteral("SME")).toDouble(), 2);
    return t;
}

// Reports the first rule broken, with the field concerned so that the caller can point to it. An
// empty date passes, and so does today: with today at 10 March, the 9th is refused and the 10th
// accepted.
std::optional<Rechazo> ControloAsignacion(const Asignacion &a, const QDate &hoy)
{
    if (a.cobranza.isValid() && a.cobranza < hoy)
        return Rechazo{QStringLiteral("La Fecha de Cobranza NO puede ser menor a la Fecha del "
                                      "Día. Si NO desea aplicar la Fecha de la Cobranza borre o "
                                      "elimine la Fecha de Cobranza."),
                       Campo::FechaCobranza};
    if (a.proximaLlamada.isValid() && a.proximaLlamada < hoy)
        return Rechazo{QStringLiteral("La Fecha de la Próxima LLamada NO puede ser menor a la "
                                      "Fecha del Día. Si NO desea aplicar la Fecha de la Proxima "
                                      "LLamada borre o elimine la Fecha de la Proxima LLamada."),
                       Campo::ProximaLlamada};
    // The rule works one way only: a collection date needs a collector, but a collector may be
    // assigned without a date.
    if (a.cobranza.isValid() && a.cobrador.trimmed().isEmpty())
        return Rechazo{QStringLiteral("No se ha asignado el Cobrador."), Campo::Cobrador};
    return std::nullopt;
}

// A collector already chosen comes back as it was given; only the usual one is trimmed.
QString CobradorPropuesto(const Asignacion &a, const QString &cobradorUsual)
{
    return a.cobranza.isValid() && a.cobrador.trimmed().isEmpty() ? cobradorUsual.trimmed()
                                                                  : a.cobrador;
}

GrabacionRegistro::Resultado Aplico(const QString &cliente, const Asignacion &leida,
                                    const Asignacion &a)
{
    clsConexion &cn = Gestion();
    GrabacionRegistro grabacion(cn, QStringLiteral("el Cliente ") + cliente.trimmed(),
                                QStringLiteral("Gestión de Cobranzas"));
    // The row only while its three columns stand as the window read them (or as this write
    // leaves them): another workstation's assignment made meanwhile, or the customer deleted,
    // writes nothing and the save says so.
    using Tipo = RegistroBase::Tipo;
    // The first three values fill the SET and the fourth the NUMERO comparison; the values of the
    // conditions built below come after them.
    QVariantList valores{fechaONula(a.cobranza), RutinasBaseDatos::ValorTexto(a.cobrador.trimmed()),
                         fechaONula(a.proximaLlamada), RutinasBaseDatos::ValorTexto(cliente)};
    QString donde;
    // Adds one column's test to the WHERE. If the window read 3 May and the user sets 10 May, a
    // row holding either date is accepted, while one moved to 7 May in the meantime is not.
    const auto comoSeLeyo = [&](const char *columna, Tipo tipo, const QVariant &antes,
                                const QVariant &ahora) {
        const RegistroBase::Columna c{.nombre = QLatin1String(columna), .tipo = tipo};
        donde += QStringLiteral(" AND (") + RegistroBase::ComoSeLeyo(c, antes, valores) +
                 QStringLiteral(" OR ") + RegistroBase::ComoSeLeyo(c, ahora, valores) +
                 QLatin1Char(')');
    };
    comoSeLeyo("FECCOBRANZA", Tipo::Fecha, leida.cobranza, a.cobranza);
    comoSeLeyo("COBASIGNADO", Tipo::Texto, leida.cobrador, a.cobrador);
    comoSeLeyo("FECPROXLLAM", Tipo::Fecha, leida.proximaLlamada, a.proximaLlamada);
    // If the save could not be started, the && skips the update; either way Termino receives the
    // outcome and gives the result.
    return grabacion.Termino(
        grabacion.Iniciada() &&
        RutinasBaseDatos::EjecutoUnRegistro(
            QStringLiteral("UPDATE CLIENTES SET FECCOBRANZA=?,COBASIGNADO=?,FECPROXLLAM=? "
                           "WHERE NUMERO=?") +
                donde,
            valores, cn, QStringLiteral("Actualización Cobranza")));
}

// The voucher's internal number is compared with NROCOMP and its code with CODMOV. The values
// follow the order of the statement's "?" marks, which is not that of the parameters.
bool HayDetalles(const QString &referenciaCliente, const QString &numeroInterno,
                 const QString &codigo, const QString &letra, const QDate &emision,
                 const QString &titulo)
{
    if (referenciaCliente.trimmed().isEmpty())
        return false;
    clsConexion &cn = Gestion();
    Recordset rst;
    // Its own error, not the program's end: the question only decides a menu item.
    const bool mostrar = std::exchange(cn.MostrarErrores, false);
    const bool hay = cn.OpenRecordset(
        QStringLiteral("SELECT FECEMISION FROM ITCABEZA WHERE FECEMISION = ? AND CODMOV = ? AND "
                       "NROCOMP = ? AND LETRA = ?"),
        {emision, RutinasBaseDatos::ValorTexto(codigo), RutinasBaseDatos::ValorTexto(numeroInterno),
         RutinasBaseDatos::ValorTexto(letra)},
        rst, cn.TipoDeCursor, cn.UbicacionCursor, titulo);
    // The connection is shared, so its own setting returns right after the query, before any way
    // out of the function.
    cn.MostrarErrores = mostrar;
    // Tells a refused query apart from one that merely found nothing: only the first gets a
    // message, and both answer no.
    if (cn.Fallo()) {
        Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(cn.ErrNumber()) +
                             QStringLiteral("\n\n") + cn.ErrDescription(),
                         Dialogos::Icono::Informacion, titulo);
        return false;
    }
    return hay;
}

} // namespace GestionCobranzas
