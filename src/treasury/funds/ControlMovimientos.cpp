/*
 * Runs a series of read-only queries over the fund movement lines and prints each inconsistency as
 * one finding. Imprimo builds a Control, which keeps the date filter, the page state and the two
 * reasons to stop, and calls its sections in order. Every section sends its findings through
 * hallazgo, which opens pages on demand, so a section that finds nothing prints nothing. The
 * sections test seguir, and their row loops entreFilas, so that a stop in one also ends those
 * after it. At the end Imprimo sets CodigoConsulta and closes the listing.
 */
#include "ControlMovimientos.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QSet>

namespace ControlMovimientos {

namespace {

using RutinasPemrin::CompletoEspacios;

const QString kTituloControl = QStringLiteral("Control de Movimientos");
// The columns follow the finding lines: 26 characters of key, 19 of local difference, a blank, 16
// of foreign difference and another blank make 63. That is why the other findings under this
// heading are padded to 63 before their remark; change one and the rest must follow.
const char *const kCabezaMovimientos =
    "FECHA  C.-CASA-N.COMPR.-L            DIFER.ML         DIFER.ME OBSERVACIONES";
const char *const kCabezaCentros = "FECHA  C.-CASA-N.COMPR.-L NRO. DE C.C. OBSERVACIONES";
const char *const kCabezaAreas = "FECHA  C.-CASA-N.COMPR.-L ASTO AREA NEGOC.  OBSERVACIONES";

// Each null character becomes one blank, so the text keeps its length and the columns after it
// don't move.
QString sinNulos(QString texto)
{
    return texto.replace(QChar(0), QLatin1Char(' '));
}

// The movement's key as every finding line begins: 26 characters.
QString claveDe(const Recordset &rst)
{
    return rst.Fields(QStringLiteral("FECHA")).toDate().toString(QStringLiteral("ddMMyy")) +
           QLatin1Char(' ') + CompletoEspacios(rst.Texto(QStringLiteral("CODIGO")).trimmed(), 2) +
           QLatin1Char('-') + CompletoEspacios(rst.Texto(QStringLiteral("CASA")).trimmed(), 4) +
           QLatin1Char('-') + CompletoEspacios(rst.Texto(QStringLiteral("NUMERO")).trimmed(), 8) +
           QLatin1Char('-') + CompletoEspacios(rst.Texto(QStringLiteral("LETRA")).trimmed(), 1) +
           QLatin1Char(' ');
}

// One run of the check. It keeps references to the listing, the request and the callback, so all
// three must outlive it.
class Control
{
public:
    // m_rango is built from m_desde and m_hasta, which works because members are initialised in
    // the order they are declared, not in the order written here; keep those three in sequence.
    // The filter already carries its WHERE, so sections add conditions with AND. BETWEEN takes in
    // both end dates.
    Control(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo,
            const QString &titulo)
        : m_r(r), m_p(p), m_interrumpo(interrumpo), m_titulo(titulo),
          m_desde(RutinasBaseDatos::FechaSQL(p.desde.isValid() ? p.desde : QDate(1900, 1, 1))),
          m_hasta(RutinasBaseDatos::FechaSQL(p.hasta.isValid() ? p.hasta : QDate(2099, 12, 31))),
          m_rango(QStringLiteral(" WHERE FECHA BETWEEN ") + m_desde + QStringLiteral(" AND ") +
                  m_hasta)
    {
    }

    // Two different stops: m_interrumpido is the user's and makes the result Interrumpido, while
    // m_fin means the last requested page was reached and the listing still counts as finished.
    bool seguir() const { return !m_fin && !m_interrumpido; }
    bool interrumpido() const { return m_interrumpido; }
    bool impreso() const { return m_impreso; }

