/*
 * Holds the rules that the article listings share (ranges, orders, valuation bases, monthly
 * coefficients) and prints the stock listings themselves. ImprimoListadoStock builds a Listado;
 * Recorro walks the rows of consulta and hands each one to articulo, which picks the printer of
 * the tab asked for. Valued rows and rows of stock to a date first close the groups that ended,
 * then add themselves to the running totals, then print; totales closes what is left. The heading,
 * the rows and the totals all fill the same shared cells, so a detail row asks for its place on
 * the page before setting its own.
 */
#include "ListadosArticulos.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "ModificacionesTextos.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace ListadosArticulos {

// The position in this list is the number of the tab: titulo() looks its text up with the Pestania
// value, so a change of order here must go with the enumeration. The "&" marks the keyboard letter
// and is removed for print.
const QStringList &Pestanias()
{
    static const QStringList pestanias{
        QStringLiteral("Listado &Maestro"),       QStringLiteral("Listas de &Precios"),
        QStringLiteral("Stock &Valorizado"),      QStringLiteral("Stock &Bajo Mínimo"),
        QStringLiteral("Artículos &No Vendidos"), QStringLiteral("&Etiquetas"),
        QStringLiteral("Campos Au&xiliares"),     QStringLiteral("&Stock Hasta Fecha")};
    return pestanias;
}

// Each entry is a label, a semicolon and the one-letter code that Pedido::base is compared with,
// so "P.P.P. M.L.;B" stands for base "B". The codes are spelled out again in BaseConvertida,
// columnaHistorica and valorUnitario, which must follow a change here. Price lists are not among
// them: they come as two-character bases.
const QStringList &BasesValorizacion()
{
    static const QStringList bases{QStringLiteral("Sin Valorizar;A"),
                                   QStringLiteral("P.P.P. M.L.;B"),
                                   QStringLiteral("P.P.P. M.E.;C"),
                                   QStringLiteral("P.P.P. M.E. Convertido;N"),
                                   QStringLiteral("Ult.Cpra. M.L.;D"),
                                   QStringLiteral("Ult.Cpra. M.E.;E"),
                                   QStringLiteral("Ult.Cpra. M.E. Convertido;O"),
                                   QStringLiteral("Precio Reposición;F"),
                                   QStringLiteral("Ult.Cpra. M.L. Actualizado;G"),
                                   QStringLiteral("P.P.P. M.L.Art.;I"),
                                   QStringLiteral("P.P.P. M.E.Art.;J"),
                                   QStringLiteral("P.P.P. M.E.Art. Convertido;P"),
                                   QStringLiteral("Ult.Cpra. M.L.Art.;K"),
                                   QStringLiteral("Ult.Cpra. M.E.Art.;L"),
                                   QStringLiteral("Ult.Cpra. M.E.Art. Convertido;Q"),
                                   QStringLiteral("Precio Standard;H"),
                                   QStringLiteral("FOB M.E.Art.;M"),
                                   QStringLiteral("FOB M.E.Art. Convertido;R")};
    return bases;
}

// These are the five bases that valorUnitario multiplies by the exchange rate. The length test is
// needed because contains() finds the empty text in anything and would also take a two-character
// list such as "NO" for a base.
bool BaseConvertida(const QString &base)
{
    return base.size() == 1 && QStringLiteral("NOPQR").contains(base);
}

// The key is the table prefix and the month, so any day of March 2024 reads "SI551202403". A
// missing row gives no value, which lets the caller tell it from a coefficient stored as zero.
std::optional<double> CoeficienteMes(const QDate &fecha)
{
    const QString funcion = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI551") + fecha.toString(QStringLiteral("yyyyMM")));
    if (funcion.isEmpty())
        return std::nullopt;
    // Just the first 15 characters hold the number; what follows them in the row is not converted.
    return RutinasGenerales::ConviertoNumeroPunto(funcion.left(15).trimmed());
}

void LineasRangos(PaginasListado &pag, std::initializer_list<RangoEncabezado> rangos)
{
    // The labels are taken as Latin-1 bytes, so they have to stay within plain ASCII to print as
    // written here.
    for (const RangoEncabezado &r : rangos)
        pag.linea(QLatin1String(r.rotulo) + r.desde + QStringLiteral(" - ") + r.hasta);
}

// The upper bounds are printed as received: a caller that wants them shown completed with "z" must
// pass them that way.
void RangosMovimientos(PaginasListado &pag, const QDate &desde, const QDate &hasta,
                       const QString &desdeArticulo, const QString &hastaArticulo,
                       const QString &desdeDescripcion, const QString &hastaDescripcion)
{
    using LineasListado::FechaLarga;
    LineasRangos(pag,
                 {{"Periodo: ", FechaLarga(desde), FechaLarga(hasta)},
                  {"Desde-Hasta Articulo   : ", desdeArticulo, hastaArticulo},
                  {"Desde-Hasta Descripcion: ", desdeDescripcion.trimmed(), hastaDescripcion}});
}

// Pads and also cuts to the width: "12" at width 6 gives "12zzzz", "1234567" gives "123456", and a
// blank bound becomes six "z", an open end for values that sort below it.
QString HastaCompleto(const QString &hasta, int ancho)
{
    return hasta.trimmed().leftJustified(ancho, u'z', true);
}

// Each range is given the condition built so far, from which it knows whether to begin with WHERE
// or AND, and adds its values to the list in the order of its question marks. The result is empty
// when no range applies. The brand's upper bound is compared as typed, without completion.
QString RangosMaestro(const QString &desde, const QString &hasta, const QString &desdeDescripcion,
                      const QString &hastaDescripcion, const QString &desdeMarca,
                      const QString &hastaMarca, QVariantList &valores)
{
    using RutinasBaseDatos::ArmoRangoWhere;
    QString w = ArmoRangoWhere(QStringLiteral("NUMERO"), desde, hasta, {}, valores);
    w += ArmoRangoWhere(QStringLiteral("DESCRIP"), desdeDescripcion.trimmed(), hastaDescripcion, w,
                        valores);
    w += ArmoRangoWhere(QStringLiteral("MARCA"), desdeMarca.trimmed(), hastaMarca.trimmed(), w,
                        valores);
    return w;
}

// Both ends are included, case is ignored and a blank bound is open. The upper bound is not
// completed here, so with "M1" as upper bound "M10" is out, because the longer text compares as
// greater.
bool Dentro(const QString &texto, const QString &desde, const QString &hasta)
{
    const QString d = desde.trimmed(), h = hasta.trimmed();
    return (d.isEmpty() || texto.compare(d, Qt::CaseInsensitive) >= 0) &&
           (h.isEmpty() || texto.compare(h, Qt::CaseInsensitive) <= 0);
}

// The condition comes in by value and may already hold something: the deposit query starts it with
// its join and prefixes the columns with the table, while consulta starts from nothing. The values
// are appended, so any placeholder placed earlier in the sentence must have its value in the list
// before this call.
QString FiltroArticulos(const Pedido &p, QVariantList &valores, const QString &tabla, QString w)
{
    using RutinasBaseDatos::ArmoRangoWhere;
    const int largo = LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos);
    // Captures by reference, so each call extends the same condition and the next one sees it as
    // already begun.
    const auto rango = [&](const char *columna, const QString &desde, const QString &hasta) {
        w += ArmoRangoWhere(tabla + QLatin1String(columna), desde.trimmed(), hasta, w, valores);
    };
    rango("NUMERO", p.desdeArticulo, HastaCompleto(p.hastaArticulo, largo));
    rango("DESCRIP", p.desdeDescripcion, HastaCompleto(p.hastaDescripcion, 20));
    // The one upper bound in this function that is not completed with "z": a brand has to be typed
    // in full to be reached.
    rango("MARCA", p.desdeMarca, p.hastaMarca);
    rango("EQUIVALENC", p.desdeEquivalencia, HastaCompleto(p.hastaEquivalencia, 9));
    rango("CODBARRAS", p.desdeBarras, HastaCompleto(p.hastaBarras, 15));
    rango("AGRUPMIEN", p.desdeAgrupamiento, HastaCompleto(p.hastaAgrupamiento, 20));
    return w;
}

// The article number as second key gives articles that share a description, brand or code a fixed
// order. Subtotals by brand also rest on this, since cortesNivel expects equal brands to arrive
// together.
QString OrdenArticulos(const QString &orden)
{
    static const std::pair<const char *, const char *> kOrdenes[] = {
        {"D", " ORDER BY DESCRIP,NUMERO"},
        {"E", " ORDER BY EQUIVALENC,NUMERO"},
        {"M", " ORDER BY MARCA,NUMERO"},
        {"B", " ORDER BY CODBARRAS,NUMERO"}};
    for (const auto &[codigo, texto] : kOrdenes)
        if (orden == QLatin1String(codigo))
            return QLatin1String(texto);
    // Taken by "N" and by any code that is not in the table, the deposit order "P" included when a
    // tab without totals receives it.
    return QStringLiteral(" ORDER BY NUMERO");
}

