/*
 * Prints two books of customer vouchers from CTACLICOMP: the VAT sales book and, for kind "P", the
 * subledger of debits and credits. Imprimo picks the class, runs it and ends the output. In both,
 * rows ordered by issue date feed totals by day and in general, and the run stops when a print
 * call fails or the user cancels. The VAT book also merges consecutive rows of equal key into one
 * open line, printed when another key arrives, so the key's layout and the query's order must
 * agree. Country and installation choose columns, captions and adjustments.
 */
#include "ListadosSubdiariosClientes.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "LibroSubdiario.h"
#include "PaginasListado.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QHash>
#include <QVariantList>

#include <array>
#include <tuple>
#include <vector>

namespace ListadosSubdiariosClientes {

namespace {

using Libro = LibroSubdiario;
const QString &kRaya = LibroSubdiario::kRaya;

// Short names for static members of LibroSubdiario, so that the many tests by country and
// installation below read as plain calls.
constexpr auto esPais = &LibroSubdiario::EsPais;
constexpr auto esInstalacion = &LibroSubdiario::EsInstalacion;
constexpr auto ajustado = &LibroSubdiario::Ajustado;

// A valid date of a four-digit year takes 10 characters, and clave relies on it: its first 10
// characters are compared as the day. An invalid date gives an empty string, which is how a
// missing due date comes out blank in the subledger.
QString fecha(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString textoMoneda(const Pedido &p)
{
    return p.moneda == QLatin1String("2") ? QStringLiteral("Moneda Extanjera")
                                          : QStringLiteral("Moneda Local");
}

// Amounts in currency "2" take 2 decimals whatever the general data says; the configured number
// applies to the local currency only.
int decimalesDe(const Pedido &p)
{
    return p.moneda == QLatin1String("2") ? 2 : DatosGenerales.DecimalImporte;
}

// The request's lines of both books' first page.
QStringList parametros(const Pedido &p)
{
    const QString desde = fecha(p.desde), hasta = fecha(p.hasta);
    // No customer range means an empty lower end and an upper end that is nothing but the filler.
    // The upper end arrives already completed, so it is compared with what HastaCliente makes of
    // an empty string, not with an empty one.
    const bool sinRango = p.desdeCliente.isEmpty() && p.hastaCliente == HastaCliente(QString());
    QString clientes = sinRango ? QString()
                                : QStringLiteral("Desde-Hasta Cliente  : ") + p.desdeCliente +
                                      QStringLiteral(" - ") + p.hastaCliente;
    QString fechas =
        QStringLiteral("Desde-Hasta Fecha    : ") + desde + QStringLiteral(" - ") + hasta;
    QString moneda = QStringLiteral("Moneda               : Convertido a ") + textoMoneda(p);
    if (p.tipo == QLatin1String("I") && esInstalacion("NOIZ"))
        clientes.clear();
    // Country "Z" uses the first line for the period and the second for the firm's tax numbers,
    // and leaves the currency out. This applies to the VAT book only; the subledger keeps the
    // usual lines.
    if (p.tipo == QLatin1String("I") && esPais("Z")) {
        clientes = QStringLiteral("Periodo: ") + desde + QStringLiteral(" - ") + hasta;
        fechas = QStringLiteral("C.G.C. : ") + DatosGenerales.Cuit.trimmed() +
                 QStringLiteral(" / Ins.Est.: ") + DatosGenerales.IngBrutos.trimmed();
        moneda.clear();
    }
    const QString codigos = p.leyendaCodigos.compare(QLatin1String("TODOS"), Qt::CaseInsensitive)
                                ? QStringLiteral("Codigos de Movimiento: ") + p.leyendaCodigos
                                : QString();
    // There are four entries in every case; a line that does not apply stays in its place as an
    // empty string.
    return {clientes, fechas, moneda, codigos};
}

// The amounts of a voucher, in the order of its columns; the retention and the five rate amounts
// of country "P" after them.
enum Monto {
    // From here to Relleno2 the order is that of the amount columns in the query, because leo
    // copies them by position. A new column has to go into the enum, the column list and the query
    // at the same place.
    Total,
    Gravado,
    NoGravado,
    Iva,
    IvaNoInscripto,
    PercepcionIB,
    PercepcionIva,
    Internos,
    Bonificacion,
    Descarte,
    Recargo,
    Relleno1,
    Relleno2,
    // From here on the amounts do not come from the voucher's row. Loops that stop at kColumnas
    // leave them alone, so the zeroing of voided vouchers and the rounding in leo do not reach
    // them.
    Retencion,
    Gravado1,
    Iva1,
    Gravado2,
    Iva2,
    Exento,
    kMontos
};
using Montos = std::array<double, kMontos>;
// The 13 amounts read by position: the 11 names of kColumnasMonto and the two FILLER columns that
// sentencia adds after them.
constexpr int kColumnas = Relleno2 + 1;

// Names without their currency ending; sentencia adds "ML" or "ME", so "TOTAL" is read as TOTALML
// or TOTALME.
constexpr const char *kColumnasMonto[] = {"TOTAL",    "GRAVT1",  "NOGRAVT1", "IVAT1",
                                          "IVANOIT1", "PERCIB",  "PERCIVA",  "IMPINT",
                                          "BONIFIC",  "DESCART", "RECFIN"};

// What the summary by voucher code keeps of a line.
constexpr Monto kMontosResumen[] = {Total,    Gravado,       NoGravado,    Iva,      IvaNoInscripto,
                                    Internos, PercepcionIva, PercepcionIB, Retencion};

// A voucher as read, and the line it is printed in.
struct Comprobante
{
    // cliente is the customer shown and searched in the master. clienteComprobante is the account
    // under which the voucher is stored, and the queries for retentions and rates need that one
    // together with interno and codigo.
    QString cliente, clienteComprobante, codigo, numero, letra, interno, nombre, cuit, hasta;
    QString operacion, condicion, control, clase, claseDocumento, clave;
    QDate emision;
    // 1 or -1 by the sign in the code's table row, and 0 for a voided voucher, which wipes out
    // whatever is multiplied by it.
    int signo = 1;
    Montos montos{};
};

struct Cliente
{
    bool existe = false;
    QString nombre, condicion, cuit;
};

// Builds the VAT sales book with one line held open. imprimo reads a voucher with leo, asks junto
// whether it belongs to the open line, and either adds it with sumo or first closes the line with
// cierro and checks the day with cambioFecha. Amounts stay unsigned while the line is open; cierro
// applies the sign and passes them on to the totals.
class LibroIvaVentas final
{
public:
    // The headings are passed as functions because they depend on the rate labels, which imprimo
    // reads later. m_libro is built before m_rotulo1 and m_rotulo2, so these functions must not be
    // called during construction.
    LibroIvaVentas(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_libro(r, Libro::Lado::Cliente,
                                  {.titulo = Titulo(p.tipo),
                                   .parametros = parametros(p),
                                   .encabezado = [this] { return encabezado(); },
                                   .celdas = [this] { return titulosCeldas(); },
                                   .portugues = esPais("Z")},
                                  decimalesDe(p))
    {
    }
    bool imprimo(const std::function<bool()> &cancelo);
    const Libro &libro() const { return m_libro; }

private:
    int decimales() const { return m_libro.Decimales(); }
    QString importe(double v, int ancho) const
    {
        return RutinasImpresion::FormateoImporte(qint16(decimales()), v, qint16(ancho), -5);
    }
    QString sentencia(QVariantList &valores) const;
    bool leo(const Recordset &rst, Comprobante &c) const;
    void tasasParaguay(Comprobante &c) const;
    std::vector<Libro::PartesTasa> tasas(const Comprobante &c) const;
    const Cliente &cliente(const QString &codigo);
    bool junto(const Comprobante &c) const;
    void sumo(const Comprobante &c);
    bool cierro();
    bool cambioFecha(const QString &nueva);
    bool imprimoLinea();
    bool totales(const QString &rotulo, const Montos &m);
    bool resumenOperaciones();
    bool resumenComprobantes();

    QStringList encabezado() const;
    QStringList titulosCeldas() const;
    int ancho() const;
    QString izquierda() const;
    QString columnas(const Montos &m) const;
    QString segunda(const Montos &m) const;
    QString hastaNumero() const;
    std::vector<CeldaListado> celdasMontos(const Montos &m) const;
    int primeraCeldaMonto() const;
    std::vector<CeldaListado> celdas() const;

    RegistroListado &m_r;
    // Only a reference, so the request must outlive the book.
    const Pedido &m_p;
    Libro m_libro;
    QString m_rotulo1, m_rotulo2;
    // Customers already looked up, those not found included, so that each code costs one query per
    // listing.
    QHash<QString, Cliente> m_clientes;
    // The line open: its last voucher, the sums of its vouchers, every voucher merged into it
    // (their rate rows feed the summary by operation) and the first number of a run.
    bool m_abierta = false;
    Comprobante m_linea;
    // Kept as read, without sign. imprimoLinea still consults it after cierro has worked out
    // m_impresa, so it may only be cleared once the line is printed.
    Montos m_suma{};
    std::vector<Comprobante> m_juntos;
    QString m_desdeNumero;
    // The line being printed, as closed: its amounts signed, its printed identifier.
    Montos m_impresa{};
    QString m_identificador;
    // m_fecha goes back to 0 at each change of day, while m_general runs through the whole
    // listing.
    Montos m_fecha{}, m_general{};
};

// Builds the query and fills valores in the order of the question marks: the two dates, the codes,
// the customer range and, for a single letter, that letter. A condition with a parameter added in
// the middle must append its value at the same point.
QString LibroIvaVentas::sentencia(QVariantList &valores) const
{
    const bool me = m_p.moneda == QLatin1String("2");
    QStringList columnas;
    for (const char *c : kColumnasMonto)
        columnas << QStringLiteral("CTACLICOMP.") + QLatin1String(c) +
                        (me ? QStringLiteral("ME") : QStringLiteral("ML"));
    columnas << (me ? QStringLiteral("CTACLICOMP.FILLERX1E")
                    : QStringLiteral("CTACLICOMP.FILLERX1L"))
             << (me ? QStringLiteral("CTACLICOMP.FILLERX2E")
                    : QStringLiteral("CTACLICOMP.FILLERX2L"));
    // The text ends in AND because the condition on the codes is joined directly after it.
    QString where =
        QStringLiteral(" WHERE CTACLICOMP.FECEMISION>=? AND CTACLICOMP.FECEMISION<=? AND ");
    valores << m_p.desde << m_p.hasta;
    where += RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("CTACLICOMP.CODIGO"), m_p.codigos,
                                                  valores);
    where += RangoCodigos::Condicion(QStringLiteral("C"), QStringLiteral("CTACLICOMP.NROREALCLI"),
                                     m_p.desdeCliente, m_p.hastaCliente, valores, where);
    where += QStringLiteral(" AND TABLAS.CLAVE=") +
             RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                            QStringLiteral("CTACLICOMP.CODIGO")) +
             QStringLiteral(" AND TABLAS.ALFA05='S' AND (TABLAS.ALFA11='-' OR TABLAS.ALFA11='+')");
    // "A" also covers C and M, "E" also covers Z, and "T" adds no condition. Any other value, such
    // as "B", is compared as the letter itself.
    if (m_p.comprobantes == QLatin1String("A"))
        where += QStringLiteral(" AND (CTACLICOMP.LETRA='A' OR CTACLICOMP.LETRA='C' OR "
                                "CTACLICOMP.LETRA='M')");
    else if (m_p.comprobantes == QLatin1String("E"))
        where += QStringLiteral(" AND (CTACLICOMP.LETRA='E' OR CTACLICOMP.LETRA='Z')");
    else if (m_p.comprobantes != QLatin1String("T")) {
        where += QStringLiteral(" AND CTACLICOMP.LETRA=?");
        valores << m_p.comprobantes;
    }
    // The order has to keep vouchers with the same clave next to each other, since only
    // consecutive rows are merged, and the date must come first for the daily totals. Where all
    // vouchers share one numbering, letter and number come before the kind; otherwise the kind
    // leads, which also keeps runs of B invoices together.
    const bool unica = DatosGenerales.VariosUnica == QLatin1String("S");
    QString orden = QStringLiteral(" ORDER BY CTACLICOMP.FECEMISION,");
    if (esPais("P"))
        orden += QStringLiteral("TABLAS.ALFA02,CTACLICOMP.NROREAL,CTACLICOMP.LETRA,");
    else {
        if (esPais("R"))
            orden += QStringLiteral("TABLAS.ALFA14,");
        orden += unica ? QStringLiteral("CTACLICOMP.LETRA,CTACLICOMP.NROREAL,TABLAS.ALFA02,")
                       : QStringLiteral("TABLAS.ALFA02,CTACLICOMP.LETRA,CTACLICOMP.NROREAL,");
    }
    // The voucher's key ends the order, so that equal vouchers always come in the same order.
    orden += QStringLiteral("CTACLICOMP.NROREALCLI,CTACLICOMP.CLIENTE,CTACLICOMP.NROINTERNO,"
                            "CTACLICOMP.CODIGO");
    // leo reads by position: fields 0 to 17 are the ones named here and the amounts start at 18. A
    // field added before ALFA14 or right after it shifts all the later indexes.
    return QStringLiteral("SELECT CTACLICOMP.NROREALCLI,CTACLICOMP.CLIENTE,CTACLICOMP.CODIGO,"
                          "CTACLICOMP.FECEMISION,CTACLICOMP.NROREAL,CTACLICOMP.LETRA,"
                          "CTACLICOMP.NROINTERNO,CTACLICOMP.RAZSOCIAL,CTACLICOMP.CUIT,"
                          "CTACLICOMP.HASTAFAC,CTACLICOMP.OPERACION,CTACLICOMP.IMPUESTO,"
                          "CTACLICOMP.COTIZACION,CTACLICOMP.FECANULACION,CTACLICOMP.CONTROL,"
                          "TABLAS.ALFA02,TABLAS.ALFA11,TABLAS.ALFA14,") +
           columnas.join(QLatin1Char(',')) + QStringLiteral(" FROM CTACLICOMP,TABLAS") + where +
           orden;
}

// The voucher at the recordset's row with its amounts as the book takes them; false when the
// book leaves it out.
bool LibroIvaVentas::leo(const Recordset &rst, Comprobante &c) const
{
    const auto texto = [&rst](int i) { return rst.Fields(i).toString().trimmed(); };
    c = {};
    c.clienteComprobante = texto(1).left(7);
    // A voucher without NROREALCLI is listed under the account it is stored in.
    c.cliente = texto(0).isEmpty() ? c.clienteComprobante : texto(0).left(7);
    c.codigo = texto(2).left(2);
    c.emision = rst.Fields(3).toDate();
    c.numero = texto(4).left(12);
    c.letra = texto(5).left(1);
    c.interno = texto(6).left(12);
    c.nombre = texto(7).left(30);
    c.cuit = texto(8).left(15);
    c.hasta = texto(9).left(8);
    // A closing number equal to the voucher's own last 8 digits is a range of one, so it is
    // dropped: number 000100000120 with 00000120 prints no closing number.
    if (c.hasta == c.numero.right(8))
        c.hasta.clear();
    c.operacion = texto(10).left(2);
    c.condicion = texto(11).left(2);
    double cotizacion = rst.Fields(12).toDouble();
    const bool anulado = !rst.Fields(13).isNull() && rst.Fields(13).toDate().isValid();
    c.control = esPais("B") ? texto(14) : QString();
    c.clase = ajustado(texto(15), 2);
    c.signo = texto(16) == QLatin1String("-") ? -1 : 1;
    // Two blanks outside country "R" keep the positions in clave fixed, so that the kind always
    // starts at position 12.
    c.claseDocumento = esPais("R") ? ajustado(texto(17), 2) : QStringLiteral("  ");
    const bool recibo = c.clase == QLatin1String("RC") || c.clase == QLatin1String("RR");
    double retencion = 0;
    // A voided voucher stays in the book with amounts of 0. A voided receipt never gets its
    // retention read, so the test below for receipts without one leaves it out.
    if (anulado) {
        cotizacion = 0;
        c.signo = 0;
    } else if (recibo) {
        // Both receipt kinds carry their VAT retentions.
        Recordset ret;
        RutinasBaseDatos::AbroRecordset(
            ret,
            QStringLiteral("SELECT SUM(IMPRETEN) FROM CTACLIRETEN WHERE CLIENTE=? AND "
                           "NROINTERNO=? AND CODIGO=? AND TIPO='I'"),
            {c.clienteComprobante, c.interno, c.codigo}, 0, 0, *ConexionGestion);
        if (ret.Abierto() && !ret.Eof())
            retencion = ret.Fields(0).toDouble();
    }
    // The retention is stored in a single amount, so for currency "2" it is divided by the
    // voucher's rate: 1500 at a rate of 1000 gives 1.50. A rate of 0 skips the division and leaves
    // the amount unconverted.
    if (m_p.moneda == QLatin1String("2") && cotizacion != 0)
        retencion = RutinasGenerales::RedondeoDosDecimales(retencion / cotizacion);
    const bool unica = DatosGenerales.VariosUnica == QLatin1String("S");
    // Positions from 0: date 0 to 9, document class 10 and 11, then 15 characters of kind, letter
    // and number, then the customer. With numbering by letter, kind and letter are at 12 to 14,
    // the point of sale at 15 to 18 and the last 8 digits at 19 to 26. junto, sumo and cierro cut
    // the key at these places, so a change of width here must be followed there.
    c.clave = fecha(c.emision) + c.claseDocumento +
              (unica ? c.letra.leftJustified(1) + c.numero.leftJustified(12) + c.clase
                     : c.clase + c.letra.leftJustified(1) + c.numero.leftJustified(12)) +
              c.cliente.leftJustified(7);
    // Left out are vouchers of another branch, taken from the first 4 digits of the number,
    // receipts without a VAT retention, and numbers that begin with 8888. An empty branch lets all
    // of them through.
    if ((!m_p.sucursal.isEmpty() && c.numero.left(4) != m_p.sucursal) ||
        (recibo && retencion == 0) || c.numero.startsWith(QLatin1String("8888")))
        return false;
    Montos &m = c.montos;
    for (int i = 0; i < kColumnas; ++i)
        m[std::size_t(i)] = rst.Fields(18 + i).toDouble();
    m[Retencion] = retencion;
    // These moves put amounts where the country's columns look for them. In "Z" the perception
    // replaces IvaNoInscripto, which is printed as the last column; in "B" internal taxes join the
    // exempt amount, because that country has no column for them.
    if (esPais("Z")) {
        m[IvaNoInscripto] = m[PercepcionIva];
        m[PercepcionIva] = 0;
    } else if (esPais("B")) {
        m[NoGravado] += m[Internos];
        m[Internos] = 0;
    }
    // Voided vouchers are kept out because the zeroing that follows covers only the first 13
    // amounts and would leave the amounts by rate standing.
    if (esPais("P") && !anulado)
        tasasParaguay(c);
    if (anulado)
        for (int i = 0; i < kColumnas; ++i)
            m[std::size_t(i)] = 0;
    // With total, discount and Descarte all at 0, the remaining amounts are cleared too, the
    // amounts by rate included. Recargo is spared, and so is the retention, since it may be the
    // only amount a receipt has to show.
    if (m[Total] == 0 && m[Bonificacion] == 0 && m[Descarte] == 0)
        for (int i = 0; i < kMontos; ++i)
            if (i != Recargo && i != Retencion)
                m[std::size_t(i)] = 0;
    if (esInstalacion("ZOFE")) {
        m[NoGravado] += m[Relleno1] + m[Relleno2];
        m[Relleno1] = m[Relleno2] = 0;
    }
    // In these installations the four amounts are taken out of NoGravado and then cleared, so they
    // get no column of their own, and the retention column shows Descarte. NoGravado 100 with
    // Internos 10 and Recargo 5 becomes 85.
    if (esInstalacion("PIFI") || esInstalacion("SOGA")) {
        m[NoGravado] -= m[Internos] + m[Bonificacion] + m[PercepcionIva] + m[Recargo];
        m[Internos] = m[Bonificacion] = m[PercepcionIva] = m[Recargo] = 0;
        m[Retencion] = m[Descarte];
        m[Descarte] = 0;
    }
    // Each voucher is rounded before it is summed, so that totals agree with the printed lines:
    // with 2 decimals, two amounts of 10.004 add up to 20.00, where rounding only the sum would
    // give 20.01.
    for (int i = 0; i < kColumnas; ++i)
        m[std::size_t(i)] =
            RutinasGenerales::RedondeoDecimales(m[std::size_t(i)], qint16(decimales()));
    return true;
}

// Reads the voucher's rows by rate for the summary by operation: the percentage, then taxed,
// untaxed, tax and IVANOI amounts. TASA only sets the order. Both %1 marks and their repetitions
// take the same currency ending. The amounts are as stored, without the adjustments made in leo,
// and the sign is passed separately.
std::vector<Libro::PartesTasa> LibroIvaVentas::tasas(const Comprobante &c) const
{
    const QString s =
        m_p.moneda == QLatin1String("2") ? QStringLiteral("ME") : QStringLiteral("ML");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT TASA,ALICUOTA,GRAVADO%1,NOGRAVADO%1,IVA%1,IVANOI%1 FROM CTACLITASAS "
                       "WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=? ORDER BY TASA")
            .arg(s),
        {c.clienteComprobante, c.interno, c.codigo}, 0, 0, *ConexionGestion);
    std::vector<Libro::PartesTasa> filas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        filas.push_back({rst.Fields(1).toDouble(), rst.Fields(2).toDouble(),
                         rst.Fields(3).toDouble(), rst.Fields(4).toDouble(),
                         rst.Fields(5).toDouble()});
    return filas;
}

