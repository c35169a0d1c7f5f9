/*
 * Turns the fund movement lines of MOVFDOSI into printed listings (journals, account ledgers and
 * balances, cash flows, cheques) or into filled payment and cheque forms. Imprimo builds a Corrida
 * over the caller's output and request, and Corro picks the walk by the request's kind. Each walk
 * opens its statement, turns the rows into Renglon values and adds up totals while it prints. On
 * the paged listings an interruption or a refused line clears m_sigo, after which nothing more is
 * written. At its end a walk sets m_terminado, which Corro weighs when it closes the output.
 */
#include "ListadosFondos.h"

#include "ClsMovfdosi.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DiasHabiles.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinFondos.h"
#include "RutinasPemrinListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "TextosListados.h"
#include "clsConexion.h"

#include <QHash>

#include <array>
#include <vector>

namespace ListadosFondos {

namespace {

using RutinasPemrin::CompletoEspacios;
using TextosListados::Blancos;
using TextosListados::FechaCorta;
using TextosListados::FechaLarga;
using TextosListados::FechaLinea;

// The dates that stand for an open bound, so that the statements can bind two real dates whatever
// the request holds. The last one also closes the sixth balance of Saldos: a value due after 31
// December 2099 is left out of it.
const QDate kPrimerDia(1900, 1, 1);
const QDate kUltimoDia(2099, 12, 31);
const QString kInexistente = QStringLiteral("CUENTA INEXISTENTE");

// Compares the management connection's NMOD with a code, which switches headings, titles, filters
// and orders per installation. ConexionGestion must already point to a connection when a Corrida
// is built, because Marco and Titulo can ask this from the constructor.
bool Instalacion(const char *codigo)
{
    return ConexionGestion->NMOD == QLatin1String(codigo);
}
// Ignores case, like the other account number comparisons in the account loop, so that a lower
// bound given as "b1" does not pass over account "B1".
bool Mayor(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) > 0;
}

// A fund movement line as the listings read it.
struct Renglon
{
    QDate fecha, vencimiento, conciliacion;
    QString codigo, casa, numero, letra, cuenta, clearing, valor, nroValor, asociado, ccosto,
        concepto, efe;
    // The text of the voucher's header, when the statement read it.
    QString texto;
    bool debito = false;
    // The amount in the currency chosen for the read, without regard to its side: debito tells
    // whether a balance has to add it or take it away.
    double importe = 0;

    // Where a read of MOVFDOSI holds each column a line is made of, found once for the read: a
    // long walk then reads them by position instead of by name, field by field, row by row.
    struct Columnas
    {
        int fecha, vencimiento, conciliacion, codigo, casa, numero, letra, cuenta, clearing, valor,
            nroValor, copAsociado, ctaAsociada, ccosto, concepto, efe, dh, importe;

        // The currency is settled here and not per row: importe points at IMPEXTR or at IMPLOCAL.
        // A Columnas therefore fits only the read and the currency it was built for; on a
        // recordset with other columns the same positions would give other fields.
        static Columnas De(const Recordset &rst, bool extranjera)
        {
            const LineasListado::ColumnasLeidas de(rst);
            // Designated initialisers must follow the order in which the fields are declared
            // above, so a new column has to be added at the same place in both lists or this does
            // not compile.
            return Columnas{.fecha = de("FECHA"),
                            .vencimiento = de("FVTO"),
                            .conciliacion = de("FECCONCIL"),
                            .codigo = de("CODIGO"),
                            .casa = de("CASA"),
                            .numero = de("NUMERO"),
                            .letra = de("LETRA"),
                            .cuenta = de("CUENTA"),
                            .clearing = de("CLEARING"),
                            .valor = de("CODCOMP"),
                            .nroValor = de("NROCOMP"),
                            .copAsociado = de("COPASOC"),
                            .ctaAsociada = de("CTAASOC"),
                            .ccosto = de("CCOSTO"),
                            .concepto = de("CONCEPTO"),
                            .efe = de("CODEFE"),
                            .dh = de("DH"),
                            .importe = de(extranjera ? "IMPEXTR" : "IMPLOCAL")};
        }
    };

    // Looks the columns up anew at each call. The journal, cheque and uncoded walks use it row by
    // row; Movimientos finds the columns once and then calls the other overload.
    static Renglon De(const Recordset &rst, bool extranjera)
    {
        return De(rst, Columnas::De(rst, extranjera));
    }

