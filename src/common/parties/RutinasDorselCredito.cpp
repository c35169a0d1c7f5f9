/*
 * Answers the questions asked of a current account before a voucher is changed or a sale is
 * granted: whether anything is applied to it, how much a customer owes, and whether the credit
 * limit holds. The checks on applications read the ledger afresh and refuse when a read fails,
 * instead of ending the program. For credit, CalculoSaldosCredito collects balances and cheques or
 * other values, and ControloCredito weighs them against the limit, calling on the installed
 * services for a superior's approval and for the event mail. The remaining routines handle
 * instalment plans, the subledger date, the currencies of a fund code and the credit invoice
 * state.
 */
#include "RutinasDorselCredito.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "ControlDeLista.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QDate>

#include <cmath>
#include <utility>

namespace {
// Shared by the whole program and null until something is installed; ControloCredito tests it
// before use.
ServiciosCredito::Interfaz *g_servicios = nullptr;
} // namespace

// Only the pointer is kept and nothing here deletes the object, so it must live as long as credit
// checks can run. A later call replaces the earlier one.
void ServiciosCredito::instalar(Interfaz *interfaz)
{
    g_servicios = interfaz;
}

namespace {

const QString kTituloCuenta = QStringLiteral("Cuenta Corriente");

// A side that EsProveedor does not recognise falls to the customers' ledger.
QString tablaCuenta(const QString &lado)
{
    return ApoyoRutinas::EsProveedor(lado) ? QStringLiteral("CTAPRO") : QStringLiteral("CTACLI");
}

// A read whose failure the caller answers itself (the change is refused) instead of the
// wrappers' fatal end; the user is told the engine's error.
std::optional<Recordset> leoCuenta(const QString &sentencia, const QVariantList &valores)
{
    clsConexion &cn = Gestion();
    Recordset rst;
    // The connection's own error display is silenced just for this read, so that the message below
    // is the only one. The old value goes back before the result is examined; otherwise an early
    // return would leave the shared connection silent.
    const bool mostrar = std::exchange(cn.MostrarErrores, false);
    cn.OpenRecordset(sentencia, valores, rst, cn.TipoDeCursor, cn.UbicacionCursor, kTituloCuenta);
    cn.MostrarErrores = mostrar;
    // An empty result is still a result: nullopt means that the read failed, and callers tell the
    // two apart.
    if (!cn.Fallo() && !rst.Fallo())
        return rst;
    const ErrorBaseDatos &error = cn.Error();
    Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(error.Number) +
                         QStringLiteral("\n\n") + error.Description,
                     Dialogos::Icono::Informacion, kTituloCuenta);
    return std::nullopt;
}

// The caller's row as it stands now, read again by its whole key: another workstation may have
// deleted it (the user is told to refresh; no row) or cancelled it since the caller read it.
std::optional<Recordset> releoFila(const QString &lado, const Recordset &fila)
{
    const QString columna = ApoyoRutinas::ColumnaTercero(lado);
    QVariantList clave;
    // The row passed in must carry these five columns, because together they identify one ledger
    // row.
    for (const QString &c : {columna, QStringLiteral("CABEZA"), QStringLiteral("CODCABEZA"),
                             QStringLiteral("APLICADO"), QStringLiteral("CODAPLICAD")})
        clave << RutinasBaseDatos::ValorTexto(fila.Texto(c));
    std::optional<Recordset> rst =
        leoCuenta(QStringLiteral("SELECT ") + columna +
                      QStringLiteral(",CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECANULACION FROM ") +
                      tablaCuenta(lado) + QStringLiteral(" WHERE ") + columna +
                      QStringLiteral("=? AND CABEZA=? AND CODCABEZA=? AND APLICADO=? AND "
                                     "CODAPLICAD=?"),
                  clave);
    // A failed read has already been reported, so it returns here as well; only a read that found
    // no row goes on to the message below.
    if (!rst || !rst->Eof())
        return rst;
    Dialogos::MsgBox(QStringLiteral("El movimiento fue eliminado o no puede ser leido, "
                                    "refresque la grilla para ver los nuevos cambios."),
                     Dialogos::Icono::Informacion, kTituloCuenta);
    return std::nullopt;
}