// The amounts of rates 1 and 2, and what the other rates and the untaxed parts add up to.
void LibroIvaVentas::tasasParaguay(Comprobante &c) const
{
    const QString s =
        m_p.moneda == QLatin1String("2") ? QStringLiteral("ME") : QStringLiteral("ML");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT TASA,GRAVADO%1,NOGRAVADO%1,IVA%1 FROM CTACLITASAS WHERE CLIENTE=? "
                       "AND NROINTERNO=? AND CODIGO=? ORDER BY TASA")
            .arg(s),
        {c.clienteComprobante, c.interno, c.codigo}, 0, 0, *ConexionGestion);
    Montos &m = c.montos;
    // With rate 1 at 100 taxed, 20 untaxed and 10 of tax, Gravado1 gets 100, Iva1 gets 10 and
    // Exento gets 20. A row of rate 3 with 50 taxed and 5 of tax then adds its whole 55 to Exento,
    // which ends at 75. The sums start from 0 because leo clears the voucher first.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString tasa = rst.Fields(0).toString().trimmed();
        const double gravado = rst.Fields(1).toDouble(), noGravado = rst.Fields(2).toDouble(),
                     iva = rst.Fields(3).toDouble();
        if (tasa == QLatin1String("1") || tasa == QLatin1String("2")) {
            const bool uno = tasa == QLatin1String("1");
            m[uno ? Gravado1 : Gravado2] += gravado;
            m[uno ? Iva1 : Iva2] += iva;
            m[Exento] += noGravado;
        } else
            m[Exento] += gravado + noGravado + iva;
    }
}

