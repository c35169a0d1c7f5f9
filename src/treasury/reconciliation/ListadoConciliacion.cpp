/*
 * Lays out both reconciliation listings as fixed-width text and keeps the same values as numbered
 * cells beside the text lines. Listado gathers the data, sets the cells of a line with Celda and
 * then hands the text to Paginas::linea, which takes care of page breaks and of stopping. The
 * false that linea returns travels back through the loops and && chains, so no further line is
 * printed after a stop. A listing that got as far as having pages ends in termino, which sets
 * CodigoConsulta and closes the output. The cells have to be set before the linea call they belong
 * to.
 */
#include "ListadoConciliacion.h"

#include "ApareoConciliacion.h"
#include "ClsExtractc.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "HojasFondos.h"
#include "LineasListado.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinConciliacion.h"
#include "clsConexion.h"

#include <initializer_list>
#include <utility>

namespace Conciliacion {

namespace {

using LineasListado::Celda;
using RutinasBaseDatos::ValorTexto;

const char *const kCabezaExtractos =
    "          FECHA  CC CC N.COMPR. DH       DEBITOS       CREDITOS           SALDO";
const char *const kCabezaConciliacion =
    "   FECHA    CC N.COMPR. DH         IMPORTE             SUBTOTAL           SALDO";
// Number of empty cells CeldasListado is given at the start of the listing and again before each
// page heading; the highest cell set here is 10.
constexpr int kCeldas = 16;

QString blancos(int n)
{
    return QString(n, u' ');
}

// Exactly n characters: shorter text is padded on the right and longer text is cut, which keeps
// the columns after it in place.
QString ancho(const QString &texto, int n)
{
    return texto.leftJustified(n, u' ', true);
}

// Puts "$" before the text, the same form the fixed captions of the cells have; amounts go through
// Numerica instead.
CeldaListado textual(const QString &texto)
{
    return QStringLiteral("$") + texto;
}

// The pages of an 80-column listing: before a line, a full page is ended and the next one
// begun with its six heading lines; the listing stops at the last page asked for, at an abort
// answered at a page's end and when the output is cancelled.
class Paginas
{
public:
    Paginas(RegistroListado &r, Corrida &c, QString titulo, QString cabeza,
            std::initializer_list<std::pair<int, const char *>> celdasCabeza)
        : m_r(r), m_c(c), m_titulo(std::move(titulo)), m_cabeza(std::move(cabeza)),
          m_celdasCabeza(celdasCabeza), m_largo(HojasFondos::LargoPagina(r))
    {
        // One past the page length, so that the first linea call finds the page full and prints
        // the first heading through nuevaPagina.
        m_r.LineaActual = qint16(m_largo + 1);
        CeldasListado.assign(kCeldas, CeldaListado());
    }

    bool sigue() const { return !m_fin; }
    bool interrumpido() const { return m_interrumpido; }
    bool impreso() const { return m_impreso; }

