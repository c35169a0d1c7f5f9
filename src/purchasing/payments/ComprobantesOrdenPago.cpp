/*
 * Checks vouchers and writes them into two parallel grids of the order's state: Comprobantes, with
 * the formatted columns, and DatosComprobantes, with the figures behind them; row i of one always
 * belongs to row i of the other. CargoVarios fills rows from the database for a list of
 * candidates, which Impagos can supply, and Escribo fills one row from a dialog's answer. Both
 * refuse duplicates, ask about other transitory orders and apply the letter rule, which also keeps
 * a flag in the state. Used rows must stay contiguous, as the first empty row is taken for the
 * end.
 */
#include "ComprobantesOrdenPago.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

namespace ComprobantesOrdenPago {

namespace {

QVariant txt(const QString &t)
{
    return RutinasBaseDatos::ValorTexto(t);
}

// Opens with the cursor settings of the management connection. CargoVarios and TomoSaldo take
// false as no data and write nothing; the functions that walk a list ignore the result and rely on
// Eof().
bool abro(Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    clsConexion &cn = Gestion();
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn) != 0;
}

QString formato(const QString &moneda)
{
    return moneda == u"E" ? DatosGenerales.FormatoImportes2 : DatosGenerales.FormatoImportes;
}

// Figures are stored as text with a decimal point whatever the locale. Fifteen significant digits
// drop the binary tail of a sum: 0.1 + 0.2 is kept as 0.3.
QString texto(double v)
{
    return QString::number(v, 'g', 15);
}

// Code and internal number must both match, since different voucher types may share a number. An
// amount on account is compared in the same way, so a second one with the same code and branch
// counts as a duplicate.
bool duplicado(const EstadoOrdenPago &e, const QString &codigo, const QString &cabeza)
{
    for (int i = 0; i < e.Comprobantes.Filas() && !e.Comprobantes.Vacia(i); ++i)
        if (e.Comprobantes(i, 0).trimmed() == codigo && e.Comprobantes(i, 2).trimmed() == cabeza)
            return true;
    return false;
}

} // namespace

int UltimaFila()
{
    return EstadoOrdenPago::kFilas - 1;
}

// With no empty row the result is Filas(), which is not an index to write to; compare it with
// UltimaFila() first.
int PrimeraLibre(const EstadoOrdenPago &e)
{
    int i = 0;
    while (i < e.Comprobantes.Filas() && !e.Comprobantes.Vacia(i))
        ++i;
    return i;
}

QString NumeroCorto(const QString &cabeza)
{
    return RutinasDorsel::FormateoNumeroCorto(cabeza, DatosGenerales.PAIS.trimmed());
}

bool OtrasTransitorias(const EstadoOrdenPago &e, const QString &cabeza, const QString &codigo,
                       const Avisos &avisos)
{
    // Only a new order ("N") for a supplier that is not occasional is checked; for the rest the
    // answer is true without a query.
    if (e.ModoProceso != u"N" || e.Ocasional())
        return true;
    Recordset rst;
    abro(rst,
         QStringLiteral("SELECT NUMERO FROM OPITEMS WHERE PROVEEDOR = ? AND NROCOMP = ? AND "
                        "CODCOMP = ? ORDER BY PROVEEDOR, NUMERO, ITEM"),
         {txt(e.Proveedor), txt(cabeza), txt(codigo)});
    // One question for each OPITEMS row found, and the first No ends the walk with false. With no
    // rows nothing is asked and the voucher passes.
    for (; !rst.Eof(); rst.MoveNext())
        if (!avisos.pregunto(QStringLiteral("El comprobante ") + NumeroCorto(cabeza) +
                             QStringLiteral(" ya esta ingresado en la Orden de Pago Transitoria ") +
                             rst.Texto(QStringLiteral("NUMERO")).trimmed() +
                             QStringLiteral("\n\nDesea continuar ?")))
            return false;
    return true;
}

bool ReglaLetra(EstadoOrdenPago &e, const QString &letra, const Avisos &avisos)
{
    // Letter M is accepted whatever the state of the flag and leaves it raised, so this check
    // changes the order and is not a mere question.
    if (letra.trimmed() == u"M") {
        e.HayLetraM = true;
        return true;
    }
    if (!e.HayLetraM)
        return true;
    avisos.informo(QStringLiteral(
        "No se pueden mezclar Facturas con diferentes Letras en una misma Orden de Pago."));
    return false;
}

