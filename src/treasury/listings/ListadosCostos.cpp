/*
 * Prints five listings of fund movement lines by cost centre or business area, both as fixed-width
 * text and as cells in the shared CeldasListado. Imprimo builds one Corrida per run, which sends
 * listings 2 and 3 to PorCentro, reading one query per centre, and the others to PorRenglon,
 * reading one query over the whole range. Both group by the leading characters of the centre code,
 * and their queries sort in the order the control breaks expect, because a group, date or key
 * closes as soon as its value changes. Totals build up in small structs that the closing methods
 * print and then reset. A failed line or an interruption clears m_sigo, which stops the remaining
 * output and leaves m_terminado false for the closing of the pages.
 */
#include "ListadosCostos.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinAsientos.h"
#include "RutinasPemrinFondos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "TextosListados.h"
#include "clsConexion.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace ListadosCostos {

namespace {

using RutinasPemrin::CompletoEspacios;
using TextosListados::Blancos;
using TextosListados::FechaLarga;
using TextosListados::FechaLinea;

// These two dates replace a missing start or end of the period in the queries, so an open end
// still binds a real date to its placeholder.
const QDate kPrimerDia(1900, 1, 1);
const QDate kUltimoDia(2099, 12, 31);
// Padded to 25 characters, the width of the name column, so a centre without a name keeps the
// columns after it in place.
const QString kInexistente = QStringLiteral("CUENTA INEXISTENTE       ");
// The detail rows add up to this width. In listing 1, 54 characters stand before the amounts, then
// 29 for both sides, 1 + 12 for the account, 1 + 8 for the receipt number and 1 + 25 for the
// concept, which makes 131. Widening one column means narrowing another.
constexpr int kAncho = 131;
// The keys a summary of accounts keeps apart; the rest are summed under "OTRAS".
constexpr std::size_t kClavesResumen = 299;

const Dimension kCentros{QStringLiteral("Listados de Centros de Costos"),
                         QStringLiteral("Mayor de Centros de Costo"),
                         QStringLiteral("Centro de Costo"),
                         QStringLiteral("CENTRO COSTO"),
                         QStringLiteral("CENTRO DE COSTO"),
                         QStringLiteral("CCOSTOS"),
                         QStringLiteral("CCOSTO")};
// The trailing blank in the column heading brings it to 12 characters, the same as "CENTRO COSTO"
// and as the centre column in the rows. Both dimensions can then share the same heading layouts.
const Dimension kAreas{QStringLiteral("Listados de Areas de Negocios"),
                       QStringLiteral("Mayor de Areas de Negocios"),
                       QStringLiteral("Area de Negocio"),
                       QStringLiteral("AREA NEGOC. "),
                       QStringLiteral("AREA DE NEGOCIO"),
                       QStringLiteral("CCOSTO2"),
                       QStringLiteral("ANEGOC")};

// Puts half of the free width before the text: a 31-character title gets (131 - 31) / 2 = 50
// blanks. An odd remainder is dropped by the integer division.
QString Centrado(const QString &texto)
{
    return Blancos((kAncho - int(texto.size())) / 2) + texto;
}

// A fund movement line as these listings read it.
struct Renglon
{
    QDate fecha;
    QString codigo, casa, numero, cuenta, nroComp, centro, concepto;
    bool debito = false;
    double importe = 0;

    // Converts the current row of the recordset without moving it. Codes are brought to their
    // print widths here, so the row builders can join them directly, while the centre is trimmed
    // because it is used for grouping and as the key of the name lookup.
    static Renglon De(const Recordset &rst, const Dimension &d, bool extranjera)
    {
        const auto t = [&rst](const QString &c) { return rst.Texto(c); };
        Renglon l;
        l.fecha = rst.Fields(QStringLiteral("FECHA")).toDate();
        l.codigo = CompletoEspacios(t(QStringLiteral("CODIGO")), 2);
        l.casa = CompletoEspacios(t(QStringLiteral("CASA")), 4);
        l.numero = CompletoEspacios(t(QStringLiteral("NUMERO")), 8);
        l.cuenta = CompletoEspacios(t(QStringLiteral("CUENTA")).trimmed(), 12);
        l.nroComp = CompletoEspacios(t(QStringLiteral("NROCOMP")), 8);
        l.centro = t(d.campo).trimmed();
        l.concepto = t(QStringLiteral("CONCEPTO"));
        // Exactly "D" is a debit; another value, an empty one included, puts the amount on the
        // credit side.
        l.debito = t(QStringLiteral("DH")).trimmed() == QLatin1String("D");
        // A run works in one currency from here on: every sum and column uses the amount chosen on
        // this line.
        l.importe = rst.Fields(extranjera ? QStringLiteral("IMPEXTR") : QStringLiteral("IMPLOCAL"))
                        .toDouble();
        return l;
    }
    QString Comprobante() const
    {
        return CompletoEspacios(
            RutinasDorsel::FormateoNumeroCorto(casa + numero, DatosGenerales.PAIS), 13);
    }
};

// Debits, credits and their net.
struct Sumas
{
    double debitos = 0, creditos = 0;