    // Texts that are printed or joined are brought to fixed widths, so that casa (4) and numero
    // (8) make up a voucher number of 12 characters and the printed columns line up. Texts that
    // are looked up, compared or tested for being blank (cuenta, ccosto, efe) are trimmed instead.
    // Keep that split when adding a field.
    static Renglon De(const Recordset &rst, const Columnas &c)
    {
        const auto t = [&rst](int columna) { return rst.Fields(columna).toString(); };
        Renglon l;
        l.fecha = rst.Fields(c.fecha).toDate();
        l.vencimiento = rst.Fields(c.vencimiento).toDate();
        l.conciliacion = rst.Fields(c.conciliacion).toDate();
        l.codigo = CompletoEspacios(t(c.codigo), 2);
        l.casa = CompletoEspacios(t(c.casa), 4);
        l.numero = CompletoEspacios(t(c.numero), 8);
        l.letra = CompletoEspacios(t(c.letra), 1);
        l.cuenta = t(c.cuenta).trimmed();
        l.clearing = CompletoEspacios(t(c.clearing), 2);
        l.valor = CompletoEspacios(t(c.valor), 2);
        l.nroValor = CompletoEspacios(t(c.nroValor), 8);
        l.asociado = CompletoEspacios(t(c.copAsociado).trimmed() + t(c.ctaAsociada).trimmed(), 8);
        l.ccosto = t(c.ccosto).trimmed();
        l.concepto = t(c.concepto);
        l.efe = t(c.efe).trimmed();
        // Just "D" makes a debit; a blank or any other mark counts as a credit in every sum that
        // follows.
        l.debito = t(c.dh).trimmed() == QLatin1String("D");
        l.importe = rst.Fields(c.importe).toDouble();
        return l;
    }
    // The voucher the line belongs to, as the journals tell one from the next.
    bool MismoComprobante(const Renglon &o) const
    {
        // The letter is not compared, so lines that differ in nothing else belong to one voucher
        // here, although the statements also order by LETRA. Both sides have passed through De, so
        // equal numbers have equal widths and a plain comparison is enough.
        return codigo == o.codigo && casa == o.casa && numero == o.numero && fecha == o.fecha;
    }
};

// A funds account as the account loop takes it.
struct Cuenta
{
    // Plan fills just the number, the name and the type, which is what the journals and forms
    // need; the account loop fills the rest. There extranjera comes from the group's row or,
    // without a group, from the run's currency, and it decides which amount column Movimientos
    // reads.
    QString numero, nombre, tipo, moneda, contable;
    bool extranjera = false;
};

// One run of one listing. Totals, caches and column titles are used up on the way, so an object
// serves a single call of Corro. It keeps references to the output, the request and the
// interruption test, which must outlive it.
class Corrida
{
public:
    // The level is settled once: sinBalanceo forces 2, the level without detail lines, so the
    // methods ask m_nivel and not m_p.nivel. Foreign amounts carry 2 decimals, local ones those of
    // the company's settings. The heading callback captures this, so a Corrida has to stay where
    // it was built: the pages of a copy would be headed by the original.
    Corrida(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
        : m_r(r), m_p(p), m_cancelo(cancelo),
          m_dec(p.extranjera ? qint16(2) : DatosGenerales.DecimalImporte),
          m_desde(p.desde.isValid() ? p.desde : kPrimerDia),
          m_hasta(p.hasta.isValid() ? p.hasta : kUltimoDia), m_nivel(p.sinBalanceo ? 2 : p.nivel),
          m_celdas(RutinasImpresion::TomaCeldas(r)), m_marco(Marco()),
          m_pag(
              r, Titulo(p), [this](bool) { Cabeza(); }, m_marco.forma)
    {
        // Rows fill their cells from 1 on and leave cell 0 alone. The widest rows, those of the
        // journals and of the ledger, reach cell 14, hence 15 cells. Celdas indexes without a
        // bounds check, so a wider row needs a larger number here.
        CeldasListado.assign(15, CeldaListado());
    }

    // Runs the walk for the kind and then ends the output. The forms write straight to m_r and
    // bypass m_pag, so they are judged by the count in m_formularios, while the paged listings are
    // judged by what m_pag reports as printed.
    bool Corro()
    {
        switch (m_p.tipo) {
        case 1:
        case 5:
            Diario();
            break;
        case 9:
            if (!m_p.formulario) {
                Diario();
                break;
            }
            FormulariosOrdenes();
            // On the screen each form was shown once printed: closing shows nothing more.
            if (m_terminado && m_formularios > 0 && !m_r.Cancelado &&
                m_r.Destino == QLatin1String("P")) {
                CodigoConsulta = QStringLiteral("FIN");
                RutinasImpresion::CierroListado(m_r);
                return true;
            }
            return PaginasListado::Termino(m_r, m_terminado && m_formularios > 0 && !m_r.Cancelado);
        case 2:
        case 3:
        case 4:
        case 6:
            Cuentas();
            break;
        case 8:
            Cheques();
            if (m_p.formulario)
                return PaginasListado::Termino(m_r,
                                               m_terminado && m_formularios > 0 && !m_r.Cancelado);
            break;
        case 0:
            if (m_nivel == 1)
                Flujo();
            else
                SinConcepto();
            break;
        default:
            break;
        }
        // A walk that stopped short can still be kept when the page object answers ultimaHoja();
        // one that printed nothing or was cancelled is not, even if it came to its end.
        return PaginasListado::Termino(m_r, (m_terminado || m_pag.ultimaHoja()) &&
                                                m_pag.impreso() && !m_r.Cancelado);
    }

private:
    // The page's shape and heading, and the column heading between rules under it.
    struct MarcoFondos
    {
        FormaPagina forma;
        QString cabeza, cabeza2;
        // The column titles, given once with the first page's heading.
        QStringList columnas;
    };

    // Runs inside the constructor before m_marco and m_pag exist, so it may use just the members
    // declared ahead of them, such as m_p, m_hasta and m_nivel, and the same goes for
    // Vencimientos, which it calls. The headings are plain text over the columns of the walks, so
    // a width changed in a line has to be changed here as well.
    MarcoFondos Marco() const
    {
        MarcoFondos m;
        m.forma.fondos = EncabezadoFondos{
            .desde = m_p.desde,
            .hasta = m_p.hasta,
            .moneda = m_p.extranjera
                          ? QStringLiteral("En ") + CompletoEspacios(DatosGenerales.MonedaExt, 10)
                          : QString(),
            .lugarMoneda = EncabezadoFondos::Moneda::AlMargen};
        EncabezadoFondos &cabecera = *m.forma.fondos;
        switch (m_p.tipo) {
        case 1:
        case 5:
        case 9:
            m.columnas = {"FECHA",  "TC", "SUC.",    "N.COMPR.", "N.CTA.",  "NOMBRE",   "CL.",
                          "F.VTO.", "CC", "N.COMP.", "CL./PRV.", "DEBITOS", "CREDITOS", "CONCEPTO"};
            // Kinds 1 and 5 leave here with the shorter heading. What follows the inner break is
            // for kind 9 alone.
            if (m_p.tipo != 9) {
                m.cabeza = QStringLiteral(
                    "NRO.DE CTA NOMBRE DE LA CUENTA               CC FEC.VTO. CD N.COMPR. "
                    "CLTE/PR.             DEBITOS            CREDITOS CONCEPTO");
                cabecera.domicilio = m_p.tipo == 1 || Instalacion("NOIZ");
                break;
            }
            // The payment orders' and receipts' heading: its page number without zeros, the
            // period and title a column further right, the town's line kept without the address.
            m.cabeza = QStringLiteral(
                "NRO.DE CTA   NOMBRE DE LA CUENTA             CC FEC.VTO. CD N.COMPR. CLTE/PR.  "
                "           DEBITOS            CREDITOS CONCEPTO");
            cabecera.hojaConCeros = false;
            cabecera.domicilio = !m_p.recibos || Instalacion("NOIZ");
            cabecera.lineaLocalidad = true;
            cabecera.corrimiento = 1;
            break;
        case 2:
            m.cabeza = QStringLiteral(
                "NRO.DE CTA   NOMBRE   FECHA  TC SUC. N.COMPR. CC FEC.VTO. CD N.COMPR.          "
                " DEBITOS           CREDITOS CLTE/PR. CONCEPTO");
            m.cabeza2 = Blancos(53) + QStringLiteral("  SALDO ANTERIOR") + Blancos(45) +
                        QStringLiteral("   SALDO ACTUAL");
            m.columnas = {"FECHA",    "TC",     "SUC.",     "N.COMPR.", "CL.",
                          "F.VTO.",   "CC.",    "N.COMP.",  "CL./PRV.", "DEBITOS",
                          "CREDITOS", "E.F.E.", "CONCEPTO", "TEXTO"};
            break;
        case 3:
            m.columnas = {"NRO.CTA.",     "NOMBRE",       "SDO ANTERIOR", "SALDO DIA",
                          "SALDO 24 HS.", "SALDO 48 HS.", "SALDO 72 HS.", "SALDO +72 HS."};
            if (m_nivel == 1) {
                m.cabeza = QStringLiteral(
                    "NRO.DE CTA   NOMBRE   SALDO ANTERIOR      SALDO DEL DIA     SALDO A 24 HS.  "
                    "   SALDO A 48 HS.     SALDO A 72 HS.   SALDO MAS 72 HS.");
                // The 17 blanks cover the account (12), a blank and 4 letters of the name, and the
                // next 19 the opening balance, which has no date. Four dates of 19 and 19 blanks
                // for the last balance follow: 17 + 6 x 19 = 131 columns, the same as the lines of
                // Saldos.
                m.cabeza2 = Blancos(17) + Blancos(19);
                const std::array<QDate, 4> dias = Vencimientos();
                for (const QDate &d : dias)
                    m.cabeza2 += FechaLarga(d).rightJustified(19);
                m.cabeza2 += Blancos(19);
            } else {
                m.cabeza = QStringLiteral(
                    "NRO.DE CTA        FECHA  TC SUC. N.COMPR. CC CD N.COMPR.           DEBITOS  "
                    "         CREDITOS CONCEPTO");
            }
            break;
        case 4:
            m.cabeza = QStringLiteral(
                "NRO.DE CTA   NOMBRE DE LA CUENTA                   SDO ANTERIOR       TOTAL "
                "DEBITOS      TOTAL CREDITOS        SALDO ACTUAL");
            m.columnas = {"NRO.CTA.", "NOMBRE",   "SDO ANTERIOR",
                          "DEBITOS",  "CREDITOS", "SDO ACTUAL"};
            break;
        case 8:
            m.forma.ancho = 79;
            cabecera.anchoEmpresa = 64;
            cabecera.hojaConCeros = false;
            cabecera.lugarMoneda = EncabezadoFondos::Moneda::Aparte;
            m.cabeza = QStringLiteral("FECHA  TC SUC. N.COMPR. N.CHEQUE F.VTO. NOMBRE DE LA ORDEN "
                                      "             IMPORTE");
            m.columnas = {"FECHA",   "TC",     "SUC.",    "N.COMPR.",
                          "N.CHEQ.", "F.VTO.", "IMPORTE", "ORDEN"};
            break;
        case 0:
            // The 79 columns are the 36 of code and description, two amounts of 21 and the blank
            // between them, as Flujo prints them.
            m.forma.ancho = 79;
            if (m_nivel == 1) {
                m.cabeza = QStringLiteral("COD. DESCRIPCION                              PER. "
                                          "ACTUAL         PER. ANTERIOR");
                m.cabeza2 = Blancos(47) + FechaLarga(m_hasta) + Blancos(12) +
                            FechaLarga(m_hasta.addYears(-1));
                m.columnas = {"CODIGO", "DESCRIPCION", "PERIODO ACTUAL", "PERIODO ANTERIOR"};
            } else {
                m.cabeza = QStringLiteral(
                    "FECHA  CC CASA NRO.COMP. L RNG NRO.CUENTA   DESCRIPCION                   ");
                m.columnas = {"FECHA", "CC",  "CASA",       "NRO.COMP.",
                              "L",     "RNG", "NRO.CUENTA", "DESCRIPCION"};
            }
            break;
        case 6:
            m.cabeza = QStringLiteral(
                "NRO DE CTA   NOMBRE DE LA CUENTA                   TOTAL DEBITOS      TOTAL "
                "CREDITOS          TOTAL NETO");
            m.columnas = {"NRO.CTA.", "NOMBRE", "DEBITOS", "CREDITOS", "NETO"};
            break;
        default:
            break;
        }
        return m;
    }

    // D0, the first business day on or after the to date, and the three business days after it.
    std::array<QDate, 4> Vencimientos() const
    {
        // Marco prints these dates over the balances that Saldos cuts by them, so both have to
        // take them from here. A to date that is itself a business day is its own D0; one on a
        // closed day moves forward.
        const DiasHabiles dias = DiasHabiles::DeLaEmpresa();
        std::array<QDate, 4> d;
        d[0] = dias.DesdeEl(m_hasta);
        for (std::size_t k = 1; k < d.size(); ++k)
            d[k] = dias.Siguiente(d[k - 1]);
        return d;
    }

    // The default of 19 characters is the amount column that most of the headings and rules are
    // drawn for; the flows, the cheques and the forms pass their own width.
    QString Importe(double v, int ancho = 19) const
    {
        return RutinasImpresion::FormateoImporte(m_dec, v, qint16(ancho), 0, true);
    }
    // Drops the leftmost of the 19 characters to save a column per amount in the ledger and the
    // due date detail, so the formatted amount has to fit in 18.
    QString Derecha18(double v) const { return Importe(v).right(18); }
    // The first character of a cell tells its kind: "#" before a number, "$" before a text, "|"
    // before a date. The number is written with a point and the run's decimals, not with the
    // printed format. An invalid date gives an empty cell.
    CeldaListado Cifra(double v) const
    {
        return QStringLiteral("#") + QString::number(v, 'f', m_dec);
    }
    static CeldaListado Texto(const QString &t) { return QStringLiteral("$") + t.trimmed(); }
    static CeldaListado Fecha(const QDate &d)
    {
        return d.isValid() ? CeldaListado(QStringLiteral("|") + FechaLarga(d)) : CeldaListado();
    }
    // Sets the cells of the line about to be printed, so it is called before the Linea they belong
    // to. Cells that are not named keep what they hold.
    void Celdas(std::initializer_list<std::pair<int, CeldaListado>> celdas) const
    {
        for (const auto &[n, c] : celdas)
            CeldasListado[std::size_t(n)] = c;
    }
    // The cells of a total line, only when the totals are exported.
    void CeldasTotal(std::initializer_list<std::pair<int, CeldaListado>> celdas) const
    {
        if (m_r.ExportarTotales != 0)
            Celdas(celdas);
    }
    // Writes one line of a paged listing, asking the page for room first; nuevaHoja is passed on
    // with that request. The first failure clears m_sigo for good, and later calls return at once.
    // That is why many callers ignore the answer: they go on computing without printing, and the
    // end of the walk reads m_sigo.
    bool Linea(const QString &texto, bool nuevaHoja = false)
    {
        if (!m_sigo)
            return false;
        m_sigo = m_pag.lugar(nuevaHoja) && m_pag.linea(texto);
        return m_sigo;
    }
    // Under every page's heading, the column heading between rules; the column titles go with
    // the first page's, once a run.
    void Cabeza()
    {
        // This is the callback m_pag was given for its page headings, so it writes through m_pag
        // directly: Linea would ask the page for room again from within the heading.
        const QString raya = m_pag.raya();
        if (!m_pag.linea(raya))
            return;
        // Moves the titles out and leaves the list empty, which is what keeps later pages from
        // setting them again. The rest of m_marco has to stay, as every page prints cabeza and
        // cabeza2.
        const QStringList columnas = std::exchange(m_marco.columnas, {});
        if (CeldasListado.size() < std::size_t(columnas.size() + 1))
            CeldasListado.resize(std::size_t(columnas.size() + 1));
        // Title 0 goes to cell 1, in step with the rows, whose cells also start at 1.
        for (qsizetype c = 0; c < columnas.size(); ++c)
            CeldasListado[std::size_t(c + 1)] = columnas[c];
        bool bien = m_pag.linea(m_marco.cabeza);
        if (bien && !m_marco.cabeza2.isEmpty())
            bien = m_pag.linea(m_marco.cabeza2);
        if (bien && m_pag.linea(raya))
            m_pag.linea(QString());
    }
    // Asked before each row: false once the user interrupted the run.
    bool Sigo(int hechas, int total)
    {
        // Progress is told before the interruption is asked for, with the number of rows already
        // dealt with. m_cancelo is asked only while the run is still going, and its yes is final
        // because nothing sets m_sigo back to true.
        if (m_p.avance)
            m_p.avance(hechas, total);
        if (m_sigo && m_cancelo())
            m_sigo = false;
        return m_sigo;
    }
    // Sums of doubles leave tiny remainders: 0.1 + 0.2 - 0.3 is not 0 until it is rounded.
    // Differences are therefore rounded to the run's decimals before they are printed or compared
    // with 0.
    double Redondeo(double v) const { return RutinasGenerales::RedondeoDecimales(v, m_dec); }
    // The account's name (30) and type as the journals show them; both blank for a missing one.
    const Cuenta &Plan(const QString &cuenta)
    {
        // Accounts are read from the chart once a run, and missing ones are remembered too, with a
        // blank name and type, so they cost no further read. The returned reference points into
        // the hash: use it before the next call with another account, which may insert and move
        // the entries.
        auto it = m_plan.find(cuenta);
        if (it == m_plan.end()) {
            Recordset rst;
            Cuenta c;
            c.numero = cuenta;
            if (!cuenta.isEmpty() && RutinasPemrin::AbroPlanCuentas(rst, cuenta) > 0) {
                c.nombre = CompletoEspacios(rst.Texto(QStringLiteral("NOMCUENTA")), 30);
                c.tipo = rst.Texto(QStringLiteral("TIPOCUENTA")).trimmed();
            }
            it = m_plan.insert(cuenta, c);
        }
        return *it;
    }
    QString Nombre(const QString &cuenta) { return Plan(cuenta).nombre; }

    // The condition of the branch and number range on the concatenated key, its bounds
    // appended: blank lower parts are zeros, blank upper parts reach the highest.
    QString RangoComprobantes(QVariantList &valores) const
    {
        // Branch and number are compared as one text of 12 characters and not as two separate
        // ranges. From branch 1, number 50 to branch 2, number 10 runs from "000100000050" to
        // "000200000010": branch 1 from 50 upwards and branch 2 up to 10. A blank upper number
        // after branch 2 gives "0002zzzzzzzz", the whole of that branch.
        const auto cero = [](const QString &t, int n) {
            return t.trimmed().rightJustified(n, QLatin1Char('0'));
        };
        const auto zeta = [&cero](const QString &t, int n) {
            return t.trimmed().isEmpty() ? QString(n, QLatin1Char('z')) : cero(t, n);
        };
        const QString clave =
            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("CASA"), QStringLiteral("NUMERO"));
        // The two bounds go to the end of valores, so this must be called at the moment its text
        // joins the statement: earlier placeholders must have their values already, and later ones
        // must wait.
        valores << QString(cero(m_p.casaDesde, 4) + cero(m_p.nroDesde, 8))
                << QString(zeta(m_p.casaHasta, 4) + zeta(m_p.nroHasta, 8));
        return QStringLiteral(" AND ") + clave + QStringLiteral(" >= ? AND ") + clave +
               QStringLiteral(" <= ?");
    }

    // Kinds 1 and 5: voucher by voucher, each line on its side.
    // The journals' movement lines: the period, the code range and the number range, in the
    // kind's order.
    void AbroDiario(Recordset &rst) const
    {
        QVariantList valores{m_desde, m_hasta};
        // A blank lower bound is the lowest code: no condition (an empty text binds as NULL).
        QString sentencia =
            QStringLiteral("SELECT * FROM MOVFDOSI WHERE FECHA >= ? AND FECHA <= ?");
        if (!m_p.codDesde.trimmed().isEmpty()) {
            sentencia += QStringLiteral(" AND CODIGO >= ?");
            valores << m_p.codDesde.trimmed();
        }
        // The upper bound is always present; when it is blank "zz" stands in, which covers the
        // codes of two characters.
        sentencia += QStringLiteral(" AND CODIGO <= ?");
        valores << (m_p.codHasta.trimmed().isEmpty() ? QStringLiteral("zz")
                                                     : m_p.codHasta.trimmed());
        // The range joins the statement when at least one of the four parts is given. Otherwise
        // the concatenated key, computed for each row, is left out of the search.
        if (!QString(m_p.casaDesde + m_p.nroDesde + m_p.casaHasta + m_p.nroHasta)
                 .trimmed()
                 .isEmpty())
            sentencia += RangoComprobantes(valores);
        // Kind 1 runs by date, kinds 5 and 9 by code and then by date. Both orders keep the lines
        // of a voucher together, which RecorroDiario needs to tell where one starts.
        sentencia += m_p.tipo == 1
                         ? QStringLiteral(" ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, RNG ")
                         : QStringLiteral(" ORDER BY CODIGO, FECHA, CASA, NUMERO, LETRA, RNG");
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                        cn.UbicacionCursor, cn);
    }

