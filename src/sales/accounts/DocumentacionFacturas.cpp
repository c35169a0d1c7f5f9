/*
 * Turns the open invoices of a range of customers, numbers and dates into installment documents,
 * then prints them. Proceso reads the ledger rows once and, for each head row, lets preparo fill a
 * Factura (customer, balance, sale condition, installments from ArmoCuotas) or reject it.
 * documento then opens the printer, numbers and writes the vouchers in one transaction per
 * invoice, and prints after the commit. The Factura is the shared state: the numbers stored in its
 * installments while writing decide later what is printed. Controlo checks a request, and the
 * barcode functions build the digits and check digit printed on each document.
 */
#include "DocumentacionFacturas.h"

#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EncriptaBarras.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <algorithm>
#include <cmath>

namespace DocumentacionFacturas {

namespace {

// Twelve zeros in APLICADO mark a row that is its own head. Proceso picks the invoices by this
// value, and graboComprobanteDoc writes it in the heads it creates.
const QString kSinAplicarDoc = QStringLiteral("000000000000");

void avisoDocumentacion(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, kTitulo);
}

// A voucher code's row of the voucher-code table.
struct CodigoDoc
{
    // Stays false when the table has no row for the code; the other fields then keep their
    // defaults, so a caller that depends on the code must test this first.
    bool existe = false;
    QString codigo, descripcion, tipo, formato;
    int casilla = 0, signo = 1;
};

// Cuts a fixed-width row by position: 15 characters of description, two of kind at offset 15, one
// digit at 18, the format at 20 and the sign at 59. A sign other than "-", blank included, counts
// as +1.
CodigoDoc leoCodigoDoc(const QString &codigo)
{
    CodigoDoc c;
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (f.isEmpty())
        return c;
    // Padding gives each column its full width even when the stored row is short, so a missing
    // column reads as blanks.
    const QString fila = f.leftJustified(100);
    c.existe = true;
    c.codigo = codigo;
    c.descripcion = fila.left(15);
    c.tipo = fila.mid(15, 2);
    c.casilla = fila.mid(18, 1).toInt();
    c.formato = fila.mid(20, 1).trimmed();
    c.signo = fila.mid(59, 1) == QLatin1String("-") ? -1 : 1;
    return c;
}

// A row of the ledger as the run reads it.
struct FilaDoc
{
    // cabeza and codCabeza name the head a row belongs to, while aplicado and codAplicad name the
    // voucher of the row itself. On an invoice's head row codAplicad is therefore the invoice's
    // own code, and preparo uses it that way.
    QString cliente, cabeza, codCabeza, aplicado, codAplicad, condicion, nroReal, moneda, letra;
    QDate emision, vence;
    double cotizacion = 0, totalML = 0, saldoML = 0, totalME = 0, saldoME = 0;
};

// The order of the SELECT matters: within a customer and head, the row with twelve zeros in
// APLICADO comes before the vouchers applied to it. preparo counts on this when it looks for
// receipts right after the head.
std::vector<FilaDoc> leoFilasDoc(const Pedido &p)
{
    QVariantList valores;
    // The upper customer is filled with "z" up to seven characters: "12" becomes "12zzzzz", and an
    // empty one becomes seven z's, so a short entry works as a prefix rather than as an exact
    // code.
    QString where = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("CLIENTE"), p.clienteDesde.trimmed(),
        p.clienteHasta.trimmed().leftJustified(7, QLatin1Char('z'), true), QString(), valores);
    // Builds a head number from what was typed: with branch "0001", "123" becomes "000100000123".
    // Longer entries keep their last eight characters.
    const auto numero = [&p](const QString &n) -> QString {
        return p.sucursal + n.trimmed().rightJustified(8, QLatin1Char('0')).right(8);
    };
    where += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CABEZA"), numero(p.facturaDesde),
                                              numero(p.facturaHasta), where, valores);
    where += (where.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("FECEMISION>=? AND FECEMISION<=?");
    // The dates go in last because their placeholders are the last ones of the WHERE clause;
    // values are bound by position.
    valores << p.desde << p.hasta;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,NROREAL,"
                       "MONEDAORIG,LETRA,FECEMISION,FECVENC,COTIZACION,TOTALML,SALDOML,TOTALME,"
                       "SALDOME FROM CTACLI") +
            where + QStringLiteral(" ORDER BY CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
        valores, 3, 3, *ConexionGestion);
    // The rows are copied out in full before the first invoice is processed, so the vouchers this
    // run writes do not come back as rows to document.
    std::vector<FilaDoc> filas;
    const auto n = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDouble(); };
    const auto t = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        filas.push_back({t("CLIENTE").trimmed(), t("CABEZA"), t("CODCABEZA"), t("APLICADO"),
                         t("CODAPLICAD"), t("CONDCOMPRA").trimmed(), t("NROREAL"),
                         t("MONEDAORIG").trimmed(), t("LETRA").trimmed(),
                         rst.Fields(QStringLiteral("FECEMISION")).toDate(),
                         rst.Fields(QStringLiteral("FECVENC")).toDate(), n("COTIZACION"),
                         n("TOTALML"), n("SALDOML"), n("TOTALME"), n("SALDOME")});
    return filas;
}