namespace {

using LineasListado::Ajustado;
using LineasListado::Cifra;
using LineasListado::FechaLarga;
using LineasListado::Plana;
using LineasListado::Textual;

// The cursor that fetches rows as they are reached.
constexpr qint16 kSoloAdelante = 0;

// The bases valued in foreign currency, with its decimals.
bool baseExtranjera(const QString &base)
{
    // The length test keeps out a price list's two-character code, whose currency is read along
    // with its price.
    return base.size() == 1 && QStringLiteral("CEJLM").contains(base);
}

// The bases that look for the value as of the stock date first, and the column it needs.
const char *columnaHistorica(const QString &base)
{
    // The converted bases share the column of the foreign cost they are converted from: "N" reads
    // that of "C", and "O" that of "E".
    if (base == QLatin1String("B"))
        return "PPPML";
    if (base == QLatin1String("C") || base == QLatin1String("N"))
        return "PPPME";
    if (base == QLatin1String("D"))
        return "PUCML";
    if (base == QLatin1String("E") || base == QLatin1String("O"))
        return "PUCME";
    // For the remaining bases, "G" among them, null tells valorUnitario to stay with the costs on
    // the article row and not to read the items.
    return nullptr;
}

// Bases whose rows carry the date of the last purchase. "G" has that date too but a wider layout,
// so titulos and valuado both test "G" before asking here; the two must keep the same order of
// tests or titles and figures would part.
bool conFechaCompra(const QString &base)
{
    return base == QLatin1String("D") || base == QLatin1String("E") || base == QLatin1String("O");
}

// An article's costs, its own or those of its goods-voucher items as of the stock date.
struct Costos
{
    // The order matters: valorUnitario fills the four by position, averages first and last
    // purchases after, local before foreign in each pair.
    double pppml = 0, pppme = 0, ultml = 0, ultme = 0;
};

// The newest items up to the stock date, in windows of 180, 365 and 730 days and then all of
// them, the first window that has items walked: the first non-zero value of each cost replaces
// the article's own, the walk ending at the first row where the base's own cost is not zero.
void costosHistoricos(const QString &articulo, const QDate &fecha, const char *columna, Costos &c)
{
    // Read once for every article listed: the texts are made once, and the rows fetched only
    // as far as the walk goes (it mostly ends at the first).
    static const auto sentencia = [](bool desde) -> QString {
        // Newest first, with further keys to settle items of the same day. The optional lower date
        // adds a third question mark, so its value goes last in the list.
        return QStringLiteral("SELECT PPPML,PPPME,PUCML,PUCME FROM ITITEMS WHERE ARTICULO=? AND "
                              "FECEMISION<=?") +
               (desde ? QStringLiteral(" AND FECEMISION>=?") : QString()) +
               QStringLiteral(" ORDER BY FECEMISION DESC,ES,CODMOV DESC,NROCOMP DESC,LETRA DESC,"
                              "ITEM DESC");
    };
    static const QString enVentana = sentencia(true);
    static const QString todos = sentencia(false);
    static constexpr std::array<const char *, 4> kColumnas{"PPPML", "PPPME", "PUCML", "PUCME"};
    // Finds the position of the base's own column. The select names its columns in this same
    // order, which is why the rows can be read by number below.
    std::size_t base = 0;
    while (base < kColumnas.size() && qstrcmp(kColumnas[base], columna) != 0)
        ++base;
    clsConexion &cn = Gestion();
    // Zero stands for no lower date. With a stock date of 31/12/2024 the first window begins on
    // 04/07/2024; an article that moved recently is settled there without reading its older items.
    for (const int dias : {180, 365, 730, 0}) {
        QVariantList valores{articulo, fecha};
        if (dias > 0)
            valores << fecha.addDays(-dias);
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, dias > 0 ? enVentana : todos, valores, kSoloAdelante,
                                        cn.UbicacionCursor, cn);
        // No items in this window, or none readable: the next wider one is tried. An article
        // without items runs through the four and keeps its own costs.
        if (!rst.Abierto() || rst.Eof())
            continue;
        std::array<double, 4> hallado{};
        for (; !rst.Eof(); rst.MoveNext()) {
            // A cost already found is left alone, so each column keeps its newest non-zero value.
            // Rows with averages (0, 3) and then (12, 4) give 12 in local and 3 in foreign
            // currency.
            for (std::size_t k = 0; k < kColumnas.size(); ++k)
                if (hallado[k] == 0)
                    hallado[k] = rst.Fields(int(k)).toDouble();
            // Tested after the row has been taken in, so the row that ends the walk still gives
            // its other costs.
            if (base < kColumnas.size() && rst.Fields(int(base)).toDouble() != 0)
                break;
        }
        // The targets stand in the order of the columns read. A cost that stayed at zero does not
        // overwrite the article's own.
        double *destinos[] = {&c.pppml, &c.pppme, &c.ultml, &c.ultme};
        for (std::size_t k = 0; k < hallado.size(); ++k)
            if (hallado[k] != 0)
                *destinos[k] = hallado[k];
        // Once a window had items the wider ones are not read, even when the base's cost was not
        // found in it.
        return;
    }
}

// A price list's price of the article for every customer, and whether it is in foreign
// currency.
std::pair<double, bool> precioLista(const QString &articulo, const QString &lista)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT PRECIO,MONEDA FROM LISTAS WHERE ARTICULO=? AND CLIENTE='0' AND "
                       "LISTA=?"),
        {articulo, lista});
    // An article missing from the list is worth zero in local currency; it does not stop the
    // listing.
    if (!rst.Abierto() || rst.Eof())
        return {0, false};
    return {rst.Fields(QStringLiteral("PRECIO")).toDouble(),
            rst.Texto(QStringLiteral("MONEDA")).trimmed() == QLatin1String("E")};
}

// An auxiliary field defined for the articles.
struct Auxiliar
{
    // One definition cut out of a coded row. A blank type marks a field not in use, which is
    // skipped in titles and rows alike.
    QString titulo;
    QChar tipo;
    int largo = 0;
    int decimales = 0;

    // Lengths up to 15 take 16 columns, room for a formatted number; longer ones keep their length
    // up to 20. So 8 gives 16, 18 gives 18 and 30 gives 20.
    int ancho() const { return std::min(largo <= 15 ? 16 : largo, 20); }
};

std::vector<Auxiliar> leoAuxiliares()
{
    std::vector<Auxiliar> campos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI511A"));
    // At most four are read. Unused ones are kept in the vector, because the position of a
    // definition is what names its AUXILIAR column on the article.
    for (; rst.Abierto() && !rst.Eof() && campos.size() < 4; rst.MoveNext()) {
        // Padding to 100 makes the fixed positions below readable on a short row; without it
        // at(20) could fall outside the text.
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
        // Fixed positions: title in the first 14 characters, type at 20, length in 21 and 22,
        // decimals at 23, counted from 0. Blank numbers convert to zero.
        Auxiliar a{f.left(14).trimmed(), f.at(20), f.mid(21, 2).trimmed().toInt(),
                   f.mid(23, 1).trimmed().toInt()};
        // A date is stored as eight digits, whatever length the row gives.
        if (a.tipo == u'F')
            a.largo = 8;
        campos.push_back(a);
    }
    return campos;
}

// One run of one tab. The modes (valued, to a date, by deposit, by columns, by sizes) are not
// stored but worked out from the request by small methods, and query, titles, rows and totals ask
// the same ones. A new layout therefore has to be handled in all four places to keep them aligned.
class Listado final : public CorridaPaginada
{
public:
    // The description starts after the article's full length plus a blank, at column 10 at most:
    // levels adding up to 6 give 7, those adding up to 13 give 10 and the printed number is cut
    // there. The totals vector has one entry more than there are levels, for the general total.
    Listado(RegistroListado &r, const Pedido &p)
        : CorridaPaginada(r, titulo(p), [this](bool primera) { encabezado(primera); }), m_p(p),
          m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_niveles(CantidadNiveles), m_columna(std::min(m_largo + 1, 10)),
          m_decimales(RutinasGenerales::DecimalesDeLaEmpresa()),
          m_dPrecios(DatosGenerales.DecimalPrecios), m_dImporte(DatosGenerales.DecimalImporte),
          m_acumulados(std::size_t(m_niveles) + 1)
    {
        // Bases left in foreign currency take its decimals. The converted ones are not among them:
        // their values are already local.
        if (valorizado() && baseExtranjera(p.base)) {
            m_dPrecios = DatosGenerales.DecimalPreciosME;
            m_dImporte = 2;
        }
        if (p.pestania == Pestania::CamposAuxiliares)
            m_auxiliares = leoAuxiliares();
        // The deposit columns stand before the sizes; the deposit order has neither.
        if (hastaFecha() && p.listaDepositos && p.orden != QLatin1String("P"))
            m_columnas = columnasDeposito(p.depositos);
        CeldasListado.assign(21, CeldaListado());
    }

    bool imprimo(const std::function<bool()> &cancelo)
    {
        // When the walk returns false the totals are left out, and ultimaHoja() decides whether
        // what was printed is kept.
        if (!Recorro([this](QVariantList &valores) { return consulta(valores); }, cancelo,
                     [this](const Recordset &rst) { return articulo(rst); }))
            return m_pag.Cierro(m_pag.ultimaHoja());
        // Totals close a listing of articles: with none listed there is nothing to total.
        return m_pag.Cierro(!agrupado() || !m_hayAnterior || totales());
    }

private:
    // One running total, used for each level of subtotal and, on its own, for the breakdown of an
    // article by deposit. Setting it back to its default also empties the deposit columns, so
    // acumulo sizes them again before adding.
    struct Acumulado
    {
        double cantidad = 0, importe = 0;
        LineasListado::Talles talles{};
        // The stock up to a date by deposit column: "STOCK", "TOTAL" and each deposit.
        std::vector<double> columnas = {};
    };

