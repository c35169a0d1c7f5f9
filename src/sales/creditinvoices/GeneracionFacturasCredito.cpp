/*
 * Issues the credit invoices of the vouchers in a range, one voucher at a time. Genero selects the
 * unapplied rows of CTACLI, SeToma discards those that don't qualify, Anticipos and Cuotas split
 * the rest into instalments, and Posteo writes them in a transaction of their own before they are
 * printed. A failure or a stop therefore ends the run but leaves the vouchers already committed as
 * issued. The code and sale-condition caches live for one run and are shared by its steps.
 */
#include "GeneracionFacturasCredito.h"

#include "ClsFaccred.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <array>
#include <map>

namespace GeneracionFacturasCredito {

namespace {

using RutinasGenerales::RedondeoDecimales;
using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

// A row of CTACLI with this value in APLICADO is a voucher's own row, the kind Genero selects;
// Anticipos asks for the rows of the same voucher with a different value.
const QString kSinAplicar = QStringLiteral("000000000000");

// The voucher-code row's kind (16-17), cached for the run: the rows of one run name few codes.
class TiposDeCodigo
{
public:
    // An empty answer is cached as well, so a code without a row is looked up only once. The
    // offset counts from 0: mid(15, 2) takes characters 16 and 17.
    QString de(const QString &codigo)
    {
        auto it = m_tipos.find(codigo);
        if (it == m_tipos.end())
            it = m_tipos
                     .emplace(codigo,
                              RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo)
                                  .mid(15, 2))
                     .first;
        return it->second;
    }

private:
    std::map<QString, QString> m_tipos;
};

// The sale conditions of the run's vouchers, each read once: its name and row, and the days
// and shares of its instalments.
class CondicionesDeVenta
{
public:
    struct Condicion
    {
        bool existe = false;
        QString nombre, funcion;
        // Both arrays are used from index 1 to 50, by instalment number; Cuotas never reads
        // element 0. A share is a fraction of the amount, so 0.5 is half of it.
        std::array<float, 51> dias{};
        std::array<double, 51> partes{};
    };