    QString Clase() const { return m_p.recibos ? QStringLiteral("RC") : QStringLiteral("OP"); }
    // The payment orders and receipts take the codes of their voucher kind; these installations
    // take every code of the range.
    bool Tomo(const QString &codigo)
    {
        // Kinds 1 and 5 leave here too, so the table of voucher codes is not consulted for them in
        // this test.
        if (m_p.tipo != 9 || Instalacion("BOMU") || Instalacion("LOSK"))
            return true;
        // The kind is the two characters after the first 15 of the row, "RC" or "OP". A code
        // without a row gives a blank kind and is passed over.
        return Funcion(codigo).mid(15, 2) == Clase();
    }
    // The voucher code's row: its description, then its voucher kind.
    const QString &Funcion(const QString &codigo)
    {
        // Rows are kept by code for the run, blank ones included, since the same few codes come
        // back with every line. As with Plan, the reference is good until another code is
        // inserted.
        auto it = m_clases.find(codigo);
        if (it == m_clases.end())
            it = m_clases.insert(codigo,
                                 RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo));
        return *it;
    }

    // A journal's row with its concept as the vouchers show it; none when it is passed over: of
    // no amount, or of another voucher kind.
    std::optional<Renglon> RenglonDiario(const Recordset &rst)
    {
        Renglon l = Renglon::De(rst, m_p.extranjera);
        // The amount tested is that of the run's currency, so a line with just a local amount
        // drops out of a foreign listing. The amount goes first because it spares the lookup of
        // the code.
        if (l.importe == 0 || !Tomo(l.codigo))
            return std::nullopt;
        // The cost centre goes before the concept and the pair is cut to 20 characters, so a long
        // concept loses its end and the centre stays whole as far as it fits.
        if (!l.ccosto.isEmpty())
            l.concepto = QString(l.ccosto + QLatin1Char(' ') + l.concepto).left(20);
        return l;
    }
    // Walks the journal's rows taken, telling `renglon` each one with its statement's row and
    // whether it starts a voucher; an interruption, or `renglon` answering false, ends the walk
    // short. True when it reached the end.
    bool RecorroDiario(
        const std::function<bool(const Renglon &, const Recordset &, bool)> &renglon)
    {
        // Shared by the journal and the framed forms, so both take the same rows and split
        // vouchers at the same places. The callback also gets the recordset, still on the row, for
        // columns that Renglon does not carry, such as TALON and BANCO. The last voucher has no
        // row after it to announce its end: the caller must close it once the walk is over.
        Recordset rst;
        AbroDiario(rst);
        const int total = RutinasPemrin::CuentoRegistros(rst);
        std::optional<Renglon> anterior;
        int hechas = 0;
        for (; !rst.Eof(); rst.MoveNext()) {
            if (!Sigo(hechas++, total))
                return false;
            const std::optional<Renglon> l = RenglonDiario(rst);
            if (!l)
                continue;
            // The comparison is with the last row taken and not with the last row read. A row
            // passed over in the middle does not split a voucher, and a voucher whose rows are all
            // passed over never starts.
            const bool nuevo = !anterior || !anterior->MismoComprobante(*l);
            anterior = l;
            if (!renglon(*l, rst, nuevo))
                return false;
        }
        return true;
    }

    // What a payment order or receipt settles, or what it is paid with, as its form shows it.
    struct EntradaFormulario
    {
        QString numero, nombre, vence, importe;
    };

    // Kind 9 on its framed forms: each voucher's accounts beside its means of payment, the total
    // in words and the signatures, in the copies its voucher kind's row asks for.
    void FormulariosOrdenes()
    {
        // The compressed font is set to the normal one before the first form is headed, and it
        // stays so in m_r after the run.
        m_r.FuenteComprimida = m_r.FuenteNormal;
        m_r.TamanoComprimida = m_r.TamanoNormal;
        // The accounts settled: a payment order's debits, a receipt's credits (its debits in
        // this installation); the other side is what pays them.
        const bool cuentasAlDebe = !m_p.recibos || Instalacion("BILT");
        // The state of the voucher being gathered. It is printed when the next one starts, so
        // header, text, both lists and the sum must still be the old voucher's when Formulario is
        // called.
        std::optional<Renglon> comprobante;
        QString texto, concepto;
        std::vector<EntradaFormulario> cuentas, valores;
        double suma = 0;
        bool bien = RecorroDiario([&](const Renglon &l, const Recordset &rst, bool nuevo) {
            if (nuevo) {
                if (comprobante &&
                    !Formulario(*comprobante, texto, concepto, cuentas, valores, suma))
                    return false;
                cuentas.clear();
                valores.clear();
                suma = 0;
                concepto.clear();
                comprobante = l;
                texto = CompletoEspacios(
                    RutinasPemrin::LeoTextoMovimiento(l.fecha, l.codigo, l.casa, l.numero, l.letra),
                    50);
            }
            const Cuenta &c = Plan(l.cuenta);
            const QString nombre =
                c.nombre.isEmpty() ? CompletoEspacios(kInexistente, 30) : c.nombre;
            const QString importe = Importe(l.importe, 16);
            // Splits the lines in two columns. In a payment order with debits of 100 and 50 and a
            // credit of 150, the two debits go left as the accounts settled, and the credit goes
            // right as the means of payment. The right side alone feeds suma, here 150, and the
            // concept shown is that of its last line.
            if (l.debito == cuentasAlDebe) {
                cuentas.push_back({CompletoEspacios(l.cuenta, 12), nombre, {}, importe});
                return true;
            }
            EntradaFormulario v{Blancos(6), nombre.left(16), {}, importe};
            bool conVencimiento = false;
            // A bank account shows the last 6 characters of its cheque number. On receipts an
            // account of type "V" shows those of TALON and the bank's name in place of the
            // account's. The others leave the number blank and carry no due date.
            if (c.tipo == QLatin1String("B")) {
                v.numero = CompletoEspacios(l.nroValor.trimmed().right(6), 6);
                conVencimiento = true;
            } else if (m_p.recibos && c.tipo == QLatin1String("V")) {
                v.numero =
                    CompletoEspacios(rst.Texto(QStringLiteral("TALON")).trimmed().right(6), 6);
                v.nombre = CompletoEspacios(
                    RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI351") +
                                                    rst.Texto(QStringLiteral("BANCO")).trimmed()),
                    16);
                conVencimiento = true;
            }
            // The due date is shown only when it says something, that is when it is valid and
            // differs from the voucher's date.
            if (conVencimiento && l.vencimiento.isValid() && l.vencimiento != l.fecha)
                v.vence = FechaLinea(l.vencimiento);
            valores.push_back(v);
            suma += l.importe;
            concepto = l.concepto;
            return true;
        });
        // Prints the voucher still pending after the last row. When the walk was cut short bien is
        // false and the half gathered one is not printed.
        if (bien && comprobante)
            bien = Formulario(*comprobante, texto, concepto, cuentas, valores, suma);
        m_terminado = bien && m_sigo;
    }

    // One voucher's form in its copies; false when the run must end.
    bool Formulario(const Renglon &c, const QString &texto, const QString &concepto,
                    const std::vector<EntradaFormulario> &cuentas,
                    const std::vector<EntradaFormulario> &valores, double suma)
    {
        // Builds the form as a list of lines first, so that the copies are the same list printed
        // again. The false it returns for a cancelled output, or for a viewer closed on the
        // screen, travels through RecorroDiario and ends the walk.
        RutinasImpresion::ImprimoEncabezado(m_r);
        if (m_r.Cancelado)
            return false;
        // One table row per voucher kind sets the form: characters 18 and 19 the entry lines, 20
        // and 21 the lines fed after a copy, 22 the number of copies.
        const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI141") + Clase() +
                                                             QStringLiteral("F1"));
        const int entradas = int(std::max(cuentas.size(), valores.size()));
        int lineas = fila.mid(18, 2).trimmed().toInt();
        int saltadas = fila.mid(20, 2).trimmed().toInt();
        // Without a set number of lines the form adapts to its entries, between 11 and 33. The
        // other lines of the full frame are 30: 7 of company data, 10 down to the column titles, 1
        // rule, 3 blanks, 7 of totals and amount in words, and 2 for the signatures. With 20
        // entries on a page of 72 lines that leaves 22 to feed.
        if (fila.mid(18, 2).trimmed().isEmpty()) {
            lineas = std::clamp(entradas, 11, 33);
            saltadas = m_r.Lineas - lineas - 30;
        }
        // Without a row the request decides between one copy and two. With a row its digit
        // decides, and a blank or a 0 still prints one copy.
        const int copias =
            fila.isEmpty() ? (m_p.dosCopias ? 2 : 1) : std::max(1, fila.mid(22, 1).toInt());
        // Entries beyond a copy's lines go on further lines before its total: none is left out.
        lineas = std::max(lineas, entradas);
        // The total is rounded once, so the figures and the amount in words come from the same
        // number.
        const double total = Redondeo(suma);
        const QString importe = Importe(total, 16).right(14);
        std::array<qint16, 4> anchos{45, 45, 45, 45};
        std::array<QString, 4> letras;
        RutinasDorsel::ArmoImporteEnLetras(total, QString(), anchos, letras, QString());
        const QString raya = QLatin1Char('|') + QString(77, QLatin1Char('-')) + QLatin1Char('|');
        const QString vacia = QLatin1Char('|') + Blancos(77) + QLatin1Char('|');
        // Every framed line is 79 characters wide: 78 with the left border in the text, and the
        // right border. Lines built by hand keep to the same sum, for example 61 characters and
        // then the 18 of the date with its border.
        const auto enMarco = [](const QString &t) -> QString {
            return CompletoEspacios(t, 78) + QLatin1Char('|');
        };
        const QString fecha = QStringLiteral("Fecha: ") +
                              c.fecha.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("  |");
        // This installation's receipts print just the date line at the top in place of the 7 lines
        // of company data, and one blank line instead of three before the total.
        const bool soloFecha = m_p.recibos && Instalacion("BRAX");
        QStringList copia;
        if (soloFecha) {
            copia << CompletoEspacios(QStringLiteral("| "), 61) + fecha;
        } else {
            const auto &d = DatosGenerales;
            copia << raya
                  << CompletoEspacios(QStringLiteral("| ") + d.NombreEmpresa.trimmed(), 47) +
                         CompletoEspacios(Funcion(c.codigo).left(15), 15) + QLatin1Char(' ') +
                         c.casa + QLatin1Char('-') + c.numero + QStringLiteral("  |")
                  << enMarco(QStringLiteral("| ") + d.Direccion.trimmed())
                  << CompletoEspacios(QStringLiteral("| ") + d.Localidad.trimmed() +
                                          QLatin1Char(' ') + d.Cp.trimmed(),
                                      61) +
                         fecha
                  << enMarco(QStringLiteral("| ") + d.Provincia.trimmed())
                  << enMarco(QStringLiteral("| ") + d.Telefonos.trimmed())
                  << enMarco(QStringLiteral("| ") + d.Cuit.trimmed());
        }
        copia << raya << enMarco(QStringLiteral("| Razon Social: ") + texto) << vacia << vacia
              << vacia << raya << enMarco(QStringLiteral("| CONCEPTO: ") + concepto) << raya
              << QStringLiteral("|NRO.DE CTA   NOMBRE             IMPORTE|CHEQUE BANCO            "
                                "      IMPORTE|")
              << raya;
        // Both columns share the rows, so the shorter list leaves blanks beside the longer. A row
        // is a border, 39, a border, 37 and a border, 79 in all; the left part is 12 + 1 + 12 + 14
        // and the right part 6 + 1 + 16 + 14.
        for (std::size_t k = 0; k < std::size_t(lineas); ++k) {
            QString cuenta = Blancos(39), valor = Blancos(37);
            if (k < cuentas.size()) {
                const EntradaFormulario &a = cuentas[k];
                cuenta = CompletoEspacios(
                    a.numero + QLatin1Char(' ') + a.nombre.left(12) + a.importe.right(14), 39);
            }
            if (k < valores.size()) {
                const EntradaFormulario &v = valores[k];
                // A due date takes the end of the name's place: 9 letters, a blank and the date
                // share the 16 characters.
                const QString nombre =
                    v.vence.isEmpty() ? v.nombre : v.nombre.left(9) + QLatin1Char(' ') + v.vence;
                valor = CompletoEspacios(v.numero + QLatin1Char(' ') +
                                             CompletoEspacios(nombre, 16) + v.importe.right(14),
                                         37);
            }
            copia << QLatin1Char('|') + cuenta + QLatin1Char('|') + valor + QLatin1Char('|');
        }
        copia << raya;
        for (int k = soloFecha ? 1 : 3; k > 0; --k)
            copia << vacia;
        copia << QStringLiteral("|            | T O T A L :") + importe +
                     QStringLiteral("|         | T O T A L  :") + importe + QLatin1Char('|')
              << raya
              << QStringLiteral("Recibi la suma de ") +
                     (m_p.extranjera ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal)
                         .trimmed() +
                     QStringLiteral(": ") + letras[0]
              << letras[1] << QString() << QString() << QString();
        if (m_p.recibos)
            copia << Blancos(41) + QStringLiteral("__________________  __________________")
                  << Blancos(47) + QStringLiteral("Firma             Aclaracion  ");
        else
            copia << QStringLiteral("__________________  __________________   __________________  "
                                    "__________________")
                  << QStringLiteral("      Firma           Nro Documento           V. emisor      "
                                    "   Firma Autor. ");
        for (int n = 0; n < copias; ++n) {
            for (const QString &linea : copia) {
                m_r.Linea = linea;
                RutinasImpresion::ImprimoLinea(m_r);
                if (m_r.Cancelado)
                    return false;
            }
            RutinasPemrin::SaltoPagina(m_r, saltadas);
            if (m_r.Cancelado)
                return false;
        }
        // Counts vouchers and not copies; Corro needs at least one to keep the output.
        ++m_formularios;
        // On the screen each form is a page of its own, shown at once. If the viewer leaves
        // CodigoConsulta at "FIN" the user wants no more, and the false returned here stops the
        // walk.
        if (m_r.Destino == QLatin1String("P")) {
            RutinasImpresion::MuestroPaginaPantalla(m_r);
            if (CodigoConsulta == QLatin1String("FIN"))
                return false;
        }
        return true;
    }

    // The journal of kinds 1, 5 and 9, as four steps around RecorroDiario: a voucher's header, its
    // total, its close and the run's or month's totals. They share the sums and the pending
    // voucher declared below, so their order in the row callback matters.
    void Diario()
    {
        // The month's totals and its own pages are the printer's, and every output's in the
        // payment orders' and receipts' journal.
        const bool porMes = m_r.Destino == QLatin1String("I") || m_p.tipo == 9;
        double debitos = 0, creditos = 0;
        double totalDebitos = 0, totalCreditos = 0;
        std::optional<Renglon> comprobante;
        QString texto;
        // Set when a month is closed and used up by the next voucher header, which then starts the
        // page. When only unbalanced vouchers print, the new page waits for the next one of those.
        bool hojaNueva = false;
        const auto lineaComprobante = [&](const Renglon &c) {
            Linea(QString(QString(35, QLatin1Char('-')) + QStringLiteral("---FECHA: ") +
                          FechaLinea(c.fecha) + QStringLiteral("  COD.COMP.: ") + c.codigo +
                          QStringLiteral("  NRO.COMPR.: ") +
                          RutinasDorsel::FormateoNumeroComprobante(c.casa + c.numero,
                                                                   DatosGenerales.PAIS) +
                          QStringLiteral("---") + QString(35, QLatin1Char('-')))
                      .left(131),
                  std::exchange(hojaNueva, false));
        };
        const auto lineaTotal = [&] {
            CeldasTotal({{1, Texto(texto)}, {12, Cifra(debitos)}, {13, Cifra(creditos)}});
            Linea(CompletoEspacios(texto, 78) + Importe(debitos) + QLatin1Char(' ') +
                  Importe(creditos));
        };
        // Closes the voucher held in comprobante. With sinBalanceo its header is printed here too,
        // since whether it balances is known only after its last line: debits of 100 against
        // credits of 90 print, equal sides leave no trace. Without it the header is already out
        // and just the total follows.
        const auto cierro = [&] {
            if (m_p.sinBalanceo) {
                if (Redondeo(debitos - creditos) != 0) {
                    lineaComprobante(*comprobante);
                    lineaTotal();
                }
            } else if (debitos != 0 || creditos != 0) {
                if (m_nivel == 1)
                    Linea(Blancos(78) + QString(19, QLatin1Char('=')) + QLatin1Char(' ') +
                          QString(19, QLatin1Char('=')));
                lineaTotal();
                // The payment orders and receipts stand apart.
                if (m_p.tipo == 9)
                    Linea(QString());
            }
            debitos = creditos = 0;
        };
        // Prints the totals and sets them back to zero. Where months are closed, the last call at
        // the end of the run therefore shows the last month alone; elsewhere it shows the whole
        // run.
        const auto totales = [&] {
            CeldasTotal({{1, Texto(QStringLiteral("TOTAL"))},
                         {12, Cifra(totalDebitos)},
                         {13, Cifra(totalCreditos)}});
            Linea(CompletoEspacios(QStringLiteral("TOTAL DEBITOS Y CREDITOS:"), 78) +
                  Importe(totalDebitos) + QLatin1Char(' ') + Importe(totalCreditos));
            totalDebitos = totalCreditos = 0;
        };
        const auto renglon = [&](const Renglon &l, const Recordset &, bool nuevo) {
            if (nuevo) {
                if (comprobante) {
                    cierro();
                    // Looks at two vouchers in a row. Under the order by code of kinds 5 and 9,
                    // the dates start again with each code, so the same month can be closed more
                    // than once. The old voucher was closed just before, because its amounts
                    // belong to the month being totalled.
                    if (porMes && (comprobante->fecha.year() != l.fecha.year() ||
                                   comprobante->fecha.month() != l.fecha.month())) {
                        totales();
                        hojaNueva = true;
                    }
                }
                // Replaced only now, after cierro and the month's check have used the previous
                // voucher.
                comprobante = l;
                texto = CompletoEspacios(
                    RutinasPemrin::LeoTextoMovimiento(l.fecha, l.codigo, l.casa, l.numero, l.letra),
                    50);
                if (!m_p.sinBalanceo)
                    lineaComprobante(l);
            }
            const QString nombre = Nombre(l.cuenta);
            const QString mostrado = nombre.isEmpty() ? CompletoEspacios(kInexistente, 30) : nombre;
            (l.debito ? debitos : creditos) += l.importe;
            (l.debito ? totalDebitos : totalCreditos) += l.importe;
            // At level 2 the line counts in the sums but is not printed. This has to come after
            // the additions.
            if (m_nivel != 1)
                return true;
            // A credit's name stands one column further right than a debit's, so the side shows in
            // the name as well; both come to the same width and the columns after it do not move.
            const QString lado = l.debito ? QString(mostrado + QLatin1Char(' '))
                                          : QString(QLatin1Char(' ') + mostrado);
            Celdas({{1, Fecha(l.fecha)},
                    {2, Texto(l.codigo)},
                    {3, Texto(l.casa)},
                    {4, Texto(l.numero)},
                    {5, Texto(l.cuenta)},
                    {6, Texto(mostrado)},
                    {7, Texto(l.clearing)},
                    {8, Fecha(l.vencimiento)},
                    {9, Texto(l.valor)},
                    {10, Texto(l.nroValor)},
                    {11, Texto(l.asociado)},
                    {l.debito ? 12 : 13, Cifra(l.importe)},
                    {14, Texto(l.concepto.left(13))}});
            Linea(CompletoEspacios(l.cuenta, 12) + QLatin1Char(' ') + lado + QLatin1Char(' ') +
                  l.clearing + QLatin1Char(' ') + FechaCorta(l.vencimiento) + QLatin1Char(' ') +
                  l.valor + QLatin1Char(' ') + l.nroValor + QLatin1Char(' ') + l.asociado +
                  QLatin1Char(' ') + (l.debito ? Importe(l.importe) : Blancos(19)) +
                  QLatin1Char(' ') + (l.debito ? Blancos(19) : Importe(l.importe)) +
                  QLatin1Char(' ') + CompletoEspacios(l.concepto, 13));
            // Goes on even if Linea failed: m_sigo is false by then, and the next call of Sigo
            // ends the walk.
            return true;
        };
        if (!RecorroDiario(renglon))
            return;
        if (comprobante)
            cierro();
        totales();
        m_terminado = m_sigo;
    }

    // The source of the account loop: a group's rows, or the accounts of the range in order.
    void Cuentas()
    {
        // A blank group becomes "00", which means no group. Titulo pads it in the same way, so
        // title and source agree.
        const QString grupo = m_p.grupo.trimmed().rightJustified(2, QLatin1Char('0'));
        const QString desde = m_p.ctaDesde.trimmed();
        // The upper bound is filled with z up to 12 characters: "11" becomes "11zzzzzzzzzz" and
        // takes in the accounts that start with 11, and a blank bound becomes 12 z's and takes
        // them all.
        const QString hasta =
            QString(m_p.ctaHasta.trimmed() + QString(12, QLatin1Char('z'))).left(12);
        Recordset fuente;
        const bool porGrupo = grupo != QLatin1String("00");
        if (porGrupo) {
            RutinasPemrin::AbroFilasTablas(fuente, QStringLiteral("CLAVE,FUNCION"),
                                           QStringLiteral("SI721") + grupo);
        } else {
            QString orden = QStringLiteral(" ORDER BY CTCONTABLE");
            if (m_p.orden == QLatin1String("C"))
                orden = QStringLiteral(" ORDER BY NROCUENTA");
            else if (m_p.orden == QLatin1String("A"))
                orden = QStringLiteral(" ORDER BY NOMCUENTA");
            else if (m_p.orden == QLatin1String("T"))
                orden = QStringLiteral(" ORDER BY TIPOCUENTA");
            // The account number ends every order, so that equal names or types list alike.
            if (m_p.orden != QLatin1String("C"))
                orden += QStringLiteral(", NROCUENTA");
            clsConexion &cn = *ConexionGestion;
            RutinasBaseDatos::AbroRecordset(
                fuente,
                QStringLiteral("SELECT * FROM PLANCTAS WHERE ") +
                    (desde.isEmpty() ? QString() : QStringLiteral("NROCUENTA >= ? AND ")) +
                    QStringLiteral("NROCUENTA <= ?") + orden,
                desde.isEmpty() ? QVariantList{hasta} : QVariantList{desde, hasta}, cn.TipoDeCursor,
                cn.UbicacionCursor, cn);
        }
        const int total = RutinasPemrin::CuentoRegistros(fuente);
        int hechas = 0;
        bool primera = true;
        for (; !fuente.Eof(); fuente.MoveNext()) {
            if (!Sigo(hechas++, total))
                return;
            // Each row leads to a Cuenta in one of two ways: a group's row names an account that
            // is then read from the chart, while the range's row is the chart's own. fila hides
            // the difference for the fields read below.
            Cuenta c;
            Recordset plan;
            if (porGrupo) {
                const QString funcion = fuente.Texto(QStringLiteral("FUNCION"));
                c.numero = funcion.left(12).trimmed();
                // In a group the currency belongs to the account: character 13 of the row, where
                // anything but "L", a blank included, means foreign. The run's own currency does
                // not count here.
                c.extranjera = funcion.mid(13, 1) != QLatin1String("L");
                // A group may name an account that the chart lacks. It gets a line saying so and
                // the loop goes on, so the reader of the listing can see the gap.
                if (c.numero.isEmpty() || RutinasPemrin::AbroPlanCuentas(plan, c.numero) <= 0) {
                    if (!Linea(CompletoEspacios(c.numero, 12) + QStringLiteral("  ") +
                               kInexistente))
                        return;
                    continue;
                }
            } else {
                c.extranjera = m_p.extranjera;
            }
            const Recordset &fila = porGrupo ? plan : fuente;
            c.numero = fila.Texto(QStringLiteral("NROCUENTA")).trimmed();
            c.nombre = CompletoEspacios(fila.Texto(QStringLiteral("NOMCUENTA")), 30);
            c.tipo = fila.Texto(QStringLiteral("TIPOCUENTA")).trimmed();
            c.moneda = fila.Texto(QStringLiteral("CODMONEDA")).trimmed();
            c.contable = CompletoEspacios(fila.Texto(QStringLiteral("CTCONTABLE")), 12);
            // The range is tested again here because a group's accounts come from the table and
            // have not passed through the range of the statement.
            if (!desde.isEmpty() && Mayor(desde, c.numero))
                continue;
            if (Mayor(c.numero, hasta))
                break;
            // Kind 3 follows values as they fall due, which is asked of bank accounts, type "B",
            // alone.
            if (m_p.tipo == 3 && c.tipo != QLatin1String("B"))
                continue;
            // tipoCta is matched against the account's currency code, not against its type. Kind 6
            // does not apply it.
            if (m_p.tipo != 6 && !m_p.tipoCta.trimmed().isEmpty() &&
                c.moneda.compare(m_p.tipoCta.trimmed(), Qt::CaseInsensitive) != 0)
                continue;
            if (!m_p.seleccion.isEmpty() && !m_p.seleccion.contains(c.numero, Qt::CaseInsensitive))
                continue;
            // The exchange gives true to the first account that passes the filters and false to
            // the others; the ledger uses it to avoid a page change before its first account.
            if (!UnaCuenta(c, std::exchange(primera, false)))
                return;
        }
        FinCuentas();
        m_terminado = m_sigo;
    }

    // Every movement of the account in the period (kind 3: from the first one, by due date),
    // in the account's currency.
    std::vector<Renglon> Movimientos(const Cuenta &c) const
    {
        // The voucher's text comes with each line, read once for the whole account.
        QString sentencia = QStringLiteral(
            "SELECT MOVFDOSI.*, MOVFDOSC.TEXTO AS TEXTOMOV FROM MOVFDOSI LEFT JOIN MOVFDOSC ON "
            "MOVFDOSC.FECHA = MOVFDOSI.FECHA AND MOVFDOSC.CODIGO = MOVFDOSI.CODIGO AND "
            "MOVFDOSC.CASA = MOVFDOSI.CASA AND MOVFDOSC.NUMERO = MOVFDOSI.NUMERO AND "
            "MOVFDOSC.LETRA = MOVFDOSI.LETRA WHERE MOVFDOSI.FECHA >= ? AND MOVFDOSI.CUENTA = ?");
        // The account's currency is not a condition of the statement: it only selects the amount
        // column when the rows become lines.
        QVariantList valores{m_desde, c.numero};
        // Kind 3 has no upper date. Saldos starts from the balance of everything posted and takes
        // out what is not yet due, so it also needs the movements dated after the to date.
        if (m_p.tipo != 3) {
            sentencia += QStringLiteral(" AND MOVFDOSI.FECHA <= ?");
            valores << m_hasta;
        }
        // The order by due date is what lets Detalle group its lines by a change of date; the
        // order by date does the same for the months of the ledger.
        sentencia +=
            QStringLiteral(" ORDER BY MOVFDOSI.CUENTA, ") +
            (m_p.tipo == 3 ? QStringLiteral("MOVFDOSI.FVTO") : QStringLiteral("MOVFDOSI.FECHA")) +
            QStringLiteral(", MOVFDOSI.CODIGO , MOVFDOSI.CASA , MOVFDOSI.NUMERO , "
                           "MOVFDOSI.LETRA, MOVFDOSI.RNG");
        // Read forward, each row let go once it is a line: the lines are what the account's
        // passes walk, not the rows besides them. Not as a cursor of the server: no statement
        // runs between its rows, and on PostgreSQL an account's blocks fetched one by one cost
        // more than its rows in one answer.
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 0, cn.UbicacionCursor, cn);
        rst.SoloFilaActual();
        const Renglon::Columnas columnas = Renglon::Columnas::De(rst, c.extranjera);
        const int texto = rst.Indice(QStringLiteral("TEXTOMOV"));
        std::vector<Renglon> renglones;
        for (; !rst.Eof(); rst.MoveNext()) {
            // The positions found before the loop serve every row. The text is added afterwards
            // because De does not know the joined column.
            renglones.push_back(Renglon::De(rst, columnas));
            renglones.back().texto = rst.Fields(texto).toString().trimmed();
        }
        return renglones;
    }

    // Works out an account's opening and closing balance and hands them to the kind's own method,
    // or prints the single line of kinds 4 and 6. Returns false when the run must end; an account
    // with nothing to show returns true and is passed over.
    bool UnaCuenta(const Cuenta &c, bool primera)
    {
        double local = 0, extranjero = 0;
        RutinasPemrin::CalculoSaldoCuentaFondos(m_p.tipo == 3 ? QDate(3099, 12, 31) : m_hasta,
                                                c.numero, local, extranjero, c.tipo);
        const double saldo = c.extranjera ? RutinasGenerales::RedondeoDosDecimales(extranjero)
                                          : RutinasGenerales::RedondeoImportes(local);
        // These types carry a balance from one period to the next; the others start from zero in
        // each listing. The size test is needed because contains is also true for an empty text
        // and for a run of letters such as "EV".
        const bool guardaSaldo = Instalacion("KOSP") ||
                                 (c.tipo.size() == 1 && QStringLiteral("BEVWTR").contains(c.tipo));
        const std::vector<Renglon> todos = Movimientos(c);
        std::vector<const Renglon *> renglones;
        // The opening balance is found backwards, from the closing balance and the movements. A
        // closing of 500 after debits of 300 and credits of 100 gives 500 - 300 + 100 = 300.
        double anterior = guardaSaldo ? saldo : 0;
        double debitos = 0, creditos = 0;
        for (const Renglon &l : todos) {
            if (!c.extranjera && l.importe == 0)
                continue;
            renglones.push_back(&l);
            if (l.fecha <= m_hasta)
                anterior += l.debito ? -l.importe : l.importe;
            (l.debito ? debitos : creditos) += l.importe;
        }
        // Added before the kinds part ways, so FinCuentas gets the debits and credits even of
        // accounts that print no line.
        m_debitos += debitos;
        m_creditos += creditos;
        if (m_p.tipo == 3)
            return Saldos(c, saldo, renglones, todos);
        double actual = guardaSaldo ? saldo : 0;
        // Without a kept balance the opening worked out above is dropped, and the closing is just
        // the period's debits less its credits.
        if (!guardaSaldo) {
            anterior = 0;
            actual = Redondeo(debitos - creditos);
        }
        // Kind 6 shows no balances. Clearing them here makes the test below depend on the debits
        // and credits alone, so an idle account with an old balance is not listed.
        if (m_p.tipo == 6)
            anterior = actual = 0;
        anterior = Redondeo(anterior);
        if (m_p.tipo == 2)
            return LibroMayor(c, anterior, actual, debitos, creditos, renglones, primera);
        if (anterior == 0 && actual == 0 && debitos == 0 && creditos == 0)
            return true;
        m_anterior += anterior;
        m_actual += actual;
        // At level 2 the account counts in the totals of the run and prints no line of its own.
        if (m_nivel != 1)
            return true;
        if (m_p.tipo == 4) {
            Celdas({{1, Texto(c.numero)},
                    {2, Texto(c.nombre)},
                    {3, Cifra(anterior)},
                    {4, Cifra(debitos)},
                    {5, Cifra(creditos)},
                    {6, Cifra(actual)}});
            return Linea(CompletoEspacios(c.numero, 12) + QLatin1Char(' ') + c.nombre +
                         QLatin1Char(' ') + Importe(anterior) + QLatin1Char(' ') +
                         Importe(debitos) + QLatin1Char(' ') + Importe(creditos) +
                         QLatin1Char(' ') + Importe(actual));
        }
        const double neto = Redondeo(debitos - creditos);
        Celdas({{1, Texto(c.contable)},
                {2, Texto(c.nombre)},
                {3, Cifra(debitos)},
                {4, Cifra(creditos)},
                {5, Cifra(neto)}});
        return Linea(c.contable + QLatin1Char(' ') + c.nombre + QStringLiteral("  ") +
                     Importe(debitos) + QLatin1Char(' ') + Importe(creditos) + QLatin1Char(' ') +
                     Importe(neto));
    }

    // The line of opening, debits, credits and closing that the ledger's totals share.
    QString Sumas(const QString &cabeza, double anterior, double debitos, double creditos,
                  double actual) const
    {
        // The two amounts in the middle take 18 characters and the balances 19. A change here has
        // to be repeated in the rule of equal signs that LibroMayor draws over them.
        return CompletoEspacios(cabeza, 50) + Importe(anterior) + Derecha18(debitos) +
               QLatin1Char(' ') + Derecha18(creditos) + Blancos(4) + Importe(actual);
    }

    // Kind 2: the account's movements with their month totals and the account's total.
    bool LibroMayor(const Cuenta &c, double anterior, double actual, double debitos,
                    double creditos, const std::vector<const Renglon *> &renglones, bool primera)
    {
        if (anterior == 0 && actual == 0 && debitos == 0 && creditos == 0)
            return true;
        m_anterior += anterior;
        m_actual += actual;
        // The page change waits in this flag until the account's heading is printed, and the
        // heading uses it up. An account that prints nothing thus leaves no empty page.
        bool hoja = m_p.cambioHoja && !primera;
        const auto cabeza = [&] {
            Celdas({{1, Texto(c.numero)}, {2, Texto(c.nombre)}});
            return Linea(CompletoEspacios(c.numero, 12) + QLatin1Char(' ') + c.nombre,
                         std::exchange(hoja, false));
        };
        // The balance at the start of the current month. It moves at each month's close: an
        // opening of 100 with debits of 50 and credits of 20 closes at 130, which opens the next
        // month. Without month totals it stays at the account's opening and the two sums run
        // through the whole period, so the running balance below holds in both cases.
        double mesAnterior = anterior;
        double mesDebitos = 0, mesCreditos = 0;
        const auto cierroMes = [&](const QDate &mes) {
            const double cierre = Redondeo(mesAnterior + mesDebitos - mesCreditos);
            Linea(QString());
            CeldasTotal({{1, Texto(QStringLiteral("TOTAL MES"))},
                         {2, Texto(mes.toString(QStringLiteral("MMyy")))},
                         {9, Cifra(mesAnterior)},
                         {10, Cifra(mesDebitos)},
                         {11, Cifra(mesCreditos)},
                         {12, Cifra(cierre)}});
            Linea(Sumas(Blancos(5) + QStringLiteral("TOTAL MES ") +
                            mes.toString(QStringLiteral("MMyy")),
                        mesAnterior, mesDebitos, mesCreditos, cierre));
            mesAnterior = cierre;
            mesDebitos = mesCreditos = 0;
        };
        bool abierta = false;
        QDate mes;
        for (const Renglon *l : renglones) {
            if (!abierta) {
                if (!cabeza())
                    return false;
                abierta = true;
            }
            // Closed before the new line is added, with the date of the line before it, which is
            // still in mes. An invalid mes means that no line has come yet.
            if (m_p.totalMes && mes.isValid() &&
                (mes.year() != l->fecha.year() || mes.month() != l->fecha.month()))
                cierroMes(mes);
            mes = l->fecha;
            (l->debito ? mesDebitos : mesCreditos) += l->importe;
            if (m_nivel != 1)
                continue;
            const double corriente = Redondeo(mesAnterior + mesDebitos - mesCreditos);
            // The running balance takes the place of the concept on paper and of the E.F.E. code
            // in the cells, and only when month totals were asked for as well.
            const bool saldoEnLinea = m_p.totalMes && m_p.conSaldo;
            const QString &texto = l->texto;
            // Bank accounts show the reconciliation date where the others show the associated
            // code.
            const QString asociado =
                c.tipo == QLatin1String("B") ? FechaCorta(l->conciliacion) : l->asociado;
            if (m_celdas)
                Celdas({{1, Fecha(l->fecha)},
                        {2, Texto(l->codigo)},
                        {3, Texto(l->casa)},
                        {4, Texto(l->numero)},
                        {5, Texto(l->clearing)},
                        {6, Fecha(l->vencimiento)},
                        {7, Texto(l->valor)},
                        {8, Texto(l->nroValor)},
                        {9, c.tipo == QLatin1String("B") ? Fecha(l->conciliacion)
                                                         : Texto(l->asociado)},
                        {l->debito ? 10 : 11, Cifra(l->importe)},
                        {12, saldoEnLinea ? Cifra(corriente) : Texto(l->efe)},
                        {13, Texto(l->concepto.left(15))},
                        {14, Texto(texto.left(20))}});
            if (!Linea(CompletoEspacios(QLatin1Char(' ') + texto.left(20), 22) +
                       FechaLinea(l->fecha) + QLatin1Char(' ') + l->codigo + QLatin1Char(' ') +
                       CompletoEspacios(RutinasDorsel::FormateoNumeroCorto(l->casa + l->numero,
                                                                           DatosGenerales.PAIS),
                                        13) +
                       QLatin1Char(' ') + l->clearing + QLatin1Char(' ') +
                       FechaCorta(l->vencimiento) + QLatin1Char(' ') + l->valor + QLatin1Char(' ') +
                       l->nroValor + (l->debito ? Derecha18(l->importe) : Blancos(18)) +
                       QLatin1Char(' ') + (l->debito ? Blancos(18) : Derecha18(l->importe)) +
                       QLatin1Char(' ') + asociado + QLatin1Char(' ') +
                       (saldoEnLinea ? Importe(corriente, 15) : CompletoEspacios(l->concepto, 15))))
                return false;
        }
        // The last month has no line after it to close it.
        if (m_p.totalMes && mes.isValid())
            cierroMes(mes);
        // An account with balances but no movements has not had its heading yet; it gets it here,
        // so that the total never stands alone.
        if (!abierta && !cabeza())
            return false;
        // The 69 blanks are the 50 of the total's label and the 19 of its opening balance, which
        // puts the rules over the debits and the credits.
        if (m_nivel == 1 && debitos + creditos != 0)
            Linea(Blancos(69) + QString(18, QLatin1Char('=')) + QLatin1Char(' ') +
                  QString(18, QLatin1Char('=')));
        CeldasTotal({{1, Texto(QStringLiteral("TOTAL"))},
                     {2, Texto(c.numero)},
                     {3, Texto(c.nombre)},
                     {9, Cifra(anterior)},
                     {10, Cifra(debitos)},
                     {11, Cifra(creditos)},
                     {12, Cifra(actual)}});
        return Linea(
            Sumas(Blancos(5) + QStringLiteral("TOT. ") + c.numero + QLatin1Char(' ') + c.nombre,
                  anterior, debitos, creditos, actual));
    }

    // Kind 3: the six balances of a bank account as its values fall due, and their detail.
    bool Saldos(const Cuenta &c, double saldo, const std::vector<const Renglon *> &renglones,
                const std::vector<Renglon> &todos)
    {
        // Read once for the run, as the business days depend on the to date alone. Detalle reads
        // the same member and may be called only after this.
        if (!m_vencimientos) {
            m_vencimientos = Vencimientos();
        }
        const std::array<QDate, 4> &d = *m_vencimientos;
        // limites[k] is the last due date that balance k takes in. The first entry is a filler:
        // balance 0 has its own test, as it stops before D0 while the others include their day.
        const std::array<QDate, 6> limites{QDate(), d[0], d[1], d[2], d[3], kUltimoDia};
        std::array<double, 6> baldes;
        // Each balance starts from the account's full balance, with every movement in it, and the
        // loop takes out what falls due later. A movement without a due date is never taken out
        // and counts in all six.
        baldes.fill(saldo);
        for (const Renglon *l : renglones) {
            if (!l->vencimiento.isValid())
                continue;
            // Takes the movement back: a debit is subtracted, a credit added. With a balance of
            // 1000 and one debit of 200 due on d[1], balances 0 and 1 come to 800, and the later
            // ones, which include that day, stay at 1000.
            const double fuera = l->debito ? -l->importe : l->importe;
            if (l->vencimiento >= d[0])
                baldes[0] = Redondeo(baldes[0] + fuera);
            for (std::size_t k = 1; k < baldes.size(); ++k)
                if (l->vencimiento > limites[k])
                    baldes[k] = Redondeo(baldes[k] + fuera);
        }
        // The detail opens with balance 0, the one before D0, and lists what falls due from D0 on,
        // so its last running balance continues from the first column of the line printed after
        // it.
        if (m_p.detalle && !renglones.empty() && !Detalle(c, baldes[0], todos))
            return false;
        for (std::size_t k = 0; k < baldes.size(); ++k)
            m_baldes[k] += baldes[k];
        if (m_nivel != 1)
            return true;
        // Four letters of the name are all that fits: 12 + 1 + 4 and six amounts of 19 fill the
        // 131 columns.
        QString linea = CompletoEspacios(c.numero, 12) + QLatin1Char(' ') + c.nombre.left(4);
        Celdas({{1, Texto(c.numero)}, {2, Texto(c.nombre.left(4))}});
        for (std::size_t k = 0; k < baldes.size(); ++k) {
            linea += Importe(baldes[k]);
            CeldasListado[k + 3] = Cifra(baldes[k]);
        }
        return Linea(linea);
    }

    // The movements not yet due on D0, by due date, from the balance before them.
    bool Detalle(const Cuenta &c, double anterior, const std::vector<Renglon> &todos)
    {
        const QDate dia = (*m_vencimientos)[0];
        double corriente = anterior;
        double debitos = 0, creditos = 0;
        QDate grupo;
        bool empezado = false;
        // Carries the balance over the due date just finished. This must happen whatever is
        // printed: the totals show only when the movements are left out, and otherwise a blank
        // line separates the dates.
        const auto cierro = [&] {
            corriente = Redondeo(corriente + debitos - creditos);
            if (m_p.sinMovimientos) {
                CeldasTotal({{2, Texto(QStringLiteral("TOTAL"))},
                             {10, Cifra(debitos)},
                             {11, Cifra(creditos)},
                             {13, Cifra(corriente)}});
                Linea(CompletoEspacios(Blancos(27) + QStringLiteral("TOTAL"), 55) +
                      Importe(debitos) + Importe(creditos) + Importe(corriente));
            } else {
                Linea(QString());
            }
            debitos = creditos = 0;
        };
        for (const Renglon &l : todos) {
            // What was due before D0 is already in the opening balance, and what has no due date
            // is in every balance, so neither is listed.
            if (!l.vencimiento.isValid() || l.vencimiento < dia)
                continue;
            // The heading waits for the first line that qualifies; an account with nothing due
            // from D0 on prints no detail at all.
            if (!empezado) {
                empezado = true;
                Celdas({{1, Texto(c.numero)},
                        {2, Texto(c.nombre)},
                        {12, Texto(QStringLiteral("SALDO ANTERIOR"))},
                        {13, Cifra(anterior)}});
                if (!Linea(CompletoEspacios(
                               CompletoEspacios(c.numero, 12) + QLatin1Char(' ') + c.nombre, 77) +
                           QStringLiteral("SALDO ANTERIOR: ") + Importe(anterior)))
                    return false;
            }
            // Relies on the statement's order by FVTO. An invalid grupo means that no date is open
            // yet, so there is nothing to close before the first.
            if (l.vencimiento != grupo) {
                if (grupo.isValid())
                    cierro();
                grupo = l.vencimiento;
                Linea(QStringLiteral("FECHA: ") + FechaCorta(grupo));
            }
            (l.debito ? debitos : creditos) += l.importe;
            // Only the printing is skipped; the amount was added above, and the date's total needs
            // it.
            if (m_p.sinMovimientos)
                continue;
            Celdas({{2, Texto(QStringLiteral("FECHA: ") + FechaCorta(grupo))},
                    {3, Fecha(l.fecha)},
                    {4, Texto(l.codigo)},
                    {5, Texto(l.casa)},
                    {6, Texto(l.numero)},
                    {7, Texto(l.clearing)},
                    {8, Texto(l.valor)},
                    {9, Texto(l.nroValor)},
                    {l.debito ? 10 : 11, Cifra(l.importe)},
                    {12, Texto(l.concepto)}});
            if (!Linea(Blancos(18) + FechaLinea(l.fecha) + QLatin1Char(' ') + l.codigo +
                       QLatin1Char(' ') +
                       CompletoEspacios(RutinasDorsel::FormateoNumeroCorto(l.casa + l.numero,
                                                                           DatosGenerales.PAIS),
                                        13) +
                       QLatin1Char(' ') + l.clearing + QLatin1Char(' ') + l.valor +
                       QLatin1Char(' ') + l.nroValor +
                       (l.debito ? Derecha18(l.importe) : Blancos(18)) + QLatin1Char(' ') +
                       (l.debito ? Blancos(18) : Derecha18(l.importe)) + QLatin1Char(' ') +
                       l.concepto))
                return false;
        }
        if (grupo.isValid())
            cierro();
        return m_sigo;
    }

    // The cash accounts' flows of a period summed by concept code, in the currency of the run.
    QHash<QString, double> Flujos(const QDate &desde, const QDate &hasta) const
    {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT CODEFE, SUM(") + ImporteConSigno() +
                QStringLiteral(") AS IMPORTE FROM MOVFDOSI,PLANCTAS WHERE MOVFDOSI.FECHA >= ? AND "
                               "MOVFDOSI.FECHA <= ? AND MOVFDOSI.CUENTA=PLANCTAS.NROCUENTA AND "
                               "PLANCTAS.CTAEFE='S' GROUP BY CODEFE ORDER BY CODEFE"),
            {desde, hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // The codes are brought to three characters, so two groups of the statement can end on the
        // same key; adding instead of assigning keeps both amounts.
        QHash<QString, double> flujos;
        for (; !rst.Eof(); rst.MoveNext())
            flujos[CompletoEspacios(rst.Texto(QStringLiteral("CODEFE")), 3)] +=
                rst.Fields(QStringLiteral("IMPORTE")).toDouble();
        return flujos;
    }
    // The signed amount columns, unlike the ones Renglon reads: these sums do not look at DH.
    QString ImporteConSigno() const
    {
        return m_p.extranjera ? QStringLiteral("IMPSEXTR") : QStringLiteral("IMPSLOCAL");
    }
    // The balance of the cash accounts at the end of the day.
    double Caja(const QDate &fecha) const
    {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT SUM(") + ImporteConSigno() +
                QStringLiteral(") AS SALDOMON FROM MOVFDOSI, PLANCTAS WHERE MOVFDOSI.FECHA <= ? "
                               "AND MOVFDOSI.CUENTA=PLANCTAS.NROCUENTA AND PLANCTAS.CTAEFE='S'"),
            {fecha}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // A sum over no rows still returns one row, with a NULL in it, so an empty history has to
        // come out as 0 here.
        return rst.Eof() ? 0 : Redondeo(rst.Fields(QStringLiteral("SALDOMON")).toDouble());
    }

    // Kind 0 at level 1: the cash flows by concept of the period beside the year before.
    void Flujo()
    {
        struct Concepto
        {
            QString codigo, descripcion;
            double actual = 0, anterior = 0;
        };
        // The first entry gathers the flows without a code, under three blanks. The others come
        // from the concept table, whose key holds the code after its first 5 characters. Every
        // code is brought to three characters, which the reads of characters 0 and 1 further down
        // depend on.
        std::vector<Concepto> conceptos{
            {Blancos(3), CompletoEspacios(QStringLiteral("Sin Codigo"), 30)}};
        Recordset tabla;
        if (RutinasPemrin::AbroFilasTablas(tabla, QStringLiteral("CLAVE,FUNCION"),
                                           QStringLiteral("SI911")))
            for (; !tabla.Eof(); tabla.MoveNext())
                conceptos.push_back(
                    {CompletoEspacios(tabla.Texto(QStringLiteral("CLAVE")).mid(5, 3), 3),
                     CompletoEspacios(tabla.Texto(QStringLiteral("FUNCION")), 30)});
        // The year before has the same days. Qt turns a 29 February into 28 February when the
        // target year has none.
        const QDate desdeAnterior = m_desde.addYears(-1), hastaAnterior = m_hasta.addYears(-1);
        // Adds a period's flows to the member given, actual or anterior, so both columns follow
        // the same rules. Only the first concept with the code takes the amount, and case is
        // ignored.
        const auto sumo = [&](const QHash<QString, double> &flujos, double Concepto::*periodo) {
            for (auto it = flujos.begin(); it != flujos.end(); ++it)
                for (Concepto &c : conceptos)
                    if (c.codigo.compare(it.key(), Qt::CaseInsensitive) == 0) {
                        // Expenses are shown as positive figures: a flow of -500 on a code
                        // starting with E is kept as 500. neto turns it back wherever incomes and
                        // expenses are added together.
                        const double v =
                            c.codigo.startsWith(QLatin1Char('E')) ? -it.value() : it.value();
                        c.*periodo = Redondeo(c.*periodo + v);
                        break;
                    }
        };
        sumo(Flujos(m_desde, m_hasta), &Concepto::actual);
        sumo(Flujos(desdeAnterior, hastaAnterior), &Concepto::anterior);
        const auto par = [this](const QString &cabeza, double actual, double anterior) {
            Celdas({{2, Texto(cabeza.trimmed())}, {3, Cifra(actual)}, {4, Cifra(anterior)}});
            return Linea(CompletoEspacios(cabeza, 36) + Importe(actual, 21) + QLatin1Char(' ') +
                         Importe(anterior, 21));
        };
        const std::pair<QChar, const char *> secciones[] = {{QLatin1Char(' '), "SIN CODIGO"},
                                                            {QLatin1Char('A'), "INGRESOS"},
                                                            {QLatin1Char('E'), "EGRESOS"}};
        for (const auto &[letra, nombre] : secciones) {
            bool abierta = false;
            for (const Concepto &c : conceptos) {
                // A concept prints when either period has an amount, so a flow that stopped or
                // began this year still shows beside a zero.
                if (c.codigo.at(0).toUpper() != letra || (c.actual == 0 && c.anterior == 0))
                    continue;
                // The section's title waits for its first concept, and the rule after the loop
                // depends on the same flag, so an empty section leaves no line.
                if (!abierta) {
                    abierta = true;
                    Celdas({{2, Texto(QString::fromLatin1(nombre))}});
                    Linea(Blancos(5) + QString::fromLatin1(nombre));
                }
                Celdas({{1, Texto(c.codigo)},
                        {2, Texto(c.descripcion)},
                        {3, Cifra(c.actual)},
                        {4, Cifra(c.anterior)}});
                Linea(c.codigo + Blancos(2) + c.descripcion + QLatin1Char(' ') +
                      Importe(c.actual, 21) + QLatin1Char(' ') + Importe(c.anterior, 21));
            }
            if (abierta)
                Linea(Blancos(36) + QString(21, QLatin1Char('-')) + QLatin1Char(' ') +
                      QString(21, QLatin1Char('-')));
        }
        // Each activity's net flow: its income less its expense. The uncoded flows count in
        // the net change alone.
        const std::pair<QChar, const char *> actividades[] = {
            {QLatin1Char('0'), "ACT. SIN CLASIFICAR"},
            {QLatin1Char('C'), "ACT. OPERATIVAS"},
            {QLatin1Char('F'), "ACT. FINANCIACION"},
            {QLatin1Char('I'), "ACT. INVERSION"}};
        const auto neto = [](const Concepto &c, double Concepto::*periodo) {
            return c.codigo.startsWith(QLatin1Char('E')) ? -(c.*periodo) : c.*periodo;
        };
        for (const auto &[letra, nombre] : actividades) {
            double actual = 0, anterior = 0;
            // The second character of the code names the activity, for incomes and expenses alike.
            // Codes with a blank first character are kept out here and come in only with the net
            // change below.
            for (const Concepto &c : conceptos)
                if (c.codigo.at(0) != QLatin1Char(' ') && c.codigo.at(1).toUpper() == letra) {
                    actual += neto(c, &Concepto::actual);
                    anterior += neto(c, &Concepto::anterior);
                }
            actual = Redondeo(actual);
            anterior = Redondeo(anterior);
            if (actual != 0 || anterior != 0)
                par(Blancos(5) + QString::fromLatin1(nombre), actual, anterior);
        }
        double netoActual = 0, netoAnterior = 0;
        for (const Concepto &c : conceptos) {
            netoActual += neto(c, &Concepto::actual);
            netoAnterior += neto(c, &Concepto::anterior);
        }
        Linea(Blancos(36) + QString(21, QLatin1Char('=')) + QLatin1Char(' ') +
              QString(21, QLatin1Char('=')));
        par(Blancos(5) + QStringLiteral("INCREMENTO/DISMINUCION NETO"), Redondeo(netoActual),
            Redondeo(netoAnterior));
        Linea(QString());
        // The opening balance is that of the day before the period starts; the day itself belongs
        // to the flows.
        par(Blancos(5) + QStringLiteral("SALDO INICIO PERIODO"), Caja(m_desde.addDays(-1)),
            Caja(desdeAnterior.addDays(-1)));
        par(Blancos(5) + QStringLiteral("SALDO FIN PERIODO"), Caja(m_hasta), Caja(hastaAnterior));
        m_terminado = m_sigo;
    }

    // Kind 0 at level 2: the cash movements that carry no concept.
    void SinConcepto()
    {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT MOVFDOSI.*, PLANCTAS.NOMCUENTA FROM MOVFDOSI,PLANCTAS WHERE "
                           "MOVFDOSI.FECHA >= ? AND MOVFDOSI.FECHA <= ? AND "
                           "MOVFDOSI.CUENTA=PLANCTAS.NROCUENTA AND PLANCTAS.CTAEFE='S' ORDER BY "
                           "MOVFDOSI.FECHA , MOVFDOSI.CODIGO , MOVFDOSI.CASA , MOVFDOSI.NUMERO , "
                           "MOVFDOSI.LETRA, MOVFDOSI.RNG"),
            {m_desde, m_hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        const int total = RutinasPemrin::CuentoRegistros(rst);
        int hechas = 0;
        for (; !rst.Eof(); rst.MoveNext()) {
            if (!Sigo(hechas++, total))
                return;
            const Renglon l = Renglon::De(rst, m_p.extranjera);
            // efe was trimmed when the row was read, so once it is brought to three characters a
            // leading blank means there was no code at all. The row is filtered here and not in
            // the statement, which is why the progress counts rows that are not printed.
            if (!CompletoEspacios(l.efe, 3).startsWith(QLatin1Char(' ')))
                continue;
            // Goes through a number to drop zeros and blanks around it: "007" and "7" both print
            // as "  7". A text that is no number prints as 0.
            const QString rng = QString::number(rst.Texto(QStringLiteral("RNG")).trimmed().toInt())
                                    .rightJustified(3);
            const QString nombre = CompletoEspacios(rst.Texto(QStringLiteral("NOMCUENTA")), 30);
            Celdas({{1, Fecha(l.fecha)},
                    {2, Texto(l.codigo)},
                    {3, Texto(l.casa)},
                    {4, Texto(l.numero)},
                    {5, Texto(l.letra)},
                    {6, Texto(rng)},
                    {7, Texto(l.cuenta)},
                    {8, Texto(nombre)}});
            if (!Linea(FechaLinea(l.fecha) + QLatin1Char(' ') + l.codigo + QLatin1Char(' ') +
                       RutinasDorsel::FormateoNumeroCorto(l.casa + l.numero, DatosGenerales.PAIS) +
                       Blancos(2) + l.letra + QLatin1Char(' ') + rng + QLatin1Char(' ') +
                       CompletoEspacios(l.cuenta, 12) + QLatin1Char(' ') + nombre))
                return;
        }
        m_terminado = m_sigo;
    }

    // Kind 8: the cheques issued on the bank account in the period, with their total.
    // The lines of the cheques asked for, in printing order.
    void AbroCheques(Recordset &rst) const
    {
        const bool porNumero = Instalacion("FUSK") || Instalacion("LURK");
        clsConexion &cn = *ConexionGestion;
        // The number range is always applied here: open bounds reach every voucher.
        QVariantList valores{m_desde, m_hasta, m_p.ctaDesde.trimmed()};
        // The placeholders stand in the order of valores: dates and account, then the two bounds
        // that RangoComprobantes appends as its text is joined, then the cheque code added after
        // this statement. Moving one of these steps would bind values to the wrong conditions.
        QString sentencia =
            QStringLiteral(
                "SELECT * FROM MOVFDOSI WHERE FECHA >= ? AND FECHA <= ? AND CUENTA = ?") +
            RangoComprobantes(valores) + QStringLiteral(" AND CODCOMP = ?");
        valores << m_p.codigoCheque.trimmed();
        // Two installations print by voucher number within the day, the others by code first. For
        // the cheque forms this is also the order in which stub numbers are handed out.
        sentencia +=
            porNumero ? QStringLiteral(" ORDER BY CUENTA, FECHA, CASA, NUMERO, CODIGO, LETRA, RNG")
                      : QStringLiteral(" ORDER BY CUENTA, FECHA, CODIGO , CASA , NUMERO , LETRA, "
                                       "RNG");
        RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                        cn.UbicacionCursor, cn);
    }

    void Cheques()
    {
        if (m_p.formulario) {
            Formularios();
            return;
        }
        Recordset rst;
        AbroCheques(rst);
        const int total = RutinasPemrin::CuentoRegistros(rst);
        double suma = 0;
        bool primero = true;
        int hechas = 0;
        for (; !rst.Eof(); rst.MoveNext()) {
            if (!Sigo(hechas++, total))
                return;
            const Renglon l = Renglon::De(rst, m_p.extranjera);
            // A cheque issued is a credit of the bank account; debits with the same code are left
            // out of the list and of its total.
            if (l.debito)
                continue;
            // The account's heading goes before the first cheque and not before the loop, so an
            // account without cheques prints neither heading nor total.
            if (std::exchange(primero, false) &&
                !Linea(CompletoEspacios(l.cuenta, 12) + QLatin1Char(' ') + Nombre(l.cuenta)))
                return;
            const QString orden = rst.Texto(QStringLiteral("ORDENCHEQ")).trimmed();
            suma += l.importe;
            Celdas({{1, Fecha(l.fecha)},
                    {2, Texto(l.codigo)},
                    {3, Texto(l.casa)},
                    {4, Texto(l.numero)},
                    {5, Texto(l.nroValor)},
                    {6, Fecha(l.vencimiento)},
                    {7, Cifra(l.importe)},
                    {8, Texto(orden)}});
            if (!Linea(FechaLinea(l.fecha) + QLatin1Char(' ') + l.codigo + QLatin1Char(' ') +
                       CompletoEspacios(RutinasDorsel::FormateoNumeroCorto(l.casa + l.numero,
                                                                           DatosGenerales.PAIS),
                                        13) +
                       QLatin1Char(' ') + l.nroValor + QLatin1Char(' ') +
                       FechaLinea(l.vencimiento) + QLatin1Char(' ') + CompletoEspacios(orden, 22) +
                       QLatin1Char(' ') + Importe(l.importe, 18).right(16)))
                return;
        }
        if (!primero) {
            Linea(QString());
            CeldasTotal({{1, Texto(QStringLiteral("TOTAL"))},
                         {2, Texto(QStringLiteral("CHEQUES:"))},
                         {7, Cifra(suma)}});
            Linea(CompletoEspacios(QStringLiteral("TOTAL CHEQUES:"), 61) + Importe(suma, 18));
        }
        m_terminado = m_sigo;
    }

    // A cheque model as the forms read it: each field's column and line, the widths, the sheet
    // and the printer's pitch and spacing, the texts.
    struct ModeloCheque
    {
        // Fields are numbered from 1 to 18 as in campos of Formularios, and entry 0 is unused. A
        // column of 0 means that the model does not print the field.
        std::array<int, 19> columna{}, linea{};
        int anchoImporte = 14, anchoLetras1 = 50, anchoLetras2 = 50, anchoTalon = 14,
            anchoOrdenTalon = 10;
        int mesPago = 0, anioPago = 0, mesEmision = 0, anioEmision = 0;
        bool anioLargoPago = false, anioLargoEmision = false;
        int lineas = 18, porHoja = 0, blancas = 0;
        bool ocho = false, comprimido = false, noALaOrden = false;
        std::array<QString, 6> textos;

        // Positions count from 1, as the table rows are described, while QString counts from 0. A
        // blank or unreadable number gives 0.
        static int Numero(const QString &fila, int posicion, int largo)
        {
            return fila.mid(posicion - 1, largo).trimmed().toInt();
        }
        static ModeloCheque Leo(const QString &modelo)
        {
            const auto fila = [&modelo](const char *n) {
                return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI741") + modelo +
                                                       QLatin1String(n));
            };
            ModeloCheque m;
            const QString f0 = fila("00").leftJustified(100);
            // A column beyond 131, the widest line, is treated as not given, so the field is not
            // printed.
            const auto col = [&f0](int posicion) {
                const int c = Numero(f0, posicion, 3);
                return c > 131 ? 0 : c;
            };
            // Fields 1 to 13 stand one after another, three digits each for the column in row "00"
            // and two each for the line in row "01". Field 3 has its column at position 7 and its
            // line at position 5. The remaining fields have places of their own.
            for (int k = 1; k <= 13; ++k)
                m.columna[std::size_t(k)] = col(1 + 3 * (k - 1));
            m.columna[14] = col(51);
            m.columna[18] = col(46);
            m.columna[15] = col(64);
            m.columna[16] = col(68);
            m.columna[17] = col(72);
            m.mesPago = col(40);
            m.anioPago = col(43);
            m.mesEmision = col(54);
            m.anioEmision = col(57);
            m.anioLargoPago = f0.mid(60, 1) == QLatin1String("S");
            m.anioLargoEmision = f0.mid(61, 1) == QLatin1String("S");
            const QString f1 = fila("01").leftJustified(100);
            for (int k = 1; k <= 14; ++k)
                m.linea[std::size_t(k)] = Numero(f1, 1 + 2 * (k - 1), 2);
            m.linea[15] = Numero(f1, 38, 2);
            m.linea[16] = Numero(f1, 44, 2);
            m.linea[17] = Numero(f1, 47, 2);
            m.linea[18] = Numero(f1, 50, 2);
            // A width left blank or at 0 takes the usual one, since the amounts and texts cannot
            // be laid out in no space.
            const auto ancho = [&f1](int posicion, int omision) {
                const int a = Numero(f1, posicion, 2);
                return a > 0 ? a : omision;
            };
            m.anchoImporte = ancho(31, 14);
            m.anchoLetras1 = ancho(33, 50);
            m.anchoLetras2 = ancho(35, 50);
            m.anchoTalon = ancho(41, 14);
            m.anchoOrdenTalon = ancho(53, 10);
            const QString f2 = fila("02");
            // Without this row the initial values hold: 18 lines a cheque and no counting of
            // sheets. With it, its figures replace them all, and the number of lines is kept
            // between 0 and 24.
            if (!f2.isEmpty()) {
                m.lineas = std::clamp(Numero(f2, 1, 2), 0, 24);
                m.porHoja = Numero(f2, 3, 2);
                m.blancas = Numero(f2, 5, 2);
                m.ocho = f2.mid(6, 1) == QLatin1String("8");
                m.comprimido = f2.mid(7, 1) == QLatin1String("C");
                m.noALaOrden = f2.mid(59, 1) == QLatin1String("S");
            }
            // Rows "03" and "04" hold three texts of 20 characters each, stored as textos 0 to 5
            // and printed as fields 8 to 13.
            for (int r = 0; r < 2; ++r) {
                const QString f = fila(r == 0 ? "03" : "04").leftJustified(100);
                for (int t = 0; t < 3; ++t)
                    m.textos[std::size_t(r * 3 + t)] =
                        RutinasGenerales::SinEspaciosFinales(f.mid(t * 20, 20));
            }
            return m;
        }
    };

    // A date as the forms lay it out: the day at the field's column, the month's name from its
    // column and the year from its own.
    static QString FechaFormulario(const QDate &d, int columna, int mes, int anio, bool largo)
    {
        static const char *const kMeses[] = {"ENERO",     "FEBRERO", "MARZO",     "ABRIL",
                                             "MAYO",      "JUNIO",   "JULIO",     "AGOSTO",
                                             "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
        if (!d.isValid())
            return {};
        QString t = d.toString(QStringLiteral("dd"));
        // mes and anio are columns on the page, so they are taken relative to the field's own.
        // With the day at column 10 and the month at 14, "05" is widened to 4 characters before
        // "MAYO". A month column of 0 or one too close adds no blanks, and the parts simply follow
        // one another.
        t = t.leftJustified(std::max(int(t.size()), mes - columna)) +
            QString::fromLatin1(kMeses[d.month() - 1]);
        t = t.leftJustified(std::max(int(t.size()), anio - columna)) +
            d.toString(largo ? QStringLiteral("yyyy") : QStringLiteral("yy"));
        return t;
    }

    // Kind 8 on the cheque forms: each cheque's fields at their columns and lines, the sheets
    // counted, and the stub numbers written back when asked.
    void Formularios()
    {
        const ModeloCheque m = ModeloCheque::Leo(m_p.modelo);
        const bool impresora = m_r.Destino == QLatin1String("I");
        // Kept because the spacing may be replaced for models of 8 lines. The loop below leaves by
        // break or by its condition and never by return, so the value is put back on every way
        // out.
        const QString salto16 = m_r.Salto16;
        if (impresora && !m.comprimido) {
            m_r.FuenteComprimida = m_r.FuenteNormal;
            m_r.TamanoComprimida = m_r.TamanoNormal;
        }
        if (impresora && m.ocho)
            m_r.Salto16 = m_r.Salto18;
        RutinasImpresion::ImprimoEncabezado(m_r);
        const int ancho = m.comprimido ? 131 : 80;
        // The place of the next cheque on its sheet. A first sheet already begun starts at
        // comienzo: with 3 a sheet and a start at 2, the second cheque printed is the last of the
        // sheet. A start outside the sheet counts as 1.
        int hoja =
            m.porHoja > 0 && m_p.comienzo >= 1 && m_p.comienzo <= m.porHoja ? m_p.comienzo : 1;
        int talon = m_p.talon;
        ClsMovfdosi renglon;
        renglon.setConexionActiva(*ConexionGestion);
        Recordset rst;
        AbroCheques(rst);
        const int total = RutinasPemrin::CuentoRegistros(rst);
        int hechas = 0;
        const auto escribo = [this](const QString &texto) {
            m_r.Linea = texto;
            RutinasImpresion::ImprimoLinea(m_r);
            return !m_r.Cancelado;
        };
        bool bien = true;
        for (; bien && !rst.Eof(); rst.MoveNext()) {
            if (!Sigo(hechas++, total)) {
                bien = false;
                break;
            }
            const Renglon l = Renglon::De(rst, m_p.extranjera);
            const double importe = Redondeo(l.importe);
            // The test is on the rounded amount, so a line that would print as zero gives no
            // cheque and uses no stub number.
            if (l.debito || importe == 0)
                continue;
            const QString orden = rst.Texto(QStringLiteral("ORDENCHEQ")).trimmed();
            std::array<qint16, 4> anchos{qint16(m.anchoLetras1), qint16(m.anchoLetras2), 0, 0};
            std::array<QString, 4> letras;
            RutinasDorsel::ArmoImporteEnLetras(importe, QString(), anchos, letras, QString());
            // The blanks that pad the amount on its left become asterisks, so that the space
            // before the figures is filled on the cheque.
            const QString estrellas =
                RutinasImpresion::FormateoImporte(m_dec, importe, qint16(m.anchoImporte), 0, true)
                    .replace(QLatin1Char(' '), QLatin1Char('*'));
            const bool paraguay = DatosGenerales.PAIS == QLatin1String("P");
            std::array<QString, 19> campos;
            campos[1] = estrellas + QStringLiteral(".-");
            campos[2] = FechaFormulario(l.vencimiento, m.columna[2], m.mesPago, m.anioPago,
                                        m.anioLargoPago);
            campos[3] = m.noALaOrden ? orden + QStringLiteral(" - NO A LA ORDEN") : orden;
            // The rest of the line after the words is filled with dashes. In country "P", a first
            // line whose words continue on the second is filled with blanks, and the dashes come
            // only after the text ends.
            campos[4] = letras[0].leftJustified(
                m.anchoLetras1,
                paraguay && !letras[1].trimmed().isEmpty() ? QLatin1Char(' ') : QLatin1Char('-'));
            campos[5] = letras[1].leftJustified(m.anchoLetras2, QLatin1Char('-'));
            campos[6] = l.codigo + QLatin1Char(' ') + l.numero;
            campos[7] = DatosGenerales.NombreEmpresa;
            for (std::size_t t = 0; t < m.textos.size(); ++t)
                campos[8 + t] = m.textos[t];
            campos[14] = FechaFormulario(l.fecha, m.columna[14], m.mesEmision, m.anioEmision,
                                         m.anioLargoEmision);
            // The eight extra asterisks let the stub's amount be up to 8 characters wider than the
            // cheque's and still be filled: for widths of 14 and 20, 22 characters are cut to the
            // last 20.
            campos[15] = QString(QStringLiteral("********") + estrellas).right(m.anchoTalon);
            campos[16] = FechaLinea(l.vencimiento).trimmed();
            campos[17] = FechaLinea(l.fecha);
            campos[18] = orden.left(m.anchoOrdenTalon);
            // Goes line by line because the output takes whole lines: each one gathers the fields
            // whose line it is. Where two fields overlap, the one with the higher number is
            // written last and stays.
            for (int n = 1; bien && n <= m.lineas; ++n) {
                QString linea(ancho, QLatin1Char(' '));
                for (std::size_t f = 1; f < campos.size(); ++f) {
                    if (m.linea[f] != n || m.columna[f] == 0)
                        continue;
                    // Trailing blanks are cut so that a short text does not wipe out a field
                    // standing to its right.
                    const QString texto = RutinasGenerales::SinEspaciosFinales(campos[f]);
                    const int desde = m.columna[f] - 1;
                    // Replaces as many characters as it puts in, so the line keeps its width. On a
                    // line of 80, a text of 10 at column 76 has 5 places left and is cut to 5.
                    if (desde < ancho)
                        linea.replace(desde, std::min(int(texto.size()), ancho - desde),
                                      texto.left(ancho - desde));
                }
                bien = escribo(linea);
            }
            if (!bien)
                break;
            // Reached only when all lines of the cheque were written, so an interrupted one is
            // neither counted nor given a stub number.
            ++m_formularios;
            // The setters name the movement line by its whole key, RNG included, and then give the
            // number to store in NROCOMP and TALON. One renglon serves the whole loop, so every
            // key field must be set again for each cheque.
            if (m_p.renumero) {
                renglon.setFecha(l.fecha);
                renglon.setCODIGO(l.codigo);
                renglon.setCASA(l.casa);
                renglon.setNUMERO(l.numero);
                renglon.setLetra(l.letra);
                renglon.setRNG(rst.Texto(QStringLiteral("RNG")));
                // talon moves on with each cheque written back: a start of 125 gives "00000125"
                // and then "00000126".
                const QString numero = QString::number(talon++).rightJustified(8, QLatin1Char('0'));
                renglon.setNROCOMP(numero);
                renglon.setTALON(numero);
                // A failed update is shown by the statement's wrapper; the printing goes on.
                renglon.ActualizarNroComp();
            }
            if (m.porHoja > 0) {
                // The sheet's last cheque is followed by the model's blank lines, which bring the
                // printer to the top of the next sheet, and the count starts again. A model with
                // no cheques per sheet does none of this.
                if (hoja == m.porHoja) {
                    for (int b = 0; bien && b < m.blancas; ++b)
                        bien = escribo(QString());
                    hoja = 1;
                } else {
                    ++hoja;
                }
            }
            // The screen shows two cheques a page. Closing the page may leave CodigoConsulta at
            // "FIN", which ends the run; otherwise the next page needs its heading.
            if (bien && m_r.Destino == QLatin1String("P") && m_formularios % 2 == 0) {
                RutinasImpresion::CierroPagina(m_r);
                if (CodigoConsulta == QLatin1String("FIN"))
                    bien = false;
                else
                    RutinasImpresion::ImprimoEncabezado(m_r);
            }
        }
        m_r.Salto16 = salto16;
        // Closing the forms feeds no blank lines after the last cheque.
        m_r.Salto = QStringLiteral("N");
        m_terminado = bien && m_sigo;
    }

    // The run's totals after the last account.
    void FinCuentas()
    {
        if (m_p.tipo == 3) {
            if (m_nivel != 1)
                return;
            // The label has the 17 characters of the account's part in Saldos, so that the six
            // totals fall under their columns.
            QString linea = QStringLiteral("TOTALES:         ");
            if (m_r.ExportarTotales != 0)
                CeldasListado[2] = Texto(QStringLiteral("TOTALES:"));
            for (std::size_t k = 0; k < m_baldes.size(); ++k) {
                linea += Importe(m_baldes[k]);
                if (m_r.ExportarTotales != 0)
                    CeldasListado[k + 3] = Cifra(m_baldes[k]);
            }
            Linea(linea);
            return;
        }
        const QString general = QStringLiteral("TOTAL GENERAL");
        Linea(QString());
        if (m_p.tipo == 2) {
            CeldasTotal({{1, Texto(general)},
                         {9, Cifra(m_anterior)},
                         {10, Cifra(m_debitos)},
                         {11, Cifra(m_creditos)},
                         {12, Cifra(m_actual)}});
            Linea(Sumas(Blancos(5) + general, m_anterior, m_debitos, m_creditos, m_actual));
        } else if (m_p.tipo == 4) {
            CeldasTotal({{1, Texto(general)},
                         {3, Cifra(m_anterior)},
                         {4, Cifra(m_debitos)},
                         {5, Cifra(m_creditos)},
                         {6, Cifra(m_actual)}});
            // The label takes 44 characters, the account (12), a blank, the name (30) and a blank
            // of the lines above; kind 6 has two blanks after the name and so takes 45.
            Linea(CompletoEspacios(general, 44) + Importe(m_anterior) + QLatin1Char(' ') +
                  Importe(m_debitos) + QLatin1Char(' ') + Importe(m_creditos) + QLatin1Char(' ') +
                  Importe(m_actual));
        } else {
            const double neto = Redondeo(m_debitos - m_creditos);
            CeldasTotal({{1, Texto(general)},
                         {3, Cifra(m_debitos)},
                         {4, Cifra(m_creditos)},
                         {5, Cifra(neto)}});
            Linea(CompletoEspacios(general, 45) + Importe(m_debitos) + QLatin1Char(' ') +
                  Importe(m_creditos) + QLatin1Char(' ') + Importe(neto));
        }
    }

    // Members are initialised in this order, whatever order the constructor writes. Marco reads
    // m_p, m_hasta and m_nivel, and m_pag takes its shape from m_marco, so these must stay ahead
    // of the ones that use them.
    RegistroListado &m_r;
    const Pedido &m_p;
    const std::function<bool()> &m_cancelo;
    const qint16 m_dec;
    const QDate m_desde, m_hasta;
    const int m_nivel;
    // The output takes the lines' cells: a text file's line is all there is of a movement.
    const bool m_celdas;
    MarcoFondos m_marco;
    PaginasListado m_pag;
    // Goes from true to false once and never back: on an interruption or on a line that could not
    // be written.
    bool m_sigo = true;
    // True only when a walk reached its end with m_sigo still set; a walk that returns early
    // leaves it false.
    bool m_terminado = false;
    int m_formularios = 0;
    QHash<QString, Cuenta> m_plan;
    QHash<QString, QString> m_clases;
    // Totals of the run, added up by the account loop and printed by FinCuentas. The journals keep
    // totals of their own.
    double m_anterior = 0, m_actual = 0, m_debitos = 0, m_creditos = 0;
    std::array<double, 6> m_baldes{};
    std::optional<std::array<QDate, 4>> m_vencimientos;
};

} // namespace