    // The conditional picks which of the two members receives the amount, so a negative debit
    // lowers the debits and does not become a credit.
    void Sumo(const Renglon &l) { (l.debito ? debitos : creditos) += l.importe; }
    double Neto() const { return debitos - creditos; }
    // Tests the two sides and not the net: 100 of debits against 100 of credits is not empty,
    // though its net is 0.
    bool Vacias() const { return debitos == 0 && creditos == 0; }
};

// Holds the state of one run. It keeps references to the register, the request and the cancel
// function, so those must outlive it. The member order matters, since m_largo and m_columnas are
// computed from m_p and m_d while the object is being constructed.
class Corrida
{
public:
    Corrida(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
        : m_r(r), m_p(p), m_d(DimensionDe(p.modo)), m_cancelo(cancelo),
          m_dec(p.extranjera ? qint16(2) : DatosGenerales.DecimalImporte),
          m_desde(p.desde.isValid() ? p.desde : kPrimerDia),
          m_hasta(p.hasta.isValid() ? p.hasta : kUltimoDia), m_largo(LargoGrupo()),
          m_columnas(Columnas()), m_pag(r, QString(), [this](bool) { Cabeza(); })
    {
        // The pages carry this listing's own heading, the company's line included.
        m_pag.carta({});
        // Slot 0 is left alone and cells are written from 1, so 13 slots hold rows of up to 12
        // cells. The widest rows here, those of listings 1 and 2, use 11.
        CeldasListado.assign(13, CeldaListado());
    }

    bool Corro()
    {
        if (m_p.listado == 2 || m_p.listado == 3)
            PorCentro();
        else
            PorRenglon();
        // m_terminado becomes true at the end of PorCentro or PorRenglon, once the last group has
        // closed well. Each early return on the way leaves it false.
        return m_pag.Cierro(m_terminado);
    }

private:
    RegistroListado &m_r;
    const Pedido &m_p;
    const Dimension &m_d;
    const std::function<bool()> &m_cancelo;
    const qint16 m_dec;
    const QDate m_desde, m_hasta;
    const int m_largo;
    QStringList m_columnas;
    PaginasListado m_pag;
    // The group being printed. Cabeza reads it for the "CODIGO" line, and the loops compare it
    // with the group of the next row or centre to detect a break.
    QString m_grupo;
    // Once false it stays false for the rest of the run, so later calls to Linea print nothing and
    // return false.
    bool m_sigo = true;
    bool m_terminado = false;
    // Names already looked up in this run, by centre. The same centre comes back on many rows, and
    // without this each one would repeat the lookup, twice in the listings that also export the
    // name.
    QHash<QString, QString> m_nombres;

    // The grouping length of the dimension; one outside 1 to 4.
    int LargoGrupo() const
    {
        const int n =
            m_p.modo == QLatin1String("CC") ? DatosGenerales.CCosto : DatosGenerales.ANegoc;
        return n >= 1 && n <= 4 ? n : 1;
    }
    // The spacing of these literals follows the widths used by the row builders, so both have to
    // change together. For the summaries, 13 characters of key are followed by three amounts of
    // 16, and each amount title is padded on the left to 16.
    QString Cabecera() const
    {
        switch (m_p.listado) {
        case 1:
            return QStringLiteral("  TC SUC. N.COMPR. ") + m_d.columna +
                   QStringLiteral(" NOMBRE ") + m_d.nombre +
                   QStringLiteral("       DEBITOS       CREDITOS NUMRO.DE CTA N.COM.R. CONCEPTO "
                                  "                ");
        case 2:
            return m_d.columna +
                   QStringLiteral("    NRO CUENTA   FECHA  TC SUC. N.COMPR.        DEBITOS       "
                                  "CREDITOS       IMP.NETO N.COM.R. CONCEPTO");
        case 3:
            return m_d.columna + QStringLiteral(" NOMBRE                         TOT.DEBITOS   "
                                                "TOT.CREDITOS       IMP.NETO");
        default:
            if (m_p.detalle)
                return QStringLiteral("CUENTA--TC   SUC. N.COMPR.  FECHA ") + m_d.columna +
                       QStringLiteral(" NOMBRE                           DEBITOS       CREDITOS "
                                      "CONCEPTO");
            return (m_p.listado == 4 ? QStringLiteral("T.COMP.      ")
                                     : QStringLiteral("CUENTA       ")) +
                   QStringLiteral("         DEBITOS        CREDITOS   IMPORTE TOTAL");
        }
    }
    // The titles of the cells, given with the first page's heading.
    QStringList Columnas() const
    {
        const QString nombre = QStringLiteral("NOMBRE ") + m_d.nombre;
        switch (m_p.listado) {
        case 1:
            return {"FECHA",   "TC",       "SUC.",         "N.COMPR.", m_d.columna, nombre,
                    "DEBITOS", "CREDITOS", "NUMRO.DE CTA", "N.COM.R.", "CONCEPTO"};
        case 2:
            return {"C.C.",    "NRO.CUENTA", "FECHA",     "TC",       "SUC.",    "N.COMPR.",
                    "DEBITOS", "CREDITOS",   "IMP. NETO", "N.COM.R.", "CONCEPTO"};
        case 3:
            return {m_d.columna, "NOMBRE", "TOT.DEBITOS", "TOT.CREDITOS", "IMP.NETO"};
        default:
            if (m_p.detalle)
                return {"CUENTA--TC", "SUC.",    "N.COMPR.", "FECHA",   m_d.columna,
                        nombre,       "DEBITOS", "CREDITOS", "CONCEPTO"};
            return {m_p.listado == 4 ? QStringLiteral("T.COMP.") : QStringLiteral("CUENTA"),
                    "DEBITOS", "CREDITOS", "IMPORTE TOTAL"};
        }
    }

    // What every page carries: the company and the page, the listing date and the period, the
    // currency, the group and the title, the column heading between rules.
    void Cabeza()
    {
        const QString raya(kAncho, QLatin1Char('-'));
        const QString periodo = QStringLiteral("Periodo: ") + FechaLarga(m_p.desde) +
                                QStringLiteral(" - ") + FechaLarga(m_p.hasta);
        const QString moneda =
            m_p.extranjera ? QStringLiteral("En ") + CompletoEspacios(DatosGenerales.MonedaExt, 10)
                           : QString();
        // Taking the list and leaving an empty one behind makes the loop write titles on the first
        // page only; on later pages it has nothing to copy.
        const QStringList columnas = std::exchange(m_columnas, {});
        for (qsizetype c = 0; c < columnas.size(); ++c)
            CeldasListado[std::size_t(c + 1)] = columnas[c];
        const QStringList lineas{
            CompletoEspacios(CompletoEspacios(DatosGenerales.NombreEmpresa, 40), 115) +
                QStringLiteral("Pag.N.: ") + QString::number(m_r.HojaActual).rightJustified(6),
            CompletoEspacios(QStringLiteral("Fecha : ") + m_r.Fecha, 53) + periodo,
            moneda,
            Centrado(QStringLiteral("CODIGO ") + m_grupo),
            Centrado(RutinasImpresion::QuitoAcentos(m_p.item.trimmed())),
            raya,
            Cabecera(),
            raya,
            QString()};
        // These lines go straight to m_pag and not through Linea. Linea asks for room on the page
        // first, and this method is itself the heading that m_pag calls for.
        for (const QString &l : lineas)
            if (!m_pag.linea(l))
                return;
    }

    bool Linea(const QString &texto, bool nuevaHoja = false)
    {
        if (!m_sigo)
            return false;
        // The order matters: room is asked for first, so that a page change and its heading come
        // before the text. If either call fails, the failure is kept in m_sigo.
        m_sigo = m_pag.lugar(nuevaHoja) && m_pag.linea(texto);
        return m_sigo;
    }
    // Asked before each row and each centre: false once the user interrupted the run.
    bool Sigo()
    {
        // A run that has already stopped does not ask the cancel function again.
        if (m_sigo && m_cancelo())
            m_sigo = false;
        return m_sigo;
    }
    // The group a centre belongs to; a new one starts a page of its own.
    QString GrupoDe(const QString &centro) const { return centro.left(m_largo); }
    // Before the first row of a group: a page of its own when an earlier group printed one.
    bool Grupo(const QString &grupo)
    {
        // Set before the page change, because the heading printed by that change shows m_grupo.
        // For the same reason the earlier group must be closed before this call, or its totals
        // would fall under the new code.
        m_grupo = grupo;
        return m_pag.impreso() ? m_pag.lugar(true) : true;
    }

    QString Importe(double v, int ancho = 14, bool cero = true) const
    {
        return RutinasImpresion::FormateoImporte(m_dec, v, qint16(ancho), 0, cero);
    }
    // The debit and credit columns of a line: its amount on its side, blanks on the other.
    QString Lados(const Renglon &l) const
    {
        // An amount takes 14 characters, and the 15 blanks stand for the other amount plus the
        // space between them. Either way the result is 29 characters, which keeps the columns that
        // follow aligned.
        return l.debito ? Importe(l.importe) + Blancos(15) : Blancos(15) + Importe(l.importe);
    }
    // Debits, credits and net in one string. The ledger and the balances use 14 characters with a
    // blank between; the summaries pass 16 and no separator, since the wider field already leaves
    // the gap.
    QString Tres(const Sumas &s, int ancho = 14, const char *entre = " ") const
    {
        const QString sep = QLatin1String(entre);
        return Importe(s.debitos, ancho) + sep + Importe(s.creditos, ancho) + sep +
               Importe(s.Neto(), ancho);
    }
    // The first character tells the kind of cell: "#" for a number, "$" for text and "|" for a
    // date. Numbers are written plainly with the run's decimals, so 1234.5 with two decimals
    // becomes "#1234.50".
    CeldaListado Cifra(double v) const
    {
        return QStringLiteral("#") + QString::number(v, 'f', m_dec);
    }
    static CeldaListado Texto(const QString &t) { return QStringLiteral("$") + t.trimmed(); }
    static CeldaListado Fecha(const QDate &d)
    {
        // An invalid date gives an empty cell instead of a marker with nothing after it.
        return d.isValid() ? CeldaListado(QStringLiteral("|") + FechaLarga(d)) : CeldaListado();
    }
    // Fills the shared cells from slot 1 in the order given, without a bounds check, so a list
    // must not exceed 12 cells. Slots beyond the list are not touched.
    void Celdas(std::initializer_list<CeldaListado> celdas) const
    {
        std::size_t n = 1;
        for (const CeldaListado &c : celdas)
            CeldasListado[n++] = c;
    }
    // The cells of a total line, only when the totals are exported.
    void CeldasTotal(std::initializer_list<CeldaListado> celdas) const
    {
        if (m_r.ExportarTotales != 0)
            Celdas(celdas);
    }
    CeldaListado Debito(const Renglon &l) const { return l.debito ? Cifra(l.importe) : Cifra(0); }
    CeldaListado Credito(const Renglon &l) const { return l.debito ? Cifra(0) : Cifra(l.importe); }

    // The centre's name as the lines show it: from the coded table when the company keeps its
    // centres there, from the accounting database otherwise, blank without accounting.
    QString Nombre(const QString &centro)
    {
        // A missing name is stored as well, so an unknown centre is also looked up just once.
        auto it = m_nombres.find(centro);
        if (it != m_nombres.end())
            return *it;
        QString nombre;
        if (DatosGenerales.ImpProv == QLatin1String("T")) {
            const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI441") + centro);
            nombre = f.isEmpty() ? kInexistente : CompletoEspacios(f.left(25), 25);
        } else if (DatosGenerales.ImpProv != QLatin1String("N")) {
            const QString n = m_p.modo == QLatin1String("CC")
                                  ? RutinasPemrin::LeoNombreCentroCostos(centro)
                                  : RutinasPemrin::LeoNombreAreaNegocio(centro);
            nombre = n.trimmed().isEmpty() ? kInexistente : CompletoEspacios(n, 25);
        }
        // The final padding also covers the case where no source applies: the empty name becomes
        // 25 blanks and the columns stay in place.
        return *m_nombres.insert(centro, CompletoEspacios(nombre, 25));
    }

    // Listings 1, 4 and 5: every line of the period charged to a centre of the range.
    void AbroRenglones(Recordset &rst) const
    {
        // The values must be added in the order of their placeholders: the two dates first, then
        // whatever each range appends.
        QVariantList valores{m_desde, m_hasta};
        QString sentencia =
            QStringLiteral("SELECT * FROM MOVFDOSI WHERE FECHA >= ? AND FECHA <= ?");
        const auto rango = [&](const QString &columna, const QString &desde, QString hasta,
                               int largo) {
            // With both limits blank no condition is added. With one of them given, the other end
            // is left open by an empty lower limit or by an upper limit made of "z".
            if (desde.trimmed().isEmpty() && hasta.trimmed().isEmpty())
                return;
            // Filling with "z" makes the upper limit cover the codes that begin with it: "12"
            // becomes "12zzzzzzzzzz", which lets "1205" through. A blank limit turns into all "z".
            hasta = hasta.trimmed().leftJustified(largo, QLatin1Char('z'));
            sentencia += RutinasBaseDatos::ArmoRangoWhere(
                columna, desde.trimmed().isEmpty() ? QString() : desde.leftJustified(largo), hasta,
                sentencia, valores);
        };
        rango(m_d.campo, m_p.centroDesde, m_p.centroHasta, 12);
        // Leaves out the lines not charged to a centre. A blank sorts before "!", so a column
        // holding just spaces fails the comparison.
        sentencia += QStringLiteral(" AND ") + m_d.campo + QStringLiteral(" > '!' AND ") +
                     m_d.campo + QStringLiteral(" IS NOT NULL");
        if (m_p.listado == 4)
            rango(QStringLiteral("CODIGO"), m_p.codDesde, m_p.codHasta, 2);
        if (m_p.listado == 5)
            rango(QStringLiteral("CUENTA"), m_p.ctaDesde, m_p.ctaHasta, 12);
        const QString centro = m_d.campo;
        QString orden;
        switch (m_p.listado) {
        case 1:
            orden = QStringLiteral("FECHA, %1, CODIGO, CASA, NUMERO, LETRA, RNG").arg(centro);
            break;
        case 4:
            orden = QStringLiteral("CODIGO, FECHA, %1, CASA, NUMERO, LETRA, RNG").arg(centro);
            break;
        default:
            orden =
                QStringLiteral("CUENTA, FECHA, %1, CODIGO, CASA, NUMERO, LETRA, RNG").arg(centro);
            break;
        }
        // The group prefix has to be the first sort key, otherwise the rows of a group would not
        // be together and it would open several times. Next comes the date in listing 1, the
        // voucher code in listing 4 and the account in listing 5, the values on which Diario and
        // Resumen break.
        sentencia += QStringLiteral(" ORDER BY LEFT$(%1,%2), ").arg(centro).arg(m_largo) + orden;
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                        cn.UbicacionCursor, cn);
    }