    // The reference stays valid while the cache grows, since std::map doesn't move its elements
    // when others are added.
    const Condicion &de(const QString &codigo)
    {
        auto it = m_condiciones.find(codigo);
        if (it == m_condiciones.end()) {
            Condicion c;
            QString marca;
            RutinasSarvel::LeoCondicion(codigo, c.nombre, marca, false, c.funcion);
            // Encontrado is shared state, so it is copied right after LeoCondicion, before the
            // reading of the instalments.
            c.existe = Encontrado;
            if (c.existe)
                RutinasSarvel::LeoCuotasCondicion(codigo, c.dias, c.partes);
            it = m_condiciones.emplace(codigo, std::move(c)).first;
        }
        return it->second;
    }

private:
    std::map<QString, Condicion> m_condiciones;
};

// The credit-invoice code: its numbering kind and slot, and whether its documents print.
struct CodigoFacturas
{
    QString tipo;
    int casilla = 1;
    bool imprime = false;
};

// Everything comes from one row of the table: characters 16-17 are the numbering kind, 19 the
// slot, and anything but a blank in 21 makes the documents print.
CodigoFacturas LeoCodigo(const QString &codigo)
{
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    return {fila.mid(15, 2), fila.mid(18, 1).toInt(), !fila.mid(20, 1).trimmed().isEmpty()};
}

// No is the default answer, so an accidental Enter doesn't stop the run.
bool Confirmo(const QString &texto)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// A head row of the selection, with what the voucher adds to it.
struct Cabeza
{
    Comprobante c;
    QString codigoCabeza, nroInterno, condicion, monedaOrigen, estado;
    QDate vencimiento;
    double saldoML = 0, saldoME = 0;
};

Cabeza CabezaDe(const Recordset &rst)
{
    Cabeza h;
    h.c.cliente = rst.Texto(QStringLiteral("CLIENTE")).trimmed();
    h.c.nroRealCliente = rst.Texto(QStringLiteral("NROREALCLI")).trimmed();
    // A voucher without a real customer belongs to its own account; LeoCliente searches by this
    // number and the credit invoice records it.
    if (h.c.nroRealCliente.isEmpty())
        h.c.nroRealCliente = h.c.cliente;
    h.c.cabeza = rst.Texto(QStringLiteral("CABEZA")).trimmed();
    // Two codes are kept apart: this one, from CODAPLICAD, finds the voucher's state in
    // CTACLICOMP, and codigoCabeza, from CODCABEZA, finds its applied rows in CTACLI.
    h.c.codigo = rst.Texto(QStringLiteral("CODAPLICAD")).trimmed();
    h.c.nroReal = rst.Texto(QStringLiteral("NROREAL")).trimmed();
    h.c.letra = rst.Texto(QStringLiteral("LETRA")).trimmed();
    h.c.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
    h.c.cotizacion = rst.Fields(QStringLiteral("COTIZACION")).toDouble();
    h.codigoCabeza = rst.Texto(QStringLiteral("CODCABEZA")).trimmed();
    h.nroInterno = rst.Texto(QStringLiteral("NROINTERNO")).trimmed();
    h.condicion = rst.Texto(QStringLiteral("CONDCOMPRA")).trimmed();
    h.monedaOrigen = rst.Texto(QStringLiteral("MONEDAORIG")).trimmed();
    h.vencimiento = rst.Fields(QStringLiteral("FECVENC")).toDate();
    h.saldoML = rst.Fields(QStringLiteral("SALDOML")).toDouble();
    h.saldoME = rst.Fields(QStringLiteral("SALDOME")).toDouble();
    h.c.monedaOrigen = h.monedaOrigen;
    h.c.totalML = rst.Fields(QStringLiteral("TOTALML")).toDouble();
    h.c.totalME = rst.Fields(QStringLiteral("TOTALME")).toDouble();
    return h;
}

// A voucher without a row in CTACLICOMP gives an empty state, which matches neither "V" nor "S",
// so SeToma passes it over.
QString EstadoDe(const Cabeza &h)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ESTADOFC FROM CTACLICOMP WHERE CLIENTE=? AND NROINTERNO=? AND "
                       "CODIGO=?"),
        {h.c.cliente, h.nroInterno, h.c.codigo}, 0, 0, *ConexionGestion);
    return rst.Abierto() && !rst.Eof() ? rst.Texto(QStringLiteral("ESTADOFC")).trimmed()
                                       : QString();
}

// The customer of the voucher's real account and its tax condition exist; its name is kept.
bool LeoCliente(Comprobante &c, QString &razonSocial)
{
    Recordset rst;
    // Zero from AbroRecordset is taken as no such customer, and the voucher is not issued.
    if (RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT RAZONSOC,IMPUESTO FROM CLIENTES WHERE NUMERO=?"),
            {c.nroRealCliente}, 0, 0, *ConexionGestion) == 0)
        return false;
    razonSocial = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
    return !RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") +
                                            rst.Texto(QStringLiteral("IMPUESTO")).trimmed())
                .isEmpty();
}