QList<Candidato> Impagos(const EstadoOrdenPago &e)
{
    const int decimales = DatosGenerales.DecimalImporte;
    // The balance is judged in the voucher's original currency and rounded first: with two
    // decimals a residue of 0.004 becomes 0 and the voucher counts as paid. Being greater than
    // zero is required, so credit balances are not listed. Only the number of decimals is placed
    // into the text; the supplier is bound as a parameter.
    QString sentencia =
        QStringLiteral("SELECT CABEZA,CODCABEZA FROM CTAPRO WHERE PROVEEDOR = ? AND APLICADO = "
                       "'000000000000' AND ((MONEDAORIG='L' AND ROUND(SALDOML,%1) > 0) OR "
                       "(MONEDAORIG='E' AND ROUND(SALDOME,2) > 0))")
            .arg(decimales);
    if (e.Barrada(OpcionOrdenPago::PagarNoAprobados))
        sentencia += QStringLiteral(" AND FECAPROB IS NOT NULL");
    sentencia += QStringLiteral(" ORDER BY CABEZA,CODCABEZA");
    Recordset rst;
    abro(rst, sentencia, {txt(e.Proveedor)});
    QList<Candidato> c;
    for (; !rst.Eof(); rst.MoveNext())
        c.append({rst.Texto(QStringLiteral("CABEZA")).trimmed(),
                  rst.Texto(QStringLiteral("CODCABEZA")).trimmed()});
    return c;
}