    // Static because it runs while the base is being built, before the members exist; it has to
    // work from the request it is given and not from m_p.
    static QString titulo(const Pedido &p)
    {
        QString t = QString(Pestanias().value(int(p.pestania))).remove(u'&') + u' ';
        if (p.pestania == Pestania::StockValorizado || p.pestania == Pestania::NoVendidos)
            t += p.etiquetaBase;
        return t;
    }
    // The two tabs that give each article a unit value and an amount.
    bool valorizado() const
    {
        return m_p.pestania == Pestania::StockValorizado || m_p.pestania == Pestania::NoVendidos;
    }
    // The tabs that accumulate and so may have subtotals and a closing total. The others go from
    // row to row with no memory of the one before.
    bool agrupado() const { return valorizado() || hastaFecha(); }
    static bool etoq() { return DatosGenerales.NMOD == QLatin1String("ETOQ"); }
    bool hastaFecha() const { return m_p.pestania == Pestania::StockHastaFecha; }
    // The deposit order: a row per deposit and article, read from the items.
    bool porDeposito() const { return agrupado() && m_p.orden == QLatin1String("P"); }
    // Needs at least one deposit found in the coded table, not just the option marked. With none
    // found the listing falls back to sizes or to a single stock column.
    bool porColumnas() const { return hastaFecha() && !m_columnas.empty(); }
    // Deposit columns win over sizes when both were asked for, as the line has no room for the
    // two.
    bool porTalles() const { return hastaFecha() && m_p.listaTalles && !porColumnas(); }
    // The width of the deposit columns, "STOCK" and "TOTAL" among them.
    int anchoColumnas() const { return 10 * (int(m_columnas.size()) + 2); }
    // Whether the listing's subtotals by level or brand apply at all.
    bool conGrupos() const
    {
        // Subtotals need the articles of a group to arrive together, which these three orders
        // give. With a single level each article would be its own group, so at least two are
        // required.
        return agrupado() &&
               (m_p.orden == QLatin1String("N") || m_p.orden == QLatin1String("M") ||
                porDeposito()) &&
               m_p.nivel != 0 && m_niveles >= 2;
    }
    // Levels 0 and 1 print the articles; from 2 upwards just subtotals and totals are printed,
    // though the articles are still read and added.
    bool conDetalle() const { return !agrupado() || m_p.nivel < 2; }

    QString consulta(QVariantList &valores) const
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        if (porDeposito())
            return consultaPorDeposito(valores);
        // The valued stock reads each article's units at the date with the article.
        QString columnas = QStringLiteral("*");
        // These columns stand before the WHERE and add their own values, so they must be built
        // before the filter is. In the other order each value would meet the wrong question mark.
        if (m_p.pestania == Pestania::StockValorizado)
            columnas += QStringLiteral(", ") +
                        RutinasDorsel::ColumnasUnidadesAFecha(QStringLiteral("ARTICULO.NUMERO"),
                                                              m_p.hastaFecha, valores);
        QString w = FiltroArticulos(m_p, valores);
        // Below minimum is the tab that also narrows by origin, with the upper bound as typed.
        if (m_p.pestania == Pestania::BajoMinimo)
            w += ArmoRangoWhere(QStringLiteral("ORIGEN"), m_p.desdeOrigen.trimmed(),
                                m_p.hastaOrigen, w, valores);
        // Stock to a date leaves out the articles that keep no inventory; valued stock lists them,
        // with a quantity of zero.
        if (hastaFecha())
            w += (w.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 QStringLiteral("INVENTARIO='S'");
        return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ARTICULO") + w +
               OrdenArticulos(m_p.orden);
    }