// Gives a customer from the cache or reads it from CLIENTES. The result is a reference into the
// hash, which a later insertion may move, so it must be used before this is called for another
// code.
const Cliente &LibroIvaVentas::cliente(const QString &codigo)
{
    const auto hallado = m_clientes.constFind(codigo);
    if (hallado != m_clientes.cend())
        return *hallado;
    Cliente c;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT NUMERO,RAZONSOC,IMPUESTO,CUIT FROM CLIENTES WHERE NUMERO=?"),
        {codigo.trimmed()}, 0, 0, *ConexionGestion);
    if (rst.Abierto() && !rst.Eof()) {
        c.existe = true;
        c.nombre = rst.Fields(1).toString().trimmed().left(30);
        c.condicion = rst.Fields(2).toString().trimmed().left(2);
        c.cuit = rst.Fields(3).toString().trimmed().left(15);
    } else
        c.nombre = QStringLiteral("** Cliente Inexistente **");
    // A customer that was not found is stored as well, with its substitute name and an empty
    // condition and tax number.
    return *m_clientes.insert(codigo, c);
}

// Whether the voucher belongs to the open line: the same key, or, while B invoices and tickets
// are run together, the same date, kind, letter and point of sale.
bool LibroIvaVentas::junto(const Comprobante &c) const
{
    // Kind and letter as one text, for example "FCB". This cut is right only when the kind
    // precedes the letter in the key, that is, without a single numbering.
    const QString tipo = m_linea.clave.mid(12, 3);
    // The first 19 characters reach up to the point of sale, so number and customer may differ
    // within a run. The open line's type is enough to test, because those characters include the
    // type of the new voucher.
    if (m_p.acumula && (tipo == QLatin1String("FCB") || tipo == QLatin1String("TQB")))
        return c.clave.left(19) == m_linea.clave.left(19);
    return c.clave == m_linea.clave;
}

