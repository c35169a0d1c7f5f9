/*
 * Prints the stock movements of a period grouped by article, dispatch and lot, with running
 * balances and totals at each level. One query returns the movements sorted by those three keys,
 * and each row goes through movimiento, which closes the groups that have just ended, adds the row
 * to the sums and prints it at the detail level. Closing runs from the lot outwards and must
 * happen before the new row's data replaces the group fields, because the totals print from them.
 * Lines go through the page object while the same values are set in a shared array of cells, which
 * is emptied after each line. Imprimo runs the whole pass and then tells the page code whether the
 * result stands.
 */
#include "ListadoMovDespachos.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "TablasFilas.h"

#include <QHash>

#include <array>
#include <optional>
#include <utility>

namespace ListadoMovDespachos {

namespace {

using LineasListado::Celda;
using LineasListado::Cifra;
using LineasListado::CurvasTalles;
using LineasListado::kTalles;
using LineasListado::Plana;
using LineasListado::Talles;
using LineasListado::Textual;

// As wide as a full line without sizes: 74 columns of text, two quantities of 14, a blank and two
// balances of 14 make 131.
const QString kRayaMovDespachos(131, QLatin1Char('-'));
// Takes the place of an empty lower limit for dispatch and lot, in the same 12 characters those
// codes occupy in the group key.
const QString kSinDatoDespacho(12, QLatin1Char('0'));
// The highest cell number in use, the total of a line by sizes.
constexpr int kCeldasMovDespachos = 30;

// The kinds of voucher whose party is a customer.
const QString kClasesCliente = QStringLiteral("FC/NC/ND/RE/RP/DR/FO/");

// Quantities on paper share the configured number of decimals; the width is the column's, so
// callers must keep it in step with the headings.
QString cantidad(double v, int ancho)
{
    return Cifra(DatosGenerales.DecimalCantidades, v, ancho);
}

double sumaTalles(const Talles &t)
{
    double s = 0;
    for (double v : t)
        s += v;
    return s;
}

// What a group adds up: entries and exits, in units and by size.
struct SumaGrupo
{
    // For an article that is listed by sizes these units and the sizes below are added separately,
    // from different columns of the row.
    double entradas = 0, salidas = 0;
    Talles tallesEntrada{}, tallesSalida{};
};

// The values index m_sumas, from the innermost group to the whole listing, so they must start at
// zero and match the size of that array.
enum Nivel { kLote, kDespacho, kArticulo, kGeneral };

// Holds the state of one run: sums, balances and group flags are set up at construction and not
// restored at the end, so a second listing needs a new object.
class Listado final
{
public:
    // Upper limits are filled with z up to the full width of the code, so that they also cover
    // longer codes beginning with what was typed: "AB" with a length of 6 becomes "ABzzzz", and an
    // empty limit becomes all z. Text longer than the width is cut.
    Listado(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_sucursal(Sucursal(p.sucursal)),
          m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_desdeDespacho(desdeOCero(p.desdeDespacho)), m_desdePartida(desdeOCero(p.desdePartida)),
          m_hastaArticulo(p.hastaArticulo.trimmed().leftJustified(m_largo, u'z', true)),
          m_hastaDespacho(p.hastaDespacho.trimmed().leftJustified(12, u'z', true)),
          m_hastaPartida(p.hastaPartida.trimmed().leftJustified(12, u'z', true)),
          m_curvas(p.talles), m_depositos(QStringLiteral("SI151")),
          m_pag(r, kTitulo, [this](bool primera) { encabezado(primera); })
    {
        // Cells are numbered from 1, so one more is reserved and index 0 stays unused.
        CeldasListado.assign(kCeldasMovDespachos + 1, CeldaListado());
    }

    // False means that the run was cancelled or a line could not be placed; the totals still
    // pending are then not printed. A run that finds nothing to list returns true, and listado()
    // tells that case apart.
    bool imprimo(const std::function<bool()> &cancelo)
    {
        QVariantList valores;
        // Read forward, each movement let go once listed: the range's movements are never held
        // whole.
        Recordset rst;
        rst.UnSoloRecorrido();
        clsConexion &cn = Gestion();
        RutinasBaseDatos::AbroRecordset(rst, consulta(valores), valores, 0, cn.UbicacionCursor, cn);
        // The cancel question comes before the row is handled, so a cancelled run stops between
        // movements.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            if (cancelo() || !movimiento(rst))
                return false;
        // With no movement accepted there is no open group to close, and not even the general
        // total is printed.
        if (!m_procesado)
            return true;
        // The last groups have no following row to close them, so they are closed here, from the
        // inside out, before the general total.
        return cierroLote() && cierroDespacho() && cierroArticulo() && total(kGeneral);
    }
    // Needs both an accepted movement and printed output, since movements can be accepted and
    // added up before a line is placed.
    bool listado() const { return m_procesado && m_pag.impreso(); }

private:
    static QString desdeOCero(const QString &desde)
    {
        const QString d = desde.trimmed();
        return d.isEmpty() ? kSinDatoDespacho : d;
    }

    // Each value is appended to valores in the order in which its placeholder enters the text;
    // moving a condition without its values would bind them to the wrong columns.
    QString consulta(QVariantList &valores) const
    {
        QString s = QStringLiteral(
            "SELECT ITITEMS.FECEMISION,ITITEMS.CODMOV,ITITEMS.NROCOMP,ITITEMS.ITEM,"
            "ITITEMS.ARTICULO,ITITEMS.REGISTRO,ITITEMS.ES,ITITEMS.LETRA,ITITEMS.PIEZAS,"
            "ITITEMS.UNIDADES,ITITEMS.SIGNO,ITITEMS.DESPACHO,ITITEMS.PARTIDA,ITCABEZA.CLIENTE,"
            "ITCABEZA.VENDEDOR,ITCABEZA.NROORDPRO");
        // Size columns carry two digits: size 3 reads CANTALLE03. The same pattern is used to read
        // them back in movimiento.
        for (int t = 0; t < kTalles; ++t)
            s += QStringLiteral(",ITITEMS.CANTALLE%1").arg(t, 2, 10, QLatin1Char('0'));
        s += QStringLiteral(" FROM ITITEMS,ITCABEZA WHERE ITITEMS.FECEMISION>=? AND "
                            "ITITEMS.FECEMISION<=? AND ");
        valores << m_p.desde << m_p.hasta;
        s += RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("ITITEMS.CODMOV"), m_p.codigos,
                                                  valores);
        s += QStringLiteral(" AND ") +
             RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("ITITEMS.REGISTRO"), m_p.depositos,
                                                  valores);
        using RutinasBaseDatos::ArmoRangoWhere;
        s += ArmoRangoWhere(QStringLiteral("ITITEMS.ARTICULO"), m_p.desdeArticulo.trimmed(),
                            m_hastaArticulo, s, valores);
        s += ArmoRangoWhere(QStringLiteral("ITITEMS.DESPACHO"), m_desdeDespacho, m_hastaDespacho, s,
                            valores);
        s += ArmoRangoWhere(QStringLiteral("ITITEMS.PARTIDA"), m_desdePartida, m_hastaPartida, s,
                            valores);
        // The header is joined on the voucher's full key of date, code, number and letter, so an
        // item without a header does not appear. The order must begin with article, dispatch and
        // lot, because movimiento detects a group's end by comparing a row with the previous one;
        // in another order the same group would be totalled several times.
        return s + QStringLiteral(
                       " AND ITCABEZA.FECEMISION=ITITEMS.FECEMISION AND "
                       "ITCABEZA.CODMOV=ITITEMS.CODMOV AND ITCABEZA.NROCOMP=ITITEMS.NROCOMP AND "
                       "ITCABEZA.LETRA=ITITEMS.LETRA ORDER BY ITITEMS.ARTICULO,ITITEMS.DESPACHO,"
                       "ITITEMS.PARTIDA,ITITEMS.FECEMISION,ITITEMS.CODMOV,ITITEMS.NROCOMP,"
                       "ITITEMS.LETRA,ITITEMS.ITEM");
    }