    // The line, its cells set by the caller beforehand; false once the listing stops.
    bool linea(const QString &texto)
    {
        if (m_fin)
            return false;
        // The caller's interruption test is optional and is asked before each line, not inside the
        // heading.
        if (m_c.interrumpo && m_c.interrumpo()) {
            detengo();
            return false;
        }
        // The last six lines of the page are kept free: with a length of 66, a line asked for when
        // LineaActual is 61 or more goes to a new page.
        if (m_r.LineaActual > m_largo - 6 && !nuevaPagina())
            return false;
        escribo(texto);
        // The text may have been printed and the output cancelled in the same step, so the answer
        // is taken again from m_fin.
        return !m_fin;
    }

private:
    // Marks the stop in two places: m_c.interrumpido for whoever started the run, and
    // m_interrumpido for termino, which then discards the output. The cells still pending are
    // emptied.
    void detengo()
    {
        m_c.interrumpido = true;
        m_interrumpido = true;
        m_fin = true;
        LineasListado::VacioCeldas();
    }
    // Ends the current page, decides whether another may follow and prints its heading. It runs
    // between the caller's setting of the cells and the printing of that line, so the cells are
    // put aside first and given back last; otherwise the heading lines would go out with them.
    bool nuevaPagina()
    {
        // A line waiting keeps its cells through the heading lines.
        std::vector<CeldaListado> pendientes = std::exchange(CeldasListado, {});
        CeldasListado.assign(kCeldas, CeldaListado());
        // The first page has no earlier one to close, nor any answer or page limit to look at.
        if (m_empezada) {
            RutinasImpresion::CierroPagina(m_r);
            // CierroPagina leaves the user's answer in CodigoConsulta; "FIN" there counts as an
            // interruption.
            if (CodigoConsulta == QLatin1String("FIN")) {
                detengo();
                return false;
            }
            // Zero in HastaHoja means no limit. With HastaHoja 3 the listing ends once page 3 is
            // closed; m_interrumpido stays false, so what was printed is kept.
            if (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja) {
                m_fin = true;
                return false;
            }
        }
        RutinasImpresion::ImprimoEncabezado(m_r);
        m_empezada = true;
        // The company name is cut to 40 characters and padded to 64; with the 8 of the caption and
        // the 6 of the number the line is 78 wide.
        escribo(ancho(DatosGenerales.NombreEmpresa, 40).leftJustified(64, u' ') +
                QStringLiteral("Pag.N.: ") + QString::number(m_r.HojaActual).rightJustified(6));
        escribo(QStringLiteral("Fecha : ") + m_r.Fecha);
        // Centres the title: "Listado de Extractos" has 20 characters, so (80 - 20) / 2 - 1 gives
        // 29 blanks. The lower bound of zero serves titles wider than the line, as the
        // reconciliation title carries the account name.
        escribo(blancos(std::max(0, int((80 - m_titulo.size()) / 2) - 1)) + m_titulo);
        const QString raya(79, u'-');
        escribo(raya);
        for (const auto &[n, texto] : m_celdasCabeza)
            Celda(n, QString::fromLatin1(texto));
        escribo(m_cabeza);
        escribo(raya);
        CeldasListado = std::move(pendientes);
        // The output can be cancelled during the heading itself, in which case the waiting line
        // must not be printed.
        return !m_fin;
    }
    // Every line of the listing, heading or detail, goes out here, so a cancelled output is
    // noticed right after the line that met it.
    void escribo(const QString &texto)
    {
        m_r.Linea = texto;
        RutinasImpresion::ImprimoLinea(m_r);
        m_impreso = true;
        if (m_r.Cancelado)
            detengo();
    }

    RegistroListado &m_r;
    Corrida &m_c;
    QString m_titulo;
    QString m_cabeza;
    std::vector<std::pair<int, const char *>> m_celdasCabeza;
    int m_largo;
    bool m_empezada = false;
    bool m_impreso = false;
    bool m_fin = false;
    bool m_interrumpido = false;
};

// Builds the two listings. Both return false just when the run was interrupted or the matching
// failed; a listing with nothing to print is not an interruption.
class Listado
{
public:
    Listado(RegistroListado &r, Corrida &c) : m_r(r), m_c(c) {}