void LibroIvaVentas::sumo(const Comprobante &c)
{
    for (std::size_t i = 0; i < m_suma.size(); ++i)
        m_suma[i] += c.montos[i];
    // The last voucher added stands for the line, so its number, customer, condition and sign are
    // the ones that cierro uses.
    m_linea = c;
    m_juntos.push_back(c);
    const QString tipo = c.clave.mid(12, 3);
    // Only the first number of a run is kept; once it is set, later vouchers do not replace it.
    // Vouchers of other types leave it empty, and cierro then prints their own number.
    if (m_p.acumula && m_desdeNumero.isEmpty() &&
        (tipo == QLatin1String("FCB") || tipo == QLatin1String("TQB")))
        m_desdeNumero = c.numero;
    m_abierta = true;
}

// Closes the open line: completes its numbers, feeds the summaries and totals, prints it at level
// 1 and leaves the state empty for the next voucher. False means that printing has to stop. clave
// is not touched, because cambioFecha still reads the day from it afterwards.
bool LibroIvaVentas::cierro()
{
    Comprobante &l = m_linea;
    // A run of B invoices or tickets prints its first number and, up to its last one, a to
    // number.
    if (!m_desdeNumero.isEmpty()) {
        // A run from 000100000120 to 000100000135 prints 000100000120 and gets 00000135, cut from
        // the last voucher's key, as its closing number. If the last voucher already has a closing
        // number of its own, that one stays. A run of a single voucher has equal ends and gets
        // none.
        if (m_desdeNumero != l.numero &&
            (l.hasta.isEmpty() || l.hasta == QLatin1String("00000000")))
            l.hasta = l.clave.mid(19, 8);
        l.numero = m_desdeNumero;
    }
    // Worked on as a copy, so that m_suma still holds the amounts as read when the line is
    // printed.
    Montos m = m_suma;
    const Cliente &k = cliente(l.cliente);
    // Taken before the retention rule and the sign below, so this summary receives a receipt's
    // other amounts too, unsigned.
    if (m_p.resumenComprobante) {
        Libro::MontosResumen r{};
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] = m[kMontosResumen[i]];
        m_libro.SumoComprobante(l.clase, l.codigo, r);
    }
    const bool recibo = l.clase == QLatin1String("RC") || l.clase == QLatin1String("RR");
    // A receipt is in this book for its VAT retention alone, so its remaining amounts must not
    // reach the line or the totals. Other vouchers show no retention, except in the two
    // installations where leo filled it from Descarte.
    if (recibo && m[Retencion] != 0) {
        for (std::size_t i = 0; i < m.size(); ++i)
            if (i != Retencion)
                m[i] = 0;
    } else if (!esInstalacion("PIFI") && !esInstalacion("SOGA"))
        m[Retencion] = 0;
    // A voucher whose code has the sign "-" and a total of 100 is printed as -100 and takes 100
    // off both totals. At levels that print no lines the sums are still made here.
    for (std::size_t i = 0; i < m.size(); ++i) {
        m[i] *= l.signo;
        m_fecha[i] += m[i];
        m_general[i] += m[i];
    }
    // Codes starting with 99 keep the name and tax number written in the voucher; the others show
    // those of the customer master, whatever the voucher says.
    if (!l.cliente.startsWith(QLatin1String("99"))) {
        l.cuit = k.cuit;
        l.nombre = k.nombre;
    }
    // This has to come before the identifier and the summary by operation, since both use the
    // condition.
    if (l.condicion.trimmed().isEmpty())
        l.condicion = k.condicion;
    // Without a tax number, the first 15 characters of the table row for the tax condition are
    // printed in its place.
    m_identificador =
        !l.cuit.trimmed().isEmpty()
            ? l.cuit
            : RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + l.condicion).left(15);
    m_impresa = m;
    bool bien = true;
    if (m_p.nivel < 2)
        bien = m_libro.Lugar() && imprimoLinea();
    // The rates are read per voucher, which is why m_juntos keeps every voucher of the line: a run
    // of 16 tickets needs the rows of all 16. Operation, condition and sign are those of the line.
    // The queries are made only when this summary was asked for.
    if (m_p.resumenOperacion)
        for (const Comprobante &c : m_juntos)
            m_libro.SumoOperacion(l.operacion, l.condicion, tasas(c), l.signo);
    m_suma = {};
    m_juntos.clear();
    m_desdeNumero.clear();
    m_abierta = false;
    return bien;
}

// Ends the day when the key brings another date. It must run after cierro, which adds the line to
// the day, and before sumo, which replaces m_linea and with it the old date.
bool LibroIvaVentas::cambioFecha(const QString &nueva)
{
    bool bien = true;
    if (nueva.left(10) == m_linea.clave.left(10))
        return true;
    // Levels 1 and 2 print the day's total if it was asked for. Level 1 also draws a rule above
    // it, to part it from the voucher lines, which level 2 does not have.
    if (m_p.nivel <= 2) {
        bien = m_libro.Lugar();
        if (bien && m_p.totalesFecha)
            bien = (m_p.nivel != 1 || m_libro.Linea(kRaya)) &&
                   totales((esPais("Z") ? QStringLiteral(" TOTAL DATA ")
                                        : QStringLiteral(" TOTAL FECHA ")) +
                               m_linea.clave.left(10),
                           m_fecha) &&
                   m_libro.Linea(kRaya);
    }
    // Cleared at the higher levels too, even though they print no daily total.
    m_fecha = {};
    return bien;
}

// Runs the book from the query to the summaries. It gives false when it was cancelled, when no
// voucher was accepted or when a print call failed, and Imprimo decides from that whether the
// output is kept.
bool LibroIvaVentas::imprimo(const std::function<bool()> &cancelo)
{
    // The labels must be known before the first page, because the headings of country "P" are
    // built with them.
    if (esPais("P"))
        std::tie(m_rotulo1, m_rotulo2) =
            m_libro.RotulosTasas(QStringLiteral("FECEMISION"), m_p.desde, m_p.hasta);
    if (m_p.resumenOperacion || esPais("Z"))
        m_libro.LeoOperaciones();
    QVariantList valores;
    const QString texto = sentencia(valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, texto, valores, 0, 0, *ConexionGestion);
    bool alguno = false;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        if (cancelo && cancelo())
            return false;
        // Vouchers that leo rejects are skipped before they can close the open line, so a rejected
        // row between two of the same key does not split them.
        Comprobante c;
        if (!leo(rst, c))
            continue;
        alguno = true;
        if (m_abierta && !junto(c)) {
            if (!cierro() || !cambioFecha(c.clave))
                return false;
        }
        sumo(c);
    }
    // Leaving here also matters for the code below, which takes for granted that a line is open.
    if (!alguno)
        return false;
    // The loop closes a line only when another voucher arrives, so the last one is closed here.
    // The key of Zs matches no date and forces the last day's total.
    if (!cierro() || !cambioFecha(QString(27, QLatin1Char('Z'))))
        return false;
    // At level 3 neither lines nor daily totals are printed, so no page may have been started yet;
    // this one gives the general total its headings.
    if (!m_libro.Impreso() && !m_libro.Pagina())
        return false;
    // With daily totals the last one has already left a rule behind it; without them the voucher
    // lines still need one before the general total.
    if (m_p.nivel == 1 && !m_p.totalesFecha && !m_libro.Linea(kRaya))
        return false;
    if (!totales(esPais("Z") ? QStringLiteral(" TOTAL GERAL") : QStringLiteral(" TOTAL GENERAL"),
                 m_general) ||
        !m_libro.Linea(kRaya))
        return false;
    if (m_p.resumenOperacion && !resumenOperaciones())
        return false;
    return !m_p.resumenComprobante || resumenComprobantes();
}

