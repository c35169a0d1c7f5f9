/*
 * Prints the sellers' listings, either the master list of VENDEDOR rows or the commissions on
 * sales or collections, and fills the cells of each exported row alongside the printed text.
 * Imprimo picks the listing by the request's type and runs it to the end, to a cancellation or to
 * the point where the paginator refuses more. Both listings write through their own
 * PaginasListado, which calls back into them for headings. The commission listing depends on rows
 * ordered by seller: it accumulates sums and closes a seller when the next appears, then prints
 * the general total. Cells start with "$" for texts and "#" for amounts.
 */
#include "ListadoVendedores.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QVariantList>

#include <vector>

namespace ListadoVendedores {

namespace {

using RutinasImpresion::FormateoImporte;
using RutinasPemrin::CompletoEspacios;

// 131 is the full printed width of both listings: 47 characters of seller data plus 12 percentages
// of 7 in the master, 91 of text plus amounts of 14, 14 and 12 in the commissions. Changing a
// column width means changing this too.
const QString kRaya(131, QLatin1Char('-'));

QString TituloTipo(const QString &tipo)
{
    if (tipo == QLatin1String("V"))
        return QStringLiteral("Comisiones por Ventas");
    if (tipo == QLatin1String("C"))
        return QStringLiteral("Comisiones por Cobranzas");
    return QStringLiteral("Listado Maestro");
}

// Fixed notation with a point and no thousands separator, whatever the locale: 1234.5 with 2
// decimals gives "#1234.50".
QString Numero(double v, int decimales)
{
    return QStringLiteral("#") + QString::number(v, 'f', decimales);
}

// The seller range over a column, after `where` (a WHERE of its own when that is empty), each
// bound a bound value.
QString RangoVendedor(const QString &columna, const Pedido &p, const QString &where,
                      QVariantList &valores)
{
    // The bounds are appended to `valores`, so values for placeholders that come earlier in the
    // statement must already be in it.
    return RutinasBaseDatos::ArmoRangoWhere(columna, p.desdeVendedor, p.hastaVendedor, where,
                                            valores);
}

QString Titulo(const Pedido &p)
{
    return p.tipo == QLatin1String("M") ? QStringLiteral("Listado Maestro de Vendedores")
                                        : QStringLiteral("Listado de ") + TituloTipo(p.tipo);
}

QString RangoTexto(const Pedido &p)
{
    return QStringLiteral("Desde-Hasta Vendedor: ") + p.desdeVendedor.trimmed() +
           QStringLiteral(" - ") + p.hastaVendedor.trimmed();
}

// The master listing: one line per seller of the range.
class Maestro
{
public:
    // The heading callback captures `this` and the request is held by reference. The object must
    // therefore stay where it was built, and the request must outlive it.
    Maestro(RegistroListado &r, const Pedido &p)
        : m_p(p), m_pag(r, Titulo(p), [this](bool completo) { encabezado(completo); })
    {
    }

    // False when the listing stopped before its end.
    bool imprimo(const std::function<bool()> &cancelo);
    bool alguno() const { return m_alguno; }
    PaginasListado &paginas() { return m_pag; }

private:
    // Heading of a page; the seller range is printed just when `primera` is true, the column
    // titles each time.
    void encabezado(bool primera)
    {
        if (primera)
            m_pag.linea(RangoTexto(m_p));
        m_pag.linea(kRaya);
        // The titles go to the export cells once, with the first heading, so later pages don't
        // repeat them among the exported rows. They are 8 fixed titles plus 9 groups, 17 cells in
        // all.
        if (m_celdasTitulo) {
            m_celdasTitulo = false;
            QStringList t{QStringLiteral("Nro"),      QStringLiteral("Apellido y Nombre"),
                          QStringLiteral("M.P."),     QStringLiteral("Venta"),
                          QStringLiteral("Cobranza"), QStringLiteral("% Max.Dto."),
                          QStringLiteral("% Venta"),  QStringLiteral("% Cobranza")};
            for (int n = 1; n <= 9; ++n)
                t << QStringLiteral("% Grupo ") + QString::number(n);
            PongoCeldas(t);
        }
        QString titulo =
            QStringLiteral("Nro Apellido y Nombre              M.P. Vta Cob % Max. % Vta. % Cob.");
        // Each group title, such as "  - 1 -", takes 7 characters, the width imprimo gives each
        // percentage.
        for (int n = 1; n <= 9; ++n)
            titulo += QStringLiteral("  - ") + QString::number(n) + QStringLiteral(" -");
        m_pag.linea(titulo);
        m_pag.linea(kRaya);
    }