// Counts the applications under the row's head, leaving out the head row itself, which carries the
// no-application marker. `extra` is joined to the statement as SQL text, so it must be a fixed
// condition and not a typed value. Gives nullopt when the count could not be read.
std::optional<qint64> cuento(const QString &lado, const Recordset &fila, const QString &extra)
{
    const QString columna = ApoyoRutinas::ColumnaTercero(lado);
    const std::optional<Recordset> rst =
        leoCuenta(QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM ") + tablaCuenta(lado) +
                      QStringLiteral(" WHERE ") + columna +
                      QStringLiteral("=? AND CABEZA=? AND CODCABEZA=? AND APLICADO<>?") + extra,
                  {RutinasBaseDatos::ValorTexto(fila.Texto(columna)),
                   RutinasBaseDatos::ValorTexto(fila.Texto(QStringLiteral("CABEZA"))),
                   RutinasBaseDatos::ValorTexto(fila.Texto(QStringLiteral("CODCABEZA"))),
                   ApoyoRutinas::kSinAplicar});
    if (!rst || rst->Eof())
        return std::nullopt;
    return rst->Fields(0).toLongLong();
}

} // namespace

namespace RutinasSarvel {

// Cancelled applications count too, unlike in VerificoSinAplicaciones, because the cancellation
// date is not looked at.
bool TieneAplicaciones(const QString &lado, const QString &tercero, const QString &nroInterno,
                       const QString &codigo)
{
    const QString columna = ApoyoRutinas::ColumnaTercero(lado);
    const std::optional<Recordset> rst =
        leoCuenta(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") +
                      tablaCuenta(lado) + QStringLiteral(" WHERE ") + columna +
                      QStringLiteral("=? AND CABEZA=? AND CODCABEZA=? AND APLICADO<>?"),
                  {RutinasBaseDatos::ValorTexto(tercero), RutinasBaseDatos::ValorTexto(nroInterno),
                   RutinasBaseDatos::ValorTexto(codigo), ApoyoRutinas::kSinAplicar});
    // A failed read answers true, so a caller that refuses vouchers with applications also refuses
    // when the ledger could not be read.
    return !rst || !rst->Eof();
}

// Judges the row as it stands in the database, not as the caller holds it. A cancelled row is
// refused. An application row that is not cancelled passes at once. A head row passes only when
// its applications are all cancelled: 3 of 3 passes, 2 of 3 does not, and none at all passes as 0
// equals 0.
bool VerificoSinAplicaciones(const QString &lado, const Recordset &leida)
{
    // The first failed read ends the check: the user is told once.
    const std::optional<Recordset> fila = releoFila(lado, leida);
    if (!fila || !fila->Fields(QStringLiteral("FECANULACION")).isNull())
        return false;
    if (fila->Texto(QStringLiteral("APLICADO")) != ApoyoRutinas::kSinAplicar)
        return true;
    const std::optional<qint64> aplicaciones = cuento(lado, *fila, {});
    if (!aplicaciones)
        return false;
    // The same count restricted to cancelled rows; if it fails, the answer is false even though
    // the first count succeeded.
    const std::optional<qint64> anuladas =
        cuento(lado, *fila, QStringLiteral(" AND FECANULACION IS NOT NULL"));
    return anuladas && *aplicaciones == *anuladas;
}

// Goes from the voucher's row to its ledger rows: NROINTERNO and CODIGO there are CABEZA and
// CODCABEZA here. A voucher already cancelled is refused before any read.
bool VerificoComprobanteLibre(const QString &lado, const Recordset &comprobante)
{
    if (!comprobante.Fields(QStringLiteral("FECANULACION")).isNull())
        return false;
    const QString columna = ApoyoRutinas::ColumnaTercero(lado);
    // VerificoSinAplicaciones looks at the current row only, so this ORDER BY decides which of the
    // voucher's rows is judged.
    const std::optional<Recordset> filas =
        leoCuenta(QStringLiteral("SELECT ") + columna +
                      QStringLiteral(",CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECANULACION FROM ") +
                      tablaCuenta(lado) + QStringLiteral(" WHERE ") + columna +
                      QStringLiteral("=? AND CABEZA=? AND CODCABEZA=? ORDER BY CABEZA,CODCABEZA,"
                                     "APLICADO,CODAPLICAD"),
                  {RutinasBaseDatos::ValorTexto(comprobante.Texto(columna)),
                   RutinasBaseDatos::ValorTexto(comprobante.Texto(QStringLiteral("NROINTERNO"))),
                   RutinasBaseDatos::ValorTexto(comprobante.Texto(QStringLiteral("CODIGO")))});
    // Not being able to read the ledger is not the same as having no rows there: the first
    // refuses, the second passes.
    if (!filas)
        return false;
    // A voucher without ledger rows has nothing applied to it.
    return filas->Eof() || VerificoSinAplicaciones(lado, *filas);
}

// Spreads up to six coded rows of seven instalments over places 1 to 42. Each instalment takes
// nine characters, three of days and six of percentage: "030050.00060050.00" gives 30 days with
// 0.5 and 60 days with 0.5. The percentages become fractions of 1, the form in which
// ProyeccionSaldos multiplies them.
void LeoCuotasCondicion(const QString &condicion, std::array<float, 51> &dias,
                        std::array<double, 51> &cuotas)
{
    dias.fill(0);
    cuotas.fill(0);
    // The default for a condition without rows: one instalment for the whole amount at 0 days. The
    // first row, when present, overwrites it.
    cuotas[1] = 1;
    // The first row's key has no suffix and the following ones end in 1 to 5. A missing row is
    // skipped and those after it are still read.
    for (int r = 0; r < 6; ++r) {
        const QString funcion = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI161") + condicion + (r == 0 ? QString() : QString::number(r)));
        if (funcion.isEmpty())
            continue;
        for (int k = 0; k < 7; ++k) {
            // The second row starts at 8 (7 * 1 + 0 + 1) and the sixth ends at 42 (7 * 5 + 6 + 1).
            const int lugar = 7 * r + k + 1;
            dias[std::size_t(lugar)] =
                float(RutinasGenerales::ConviertoNumeroPunto(funcion.mid(9 * k, 3)));
            cuotas[std::size_t(lugar)] =
                RutinasGenerales::ConviertoNumeroPunto(funcion.mid(9 * k + 3, 6)) / 100;
        }
    }
}

} // namespace RutinasSarvel