// Called from the constructor as well, before the run exists, so it works from the request alone
// and repeats two decisions of Corrida: when a group counts as none, and which level applies.
QString Titulo(const Pedido &p)
{
    const QString item =
        QLatin1Char(' ') + RutinasImpresion::QuitoAcentos(p.item.trimmed()) + QLatin1Char(' ');
    const QString al = QStringLiteral(" al ") + FechaLarga(p.hasta);
    switch (p.tipo) {
    case 1:
        return QStringLiteral(" Subdiario de Movimiento de Fondos ");
    case 5:
        return Instalacion("NOIZ") ? QStringLiteral(" Subdiario de Pagos ") : item;
    case 2: {
        const QString grupo = p.grupo.trimmed().rightJustified(2, QLatin1Char('0'));
        return QStringLiteral(" Mayor de Cuentas ") +
               (grupo != QLatin1String("00") ? QStringLiteral("Grupo Cuentas ") + grupo
                                             : QString()) +
               al;
    }
    case 3:
        return item + al;
    case 8:
        return QStringLiteral(" Listado de Cheques ");
    case 9:
        if (p.formulario)
            return p.recibos ? QStringLiteral("Emision de Recibos")
                             : QStringLiteral("Emision de Ordenes de Pago");
        if (!p.recibos)
            return QStringLiteral("Listado de Ordenes de Pago");
        return Instalacion("NOIZ") ? QStringLiteral("Subdiario de Cobranzas")
                                   : QStringLiteral("Listado de Recibos");
    case 0:
        // The same condition as m_nivel being 1, which chooses between Flujo and SinConcepto. If
        // the two ever differed, the title would name the other listing.
        return p.nivel == 1 && !p.sinBalanceo
                   ? item
                   : QLatin1Char(' ') + RutinasImpresion::QuitoAcentos(p.item.trimmed()) +
                         QStringLiteral(" - Sin Codigo");
    default:
        return item;
    }
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // The run lives just for this expression, which is why it can hold plain references to the
    // three arguments.
    return Corrida(r, p, cancelo).Corro();
}

} // namespace ListadosFondos