    // The five sections share one heading, so they run on over the same pages; only nuevoInforme
    // forces a new one.
    void movimientos()
    {
        nuevoInforme(QString::fromLatin1(kCabezaMovimientos));
        desbalanceados();
        signos();
        cuentas();
        enBlanco();
        sinCabeza();
    }
    // Called once per kind: false checks CCOSTO against the table CCOSTOS, true checks ANEGOC
    // against CCOSTO2. Each kind has its own heading and therefore starts on a new page.
    void centros(bool areas)
    {
        if (!seguir())
            return;
        nuevoInforme(QString::fromLatin1(areas ? kCabezaAreas : kCabezaCentros));
        const QString columna = areas ? QStringLiteral("ANEGOC") : QStringLiteral("CCOSTO");
        faltantes(columna, areas ? QStringLiteral("CCOSTO2") : QStringLiteral("CCOSTOS"),
                  areas ? QStringLiteral("A.Negocio no encontradas")
                        : QStringLiteral("Centros no encontrados"),
                  areas ? QStringLiteral("A.NEG.") : QStringLiteral("CENTRO"));
    }

private:
    // Uses the management connection unless another is given; a null `cn` also falls back to it.
    // The values are bound to the question marks of the statement in order.
    bool abro(Recordset &rst, const QString &sentencia, const QVariantList &valores = {},
              clsConexion *cn = nullptr)
    {
        clsConexion &c = cn != nullptr ? *cn : *ConexionGestion;
        return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, c.TipoDeCursor,
                                               c.UbicacionCursor, c) != 0;
    }
    // Between rows: the event loop runs (in the callback) and the user may stop.
    bool entreFilas()
    {
        // Once the user has stopped, the callback isn't asked again. The answer also covers m_fin,
        // so a loop ends on the last page too.
        if (!m_interrumpido && m_interrumpo())
            m_interrumpido = true;
        return seguir();
    }
    // Only notes the heading and asks for a page; the page itself is opened by the next finding,
    // if there is one.
    void nuevoInforme(const QString &cabeza)
    {
        m_cabeza = cabeza;
        m_nuevaHoja = true;
    }
    // Prints a finding line (and the empty line after it), first closing a full page.
    void hallazgo(const QString &texto, bool conBlanco = true)
    {
        if (!seguir())
            return;
        // Six lines are kept free at the foot: with Lineas at 66, a finding that arrives when
        // LineaActual is 60 or more goes to a new page.
        if (m_nuevaHoja || m_r.LineaActual >= m_r.Lineas - 6) {
            // Before the first finding there is no page to close. Afterwards the old page is
            // closed first, and only then is it decided whether another may begin.
            if (m_impreso) {
                RutinasImpresion::CierroPagina(m_r);
                // FIN in this global after the page is closed counts as a stop by the user, and
                // the pending finding is dropped.
                if (CodigoConsulta == QLatin1String("FIN")) {
                    m_interrumpido = true;
                    return;
                }
                // A HastaHoja of 0 sets no limit. Otherwise, once HojaActual has reached it, the
                // pending finding isn't printed and m_fin ends the remaining sections.
                if (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja) {
                    m_fin = true;
                    return;
                }
            }
            m_nuevaHoja = false;
            RutinasImpresion::ImprimoEncabezado(m_r);
            encabezado();
        }
        linea(texto);
        if (conBlanco)
            linea({});
    }
    // Every printed line passes here, headings included. As headings are printed only for a
    // finding, m_impreso still means that something was found. A listing cancelled while printing
    // is treated as a stop by the user.
    void linea(const QString &texto)
    {
        m_r.Linea = texto;
        RutinasImpresion::ImprimoLinea(m_r);
        m_impreso = true;
        if (m_r.Cancelado)
            m_interrumpido = true;
    }
    void encabezado()
    {
        // An open end of the range shows as ten blanks: the heading gives the dates as requested,
        // not the 1900 and 2099 limits used in the queries.
        const auto fecha = [](const QDate &d) {
            return d.isValid() ? FormatoFecha::Texto(d) : QString(10, u' ');
        };
        linea(CompletoEspacios(DatosGenerales.NombreEmpresa, 40).leftJustified(63) +
              QStringLiteral("Pag.N.: ") +
              QStringLiteral("%1").arg(m_r.HojaActual, 6, 10, QLatin1Char('0')));
        linea(CompletoEspacios(QStringLiteral("Fecha: ") + CompletoEspacios(m_r.Fecha, 10), 24) +
              QStringLiteral("Periodo: ") + fecha(m_p.desde) + QStringLiteral(" - ") +
              fecha(m_p.hasta));
        linea(m_p.ambas ? QStringLiteral("Ambas") : QStringLiteral("Local"));
        const QString titulo = RutinasImpresion::QuitoAcentos(kTituloControl);
        // Centres the title over the 79 dashes: its 22 characters give (79 - 22 + 1) / 2 = 29
        // blanks, plus the one that always precedes it.
        linea(QString((79 - int(titulo.size()) + 1) / 2, u' ') + QLatin1Char(' ') + titulo +
              QLatin1Char(' '));
        const QString raya(79, QLatin1Char('-'));
        linea(raya);
        linea(m_cabeza);
        linea(raya);
        linea({});
    }