namespace RutinasDorsel {

using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

// Dates the voucher in the subledger when an application settles it within its own month. With a
// head posted on 5 May and nothing left to pay, an application of 28 May writes 28 May, while one
// of 2 June leaves the voucher alone. True also means that there was nothing to do. The balance is
// read as stored, so the application must already be reflected in it before the call.
bool AsignoFechaSubdiario(const AplicacionProveedor &aplicacion)
{
    if (aplicacion.APLICADO == ApoyoRutinas::kSinAplicar)
        return true;
    Recordset rst;
    // The result also stays in the global Encontrado, where it replaces whatever an earlier search
    // left. The row sought is the head's own: no application, and its own code repeated as the
    // applied code.
    Encontrado = ApoyoRutinas::Abro(
        rst,
        QStringLiteral("SELECT FECCONTAB,NROREAL,SALDOML FROM CTAPRO WHERE "
                       "PROVEEDOR=? AND CABEZA=? AND CODCABEZA=? AND APLICADO=? "
                       "AND CODAPLICAD=?"),
        {RutinasBaseDatos::ValorTexto(aplicacion.PROVEEDOR),
         RutinasBaseDatos::ValorTexto(aplicacion.CABEZA),
         RutinasBaseDatos::ValorTexto(aplicacion.CODCABEZA), ApoyoRutinas::kSinAplicar,
         RutinasBaseDatos::ValorTexto(aplicacion.CODCABEZA)});
    if (!Encontrado)
        return true;
    // The months compared as "YYYYMM": two empty dates are the same month, and the voucher's
    // subledger date is then cleared.
    const auto mes = [](const QDate &fecha) {
        return fecha.isValid() ? fecha.toString(QStringLiteral("yyyyMM")) : QString();
    };
    const QDate cabeza = rst.Fields(QStringLiteral("FECCONTAB")).toDate();
    // The balance is rounded before the test, so a tiny floating-point remainder does not pass for
    // an amount still owed.
    if (mes(cabeza) != mes(aplicacion.FECCONTAB) ||
        RedondeoImportes(rst.Fields(QStringLiteral("SALDOML")).toDouble()) != 0)
        return true;
    return RutinasBaseDatos::EjecutoUnRegistro(
        QStringLiteral("UPDATE CTAPROCOMP SET FECSUB=? WHERE PROVEEDOR=? AND NROINTERNO=? AND "
                       "CODIGO=?"),
        {aplicacion.FECCONTAB.isValid() ? QVariant(aplicacion.FECCONTAB) : QVariant(),
         RutinasBaseDatos::ValorTexto(aplicacion.PROVEEDOR),
         RutinasBaseDatos::ValorTexto(aplicacion.CABEZA),
         RutinasBaseDatos::ValorTexto(aplicacion.CODCABEZA)},
        Gestion(), QStringLiteral("Asignacion Fecha Subdiario"));
}

// Builds the query without running it. `cliente` goes in as SQL text, so it may be a placeholder
// or an expression of a surrounding query. The currency is appended to `valores`, so with "?" the
// customer's value must already be there, in the order of the marks.
QString SaldoCliente(const char *columna, const char *moneda, const QString &cliente,
                     QVariantList &valores)
{
    valores << QLatin1String(moneda);
    return QStringLiteral("SELECT SUM(") + QLatin1String(columna) +
           QStringLiteral(") AS SALDO FROM CTACLI WHERE CLIENTE=") + cliente +
           QStringLiteral(" AND MONEDAORIG=?");
}

// Sums each currency apart: the local column over rows in "L" and the foreign one over rows in
// "E", so no row enters both totals. A customer without rows gets 0, since the sum is then null
// and reads as 0.
void CalculoSaldoCliente(const QString &cliente, double &saldoML, double &saldoME)
{
    const auto suma = [&cliente](const char *columna, const char *moneda) {
        Recordset rst;
        QVariantList valores = {RutinasBaseDatos::ValorTexto(cliente)};
        const QString sql = SaldoCliente(columna, moneda, QStringLiteral("?"), valores);
        ApoyoRutinas::Abro(rst, sql, valores);
        return rst.Eof() ? 0.0 : rst.Fields(0).toDouble();
    };
    saldoML = RedondeoImportes(suma("SALDOML", "L"));
    saldoME = RedondeoDosDecimales(suma("SALDOME", "E"));
}

// Builds the sum of the values still counted against a customer. With options "SNSN" and 10 June,
// it takes state C, state D with FECDEN after 8 June and state E with FVTO after 8 June. `cliente`
// is SQL text as in SaldoCliente, and the values are appended in the order of the marks: the
// currency first, then one date per condition added.
QString ValoresCliente(const char *columna, const char *moneda, const QString &cliente,
                       const QDate &fecha, QVariantList &valores)
{
    const QString opciones = DatosGenerales.SaldoValores;
    // Options are counted from 1, and one beyond the end of the text counts as not set.
    const auto opcion = [&opciones](int n) {
        return opciones.size() >= n && opciones.at(n - 1) == QLatin1Char('S');
    };
    valores << QLatin1String(moneda);
    // The states that still carry the customer's risk at the date.
    QString estados = QStringLiteral("CDE='C'");
    // The fourth option does nothing alone: it only chooses which date the first one compares.
    if (opcion(1)) {
        estados += opcion(4) ? QStringLiteral(" OR (CDE='D' AND FVTO>?)")
                             : QStringLiteral(" OR (CDE='D' AND FECDEN>?)");
        valores << fecha.addDays(-2);
    }
    if (opcion(2)) {
        estados += QStringLiteral(" OR (CDE='E' AND FVTO>?)");
        valores << fecha;
    }
    // With the second option also set, this wider condition already covers it; OR keeps a value
    // from being summed twice.
    if (opcion(3)) {
        estados += QStringLiteral(" OR (CDE='E' AND FVTO>?)");
        valores << fecha.addDays(-2);
    }
    return QStringLiteral("SELECT SUM(") + QLatin1String(columna) +
           QStringLiteral(") FROM VALOR WHERE COPORIGEN='C' AND CTAORIGEN=") + cliente +
           QStringLiteral(" AND MONEDA=? AND (") + estados + QLatin1Char(')');
}

void CalculoValoresCliente(const QString &cliente, QDate &fecha, double &valoresML,
                           double &valoresME)
{
    // Written back to the caller, who thus learns the date actually used.
    if (!fecha.isValid())
        fecha = QDate::currentDate();
    const auto suma = [&](const char *columna, const char *moneda) {
        Recordset rst;
        QVariantList valores = {RutinasBaseDatos::ValorTexto(cliente)};
        const QString sql = ValoresCliente(columna, moneda, QStringLiteral("?"), fecha, valores);
        ApoyoRutinas::Abro(rst, sql, valores);
        return rst.Eof() ? 0.0 : rst.Fields(0).toDouble();
    };
    valoresML = RedondeoImportes(suma("IMPLOCAL", "L"));
    valoresME = RedondeoDosDecimales(suma("IMPEXTR", "E"));
}

// For the customers and settings left out of the control nothing is assigned, not even the date,
// so the caller must give the amounts a starting value. Otherwise the balances come first and the
// values after them, and an invalid date returns as today.
void CalculoSaldosCredito(const QString &cliente, double limite, const QString &opcionCredito,
                          double &saldoML, double &saldoME, QDate &fecha, double &valoresML,
                          double &valoresME)
{
    if (cliente.startsWith(QLatin1String("99")) || limite < 0 ||
        opcionCredito == QLatin1String("N"))
        return;
    CalculoSaldoCliente(cliente, saldoML, saldoME);
    CalculoValoresCliente(cliente, fecha, valoresML, valoresME);
}

// Returns 6 to go on and 7 to stop. Limit 1000, local balance 700, foreign balance 2 at a rate of
// 100 and a foreign amount of 1.5: 700 + 200 + 150 is 1050, so 50 is in excess and the user is
// asked. A negative limit means no control, and an exposure equal to the limit passes without a
// question.
int ControloCredito(const QString &monedaComprobante, double limite,
                    const ExposicionCredito &exposicion, double cotizacion, double importe,
                    const QString &aprobacion, const QString &cliente, const QString &contexto)
{
    constexpr int kSi = 6;
    constexpr int kNo = 7;
    if (limite < 0)
        return kSi;
    // The amount is converted for any currency other than "L"; the foreign balance is converted in
    // either case.
    const double factor = monedaComprobante != QLatin1String("L") ? cotizacion : 1;
    // Setting "C" leaves the values out, so the limit is compared with the account balances alone.
    const bool conValores = DatosGenerales.Credito != QLatin1String("C");
    const double local = exposicion.saldoML + (conValores ? exposicion.valoresML : 0);
    const double extranjero = exposicion.saldoME + (conValores ? exposicion.valoresME : 0);
    const double expuesto = RedondeoImportes(local + extranjero * cotizacion + importe * factor);
    if (expuesto <= limite)
        return kSi;

    const double exceso = RedondeoImportes(std::fabs(expuesto - limite));
    QString texto = QStringLiteral("Excede el Crédito en ") + DatosGenerales.MonedaLocal.trimmed() +
                    QStringLiteral(": ") +
                    RutinasGenerales::FormateoPatron(exceso, DatosGenerales.FormatoImportes);
    // A rate of 0 would divide by zero below, and with a rate of 1 the equivalent would repeat the
    // same figure.
    if (cotizacion != 0 && cotizacion != 1)
        texto += QStringLiteral("\n\nEquivale a ") + DatosGenerales.MonedaExt.trimmed() +
                 QStringLiteral(": ") +
                 RutinasGenerales::FormateoPatron(RedondeoDosDecimales(exceso / cotizacion),
                                                  QStringLiteral("##########,##0.00"));
    // With "N" the user's own answer is enough; with any other text it only opens the way to a
    // superior's approval.
    const bool solo = aprobacion == QLatin1String("N");
    texto += solo ? QStringLiteral("\n\nDesea Continuar ?")
                  : QStringLiteral("\n\nDesea que un superior apruebe el Credito ?");
    if (Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, QStringLiteral("Control del Credito"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return kNo;

    ServiciosCredito::Interfaz *servicios = g_servicios;
    QString cuerpo = QStringLiteral("Cliente: ") + cliente + QLatin1Char('\n');
    if (!solo) {
        // Without installed services nobody can approve, so the excess is refused. On the other
        // path their absence only means that no mail is sent.
        const std::optional<QString> aprobo =
            servicios != nullptr ? servicios->AprueboExceso(contexto) : std::nullopt;
        if (!aprobo)
            return kNo;
        cuerpo += QStringLiteral("Aprobo: ") + *aprobo + QLatin1Char('\n');
    }
    cuerpo += QStringLiteral("Importe Excedido: ") +
              RutinasGenerales::FormateoNumero(exceso, DatosGenerales.DecimalImporte);
    // A context outside these four leaves the code empty: the excess is accepted and no mail goes
    // out. The mail is sent only after acceptance, and its outcome does not change the answer.
    QString evento;
    if (contexto == QLatin1String("F") || contexto == QLatin1String("M"))
        evento = QStringLiteral("4010105");
    else if (contexto == QLatin1String("P"))
        evento = QStringLiteral("4050117");
    else if (contexto == QLatin1String("C"))
        evento = QStringLiteral("3040111");
    if (!evento.isEmpty() && servicios != nullptr)
        servicios->EnvioCorreoEvento(evento, cuerpo);
    return kSi;
}

// Answers "E" only when some line with an amount is in "E" and none is in "L"; a mixture, or no
// amounts at all, gives "L". Column 3 holds the currency and column 4 the amount. A grid with
// fewer than five columns is not read.
QString DeterminoMonedaValores(const ArregloLineas &valores)
{
    bool local = false;
    bool extranjera = false;
    for (int f = 0; f < valores.Filas() && valores.Columnas() > 4; ++f) {
        // The first line with an empty first column ends the list, so lines after a gap are not
        // considered.
        if (valores(f, 0).isEmpty())
            break;
        if (RutinasGenerales::ConviertoNumero(valores(f, 4)) == 0)
            continue;
        local = local || valores(f, 3) == QLatin1String("L");
        extranjera = extranjera || valores(f, 3) == QLatin1String("E");
    }
    return extranjera && !local ? QStringLiteral("E") : QStringLiteral("L");
}

// Leaves one row for the fund code holding `monedas`, whether or not one was there before; a
// previous text is replaced, not added to.
bool GraboMonedasCodigo(const QString &claveFondos, const QString &monedas)
{
    const QString clave = QStringLiteral("SI581") + claveFondos + QStringLiteral("MM");
    clsConexion &cn = Gestion();
    const QString motor = Dialecto::Motor(cn.TipoDeBase);
    // Two workstations posting a code's first voucher at once both find no row: where the
    // engine can say so, the row is written in one statement that takes the other's row as
    // its own, never a second insert that fails the posting.
    if (motor == QLatin1String("POSTGRESQL") || motor == QLatin1String("SQLITE"))
        return RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?) ON CONFLICT (CLAVE) "
                           "DO UPDATE SET FUNCION = excluded.FUNCION"),
            {RutinasBaseDatos::ValorTexto(clave), RutinasBaseDatos::ValorTexto(monedas)}, cn,
            QStringLiteral("Graba Tablas"));
    RutinasGenerales::LimpioParametros();
    // For the other engines, a read just before the write decides between update and insert.
    const bool existe = !RutinasPemrin::LeoFuncionTablas(clave).isEmpty();
    return GraboTablas(existe ? QStringLiteral("U") : QStringLiteral("I"), clave, monedas);
}