    // Runs for each page heading. It leaves the shared cells empty, so cells set before a heading
    // is printed do not survive it.
    void encabezado(bool primera)
    {
        // The limits are shown as the query uses them, with the filling of zeros or z, except the
        // lower article limit, which is shown as typed.
        if (primera) {
            m_pag.linea(QStringLiteral("Periodo: ") + fecha(m_p.desde) + QStringLiteral(" - ") +
                        fecha(m_p.hasta));
            m_pag.linea(QStringLiteral("Desde-Hasta Articulo: ") + m_p.desdeArticulo.trimmed() +
                        QStringLiteral(" - ") + m_hastaArticulo);
            m_pag.linea(QStringLiteral("Desde-Hasta Despacho: ") + m_desdeDespacho +
                        QStringLiteral(" - ") + m_hastaDespacho);
            m_pag.linea(QStringLiteral("Desde-Hasta Partida : ") + m_desdePartida +
                        QStringLiteral(" - ") + m_hastaPartida);
        }
        m_pag.linea(kRayaMovDespachos);
        // Column titles go to the cells with the first heading alone; later pages repeat them on
        // paper but not in the cells.
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {
                "Articulo",     "Descripcion",      "Despacho", "Partida",    "Fecha",
                "CM",           "Descripcion",      "Numero",   "C/P",        "Numero",
                "Razon Social", "Orden Produccion", "DP",       "Descripcion"};
            for (int i = 0; i < int(std::size(titulos)); ++i)
                Celda(i + 1, Textual(QLatin1String(titulos[i])));
            // Sizes take the cells from 16 on, between the entry or exit letter and the total.
            // They get no title here because their names depend on the article's size curve and
            // come with its heading.
            if (m_p.talles) {
                Celda(15, Textual(QStringLiteral("E/S")));
                Celda(30, Textual(QStringLiteral("Total")));
            } else {
                int n = 15;
                for (const char *t : {"Entradas", "Salidas", "Saldo Despacho", "Saldo Partida"})
                    Celda(n++, Textual(QLatin1String(t)));
            }
        }
        // The titles are aligned by hand with the lines built in movimiento, so a change of width
        // there has to be repeated here.
        m_pag.linea(
            m_p.talles ? QStringLiteral("Despacho     Partida      Fecha  CM Descripcion    Numero "
                                        "DP E/S") +
                             QString(62, u' ') + QStringLiteral("Total")
                       : QStringLiteral("  Despacho     Partida        Fecha    CM Descripcion   "
                                        "   Numero       DP      Entradas       Salidas Saldo "
                                        "Despacho Saldo Partida"));
        LineasListado::VacioCeldas();
        m_pag.linea(kRayaMovDespachos);
    }
    static QString fecha(const QDate &f) { return f.toString(QStringLiteral("dd/MM/yyyy")); }