// The captions stand over the columns that izquierda, columnas and segunda lay out, so a change of
// width in one of them must be made in all. Each country tested here has its own headings; the
// last return serves the rest.
QStringList LibroIvaVentas::encabezado() const
{
    if (esPais("U"))
        return {
            QStringLiteral("  Fecha    Razon Social        Nro. R.U.C.     CI TC Numero          "
                           "Importe Total  Neto Gravado Ex/No Gravado C.O.F.I.S.    I.V.A.")};
    if (esPais("P"))
        return {QStringLiteral("           R.U.C. o Cedula  Documento                          "
                               "Importes Gravados al ") +
                    m_rotulo1 + QStringLiteral("%     Importes Gravados al ") + m_rotulo2 +
                    QStringLiteral("%      Importes"),
                QStringLiteral("  Fecha    del Comprador   Tipo Numero          Importe Total "
                               "Importe S/IVA Debito Fiscal Importe S/IVA Debito Fiscal "
                               "Exentos/Otros")};
    if (esPais("B"))
        return {QStringLiteral(" Fecha   N.I.T.          Razon Social         Numero   "
                               "Autorizacion    Control             Importe     Exento       "
                               "Neto     Debito")};
    if (esPais("R"))
        return {
            QStringLiteral("  Fecha    TD Numero        Nro. R.U.C.     Cliente                 "
                           "Base Imponible     Exonerado     I.G.V.    I.S.C. Importe Total")};
    if (esPais("Z"))
        return {QStringLiteral("  Data      Especie  Serie  Numero    Fiscal            Valor "
                               "Total       Base Calculo     I.C.M.S.       Isentas I.C.M.S. "
                               "Substit.")};
    if (esPais("M"))
        return {
            QStringLiteral("  Fecha    Razon Social        Nro. R.F.C.     CI TC Numero          "
                           "Importe Total  Neto Gravado         Exento    I.V.A.")};
    if (esPais("C"))
        return {QStringLiteral("  Fecha    Razon Social                  Nro. R.U.T.     CI TC "
                               "Numero          Importe Total  Neto Gravado         Exento    "
                               "I.V.A.")};
    // Captions for the line that segunda prints. In "PIFI" and "SOGA" only the retention has a
    // caption, because leo folds the other amounts into NoGravado.
    const QString segunda =
        esInstalacion("ZOFE")
            ? QString(71, QLatin1Char(' ')) +
                  QStringLiteral("       FNEE    Percep.IVA     Ley 22938 Ret.I.V.A.")
        : esInstalacion("PIFI") || esInstalacion("SOGA")
            ? QString(86, QLatin1Char(' ')) + QStringLiteral("                         Ret.I.V.A.")
            : QString(71, QLatin1Char(' ')) +
                  QStringLiteral("Percep.I.B.    Percep.IVA  Imp.Internos Ret.I.V.A.");
    return {QStringLiteral("  Fecha    Razon Social        Nro. C.U.I.T.   CI TC Numero          "
                           "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A. IVA N/Ins"),
            segunda};
}

// One title per cell, in the order celdas fills them: first the texts, then the amounts as
// celdasMontos lists them. In the general case that is 7 texts and 9 amounts, since the amounts of
// the second printed line also get cells here.
QStringList LibroIvaVentas::titulosCeldas() const
{
    const QString id = EtiquetaIdTributaria;
    if (esPais("U"))
        return {"Fecha",
                "Razon Social",
                id,
                "CI",
                "TC",
                "Letra",
                "Numero",
                "Importe Total",
                "Neto Gravado",
                "Neto Exento/No Gravado",
                "C.O.F.I.S.",
                "I.V.A."};
    if (esPais("P"))
        return {"Fecha",
                "CI",
                id,
                "Razon Social",
                "TC",
                "Numero",
                "Importe Total",
                QStringLiteral("Gravado al ") + m_rotulo1 + QLatin1Char('%'),
                QStringLiteral("Debito Fiscal al ") + m_rotulo1 + QLatin1Char('%'),
                QStringLiteral("Gravado al ") + m_rotulo2 + QLatin1Char('%'),
                QStringLiteral("Debito Fiscal al ") + m_rotulo2 + QLatin1Char('%'),
                "Importe Exento u Otros"};
    if (esPais("B"))
        return {"Fecha",          "" + id,   "Razon Social", "TC",   "Numero", "Nro.Autorización",
                "Código Control", "Importe", "Exento",       "Neto", "Debito"};
    if (esPais("R"))
        return {"Fecha",
                "TD",
                "Numero",
                id,
                "Cliente",
                "Base Imponible",
                "Exonerado/Inafecto",
                "I.G.V.",
                "I.S.C.",
                "Importe Total",
                "TD NC/ND",
                "Numero NC/ND"};
    if (esPais("Z"))
        return {"Data",        "Especie",      "Serie",    "Numero",  "Fiscal",
                "Valor Total", "Base Calculo", "I.C.M.S.", "Isentas", "I.C.M.S. Substit."};
    if (esPais("M"))
        return {"Fecha",  "Razon Social",  "Nro. R.F.C.",  "CI",     "TC",
                "Numero", "Importe Total", "Neto Gravado", "Exento", "I.V.A."};
    if (esPais("C"))
        return {"Fecha",         "Razon Social", id,       "CI",    "TC", "Numero",
                "Importe Total", "Neto Gravado", "Exento", "I.V.A."};
    return {"Fecha",
            "Razon Social",
            "Nro. C.U.I.T.",
            "CI",
            "TC",
            "Letra",
            "Numero",
            "Importe Total",
            "Neto Gravado",
            "Exento/No Gravado/No Inscripto",
            "I.V.A.",
            "IVA No Inscripto",
            "Percepcion I.B.",
            "Percepcion I.V.A.",
            "Impuestos Internos",
            "Retencion I.V.A."};
}

// The width of the part before the amounts; shorter text is padded to it. The general layout uses
// all 68: date 10, name 19, identifier 15, condition 2, kind 2, letter 1, number 13 and 6 blanks.
// Totals use the same width, which puts them under the voucher amounts.
int LibroIvaVentas::ancho() const
{
    return esPais("P") ? 47 : esPais("B") ? 87 : esPais("Z") ? 53 : esPais("C") ? 78 : 68;
}

// The fiscal code of an operation in country "Z".
QString codigoFiscal(const QString &operacion)
{
    return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI241") + operacion).mid(20, 6);
}

// The authorisation code of a voucher in country "B", blank when none holds its number.
QString autorizacion(const Comprobante &c)
{
    // The lookup fills both strings, and only the first is used here.
    QString cai, vencimiento;
    RutinasDorsel::BuscoCAIComprobante(c.clase, c.numero, c.letra, cai, vencimiento, QDate(), false,
                                       DatosGenerales.PAIS);
    return cai;
}

// Builds the voucher's part of the line from m_linea and m_identificador, so cierro must have
// completed both. Names are cut to the room each country leaves: 19 characters in general, 20 in
// "B" and 29 in "C".
QString LibroIvaVentas::izquierda() const
{
    const Comprobante &c = m_linea;
    const QString numero = RutinasDorsel::FormateoNumeroComprobante(c.numero, DatosGenerales.PAIS);
    const QString b = QStringLiteral(" ");
    const QString d = fecha(c.emision);
    const QString id = ajustado(m_identificador, 15);
    QString t;
    if (esPais("P"))
        t = d + b + id + b + c.clase + b + numero;
    else if (esPais("B"))
        t = c.emision.toString(QStringLiteral("dd/MM/yy")) + b + id + b + ajustado(c.nombre, 20) +
            b + numero.right(8) + b + ajustado(autorizacion(c), 15) + b + ajustado(c.control, 15);
    else if (esPais("R"))
        t = d + b + QStringLiteral("  ") + b + numero + b + id + b + ajustado(c.nombre, 19);
    else if (esPais("Z"))
        t = d + QString(5, QLatin1Char(' ')) + c.clase + QString(4, QLatin1Char(' ')) +
            numero.left(4) + QString(3, QLatin1Char(' ')) + numero.mid(5) + QStringLiteral("  ") +
            ajustado(codigoFiscal(c.operacion), 6);
    else if (esPais("M"))
        t = d + b + ajustado(c.nombre, 19) + b + id + b + ajustado(c.condicion, 2) + b + c.clase +
            b + numero.right(8);
    else if (esPais("C"))
        t = d + b + ajustado(c.nombre, 29) + b + id + b + ajustado(c.condicion, 2) + b + c.clase +
            b + numero;
    else
        t = d + b + ajustado(c.nombre, 19) + b + id + b + ajustado(c.condicion, 2) + b + c.clase +
            b + ajustado(c.letra, 1) + b + numero;
    return t;
}