// Whether the voucher is one to take, without a message when it is not.
bool SeToma(const Pedido &p, Cabeza &h, TiposDeCodigo &tipos, CondicionesDeVenta &condiciones,
            QString &razonSocial)
{
    // The branch is the first four characters of the number, as in 0001 of 000100000012. The tests
    // on data already in hand come first, and those that may query the database follow.
    if (h.c.cabeza.left(4) != p.sucursal)
        return false;
    const bool extranjera = h.monedaOrigen == QLatin1String("E");
    // The balance is rounded before the test, so a remainder such as 0.004 in foreign currency
    // counts as 0 and the voucher is left out.
    if ((extranjera && RedondeoDosDecimales(h.saldoME) <= 0) ||
        (h.monedaOrigen == QLatin1String("L") && RedondeoImportes(h.saldoML) <= 0))
        return false;
    if (EstadoDe(h) != (p.vencidas ? QLatin1String("V") : QLatin1String("S")))
        return false;
    // Posteo asks for this same state in its UPDATE, which is how it notices a change made in
    // between.
    h.estado = p.vencidas ? QStringLiteral("V") : QStringLiteral("S");
    const QString tipo = tipos.de(h.c.codigo);
    if (tipo != QLatin1String("FC") && tipo != QLatin1String("ND"))
        return false;
    const CondicionesDeVenta::Condicion &condicion = condiciones.de(h.condicion);
    // Character 33 of the condition's row, when not blank, excludes the vouchers sold under it.
    if (!condicion.existe || !condicion.funcion.mid(32, 1).trimmed().isEmpty())
        return false;
    h.c.condicionVenta = condicion.nombre.trimmed();
    return LeoCliente(h.c, razonSocial);
}

// The advances of the voucher: what its receipts applied, in both currencies.
std::pair<double, double> Anticipos(const Cabeza &h, TiposDeCodigo &tipos)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CODAPLICAD,TOTALML,TOTALME FROM CTACLI WHERE CLIENTE=? AND "
                       "CABEZA=? AND CODCABEZA=? AND APLICADO<>? AND SIGNO<>0 ORDER BY "
                       "CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
        {h.c.cliente, h.c.cabeza, h.codigoCabeza, kSinAplicar}, 0, 0, *ConexionGestion);
    double ml = 0, me = 0;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // Only rows whose code is of kind "RC" count as advances; whatever else was applied to the
        // voucher is left out of both sums.
        if (tipos.de(rst.Texto(QStringLiteral("CODAPLICAD")).trimmed()) != QLatin1String("RC"))
            continue;
        ml += rst.Fields(QStringLiteral("TOTALML")).toDouble();
        me += rst.Fields(QStringLiteral("TOTALME")).toDouble();
    }
    return {ml, me};
}

// The instalments of the voucher in the currency of its credit invoices, the advance filling
// the first ones; those with neither amount nor advance are left out. A voucher of local
// currency comes here with a rate when they are in foreign currency.
std::vector<Cuota> Cuotas(Cabeza &h, const CondicionesDeVenta::Condicion &condicion,
                          const std::pair<double, double> &anticipos)
{
    // The balance plus the advances gives back the amount to split. With a balance of 800,
    // advances of 200 and two shares of 0.5, b is 1000 and a is 200: the first instalment is 500
    // with 200 advanced and 300 to pay, the second 500 with nothing advanced, and the totals add
    // up to the balance of 800.
    const bool enExtranjera = h.c.moneda == QLatin1String("E");
    double b = 0, a = 0;
    if (h.monedaOrigen != QLatin1String("L")) {
        b = RedondeoDosDecimales(h.saldoME + anticipos.second);
        a = RedondeoDosDecimales(anticipos.second);
        // The amounts are rounded in their own currency first and again after the conversion, so
        // the split starts from a figure that exists in the currency of issue.
        if (!enExtranjera) {
            b = RedondeoImportes(b * h.c.cotizacion);
            a = RedondeoImportes(a * h.c.cotizacion);
        }
    } else {
        b = RedondeoImportes(h.saldoML + anticipos.first);
        a = RedondeoImportes(anticipos.first);
        // Genero has already set aside local vouchers without a rate, so this never divides by 0.
        if (enExtranjera) {
            b = RedondeoDosDecimales(b / h.c.cotizacion);
            a = RedondeoDosDecimales(a / h.c.cotizacion);
        }
    }
    // Instalments round to two decimals in foreign currency and to the configured number in local
    // currency.
    const qint16 d = enExtranjera ? 2 : DatosGenerales.DecimalImporte;
    const std::array<float, 51> &dias = condicion.dias;
    const std::array<double, 51> &partes = condicion.partes;
    // n ends as the last instalment with a share, not as how many have one: with shares only in 1
    // and 3 it is 3, and the list below holds instalments 1 and 3 with their own numbers.
    int n = 0;
    for (int k = 1; k <= 50; ++k)
        if (partes[std::size_t(k)] != 0)
            n = k;
    h.c.cantidadCuotas = n;
    std::vector<Cuota> cuotas;
    for (int k = 1; k <= n; ++k) {
        Cuota q;
        q.indice = k;
        q.importe = RedondeoDecimales(b * partes[std::size_t(k)], d);
        // The days run from the voucher's issue date, not from that of the credit invoice, and a
        // fraction of a day is dropped.
        q.vencimiento = h.c.emision.addDays(qint64(dias[std::size_t(k)]));
        if (a != 0) {
            // Each instalment absorbs as much of the advance as fits and the rest goes on to the
            // next. An advance of 700 over two instalments of 500 covers the first whole, leaving
            // a total of 0, and takes 200 from the second, leaving 300.
            q.anticipo = q.importe > a ? a : q.importe;
            a = RedondeoDecimales(a - q.anticipo, d);
        }
        q.total = RedondeoDecimales(q.importe - q.anticipo, d);
        if (q.importe != 0 || q.anticipo != 0)
            cuotas.push_back(q);
    }
    return cuotas;
}