    // A movement balances when the signed amounts of its lines add up to zero. The grouping uses
    // the full key, date included, so lines with the same number on different dates are separate
    // movements.
    void desbalanceados()
    {
        Recordset rst;
        abro(rst, QStringLiteral("SELECT FECHA, CODIGO, CASA, NUMERO, LETRA, SUM(IMPSLOCAL) AS "
                                 "TML, SUM(IMPSEXTR) AS TME FROM MOVFDOSI") +
                      m_rango + QStringLiteral(" GROUP BY FECHA, CODIGO, CASA, NUMERO, LETRA"));
        const qint16 dec = DatosGenerales.DecimalImporte;
        double totalLocal = 0;
        double totalExtr = 0;
        for (; !rst.Eof() && entreFilas(); rst.MoveNext()) {
            const double tml = rst.Fields(QStringLiteral("TML")).toDouble();
            // With local currency only, the foreign sum is forced to zero, so it neither makes a
            // finding nor reaches the total.
            const double tme = m_p.ambas ? rst.Fields(QStringLiteral("TME")).toDouble() : 0;
            // Rounded before comparing, so a remainder such as 0.004 with two decimals passes as
            // balanced. The local currency uses the company's decimals, the foreign one always
            // two.
            if (RutinasGenerales::RedondeoDecimales(tml, dec) == 0 &&
                RutinasGenerales::RedondeoDecimales(tme, 2) == 0)
                continue;
            // Opened only for its answer, no field of it is read. When abro returns false the
            // movement is skipped before the sums, so it is missing from the total as well as from
            // the list.
            Recordset cabeza;
            if (!abro(cabeza,
                      QStringLiteral("SELECT * FROM MOVFDOSC WHERE CODIGO = ? AND CASA = ? AND "
                                     "NUMERO = ? AND LETRA = ? AND FECHA = ?"),
                      {rst.Fields(QStringLiteral("CODIGO")), rst.Fields(QStringLiteral("CASA")),
                       rst.Fields(QStringLiteral("NUMERO")), rst.Fields(QStringLiteral("LETRA")),
                       rst.Fields(QStringLiteral("FECHA"))}))
                continue;
            // Differences may offset each other: one movement off by 5.00 and another by -5.00 are
            // both listed, but no TOTAL line follows them.
            totalLocal += tml;
            totalExtr += tme;
            hallazgo(claveDe(rst) + RutinasImpresion::FormateoImporte(dec, tml, 19, 0, true) +
                     QLatin1Char(' ') + RutinasImpresion::FormateoImporte(2, tme, 16, 0, true) +
                     QStringLiteral(" NO BALANCEA"));
        }
        // The sums stay unrounded, but differences that cancel out leave binary noise behind.
        if (RutinasGenerales::RedondeoDecimales(totalLocal, dec) != 0 ||
            RutinasGenerales::RedondeoDecimales(totalExtr, 2) != 0)
            hallazgo(QStringLiteral("TOTAL  ") + QString(18, u' ') + QLatin1Char(' ') +
                     RutinasImpresion::FormateoImporte(dec, totalLocal, 19, 0, true) +
                     QLatin1Char(' ') +
                     RutinasImpresion::FormateoImporte(2, totalExtr, 16, 0, true));
    }