    // Walks the statement lines joined to their headers and breaks on date and account: a change
    // of either closes the open statement with a rule and starts another from its own previous
    // balance. This depends on the ORDER BY, which keeps the lines of a statement together.
    bool extractos()
    {
        Paginas p(m_r, m_c, QStringLiteral("Listado de Extractos"),
                  QString::fromLatin1(kCabezaExtractos),
                  {{1, "$FECHA"},
                   {2, "$CUENTA"},
                   {3, "$FECHA"},
                   {4, "$COD."},
                   {5, "$C.C."},
                   {6, "$NRO.COMP."},
                   {7, "$DH"},
                   {8, "$DEBITOS"},
                   {9, "$CREDITOS"},
                   {10, "$SALDO"}});
        clsConexion &cn = *ConexionGestion;
        QString sentencia = QStringLiteral(
            "SELECT EXTRACTI.*, EXTRACTC.SALDOANT, EXTRACTC.SALDOACT, EXTRACTC.TEXTO FROM "
            "EXTRACTI, EXTRACTC WHERE EXTRACTI.FECHA >= ? AND EXTRACTI.FECHA <= ?");
        // The values must follow the order of the question marks: both dates first, then the
        // account if its condition is added.
        QVariantList valores{m_c.fechaExtracto, m_c.fechaContable};
        if (!m_c.cuenta.trimmed().isEmpty()) {
            sentencia += QStringLiteral(" AND EXTRACTC.CUENTA = ?");
            valores << ValorTexto(m_c.cuenta);
        }
        sentencia += QStringLiteral(" AND EXTRACTI.FECHA = EXTRACTC.FECHA AND EXTRACTI.CUENTA = "
                                    "EXTRACTC.CUENTA ORDER BY EXTRACTI.FECHA, EXTRACTI.CUENTA, "
                                    "EXTRACTI.RNG");
        Recordset rst;
        // With a zero here no page has been started, so termino discards the output and still
        // returns true.
        if (RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                            cn.UbicacionCursor, cn) == 0)
            return termino(p);
        QDate fecha;
        QString cuenta;
        int decimales = 2;
        double saldo = 0;
        bool hayExtracto = false;
        for (; !rst.Eof() && p.sigue(); rst.MoveNext()) {
            const QDate f = rst.Fields(QStringLiteral("FECHA")).toDate();
            const QString c = rst.Texto(QStringLiteral("CUENTA")).trimmed();
            if (!hayExtracto || f != fecha || c != cuenta) {
                if (hayExtracto && !cierroExtracto(p))
                    break;
                hayExtracto = true;
                fecha = f;
                cuenta = c;
                ClsPlanctas plan;
                plan.setConexionActiva(cn);
                const bool existe = plan.Leer(c);
                // Accounts with currency code E are shown with 2 decimals; the others, and those
                // not found, take the general DecimalImporte.
                decimales = existe && plan.CODMONEDA().trimmed() == QLatin1String("E")
                                ? 2
                                : int(DatosGenerales.DecimalImporte);
                // The previous balance comes repeated on each joined row and is taken from the
                // first row of the statement alone.
                saldo = rst.Fields(QStringLiteral("SALDOANT")).toDouble();
                Celda(1, textual(f.toString(QStringLiteral("ddMMyy"))));
                Celda(2, textual(c));
                Celda(10, LineasListado::Numerica(saldo, decimales));
                // The widths asked for are 6 + 1 + 12 + 1 + 44 + 15 = 79, so the balance ends in
                // the same column as on the lines below it.
                if (!p.linea(f.toString(QStringLiteral("ddMMyy")) + u' ' + ancho(c, 12) + u' ' +
                             ancho(existe ? plan.NOMCUENTA().trimmed() : QString(), 44) +
                             importe(decimales, saldo, 15)))
                    break;
            }
            const QString dh = rst.Texto(QStringLiteral("DH")).trimmed();
            const double monto = rst.Fields(QStringLiteral("IMPORTE")).toDouble();
            const bool debito = dh == QLatin1String("D");
            // A debit raises the balance and anything else lowers it: from 100.00, a D of 25.50
            // gives 125.50 and then an H of 40.00 gives 85.50. Rounding at each step keeps binary
            // remainders from adding up over a long statement.
            saldo = RutinasGenerales::RedondeoDecimales(saldo + (debito ? monto : -monto),
                                                        qint16(decimales));
            const QString fechaRenglon =
                rst.Fields(QStringLiteral("FECHARNG")).toDate().toString(QStringLiteral("ddMMyy"));
            const QString codExt = rst.Texto(QStringLiteral("CODEXT")).trimmed();
            const QString codCont = rst.Texto(QStringLiteral("CODCONT")).trimmed();
            const QString nroComp = rst.Texto(QStringLiteral("NROCOMP")).trimmed();
            Celda(3, textual(fechaRenglon));
            Celda(4, textual(codExt));
            Celda(5, textual(codCont));
            Celda(6, textual(nroComp));
            Celda(7, textual(dh));
            Celda(8, LineasListado::Numerica(debito ? monto : 0, decimales));
            Celda(9, LineasListado::Numerica(debito ? 0 : monto, decimales));
            Celda(10, LineasListado::Numerica(saldo, decimales));
            // Both forms take 30 characters, 14 + 16 for a debit and 15 + 14 + 1 for a credit, so
            // the balance after them stays in its column.
            const QString montos =
                debito ? QString(importe(decimales, monto, 14) + blancos(16))
                       : QString(blancos(15) + importe(decimales, monto, 14) + u' ');
            if (!p.linea(blancos(10) + ancho(fechaRenglon, 6) + u' ' + ancho(codExt, 2) + u' ' +
                         ancho(codCont, 2) + u' ' + nroComp.rightJustified(8, u' ', true) + u' ' +
                         (dh.isEmpty() ? QStringLiteral(" ") : dh.left(1)) + u' ' + montos +
                         importe(decimales, saldo, 15)))
                break;
        }
        // The last statement has no following row to trigger its closing rule, so it is closed
        // here unless the listing stopped.
        if (hayExtracto && p.sigue())
            cierroExtracto(p);
        return termino(p);
    }