// The amounts of a credit invoice in both currencies, from those of the currency it is issued
// in.
void PongoImportes(ClsFaccred &f, const Comprobante &c, const Cuota &q)
{
    // The currency of issue keeps its figures untouched and only the other side is converted. At a
    // rate of 20, an instalment of 100 issued in "E" is stored as 100 in ME and 2000 in ML.
    const auto otra = [&c](double v) { return EnOtraMoneda(c, v); };
    const bool enExtranjera = c.moneda == QLatin1String("E");
    f.setIMPORTEML(enExtranjera ? otra(q.importe) : q.importe);
    f.setANTICIPOML(enExtranjera ? otra(q.anticipo) : q.anticipo);
    f.setTOTALML(enExtranjera ? otra(q.total) : q.total);
    f.setIMPORTEME(enExtranjera ? q.importe : otra(q.importe));
    f.setANTICIPOME(enExtranjera ? q.anticipo : otra(q.anticipo));
    f.setTOTALME(enExtranjera ? q.total : otra(q.total));
}

// Tomado skips just the voucher, while Fallido ends the whole run.
enum class Desenlace { Hecho, Tomado, Fallido };

// The voucher's numbers, credit invoices and mark in one transaction. A voucher whose state
// another workstation changed since it was read is rolled back whole and passed over.
Desenlace Posteo(const Pedido &p, const CodigoFacturas &codigo, const Cabeza &h,
                 const QString &razonSocial, Comprobante &c)
{
    // The voucher is written whole or not at all: on PostgreSQL its writes need no savepoint
    // each and travel together to the commit.
    const clsConexion::Entera entera(*ConexionGestion);
    // Every return before the commit abandons the transaction, with the credit invoices already
    // inserted in it. It is declared after entera and so is destroyed before it.
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return Desenlace::Fallido;
    ClsFaccred f;
    f.setConexionActiva(*ConexionGestion);
    // Taken by reference so that the number obtained stays in c, from which the caller prints and
    // reports.
    for (Cuota &q : c.cuotas) {
        QString clave = QStringLiteral("SI091") + codigo.tipo + p.sucursal;
        int casilla = codigo.casilla;
        q.numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        if (q.numero.isEmpty())
            return Desenlace::Fallido;
        // The same object serves all the instalments: clearing it keeps a value of the previous
        // one from reaching the next row.
        f.Limpiar();
        f.setCLIENTE(c.cliente);
        f.setNUMERO(p.sucursal + q.numero);
        f.setCODIGO(p.codigo);
        f.setFECEMISION(p.emision);
        f.setMONEDAORIG(c.moneda);
        f.setMONEDAIMP(c.moneda);
        f.setFECVENC(q.vencimiento);
        f.setLetra(c.letra);
        PongoImportes(f, c, q);
        f.setCotizacion(c.cotizacion);
        f.setRAZSOCIAL(razonSocial.left(40));
        f.setNROREALCLI(c.nroRealCliente);
        // Two digits with a leading zero: instalment 3 is stored as "03".
        f.setCUOTA(QStringLiteral("%1").arg(q.indice, 2, 10, QLatin1Char('0')));
        f.setFACTURA(c.nroReal);
        f.setCODFACTURA(c.codigo);
        f.setFECFACTURA(c.emision);
        // Only an issued credit invoice can be collected or offered in payment.
        f.setEstado(QStringLiteral("EMITIDA"));
        if (!f.Grabar(QStringLiteral("I")))
            return Desenlace::Fallido;
    }
    qint32 filas = 0;
    // The condition repeats the state read earlier. If another workstation changed it meanwhile,
    // no row matches, filas is 0 and the inserts above are undone.
    if (!RutinasBaseDatos::EjecutoContando(
            QStringLiteral("UPDATE CTACLICOMP SET ESTADOFC='G' WHERE CLIENTE=? AND NROINTERNO=? "
                           "AND CODIGO=? AND ESTADOFC=?"),
            {c.cliente, h.nroInterno, c.codigo, h.estado}, *ConexionGestion,
            QStringLiteral("Estado Factura"), filas))
        return Desenlace::Fallido;
    if (filas != 1)
        return Desenlace::Tomado;
    return transaccion.commit() ? Desenlace::Hecho : Desenlace::Fallido;
}