    // The local amount is compared as stored, so -50 signed with 50 passes and -50 with -50 is
    // reported; in the foreign one both signs are ignored. A null amount makes the comparison
    // unknown in SQL and the line isn't reported. The parentheses keep the OR inside the date
    // range.
    void signos()
    {
        if (!seguir())
            return;
        Recordset rst;
        abro(rst, QStringLiteral("SELECT FECHA, CODIGO, CASA, NUMERO, LETRA, RNG FROM MOVFDOSI") +
                      m_rango + QStringLiteral(" AND (ABS(IMPSLOCAL) <> IMPLOCAL") +
                      (m_p.ambas ? QStringLiteral(" OR ABS(IMPSEXTR) <> ABS(IMPEXTR))")
                                 : QStringLiteral(")")) +
                      QStringLiteral(" ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, RNG"));
        for (; !rst.Eof() && entreFilas(); rst.MoveNext())
            hallazgo(CompletoEspacios(
                         claveDe(rst) + CompletoEspacios(rst.Texto(QStringLiteral("RNG")), 4), 63) +
                         QStringLiteral("MAL IMP.CON SIGNO"),
                     false);
    }

    // The distinct codes of the lines in the range that a list of known codes lacks, at most
    // kMaximoFaltantes of them (the limit said once); then their lines.
    void faltantes(const QString &columna, const QString &tablaCodigos, const QString &nombre,
                   const QString &prefijo)
    {
        // Accounts and centres share the method; this flag picks the list of known codes, its
        // connection and the layout of the remark. For accounts `tablaCodigos` is not used.
        const bool esCuenta = columna == QLatin1String("CUENTA");
        // Compared in memory because the centre lists come over another connection than the
        // movement lines. Codes are trimmed and in upper case on both sides, so "ab1 " matches
        // "AB1".
        QSet<QString> conocidos;
        {
            Recordset rst;
            // Both accounting tables are read by their CCOSTO column, also when the column checked
            // in the lines is ANEGOC.
            if (esCuenta)
                abro(rst, QStringLiteral("SELECT NROCUENTA FROM PLANCTAS"));
            else
                abro(rst, QStringLiteral("SELECT CCOSTO FROM ") + tablaCodigos, {},
                     ConexionContabilidad.get());
            for (; !rst.Eof(); rst.MoveNext())
                conocidos.insert(rst.Fields(0).toString().trimmed().toUpper());
        }
        QStringList faltan;
        Recordset rst;
        abro(rst, QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM MOVFDOSI") + m_rango +
                      QStringLiteral(" GROUP BY ") + columna);
        for (; !rst.Eof() && entreFilas(); rst.MoveNext()) {
            const QString codigo = rst.Fields(0).toString();
            // Blank accounts have a section of their own; blank centres are not checked.
            if (codigo.trimmed().isEmpty())
                continue;
            // A code holding a null character is reported at once, without a movement key (26
            // blanks take its place), and stays out of the later search. Trimming doesn't remove
            // nulls, so a code made only of them gets past the blank test and lands here.
            if (codigo.contains(QChar(0))) {
                const QString texto = QString(26, u' ') + CompletoEspacios(sinNulos(codigo), 12);
                hallazgo(esCuenta
                             ? QString(CompletoEspacios(texto, 63) + QStringLiteral("CTA INVALIDA"))
                             : texto + QLatin1Char(' ') + prefijo + QStringLiteral(" INVALIDO"));
                continue;
            }
            if (conocidos.contains(codigo.trimmed().toUpper()))
                continue;
            // Tested before adding, so exactly 100 missing codes give no message; the 101st gives
            // it and ends the gathering, and the lines of the first 100 are still listed.
            if (faltan.size() == kMaximoFaltantes) {
                Dialogos::MsgBox(QStringLiteral("La máxima cantidad de ") + nombre +
                                     QStringLiteral(" a analizar es de ") +
                                     QString::number(kMaximoFaltantes) +
                                     QStringLiteral(".\nPor favor analice este subconjunto de "
                                                    "datos y luego vuelva a procesar."),
                                 Dialogos::Icono::Informacion, m_titulo);
                break;
            }
            // Kept as read, not trimmed, because it is later compared with the stored column.
            faltan << codigo;
        }
        // With no codes the list below would be IN (), which is not valid SQL.
        if (faltan.isEmpty() || !seguir())
            return;
        QStringList marcas;
        QVariantList valores;
        // One question mark per code: three codes give IN (?,?,?), with the values bound in the
        // same order.
        for (const QString &c : faltan) {
            marcas << QStringLiteral("?");
            valores << c;
        }
        Recordset lineas;
        abro(lineas,
             QStringLiteral("SELECT FECHA, CODIGO, CASA, NUMERO, LETRA, ") + columna +
                 QStringLiteral(" FROM MOVFDOSI") + m_rango + QStringLiteral(" AND ") + columna +
                 QStringLiteral(" IN (") + marcas.join(QLatin1Char(',')) +
                 QStringLiteral(") ORDER BY ") + columna +
                 QStringLiteral(", FECHA, CODIGO, CASA, NUMERO, LETRA"),
             valores);
        for (; !lineas.Eof() && entreFilas(); lineas.MoveNext()) {
            const QString texto =
                claveDe(lineas) + CompletoEspacios(lineas.Fields(columna).toString(), 12);
            // The account remark starts after 63 characters; the centre or area one after 26 of
            // key, 12 of code and a blank, 39 in all.
            hallazgo(esCuenta
                         ? QString(CompletoEspacios(texto, 63) + QStringLiteral("CTA INEXISTENTE"))
                         : texto + QLatin1Char(' ') + prefijo + QStringLiteral(" INEXISTENTE"));
        }
    }