void CargoVarios(EstadoOrdenPago &e, const QString &codRetGan, const QList<Candidato> &candidatos,
                 const Avisos &avisos)
{
    // Advanced only after a row is written, so a skipped candidate leaves no gap that would hide
    // the rows after it.
    int libre = PrimeraLibre(e);
    // The regime check is on unless the setting is exactly "N"; a blank setting leaves it on.
    const bool validaRegimen = DatosGenerales.ValidarRetenciones.trimmed() != u"N";
    for (const Candidato &c : candidatos) {
        const QString corto = NumeroCorto(c.cabeza);
        // Done against the grid as it grows, so a candidate repeated within the same list is
        // caught as well as one loaded earlier.
        if (duplicado(e, c.codigo, c.cabeza)) {
            avisos.informo(QStringLiteral("El comprobante ") + corto +
                           QStringLiteral(" ya se encuentra cargado."));
            continue;
        }
        // Ends the whole load rather than skipping, as no later candidate would fit either; the
        // user gets one message, for the first voucher left out.
        if (libre > UltimaFila()) {
            avisos.informo(QStringLiteral("El comprobante ") + corto +
                           QStringLiteral(" no se cargara porque excede el limite de %1 "
                                          "comprobantes.")
                               .arg(UltimaFila()));
            return;
        }
        if (!OtrasTransitorias(e, c.cabeza, c.codigo, avisos))
            continue;
        Recordset cabeza;
        // The account head is the movement applied to twelve zeros whose applied code equals its
        // own. It gives the balances still open, while the voucher read next gives the original
        // totals.
        if (!abro(cabeza,
                  QStringLiteral("SELECT MONEDAORIG,SALDOML,SALDOME,NROREAL FROM CTAPRO WHERE "
                                 "PROVEEDOR = ? AND CABEZA = ? AND CODCABEZA = ? AND APLICADO = "
                                 "'000000000000' AND CODAPLICAD = ?"),
                  {txt(e.Proveedor), txt(c.cabeza), txt(c.codigo), txt(c.codigo)}))
            continue;
        Recordset comp;
        if (!abro(comp,
                  QStringLiteral("SELECT TOTALML,TOTALME,GRAVGANML,GRAVGANME,IVAT1ML,IVANOIT1ML,"
                                 "RETCONSPOR,RETCONS,RETCONSARQ,COTIZACION,CODRETGAN,LETRA FROM "
                                 "CTAPROCOMP WHERE PROVEEDOR = ? AND NROINTERNO = ? AND "
                                 "CODIGO = ?"),
                  {txt(e.Proveedor), txt(c.cabeza), txt(c.codigo)}))
            continue;
        // The table row packs two values: its first 15 characters are the description and the next
        // two the class that the following checks use.
        const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + c.codigo);
        const QString descripcion = fila.left(15).trimmed();
        const QString clase = fila.mid(15, 2).trimmed();
        if (e.Barrada(OpcionOrdenPago::NoCancelarAnticipos) && clase == u"OP") {
            avisos.informo(QStringLiteral("El comprobante ") + corto +
                           QStringLiteral(" es un anticipo, no se cargara.\nUd. no está "
                                          "habilitado para cancelar anticipos.\nConsulte con el "
                                          "ADMINISTRADOR."));
            continue;
        }
        const QString regimen = comp.Texto(QStringLiteral("CODRETGAN")).trimmed();
        // The voucher's withholding code must equal the order's. Classes DA and FD are exempt, and
        // nothing is compared while the order has no code yet.
        if (clase != u"DA" && clase != u"FD" && validaRegimen && !codRetGan.trimmed().isEmpty() &&
            regimen != codRetGan.trimmed()) {
            avisos.informo(QStringLiteral("Los códigos de retención del comprobante ") + corto +
                           QStringLiteral(" no coinciden con los de la orden de pago."));
            continue;
        }
        // Last of the checks because it can raise the letter flag: a voucher turned away by an
        // earlier one must not mark the order.
        if (!ReglaLetra(e, comp.Texto(QStringLiteral("LETRA")), avisos))
            continue;
        const QString moneda = cabeza.Texto(QStringLiteral("MONEDAORIG")).trimmed();
        const bool extranjera = moneda == u"E";
        const double importe =
            cabeza.Fields(extranjera ? QStringLiteral("SALDOME") : QStringLiteral("SALDOML"))
                .toDouble();
        const double total =
            comp.Fields(extranjera ? QStringLiteral("TOTALME") : QStringLiteral("TOTALML"))
                .toDouble();
        const double gravado =
            comp.Fields(extranjera ? QStringLiteral("GRAVGANME") : QStringLiteral("GRAVGANML"))
                .toDouble();
        const double totalML = comp.Fields(QStringLiteral("TOTALML")).toDouble();
        const double iva = comp.Fields(QStringLiteral("IVAT1ML")).toDouble() +
                           comp.Fields(QStringLiteral("IVANOIT1ML")).toDouble();
        ArregloLineas &v = e.Comprobantes;
        ArregloLineas &d = e.DatosComprobantes;
        v(libre, 0) = c.codigo;
        v(libre, 1) = descripcion;
        v(libre, 2) = c.cabeza;
        v(libre, 3) = moneda;
        v(libre, 4) = RutinasGenerales::FormateoPatron(importe, formato(moneda));
        // The taxable base is reduced in proportion to what is still owed: a balance of 600 on a
        // total of 1200 with 1000 taxable gives 500. A zero total gives 0 instead of a division by
        // zero.
        v(libre, 5) = RutinasGenerales::FormateoPatron(total != 0 ? importe / total * gravado : 0,
                                                       formato(moneda));
        v(libre, 6) = cabeza.Texto(QStringLiteral("NROREAL")).trimmed();
        d(libre, 0) = c.codigo;
        d(libre, 1) = v(libre, 6);
        d(libre, 2) = moneda;
        d(libre, 5) = clase;
        d(libre, 6) = texto(total);
        // The same proportion for the VAT contained: a balance of 605 on a total of 1210 with 210
        // of VAT gives 105. Both VAT and total are local amounts, so their quotient is a plain
        // ratio and the result is in the currency of the balance, foreign ones included.
        d(libre, 7) = texto(totalML != 0 ? importe * iva / totalML : 0);
        d(libre, 8) = texto(comp.Fields(QStringLiteral("RETCONSPOR")).toDouble());
        d(libre, 9) = texto(comp.Fields(QStringLiteral("RETCONS")).toDouble());
        d(libre, 17) = texto(comp.Fields(QStringLiteral("COTIZACION")).toDouble());
        d(libre, 18) = texto(comp.Fields(QStringLiteral("RETCONSARQ")).toDouble());
        // Both balances are stored unformatted, whichever currency the voucher is in, and apart
        // from the amount in column 4, which the user may later change.
        d(libre, EstadoOrdenPago::kDatoSaldoML) =
            texto(cabeza.Fields(QStringLiteral("SALDOML")).toDouble());
        d(libre, EstadoOrdenPago::kDatoSaldoME) =
            texto(cabeza.Fields(QStringLiteral("SALDOME")).toDouble());
        ++libre;
    }
}