    // Reads the rows once and hands each to Diario or Resumen, closing a group when its prefix
    // changes. Without any row to print, including when the recordset is not open, no group opens
    // and the run counts as finished.
    void PorRenglon()
    {
        Recordset rst;
        AbroRenglones(rst);
        Dias diario;
        Claves claves;
        const auto cierro = [&] {
            return m_p.listado == 1 ? CierroDiario(diario) : CierroResumen(claves);
        };
        bool abierto = false;
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (!Sigo())
                return;
            const Renglon l = Renglon::De(rst, m_d, m_p.extranjera);
            // Skipped before the group is looked at, so a group made up of zero amounts gets
            // neither a page nor totals.
            if (l.importe == 0)
                continue;
            const QString grupo = GrupoDe(l.centro);
            // The flag is needed as well as the comparison, since m_grupo is still empty at the
            // first row and there is no earlier group to close.
            if (!abierto || grupo != m_grupo) {
                if ((abierto && !cierro()) || !Grupo(grupo))
                    return;
                abierto = true;
            }
            if (!(m_p.listado == 1 ? Diario(diario, l) : Resumen(claves, l)))
                return;
        }
        m_terminado = !abierto || cierro();
    }

    // Listing 1: the lines of each date under its heading, with the date's and the group's
    // totals.
    struct Dias
    {
        QDate fecha;
        bool abierta = false;
        Sumas dia, grupo;
    };
    bool Diario(Dias &d, const Renglon &l)
    {
        // The previous date prints its total before the new heading. CierroDia also clears the
        // open flag, which is what makes the next block print that heading.
        if (d.abierta && l.fecha != d.fecha && !CierroDia(d))
            return false;
        if (!d.abierta) {
            d.fecha = l.fecha;
            d.abierta = true;
            if (!Linea(QStringLiteral("FECHA: ") + FechaLinea(l.fecha)))
                return false;
        }
        d.dia.Sumo(l);
        d.grupo.Sumo(l);
        Celdas({Fecha(l.fecha), Texto(l.codigo), Texto(l.casa), Texto(l.numero), Texto(l.centro),
                Texto(Nombre(l.centro)), Debito(l), Credito(l), Texto(l.cuenta), Texto(l.nroComp),
                Texto(l.concepto)});
        return Linea(QStringLiteral("  ") + l.codigo + QLatin1Char(' ') + l.Comprobante() +
                     QLatin1Char(' ') + CompletoEspacios(l.centro, 12) + QLatin1Char(' ') +
                     Nombre(l.centro).left(21) + QLatin1Char(' ') + Lados(l) + QLatin1Char(' ') +
                     l.cuenta + QLatin1Char(' ') + l.nroComp + QLatin1Char(' ') +
                     CompletoEspacios(l.concepto, 25));
    }
    bool CierroDia(Dias &d)
    {
        d.abierta = false;
        CeldasTotal({QStringLiteral("$TOTAL FECHA:"),
                     {},
                     {},
                     {},
                     {},
                     {},
                     Cifra(d.dia.debitos),
                     Cifra(d.dia.creditos)});
        // The 54 characters place the amounts under the debit column of the rows: 2 + 2 + 1 for
        // the code, 13 + 1 for the voucher, 12 + 1 for the centre and 21 + 1 for the name.
        const bool bien =
            Linea(QString()) &&
            Linea(CompletoEspacios(QStringLiteral("TOTAL FECHA :"), 54) + Importe(d.dia.debitos) +
                  QLatin1Char(' ') + Importe(d.dia.creditos)) &&
            Linea(m_pag.raya());
        d.dia = {};
        return bien;
    }
    bool CierroDiario(Dias &d)
    {
        // The last date of a group has no following row to close it, so it is closed here, before
        // the group's total.
        if (d.abierta && !CierroDia(d))
            return false;
        CeldasTotal({QStringLiteral("$TOTAL CODIGO:"),
                     {},
                     {},
                     {},
                     {},
                     {},
                     Cifra(d.grupo.debitos),
                     Cifra(d.grupo.creditos)});
        const bool bien =
            Linea(CompletoEspacios(QStringLiteral("TOTAL CODIGO :"), 54) +
                  Importe(d.grupo.debitos) + QLatin1Char(' ') + Importe(d.grupo.creditos));
        // The whole struct is cleared, so the next group prints its date heading again even when
        // it starts on the same date.
        d = {};
        return bien;
    }