// Lays out the first line's amounts. In the general case the widths 14, 14, 14, 11 and 10 make 63,
// which after the 68 of ancho ends the line at column 131; in country "P" six columns of 14 after
// 47 end at the same place. Country "U" prints IvaNoInscripto, its C.O.F.I.S., before Iva.
QString LibroIvaVentas::columnas(const Montos &m) const
{
    const auto i = [&](Monto monto, int ancho) { return importe(m[monto], ancho); };
    const auto b = [](int n) { return QString(n, QLatin1Char(' ')); };
    if (esPais("P"))
        return i(Total, 14) + i(Gravado1, 14) + i(Iva1, 14) + i(Gravado2, 14) + i(Iva2, 14) +
               i(Exento, 14);
    if (esPais("B"))
        return i(Total, 11) + i(NoGravado, 11) + i(Gravado, 11) + i(Iva, 11);
    if (esPais("R"))
        return i(Gravado, 14) + i(NoGravado, 14) + i(Iva, 11) + i(Internos, 10) + i(Total, 14);
    if (esPais("Z"))
        return i(Total, 14) + b(5) + i(Gravado, 14) + b(1) + i(Iva, 11) + b(1) + i(NoGravado, 14) +
               b(7) + i(IvaNoInscripto, 10);
    if (esPais("U"))
        return i(Total, 14) + i(Gravado, 14) + i(NoGravado, 14) + i(IvaNoInscripto, 10) +
               i(Iva, 11);
    if (esPais("M") || esPais("C"))
        return i(Total, 14) + i(Gravado, 14) + i(NoGravado, 14) + i(Iva, 11);
    return i(Total, 14) + i(Gravado, 14) + i(NoGravado, 14) + i(Iva, 11) + i(IvaNoInscripto, 10);
}

// The perceptions, internal taxes and retention, from column 72 (82 in country "P"); empty when
// all of them are 0.
QString LibroIvaVentas::segunda(const Montos &m) const
{
    // Country "R" has its internal taxes in the first line already, so they neither print here nor
    // cause this line to appear. Country "P" has no retention column.
    const bool internos = !esPais("R"), retencion = !esPais("P");
    if (m[PercepcionIB] == 0 && m[PercepcionIva] == 0 && (!internos || m[Internos] == 0) &&
        (!retencion || m[Retencion] == 0))
        return {};
    // Where internal taxes do not apply, 14 blanks take their place, so that the retention stays
    // under its caption.
    return importe(m[PercepcionIB], 11) + QStringLiteral("   ") + importe(m[PercepcionIva], 11) +
           (internos ? importe(m[Internos], 14) : QString(14, QLatin1Char(' '))) +
           (retencion ? importe(m[Retencion], 11) : QString());
}

QString LibroIvaVentas::hastaNumero() const
{
    const Comprobante &c = m_linea;
    // Zeros count as no closing number, and so does a text that is not a number, because
    // toLongLong gives 0 for it.
    if (c.hasta.isEmpty() || c.hasta.toLongLong() == 0)
        return {};
    const QString h = QStringLiteral("Hasta Numero: ");
    const QString tipo = c.clase + QLatin1Char(' ');
    if (esPais("P"))
        return h + c.hasta;
    if (esPais("U"))
        return QString(43, QLatin1Char(' ')) + h + tipo + c.hasta;
    if (esPais("B") || esPais("M"))
        return QString(36, QLatin1Char(' ')) + h + tipo + c.hasta;
    if (esPais("C"))
        return QString(46, QLatin1Char(' ')) + h + tipo + c.hasta;
    const QString numero = RutinasDorsel::FormateoNumeroComprobante(c.numero, DatosGenerales.PAIS);
    // The first 5 characters of the printed number, point of sale and separator, are put before
    // the closing one: 0001-00000120 with 00000135 gives "Hasta Numero: FC B 0001-00000135".
    return QString(36, QLatin1Char(' ')) + h + tipo + ajustado(c.letra, 1) + QLatin1Char(' ') +
           numero.left(5) + c.hasta;
}

// Gives the amounts as numbers in the order of columnas, for vouchers and totals alike. The
// general case adds the perceptions, internal taxes and retention, which on paper go to the second
// line.
std::vector<CeldaListado> LibroIvaVentas::celdasMontos(const Montos &m) const
{
    std::vector<CeldaListado> c;
    const auto n = [&](std::initializer_list<Monto> montos) {
        for (Monto monto : montos)
            c.push_back(CeldaListado::Numero(m[monto]));
    };
    if (esPais("P"))
        n({Total, Gravado1, Iva1, Gravado2, Iva2, Exento});
    else if (esPais("B"))
        n({Total, NoGravado, Gravado, Iva});
    else if (esPais("R"))
        n({Gravado, NoGravado, Iva, Internos, Total});
    else if (esPais("Z"))
        n({Total, Gravado, Iva, NoGravado, IvaNoInscripto});
    else if (esPais("U"))
        n({Total, Gravado, NoGravado, IvaNoInscripto, Iva});
    else if (esPais("M") || esPais("C"))
        n({Total, Gravado, NoGravado, Iva});
    else
        n({Total, Gravado, NoGravado, Iva, IvaNoInscripto, PercepcionIB, PercepcionIva, Internos,
           Retencion});
    return c;
}

// The cell of the first amount, from 1.
int LibroIvaVentas::primeraCeldaMonto() const
{
    // One more than the number of texts that celdas puts first: 6 texts give 7, 5 give 6 and 7
    // give 8. totales uses it to place its amounts under the same titles, so the two must change
    // together.
    return esPais("P") || esPais("M") || esPais("C") ? 7 : esPais("R") || esPais("Z") ? 6 : 8;
}

// Fills the cells of one voucher line: texts by country, then the amounts of m_impresa. The
// general case writes a run in the number's cell with its closing number after a slash; the other
// layouts give the number alone.
std::vector<CeldaListado> LibroIvaVentas::celdas() const
{
    const Comprobante &c = m_linea;
    const QString numero = RutinasDorsel::FormateoNumeroComprobante(c.numero, DatosGenerales.PAIS);
    const QString d = fecha(c.emision);
    QStringList t;
    if (esPais("P"))
        t = {d, c.condicion, m_identificador, c.nombre, c.clase, numero};
    else if (esPais("B"))
        t = {d, m_identificador, c.nombre, c.clase, numero.right(8), autorizacion(c), c.control};
    else if (esPais("R"))
        t = {d, QString(), numero, m_identificador, c.nombre};
    else if (esPais("Z"))
        t = {d, c.clase, numero.left(4), numero.mid(5), codigoFiscal(c.operacion).trimmed()};
    else if (esPais("M") || esPais("C"))
        t = {d,           c.nombre, m_identificador,
             c.condicion, c.clase,  esPais("M") ? numero.right(8) : numero};
    else if (esPais("U"))
        t = {d, c.nombre, m_identificador, c.condicion, c.clase, c.letra, numero};
    else
        t = {d,
             c.nombre,
             m_identificador,
             c.condicion,
             c.clase,
             c.letra,
             numero + (c.hasta.toLongLong() != 0 ? QLatin1Char('/') + c.hasta : QString())};
    std::vector<CeldaListado> v;
    for (const QString &s : t)
        v.push_back(Libro::Texto(s.trimmed()));
    for (const CeldaListado &n : celdasMontos(m_impresa))
        v.push_back(n);
    return v;
}

// Prints the line that cierro has prepared. The cells are handed over before the text line, and a
// second line follows if there are perceptions, internal taxes or a retention, then the closing
// number if there is one.
bool LibroIvaVentas::imprimoLinea()
{
    const Montos &m = m_impresa;
    const QString texto = izquierda();
    m_libro.Lleno(celdas());
    bool bien;
    // A total of 0 leaves out the amount columns. A receipt puts its retention on the same line,
    // starting where a second line would.
    if (m[Total] == 0) {
        if (m_linea.clase == QLatin1String("RC") || m_linea.clase == QLatin1String("RR"))
            bien = m_libro.Linea(ajustado(texto, esPais("P") ? 81 : 71) + segunda(m));
        else
            bien = m_libro.Linea(
                m_suma[Bonificacion] == 0 && m_suma[Descarte] == 0 && m_p.leyendaAnulado
                    ? ajustado(texto, 74) + QStringLiteral("**** COMPROBANTE ANULADO ****")
                    : texto);
    } else {
        const QString otra = segunda(m);
        bien = m_libro.Linea(ajustado(texto, ancho()) + columnas(m)) &&
               (otra.isEmpty() ||
                m_libro.Linea(QString(esPais("P") ? 81 : 71, QLatin1Char(' ')) + otra));
    }
    const QString h = hastaNumero();
    return bien && (h.isEmpty() || m_libro.Linea(h));
}