// An invoice being documented.
struct Factura
{
    // The head row as first selected. cabezaIntacta compares it with the table under lock, so its
    // balances must not be changed on the way.
    FilaDoc cabeza;
    ClsCtaclicomp comprobante;
    ClsClientes cliente;
    QString impuesto, provincia, condicion, modo;
    QStringList auxiliares;
    // All four are in the invoice's own currency. aDocumentar is the open balance plus the
    // receipts already applied, and pagado is those receipts alone.
    double total = 0, saldo = 0, aDocumentar = 0, pagado = 0;
    // Two for a foreign invoice, the company's setting for a local one; preparo sets it before
    // redondeo is used.
    int decimales = 2;
    QString moneda; // the printing currency
    // Built by preparo without numbers. documento fills in each numero, and an installment whose
    // numero stays empty is not printed.
    std::vector<Cuota> cuotas;
    bool extranjera() const { return cabeza.moneda == QLatin1String("E"); }
    double redondeo(double x) const { return RutinasGenerales::RedondeoDecimales(x, decimales); }
    // Both currencies of an amount in the invoice's own.
    std::pair<double, double> monedas(double x) const
    {
        // The pair is local first, foreign second. At a rate of 40, 100 on a local invoice gives
        // {100, 2.5} and 100 on a foreign one gives {4000, 100}. A rate of zero on a local invoice
        // gives a foreign amount of 0 instead of a division by zero.
        const double r = cabeza.cotizacion;
        if (cabeza.moneda == QLatin1String("L"))
            return {x, r == 0 ? 0 : RutinasGenerales::RedondeoDosDecimales(x / r)};
        return {RutinasGenerales::RedondeoImportes(x * r), x};
    }
};

// The numbers of one invoice, taken inside its transaction.
class Numerador
{
public:
    // Keeps references only, so the request and the invoice must outlive it. One object serves all
    // the numbers of an invoice, because the counter runs on across its vouchers.
    Numerador(const Pedido &p, const Factura &f) : m_p(p), m_f(f) {}
    // Whether the code numbers at all (a receipt kind needs a numbering row of its own).
    bool Numera(const CodigoDoc &c) const
    {
        // Kinds other than "RC" number without a look-up here; for "RC" the answer depends on a
        // row existing for the kind and the branch.
        if (c.tipo != QLatin1String("RC"))
            return true;
        Recordset rst;
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"),
                                       QStringLiteral("SI091") + c.tipo + m_p.sucursal);
        return !rst.Eof();
    }
    // The next number, empty when none could be taken (`fallo`) or the code takes none.
    QString Proximo(const CodigoDoc &c, bool &fallo)
    {
        // An empty result with fallo untouched means the code takes no number, which is not an
        // error. Callers must look at fallo before they judge an empty number.
        if (!Numera(c))
            return {};
        if (DatosGenerales.PAIS == QLatin1String("Z")) {
            // Takes the last six characters of the invoice's number, a slash and one digit:
            // "000100001234" gives "001234/1", then "001234/2". The eleventh number would end in 1
            // again, which is why documento limits the count beforehand.
            ++m_contador;
            return m_f.cabeza.nroReal.trimmed().right(6) + QLatin1Char('/') +
                   QString::number(m_contador % 10);
        }
        QString clave = QStringLiteral("SI091") + c.tipo + m_p.sucursal + m_f.cabeza.letra;
        int casilla = c.casilla;
        const QString n = RutinasDorsel::ProximoNumeroLibre(
            QStringLiteral("C"), clave, casilla, m_f.cabeza.cliente, m_p.sucursal, c.codigo,
            QString(), QString(), m_f.cabeza.letra, c.tipo, kTitulo);
        // Only ever raised, not cleared, so a failure on one number is still seen after later
        // calls with the same flag.
        fallo = fallo || n.isEmpty();
        return n;
    }

private:
    const Pedido &m_p;
    const Factura &m_f;
    int m_contador = 0;
};

// Cancelacion is applied to the invoice's existing head. Cuenta and Cuota each open a head of
// their own: the first for the whole balance, the second for one installment.
enum class Clase { Cancelacion, Cuenta, Cuota };