    // Starts from the book balance, applies the four groups of unmatched entries and sets the
    // result against the statement's balance. The matching must run first, because it leaves the
    // unmatched entries in the work arrays and the balance and decimals in the run.
    bool conciliacion()
    {
        // Without a matching there are no pages yet, so the output is discarded and closed
        // directly instead of through termino.
        if (!ApareoMovimientos(m_c)) {
            CodigoConsulta = QStringLiteral("FIN");
            RutinasImpresion::CierroListado(m_r);
            return false;
        }
        ClsPlanctas plan;
        plan.setConexionActiva(*ConexionGestion);
        plan.Leer(m_c.cuenta.trimmed());
        ClsExtractc cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        // Without a statement header for that date and account the balance counts as zero.
        const double saldoExtracto =
            cabeza.Leer(m_c.fechaExtracto, m_c.cuenta.trimmed()) ? cabeza.SALDOACT() : 0;
        Paginas p(m_r, m_c,
                  QStringLiteral("Listado de Conciliacion al ") +
                      m_c.fechaExtracto.toString(QStringLiteral("dd/MM/yyyy")) +
                      QStringLiteral(" del ") + plan.NOMCUENTA().trimmed(),
                  QString::fromLatin1(kCabezaConciliacion),
                  {{2, "$FECHA"},
                   {3, "$COD."},
                   {4, "$N.COMPR."},
                   {5, "$DH"},
                   {6, "$IMPORTE"},
                   {7, "$SUBTOTAL"},
                   {8, "$SALDO"}});
        const int d = m_c.decimales;
        double saldo = m_c.saldoLibros;
        Celda(1, QStringLiteral("$SALDO SEGUN LIBROS"));
        Celda(8, LineasListado::Numerica(saldo, d));
        bool sigue =
            p.linea(QStringLiteral("SALDO SEGUN LIBROS") + blancos(46) + importe(d, saldo, 15)) &&
            p.linea({});
        using RutinasPemrin::RenglonesExtracto;
        using RutinasPemrin::RenglonesMovimientos;
        const QString h = QStringLiteral("H");
        const QString dd = QStringLiteral("D");
        // The sections share saldo by reference, so each goes on from where the one before left
        // it, and the first that returns false keeps the rest from printing. Credits are added and
        // debits subtracted, whichever side they come from.
        sigue = sigue &&
                seccion(p, QStringLiteral("MAS: Creditos en libros no tomados en extracto"),
                        deLado(RenglonesMovimientos, h), 1, saldo) &&
                seccion(p, QStringLiteral("MAS: Creditos en extracto no tomados en libros"),
                        deLado(RenglonesExtracto, h), 1, saldo) &&
                seccion(p, QStringLiteral("MENOS: Debitos en extracto no tomados en libros"),
                        deLado(RenglonesExtracto, dd), -1, saldo) &&
                seccion(p, QStringLiteral("MENOS: Debitos en libros no tomados en extracto"),
                        deLado(RenglonesMovimientos, dd), -1, saldo);
        if (sigue) {
            Celda(1, QStringLiteral("$SALDO SEGUN EXTRACTO BANCARIO"));
            Celda(8, LineasListado::Numerica(saldoExtracto, d));
            sigue = p.linea(QStringLiteral("SALDO SEGUN EXTRACTO BANCARIO") + blancos(35) +
                            importe(d, saldoExtracto, 15)) &&
                    p.linea(blancos(64) + QString(15, u'='));
        }
        if (sigue) {
            // The two balances carry opposite signs when they agree, since a debit raises the
            // statement's balance but lowers the figure built up here: -1500.00 and 1500.00 add up
            // to a proof of zero.
            const double prueba =
                RutinasGenerales::RedondeoDecimales(saldo + saldoExtracto, qint16(d));
            Celda(1, QStringLiteral("$PRUEBA COMPROBACION A CERO"));
            Celda(8, LineasListado::Numerica(prueba, d));
            p.linea(QStringLiteral("PRUEBA COMPROBACION A CERO") + blancos(38) +
                    importe(d, prueba, 15));
        }
        return termino(p);
    }

private:
    // Common shape of an entry of either work array, so that seccion can print both kinds.
    struct Item
    {
        QString fecha, codigo, numero, dh;
        double importe = 0;
    };