// Lists the currencies with their rate at a date and that rate times `factor`. `fecha` must come
// as "yyyyMMdd", the form the message for a missing rate parses. A `cotizacion` of 2 asks for the
// second rate and any other number for the first.
void CargoComboMonedas(ControlDeLista &combo, const QString &fecha, double factor, int cotizacion)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 1, true, 0);
    // The text before ";" fills the wide column and the currency's code the one-character column
    // after it, so the code can be told apart from the caption.
    combo.setColWidths(QStringLiteral("15;1"));
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI771"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        const QString moneda = clave.mid(5, 1);
        double primera = 0;
        double segunda = 0;
        QString funcion;
        RutinasSarvel::BuscoCotizacionMoneda(moneda, fecha, primera, segunda, funcion);
        // A currency kept with a single rate shows that one, even when the second is asked for.
        if (segunda == 0)
            segunda = primera;
        const double valor = cotizacion == 2 ? segunda : primera;
        const QString nombre = rst.Texto(QStringLiteral("FUNCION")).left(15).trimmed();
        // A currency with no rate by the date says so: a rate of zero would read as a price.
        if (funcion.trimmed().isEmpty()) {
            combo.AddItem(nombre + QStringLiteral("  (sin cotización al ") +
                          QDate::fromString(fecha, QStringLiteral("yyyyMMdd"))
                              .toString(QStringLiteral("dd/MM/yyyy")) +
                          QStringLiteral(");") + moneda);
            continue;
        }
        combo.AddItem(
            nombre + QStringLiteral("  (") +
            RutinasGenerales::FormateoPatron(valor, QStringLiteral("#########0.0000")) +
            QStringLiteral(" - ") +
            RutinasGenerales::FormateoPatron(valor * factor, QStringLiteral("#########0.0000")) +
            QStringLiteral(");") + moneda);
    }
    // An empty table leaves the list without a selection.
    if (combo.ListCount() > 0)
        combo.setListIndex(0);
}

// Gives "N" when the voucher does not move the balance or its setting is neither "S" nor "V". A
// "V" turns into "S" only when both limits are exceeded: issued 1 June and due 1 July is exactly
// 30 days and stays "V", while due 2 July with a total above the minimum gives "S". A total equal
// to the minimum stays "V".
QString EstadoFacturaCredito(const QString &generaFC, int signoSaldo, const QDate &emision,
                             const QDate &vencimiento, double totalLocal)
{
    const QString genera = generaFC.trimmed();
    if (signoSaldo == 0 || (genera != QLatin1String("S") && genera != QLatin1String("V")))
        return QStringLiteral("N");
    if (genera == QLatin1String("V") && emision.daysTo(vencimiento) > 30 &&
        totalLocal > DatosGenerales.MinimoFC)
        return QStringLiteral("S");
    return genera;
}

} // namespace RutinasDorsel