// One voucher: its ledger row and its voucher row.
bool graboComprobanteDoc(const Pedido &p, const Factura &f, Clase clase, const QString &numero,
                         const QString &codigo, int signo, double importe, const QDate &vence,
                         int cuota)
{
    const FilaDoc &h = f.cabeza;
    const QString interno = p.sucursal + numero;
    // The amount arrives in the invoice's currency and is stored in both, converted at the
    // invoice's own rate rather than the current one.
    const auto [ml, me] = f.monedas(importe);
    ClsCtacli libro;
    libro.setConexionActiva(*ConexionGestion);
    ClsCtaclicomp comprobante;
    comprobante.setConexionActiva(*ConexionGestion);
    const bool cancelacion = clase == Clase::Cancelacion;
    // Paired by position with kComunes below: 15 values for 15 column names. Adding, removing or
    // moving one here needs the same change there, or values land in the wrong columns of both
    // rows.
    const QVariantList comunes = {h.cliente,
                                  f.comprobante.NROREALCLI(),
                                  f.comprobante.Vendedor(),
                                  h.moneda,
                                  h.letra,
                                  h.cotizacion,
                                  interno,
                                  clase == Clase::Cuenta ? h.condicion : QString(),
                                  h.emision,
                                  vence,
                                  ml,
                                  me,
                                  signo,
                                  1,
                                  f.cliente.RAZONSOC().left(40)};
    static const char *const kComunes[] = {"CLIENTE",    "NROREALCLI", "VENDEDOR", "MONEDAORIG",
                                           "LETRA",      "COTIZACION", "NROREAL",  "CONDCOMPRA",
                                           "FECEMISION", "FECVENC",    "TOTALML",  "TOTALME",
                                           "SIGNO",      "SIGNOSALDO", "RAZSOCIAL"};
    for (int i = 0; i < comunes.size(); ++i) {
        libro.setPropiedad(QLatin1String(kComunes[i]), comunes[i]);
        comprobante.setPropiedad(QLatin1String(kComunes[i]), comunes[i]);
    }
    // A cancellation hangs from the invoice's head and carries its own number in APLICADO. The
    // other classes name themselves as head and carry the twelve zeros, so they become open items
    // in the ledger.
    libro.setCabeza(cancelacion ? h.cabeza : interno);
    libro.setCODCABEZA(cancelacion ? h.codCabeza : codigo);
    libro.setAPLICADO(cancelacion ? interno : kSinAplicarDoc);
    libro.setCODAPLICAD(codigo);
    libro.setSALDOML(0);
    libro.setSALDOME(0);
    comprobante.setNROINTERNO(interno);
    comprobante.setCODIGO(codigo);
    comprobante.setFECENTREGA(h.emision);
    comprobante.setPropiedad(QStringLiteral("CUIT"), f.cliente.Cuit());
    comprobante.setPropiedad(QStringLiteral("INGBRT"), f.cliente.IGRBRT());
    comprobante.setPropiedad(QStringLiteral("MONEDAIMP"), f.moneda);
    // Only the vouchers that replace the invoice keep its delivery note, order and number. The
    // installment goes in two digits: 3 is stored as "03", and the account document, called with
    // 0, gets "00".
    if (!cancelacion) {
        comprobante.setPropiedad(QStringLiteral("REMITO"), f.comprobante.Propiedad("REMITO"));
        comprobante.setPropiedad(QStringLiteral("PEDIDO"), f.comprobante.Propiedad("PEDIDO"));
        comprobante.setPropiedad(QStringLiteral("CUOTA"),
                                 QString::number(cuota).rightJustified(2, QLatin1Char('0')));
        comprobante.setPropiedad(QStringLiteral("FACTURA"), h.nroReal);
        comprobante.setPropiedad(QStringLiteral("CODFACTURA"), h.codAplicad);
    }
    // The voucher row is attempted only once the ledger row is written. If either fails the caller
    // leaves its transaction without a commit.
    return libro.Grabar(QStringLiteral("I")) && comprobante.Grabar(QStringLiteral("I"));
}

// The invoice's head row read again under its lock: its balances as the selection read them.
bool cabezaIntacta(const FilaDoc &h)
{
    ClsCtacli libro;
    libro.setConexionActiva(*ConexionGestion);
    // The lock must come before the SELECT below. In the other order, another session could apply
    // a payment between the reading and the lock, and the comparison would pass on an outdated
    // balance.
    if (!libro.BloqueoCabezas(h.cliente, {{h.cabeza, h.codCabeza}}))
        return false;
    Recordset rst;
    // No row found means the head is gone or no longer carries this code, and it counts as
    // changed.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT SALDOML,SALDOME FROM CTACLI WHERE CLIENTE=? AND CABEZA=? AND "
                           "CODCABEZA=? AND APLICADO='000000000000' AND CODAPLICAD=?"),
            {h.cliente, h.cabeza, h.codCabeza, h.codAplicad}, 3, 3, *ConexionGestion) == 0)
        return false;
    // Exact comparison of doubles works here because both sides come from the same columns through
    // the same conversion. A difference of any size makes documento skip the invoice instead of
    // cancelling a balance that has moved.
    return rst.Fields(QStringLiteral("SALDOML")).toDouble() == h.saldoML &&
           rst.Fields(QStringLiteral("SALDOME")).toDouble() == h.saldoME;
}

// The documents of an invoice as the print run prints them: the header of one installment's
// document on every priced copy row, closed by the company's name.
class CorridaDocumentos final : public CorridaComprobante::DocumentoDeCabecera
{
public:
    // Holds references, so it can be built before the installments are numbered and still print
    // their numbers afterwards.
    CorridaDocumentos(const Pedido &p, const CodigoDoc &codigo, const Factura &f)
        : m_p(p), m_codigo(codigo), m_f(f)
    {
    }

    // The installment (from 1) whose document prints next.
    void ElijoCuota(int i) { m_i = i; }

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        return {m_codigo.tipo, m_codigo.formato, m_f.cabeza.letra, {}, m_codigo.descripcion, false};
    }
    bool Imprime(const CorridaComprobante::FilaCopia &fila) const override
    {
        return fila.Valorizada();
    }
    QString Titulo() const override { return kTitulo; }
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &textos,
                        QList<double> &numeros) override;

private:
    const Pedido &m_p;
    const CodigoDoc &m_codigo;
    const Factura &m_f;
    int m_i = 1;
};