    const Pedido &m_p;
    PaginasListado m_pag;
    bool m_celdasTitulo = true;
    bool m_alguno = false;
};

// Writes a line and a row of cells per seller. With no sellers in the range it still returns true,
// and alguno() stays false to tell that case apart.
bool Maestro::imprimo(const std::function<bool()> &cancelo)
{
    QVariantList valores;
    // The empty `where` makes the range open its own WHERE, as the statement has no other
    // condition.
    const QString where = RangoVendedor(QStringLiteral("NUMERO"), m_p, {}, valores);
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT * FROM VENDEDOR") + where +
                                        (m_p.orden == QLatin1String("R")
                                             ? QStringLiteral(" ORDER BY APEYNOM")
                                             : QStringLiteral(" ORDER BY NUMERO")),
                                    valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // The order must match the titles in encabezado, both printed and exported, since values are
    // placed by position alone.
    const char *const porcentajes[] = {"MAXDESC", "COMISVTA", "COMISCOB", "GRUPO1",
                                       "GRUPO2",  "GRUPO3",   "GRUPO4",   "GRUPO5",
                                       "GRUPO6",  "GRUPO7",   "GRUPO8",   "GRUPO9"};
    for (; !rst.Eof(); rst.MoveNext()) {
        // Cancellation and page room are checked before the row is counted, so a listing stopped
        // at its first seller reports that it found none.
        if (cancelo() || !m_pag.lugar())
            return false;
        m_alguno = true;
        const auto texto = [&rst](const char *c) {
            return rst.Texto(QString::fromLatin1(c)).trimmed();
        };
        // The fixed part adds up to 47 characters with its separators, which puts the first
        // percentage under its title.
        QString linea = CompletoEspacios(texto("NUMERO"), 3) + QLatin1Char(' ') +
                        CompletoEspacios(texto("APEYNOM"), 30) + QStringLiteral("  ") +
                        CompletoEspacios(texto("MODIFPREC"), 1) + QStringLiteral("    ") +
                        CompletoEspacios(texto("CALCVTAS"), 1) + QStringLiteral("   ") +
                        CompletoEspacios(texto("CALCCOB"), 1) + QLatin1Char(' ');
        QStringList celdas;
        for (const char *c : {"NUMERO", "APEYNOM", "MODIFPREC", "CALCVTAS", "CALCCOB"})
            celdas << QLatin1Char('$') + texto(c);
        for (const char *c : porcentajes) {
            const double v = rst.Fields(QString::fromLatin1(c)).toDouble();
            linea += FormateoImporte(2, v, 7);
            celdas << Numero(v, 2);
        }
        PongoCeldas(celdas);
        if (!m_pag.linea(linea))
            return false;
    }
    return true;
}

// One seller's or the general sums.
struct Sumas
{
    double total = 0;
    // GRAVT1 plus NOGRAVT1 amounts with their sign, after the adjustments made in
    // Comisiones::imprimo; the seller's value is what selects the rate of the scale.
    double bruto = 0;
    double comision = 0;
};

} // namespace

// Both limits are inclusive and the first matching band wins, so the order of the vector matters.
// With bands 0 to 1000 at 2 and 1000 to 5000 at 3, a gross of 1000 gets 2, and 6000, outside both,
// gets 0.
double TasaEscala(const std::vector<Escala> &escala, double bruto)
{
    for (const Escala &e : escala)
        if (e.desde <= bruto && bruto <= e.hasta)
            return e.tasa;
    return 0;
}

namespace {

// The commission listing, by sales or by collections. Level 1 prints each voucher, level 2 the
// seller totals, and higher levels just the general total; the sums are accumulated the same way
// at every level.
class Comisiones
{
public:
    // Foreign currency uses 2 decimals and local currency the configured number. That count drives
    // the rounding, the printed amounts and the cells alike.
    Comisiones(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_decimales(p.moneda == 2 ? 2 : DatosGenerales.DecimalImporte),
          m_instalacion(DatosGenerales.NMOD.trimmed()),
          m_pag(r, Titulo(p), [this](bool completo) { encabezado(completo); })
    {
    }

    // False when the listing stopped before its end.
    bool imprimo(const std::function<bool()> &cancelo);
    bool alguno() const { return m_alguno; }
    PaginasListado &paginas() { return m_pag; }

private:
    // Applied to each row and again after each addition, so binary residues don't build up and the
    // totals agree with the printed lines.
    double redondeo(double v) const
    {
        return RutinasGenerales::RedondeoDecimales(v, qint16(m_decimales));
    }
    void encabezado(bool primera)
    {
        if (primera) {
            m_pag.linea(RangoTexto(m_p));
            m_pag.linea(QStringLiteral("Periodo: ") + FormatoFecha::Texto(m_p.desde) +
                        QStringLiteral(" - ") + FormatoFecha::Texto(m_p.hasta));
            m_pag.linea(QStringLiteral("Moneda: ") + (m_p.moneda == 2
                                                          ? QStringLiteral("Moneda Extranjera")
                                                          : QStringLiteral("Moneda Local")));
        }
        m_pag.linea(kRaya);
        if (m_celdasTitulo) {
            m_celdasTitulo = false;
            PongoCeldas({QStringLiteral("Vendedor"), QStringLiteral("Apellido y Nombre"),
                         QStringLiteral("Cliente"), QStringLiteral("Razon Social"),
                         QStringLiteral("Comprobante"), QStringLiteral("Fecha Emision"),
                         QStringLiteral("Fecha Vencimiento"), QStringLiteral("Fecha Comision"),
                         QStringLiteral("Codigo"), QStringLiteral("Referencia"),
                         QStringLiteral("TOTAL"), QStringLiteral("BRUTO"),
                         QStringLiteral("COMISION")});
        }
        m_pag.linea(QStringLiteral("Cliente Razon Social       Comprobante  Fecha Emi. Fecha Vto. "
                                   "Fecha Com. Referencia                 TOTAL         BRUTO    "
                                   "COMISION"));
        m_pag.linea(kRaya);
    }
    // The three amounts take 14, 14 and 12 characters; after 91 characters of text they complete
    // the 131 of the ruled line.
    QString importes(const Sumas &s) const
    {
        return FormateoImporte(qint16(m_decimales), s.total, 14) +
               FormateoImporte(qint16(m_decimales), s.bruto, 14) +
               FormateoImporte(qint16(m_decimales), s.comision, 12);
    }
    // A total line: the seller's or the general one, with its cells when totals are exported.
    bool total(const QString &texto, const Sumas &s)
    {
        // The nine empty cells keep the sums in positions 11 to 13, under TOTAL, BRUTO and
        // COMISION as in the voucher rows.
        if (m_r.ExportarTotales != 0)
            PongoCeldas({QLatin1Char('$') + texto.trimmed(),
                         {},
                         {},
                         {},
                         {},
                         {},
                         {},
                         {},
                         {},
                         {},
                         Numero(s.total, m_decimales),
                         Numero(s.bruto, m_decimales),
                         Numero(s.comision, m_decimales)});
        return m_pag.lugar() && m_pag.linea(CompletoEspacios(texto, 91) + importes(s));
    }
    // Ends the seller met last: its commission from the scale, its total lines.
    bool cierroVendedor();
    // Builds the query and fills `valores` in the order of its placeholders: the two dates first,
    // then the seller range.
    QString sentencia(QVariantList &valores) const;

    RegistroListado &m_r;
    const Pedido &m_p;
    int m_decimales;
    QString m_instalacion;
    PaginasListado m_pag;
    bool m_celdasTitulo = true;
    bool m_alguno = false;
    QString m_vendedor;
    QString m_nombreVendedor;
    // Sums of the seller being read, cleared when another seller starts; m_general runs through
    // the whole listing.
    Sumas m_sumaVendedor;
    Sumas m_general;
    // Stays empty except for the "MEGO" installation, the one whose commission comes from a scale.
    std::vector<Escala> m_escala;
};

QString Comisiones::sentencia(QVariantList &valores) const
{
    const bool cobranzas = m_p.tipo == QLatin1String("C");
    // imprimo repeats this condition to know which columns it can read, so the two must change
    // together.
    const bool aplicaciones = cobranzas && (m_instalacion == QLatin1String("KOFN") ||
                                            m_instalacion == QLatin1String("MOBO"));
    // Both dates are included. As these conditions test joined columns, an application row without
    // its voucher is dropped in spite of the LEFT JOIN.
    const QString fechas = QStringLiteral(" WHERE CTACLICOMP.FECLIQCOM>=? AND "
                                          "CTACLICOMP.FECLIQCOM<=?");
    valores << m_p.desde << m_p.hasta;
    const QString columnaVendedor =
        aplicaciones ? QStringLiteral("CTACLI.VENDEDOR") : QStringLiteral("CTACLICOMP.VENDEDOR");
    // Sales and collections each have their own mark on the voucher code and their own switch on
    // the seller. A null CALCCOB or CALCVTAS, as when the seller has no VENDEDOR row, fails the
    // `<>` test and leaves the row out.
    const QString marca = cobranzas
                              ? QStringLiteral(" AND (TABLAS.ALFA07='E' OR TABLAS.ALFA07='V') AND "
                                               "VENDEDOR.CALCCOB<>'N'")
                              : QStringLiteral(" AND (TABLAS.ALFA06='E' OR TABLAS.ALFA06='V') AND "
                                               "VENDEDOR.CALCVTAS<>'N'");
    // The seller's name or number leads the order because imprimo closes a seller as soon as
    // VENDEDOR changes.
    const QString orden =
        (m_p.orden == QLatin1String("R")
             ? QStringLiteral(" ORDER BY VENDEDOR.APEYNOM,")
             : QStringLiteral(" ORDER BY ") + columnaVendedor + QLatin1Char(',')) +
        QStringLiteral("CTACLICOMP.FECLIQCOM,CTACLICOMP.LETRA,CTACLICOMP.NROREAL");
    // TOTALML and TOTALME here are the amounts applied, so the voucher's own totals need the
    // aliases TTML and TTME to be read apart from them.
    if (aplicaciones)
        // What was collected of each voucher: the application rows, with the voucher's own
        // totals to scale its bases by the share collected.
        return QStringLiteral(
                   "SELECT CTACLICOMP.CLIENTE,CTACLICOMP.FECEMISION,CTACLICOMP.CODIGO,"
                   "CTACLICOMP.FECVENC,CTACLICOMP.FECLIQCOM,CTACLICOMP.NROREAL,CTACLI.VENDEDOR,"
                   "CTACLICOMP.MONEDAORIG,CTACLICOMP.LETRA,CTACLICOMP.COTIZACION,CTACLI.TOTALML,"
                   "CTACLICOMP.GRAVT1ML,CTACLICOMP.NOGRAVT1ML,CTACLI.COMISIONML,CTACLI.TOTALME,"
                   "CTACLICOMP.GRAVT1ME,CTACLICOMP.NOGRAVT1ME,CTACLICOMP.SIGNO,"
                   "CTACLICOMP.TOTALML AS TTML,CTACLICOMP.TOTALME AS TTME,CTACLI.COMISIONME,"
                   "CTACLICOMP.FECANULACION,VENDEDOR.APEYNOM,TABLAS.ALFA01,CLIENTES.RAZONSOC,"
                   "CLIENTES.AUXILIAR3 FROM (((CTACLI LEFT JOIN VENDEDOR ON "
                   "CTACLI.VENDEDOR=VENDEDOR.NUMERO) LEFT JOIN CLIENTES ON "
                   "CTACLI.CLIENTE=CLIENTES.NUMERO) LEFT JOIN CTACLICOMP ON CTACLI.CLIENTE = "
                   "CTACLICOMP.CLIENTE AND CTACLI.NROINTERNO = CTACLICOMP.NROINTERNO AND "
                   "CTACLI.CODAPLICAD = CTACLICOMP.CODIGO) LEFT JOIN TABLAS ON ") +
               RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                              QStringLiteral("CTACLI.CODAPLICAD")) +
               QStringLiteral(" = TABLAS.CLAVE") + fechas +
               RangoVendedor(columnaVendedor, m_p, fechas, valores) + marca + orden;
    // Here the totals and commission are the voucher's own, and IVAT1ML and IVAT1ME are added,
    // which imprimo reads just for this query.
    return QStringLiteral(
               "SELECT CTACLICOMP.CLIENTE,CTACLICOMP.FECEMISION,CTACLICOMP.CODIGO,"
               "CTACLICOMP.FECVENC,CTACLICOMP.FECLIQCOM,CTACLICOMP.NROREAL,CTACLICOMP.VENDEDOR,"
               "CTACLICOMP.MONEDAORIG,CTACLICOMP.LETRA,CTACLICOMP.COTIZACION,CTACLICOMP.TOTALML,"
               "CTACLICOMP.GRAVT1ML,CTACLICOMP.NOGRAVT1ML,CTACLICOMP.COMISIONML,"
               "CTACLICOMP.TOTALME,CTACLICOMP.GRAVT1ME,CTACLICOMP.NOGRAVT1ME,CTACLICOMP.IVAT1ML,"
               "CTACLICOMP.IVAT1ME,CTACLICOMP.SIGNO,CTACLICOMP.COMISIONME,"
               "CTACLICOMP.FECANULACION,VENDEDOR.APEYNOM,TABLAS.ALFA01,CLIENTES.RAZONSOC,"
               "CLIENTES.AUXILIAR3 FROM ((CTACLICOMP LEFT JOIN VENDEDOR ON "
               "CTACLICOMP.VENDEDOR=VENDEDOR.NUMERO) LEFT JOIN CLIENTES ON "
               "CTACLICOMP.CLIENTE=CLIENTES.NUMERO) LEFT JOIN TABLAS ON ") +
           RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                          QStringLiteral("CTACLICOMP.CODIGO")) +
           QStringLiteral(" = TABLAS.CLAVE") + fechas +
           RangoVendedor(columnaVendedor, m_p, fechas, valores) + marca + orden;
}

// Needs the seller's gross sum complete, so it runs after the last row of that seller and before
// m_vendedor and the sums are replaced. With the scale, a gross of 2000 at a rate of 3 gives a
// commission of 60.
bool Comisiones::cierroVendedor()
{
    if (m_instalacion == QLatin1String("MEGO")) {
        // The scale applies to the seller's gross amount of the period, whatever the level
        // shows; the general commission is the sum of the sellers'.
        m_sumaVendedor.comision =
            redondeo(m_sumaVendedor.bruto * TasaEscala(m_escala, m_sumaVendedor.bruto) / 100);
        m_general.comision = redondeo(m_general.comision + m_sumaVendedor.comision);
    }
    const QString texto =
        QStringLiteral(" TOTAL VENDEDOR ") + m_vendedor + QLatin1Char(' ') + m_nombreVendedor;
    // Level 1 has voucher lines above the total, so a rule separates them; level 2 goes straight
    // to the total.
    if (m_p.nivel == 1 && !(m_pag.lugar() && m_pag.linea(kRaya)))
        return false;
    if (m_p.nivel <= 2 && !(total(texto, m_sumaVendedor) && m_pag.linea(kRaya)))
        return false;
    return true;
}

// Reads the rows once, adjusting the amounts, adding them up and closing each seller on the
// change. The order of the adjustments matters, since later ones use or override earlier ones.
bool Comisiones::imprimo(const std::function<bool()> &cancelo)
{
    const bool mego = m_instalacion == QLatin1String("MEGO");
    const bool cobranzas = m_p.tipo == QLatin1String("C");
    const bool aplicaciones = cobranzas && (m_instalacion == QLatin1String("KOFN") ||
                                            m_instalacion == QLatin1String("MOBO"));
    clsConexion &cn = *ConexionGestion;
    // Loaded before any voucher because the first cierroVendedor already needs it; the order by
    // CLAVE is the order in which TasaEscala tries the bands.
    if (mego) {
        Recordset escala;
        RutinasBaseDatos::AbroRecordset(escala,
                                        QStringLiteral("SELECT FUNCION FROM TABLAS WHERE "
                                                       "CLAVE>='SI951' AND CLAVE<='SI952' ORDER "
                                                       "BY CLAVE"),
                                        cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // Every row of the scale is kept, however many there are.
        for (; !escala.Eof(); escala.MoveNext()) {
            // Fixed positions, counted from 0: lower limit in 0 to 8, upper limit in 10 to 18,
            // rate in 20 to 24. Characters 9 and 19 are skipped.
            const QString f = escala.Texto(QStringLiteral("FUNCION"));
            m_escala.push_back({RutinasGenerales::ConviertoNumeroPunto(f.mid(0, 9)),
                                RutinasGenerales::ConviertoNumeroPunto(f.mid(10, 9)),
                                RutinasGenerales::ConviertoNumeroPunto(f.mid(20, 5))});
        }
    }
    QVariantList valores;
    const QString consulta = sentencia(valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, consulta, valores, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
    const bool extranjera = m_p.moneda == 2;
    // Stays true until a row is accepted, so rows skipped for lack of an exchange rate don't start
    // a seller.
    bool primero = true;
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelo())
            return false;
        const auto texto = [&rst](const char *c) {
            return rst.Texto(QString::fromLatin1(c)).trimmed();
        };
        const auto numero = [&rst](const char *c) {
            return rst.Fields(QString::fromLatin1(c)).toDouble();
        };
        const QString moneda = texto("MONEDAORIG");
        double cotizacion = numero("COTIZACION");
        double t = numero(extranjera ? "TOTALME" : "TOTALML");
        double g = numero(extranjera ? "GRAVT1ME" : "GRAVT1ML");
        double n = numero(extranjera ? "NOGRAVT1ME" : "NOGRAVT1ML");
        double k = numero(extranjera ? "COMISIONME" : "COMISIONML");
        double s = numero("SIGNO");
        if (aplicaciones) {
            // Scales the bases to the share collected: with 605 applied to a voucher of 1210, a
            // base of 1000 counts as 500. A voucher total of 0 gives a share of 0 instead of a
            // division by zero. The commission isn't scaled, as it is read from the application
            // row itself.
            const double tt = numero(extranjera ? "TTME" : "TTML");
            const double parte = tt == 0 ? 0 : t / tt;
            g *= parte;
            n *= parte;
        } else if (DatosGenerales.PAIS.trimmed() == QLatin1String("Z")) {
            g -= numero(extranjera ? "IVAT1ME" : "IVAT1ML");
        }
        // Replaces the stored commission, using the bases as adjusted above. AUXILIAR3 is a direct
        // factor, not divided by 100: 0.03 on a base of 1000 gives 30.
        if (cobranzas && m_instalacion == QLatin1String("DAST"))
            k = (g + n) * RutinasGenerales::ConviertoNumero(texto("AUXILIAR3"));
        // The rows carry no commission here; cierroVendedor works it out from the seller's gross.
        if (mego)
            k = 0;
        // A cancelled voucher counts as zero. Its exchange rate is cleared as well, so the next
        // test drops it when its currency is not the listing's; otherwise it is still listed, with
        // zero amounts.
        if (!rst.Fields(QStringLiteral("FECANULACION")).isNull() &&
            !texto("FECANULACION").isEmpty())
            t = g = n = k = cotizacion = 0;
        // A voucher in the other currency without an exchange rate is left out altogether, before
        // it can start a seller or set m_alguno.
        if ((!extranjera && moneda == QLatin1String("E") && cotizacion == 0) ||
            (extranjera && moneda == QLatin1String("L") && cotizacion == 0))
            continue;
        // Collections reverse the sign, so a row with SIGNO -1 adds to the totals.
        if (cobranzas)
            s = -s;
        const Sumas fila{redondeo(t * s), redondeo((g + n) * s), redondeo(k * s)};

        const QString vendedor = texto("VENDEDOR");
        if (primero || vendedor != m_vendedor) {
            // The previous seller is closed while m_vendedor, its name and its sums still hold
            // that seller's data.
            if (!primero && !cierroVendedor())
                return false;
            m_vendedor = vendedor;
            m_nombreVendedor = texto("APEYNOM");
            m_sumaVendedor = {};
            // A page per seller; the first seller starts the first page anyway.
            if (!m_pag.lugar(m_p.salto && !primero))
                return false;
            primero = false;
            if (m_p.nivel == 1 &&
                !(m_pag.linea(m_vendedor + QStringLiteral(" - ") + m_nombreVendedor) &&
                  m_pag.lugar() && m_pag.linea(QString())))
                return false;
        }
        m_alguno = true;
        // The commission is kept out of this loop because with the scale it is added on closing
        // the seller.
        for (auto [suma, valor] :
             {std::pair{&m_sumaVendedor.total, fila.total},
              std::pair{&m_sumaVendedor.bruto, fila.bruto}, std::pair{&m_general.total, fila.total},
              std::pair{&m_general.bruto, fila.bruto}})
            *suma = redondeo(*suma + valor);
        if (!mego) {
            m_sumaVendedor.comision = redondeo(m_sumaVendedor.comision + fila.comision);
            m_general.comision = redondeo(m_general.comision + fila.comision);
        }
        // The sums are already updated at this point; the other levels just skip the voucher line.
        if (m_p.nivel != 1)
            continue;
        QString numeroReal = texto("NROREAL");
        // A 12-character number is split after the fourth: "000100012345" becomes "0001-00012345",
        // which fills the 13 characters of its column.
        if (numeroReal.size() == 12)
            numeroReal = numeroReal.left(4) + QLatin1Char('-') + numeroReal.mid(4);
        const QString cliente = texto("CLIENTE");
        // The columns before ALFA01 take 74 characters, leaving it 17 of the 91 that precede the
        // amounts.
        const QString linea =
            CompletoEspacios((cliente + QLatin1Char(' ') + texto("RAZONSOC")), 26) +
            QLatin1Char(' ') + CompletoEspacios(numeroReal, 13) + QLatin1Char(' ') +
            FormatoFecha::Texto(rst.Fields(QStringLiteral("FECEMISION")).toDate())
                .leftJustified(10) +
            QLatin1Char(' ') +
            FormatoFecha::Texto(rst.Fields(QStringLiteral("FECVENC")).toDate()).leftJustified(10) +
            QLatin1Char(' ') +
            FormatoFecha::Texto(rst.Fields(QStringLiteral("FECLIQCOM")).toDate())
                .leftJustified(10) +
            QLatin1Char(' ') + texto("ALFA01");
        // Thirteen cells in the order of the titles set in encabezado. CODIGO is exported but has
        // no column in the printed line.
        PongoCeldas(
            {QLatin1Char('$') + m_vendedor, QLatin1Char('$') + m_nombreVendedor,
             QLatin1Char('$') + cliente, QLatin1Char('$') + texto("RAZONSOC"),
             QLatin1Char('$') + numeroReal,
             QLatin1Char('$') +
                 FormatoFecha::Texto(rst.Fields(QStringLiteral("FECEMISION")).toDate()),
             QLatin1Char('$') + FormatoFecha::Texto(rst.Fields(QStringLiteral("FECVENC")).toDate()),
             QLatin1Char('$') +
                 FormatoFecha::Texto(rst.Fields(QStringLiteral("FECLIQCOM")).toDate()),
             QLatin1Char('$') + texto("CODIGO"), QLatin1Char('$') + texto("ALFA01"),
             Numero(fila.total, m_decimales), Numero(fila.bruto, m_decimales),
             Numero(fila.comision, m_decimales)});
        if (!(m_pag.lugar() && m_pag.linea(CompletoEspacios(linea, 91) + importes(fila))))
            return false;
    }
    // No row was accepted: the listing did reach its end, but there are no totals to print, and
    // alguno() stays false.
    if (primero)
        return true;
    // The loop closes a seller when the next one appears, so the last is closed here. This must
    // come before the general total, which with the scale still lacks this seller's commission.
    if (!cierroVendedor())
        return false;
    // With a page per seller, the general total also gets a page of its own.
    return m_pag.lugar(m_p.salto) && total(QStringLiteral(" TOTAL GENERAL"), m_general) &&
           m_pag.linea(kRaya);
}

} // namespace

// Runs the listing requested and hands its outcome to PaginasListado::Termino. Any type other than
// "M" goes to the commissions, where "C" means collections and the rest sales.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // 17 cells are enough for the wider listing, the master; the commissions use 13.
    CeldasListado.assign(17, QString());
    bool terminado = false;
    bool alguno = false;
    bool impreso = false;
    bool ultimaHoja = false;
    // Takes either listing as a temporary and copies out its results, since the listing and its
    // paginator are gone once the call's statement ends.
    const auto corro = [&](auto &&listado) {
        terminado = listado.imprimo(cancelo);
        alguno = listado.alguno();
        impreso = listado.paginas().impreso();
        ultimaHoja = listado.paginas().ultimaHoja();
    };
    if (p.tipo == QLatin1String("M"))
        corro(Maestro(r, p));
    else
        corro(Comisiones(r, p));
    // imprimo also returns false when the paginator stops it, so ultimaHoja lets such a listing
    // count as finished. It must still have found and printed something, and not have been
    // cancelled.
    return PaginasListado::Termino(r,
                                   (terminado || ultimaHoja) && alguno && impreso && !r.Cancelado);
}

} // namespace ListadoVendedores