// The voucher's credit invoices printed until the user says they came out right.
bool Imprimo(const Avance &avance, const Comprobante &c)
{
    // Printing comes after the commit, so a false result stops the run without undoing the
    // voucher. Having no copies to print counts as success; an outcome other than that or Impresa
    // gives false. A "no" to the question prints the whole voucher again.
    for (;;) {
        const Impresion impresion = avance.imprimo(c);
        if (impresion != Impresion::Impresa)
            return impresion == Impresion::SinCopias;
        if (RutinasDorsel::PreguntoImpresionCorrecta(kTitulo))
            return true;
    }
}

void Termino(const Resultado &r)
{
    QString texto =
        r.terminado ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido");
    if (!r.sinCotizacion.isEmpty())
        texto +=
            QStringLiteral("\n\n") + kSinCotizacion + r.sinCotizacion.join(QStringLiteral(", "));
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, kTitulo);
}

// Pads on the left: "123" becomes "00000123" and an empty text "00000000". A number longer than
// eight characters is not cut.
QString OchoCifras(const QString &numero)
{
    return numero.trimmed().rightJustified(8, QLatin1Char('0'));
}

} // namespace

// Converts out of the currency of issue: from "E" it multiplies by the rate, otherwise it divides.
// At a rate of 20, 50 in "E" gives 1000 and 1000 in local currency gives 50. Without a rate the
// local amount has no counterpart and 0 is returned instead of dividing.
double EnOtraMoneda(const Comprobante &c, double importe)
{
    if (c.moneda == QLatin1String("E"))
        return RedondeoImportes(importe * c.cotizacion);
    return c.cotizacion == 0 ? 0.0 : RedondeoDosDecimales(importe / c.cotizacion);
}

Pedido Normalizado(Pedido pedido)
{
    pedido.numeroDesde = OchoCifras(pedido.numeroDesde);
    // An empty upper limit is replaced before padding; padded as it is, it would become 00000000
    // and close the range instead of leaving it open.
    pedido.numeroHasta = OchoCifras(
        pedido.numeroHasta.trimmed().isEmpty() ? QStringLiteral("99999999") : pedido.numeroHasta);
    return pedido;
}