    // Listings 4 and 5: each key's sums, and with the detail its lines under its heading.
    struct Claves
    {
        std::map<QString, Sumas> sumas;
        Sumas grupo, clave;
        QString actual;
        bool abierta = false;
    };
    QString ClaveDe(const Renglon &l) const
    {
        return m_p.listado == 4 ? l.codigo : l.cuenta.trimmed();
    }
    // Each call makes a lookup, in the coded table for listing 4 and in the chart of accounts for
    // listing 5. An account that is not found gives an empty text.
    QString Descripcion(const QString &clave) const
    {
        if (m_p.listado == 4)
            return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + clave).left(15);
        Recordset rst;
        return RutinasPemrin::AbroPlanCuentas(rst, clave) > 0
                   ? rst.Texto(QStringLiteral("NOMCUENTA"))
                   : QString();
    }
    bool Resumen(Claves &c, const Renglon &l)
    {
        QString clave = ClaveDe(l);
        const bool nueva = c.sumas.find(clave) == c.sumas.end();
        // Listing 5 keeps 299 accounts apart and sums the rest under "OTRAS".
        if (nueva && m_p.listado == 5 && c.sumas.size() >= kClavesResumen)
            clave = QStringLiteral("OTRAS");
        c.sumas[clave].Sumo(l);
        c.grupo.Sumo(l);
        if (!m_p.detalle)
            return true;
        // The detail compares the row's own key and not the one replaced by "OTRAS", so accounts
        // beyond the limit still get their own heading and total here.
        if (c.abierta && ClaveDe(l) != c.actual && !CierroClave(c))
            return false;
        if (!c.abierta) {
            c.actual = ClaveDe(l);
            c.abierta = true;
            const QString descripcion = Descripcion(c.actual);
            CeldasTotal({QStringLiteral("$CODIGO:"), Texto(c.actual), Texto(descripcion)});
            if (!Linea(QStringLiteral("CODIGO: ") + c.actual + QLatin1Char(' ') +
                       descripcion.trimmed()))
                return false;
        }
        c.clave.Sumo(l);
        Celdas({Texto(m_p.listado == 4 ? l.cuenta : l.codigo), Texto(l.casa), Texto(l.numero),
                Fecha(l.fecha), Texto(l.centro), Texto(Nombre(l.centro)), Debito(l), Credito(l),
                Texto(l.concepto)});
        // The first column shows whatever the heading does not: the account when the lines are
        // grouped by voucher code, and the code when they are grouped by account.
        return Linea(CompletoEspacios(m_p.listado == 4 ? l.cuenta : l.codigo, 13) +
                     l.Comprobante() + QLatin1Char(' ') + FechaLinea(l.fecha) + QLatin1Char(' ') +
                     CompletoEspacios(l.centro, 12) + QLatin1Char(' ') + Nombre(l.centro) +
                     QLatin1Char(' ') + Lados(l) + QLatin1Char(' ') +
                     CompletoEspacios(l.concepto, 28));
    }
    bool CierroClave(Claves &c)
    {
        c.abierta = false;
        CeldasTotal({QStringLiteral("$TOTAL"),
                     {},
                     {},
                     {},
                     {},
                     {},
                     Cifra(c.clave.debitos),
                     Cifra(c.clave.creditos)});
        const bool bien =
            Linea(QString()) &&
            Linea(CompletoEspacios(QStringLiteral("TOTAL"), 73) + Importe(c.clave.debitos) +
                  QLatin1Char(' ') + Importe(c.clave.creditos)) &&
            Linea(QString());
        c.clave = {};
        return bien;
    }
    // The group's summary: its keys in order, those with a debit or a credit, and its totals
    // when they do not net to zero.
    bool CierroResumen(Claves &c)
    {
        // With the detail on, the last key is still open when the group ends, and its total must
        // come before the summary.
        if (c.abierta && !CierroClave(c))
            return false;
        for (const auto &[clave, s] : c.sumas) {
            if (s.Vacias())
                continue;
            const QString texto = m_p.listado == 4 ? QStringLiteral("    ") + clave : clave;
            QString linea = CompletoEspacios(texto, 13) + Tres(s, 16, "");
            if (m_p.listado == 5)
                linea += QLatin1Char(' ') +
                         CompletoEspacios(
                             clave == QLatin1String("OTRAS") ? QString() : Descripcion(clave), 19);
            Celdas({Texto(texto), Cifra(s.debitos), Cifra(s.creditos), Cifra(s.Neto())});
            if (!Linea(linea))
                return false;
        }
        bool bien = true;
        // The net is rounded first because sums of doubles leave residues: 0.10 + 0.20 of debits
        // less 0.30 of credits gives about 5.6e-17, which rounds to 0 and prints no totals.
        if (Redondeo(c.grupo.Neto()) != 0) {
            CeldasTotal({QStringLiteral("$TOTALES"), Cifra(c.grupo.debitos),
                         Cifra(c.grupo.creditos), Cifra(c.grupo.Neto())});
            bien =
                Linea(QString()) && Linea(QStringLiteral("TOTALES      ") + Tres(c.grupo, 16, ""));
        }
        // The map is emptied too, so the limit of 299 accounts applies to each group separately.
        c = {};
        return bien;
    }
    double Redondeo(double v) const { return RutinasGenerales::RedondeoDecimales(v, m_dec); }

    // Listings 2 and 3: the centres of the range, each with its lines of the period.
    struct Centro
    {
        QString codigo, nombre;
    };
    // Collects the centres in code order, which PorCentro relies on for its groups and for
    // stopping at the upper limit. The source depends on how the company keeps its centres, as in
    // Nombre, and the whole list is read before any movement is queried.
    std::vector<Centro> Centros() const
    {
        std::vector<Centro> centros;
        Recordset rst;
        QVariantList valores;
        const QString desde = m_p.centroDesde.trimmed().isEmpty()
                                  ? QString()
                                  : m_p.centroDesde.trimmed().leftJustified(12);
        const QString hasta = m_p.centroHasta.trimmed().leftJustified(12, QLatin1Char('z'));
        if (DatosGenerales.ImpProv == QLatin1String("T")) {
            // Both limits carry the prefix, so even an open range, from "SI441" to "SI441" and
            // twelve "z", stays within the keys of this table.
            const QString where = RutinasBaseDatos::ArmoRangoWhere(
                QStringLiteral("CLAVE"), QStringLiteral("SI441") + desde,
                QStringLiteral("SI441") + hasta, QString(), valores);
            RutinasBaseDatos::AbroRecordset(rst,
                                            QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS") +
                                                where + QStringLiteral(" ORDER BY CLAVE"),
                                            valores, 0, 0, *ConexionGestion);
            for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
                centros.push_back({rst.Texto(QStringLiteral("CLAVE")).mid(5, 12).trimmed(),
                                   CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 25)});
            return centros;
        }
        // Checked before ConexionContabilidad is used below. Without accounting the list is empty
        // and the listing ends with nothing printed.
        if (!RutinasPemrin::ConexionContableConfigurada())
            return centros;
        // The condition already in the statement is passed along, since the range clause is
        // appended right after it.
        const QString where =
            RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CCOSTO"), desde, hasta,
                                             QStringLiteral(" WHERE IMPUTABLEO = 'S'"), valores);
        RutinasBaseDatos::AbroRecordset(rst,
                                        QStringLiteral("SELECT CCOSTO, NOMBRE FROM ") + m_d.tabla +
                                            QStringLiteral(" WHERE IMPUTABLEO = 'S'") + where +
                                            QStringLiteral(" ORDER BY CCOSTO"),
                                        valores, 0, 0, *ConexionContabilidad);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            centros.push_back({rst.Texto(QStringLiteral("CCOSTO")).trimmed(),
                               CompletoEspacios(rst.Texto(QStringLiteral("NOMBRE")), 25)});
        return centros;
    }

    // Reads all the lines of a centre before printing, because its heading, and perhaps a new
    // group page, should appear only if it has sums to show.
    void PorCentro()
    {
        const QString desde = m_p.centroDesde.trimmed();
        const QString hasta = m_p.centroHasta.trimmed();
        Sumas grupo;
        bool abierto = false;
        for (const Centro &c : Centros()) {
            if (!Sigo())
                return;
            if (!desde.isEmpty() && c.codigo < desde)
                continue;
            // The query's upper limit is filled with "z", but this comparison uses the limit as
            // typed: with "12", the centre "1205" is greater and ends the loop. Stopping here is
            // possible because the codes come in ascending order.
            if (!hasta.isEmpty() && c.codigo > hasta)
                break;
            Recordset rst;
            RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT * FROM MOVFDOSI WHERE FECHA >= ? AND FECHA <= ? AND %1 = ? "
                               "ORDER BY %1, FECHA, CODIGO, CASA, NUMERO, LETRA, RNG")
                    .arg(m_d.campo),
                {m_desde, m_hasta, c.codigo}, 0, 0, *ConexionGestion);
            std::vector<Renglon> renglones;
            Sumas centro;
            for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
                if (!Sigo())
                    return;
                const Renglon l = Renglon::De(rst, m_d, m_p.extranjera);
                // In local currency zero lines are dropped. In foreign currency they stay, so the
                // ledger shows them as long as the centre has other amounts.
                if (!m_p.extranjera && l.importe == 0)
                    continue;
                centro.Sumo(l);
                renglones.push_back(l);
            }
            if (centro.Vacias())
                continue;
            const QString g = GrupoDe(c.codigo);
            if (!abierto || g != m_grupo) {
                if ((abierto && !CierroGrupo(grupo)) || !Grupo(g))
                    return;
                abierto = true;
            }
            // Added after the break above, so the centre counts in its own group and not in the
            // one just closed.
            grupo.debitos += centro.debitos;
            grupo.creditos += centro.creditos;
            if (!(m_p.listado == 2 ? Mayor(c, renglones, centro) : Saldo(c, centro)))
                return;
        }
        m_terminado = !abierto || CierroGrupo(grupo);
    }
    bool Mayor(const Centro &c, const std::vector<Renglon> &renglones, const Sumas &centro)
    {
        if (!Linea(CompletoEspacios(c.codigo, 12) + QLatin1Char(' ') + c.nombre))
            return false;
        // The balance starts at zero for each centre and nothing is brought forward from before
        // the period. A debit of 100 followed by a credit of 30 shows 100 and then 70.
        double saldo = 0;
        for (const Renglon &l : renglones) {
            saldo += l.debito ? l.importe : -l.importe;
            Celdas({Texto(c.codigo), Texto(l.cuenta), Fecha(l.fecha), Texto(l.codigo),
                    Texto(l.casa), Texto(l.numero), Debito(l), Credito(l), Cifra(saldo),
                    Texto(l.nroComp), Texto(l.concepto)});
            if (!Linea(Blancos(16) + l.cuenta + QLatin1Char(' ') + FechaLinea(l.fecha) +
                       QLatin1Char(' ') + l.codigo + QLatin1Char(' ') + l.Comprobante() +
                       QLatin1Char(' ') + Lados(l) + QLatin1Char(' ') + Importe(saldo) +
                       QLatin1Char(' ') + l.nroComp + QLatin1Char(' ') +
                       CompletoEspacios(l.concepto, 24)))
                return false;
        }
        const QString total = QStringLiteral("TOTAL ") + c.codigo + QLatin1Char(' ') + c.nombre;
        CeldasTotal({Texto(total),
                     {},
                     {},
                     {},
                     {},
                     {},
                     Cifra(centro.debitos),
                     Cifra(centro.creditos),
                     Cifra(centro.Neto())});
        // The first 53 characters match what a ledger row prints before its amounts, so the totals
        // fall in the same columns as the movements and the running balance.
        return Linea(QString()) && Linea(CompletoEspacios(total, 53) + Tres(centro)) &&
               Linea(m_pag.raya());
    }
    bool Saldo(const Centro &c, const Sumas &centro)
    {
        Celdas({Texto(c.codigo), Texto(c.nombre), Cifra(centro.debitos), Cifra(centro.creditos),
                Cifra(centro.Neto())});
        // The code, a blank, the name and three blanks make 12 + 1 + 25 + 3 = 41 characters, the
        // width that CierroGrupo uses for its label in this listing.
        return Linea(CompletoEspacios(c.codigo, 12) + QLatin1Char(' ') + c.nombre +
                     QStringLiteral("   ") + Tres(centro));
    }
    bool CierroGrupo(Sumas &grupo)
    {
        const int ancho = m_p.listado == 2 ? 53 : 41;
        // The ledger leaves the group's net blank when it is nothing.
        const QString neto =
            m_p.listado == 2 ? Importe(grupo.Neto(), 14, false) : Importe(grupo.Neto());
        CeldasTotal({QStringLiteral("$TOTAL CODIGO:"), Cifra(grupo.debitos), Cifra(grupo.creditos),
                     Cifra(grupo.Neto())});
        bool bien = true;
        // The balances run on without a rule between centres, so a blank line sets off the total.
        // In the ledger each centre already ends with a rule.
        if (m_p.listado == 3)
            bien = Linea(QString());
        bien = bien && Linea(CompletoEspacios(QStringLiteral("TOTAL CODIGO :"), ancho) +
                             Importe(grupo.debitos) + QLatin1Char(' ') + Importe(grupo.creditos) +
                             QLatin1Char(' ') + neto);
        // Cleared through the reference, so the caller's sums start from zero for the next group.
        grupo = {};
        return bien;
    }
};

} // namespace

// Any mode other than "CC" selects the business areas, the same split that LargoGrupo and Nombre
// make. The reference points to a constant of the program, so callers can keep it.
const Dimension &DimensionDe(const QString &modo)
{
    return modo == QLatin1String("CC") ? kCentros : kAreas;
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // The temporary lives until Corro returns, so the references it holds stay valid for the whole
    // run.
    return Corrida(r, p, cancelo).Corro();
}

} // namespace ListadosCostos