    // The entries of a work array on that side, in their order.
    template <class Arreglo> static std::vector<Item> deLado(const Arreglo &a, const QString &dh)
    {
        // The entries are copied, and DH is compared untrimmed, so the arrays have to hold exactly
        // "D" or "H".
        std::vector<Item> items;
        for (qint16 i = 0; i < a.Cantidad; ++i)
            if (a[i].DH == dh)
                items.push_back({a[i].Fecha, a[i].Codigo, a[i].Numero, a[i].DH, a[i].Importe});
        return items;
    }

    static QString importe(int decimales, double valor, int n)
    {
        return RutinasImpresion::FormateoImporte(qint16(decimales), valor, qint16(n), 0, true);
    }

    bool cierroExtracto(Paginas &p)
    {
        const QString raya(79, u'-');
        Celda(1, textual(raya));
        return p.linea(raya);
    }

    // Prints the title, the entries and their subtotal. The subtotal adds plain amounts while
    // saldo takes them with the sign: with signo -1, a saldo of 1000 and entries of 100 and 50,
    // the subtotal is 150 and saldo ends at 850. An empty group still prints its title and a
    // subtotal of zero.
    bool seccion(Paginas &p, const QString &titulo, const std::vector<Item> &items, int signo,
                 double &saldo)
    {
        const int d = m_c.decimales;
        Celda(1, textual(titulo));
        if (!p.linea(titulo) || !p.linea({}))
            return false;
        double total = 0;
        for (const Item &i : items) {
            const QString fecha = QDate::fromString(i.fecha, QStringLiteral("yyyyMMdd"))
                                      .toString(QStringLiteral("dd/MM/yy"));
            total = RutinasGenerales::RedondeoDecimales(total + i.importe, qint16(d));
            saldo = RutinasGenerales::RedondeoDecimales(saldo + signo * i.importe, qint16(d));
            Celda(2, textual(fecha));
            Celda(3, textual(i.codigo));
            Celda(4, textual(i.numero));
            Celda(5, textual(i.dh));
            Celda(6, LineasListado::Numerica(i.importe, d));
            if (!p.linea(blancos(3) + ancho(fecha, 8) + u' ' + ancho(i.codigo, 2) + u' ' +
                         ancho(i.numero, 8) + u' ' + ancho(i.dh, 1) + blancos(2) +
                         importe(d, i.importe, 15)))
                return false;
        }
        Celda(1, QStringLiteral("$SUBTOTAL"));
        Celda(7, LineasListado::Numerica(total, d));
        // 13 + 14 characters bring the dashes to column 27, just under the 15-wide amounts of the
        // entries above.
        return p.linea(QStringLiteral("     SUBTOTAL") + blancos(14) + QString(15, u'-') +
                       blancos(6) + importe(d, total, 15)) &&
               p.linea({});
    }

    // Common end of a listing. CodigoConsulta is set before CierroListado, with "FIN" for output
    // to be discarded; an empty listing is discarded too but returns true.
    bool termino(const Paginas &p)
    {
        const bool descarto = !p.impreso() || p.interrumpido();
        CodigoConsulta = descarto ? QStringLiteral("FIN") : QString();
        RutinasImpresion::CierroListado(m_r);
        return !p.interrumpido();
    }

    RegistroListado &m_r;
    Corrida &m_c;
};

} // namespace

bool ImprimoListado(RegistroListado &r, Corrida &c)
{
    Listado l(r, c);
    // Any option other than "1" prints the reconciliation.
    return c.opcion == QLatin1String("1") ? l.extractos() : l.conciliacion();
}

} // namespace Conciliacion