    void cuentas()
    {
        if (seguir())
            faltantes(QStringLiteral("CUENTA"), {}, QStringLiteral("Cuentas no encontradas"), {});
    }

    void enBlanco()
    {
        if (!seguir())
            return;
        // The missing-accounts section leaves out every account that is blank once trimmed,
        // so those are the ones this section takes, whatever padding an engine keeps. They
        // print alike, so they go in movement order: ordered by the account first, an empty
        // one would come before or after a padded one as each engine sorts nulls.
        Recordset rst;
        // The null test is needed apart, since in SQL comparing the TRIM of a null with '' is
        // never true.
        abro(rst,
             QStringLiteral("SELECT FECHA, CODIGO, CASA, NUMERO, LETRA, CUENTA FROM MOVFDOSI") +
                 m_rango +
                 QStringLiteral(" AND (TRIM(CUENTA) = '' OR CUENTA IS NULL) ORDER BY "
                                "FECHA, CODIGO, CASA, NUMERO, LETRA"));
        for (; !rst.Eof() && entreFilas(); rst.MoveNext())
            hallazgo(CompletoEspacios(claveDe(rst) + CompletoEspacios(QString(), 12), 63) +
                     QStringLiteral("CTA EN BLANCO"));
    }

    // The left join leaves the header columns null when no header matches the five key fields, so
    // a header with the same number but another date doesn't count. The grouping gives one finding
    // per movement, however many lines it has. The dates are written out again because the FECHA
    // in m_rango has no table name and would be ambiguous between the two tables.
    void sinCabeza()
    {
        if (!seguir())
            return;
        Recordset rst;
        abro(rst,
             QStringLiteral(
                 "SELECT MOVFDOSI.FECHA, MOVFDOSI.CODIGO, MOVFDOSI.CASA, MOVFDOSI.NUMERO, "
                 "MOVFDOSI.LETRA, MOVFDOSC.FECHA AS CFECHA, MOVFDOSC.CODIGO AS CCODIGO, "
                 "MOVFDOSC.CASA AS CCASA, MOVFDOSC.NUMERO AS CNUMERO, MOVFDOSC.LETRA AS CLETRA "
                 "FROM MOVFDOSI LEFT JOIN MOVFDOSC ON MOVFDOSI.FECHA = MOVFDOSC.FECHA AND "
                 "MOVFDOSI.CODIGO = MOVFDOSC.CODIGO AND MOVFDOSI.CASA = MOVFDOSC.CASA AND "
                 "MOVFDOSI.NUMERO = MOVFDOSC.NUMERO AND MOVFDOSI.LETRA = MOVFDOSC.LETRA "
                 "WHERE MOVFDOSI.FECHA BETWEEN ") +
                 m_desde + QStringLiteral(" AND ") + m_hasta +
                 QStringLiteral(
                     " AND MOVFDOSC.CODIGO IS NULL GROUP BY MOVFDOSI.FECHA, MOVFDOSI.CODIGO, "
                     "MOVFDOSI.CASA, MOVFDOSI.NUMERO, MOVFDOSI.LETRA, MOVFDOSC.FECHA, "
                     "MOVFDOSC.CODIGO, MOVFDOSC.CASA, MOVFDOSC.NUMERO, MOVFDOSC.LETRA ORDER BY "
                     "MOVFDOSI.FECHA, MOVFDOSI.CODIGO, MOVFDOSI.CASA, MOVFDOSI.NUMERO, "
                     "MOVFDOSI.LETRA"));
        for (; !rst.Eof() && entreFilas(); rst.MoveNext())
            hallazgo(CompletoEspacios(claveDe(rst), 63) + QStringLiteral("MOVTO SIN CABEZA"));
    }