// A totals line in the voucher line's columns, and its second line; cells only when the output
// exports totals.
bool LibroIvaVentas::totales(const QString &rotulo, const Montos &m)
{
    if (m_r.ExportarTotales) {
        std::vector<CeldaListado> c{Libro::Texto(rotulo.trimmed())};
        // Empty cells fill the gap between the label and the first amount: when that one belongs
        // in cell 8, the label is followed by 6 blank cells.
        c.resize(std::size_t(primeraCeldaMonto() - 1));
        for (const CeldaListado &n : celdasMontos(m))
            c.push_back(n);
        m_libro.Lleno(c);
    }
    const QString otra = segunda(m);
    return m_libro.Linea(ajustado(rotulo, ancho()) + columnas(m)) &&
           (otra.isEmpty() ||
            m_libro.Linea(QString(esPais("P") ? 81 : 71, QLatin1Char(' ')) + otra));
}

// Only the captions are chosen here; the figures are those that cierro gave to m_libro with
// SumoOperacion.
bool LibroIvaVentas::resumenOperaciones()
{
    const QString inicio = QStringLiteral("Operacion Tasa Condicion Impuestos  ");
    const QString total = QStringLiteral("       T O T A L");
    QStringList c{QStringLiteral("Operacion"), QStringLiteral("Tasa"),
                  QStringLiteral("Condicion Impuestos")};
    QString e;
    if (esPais("U")) {
        e = QStringLiteral("  Neto Gravado           Exento            I.V.A.       C.O.F.I.S.");
        c << "Neto Gravado"
          << "Exento/No Gravado"
          << "I.V.A."
          << "C.O.F.I.S.";
    } else if (esPais("P") || esPais("M") || esPais("C") || esPais("B")) {
        e = QStringLiteral("  Neto Gravado           Exento            ") +
            (esPais("B") ? QStringLiteral("Debito") : QStringLiteral("I.V.A."));
        c << "Neto Gravado"
          << "Exento/No Gravado" << (esPais("B") ? "Debito" : "I.V.A.") << QString();
    } else if (esPais("R")) {
        e = QStringLiteral("Base Imponible        Exonerado            I.G.V.");
        c << "Base Imponible"
          << "Exonerado"
          << "I.G.V." << QString();
    } else if (esPais("Z")) {
        e = QStringLiteral("  Base Calculo         Isentas           I.C.M.S. I.C.M.S. Substit");
        c << "Base Calculo"
          << "Isentas"
          << "I.C.M.S."
          << "I.C.M.S. Substit.";
    } else {
        e = QStringLiteral("  Neto Gravado  Exento/No Grav.            I.V.A. IVA No Inscripto");
        c << "Neto Gravado"
          << "Exento/No Gravado"
          << "I.V.A."
          << "I.V.A. No Inscripto/Liberado";
    }
    c << QStringLiteral("TOTAL");
    return m_libro.ResumenOperaciones({inicio + e + total, c, true});
}

// The amounts arrive in the order of kMontosResumen, so the captions follow that order and not the
// one of the voucher lines: in "U" the I.V.A. comes before the C.O.F.I.S. here.
bool LibroIvaVentas::resumenComprobantes()
{
    const QString inicio = QStringLiteral("Tipo Cod  Importe Total   ");
    QStringList c{QStringLiteral("Tipo"), QStringLiteral("Codigo"),
                  QStringLiteral("Importe Total")};
    QString e;
    if (esPais("U")) {
        e = QStringLiteral("Neto Gravado  Exento/No Grav      I.V.A.   C.O.F.I.S.");
        c << "Neto Gravado"
          << "Neto Exento"
          << "I.V.A."
          << "C.O.F.I.S.";
    } else if (esPais("P") || esPais("M") || esPais("C") || esPais("B")) {
        e = QStringLiteral("Neto Gravado         Exento       ") +
            (esPais("B") ? QStringLiteral("Debito") : QStringLiteral("I.V.A.")) +
            QString(54, QLatin1Char(' ')) + QStringLiteral("Ret.I.V.A.");
        c << "Neto Gravado"
          << "Exento" << (esPais("B") ? "Debito" : "I.V.A.");
    } else if (esPais("R")) {
        e = QStringLiteral("Base Imponible     Exonerado      I.G.V.                    I.S.C.");
        c << "Base Imponible"
          << "Exonerado"
          << "I.G.V." << QString() << "I.S.C.";
    } else if (esPais("Z")) {
        e = QStringLiteral("Base Calculo         Isentas    I.C.M.S. I.C.M.S. Substit.");
        c << "Base Calculo"
          << "Isentas"
          << "I.C.M.S."
          << "I.C.M.S. Substit";
    } else {
        e = QStringLiteral("Neto Gravado  Exento/No Grav      I.V.A. IVA Liberado Imp.Internos     "
                           "Perc.IVA    Perc.I.B.  Ret.I.V.A.");
        c << "Neto Gravado"
          << "Exento/No Gravado"
          << "I.V.A."
          << "IVA Liberado"
          << "Impuestos Internos"
          << "Percepcion I.V.A."
          << "Percepcion I.B."
          << "Retencion I.V.A.";
    }
    return m_libro.ResumenComprobantes(
        {.parametros = {QStringLiteral("Desde-Hasta Cliente      : ") + m_p.desdeCliente +
                            QStringLiteral(" - ") + m_p.hastaCliente,
                        QStringLiteral("Desde-Hasta Fecha        : ") + fecha(m_p.desde) +
                            QStringLiteral(" - ") + fecha(m_p.hasta),
                        QStringLiteral("Moneda                   : Convertido a ") +
                            textoMoneda(m_p)},
         .encabezado = inicio + e,
         .celdas = c,
         .conCeldas = m_r.ExportarTotales != 0});
}

// The customer subledger: each voucher of the codes kept in it, of a customer in the master,
// with its total as a debit ("+") or a credit ("-"), by issue date.
class SubdiarioClientes final
{
public:
    // Unlike the VAT book, the headings are the same in every country and need nothing from the
    // object, so the functions capture nothing.
    SubdiarioClientes(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p),
          m_libro(r, Libro::Lado::Cliente,
                  {.titulo = Titulo(p.tipo),
                   .parametros = parametros(p),
                   .encabezado =
                       [] {
                           return QStringList{QStringLiteral(
                               "Cliente Razon Social            Fec.Emi.   Fec.Vto.  Referencia  "
                               "    Comprobante                   D E B I T O S    C R E D I T O "
                               "S")};
                       },
                   .celdas =
                       [] {
                           return QStringList{"Cliente",
                                              "Razon Social",
                                              "Fecha Emision",
                                              "Fecha Vencimiento",
                                              "Codigo Movimiento",
                                              "Descripcion",
                                              "Letra",
                                              "Comprobante",
                                              "Numero Interno",
                                              "Debitos",
                                              "Creditos"};
                       },
                   .portugues = esPais("Z")},
                  decimalesDe(p))
    {
    }
    bool imprimo(const std::function<bool()> &cancelo);
    const Libro &libro() const { return m_libro; }

private:
    QString importe(double v) const
    {
        return RutinasImpresion::FormateoImporte(qint16(m_libro.Decimales()), v, 16, 0);
    }
    // A totals line: cells 1, 10 and 11 when the output exports totals.
    bool totales(const QString &rotulo, double debe, double haber)
    {
        if (m_r.ExportarTotales) {
            // The 11 cells match the titles: label in the first, debits and credits in the last
            // two, which are indexes 9 and 10.
            std::vector<CeldaListado> c(11);
            c[0] = Libro::Texto(rotulo.trimmed());
            c[9] = CeldaListado::Numero(debe);
            c[10] = CeldaListado::Numero(haber);
            m_libro.Lleno(c);
        }
        // 96 characters, an amount of 16, 3 blanks and another 16, the same layout as a voucher
        // line.
        return m_libro.Linea(ajustado(rotulo, 96) + importe(debe) + QStringLiteral("   ") +
                             importe(haber));
    }
    // Prints the total of the day that has ended, at levels 1 and 2 and if asked for, and clears
    // the day's sums in any case.
    bool totalFecha(const QString &dia)
    {
        bool bien = true;
        if (m_p.nivel < 3 && m_p.totalesFecha)
            bien = (m_p.nivel != 1 || m_libro.Linea(kRaya)) &&
                   totales(QStringLiteral(" TOTAL FECHA ") + dia, m_debeFecha, m_haberFecha) &&
                   m_libro.Linea(kRaya);
        m_debeFecha = m_haberFecha = 0;
        return bien;
    }