void CorridaDocumentos::CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &t,
                                       QList<double> &numeros)
{
    // Fills two lists of 71 positions, one of texts and one of numbers. The index is the identity
    // of each field, so a value moved to another index changes what is printed there.
    const CorridaComprobante::FilaCopia &fila = *hoja.fila;
    const Factura &f = m_f;
    // m_i counts from 1 and must stay within the invoice's installments; ElijoCuota has to be
    // called before each pass.
    const Cuota &c = f.cuotas[std::size_t(m_i - 1)];
    // What is still owed on this installment. The amount in words, the barcode and the main figure
    // all use it, so they agree with each other.
    const double pendiente = f.redondeo(c.importe - c.pagado);
    const bool local = f.moneda == QLatin1String("L");
    const auto enImpresion = [&](double x) {
        const auto [ml, me] = f.monedas(x);
        return local ? ml : me;
    };
    const auto [pml, pme] = f.monedas(pendiente);
    const QString local10 = DatosGenerales.MonedaLocal.left(10);
    const QString extranjera10 = DatosGenerales.MonedaExt.left(10);
    // Positions not assigned below stay as empty texts.
    t = QStringList(71);
    const FilaDoc &h = f.cabeza;
    const ClsClientes &k = f.cliente;
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = h.cliente;
    t[2] = k.RAZONSOC().left(40);
    t[3] = k.DIRECCION().left(30);
    t[4] = k.CODPOSTAL().left(5);
    t[5] = k.LOCALIDAD().left(20);
    t[6] = f.provincia;
    t[7] = k.TELEFONOS();
    // A customer with no tax number gets the description of the tax condition in its place.
    t[8] = k.Cuit().trimmed().isEmpty() ? f.impuesto : k.Cuit();
    t[9] = k.IGRBRT();
    t[10] = f.impuesto;
    for (int a = 0; a < 4; ++a)
        t[11 + a] = f.auxiliares.value(a);
    t[15] = fila.nombre;
    t[16] = c.numero;
    t[17] = h.emision.toString(QStringLiteral("dd/MM/yyyy"));
    t[18] = h.emision.toString(QStringLiteral("dd"));
    t[19] = h.emision.toString(QStringLiteral("MM"));
    t[20] = h.emision.toString(QStringLiteral("yyyy"));
    t[21] = RutinasGenerales::NombreMes(h.emision.month());
    t[22] = c.vence.toString(QStringLiteral("dd/MM/yy"));
    t[23] = c.vence.toString(QStringLiteral("dd"));
    t[24] = c.vence.toString(QStringLiteral("MM"));
    t[25] = c.vence.toString(QStringLiteral("yy"));
    t[26] = RutinasGenerales::NombreMes(c.vence.month());
    t[27] = QString::number(f.cuotas.size()).rightJustified(2, QLatin1Char('0'));
    t[28] = QString::number(m_i).rightJustified(2, QLatin1Char('0'));
    const double impreso = local ? pml : pme;
    // The widths are asked for the format of the copy being printed, since the amount in words is
    // split over the three lines t[29] to t[31] and each form may give them different room.
    std::array<qint16, 4> anchos = RutinasDorsel::AnchosCampos(
        fila.copia.formato + QLatin1Char('C'), QStringLiteral("293031"));
    std::array<QString, 4> letras;
    RutinasDorsel::ArmoImporteEnLetras(impreso, QString(), anchos, letras, QString());
    for (int l = 0; l < 3; ++l)
        t[29 + l] = letras[std::size_t(l)];
    t[32] = local ? local10 : extranjera10;
    t[33] = local ? extranjera10 : local10;
    t[34] = h.letra;
    t[35] = RutinasDorsel::FormateoNumeroComprobante(h.nroReal, DatosGenerales.PAIS);
    t[36] = leoCodigoDoc(h.codAplicad).descripcion;
    t[37] = f.condicion;
    t[38] = f.extranjera() ? extranjera10 : local10;
    t[39] = h.emision.toString(QStringLiteral("dd/MM/yy"));
    t[40] = fila.copia.leyenda;
    // The reference joins branch, document number and the two-digit installment. The date must go
    // as dd/MM/yyyy, the form DigitosBarras parses, and not in the two-digit year used in t[22].
    t[41] = CodigoBarras(impreso, f.moneda, c.vence.toString(QStringLiteral("dd/MM/yyyy")),
                         m_p.sucursal + c.numero + t[28]);
    numeros = QList<double>(71, 0.0);
    // Position 0 stays at zero. The pending amount goes first, in the printing currency, followed
    // by the same amount in the other currency.
    numeros[1] = impreso;
    numeros[2] = local ? pme : pml;
    numeros[3] = h.cotizacion;
    numeros[4] = local ? h.totalML : h.totalME;
    numeros[5] = enImpresion(c.importe);
    numeros[6] = enImpresion(c.pagado);
}

// Omitida lets the run go on with the next invoice. Fallida stops it and reports it as
// interrupted. SinImpresora also stops it, but Proceso then returns without a closing message.
enum class Resultado { Documentada, Omitida, Fallida, SinImpresora };