    // The stock of each deposit chosen and article up to the stock date, from the items.
    QString consultaPorDeposito(QVariantList &valores) const
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        // Rounded inside the sentence and reused in the HAVING, so the condition judges the
        // quantity that is printed. With two decimals a remainder of 0.004 counts as zero.
        const QString stock = QStringLiteral("ROUND(CAST(SUM(ITITEMS.UNIDADES*ITITEMS.SIGNO) AS "
                                             "NUMERIC),%1)")
                                  .arg(m_decimales.DecimalCantidades);
        // Grouping is by deposit and article, and these columns have one value per article: MAX
        // just makes them legal in the grouped select.
        QString s = QStringLiteral("SELECT ARTICULO.NUMERO,MAX(ARTICULO.DESCRIP) AS DESCRIP,"
                                   "MAX(ARTICULO.CODTALLE) AS CODTALLE,MAX(ARTICULO.CODBARRAS) AS "
                                   "CODBARRAS");
        // The costs and dates that valorUnitario and valuado read from the row under these same
        // names.
        if (valorizado())
            for (const char *c : {"PPPML", "PPPME", "PRULTCPAML", "PRULTCPAME", "FOB", "PRECIOSTD",
                                  "PRECIOREP", "FECULTCPA", "FECULTVTA"})
                s += QStringLiteral(",MAX(ARTICULO.%1) AS %1").arg(QLatin1String(c));
        s += u',' + stock + QStringLiteral(" AS STOCK");
        // The number is written with two digits, so the columns run from CANTIDADT00 on; aFecha
        // builds the same names to read them back.
        if (porTalles())
            for (int n = 0; n < LineasListado::kTalles; ++n)
                s += QStringLiteral(",SUM(ITITEMS.CANTALLE%1*ITITEMS.SIGNO) AS CANTIDADT%1")
                         .arg(n, 2, 10, QLatin1Char('0'));
        s += QStringLiteral(",ITITEMS.REGISTRO FROM ARTICULO,ITITEMS");
        // The filter starts from the join of the two tables, so its ranges are added with AND, and
        // the prefix settles column names that both tables could have.
        QString w = FiltroArticulos(m_p, valores, QStringLiteral("ARTICULO."),
                                    QStringLiteral(" WHERE ARTICULO.NUMERO=ITITEMS.ARTICULO"));
        w += QStringLiteral(" AND ARTICULO.INVENTARIO='S' AND ") +
             RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("ITITEMS.REGISTRO"), m_p.depositos,
                                                  valores) +
             QStringLiteral(" AND ITITEMS.FECEMISION<=?");
        // Goes in after the deposit codes, because its question mark comes after theirs.
        valores << m_p.hastaFecha;
        w += QStringLiteral(" GROUP BY ITITEMS.REGISTRO,ARTICULO.NUMERO");
        static const std::pair<const char *, const char *> kCondiciones[] = {
            {"N", "<0"}, {"C", ">0"}, {"S", "=0"}, {"D", "<>0"}};
        // Stock to a date applies its four conditions to the quantity here. For the valued listing
        // "C" just drops zero stock; its conditions on the amount are left to cumple(), once the
        // unit value is known.
        if (hastaFecha()) {
            for (const auto &[codigo, comparacion] : kCondiciones)
                if (m_p.condicion == QLatin1String(codigo))
                    w += QStringLiteral(" HAVING ") + stock + QLatin1String(comparacion);
        } else if (m_p.condicion == QLatin1String("C")) {
            w += QStringLiteral(" HAVING ") + stock + QStringLiteral("<>0");
        }
        // The deposit comes first because cortes() closes a deposit as soon as another one
        // appears; unsorted rows would print several totals for the same one.
        return s + w + QStringLiteral(" ORDER BY ITITEMS.REGISTRO,ARTICULO.NUMERO");
    }

    // Runs at the top of each page. The printed titles are repeated, but the title cells are given
    // on the first page alone, for as long as m_titulos is true.
    void encabezado(bool primera)
    {
        if (primera) {
            // A range only when it was narrowed: one left open, both bounds blank, says nothing.
            const auto rango = [this](const char *rotulo, const QString &desde,
                                      const QString &hasta, int ancho) {
                // A range with one bound typed prints both, the upper one completed: article "12"
                // with no end shows "12 - " and a run of "z".
                if (!desde.trimmed().isEmpty() || !hasta.trimmed().isEmpty())
                    LineasRangos(m_pag, {{rotulo, desde.trimmed(), HastaCompleto(hasta, ancho)}});
            };
            rango("Desde-Hasta Articulo   : ", m_p.desdeArticulo, m_p.hastaArticulo, m_largo);
            rango("Desde-Hasta Descripcion: ", m_p.desdeDescripcion, m_p.hastaDescripcion, 20);
            if (m_p.pestania == Pestania::StockValorizado || hastaFecha())
                m_pag.linea(QStringLiteral("Hasta Fecha: ") + FechaLarga(m_p.hastaFecha));
            // The rate is shown where it takes part in the values, that is, with the bases that
            // valorUnitario converts.
            if (valorizado() && BaseConvertida(m_p.base))
                m_pag.linea(QStringLiteral("Cotizacion : ") + m_p.textoCotizacion);
        }
        m_pag.linea(m_pag.raya());
        QStringList celdas;
        // The cells of the titles go with the first title line.
        const QString cabecera = titulos(celdas);
        // By size, a line per size curve before the last, which the column titles carry; on
        // the first page each curve after the first puts its number and labels in the cells
        // of the sizes.
        if (porTalles()) {
            // With three curves, lines of their own are printed for curves 1 and 2, and the third
            // shares its line with the column titles.
            const int curvas = m_curvas.Cantidad();
            // Curve 1 is skipped because titulos() has already put its number and labels in the
            // cells.
            const auto celdasCurva = [this](int c) {
                if (!m_titulos || c < 2)
                    return;
                LineasListado::Celda(3,
                                     Textual(u'[' + QString::number(c).rightJustified(2) + u']'));
                for (int t = 0; t < LineasListado::kTalles; ++t)
                    LineasListado::Celda(4 + t, Textual(m_curvas.Talle(c, t)));
            };
            for (int c = 1; c < curvas; ++c) {
                celdasCurva(c);
                m_pag.linea(QString(58, u' ') + u'[' + QString::number(c).rightJustified(2) +
                            QStringLiteral("]   ") + m_curvas.Etiquetas(c));
            }
            // Set right before the titles line is written, so that the last curve's cells go with
            // it.
            celdasCurva(curvas);
        }
        m_pag.linea(cabecera);
        // A second line of titles for the breakdown that desglose prints under each article; the
        // deposit order has no such breakdown.
        if (m_p.pestania == Pestania::StockValorizado && m_p.listaDepositos && !porDeposito())
            m_pag.linea(QString(30, u' ') +
                        QStringLiteral("Depto Descripcion       Precio Unitario  "
                                       "Stock Actual   I m p o r t e"));
        m_pag.linea(m_pag.raya());
        // Cleared after the curves and not inside titulos(), since celdasCurva still needs it to
        // be true.
        m_titulos = false;
    }

    // The column titles of the tab, its cells given only the first time.
    QString titulos(QStringList &celdas)
    {
        // The printed line and the list of cell titles are built side by side: the line has fixed
        // widths, while the cells can hold columns that the paper has no room for, such as the bar
        // code.
        const QString articulo = QStringLiteral("Articulo").leftJustified(m_columna);
        QString linea;
        switch (m_p.pestania) {
        case Pestania::Maestro:
            // Whatever the width of the article, the parts before "PC" add up to 73 columns, which
            // is where maestro() starts its codes.
            linea = articulo + QStringLiteral("Equivale. ") +
                    QStringLiteral("Descripcion").leftJustified(63 - m_columna) +
                    QStringLiteral("PC PV CI GC Marca Or I TA Imp.Cpra.  Imp.Vta.  Imp.CMV");
            celdas = {
                "Articulo",         "Equivalencia",      "Descripcion",    "Prs Compra",
                "Prs Venta",        "Impuestos",         "Grupo Comision", "Marca",
                "Origen",           "Inventario",        "Tipo Articulo",  "Imputacion Compra",
                "Imputacion Venta", "Imputacion Costos", "Codigo Barras"};
            break;
        case Pestania::BajoMinimo:
            // The last two titles change with etoq(), as do the figures that bajoMinimo puts under
            // them.
            linea = articulo + QStringLiteral("Descripcion").leftJustified(45 - m_columna) +
                    QStringLiteral("     St.Actual St.comptido   Pend.Ent.   St.Minimo   "
                                   "St.Maximo") +
                    (etoq() ? QStringLiteral(" Consumo Acu.  Reservado")
                            : QStringLiteral("   Cpra.Min.   Cpra.Max."));
            celdas = {"Articulo",        "Descripcion",     "Stock Actual", "Stock Comprometido",
                      "Stock Pendiente", "Stock Reservado", "Stock Minimo", "Stock Maximo",
                      "Compra Minima",   "Compra Maxima",   "Lote Compra",  "Codigo Barras"};
            break;
        case Pestania::NoVendidos:
            linea = QString(articulo + QStringLiteral("Descripcion")).leftJustified(62) +
                    QStringLiteral("Marca Origen Ultima Venta  Precio Unitario    Stock     "
                                   "I m p o r t e");
            celdas = {"Articulo",     "Equivalencia",   "Descripcion", "Marca",   "Origen",
                      "Ultima Venta", m_p.etiquetaBase, "Stock",       "Importe", "Codigo Barras"};
            break;
        case Pestania::CamposAuxiliares: {
            QString campos;
            celdas = {"Articulo", "Descripcion", "Codigo Barras"};
            for (const Auxiliar &a : m_auxiliares) {
                if (a.tipo == u' ')
                    continue;
                // Titles lean to the side their values do: letters and dates to the left, numbers
                // to the right, with one blank more than the field's width.
                const bool izquierda = a.tipo == u'A' || a.tipo == u'F';
                campos += izquierda ? a.titulo.leftJustified(a.ancho() + 1, u' ', true)
                                    : a.titulo.rightJustified(a.ancho() + 1, u' ', true);
                celdas << a.titulo;
            }
            // The fields stand at the right edge of the 131 columns and the description takes what
            // they leave; auxiliares() does the same sum for its rows.
            linea = Ajustado(articulo + QStringLiteral("Descripcion"), 131 - int(campos.size())) +
                    campos;
            break;
        }
        case Pestania::StockHastaFecha:
            celdas = {"Articulo", "Descripcion"};
            // The titles line carries the last curve's labels, but the cells begin with those of
            // curve 1, because the first line written is that of curve 1.
            if (porTalles()) {
                const int c = m_curvas.Cantidad();
                linea = Ajustado(articulo + QStringLiteral("Descripcion"), 57) +
                        QStringLiteral(" [") + QString::number(c).rightJustified(2) +
                        QStringLiteral("]   ") + m_curvas.Etiquetas(c) + QStringLiteral(" Total");
                celdas << QStringLiteral("[ 1]");
                for (int t = 0; t < LineasListado::kTalles; ++t)
                    celdas << m_curvas.Talle(1, t);
                celdas << "Total";
            } else if (porColumnas()) {
                linea = Ajustado(articulo + QStringLiteral("Descripcion"), 131 - anchoColumnas()) +
                        QStringLiteral("     STOCK     TOTAL");
                celdas << "STOCK"
                       << "TOTAL";
                for (const Columna &c : m_columnas) {
                    // Nine characters and a blank make the ten columns that anchoColumnas() counts
                    // for each deposit.
                    linea += u' ' + c.nombre.rightJustified(9, u' ', true);
                    celdas << c.nombre;
                }
            } else {
                linea = articulo + QStringLiteral("Descripcion").leftJustified(126 - m_columna) +
                        QStringLiteral("Stock");
                celdas << "Stock";
            }
            celdas << "Codigo Barras";
            break;
        // Valued stock comes through here: article and description, then the columns that depend
        // on the base.
        default:
            linea = articulo + QStringLiteral("Descripcion").leftJustified(45 - m_columna);
            celdas = {"Articulo", "Descripcion"};
            if (m_p.base == QLatin1String("G")) {
                linea += QStringLiteral("             Ult.Cpra Prec.Ult.Cpra   Coef.  "
                                        "Prec.Actual. Stock Actual   I m p o r t e");
                celdas << "Fecha Ult.Cpra."
                       << "Precio Ult.Cpra."
                       << "Coeficiente"
                       << "Precio Actualizado";
            } else if (conFechaCompra(m_p.base)) {
                linea += QString(24, u' ') + QStringLiteral("F.Ult.Cpra   Precio Unitario    "
                                                            "Stock Actual     I m p o r t e");
                celdas << "Fecha Ult.Cpra." << m_p.etiquetaBase;
            } else {
                linea += QString(37, u' ') +
                         QStringLiteral("Precio Unitario    Stock Actual     I m p o r t e");
                celdas << m_p.etiquetaBase;
            }
            celdas << "Stock"
                   << "Importe"
                   << "Codigo Barras";
            break;
        }
        // Article and description turn into the deposit and its name, and the article's own pair
        // is put in after them, to match the two cells that celdasDeposito() places before a row.
        if (porDeposito()) {
            celdas[0] = QStringLiteral("Deposito");
            celdas.insert(2, QStringLiteral("Articulo"));
            celdas.insert(3, QStringLiteral("Descripcion"));
        }
        // Skipped on later pages, and also when celdaDe() calls just to learn the order of the
        // columns.
        if (m_titulos)
            for (int i = 0; i < celdas.size(); ++i)
                LineasListado::Celda(i + 1, Textual(celdas[i]));
        return linea;
    }

    // The cell of the column titled `titulo`, counted from 1; 0 when none.
    int celdaDe(const QString &titulo)
    {
        // Works the titles out again instead of keeping a table of positions, so it follows each
        // layout. The flag is lowered meanwhile, or the titles would overwrite the cells being
        // prepared, and then put back as it was.
        QStringList celdas;
        const bool titulos = std::exchange(m_titulos, false);
        this->titulos(celdas);
        m_titulos = titulos;
        return int(celdas.indexOf(titulo)) + 1;
    }

    // For lines that need no cells of their own set after the place is asked for. A false from
    // either step must travel up, since it is what ends the run.
    bool linea(const QString &texto) { return m_pag.lugar() && m_pag.linea(texto); }

    // Rounds to the company's quantity decimals. Sums pass through here at each step so that
    // remainders of binary fractions do not pile up and show a zero stock as different from zero.
    double cantidad(double v) const { return RutinasDorsel::RedondeoCantidades(v, m_decimales); }

    // The unit value of the base, before its rounding.
    double valorUnitario(const Recordset &rst, const QString &numero, double &factor)
    {
        const auto doble = [&rst](const char *c) {
            return rst.Fields(QLatin1String(c)).toDouble();
        };
        // Starts from the article's own costs, in the order of the fields of Costos.
        Costos c{doble("PPPML"), doble("PPPME"), doble("PRULTCPAML"), doble("PRULTCPAME")};
        // Articles not sold stay with the costs on the article; valued stock looks for those in
        // force at its date, when the base has a historical column.
        if (m_p.pestania == Pestania::StockValorizado)
            if (const char *columna = columnaHistorica(m_p.base))
                costosHistoricos(numero, m_p.hastaFecha, columna, c);
        const QString &b = m_p.base;
        const double tasa = m_p.cotizacion;
        // Two characters are a price list's code and not a base, and the list's row also tells the
        // currency.
        if (b.size() == 2) {
            const auto [precio, extranjera] = precioLista(numero, b);
            m_dPrecios =
                extranjera ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios;
            m_dImporte = extranjera ? 2 : DatosGenerales.DecimalImporte;
            return precio;
        }
        // A missing base is treated as "A", without value.
        const QChar letra = b.isEmpty() ? QChar(u'A') : b.at(0);
        // The bases that take a stored cost, two letters to a cost.
        const std::pair<QStringView, double> costos[] = {
            {u"BI", c.pppml}, {u"CJ", c.pppme}, {u"NP", c.pppme * tasa},
            {u"DK", c.ultml}, {u"EL", c.ultme}, {u"OQ", c.ultme * tasa}};
        for (const auto &[letras, costo] : costos)
            if (letras.contains(letra))
                return costo;
        switch (letra.unicode()) {
        case u'F':
            return doble("PRECIOREP");
        case u'H':
            return doble("PRECIOSTD");
        case u'M':
            return doble("FOB");
        case u'R':
            return doble("FOB") * tasa;
        case u'G':
            // The factor also goes back to the caller, which prints it in a column of its own.
            factor = factorActualizacion(rst.Fields(QStringLiteral("FECULTCPA")).toDate());
            return RutinasGenerales::RedondeoDecimales(c.ultml * factor, qint16(m_dPrecios));
        default:
            // Base "A" ends here: the quantities are listed with price and amount at zero.
            return 0;
        }
    }

    // The closing coefficient over that of the month of the last purchase, to 4 decimals; 0
    // without a purchase date or a coefficient for its month. Read again only when the month
    // changes.
    double factorActualizacion(const QDate &compra)
    {
        if (!compra.isValid())
            return 0;
        const QString mes = compra.toString(QStringLiteral("yyyyMM"));
        // The last month is remembered along with its result, a zero for a missing coefficient
        // included, so a run of articles bought in the same month reads the table once. The
        // remembered month starts empty and thus differs from any real one.
        if (mes != m_mesFactor) {
            m_mesFactor = mes;
            const std::optional<double> coeficiente = CoeficienteMes(compra);
            // Half a unit is added before cutting at four decimals: a closing coefficient of 150
            // over 110 is 1.36363..., that is 13636.86 after scaling and adding, and gives 1.3636.
            // A stored zero is caught first, to avoid the division.
            m_factor = coeficiente && *coeficiente != 0
                           ? std::trunc(m_p.coeficienteCierre / *coeficiente * 10000 + 0.5) / 10000
                           : 0;
        }
        return m_factor;
    }

    // The value of the column the listing is sorted by, which is what a break has to compare. The
    // deposit order has no entry and falls to the article number, its second key.
    QString claveGrupo(const Recordset &rst) const
    {
        static const std::pair<const char *, const char *> kClaves[] = {{"N", "NUMERO"},
                                                                        {"D", "DESCRIP"},
                                                                        {"E", "EQUIVALENC"},
                                                                        {"M", "MARCA"},
                                                                        {"B", "CODBARRAS"}};
        for (const auto &[orden, columna] : kClaves)
            if (m_p.orden == QLatin1String(orden))
                return rst.Texto(QLatin1String(columna));
        return rst.Texto(QStringLiteral("NUMERO"));
    }

    // The subtotals of the groups that end before `clave` (an empty key ends them all).
    bool cortes(const QString &clave, const QString &deposito = {})
    {
        // Before the first article nothing is open, so there is nothing to close.
        if (!m_hayAnterior)
            return true;
        // A deposit that changes ends every group of the one before.
        const bool otroDeposito = porDeposito() && deposito != m_depositoAnterior;
        // The empty key matches no prefix, so a new deposit closes each level even when its first
        // article begins like the last one of the deposit before.
        if (conGrupos() && !cortesNivel(otroDeposito ? QString() : clave))
            return false;
        if (!otroDeposito)
            return true;
        // With groups, the last subtotal has already left a rule above; without them the rule has
        // to be drawn here.
        if (!conGrupos() && !linea(m_pag.raya()))
            return false;
        const bool bien = lineaTotal(
            QStringLiteral(" TOTAL DEPOSITO ") + m_depositoAnterior + QStringLiteral(" - ") +
                m_depositos.Nombre(m_depositoAnterior, 15, QStringLiteral("* INEXISTENTE *"))
                    .trimmed(),
            m_acumulados[0]);
        // In the deposit order entry 0 holds the deposit's total and not a general one, so it
        // starts again with each deposit.
        m_acumulados[0] = {};
        return bien;
    }

    bool cortesNivel(const QString &clave)
    {
        // A single rule separates the articles from the first subtotal, however many levels close
        // at once; it is not needed when no articles are printed.
        bool primera = true;
        const auto subtotal = [&](std::size_t nivel, const QString &leyenda, bool imprimo) {
            bool bien = true;
            if (imprimo) {
                if (std::exchange(primera, false) && conDetalle())
                    bien = linea(m_pag.raya());
                bien = bien && lineaTotal(leyenda, m_acumulados[nivel]);
            }
            // Emptied even when the subtotal is not printed; otherwise a hidden level would carry
            // one group's figures into the next.
            m_acumulados[nivel] = {};
            return bien;
        };
        if (m_p.orden != QLatin1String("M")) {
            // From the innermost level out, so that a group's subtotal stands before that of the
            // group containing it.
            for (int nivel = 4; nivel >= 1; --nivel) {
                // The last level is the article itself, which needs no subtotal: with three levels
                // just 2 and 1 are considered.
                if (m_niveles <= nivel)
                    continue;
                // The digits of the levels up to this one give the length of the prefix. With
                // levels of 2, 3 and 4 digits, level 2 compares 5 characters: going from
                // "010020001" to "010030001" closes "01002" and leaves "01" open.
                int largo = 0;
                for (int k = 1; k <= nivel; ++k)
                    largo += DigitosNivel[std::size_t(k)];
                const QString prefijo = m_anterior.left(largo);
                if (clave.left(largo) == prefijo)
                    continue;
                const QString leyenda =
                    QStringLiteral(" TOTAL ") + NombreNivel[std::size_t(nivel)] + u' ' + prefijo +
                    u' ' +
                    RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI801") + prefijo).trimmed();
                // The higher the level asked for, the fewer subtotals are printed. With four
                // levels and 3 asked for, the limits for levels 3, 2 and 1 are 3, 4 and 5, so
                // levels 2 and 1 are printed and level 3 is just emptied.
                if (!subtotal(std::size_t(nivel), leyenda, m_p.nivel < m_niveles - nivel + 2))
                    return false;
            }
        } else if (clave.left(3) != m_anterior.left(3)) {
            return subtotal(1, QStringLiteral(" TOTAL MARCA ") + m_anterior.left(3), m_p.nivel < 3);
        }
        return true;
    }

    // Prints one total in the layout of the tab's rows, so the widths must follow those of aFecha
    // and valuado. The cells are filled just when totals are to be exported, and each variant
    // closes with a rule.
    bool lineaTotal(const QString &leyenda, const Acumulado &a)
    {
        const int dc = m_decimales.DecimalCantidades;
        if (porColumnas()) {
            if (m_registro.ExportarTotales != 0) {
                LineasListado::Celda(1, Textual(leyenda.trimmed()));
                // The columns start at cell 3, after article and description, in the order in
                // which aFecha fills them.
                for (std::size_t k = 0; k < a.columnas.size(); ++k)
                    LineasListado::Celda(int(k) + 3, Plana(a.columnas[k]));
            }
            QString texto = Ajustado(leyenda, 131 - anchoColumnas());
            for (double v : a.columnas)
                texto += u' ' + Cifra(dc, v, 9, -1);
            return linea(texto) && linea(m_pag.raya());
        }
        if (porTalles()) {
            const int primera = celdaDe(QStringLiteral("Descripcion")) + 2;
            double suma = 0;
            // The 65 columns cover what a row uses for its text and the number of its curve, 57
            // and 8, so the sizes line up under those of the articles.
            QString texto = Ajustado(leyenda, 65);
            for (std::size_t k = 0; k < a.talles.size(); ++k) {
                texto += Cifra(dc, a.talles[k], 4, -1);
                // The total is the sum of the sizes shown, as in the rows, and not the accumulated
                // stock.
                suma += a.talles[k];
                if (m_registro.ExportarTotales != 0)
                    LineasListado::Celda(primera + int(k), Plana(a.talles[k]));
            }
            if (m_registro.ExportarTotales != 0) {
                LineasListado::Celda(1, Textual(leyenda.trimmed()));
                LineasListado::Celda(celdaDe(QStringLiteral("Total")), Plana(cantidad(suma)));
            }
            return linea(texto + Cifra(dc, cantidad(suma), 6, -1)) && linea(m_pag.raya());
        }
        if (hastaFecha()) {
            if (m_registro.ExportarTotales != 0) {
                LineasListado::Celda(1, Textual(leyenda.trimmed()));
                LineasListado::Celda(celdaDe(QStringLiteral("Stock")), Plana(a.cantidad));
            }
            return linea(Ajustado(leyenda, 114) + u' ' + Cifra(dc, a.cantidad, 16)) &&
                   linea(m_pag.raya());
        }
        if (m_registro.ExportarTotales != 0) {
            LineasListado::Celda(1, Textual(leyenda.trimmed()));
            LineasListado::Celda(celdaDe(QStringLiteral("Stock")), Plana(a.cantidad));
            LineasListado::Celda(celdaDe(QStringLiteral("Importe")), Plana(a.importe));
        }
        // The 97 columns and 16 for the quantity end at column 113, as do the 86, 11, 1 and 15 of
        // a plain row, so the figures stand under one another.
        return linea(Ajustado(leyenda, 97) + Cifra(m_decimales.DecimalCantidades, a.cantidad, 16) +
                     QStringLiteral("  ") + Cifra(m_dImporte, a.importe, 16)) &&
               linea(m_pag.raya());
    }

    bool totales()
    {
        // The empty key differs from the last article's at each level, which closes all the groups
        // still open, and in the deposit order the last deposit too.
        if (!cortes(QString()))
            return false;
        // The deposit order ends with its last deposit's total.
        if (porDeposito())
            return true;
        // Without groups no subtotal has drawn the rule that parts the articles from the general
        // total.
        if (!conGrupos() && !linea(m_pag.raya()))
            return false;
        return lineaTotal(QStringLiteral(" TOTAL GENERAL"), m_acumulados[0]);
    }

    void acumulo(double cantidad, double importe, const std::vector<double> &columnas = {},
                 const LineasListado::Talles &talles = {})
    {
        // The article goes into every entry at once, the general total and each level. The levels
        // are then emptied separately as their groups end, so no subtotal has to be added up to
        // the one above.
        for (Acumulado &a : m_acumulados) {
            for (std::size_t k = 0; k < talles.size(); ++k)
                a.talles[k] = this->cantidad(a.talles[k] + talles[k]);
            // New entries start at zero and an equal size changes nothing, so this serves both the
            // first article and those after a reset.
            a.columnas.resize(columnas.size());
            for (std::size_t k = 0; k < columnas.size(); ++k)
                a.columnas[k] = this->cantidad(a.columnas[k] + columnas[k]);
            a.cantidad = this->cantidad(a.cantidad + cantidad);
            a.importe =
                RutinasGenerales::RedondeoDecimales(a.importe + importe, qint16(m_dImporte));
        }
    }

    bool articulo(const Recordset &rst)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
        const QString numero = texto("NUMERO").trimmed();
        const QString descripcion = texto("DESCRIP").trimmed();
        const QString cabeza = numero.leftJustified(m_columna, u' ', true) + descripcion;
        // The stock functions take the chosen deposits as a single text, the codes one after
        // another: "01" and "02" make "0102".
        const QString depositos = m_p.depositos.join(QString());
        // The result is about going on, not about having printed: a row left out by a condition
        // returns true, and false ends the walk.
        switch (m_p.pestania) {
        case Pestania::Maestro:
            return maestro(rst, numero, descripcion);
        case Pestania::BajoMinimo:
            return bajoMinimo(rst, numero, descripcion, cabeza, depositos);
        case Pestania::CamposAuxiliares:
            return auxiliares(rst, numero, descripcion);
        case Pestania::StockHastaFecha:
            return aFecha(rst, numero, descripcion);
        default:
            return valuado(rst, numero, descripcion, cabeza, depositos);
        }
    }

    bool maestro(const Recordset &rst, const QString &numero, const QString &descripcion)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
        const QString equivalencia = Ajustado(texto("EQUIVALENC").trimmed(), 9);
        const QString imputaciones[] = {Ajustado(texto("IMPCOMPRA"), 10),
                                        Ajustado(texto("IMPVENTA"), 10),
                                        Ajustado(texto("IMPCOSTVTA"), 10)};
        // Article, equivalence and description share 72 columns, so it is the description that is
        // cut when the line is too long.
        const QString linea =
            Ajustado(Ajustado(numero, m_columna) + equivalencia + u' ' + descripcion, 72) + u' ' +
            texto("PRESCOMPRA") + u' ' + texto("PRESVENTA") + u' ' + texto("IMPUESTOS") + u' ' +
            texto("GRCOMISION") + QStringLiteral("   ") + texto("MARCA") + QStringLiteral("  ") +
            texto("ORIGEN") + u' ' + texto("INVENTARIO") + u' ' + texto("TIPO") +
            QStringLiteral("  ") + imputaciones[0] + u' ' + imputaciones[1] + u' ' +
            imputaciones[2];
        // Same order as the titles of this tab, with the description whole and the bar code, which
        // the printed line leaves out.
        const QString celdas[] = {numero,
                                  equivalencia.trimmed(),
                                  descripcion,
                                  texto("PRESCOMPRA"),
                                  texto("PRESVENTA"),
                                  texto("IMPUESTOS"),
                                  texto("GRCOMISION"),
                                  texto("MARCA"),
                                  texto("ORIGEN"),
                                  texto("INVENTARIO"),
                                  texto("TIPO"),
                                  texto("IMPCOMPRA").trimmed(),
                                  texto("IMPVENTA").trimmed(),
                                  texto("IMPCOSTVTA").trimmed(),
                                  texto("CODBARRAS").trimmed()};
        // The place is asked for before the cells are set, because a new page prints its heading
        // and may use the same cells.
        if (!m_pag.lugar())
            return false;
        for (int i = 0; i < int(std::size(celdas)); ++i)
            LineasListado::Celda(i + 1, Textual(celdas[i]));
        if (!m_pag.linea(linea))
            return false;
        // SULD's additional description, a line for each of its texts that holds anything.
        if (DatosGenerales.NMOD == QLatin1String("SULD")) {
            // Leaves the article's texts in the shared LineasTexto, so it has to be read again for
            // each article before the loop prints them.
            Modificaciones::LeoDescripcionArticulo(numero);
            for (int l = 0; l < kLineasTexto; ++l) {
                const QString &t = LineasTexto[std::size_t(l)];
                if (!t.trimmed().isEmpty() &&
                    (!m_pag.lugar() || !m_pag.linea(QStringLiteral("   ") + t)))
                    return false;
            }
        }
        return true;
    }

    bool bajoMinimo(const Recordset &rst, const QString &numero, const QString &descripcion,
                    const QString &cabeza, const QString &depositos)
    {
        if (rst.Texto(QStringLiteral("INVENTARIO")).trimmed() != QLatin1String("S"))
            return true;
        const double s = RutinasDorsel::SumoStockArticulo(numero, {}, {}, depositos).unidades;
        const double pedidos = RutinasDorsel::SumoPendientePedidos(numero, depositos).unidades;
        const double compras = RutinasDorsel::SumoPendienteCompras(numero, depositos).unidades;
        // Pending production is asked for without the deposits chosen, unlike the other figures
        // here.
        const double produccion = RutinasDorsel::SumoPendienteProduccion(numero, {}).unidades;
        const double minimo = RutinasDorsel::SumoStockMinimo(numero, depositos);
        const double maximo = RutinasDorsel::SumoStockMaximo(numero, depositos);
        // With 10 in stock, 4 ordered by customers, 3 on purchase and 2 needed by production, 7
        // are available. A minimum of 12 and a maximum of 20 then give 5 and 13 to buy.
        const double disponible = cantidad(s - pedidos + compras - produccion);
        double aMinimo = cantidad(minimo - disponible);
        double aMaximo = cantidad(maximo - disponible);
        // "C" keeps the articles short of their minimum and "S" those above it; one exactly at its
        // minimum is left out by both. Another code lists them all.
        if ((m_p.condicion == QLatin1String("C") && aMinimo <= 0) ||
            (m_p.condicion == QLatin1String("S") && aMinimo >= 0))
            return true;
        // With the minimum covered nothing is to be bought, not even up to the maximum.
        if (aMinimo <= 0)
            aMinimo = aMaximo = 0;
        // ETOQ's last two columns are the replenishment stock and the production reserve.
        if (etoq()) {
            // Replaced after the condition has been tested, so the filter still works on the real
            // shortage.
            aMinimo = rst.Fields(QStringLiteral("STKREPOSIC")).toDouble();
            aMaximo = produccion;
        }
        const int d = m_decimales.DecimalCantidades;
        const auto cifra = [d](double v) { return Cifra(d, v, 11, -1); };
        // The paper adds customer orders and production into one committed figure, while the cells
        // below keep them apart.
        const QString linea = Ajustado(cabeza, 48) + cifra(s) + u' ' + cifra(pedidos + produccion) +
                              u' ' + cifra(compras) + u' ' + cifra(minimo) + u' ' + cifra(maximo) +
                              u' ' + cifra(aMinimo) + u' ' + cifra(aMaximo);
        if (!m_pag.lugar())
            return false;
        const double numeros[] = {
            s,          pedidos, compras,
            produccion, minimo,  maximo,
            aMinimo,    aMaximo, rst.Fields(QStringLiteral("LOTECOMPRA")).toDouble()};
        LineasListado::Celda(1, Textual(numero));
        LineasListado::Celda(2, Textual(descripcion));
        for (int i = 0; i < int(std::size(numeros)); ++i)
            LineasListado::Celda(i + 3, Plana(numeros[i]));
        LineasListado::Celda(12, Textual(rst.Texto(QStringLiteral("CODBARRAS")).trimmed()));
        return m_pag.linea(linea);
    }

    bool auxiliares(const Recordset &rst, const QString &numero, const QString &descripcion)
    {
        QString partes;
        std::vector<CeldaListado> celdas;
        for (std::size_t n = 0; n < m_auxiliares.size(); ++n) {
            const Auxiliar &a = m_auxiliares[n];
            if (a.tipo == u' ')
                continue;
            const int parte = a.ancho() + 1;
            // The column is named by the place of the definition, unused ones counted: if the
            // second is blank, the third still reads AUXILIAR3, though it is printed right after
            // the first.
            const QString valor =
                rst.Texto(QStringLiteral("AUXILIAR") + QString::number(n + 1)).trimmed();
            if (a.tipo == u'N') {
                const double v = RutinasGenerales::ConviertoNumero(valor);
                partes += Cifra(a.decimales, v, 16).rightJustified(parte).right(parte);
                celdas.push_back(Plana(v));
            } else {
                // Eight stored digits are shown with bars, "05032024" as "05/03/2024"; a shorter
                // text goes as it is.
                const QString mostrado =
                    a.tipo == u'F' && valor.size() >= 8
                        ? valor.left(2) + u'/' + valor.mid(2, 2) + u'/' + valor.right(4)
                        : valor;
                partes += Ajustado(mostrado, parte);
                celdas.push_back(Textual(QStringLiteral("$") + mostrado));
            }
        }
        const int resto = 131 - int(partes.size());
        const QString linea = Ajustado(Ajustado(numero, m_columna) + descripcion, resto) + partes;
        if (!m_pag.lugar())
            return false;
        LineasListado::Celda(1, Textual(numero));
        LineasListado::Celda(2, Textual(descripcion));
        // The bar code stands before the fields here, as in the titles, because the number of
        // fields varies.
        LineasListado::Celda(3, Textual(rst.Texto(QStringLiteral("CODBARRAS")).trimmed()));
        for (std::size_t i = 0; i < celdas.size(); ++i)
            LineasListado::Celda(int(i) + 4, celdas[i]);
        return m_pag.linea(linea);
    }

    bool valuado(const Recordset &rst, const QString &numero, const QString &descripcion,
                 const QString &cabeza, const QString &depositos)
    {
        const bool noVendidos = m_p.pestania == Pestania::NoVendidos;
        const QDate ultimaVenta = rst.Fields(QStringLiteral("FECULTVTA")).toDate();
        // An article sold after the date is left out. One sold on the date itself, or with no sale
        // recorded, is listed as not sold.
        if (noVendidos && ultimaVenta.isValid() && ultimaVenta > m_p.hastaFecha)
            return true;
        // The stock comes from one of three places: today's in the chosen deposits for articles
        // not sold, the grouped row in the deposit order, and the units at the date that consulta
        // added to the row for the rest. An article without inventory stays at zero.
        double s = 0;
        if (noVendidos)
            s = RutinasDorsel::SumoStockArticulo(numero, {}, {}, depositos).unidades;
        else if (porDeposito())
            s = cantidad(rst.Fields(QStringLiteral("STOCK")).toDouble());
        else if (rst.Texto(QStringLiteral("INVENTARIO")).trimmed() == QLatin1String("S"))
            s = RutinasDorsel::UnidadesAFecha(rst, rst.Texto(QStringLiteral("NUMERO")),
                                              m_p.hastaFecha);
        double factor = 0;
        const double unitario = RutinasGenerales::RedondeoDecimales(
            valorUnitario(rst, numero, factor), qint16(m_dPrecios));
        // Built on the unit value already rounded, so that the printed price times the quantity
        // gives the printed amount: 1.234 at two decimals is 1.23, and 100 units are 123.00 and
        // not 123.40.
        const double importe =
            RutinasGenerales::RedondeoDecimales(unitario * s, qint16(m_dImporte));
        // Decided before any total is touched, so an article left out adds nothing to its group.
        // Articles not sold have no condition on the amount.
        if (!noVendidos && !cumple(importe))
            return true;
        const QString clave = claveGrupo(rst);
        const QString deposito = rst.Texto(QStringLiteral("REGISTRO"));
        // The groups that ended are closed while the totals and the remembered key still belong to
        // the article before. Adding first would put this article into the subtotal of the group
        // it does not belong to.
        if (!cortes(clave, deposito))
            return false;
        m_anterior = clave;
        m_depositoAnterior = deposito;
        m_hayAnterior = true;
        acumulo(s, importe);
        // The article has been counted but its line is not wanted at this level.
        if (!conDetalle())
            return true;

        const int dc = m_decimales.DecimalCantidades;
        const QDate compra = rst.Fields(QStringLiteral("FECULTCPA")).toDate();
        const QString barras = rst.Texto(QStringLiteral("CODBARRAS")).trimmed();
        QString linea;
        // Empty except in the deposit order, where the deposit and its name come first and push
        // the other cells two places.
        std::vector<CeldaListado> celdas = celdasDeposito(deposito);
        celdas.push_back(Textual(numero));
        // The layouts are chosen by the same tests and in the same order as in titulos(), which
        // keeps figures under their titles.
        if (noVendidos) {
            linea = Ajustado(Ajustado(numero, m_columna) + u' ' + descripcion, 63) + u' ' +
                    rst.Texto(QStringLiteral("MARCA")) + QStringLiteral("    ") +
                    rst.Texto(QStringLiteral("ORIGEN")) + QStringLiteral("    ") +
                    FechaLarga(ultimaVenta) + QStringLiteral("    ") +
                    Cifra(m_dPrecios, unitario, 11) + Cifra(dc, s, 11, -1) + QStringLiteral("  ") +
                    Cifra(m_dImporte, importe, 16);
            celdas.insert(celdas.end(),
                          {Textual(rst.Texto(QStringLiteral("EQUIVALENC")).trimmed()),
                           Textual(descripcion), Textual(rst.Texto(QStringLiteral("MARCA"))),
                           Textual(rst.Texto(QStringLiteral("ORIGEN"))),
                           Textual(FechaLarga(ultimaVenta).trimmed()), Plana(unitario), Plana(s),
                           Plana(importe), Textual(barras)});
        } else if (m_p.base == QLatin1String("G")) {
            // The stored price of the last purchase, shown beside the factor and the updated price
            // that results from them. The factor is printed with three decimals, but its cell
            // keeps the four it was worked out with.
            const double ultima = rst.Fields(QStringLiteral("PRULTCPAML")).toDouble();
            linea = Ajustado(cabeza, 56) + u' ' + FechaLarga(compra) + u' ' +
                    Cifra(m_dPrecios, ultima, 11) + u' ' + Cifra(3, factor, 8) +
                    QStringLiteral("  ") + Cifra(m_dPrecios, unitario, 11) + u' ' +
                    Cifra(dc, s, 11, -1) + QStringLiteral("  ") + Cifra(m_dImporte, importe, 16);
            celdas.insert(celdas.end(),
                          {Textual(descripcion), Textual(FechaLarga(compra).trimmed()),
                           Plana(ultima), Plana(factor), Plana(unitario), Plana(s), Plana(importe),
                           Textual(barras)});
        } else if (conFechaCompra(m_p.base)) {
            linea = Ajustado(cabeza, 68) + u' ' + FechaLarga(compra) + QString(7, u' ') +
                    Cifra(m_dPrecios, unitario, 11) + u' ' + Cifra(dc, s, 15) +
                    QStringLiteral("  ") + Cifra(m_dImporte, importe, 16);
            celdas.insert(celdas.end(),
                          {Textual(descripcion), Textual(FechaLarga(compra).trimmed()),
                           Plana(unitario), Plana(s), Plana(importe), Textual(barras)});
        } else {
            linea = Ajustado(cabeza, 86) + Cifra(m_dPrecios, unitario, 11) + u' ' +
                    Cifra(dc, s, 15) + QStringLiteral("  ") + Cifra(m_dImporte, importe, 16);
            celdas.insert(celdas.end(), {Textual(descripcion), Plana(unitario), Plana(s),
                                         Plana(importe), Textual(barras)});
        }
        if (!m_pag.lugar())
            return false;
        for (std::size_t i = 0; i < celdas.size(); ++i)
            LineasListado::Celda(int(i) + 1, celdas[i]);
        if (!m_pag.linea(linea))
            return false;
        // The breakdown follows the article's line and uses the same rounded unit value. It is
        // left out in the deposit order, where the row is already that of one deposit.
        return noVendidos || !m_p.listaDepositos || porDeposito() || desglose(numero, unitario);
    }

    // A deposit column: its code and its short name.
    struct Columna
    {
        QString codigo, nombre;
    };

    // The first eight deposits chosen that the coded table has, in code order.
    static std::vector<Columna> columnasDeposito(const QStringList &depositos)
    {
        std::vector<Columna> columnas;
        Recordset rst;
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                       QStringLiteral("SI151"));
        // Eight is what the line allows: with stock and total they take 100 of its 131 columns and
        // leave 31 for the article.
        for (; rst.Abierto() && !rst.Eof() && columnas.size() < 8; rst.MoveNext()) {
            // The key repeats the five characters of the table before the code: "SI15101" is
            // deposit "01".
            const QString codigo = rst.Texto(QStringLiteral("CLAVE")).mid(5, 2);
            if (depositos.contains(codigo))
                columnas.push_back(
                    {codigo, rst.Texto(QStringLiteral("FUNCION")).left(9).trimmed()});
        }
        return columnas;
    }

    // The deposit order's first cells: the deposit's code and name.
    std::vector<CeldaListado> celdasDeposito(const QString &deposito)
    {
        // Outside the deposit order a row starts with the article, so there is nothing to put
        // before it.
        if (!porDeposito())
            return {};
        return {
            Textual(deposito),
            Textual(m_depositos.Nombre(deposito, 15, QStringLiteral("* INEXISTENTE *")).trimmed())};
    }

    // Whether the condition of the stock up to a date keeps a quantity.
    bool cumpleStock(double s) const
    {
        // The same four codes that consultaPorDeposito turns into a HAVING; in the other orders
        // the quantity is not known to the query and is judged here. Another code keeps any
        // quantity.
        const QString &c = m_p.condicion;
        if (c == QLatin1String("N"))
            return s < 0;
        if (c == QLatin1String("C"))
            return s > 0;
        if (c == QLatin1String("S"))
            return s == 0;
        if (c == QLatin1String("D"))
            return s != 0;
        return true;
    }

    // The stock of the article at the end of the stock date over every deposit and, by deposit
    // column, that of each deposit chosen from its items up to the date.
    bool aFecha(const Recordset &rst, const QString &numero, const QString &descripcion)
    {
        LineasListado::Talles talles{};
        double s = 0;
        if (porDeposito()) {
            s = cantidad(rst.Fields(QStringLiteral("STOCK")).toDouble());
            // The names match those that the grouped query gives its size columns; they are in the
            // row just when sizes are listed.
            if (porTalles())
                for (int n = 0; n < LineasListado::kTalles; ++n)
                    talles[std::size_t(n)] = cantidad(
                        rst.Fields(QStringLiteral("CANTIDADT%1").arg(n, 2, 10, QLatin1Char('0')))
                            .toDouble());
        } else {
            const Cantidades c = RutinasDorsel::SumoStockAFecha(numero, {}, {}, {}, m_p.hastaFecha);
            s = cantidad(c.unidades);
            for (std::size_t n = 0; n < talles.size(); ++n)
                talles[n] = cantidad(c.talles[n]);
        }
        // Tested before cortes and acumulo, so an article left out neither closes a group nor
        // enters a total.
        if (!cumpleStock(s))
            return true;
        std::vector<double> columnas;
        if (porColumnas()) {
            // Entry 0 is the stock over every deposit and entry 1 the sum of the deposits shown,
            // followed by one entry each. The first two differ when a deposit outside the columns
            // has stock: 10 in all, with 4 and 3 shown, prints 10, 7, 4, 3.
            columnas.assign(m_columnas.size() + 2, 0);
            columnas[0] = s;
            QVariantList valores{numero, m_p.hastaFecha};
            QStringList codigos;
            for (const Columna &c : m_columnas)
                codigos << c.codigo;
            Recordset items;
            RutinasBaseDatos::AbroRecordsetGestion(
                items,
                QStringLiteral("SELECT ARTICULO,REGISTRO,SUM(UNIDADES*SIGNO) AS CANTIDAD FROM "
                               "ITITEMS WHERE ARTICULO=? AND FECEMISION<=? AND ") +
                    RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("REGISTRO"), codigos,
                                                         valores) +
                    QStringLiteral(" GROUP BY ARTICULO,REGISTRO ORDER BY ARTICULO,REGISTRO"),
                valores);
            // Deposits without items return no row and keep the zero they were given.
            for (; items.Abierto() && !items.Eof(); items.MoveNext()) {
                // The place of the code in the list is the place of its column, since both come
                // from m_columnas; the two entries before it are skipped.
                const qsizetype k = codigos.indexOf(items.Texto(QStringLiteral("REGISTRO")));
                if (k < 0)
                    continue;
                const double q = items.Fields(QStringLiteral("CANTIDAD")).toDouble();
                columnas[std::size_t(k) + 2] = cantidad(q);
                columnas[1] = cantidad(columnas[1] + q);
            }
        }
        const QString clave = claveGrupo(rst);
        const QString deposito = rst.Texto(QStringLiteral("REGISTRO"));
        // Same order as in valuado: close the ended groups, remember this row, add it, and just
        // then print.
        if (!cortes(clave, deposito))
            return false;
        m_anterior = clave;
        m_depositoAnterior = deposito;
        m_hayAnterior = true;
        // No amounts in this tab. The sizes are passed on when they are listed and are otherwise
        // zeros.
        acumulo(s, 0, columnas, porTalles() ? talles : LineasListado::Talles{});
        if (!conDetalle())
            return true;
        const int dc = m_decimales.DecimalCantidades;
        const QString texto = Ajustado(numero, m_columna) + u' ' + descripcion;
        const QString barras = rst.Texto(QStringLiteral("CODBARRAS")).trimmed();
        QString linea;
        std::vector<CeldaListado> celdas = celdasDeposito(deposito);
        celdas.insert(celdas.end(), {Textual(numero), Textual(descripcion)});
        if (porColumnas()) {
            linea = Ajustado(texto, 131 - anchoColumnas());
            for (double v : columnas) {
                linea += u' ' + Cifra(dc, v, 9, -1);
                celdas.push_back(Plana(v));
            }
        } else if (porTalles()) {
            // The number in brackets sends the reader to the heading line with the labels of that
            // curve, since articles of different curves share the same columns.
            const int curva = m_curvas.Posicion(rst.Texto(QStringLiteral("CODTALLE")));
            const QString posicion = QString::number(curva).rightJustified(2);
            linea = Ajustado(texto, 57) + QStringLiteral(" [") + posicion + QStringLiteral("]   ");
            celdas.push_back(Textual(u'[' + posicion + u']'));
            double suma = 0;
            for (double t : talles) {
                linea += Cifra(dc, t, 4, -1);
                celdas.push_back(Plana(t));
                // The row's total is that of its sizes; the quantity tested by the condition is
                // the article's stock.
                suma += t;
            }
            linea += Cifra(dc, cantidad(suma), 6, -1);
            celdas.push_back(Plana(cantidad(suma)));
        } else {
            linea = Ajustado(texto, 115) + u' ' + Cifra(dc, s, 15);
            celdas.push_back(Plana(s));
        }
        celdas.push_back(Textual(barras));
        if (!m_pag.lugar())
            return false;
        for (std::size_t i = 0; i < celdas.size(); ++i)
            LineasListado::Celda(int(i) + 1, celdas[i]);
        return m_pag.linea(linea);
    }

    // Whether the condition of the valued stock keeps an amount.
    bool cumple(double importe) const
    {
        // Unlike cumpleStock, "C" here keeps what is not zero, negative amounts included. "S"
        // keeps zero and "N" below zero; another code keeps everything.
        const QString &c = m_p.condicion;
        return !((c == QLatin1String("C") && importe == 0) ||
                 (c == QLatin1String("S") && importe != 0) ||
                 (c == QLatin1String("N") && importe >= 0));
    }

    // The article's stock in each deposit chosen, from its items up to the stock date, valued at
    // its unit value; the listing's totals take none of it, only the article's own stock.
    bool desglose(const QString &numero, double unitario)
    {
        // The article, the deposit codes and the date go in one after another, in the order of
        // their question marks.
        QVariantList valores{numero};
        const QString sentencia =
            QStringLiteral("SELECT ARTICULO,REGISTRO,SUM(UNIDADES*SIGNO) AS CANTIDAD FROM ITITEMS "
                           "WHERE ARTICULO=? AND ") +
            RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("REGISTRO"), m_p.depositos,
                                                 valores) +
            QStringLiteral(" AND FECEMISION<=? GROUP BY ARTICULO,REGISTRO ORDER BY ARTICULO,"
                           "REGISTRO");
        valores << m_p.hastaFecha;
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, valores);
        const int dc = m_decimales.DecimalCantidades;
        Acumulado suma;
        int filas = 0;
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            const QString deposito = rst.Texto(QStringLiteral("REGISTRO"));
            const double cantidad = rst.Fields(QStringLiteral("CANTIDAD")).toDouble();
            const double importe =
                RutinasGenerales::RedondeoDecimales(cantidad * unitario, qint16(m_dImporte));
            // Each deposit is judged by its own amount, so the total below is that of the lines
            // printed and can differ from the article's stock.
            if (!cumple(importe))
                continue;
            // The blank line that parts the breakdown from its article is written with the first
            // deposit kept, so an article with none leaves no gap.
            if (filas++ == 0 && !linea(QString()))
                return false;
            if (!linea(QString(32, u' ') + Ajustado(deposito, 2) + QStringLiteral("   ") +
                       m_depositos.Nombre(deposito, 15, QStringLiteral("* INEXISTENTE *")) +
                       QString(7, u' ') + Cifra(m_dPrecios, unitario, 11) + QStringLiteral("  ") +
                       Cifra(dc, cantidad, 11, -1) + u' ' + Cifra(m_dImporte, importe, 16)))
                return false;
            suma.cantidad = this->cantidad(suma.cantidad + cantidad);
            suma.importe =
                RutinasGenerales::RedondeoDecimales(suma.importe + importe, qint16(m_dImporte));
        }
        // One deposit needs no total, just the closing blank line; with two or more the total and
        // its rules take that place.
        if (filas == 1)
            return linea(QString());
        if (filas < 2)
            return true;
        const QString raya = QString(30, u' ') + QString(72, u'-');
        return linea(raya) &&
               linea(QString(39, u' ') + QStringLiteral("TOTAL DEPOSITOS") + QString(18, u' ') +
                     Cifra(dc, suma.cantidad, 11, -1) + u' ' +
                     Cifra(m_dImporte, suma.importe, 16)) &&
               linea(raya);
    }

    const Pedido &m_p;
    // Initialised in the order of declaration: the column comes from the length, and the totals
    // vector from the number of levels, so these must stay before what uses them.
    int m_largo;
    int m_niveles;
    int m_columna;
    RutinasGenerales::DecimalesEmpresa m_decimales;
    // Decimals for the unit value and the amount in the currency being listed, which is why they
    // are not constant.
    int m_dPrecios;
    int m_dImporte;
    // Entry 0 is the general total, or that of the current deposit in the deposit order. The
    // entries after it are the levels from the outermost in, with entry 1 used for the brand when
    // sorted by brand.
    std::vector<Acumulado> m_acumulados;
    std::vector<Auxiliar> m_auxiliares;
    // The key of the last article that passed its conditions, printed or not. It means something
    // just when m_hayAnterior is true, which also tells imprimo whether there is anything to
    // total.
    QString m_anterior;
    bool m_hayAnterior = false;
    bool m_titulos = true;
    QString m_mesFactor;
    double m_factor = 0;
    LineasListado::NombreTablas m_depositos{QStringLiteral("SI151")};
    std::vector<Columna> m_columnas;
    // Kept beside the key because a change of deposit closes groups that the key alone would leave
    // open.
    QString m_depositoAnterior;
    // porTalles() is asked here while the deposit columns are still empty, since the constructor's
    // body fills them later. It reads m_columnas, so this member has to be declared after it.
    LineasListado::CurvasTalles m_curvas{porTalles()};
};

} // namespace

bool ImprimoListadoStock(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // The totals, breaks and remembered month live in this object, so each listing starts from
    // zero. It refers to the request without copying it, which is enough because both last until
    // the call returns.
    Listado listado(r, p);
    return listado.imprimo(cancelo);
}

} // namespace ListadosArticulos