    RegistroListado &m_r;
    const Pedido &m_p;
    Libro m_libro;
    double m_debeFecha = 0, m_haberFecha = 0, m_debe = 0, m_haber = 0;
};

// Prints the subledger in one pass, without merging vouchers. Each accepted row goes to the day's
// and the general sums, and at level 1 also to a line of its own.
bool SubdiarioClientes::imprimo(const std::function<bool()> &cancelo)
{
    const QString t = m_p.moneda == QLatin1String("2") ? QStringLiteral("CTACLICOMP.TOTALME")
                                                       : QStringLiteral("CTACLICOMP.TOTALML");
    // The dates come first because their question marks do; the codes and the customer range
    // append theirs as the condition is built.
    QVariantList valores{m_p.desde, m_p.hasta};
    QString where =
        QStringLiteral(" WHERE CTACLICOMP.FECEMISION>=? AND CTACLICOMP.FECEMISION<=? AND ") +
        RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("CTACLICOMP.CODIGO"), m_p.codigos,
                                             valores);
    where += RangoCodigos::Condicion(QStringLiteral("C"), QStringLiteral("CTACLICOMP.NROREALCLI"),
                                     m_p.desdeCliente, m_p.hastaCliente, valores, where);
    where += QStringLiteral(" AND TABLAS.CLAVE=") +
             RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                            QStringLiteral("CTACLICOMP.CODIGO")) +
             QStringLiteral(" AND TABLAS.ALFA13='S' AND (TABLAS.ALFA11='-' OR TABLAS.ALFA11='+')"
                            " AND CTACLICOMP.NROREALCLI=CLIENTES.NUMERO");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CTACLICOMP.NROREALCLI,CTACLICOMP.CLIENTE,CTACLICOMP.CODIGO,"
                       "CTACLICOMP.FECEMISION,CTACLICOMP.NROREAL,CTACLICOMP.LETRA,"
                       "CTACLICOMP.FECVENC,CTACLICOMP.RAZSOCIAL,") +
            t +
            QStringLiteral(",CTACLICOMP.NROINTERNO,CTACLICOMP.FECANULACION,TABLAS.ALFA01,"
                           "TABLAS.ALFA11,CLIENTES.RAZONSOC FROM CTACLICOMP,TABLAS,CLIENTES") +
            where +
            QStringLiteral(" ORDER BY CTACLICOMP.FECEMISION,TABLAS.ALFA02,CTACLICOMP.LETRA,"
                           "CTACLICOMP.NROREAL,CTACLICOMP.CLIENTE,CTACLICOMP.NROINTERNO,"
                           "CTACLICOMP.CODIGO"),
        valores, 0, 0, *ConexionGestion);
    QString dia;
    bool alguno = false;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        if (cancelo && cancelo())
            return false;
        const auto texto = [&rst](int i) { return rst.Fields(i).toString().trimmed(); };
        const QString numero = texto(4).left(12);
        // Skipped before the change of day is checked, so a day with vouchers of other branches
        // only prints no total.
        if (!m_p.sucursal.isEmpty() && numero.left(4) != m_p.sucursal)
            continue;
        const QString emision = fecha(rst.Fields(3).toDate());
        // alguno is still false at the first voucher, which keeps a total from being printed
        // before any day has begun.
        if (alguno && emision != dia && !totalFecha(dia))
            return false;
        alguno = true;
        dia = emision;
        if (!m_libro.Lugar())
            return false;
        const bool anulado = !rst.Fields(10).isNull() && rst.Fields(10).toDate().isValid();
        // A voided voucher is listed with 0 in both columns. This variable hides the method of the
        // same name, hence the calls through this-> further down.
        const double importe = anulado ? 0 : rst.Fields(8).toDouble();
        // The query lets only "+" and "-" through, so whatever is not a debit here is a credit.
        const bool debito = texto(12) == QLatin1String("+");
        const double debe = debito ? importe : 0, haber = debito ? 0 : importe;
        m_debeFecha += debe;
        m_haberFecha += haber;
        m_debe += debe;
        m_haber += haber;
        // Levels 2 and 3 stop here, after the sums and before the line.
        if (m_p.nivel != 1)
            continue;
        const QString cliente = texto(0).isEmpty() ? texto(1).left(7) : texto(0).left(7);
        // Codes starting with 99 take the name written in the voucher and the rest take the one in
        // the master, as in the VAT book.
        const QString nombre =
            (cliente.startsWith(QLatin1String("99")) ? texto(7) : texto(13)).left(30);
        const QString vence = fecha(rst.Fields(6).toDate());
        const QString descripcion = texto(11).left(15);
        const QString letra = texto(5).left(1);
        const QString impreso =
            RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS);
        std::vector<CeldaListado> c;
        // Nine texts, so that the two amounts pushed after them land in cells 10 and 11, as in the
        // totals.
        for (const QString &s :
             {cliente, nombre, emision, vence, texto(2), descripcion, letra, impreso, texto(9)})
            c.push_back(Libro::Texto(s));
        c.push_back(CeldaListado::Numero(debe));
        c.push_back(CeldaListado::Numero(haber));
        m_libro.Lleno(c);
        const QString b = QStringLiteral(" ");
        if (!m_libro.Linea(ajustado(ajustado(cliente, 8) + ajustado(nombre, 22) + b + emision + b +
                                        vence + b + ajustado(descripcion, 15) + b +
                                        ajustado(letra, 1) + b + impreso,
                                    96) +
                           this->importe(debe) + QStringLiteral("   ") + this->importe(haber)))
            return false;
    }
    if (!alguno)
        return false;
    // The loop prints a day's total when the next day begins, so the last day needs its own call.
    if (!totalFecha(dia))
        return false;
    if (!m_libro.Impreso() && !m_libro.Pagina())
        return false;
    // At level 1 without daily totals nothing has closed the voucher lines yet, so a rule goes
    // before the general total.
    return (m_p.nivel != 1 || m_p.totalesFecha || m_libro.Linea(kRaya)) &&
           totales(QStringLiteral(" TOTAL GENERAL"), m_debe, m_haber) && m_libro.Linea(kRaya);
}

} // namespace

// Completes the upper end so that it takes in every code beginning with what was typed: with codes
// of 7 characters, "123" becomes "123zzzz" and an empty text "zzzzzzz". A completed value comes
// out unchanged, so the window can write it back and pass it through again.
QString HastaCliente(const QString &hasta)
{
    const int largo = RangoCodigos::LongitudCodigo(QStringLiteral("C"));
    return QString(hasta.trimmed() + QString(largo, QLatin1Char('z'))).left(largo);
}

// The kind is tested first, since the subledger has one title for all countries. The rest are
// titles of the VAT book by country.
QString Titulo(const QString &tipo)
{
    if (tipo == QLatin1String("P"))
        return QStringLiteral("Subdiario de Clientes");
    if (esPais("P") || esPais("B"))
        return QStringLiteral("Libro de Ventas I.V.A.");
    if (esPais("Z"))
        return QStringLiteral("Registro de Saidas");
    if (esPais("R"))
        return QStringLiteral("Registro de Ventas");
    return QStringLiteral("Subdiario de Ventas-I.V.A.");
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    if (p.tipo == QLatin1String("P")) {
        SubdiarioClientes s(r, p);
        // The result is kept apart because a run that gave false may still count: if something was
        // printed and UltimaHoja holds, the output is ended as kept. Termino is called on both
        // paths, also when nothing was printed, so the output is ended in every case.
        const bool corrio = s.imprimo(cancelo);
        return PaginasListado::Termino(r,
                                       s.libro().Impreso() && (corrio || s.libro().UltimaHoja()));
    }
    LibroIvaVentas s(r, p);
    const bool corrio = s.imprimo(cancelo);
    return PaginasListado::Termino(r, s.libro().Impreso() && (corrio || s.libro().UltimaHoja()));
}

} // namespace ListadosSubdiariosClientes