// Pass 1 and 3 of an invoice and its customer: false when it cannot be documented.
bool preparo(const Pedido &p, Factura &f, const std::vector<FilaDoc> &filas, std::size_t desde)
{
    const FilaDoc &h = f.cabeza;
    f.comprobante.setConexionActiva(*ConexionGestion);
    f.comprobante.Leer(h.cliente, h.cabeza, h.codAplicad);
    // Taxed plus untaxed amounts, that is, the invoice without its taxes. ArmoCuotas needs it to
    // put the taxes on a single installment.
    const double gravado = f.comprobante.Propiedad(QStringLiteral("GRAVT1ML")).toDouble() +
                           f.comprobante.Propiedad(QStringLiteral("NOGRAVT1ML")).toDouble();
    double neto = RutinasGenerales::RedondeoImportes(gravado);
    f.total = h.totalML;
    f.saldo = RutinasGenerales::RedondeoImportes(h.saldoML);
    f.decimales = DatosGenerales.DecimalImporte;
    if (f.extranjera()) {
        f.decimales = 2;
        f.total = h.totalME;
        neto = RutinasGenerales::RedondeoDosDecimales(
            f.comprobante.Propiedad(QStringLiteral("GRAVT1ME")).toDouble() +
            f.comprobante.Propiedad(QStringLiteral("NOGRAVT1ME")).toDouble());
        // A foreign invoice with no rate gets a balance of 0 and so drops out at the next check:
        // monedas could not give its local amounts.
        f.saldo = h.cotizacion == 0 ? 0 : RutinasGenerales::RedondeoDosDecimales(h.saldoME);
    }
    if (f.saldo <= 0)
        return false;
    const CodigoDoc factura = leoCodigoDoc(h.codAplicad);
    if (!factura.existe || factura.tipo != QLatin1String("FC"))
        return false;
    QString marca, fila;
    RutinasSarvel::LeoCondicion(h.condicion, f.condicion, marca, false, fila);
    if (fila.isEmpty())
        return false;
    // Padded so that the columns can be cut by position: the mode at offset 32 and the number of
    // installments in the two that follow.
    fila = fila.leftJustified(100);
    // With "C" each installment can become a ledger item of its own. With "D" the ledger gets one
    // document for the whole balance, and the installments are only numbered and printed.
    f.modo = fila.mid(32, 1);
    if (f.modo != QLatin1String("C") && f.modo != QLatin1String("D"))
        return false;
    f.condicion = fila.left(30);
    BaseCuotas b;
    // A blank or zero count means unequal installments, whose number is worked out from the share
    // table below.
    b.cantidad = fila.mid(33, 2).trimmed().toInt();
    b.iguales = b.cantidad != 0;
    RutinasSarvel::LeoCuotasCondicion(h.condicion, b.dias, b.partes);
    // The number of installments is the position of the last share that is not zero. Shares of
    // 0.5, 0 and 0.5 give 3; the middle one normally has amount zero and conDocumento leaves it
    // out.
    if (!b.iguales)
        for (int i = 1; i <= 50; ++i)
            if (b.partes[std::size_t(i)] != 0)
                b.cantidad = i;
    // The share table holds 50 installments.
    if (b.cantidad < 1 || b.cantidad > 50)
        return false;
    double recibosML = 0, recibosME = 0;
    // Starts at the row after the head and stops at the first row of another head, relying on the
    // order set by leoFilasDoc. In country "P" receipts are not added back, so pagado stays at
    // zero there.
    if (DatosGenerales.PAIS != QLatin1String("P"))
        for (std::size_t j = desde + 1;
             j < filas.size() && filas[j].cliente == h.cliente && filas[j].cabeza == h.cabeza &&
             filas[j].codCabeza == h.codCabeza;
             ++j)
            if (leoCodigoDoc(filas[j].codAplicad).tipo == QLatin1String("RC")) {
                recibosML += filas[j].totalML;
                recibosME += filas[j].totalME;
            }
    f.pagado = f.extranjera() ? RutinasGenerales::RedondeoDosDecimales(recibosME)
                              : RutinasGenerales::RedondeoImportes(recibosML);
    // Receipts are added back so that the plan covers the amount before they were paid. With a
    // balance of 700 and receipts of 300, 1000 is split, and ArmoCuotas then marks 300 as paid on
    // the earliest installments.
    f.aDocumentar = f.redondeo(f.saldo + f.pagado);
    f.cliente.setConexionActiva(*ConexionGestion);
    // The customer is looked up by the number stored on the voucher, not by the account in the
    // ledger row; the two are separate fields.
    if (!f.cliente.Leer(f.comprobante.NROREALCLI().trimmed()))
        return false;
    const QString impuesto =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + f.cliente.IMPUESTO().trimmed());
    if (impuesto.isEmpty())
        return false;
    f.impuesto = impuesto.left(15);
    QString funcion;
    RutinasSarvel::LeoProvincia(f.cliente.PROVINCIA(), f.provincia, funcion);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), f.cliente, f.auxiliares);
    // The request can force the printing currency; otherwise each invoice prints in its own. The
    // currency of its ledger rows is not affected.
    f.moneda = p.moneda == Moneda::Local        ? QStringLiteral("L")
               : p.moneda == Moneda::Extranjera ? QStringLiteral("E")
                                                : h.moneda;
    b.aDocumentar = f.aDocumentar;
    b.total = f.total;
    b.neto = neto;
    b.pagado = f.pagado;
    b.decimales = f.decimales;
    b.cuotaImpuestos = p.cuotaImpuestos;
    b.emision = h.emision;
    // This date is used for equal installments only. Unequal ones count their days from the issue
    // date, whatever the request says.
    b.base = p.baseEmision ? h.emision : h.vence;
    f.cuotas = ArmoCuotas(b);
    return true;
}

bool conDocumento(const Cuota &c)
{
    // Country "P" leaves out an installment with nothing pending. Elsewhere one fully covered by
    // receipts, such as 250 paid out of 250, still gets its number and document.
    if (DatosGenerales.PAIS == QLatin1String("P"))
        return c.importe - c.pagado != 0;
    return c.importe != 0 || c.pagado != 0;
}