    RegistroListado &m_r;
    const Pedido &m_p;
    const std::function<bool()> &m_interrumpo;
    QString m_titulo;
    QString m_desde;
    QString m_hasta;
    QString m_rango;
    QString m_cabeza;
    // Starts raised, so that the first finding opens a page whatever the listing's line count.
    bool m_nuevaHoja = true;
    bool m_impreso = false;
    bool m_interrumpido = false;
    bool m_fin = false;
};

} // namespace

Final Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo,
              const QString &titulo)
{
    Control c(r, p, interrumpo, titulo);
    r.LineaActual = 80;
    c.movimientos();
    // The pointer is tested before State is asked. The test also protects the centre lists: with a
    // null connection abro would look for them in the management database.
    if (DatosGenerales.ImpProv == QLatin1String("C") && ConexionContabilidad &&
        ConexionContabilidad->State() == 1) {
        c.centros(false);
        c.centros(true);
    }
    // A listing that is empty or stopped by the user ends with FIN; one cut at its last requested
    // page does not. CodigoConsulta has to be set before CierroListado.
    const bool descarto = !c.impreso() || c.interrumpido();
    CodigoConsulta = descarto ? QStringLiteral("FIN") : QString();
    RutinasImpresion::CierroListado(r);
    // Asked first, so a run stopped before any finding answers Interrumpido and not SinHallazgos,
    // which would claim a complete check.
    if (c.interrumpido())
        return Final::Interrumpido;
    return c.impreso() ? Final::Terminado : Final::SinHallazgos;
}

} // namespace ControlMovimientos