Resultado Genero(const Pedido &pedido, const Avance &avance)
{
    // The rest of the run uses the normalized copy, since the number range is compared as text and
    // needs its full width.
    const Pedido p = Normalizado(pedido);
    Resultado r;
    // Each voucher prints as it is issued: its printer is read once for the run.
    const RutinasImpresion::ImpresorasDeLaCorrida impresoras;
    const CodigoFacturas codigo = LeoCodigo(p.codigo);
    TiposDeCodigo tipos;
    CondicionesDeVenta condiciones;

    // The values are added in the order of the question marks: customers, numbers, dates and, last
    // of all, the APLICADO value when the query is opened.
    QVariantList valores;
    // The upper customer is filled with "z" up to seven characters: "0012" becomes "0012zzz" and
    // takes in the customers that begin with 0012, while an empty one becomes all "z" and sets no
    // practical limit.
    QString where = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("CLIENTE"), p.clienteDesde.trimmed(),
        QString(p.clienteHasta.trimmed() + QStringLiteral("zzzzzzz")).left(7), {}, valores);
    where += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CABEZA"), p.sucursal + p.numeroDesde,
                                              p.sucursal + p.numeroHasta, where, valores);
    // The overdue run applies the date range to the due date, the normal one to the issue date.
    const QString columna = p.vencidas ? QStringLiteral("FECVENC") : QStringLiteral("FECEMISION");
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + columna +
             QStringLiteral(">=? AND ") + columna + QStringLiteral("<=?");
    valores << p.desde << p.hasta;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT * FROM CTACLI") + where +
            QStringLiteral(" AND APLICADO=? AND SIGNO<>0 ORDER BY "
                           "CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
        valores << kSinAplicar, 0, 0, *ConexionGestion);

    bool bien = rst.Abierto();
    for (; bien && !rst.Eof(); rst.MoveNext()) {
        // Cancelling is looked at only between vouchers, so none is left half issued; answering No
        // carries on with the next one.
        if (avance.cancelacionPedida && avance.cancelacionPedida() &&
            Confirmo(QStringLiteral("Está seguro que desea cancelar el proceso ?"))) {
            bien = false;
            break;
        }
        Cabeza h = CabezaDe(rst);
        if (avance.enProceso)
            avance.enProceso(h.c.cliente,
                             RutinasDorsel::FormateoNumeroCorto(h.c.cabeza, DatosGenerales.PAIS));
        QString razonSocial;
        if (!SeToma(p, h, tipos, condiciones, razonSocial))
            continue;
        // "X" issues each voucher in its own currency; any other value is the currency for all of
        // them.
        h.c.moneda = p.moneda == QLatin1String("X") ? h.monedaOrigen : p.moneda;
        // Only going from local to foreign currency divides by the rate, so only that case is held
        // back.
        const bool sinCotizacion = h.monedaOrigen == QLatin1String("L") &&
                                   h.c.moneda == QLatin1String("E") && h.c.cotizacion == 0;
        // Without a rate there is nothing to issue in foreign currency: the voucher waits for
        // one, its state kept, and the user is told which.
        if (sinCotizacion) {
            r.sinCotizacion << RutinasDorsel::FormateoNumeroCorto(h.c.cabeza, DatosGenerales.PAIS);
            continue;
        }
        // Cuotas also sets the instalment count in h, so the copy made below has to come after it
        // to carry both.
        h.c.cuotas = Cuotas(h, condiciones.de(h.condicion), Anticipos(h, tipos));
        Comprobante c = h.c;
        const Desenlace hecho = Posteo(p, codigo, h, razonSocial, c);
        if (hecho == Desenlace::Fallido) {
            bien = false;
            break;
        }
        // The voucher was rolled back, so it is neither reported as generated nor printed.
        if (hecho == Desenlace::Tomado)
            continue;
        // Added before printing: a voucher whose printing stops the run is already committed and
        // has to appear in the result.
        r.generados.push_back(c);
        if (codigo.imprime && avance.imprimo && !c.cuotas.empty() && !Imprimo(avance, c)) {
            bien = false;
            break;
        }
    }
    // True only if the selection opened and the loop reached its end; vouchers passed over or
    // waiting for a rate don't make it false.
    r.terminado = bien;
    Termino(r);
    return r;
}

} // namespace GeneracionFacturasCredito