    // A line printed with the cells set for it, which it then clears.
    bool imprimoLinea(const QString &linea)
    {
        const bool bien = m_pag.linea(linea);
        LineasListado::VacioCeldas();
        return bien;
    }

    struct Articulo
    {
        bool existe = false, despachos = false, lotes = false;
        QString descripcion;
        int curva = 0;
    };
    // Keeps the last article read, which is enough because the rows come sorted by article. The
    // reference points to m_leido, so the next call with another code changes what it shows.
    const Articulo &articulo(const QString &codigo)
    {
        if (m_articuloLeido && codigo == m_codigoLeido)
            return m_leido;
        // The flag separates "nothing read yet" from an empty code, which would otherwise equal
        // the initial m_codigoLeido. It is set before the query, so an article that is not found
        // is not searched for again on its next row.
        m_articuloLeido = true;
        m_codigoLeido = codigo;
        m_leido = {};
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(
                rst,
                QStringLiteral("SELECT NUMERO,DESCRIP,INVENTARIO,DESPACHO,PARTIDA,CODTALLE FROM "
                               "ARTICULO WHERE NUMERO=?"),
                {codigo}) &&
            !rst.Eof()) {
            m_leido.existe = true;
            m_leido.despachos = rst.Texto(QStringLiteral("DESPACHO")).trimmed() == u"S";
            m_leido.lotes = rst.Texto(QStringLiteral("PARTIDA")).trimmed() == u"S";
            m_leido.descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
            if (m_p.talles)
                m_leido.curva = m_curvas.Posicion(rst.Texto(QStringLiteral("CODTALLE")));
        }
        return m_leido;
    }

    // The movement code's description and kind, read again only when the code changes.
    void codigo(const QString &cm)
    {
        if (m_codigoCm && cm == *m_codigoCm)
            return;
        m_codigoCm = cm;
        const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + cm);
        if (f.isEmpty()) {
            m_descripcionCm = QStringLiteral("** INEXISTENTE");
            return;
        }
        // The table entry holds the description in its first 15 characters and the kind in the 2
        // that follow.
        m_descripcionCm = f.left(15);
        m_claseCm = f.mid(15, 2);
    }

    // Names are kept by table and number, since a customer and a supplier can share a number. A
    // name not found is kept as empty, which saves repeating the query. The table name goes into
    // the text because a placeholder cannot stand for a table.
    QString nombre(const char *tabla, const QString &numero)
    {
        const QString clave = QLatin1String(tabla) + u'|' + numero;
        auto it = m_nombres.find(clave);
        if (it == m_nombres.end()) {
            Recordset rst;
            QString n;
            if (RutinasBaseDatos::AbroRecordsetGestion(
                    rst,
                    QStringLiteral("SELECT RAZONSOC FROM %1 WHERE NUMERO=?")
                        .arg(QLatin1String(tabla)),
                    {numero}) &&
                !rst.Eof())
                n = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
            it = m_nombres.insert(clave, n);
        }
        return *it;
    }

    // Returns true for a row it passes over as well as for one it lists; false stops the whole
    // listing.
    bool movimiento(const Recordset &rst)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        const QString nroComp = texto("NROCOMP");
        // The branch is the first four characters of the voucher number. Rows of other branches
        // leave before touching any group, so they neither open nor close one.
        if (!m_sucursal.isEmpty() && nroComp.left(4) != m_sucursal)
            return true;
        const QString cm = texto("CODMOV");
        codigo(cm);
        const QString codigoArticulo =
            rst.Texto(QStringLiteral("ARTICULO")).left(m_largo).trimmed();
        // This read may replace the article of the group still open. The totals of that group
        // therefore use m_descripcion, m_conDespachos and m_conLotes, copied from its own rows,
        // and not m_leido.
        const Articulo &art = articulo(codigoArticulo);
        if (!art.existe || (!art.despachos && !art.lotes))
            return true;
        const QString despacho = texto("DESPACHO").leftJustified(12, u' ', true);
        const QString partida = texto("PARTIDA").leftJustified(12, u' ', true);
        // Article, dispatch and lot at fixed widths, so that the left part of the key can be
        // compared by itself: the first m_largo + 12 characters are article and dispatch.
        const QString clave = codigoArticulo.leftJustified(m_largo) + despacho + partida;

        // A change in an outer group also ends the inner ones. If the article changes while the
        // dispatch text is the same, the left part still differs because it includes the article,
        // so lot, dispatch and article all close.
        if (m_procesado && clave != m_clave) {
            if (!cierroLote())
                return false;
            if (clave.left(m_largo + 12) != m_clave.left(m_largo + 12)) {
                if (!cierroDespacho())
                    return false;
                if (codigoArticulo != m_articulo && !cierroArticulo())
                    return false;
            }
        }
        // From here on the fields describe the new row's group; the closings above still needed
        // the previous one.
        m_procesado = true;
        m_clave = clave;
        m_articulo = codigoArticulo;
        m_despacho = despacho.trimmed();
        m_partida = partida.trimmed();
        m_descripcion = art.descripcion;
        m_conDespachos = art.despachos;
        m_conLotes = art.lotes;

        const QString parte = texto("CLIENTE");
        const QString vendedor = texto("VENDEDOR");
        QString clase, nombreParte;
        if (!parte.isEmpty()) {
            // The blank kind is ruled out first, because an empty one would leave a lone slash,
            // which is found in the list. A kind such as NC is looked up as "NC/". A seller on the
            // voucher also makes the party a customer.
            const bool cliente =
                (!m_claseCm.trimmed().isEmpty() && kClasesCliente.contains(m_claseCm + u'/')) ||
                !vendedor.isEmpty();
            clase = cliente ? QStringLiteral("C") : QStringLiteral("P");
            nombreParte = nombre(cliente ? "CLIENTES" : "PROVEEDO", parte);
        }

        // The balances start from the stock at the end of the day before the period, over every
        // deposit and code; an article not kept by dispatch or lot has none of that kind.
        if (m_p.saldos) {
            // A period that starts on 1 March takes its opening stock from the last day of
            // February.
            const QDate antes = m_p.desde.addDays(-1);
            // The opening stock is looked up once per group, on its first row, and from then on
            // the balance moves with each row. The flags are raised again when the group closes.
            if (std::exchange(m_abroDespacho, false))
                m_saldoDespacho =
                    m_conDespachos
                        ? RutinasDorsel::SumoStockAFecha(m_articulo, m_despacho, {}, {}, antes)
                              .unidades
                        : 0;
            if (std::exchange(m_abroLote, false))
                m_saldoLote = m_conLotes ? RutinasDorsel::SumoStockAFecha(m_articulo, m_despacho,
                                                                          m_partida, {}, antes)
                                               .unidades
                                         : 0;
        }
        // Kept before this row is applied, for the previous balance line: with 100 in stock and an
        // entry of 20, that line shows 100 and the movement shows 120.
        const double antesDespacho = m_saldoDespacho;
        const double antesLote = m_saldoLote;

        // Whatever is not marked E is treated as an exit.
        const bool entra = texto("ES") == u"E";
        const double unidades = rst.Fields(QStringLiteral("UNIDADES")).toDouble();
        const double entrada = entra ? unidades : 0;
        const double salida = entra ? 0 : unidades;
        Talles talles{};
        for (int t = 0; t < kTalles; ++t)
            talles[std::size_t(t)] =
                rst.Fields(QStringLiteral("CANTALLE%1").arg(t, 2, 10, QLatin1Char('0'))).toDouble();
        // A movement with a zero sign is still listed, but changes neither sums nor balances.
        const bool cuenta = rst.Fields(QStringLiteral("SIGNO")).toInt() != 0;
        if (cuenta) {
            // Each movement is added to the four levels at once, so closing a group only has to
            // clear its own level and no sums are carried upwards.
            for (SumaGrupo &s : m_sumas) {
                s.entradas += entrada;
                s.salidas += salida;
                Talles &destino = entra ? s.tallesEntrada : s.tallesSalida;
                for (std::size_t t = 0; t < talles.size(); ++t)
                    destino[t] += talles[t];
            }
            if (m_p.saldos) {
                if (m_conDespachos)
                    m_saldoDespacho += entrada - salida;
                if (m_conLotes)
                    m_saldoLote += entrada - salida;
            }
        }

        if (!m_pag.lugar())
            return false;
        // Above level 1 the rows just feed the totals. The return comes after the sums and
        // balances for that reason.
        if (m_p.nivel != 1)
            return true;
        // Raised at the start and whenever an article closes, so the heading comes out once before
        // the article's first row.
        if (std::exchange(m_cabeza, false)) {
            QString cabeza = m_articulo + QStringLiteral(" - ") + m_descripcion;
            if (m_p.talles) {
                // The size labels start at column 65, right above the quantities of the lines by
                // sizes.
                cabeza = cabeza.leftJustified(65, u' ', true) + m_curvas.Etiquetas(art.curva);
                for (int t = 0; t < kTalles; ++t)
                    Celda(16 + t, Textual(m_curvas.Talle(art.curva, t)));
            }
            if (!imprimoLinea(cabeza) || !imprimoLinea({}))
                return false;
            if (!m_pag.lugar())
                return false;
        }
        // Printed at the start of each lot. In the second lot of a dispatch, the dispatch figure
        // is the balance reached so far, while the lot's comes from its own opening stock.
        if (m_p.saldos && std::exchange(m_lineaSaldo, false)) {
            Celda(14, Textual(QStringLiteral("SALDO ANTERIOR ==>")));
            Celda(17, Plana(antesDespacho));
            Celda(18, Plana(antesLote));
            // The 85 blanks and the 18 characters of the label end at column 103, where the
            // balance columns of the movement lines begin.
            if (!imprimoLinea(QString(85, u' ') + QStringLiteral("SALDO ANTERIOR ==>") +
                              cantidad(antesDespacho, 14) + cantidad(antesLote, 14)))
                return false;
        }

        // A movement that counts in no total is marked.
        const QString marca = cuenta ? QStringLiteral(" ") : QStringLiteral("*");
        const QDate emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        const QString deposito = texto("REGISTRO").leftJustified(2, u' ', true);
        const CeldaListado celdas[] = {Textual(m_articulo),
                                       Textual(m_descripcion),
                                       Textual(m_despacho),
                                       Textual(m_partida),
                                       Textual(fecha(emision)),
                                       Textual(cm),
                                       Textual(m_descripcionCm.trimmed()),
                                       Textual(marca.trimmed() + nroComp),
                                       Textual(clase),
                                       Textual(parte),
                                       Textual(nombreParte),
                                       Textual(texto("NROORDPRO")),
                                       Textual(deposito.trimmed()),
                                       Textual(m_depositos.Nombre(deposito, 15, {}).trimmed())};
        for (int i = 0; i < int(std::size(celdas)); ++i)
            Celda(i + 1, celdas[i]);
        QString linea;
        if (!m_p.talles) {
            // When balances are not requested, both stay at zero and are shown as such.
            for (const auto &[n, v] : {std::pair{15, entrada}, std::pair{16, salida},
                                       std::pair{17, m_saldoDespacho}, std::pair{18, m_saldoLote}})
                Celda(n, Plana(v));
            linea = QStringLiteral("  ") + despacho + u' ' + partida + u' ' + fecha(emision) +
                    u' ' + cm.leftJustified(2, u' ', true) + u' ' +
                    m_descripcionCm.leftJustified(15, u' ', true) + u' ' + marca +
                    nroComp.leftJustified(12, u' ', true) + u' ' + deposito +
                    cantidad(entrada, 14) + cantidad(salida, 14) + u' ' +
                    cantidad(m_saldoDespacho, 14) + cantidad(m_saldoLote, 14);
        } else {
            // Exits go to the cells negative, to the paper as they are.
            const double signo = entra ? 1 : -1;
            Celda(15, Textual(texto("ES")));
            for (int t = 0; t < kTalles; ++t)
                Celda(16 + t, Plana(signo * talles[std::size_t(t)]));
            Celda(30, Plana(signo * sumaTalles(talles)));
            // Only the last six characters of the voucher number fit in this layout; the cell
            // keeps it whole.
            linea = despacho + u' ' + partida + u' ' + emision.toString(QStringLiteral("ddMMyy")) +
                    u' ' + cm.leftJustified(2, u' ', true) + u' ' +
                    m_descripcionCm.leftJustified(13, u' ', true) + u' ' + marca +
                    nroComp.right(6).rightJustified(6) + u' ' + deposito + QStringLiteral("  ") +
                    texto("ES").leftJustified(1, u' ', true) + QStringLiteral("  ") +
                    CurvasTalles::Linea(talles, DatosGenerales.DecimalCantidades, 4, false) +
                    cantidad(sumaTalles(talles), 6);
        }
        return imprimoLinea(linea);
    }

    // The total is left out at levels above 2 or when the article is not kept by lot, but the sums
    // are cleared and the flags raised in either case, or the next lot would inherit them.
    bool cierroLote()
    {
        if (m_p.nivel <= 2 && m_conLotes && !total(kLote))
            return false;
        m_sumas[kLote] = {};
        m_abroLote = true;
        m_lineaSaldo = true;
        return true;
    }
    // Must run after cierroLote, so that the lot total comes out above that of its dispatch.
    // Raising the flag makes the next row look up a new opening balance.
    bool cierroDespacho()
    {
        if (m_p.nivel <= 3 && m_conDespachos && !total(kDespacho))
            return false;
        m_sumas[kDespacho] = {};
        m_abroDespacho = true;
        return true;
    }
    // Has no condition on how the article is kept, as every article that reaches this point is
    // kept by dispatch, by lot or by both.
    bool cierroArticulo()
    {
        if (m_p.nivel <= 4 && !total(kArticulo))
            return false;
        m_sumas[kArticulo] = {};
        m_cabeza = true;
        return true;
    }

    // Prints from the group fields and balances as the group's last row left them; it clears
    // nothing, which is left to the closing methods.
    bool total(Nivel nivel)
    {
        const SumaGrupo &s = m_sumas[nivel];
        QString etiqueta;
        switch (nivel) {
        case kLote:
            etiqueta = QStringLiteral(" TOTAL PARTIDA ") + m_partida;
            break;
        case kDespacho:
            etiqueta = QStringLiteral(" TOTAL DESPACHO ") + m_despacho;
            break;
        case kArticulo:
            etiqueta = QStringLiteral(" TOTAL ARTICULO ") + m_articulo + u' ' + m_descripcion;
            break;
        case kGeneral:
            etiqueta = QStringLiteral(" TOTAL GENERAL");
            break;
        }
        // Separates the detail from the first total below it. When a lot total has just been
        // printed, its own closing line already does this, so the dispatch total adds none.
        if (m_p.nivel == 1 && (nivel == kLote || (nivel == kDespacho && !m_conLotes)) &&
            !imprimoLinea(kRayaMovDespachos))
            return false;
        // Without this option the totals go to paper with their cells empty.
        const bool exporto = m_r.ExportarTotales != 0;
        // Balances belong to one dispatch or lot, so the article and general totals carry none.
        const bool conSaldos = nivel == kLote || nivel == kDespacho;
        if (!m_p.talles) {
            // The label fills the 74 columns that a movement uses before its quantities, which
            // keeps the sums under their columns.
            QString linea = etiqueta.leftJustified(74, u' ', true) + cantidad(s.entradas, 14) +
                            cantidad(s.salidas, 14);
            if (conSaldos)
                linea += u' ' + cantidad(m_saldoDespacho, 14) + cantidad(m_saldoLote, 14);
            if (exporto) {
                Celda(2, Textual(etiqueta.trimmed()));
                Celda(15, Plana(s.entradas));
                Celda(16, Plana(s.salidas));
                if (conSaldos) {
                    Celda(17, Plana(m_saldoDespacho));
                    Celda(18, Plana(m_saldoLote));
                }
            }
            if (!imprimoLinea(linea))
                return false;
        } else {
            // Entries and exits get a line each, and a side whose sizes add up to zero gets none.
            // The label takes 62 columns so that the letter falls under E/S.
            for (const auto &[letra, talles] :
                 {std::pair{u'E', &s.tallesEntrada}, std::pair{u'S', &s.tallesSalida}}) {
                const double suma = sumaTalles(*talles);
                if (suma == 0)
                    continue;
                if (exporto) {
                    Celda(2, Textual(etiqueta.trimmed()));
                    Celda(15, Textual(QString(letra)));
                    for (int t = 0; t < kTalles; ++t)
                        Celda(16 + t, Plana((*talles)[std::size_t(t)]));
                    Celda(30, Plana(suma));
                }
                if (!imprimoLinea(
                        etiqueta.leftJustified(62, u' ', true) + letra + QStringLiteral("  ") +
                        CurvasTalles::Linea(*talles, DatosGenerales.DecimalCantidades, 4, false) +
                        cantidad(suma, 6)))
                    return false;
            }
        }
        return imprimoLinea(kRayaMovDespachos);
    }

    RegistroListado &m_r;
    // Held by reference: the request must outlive the listing, as it does in Imprimo.
    const Pedido &m_p;
    const QString m_sucursal;
    // Declared ahead of m_hastaArticulo, whose filling uses it, because members are initialised in
    // order of declaration.
    const int m_largo;
    const QString m_desdeDespacho, m_desdePartida;
    const QString m_hastaArticulo, m_hastaDespacho, m_hastaPartida;
    CurvasTalles m_curvas;
    LineasListado::NombreTablas m_depositos;
    // Its heading callback holds this object's address, so the listing must not be copied or
    // moved.
    PaginasListado m_pag;
    std::array<SumaGrupo, 4> m_sumas{};
    QHash<QString, QString> m_nombres;
    // Empty until the first code is read, so that a blank movement code is not mistaken for one
    // already looked up.
    std::optional<QString> m_codigoCm;
    QString m_descripcionCm, m_claseCm;
    bool m_articuloLeido = false;
    QString m_codigoLeido;
    Articulo m_leido;
    QString m_clave, m_articulo, m_despacho, m_partida, m_descripcion;
    bool m_conDespachos = false, m_conLotes = false;
    double m_saldoDespacho = 0, m_saldoLote = 0;
    bool m_abroDespacho = true, m_abroLote = true, m_cabeza = true, m_lineaSaldo = true;
    bool m_procesado = false;
    bool m_titulos = true;
};

} // namespace

// Gives the branch as four digits to compare with the start of a voucher number: "3" becomes
// "0003", and of a longer text the last four characters remain. A blank stays empty, which means
// no branch filter.
QString Sucursal(const QString &sucursal)
{
    const QString s = sucursal.trimmed();
    return s.isEmpty() ? QString() : QString(QStringLiteral("0000") + s).right(4);
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Listado listado(r, p);
    const bool terminado = listado.imprimo(cancelo);
    // The listing stands only if the run reached its end, something was listed and the output was
    // not cancelled meanwhile; Termino is called in every case, so the output is also closed after
    // a cut.
    return PaginasListado::Termino(r, terminado && listado.listado() && !r.Cancelado);
}

} // namespace ListadoMovDespachos