// The documents of an invoice that stand written although a printer was refused.
QString documentosSinImprimir(const Factura &f)
{
    // Only installments that received a number are listed; the wording turns plural from two on.
    QStringList numeros;
    for (const Cuota &c : f.cuotas)
        if (!c.numero.isEmpty())
            numeros << c.numero;
    return (numeros.size() > 1 ? QStringLiteral("Los documentos ")
                               : QStringLiteral("El documento ")) +
           numeros.join(QStringLiteral(", ")) + QStringLiteral(" de la factura ") +
           f.cabeza.nroReal.trimmed() +
           (numeros.size() > 1 ? QStringLiteral(" quedaron grabados")
                               : QStringLiteral(" quedó grabado")) +
           QStringLiteral(", pero se canceló la impresora y no se imprimieron todas sus copias: "
                          "responda No a \"Impresión Correcta ?\" para volver a imprimir.");
}

Resultado documento(const Pedido &p, Factura &f)
{
    const CodigoDoc cancelacion = leoCodigoDoc(p.codigoCancelacion);
    const CodigoDoc cuenta = leoCodigoDoc(p.codigoDocumentoCuenta);
    const CodigoDoc documento = leoCodigoDoc(p.codigoDocumento);
    const bool modoD = f.modo == QLatin1String("D");
    Numerador numerador(p, f);
    // Country "Z" numbers with one digit of a counter of the invoice: a tenth number would
    // repeat the first one's.
    if (DatosGenerales.PAIS == QLatin1String("Z")) {
        // This count has to follow the calls to Proximo made further down. With the ledger part on
        // and mode "C", one cancellation and nine installments make ten, so the invoice is skipped
        // with a notice before anything is written.
        int numeros = 0;
        if (p.generaCuenta)
            numeros += (numerador.Numera(cancelacion) ? 1 : 0) +
                       (modoD && numerador.Numera(cuenta) ? 1 : 0);
        for (const Cuota &c : f.cuotas)
            numeros += conDocumento(c) ? 1 : 0;
        if (numeros > 9) {
            avisoDocumentacion(kDemasiadosDocumentos.arg(f.cabeza.nroReal.trimmed()));
            return Resultado::Omitida;
        }
    }
    // Printing needs a format, a code that takes numbers and at least one installment to document.
    // Without any of these, the vouchers are written and no printer is opened.
    const bool imprime = !documento.formato.isEmpty() && numerador.Numera(documento) &&
                         std::any_of(f.cuotas.begin(), f.cuotas.end(), conDocumento);
    CorridaDocumentos corrida(p, documento, f);
    // The first copy's printer, opened before anything of the invoice is numbered or written:
    // a printer the user refuses then leaves the invoice as it was, for the next run to take it
    // again.
    CorridaComprobante::SalidaRetenida salida;
    if (imprime) {
        const std::vector<CorridaComprobante::FilaCopia> filas =
            CorridaComprobante::Filas(corrida, false);
        if (!filas.empty() && !salida.Abro(filas.front().copia.impresora.trimmed()))
            return Resultado::SinImpresora;
    }
    {
        // The invoice's numbers and vouchers are written whole or not at all: on PostgreSQL
        // they need no savepoint each and travel together to the commit.
        const clsConexion::Entera entera(*ConexionGestion);
        // Its scope ends before the printing, so the invoice's head is not kept locked while the
        // printer or the user is being waited for.
        Transaccion transaccion(*ConexionGestion);
        if (!transaccion.Iniciada())
            return Resultado::Fallida;
        // Has to run inside the transaction, because the row lock lasts only until that ends.
        if (!cabezaIntacta(f.cabeza))
            return Resultado::Omitida;
        bool fallo = false;
        bool bien = true;
        if (p.generaCuenta) {
            // A cancellation code that takes no number borrows the last eight characters of the
            // invoice's own head number; a real failure to get a number skips this and ends the
            // invoice.
            QString n = numerador.Proximo(cancelacion, fallo);
            if (!fallo && n.isEmpty())
                n = f.cabeza.cabeza.right(8);
            // Cancels the open balance only. Receipts already applied are not cancelled again,
            // although they count in the installment plan.
            bien = !fallo && graboComprobanteDoc(p, f, Clase::Cancelacion, n, p.codigoCancelacion,
                                                 cancelacion.signo, f.saldo, f.cabeza.emision, 0);
            // In mode "D" a single document takes over the whole balance, with the invoice's due
            // date.
            if (bien && modoD) {
                const QString d = numerador.Proximo(cuenta, fallo);
                bien =
                    !fallo && graboComprobanteDoc(p, f, Clase::Cuenta, d, p.codigoDocumentoCuenta,
                                                  cuenta.signo, f.saldo, f.cabeza.vence, 0);
            }
        }
        // Numbers are taken in installment order, and the first failure ends the loop with bien
        // false, so the commit below is not reached.
        for (std::size_t i = 0; bien && i < f.cuotas.size(); ++i) {
            Cuota &c = f.cuotas[i];
            if (!conDocumento(c))
                continue;
            c.numero = numerador.Proximo(documento, fallo);
            bien = !fallo;
            // The pending part is what goes to the ledger, so the installments add up to the
            // cancelled balance. With 1000 in four and 300 paid they are 0, 200, 250 and 250, the
            // same 700 that was cancelled.
            if (bien && p.generaCuenta && !modoD)
                bien = graboComprobanteDoc(p, f, Clase::Cuota, c.numero, p.codigoDocumento,
                                           documento.signo, f.redondeo(c.importe - c.pagado),
                                           c.vence, int(i) + 1);
        }
        // The commit comes before any printing, so a printed document has its number and vouchers
        // already stored.
        if (!bien || !transaccion.commit())
            return Resultado::Fallida;
    }
    if (!imprime)
        return Resultado::Documentada;
    using CorridaComprobante::Final;
    // The first pass prints each document as a job of its own (the first on the output opened
    // ahead); a reprint sends them all as one.
    bool primera = true;
    bool impresos = true;
    const auto pasada = [&] {
        // A printer refused once the documents are numbered and written leaves them written:
        // the user is told, and the reprint question lets them be printed on another printer.
        impresos = true;
        for (std::size_t i = 0; impresos && i < f.cuotas.size(); ++i) {
            if (f.cuotas[i].numero.isEmpty())
                continue;
            // Must come before the print call, which reads the chosen installment through
            // CamposCabecera.
            corrida.ElijoCuota(int(i) + 1);
            CorridaComprobante::Resultado resultado;
            const Final final = CorridaComprobante::ImprimoPasada(corrida, resultado, &salida);
            if (final == Final::Cortada)
                return final;
            // Both results mean that copies did not come out. The loop stops there, and the
            // remaining documents wait for a reprint.
            impresos = final != Final::SinSalida && final != Final::SinTexto;
            // Closing the output here ends the job after each document. In a reprint it stays open
            // until the loop is over.
            if (primera)
                salida.Cierro();
        }
        salida.Cierro();
        if (!impresos)
            avisoDocumentacion(documentosSinImprimir(f));
        // Returned even when a printer was refused, so that Repito carries on to its question;
        // impresos keeps the real outcome for the end.
        return Final::Correcta;
    };
    // By now the vouchers are committed: Fallida here stops the run but does not undo this
    // invoice.
    if (CorridaComprobante::Repito(kTitulo, pasada, [&] { primera = false; }) != Final::Correcta)
        return Resultado::Fallida;
    // Settled without its documents printed, the run goes no further.
    return impresos ? Resultado::Documentada : Resultado::SinImpresora;
}