// Both grids are resized in the same step so that their row indexes keep matching.
void EliminoTodos(EstadoOrdenPago &e)
{
    e.Comprobantes.Redimensiono(EstadoOrdenPago::kFilas, EstadoOrdenPago::kColumnasComprobantes);
    e.DatosComprobantes.Redimensiono(EstadoOrdenPago::kFilas,
                                     EstadoOrdenPago::kColumnasDatosComprobantes);
}

// Touches the two stored balances only; the amount to pay in the row stays as the order had it. If
// the head can't be read, the earlier values remain.
void TomoSaldo(EstadoOrdenPago &e, int fila)
{
    const QString codigo = e.Comprobantes(fila, 0).trimmed();
    Recordset cabeza;
    if (!abro(cabeza,
              QStringLiteral("SELECT SALDOML,SALDOME FROM CTAPRO WHERE PROVEEDOR = ? AND CABEZA = "
                             "? AND CODCABEZA = ? AND APLICADO = '000000000000' AND CODAPLICAD = "
                             "?"),
              {txt(e.Proveedor), txt(e.Comprobantes(fila, 2).trimmed()), txt(codigo), txt(codigo)}))
        return;
    e.DatosComprobantes(fila, EstadoOrdenPago::kDatoSaldoML) =
        texto(cabeza.Fields(QStringLiteral("SALDOML")).toDouble());
    e.DatosComprobantes(fila, EstadoOrdenPago::kDatoSaldoME) =
        texto(cabeza.Fields(QStringLiteral("SALDOME")).toDouble());
}

// The caller chooses the row, which must lie within the grid. Every check comes before the first
// write, so false leaves both grids as they were.
bool Escribo(EstadoOrdenPago &e, int fila, bool nueva, const Respuesta &r, const Avisos &avisos)
{
    // Branch and number joined make the internal number: "0001" and "00001234" give
    // "000100001234".
    const QString cabeza = r.sucursal + r.numero;
    if (nueva) {
        if (duplicado(e, r.codigo, cabeza)) {
            avisos.informo(QStringLiteral("El comprobante ") + NumeroCorto(cabeza) +
                           QStringLiteral(" ya se encuentra cargado"));
            return false;
        }
        // Eight zeros mean an amount on account, which has no voucher and so no letter to compare.
        // A row being modified passes neither this check nor the duplicate one, as it would match
        // itself.
        if (r.numero != u"00000000" && !ReglaLetra(e, r.letra, avisos))
            return false;
    }
    if (!OtrasTransitorias(e, cabeza, r.codigo, avisos))
        return false;
    ArregloLineas &v = e.Comprobantes;
    ArregloLineas &d = e.DatosComprobantes;
    // Must run before the row is overwritten, since it compares the old number and head code with
    // the new ones. Changing just the amount keeps the balances of the loading; naming another
    // voucher replaces them. On account they are left empty rather than "0", which tells no
    // balance from a balance of zero.
    if (nueva || v(fila, 2) != cabeza || d(fila, 0) != r.codCabeza) {
        const bool enCuenta = r.numero == u"00000000";
        d(fila, EstadoOrdenPago::kDatoSaldoML) = enCuenta ? QString() : texto(r.saldoML);
        d(fila, EstadoOrdenPago::kDatoSaldoME) = enCuenta ? QString() : texto(r.saldoME);
    }
    v(fila, 0) = r.codigo;
    v(fila, 1) = r.descripcion;
    v(fila, 2) = cabeza;
    v(fila, 3) = r.moneda;
    // Amount and taxable base are formatted for the currency chosen in the dialog, while column 2
    // of the companion grid keeps the voucher's original currency; the two may differ here, unlike
    // in rows loaded by CargoVarios.
    v(fila, 4) = RutinasGenerales::FormateoPatron(r.importe, formato(r.moneda));
    v(fila, 5) = RutinasGenerales::FormateoPatron(r.sujeto, formato(r.moneda));
    v(fila, 6) = r.nroReal;
    d(fila, 0) = r.codCabeza;
    d(fila, 1) = r.nroReal;
    d(fila, 2) = r.monedaOrigen;
    d(fila, 5) = r.clase;
    d(fila, 6) = texto(r.total);
    d(fila, 7) = texto(r.ivaContenido);
    d(fila, 8) = texto(r.retconspor);
    d(fila, 9) = texto(r.retcons);
    d(fila, 17) = texto(r.cotizacion);
    d(fila, 18) = texto(r.retconsarq);
    return true;
}

} // namespace ComprobantesOrdenPago