bool ConfirmoCancelacionDocumentacion()
{
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace

// Halves the sum, rounds and keeps the last digit. nearbyint in the default rounding mode takes
// halves to the even neighbour: 25 gives 12.5, then 12, then 2, while 27 gives 13.5, then 14, then
// 4.
int DigitoVerificador(int suma)
{
    return int(std::nearbyint(suma / 2.0)) % 10;
}

// Joins a fixed prefix, the amount in cents, the two-digit year and day of the year, a
// 15-character reference and a currency digit, then the amount and date again: 45 characters plus
// the check digit. For 1234.56 due 15/03/2024 the amount part is "00123456" and the date part
// "24075".
QString DigitosBarras(double importe, const QString &moneda, const QString &fecha,
                      const QString &comprobante)
{
    const QDate dia = QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy"));
    const QString diaDelAnio = QString::number(dia.dayOfYear()).rightJustified(3, QLatin1Char('0'));
    const QString anio = fecha.right(2);
    // Whole cents, rounded half away from zero: the binary double of 0.29 is just under it.
    const QString centavos =
        QString::number(std::llround(importe * 100)).rightJustified(8, QLatin1Char('0')).right(8);
    // Filled with zeros on the right, or cut, to exactly 15 characters, so that the parts after it
    // keep their positions.
    const QString referencia = comprobante.trimmed().leftJustified(15, QLatin1Char('0'), true);
    const QString datos = QStringLiteral("427") + centavos + anio + diaDelAnio + referencia +
                          (moneda == QLatin1String("L") ? QLatin1Char('0') : QLatin1Char('1')) +
                          centavos + anio + diaDelAnio;
    static constexpr int kPesos[] = {3, 5, 7, 9};
    int suma = 0;
    for (int i = 0; i < datos.size(); ++i) {
        // The first digit weighs 1 and the rest repeat 3, 5, 7, 9. The prefix "427" alone adds 4*1
        // + 2*3 + 7*5 = 45. A character that is not a digit, such as the slash in numbers of
        // country "Z", adds nothing.
        const int peso = i == 0 ? 1 : kPesos[(i - 1) % 4];
        suma += (datos[i].isDigit() ? datos[i].digitValue() : 0) * peso;
    }
    return datos + QString::number(DigitoVerificador(suma));
}

QString CodigoBarras(double importe, const QString &moneda, const QString &fecha,
                     const QString &comprobante)
{
    // With a date in the expected form there are 46 digits, an even count, as an encoding by pairs
    // needs.
    QString digitos = DigitosBarras(importe, moneda, fecha, comprobante);
    return EncriptaBarras::CodificoParesDigitos(digitos);
}

// Splits the amount, sets the due dates and spreads the receipts, without touching the database.
// Shares and days are indexed from 1, the result from 0, and a count of zero or less gives an
// empty list.
std::vector<Cuota> ArmoCuotas(const BaseCuotas &b)
{
    const auto r = [&b](double x) { return RutinasGenerales::RedondeoDecimales(x, b.decimales); };
    const int n = b.cantidad;
    const double a = b.aDocumentar;
    // The part of the amount that is not tax, in the proportion of the whole invoice. An invoice
    // with total zero is treated as having no taxes, which also avoids the division.
    const double na = b.total == 0 ? a : r(b.neto / b.total * a);
    double resto = a;
    std::vector<Cuota> cuotas(std::size_t(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        const double parte = b.iguales ? 1.0 / n : b.partes[std::size_t(i)];
        Cuota &c = cuotas[std::size_t(i - 1)];
        // With cuotaImpuestos set, installments share the net and one of them also takes the
        // taxes. For 121 with net 100, two equal parts and taxes on the first, they are 50 + 21 =
        // 71 and 50. A tax installment beyond the last falls on the last.
        c.importe = b.cuotaImpuestos != 0 ? r(na * parte) : r(a * parte);
        if (b.cuotaImpuestos != 0 && (i == b.cuotaImpuestos || (b.cuotaImpuestos > n && i == n)))
            c.importe = r(c.importe + a - na);
        // The last installment takes whatever is left, so rounding never changes the sum: 100 in
        // three gives 33.33, 33.33 and 33.34. It also absorbs shares that do not add up to one.
        if (i == n)
            c.importe = resto;
        else
            resto = r(resto - c.importe);
        // Equal installments fall monthly, the first on the base date itself. Counting each from
        // the base and not from the previous one keeps the day: from 31 January, a short February
        // does not move March off the 31st.
        c.vence =
            b.iguales ? b.base.addMonths(i - 1) : b.emision.addDays(qint64(b.dias[std::size_t(i)]));
    }
    // Receipts cover the installments from the first on: 300 against four of 250 marks 250, 50, 0
    // and 0 as paid.
    double pagado = b.pagado;
    for (Cuota &c : cuotas) {
        if (pagado <= 0)
            break;
        if (c.importe > pagado) {
            c.pagado = pagado;
            pagado = 0;
        } else {
            c.pagado = c.importe;
            pagado = r(pagado - c.importe);
        }
    }
    return cuotas;
}

// Returns the first field that fails, so the window can go back to it, or Ninguno when the request
// is usable.
Campo Controlo(const Pedido &p)
{
    if (!RutinasGenerales::ControloRangoFechas(p.desde, p.hasta))
        return Campo::HastaFecha;
    // The order of the entries decides which error is reported first. A number counts as wrong
    // when it is blank, not numeric or zero, since toLongLong gives 0 for all three. The three
    // codes are required even when no ledger vouchers are asked for.
    const std::pair<bool, std::pair<Campo, const char *>> controles[] = {
        {p.facturaDesde.trimmed().toLongLong() == 0,
         {Campo::FacturaDesde, "Desde Factura Erróneo"}},
        {p.facturaHasta.trimmed().toLongLong() == 0,
         {Campo::FacturaHasta, "Hasta Factura Erróneo"}},
        {p.codigoCancelacion.trimmed().isEmpty(),
         {Campo::Cancelacion, "Código de Cancelación Erróneo"}},
        {p.codigoDocumento.trimmed().isEmpty(), {Campo::Documento, "Código de Documento Erróneo"}},
        {p.codigoDocumentoCuenta.trimmed().isEmpty(),
         {Campo::DocumentoCuenta, "Código de Documento Cta.Cte. Erróneo"}},
    };
    for (const auto &[falla, campo] : controles)
        if (falla) {
            avisoDocumentacion(QString::fromUtf8(campo.second));
            return campo.first;
        }
    // The branch is checked last and reported through the returned field alone.
    return p.sucursal.trimmed().isEmpty() ? Campo::Sucursal : Campo::Ninguno;
}

// Each invoice has its own transaction, so stopping halfway keeps the invoices already committed.
// The result is true only when the loop reached the end of the rows; invoices skipped on the way
// do not make it false.
bool Proceso(const Pedido &pedido, const Avance &avance)
{
    const std::vector<FilaDoc> filas = leoFilasDoc(pedido);
    bool bien = true;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // The user is asked only after a cancel request, and between rows, so an invoice in
        // progress is not cut by it. Answering No carries on with the same row.
        if (avance.cancelacionPedida && avance.cancelacionPedida() &&
            ConfirmoCancelacionDocumentacion()) {
            bien = false;
            break;
        }
        const FilaDoc &fila = filas[i];
        if (avance.fila)
            avance.fila(fila.cliente, fila.cabeza);
        // Rows applied to a head are passed over here because preparo reads them from the list
        // together with their head. The prefix test keeps to heads of the requested branch.
        if (fila.aplicado != kSinAplicarDoc || !fila.cabeza.startsWith(pedido.sucursal))
            continue;
        // The settings rows an invoice's steps look up (its code, its receipts' and the run's
        // codes, its sale condition and its installments, its customer's tax condition and
        // province), each asked of the database once for it, however many steps read them.
        const RutinasPemrin::FilasTablasRetenidas retenidas(
            {QStringLiteral("SI021C"), QStringLiteral("SI031"), QStringLiteral("SI081"),
             QStringLiteral("SI121"), QStringLiteral("SI161")});
        Factura f;
        f.cabeza = fila;
        // An invoice that cannot be documented, for example one with no balance or with another
        // kind of code, is left out without a notice.
        if (!preparo(pedido, f, filas, i))
            continue;
        const Resultado r = documento(pedido, f);
        // Returns at once, without the closing message.
        if (r == Resultado::SinImpresora)
            return false;
        if (r == Resultado::Fallida) {
            bien = false;
            break;
        }
    }
    avisoDocumentacion(bien ? QStringLiteral("Proceso Terminado")
                            : QStringLiteral("Proceso Interrumpido"));
    return bien;
}

} // namespace DocumentacionFacturas
