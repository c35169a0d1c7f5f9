/*
 * Prints the listing of the stock movements of a period by date, article, deposit or movement
 * code, or the cost of exits. Types "2" and "5" walk ARTICULO and open an item query per article,
 * while the rest walk ITITEMS once and find the groups by comparing keys. On both paths valoro
 * works out a movement's figures, sumo adds them to three levels at once, detalle prints the line
 * and cierro prints and zeroes the level that ended. The labels of the totals come from members
 * describing the current group, so a group must be closed before the next one's values replace
 * them. The text columns of the details, totals and headings are counted by hand to agree, so a
 * width changed in one has to be changed in the others.
 */
#include "ListadosMovimientos.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "LineasListado.h"
#include "ListadosArticulos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ListadosMovimientos {

// The part after the semicolon is the code compared literally with the request's `tipo`; the part
// before it goes into the listing's title through etiquetaTipo.
const QStringList &Tipos()
{
    static const QStringList tipos{QStringLiteral("Por Fecha;1"), QStringLiteral("Por Artículo;2"),
                                   QStringLiteral("Por Depósito;3"), QStringLiteral("Por Código;4"),
                                   QStringLiteral("Costo de Salida;5")};
    return tipos;
}

// The codes "0" to "6" are both the index into the titles of TituloValorizacion and the cases of
// valuacion, so a new one has to be added in the three places. A code of two characters is not in
// this list: it names a price list.
const QStringList &Valorizaciones()
{
    static const QStringList valorizaciones{
        QStringLiteral("Sin Valorizar;0"),       QStringLiteral("P.P.P. Historico;1"),
        QStringLiteral("P.P.P. Actual;2"),       QStringLiteral("Pr.Ult.Cpra. Historico;3"),
        QStringLiteral("Pr.Ult.Cpra. Actual;4"), QStringLiteral("Precio Reposición;5"),
        QStringLiteral("Precio Standard;6")};
    return valorizaciones;
}

namespace {

using LineasListado::Ajustado;
using LineasListado::FechaLarga;
// The first or last article among the items issued in the period.
QString ArticuloMovido(const QDate &inicio, const QDate &fin, bool ultimo)
{
    // The first row in the article's order, not every article of the period grouped and
    // sorted to take the first.
    const QString &base = Gestion().TipoDeBase;
    // The direction goes on every column of the order, not just the article, so that the last row
    // is exactly the first one of the reversed order.
    const QString sentido = ultimo ? QStringLiteral(" DESC") : QString();
    // The values are bound by position: the two dates come first and those of the page clause
    // after them, because that clause ends the statement.
    QVariantList valores{inicio, fin};
    valores << Dialecto::ValoresPaginado(base, 0, 1);
    // The item's key after the article: a slice's order ends with a unique key.
    QString orden;
    // For the last article this builds "ARTICULO DESC,FECEMISION DESC,..." down to ITEM; for the
    // first one the same list without the direction.
    for (const char *c : {"ARTICULO", "FECEMISION", "CODMOV", "NROCOMP", "LETRA", "ITEM"})
        orden += (orden.isEmpty() ? QString() : QStringLiteral(",")) + QLatin1String(c) + sentido;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT ARTICULO FROM ITITEMS WHERE FECEMISION>=? AND FECEMISION<=? "
                       "ORDER BY ") +
            orden + QLatin1Char(' ') + Dialecto::Paginado(base),
        valores);
    // Empty text comes back both when the read fails and when nothing was issued in the period, so
    // the bound then stays blank.
    return rst.Abierto() && !rst.Eof() ? rst.Texto(QStringLiteral("ARTICULO")).trimmed()
                                       : QString();
}

} // namespace

// A typed bound is returned untouched; the query runs just for a blank one.
QString DesdeArticulo(const QString &desde, const QDate &inicio, const QDate &fin)
{
    return desde.trimmed().isEmpty() ? ArticuloMovido(inicio, fin, false) : desde;
}

QString HastaArticulo(const QString &hasta, const QDate &inicio, const QDate &fin)
{
    // A blank upper bound usually arrives already padded by HastaCompleto, so a text made up of
    // "z" alone counts as open too. With a width of 6, "zzzzzz" is replaced by the last article
    // moved, while "12zzzz" is a typed bound and stays.
    const bool abierto = hasta.trimmed().isEmpty() || hasta == QString(hasta.size(), u'z');
    return abierto ? ArticuloMovido(inicio, fin, true) : hasta;
}

QString TituloValorizacion(const Pedido &p)
{
    // Each title is 11 characters long, the blank one included, because the heading lines insert
    // it between fixed texts and a different length would shift the columns after it.
    static const char *const kTitulos[] = {"           ", "P.P.P.Hist.", "P.P.P.Actu.",
                                           "P.U.C.Hist.", "P.U.C.Actu.", "Pr.Reposic.",
                                           "Pr.Standard"};
    // A price list's name is padded or cut to the same 11 characters. This test has to come before
    // the conversion to a number, or list "12" would be taken for a code out of range and get the
    // blank title.
    if (p.valorizacion.size() == 2)
        return p.nombreLista.leftJustified(11, u' ', true);
    // A text that is not a number converts to 0 and so gets the blank title, as does a number
    // outside 0 to 6.
    const int n = p.valorizacion.toInt();
    return QLatin1String(n >= 0 && n <= 6 ? kTitulos[n] : kTitulos[0]);
}

namespace {

using LineasListado::Celda;
using LineasListado::Cifra;
using LineasListado::Plana;
using LineasListado::Textual;

constexpr int kCeldasMovimientos = 30;

// What a level adds up.
struct Suma
{
    // In the cost of exits `creditos` holds the value of the exits and `entradas` stays at 0,
    // because a return is added as a negative exit. Its sizes, however, still go to
    // `tallesEntrada`, and totalSalida subtracts them.
    double entradas = 0, salidas = 0, debitos = 0, creditos = 0;
    // The cost of exits: what the exits were sold for and its difference with their value.
    double importe = 0, diferencia = 0;
    // By size, what came in and what went out.
    LineasListado::Talles tallesEntrada{}, tallesSalida{};
};

// These are the indexes of m_sumas. kExterior is printed just by code and by deposit; in the other
// listings it adds up without being shown. kGeneral is never passed to cierro: totales reads it at
// the end.
enum Nivel { kInterior, kExterior, kGeneral };

// The movement code's definition as the query brings it: its description, whether its items
// are credit-type, its stock kind and whether it is a price-difference note.
struct DefinicionCodigo
{
    // The first 15 characters of the row, with their blanks; the users trim or adjust it to their
    // column.
    QString descripcion;
    bool credito = false;
    // A "T" here makes valoro price the movement at the valuation instead of at the item's own
    // price.
    QChar stock;
    bool diferencia = false;

    static DefinicionCodigo De(const QString &funcion, const QString &es)
    {
        // Without a row for the code the movement is still listed: a placeholder description, not
        // credit-type, not a difference note, and the item's own ES as its stock kind.
        if (funcion.isEmpty())
            return {LineasListado::Inexistente(15), false, es.isEmpty() ? u' ' : es.at(0), false};
        // Padding to 40 keeps the fixed positions read below within the text when the row was
        // stored without its trailing blanks; the furthest one read is 38.
        const QString f = funcion.leftJustified(40);
        const QString clase = f.mid(15, 2);
        // The slash appended to the class makes it match a whole entry of the list: "NC" is looked
        // up as "NC/" and found, while a one-letter class such as "C " becomes "C /" and is not.
        return {f.left(15),
                !clase.trimmed().isEmpty() && QStringLiteral("NC/CP/DR/").contains(clase + u'/'),
                f.at(21), f.at(38) == u'S'};
    }
};

// The article columns the valuation and the filters read.
struct Articulo
{
    QString descripcion, marca, codTalle;
    // The pairs serve the valuations "2" (`pppml`, `pppme`) and "4" (`ultml`, `ultme`), the second
    // of each pair when the listing is in foreign currency; `rep` serves "5" and `std` serves "6".
    double pppml = 0, pppme = 0, ultml = 0, ultme = 0, std = 0, rep = 0;

    // Shared by the walk of the article master and by the read of a single article. De looks its
    // fields up by these names, so a field added there needs its column here.
    static constexpr const char *kColumnas = "NUMERO,MARCA,DESCRIP,PPPML,PPPME,PRULTCPAML,"
                                             "PRULTCPAME,INVENTARIO,EQUIVALENC,PRECIOSTD,"
                                             "PRECIOREP,CODTALLE";

    // The article on the current row of a query of kColumnas.
    static Articulo De(const Recordset &rst)
    {
        // A NULL price converts to 0, so an article without one is valued at nothing and does not
        // stop the listing.
        const auto n = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDouble(); };
        Articulo a;
        a.descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
        a.marca = rst.Texto(QStringLiteral("MARCA")).trimmed();
        a.codTalle = rst.Texto(QStringLiteral("CODTALLE")).trimmed();
        a.pppml = n("PPPML");
        a.pppme = n("PPPME");
        a.ultml = n("PRULTCPAML");
        a.ultme = n("PRULTCPAME");
        a.std = n("PRECIOSTD");
        a.rep = n("PRECIOREP");
        return a;
    }
};

// What a movement comes to: its quantities, amounts and prices, and whether it is counted.
struct Valores
{
    // `v` is the valuation's unit price and `propio` the item's own, its net amount over its
    // units. detalle unpacks this struct by position, so a field added, removed or moved here must
    // be matched in its binding list.
    double e = 0, s = 0, debito = 0, credito = 0, v = 0, propio = 0;
    double importe = 0, diferencia = 0;
    // The quantities of the 15 sizes, in or out.
    LineasListado::Talles talles{};
    // Follows the item's ES and not the sign of the quantity; sumo uses it to choose between the
    // sizes that came in and those that went out.
    bool entrada = false;
    // Set for a cancelled item, a price-difference note and, outside the listing by code, an item
    // that moves no stock. Its line is still printed, marked with an asterisk, but its sizes are
    // not added.
    bool noCuenta = false;
    // Whether its quantities are added up.
    bool sumaCantidades = false;
};

// The item columns the listing reads by position: every item read comes from the same column
// list, so their places are found once for the run instead of by name, field by field, row by
// row.
enum Columna {
    // The enumerators before kTalle0 follow the order of the names in PosicionesDe one for one, so
    // a new column goes in the same place in both, and in the SELECT of consulta.
    kNroComp,
    kEs,
    kArticulo,
    kCodMov,
    kFecEmision,
    kRegistro,
    kUnidades,
    kFecAnulacion,
    kOperacion,
    kSigno,
    kGravT1ML,
    kNoGravT1ML,
    kGravT1ME,
    kNoGravT1ME,
    kPppML,
    kPppME,
    kPucML,
    kPucME,
    kDespacho,
    kPartida,
    // The sizes take consecutive places from here on, which lets size `t` be read as kTalle0 + t.
    kTalle0,
    kColumnas = kTalle0 + LineasListado::kTalles
};

using Posiciones = std::array<int, kColumnas>;

Posiciones PosicionesDe(const Recordset &rst)
{
    static const char *const kNombres[kTalle0] = {
        "NROCOMP",      "ES",        "ARTICULO", "CODMOV",   "FECEMISION", "REGISTRO", "UNIDADES",
        "FECANULACION", "OPERACION", "SIGNO",    "GRAVT1ML", "NOGRAVT1ML", "GRAVT1ME", "NOGRAVT1ME",
        "PPPML",        "PPPME",     "PUCML",    "PUCME",    "DESPACHO",   "PARTIDA"};
    const LineasListado::ColumnasLeidas de(rst);
    Posiciones p{};
    for (int c = 0; c < kTalle0; ++c)
        p[std::size_t(c)] = de(kNombres[c]);
    // Size 0 is CANTALLE00 and size 9 is CANTALLE09: two digits with a leading zero, formatted as
    // consulta does when it selects them.
    for (int t = 0; t < LineasListado::kTalles; ++t)
        p[std::size_t(kTalle0 + t)] =
            de(QStringLiteral("CANTALLE%1").arg(t, 2, 10, QLatin1Char('0')).toLatin1().constData());
    return p;
}

// An item at the read's position, with the row of its movement code (empty when there is none).
class Fila
{
public:
    // Keeps references to the recordset and the positions and reads through to the current row, so
    // an instance describes its item just until the recordset moves; the loops build a new one for
    // each row.
    Fila(const Recordset &rst, const Posiciones &posiciones,
         const LineasListado::FilasDeFamilia &codigos)
        : m_rst(rst), m_posiciones(posiciones)
    {
        // A NULL code names no row.
        const QVariant codigo = Fields(kCodMov);
        if (!codigo.isNull())
            m_funcion = codigos.Funcion(codigo.toString());
    }
    QVariant Fields(Columna c) const { return m_rst.Fields(m_posiciones[std::size_t(c)]); }
    QString Texto(Columna c) const { return Fields(c).toString(); }
    const QString &Funcion() const { return m_funcion; }

private:
    const Recordset &m_rst;
    const Posiciones &m_posiciones;
    QString m_funcion;
};

// One run of the listing. The methods that print return false when the output asks to stop, and
// that false has to be passed up unchanged so that the walk ends and the closing totals are not
// printed.
class Listado final : public CorridaPaginada
{
public:
    // The members are initialised in the order of their declaration, and some need earlier ones:
    // m_ancho and m_hastaArticulo need m_largo, and the decimals need m_extranjera. m_ancho leaves
    // a blank after the article and is never under 10: a length of 6 gives 10, a length of 13
    // gives 14. The heading callback reads these members, so it may run just after construction
    // has finished.
    Listado(RegistroListado &r, const Pedido &p)
        : CorridaPaginada(r, QStringLiteral("Listado de Movimientos ") + etiquetaTipo(p.tipo),
                          [this](bool primera) { encabezado(primera); }),
          m_p(p), m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_ancho(std::max(m_largo + 1, 10)), m_desdeArticulo(desdeArticulo(p)),
          m_hastaArticulo(hastaArticulo(p, m_largo)),
          m_hastaDescripcion(ListadosArticulos::HastaCompleto(p.hastaDescripcion, 20)),
          m_extranjera(p.moneda == QLatin1String("2")),
          m_dImporte(m_extranjera ? 2 : DatosGenerales.DecimalImporte),
          m_dPrecio(m_extranjera ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios),
          m_dCantidad(DatosGenerales.DecimalCantidades),
          m_valorizado(p.valorizacion != QLatin1String("0")), m_depositos(QStringLiteral("SI151")),
          m_curvas(p.talles)
    {
        // Cells are numbered from 1, hence the extra element. By size the numbering goes furthest:
        // the sizes from 13 on, their sum in 28 and the cost of exits' difference in 29.
        CeldasListado.assign(kCeldasMovimientos + 1, CeldaListado());
    }

    // A walk that stops early closes the output according to ultimaHoja and skips the totals. One
    // that reaches its end prints them if at least one movement got through the filters.
    bool imprimo(const std::function<bool()> &cancelo)
    {
        if (porArticulo())
            return articulos(cancelo);
        if (!Recorro([this](QVariantList &valores) { return consulta(valores); }, cancelo,
                     [this](const Recordset &rst) { return movimiento(rst); }))
            return m_pag.Cierro(m_pag.ultimaHoja());
        // Whether anything stands is asked once the last totals are printed: a run of totals
        // alone is a listing.
        return m_pag.Cierro(!m_listado || totales());
    }

private:
    // By article, unless the articles that did not move are asked for, a blank bound is the
    // first or last article moved in the period.
    static bool acotoMovidos(const Pedido &p)
    {
        // With `sinMovimientos` the listing by article must reach articles outside the range of
        // those that moved, so its blank bounds stay open. The cost of exits narrows them in any
        // case, since it never lists an article without movements.
        return p.tipo == QLatin1String("5") || (p.tipo == QLatin1String("2") && !p.sinMovimientos);
    }
    static QString desdeArticulo(const Pedido &p)
    {
        return acotoMovidos(p) ? DesdeArticulo(p.desdeArticulo.trimmed(), p.desde, p.hasta)
                               : p.desdeArticulo.trimmed();
    }
    static QString hastaArticulo(const Pedido &p, int largo)
    {
        // The padding comes first: HastaArticulo recognises the resulting run of "z" as a blank
        // bound.
        const QString hasta = ListadosArticulos::HastaCompleto(p.hastaArticulo, largo);
        return acotoMovidos(p) ? HastaArticulo(hasta, p.desde, p.hasta) : hasta;
    }

    // The listing by article: the article master in the order asked, each article with its
    // movements and its total.
    bool articulos(const std::function<bool()> &cancelo)
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        QVariantList valores;
        QString w = ListadosArticulos::RangosMaestro(m_desdeArticulo, m_hastaArticulo,
                                                     m_p.desdeDescripcion, m_hastaDescripcion,
                                                     m_p.desdeMarca, m_p.hastaMarca, valores);
        // The orders that can repeat a value end on the article number, so that equal
        // descriptions, equivalences or brands come out in a fixed sequence. Any code other than
        // "N", "D" and "E" orders by brand.
        const QString orden = m_p.orden == QLatin1String("N")   ? QStringLiteral("NUMERO")
                              : m_p.orden == QLatin1String("D") ? QStringLiteral("DESCRIP,NUMERO")
                              : m_p.orden == QLatin1String("E")
                                  ? QStringLiteral("EQUIVALENC,NUMERO")
                                  : QStringLiteral("MARCA,NUMERO");
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT ") + QLatin1String(Articulo::kColumnas) +
                QStringLiteral(" FROM ARTICULO") + w + QStringLiteral(" ORDER BY ") + orden,
            valores);
        // The deposits travel to the stock sum as one text of two-character places: "1" and "12"
        // become "1 12".
        QString depositos;
        for (const QString &d : m_p.depositos)
            depositos += d.leftJustified(2, u' ', true);
        // Cancelling is asked before each article here and again before each of its items in
        // listoArticulo, so an article with many movements can be interrupted as well.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            if (cancelo() || !listoArticulo(rst, depositos, cancelo))
                return m_pag.Cierro(m_pag.ultimaHoja());
        return m_pag.Cierro(!m_listado || totales());
    }

    // One article of the listing by article (from its stock the day before the period) or of the
    // cost of exits.
    bool listoArticulo(const Recordset &fila, const QString &depositos,
                       const std::function<bool()> &cancelo)
    {
        const QString numero = fila.Texto(QStringLiteral("NUMERO")).trimmed();
        const Articulo art = Articulo::De(fila);
        // The article's total, printed by cierro at the end, takes its label from these two
        // members, so they are set even if the article turns out to have no movements.
        m_articulo = numero;
        m_descripcion = art.descripcion;
        // The cost of exits prints no stock balance, so it is spared this read for every article.
        if (!costoSalida())
            anterior(numero, depositos);
        // The running stock starts from the stock of the day before the period, not from zero.
        m_saldo = m_stockAnterior;
        bool movido = false;
        QVariantList valores;
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(rst, consulta(valores, numero), valores);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelo())
                return false;
            // From here to the end of the loop `fila` is the item and hides the article's row of
            // the same name, already copied into `art`.
            const Fila fila(rst, posiciones(rst), m_codigosFilas);
            const QString nroComp = fila.Texto(kNroComp);
            // The branch is the first four characters of the voucher number; it is compared here
            // and not in the query, so skipped items are read but leave no trace in the sums.
            if (!m_p.sucursal.isEmpty() && nroComp.left(4) != m_p.sucursal)
                continue;
            const QString es = fila.Texto(kEs).trimmed();
            const QString &funcion = fila.Funcion();
            const DefinicionCodigo def = DefinicionCodigo::De(funcion, es);
            if (costoSalida() && !deLaSalida(funcion, es, def))
                continue;
            // The exchange marks the article as moved and answers whether it already was, so the
            // title is printed once, before the first item that passed the filters. An article
            // whose items are all skipped gets no title here.
            if (!std::exchange(movido, true) && titulado() && !titulo(numero, art))
                return false;
            const Valores val = valoro(fila, art, numero, def);
            sumo(val);
            // Brought up to date before detalle, which prints it as the stock after this line.
            // From 10 in stock, an entry of 5 shows 15 and an exit of 3 after it shows 12.
            if (val.sumaCantidades)
                m_saldo = cantidad(m_saldo + val.e - val.s);
            if (m_p.nivel == 1 && !detalle(fila, numero, art, def, val))
                return false;
        }
        // An article without movements is passed over with nothing printed, unless the listing by
        // article asked for those too; then it gets its title and a total of zeros with its stock.
        if (!movido) {
            if (!m_p.sinMovimientos || costoSalida())
                return true;
            if (titulado() && !titulo(numero, art))
                return false;
        }
        // Set once something of the article is going to be printed, so that a run in which every
        // article was passed over prints no general total.
        m_listado = true;
        return cierro(kInterior);
    }

    // The cost of exits takes the exits of sales and the returns of credit-type vouchers, unless
    // the code's definition leaves it out.
    static bool deLaSalida(const QString &funcion, const QString &es, const DefinicionCodigo &def)
    {
        // An "N" at position 24 of the code's row leaves the code out. The padding makes that
        // position exist for a short row or none at all, and the blank found there lets the
        // movement through.
        if (funcion.leftJustified(25).at(24) == u'N')
            return false;
        // With class "NC", which is credit-type, an exit is rejected and an entry is taken as a
        // return; with a class that is not credit-type it is the other way round.
        return es == QLatin1String("S") ? !def.credito : def.credito;
    }

    static QString etiquetaTipo(const QString &tipo)
    {
        // For "3" the entry "Por Depósito;3" matches on its second section and gives "Por
        // Depósito". An unknown type gives an empty label and the title is left without it.
        for (const QString &t : Tipos())
            if (t.section(u';', 1) == tipo)
                return t.section(u';', 0, 0);
        return {};
    }
    bool porCodigo() const { return m_p.tipo == QLatin1String("4"); }
    // By article and the cost of exits follow the article master.
    bool porArticulo() const { return m_p.tipo == QLatin1String("2") || costoSalida(); }
    bool costoSalida() const { return m_p.tipo == QLatin1String("5"); }
    // The request's flag counts in the listing by article alone; in the cost of exits, which also
    // walks the articles, it is ignored.
    bool stockPorRenglon() const { return m_p.tipo == QLatin1String("2") && m_p.stockPorRenglon; }
    // By size, unless the running stock takes the line.
    bool talles() const { return m_p.talles && !stockPorRenglon(); }
    // An article's title heads its lines, and by size, at every level, the totals its curve's
    // labels name.
    bool titulado() const { return m_p.nivel == 1 || talles(); }
    // By article and by deposit the article leads the lines, which have the wider columns.
    bool articuloPrimero() const { return porArticulo() || porDeposito(); }
    bool porDeposito() const { return m_p.tipo == QLatin1String("3"); }
    // By deposit, the deposit before the article.
    bool depositoPrimero() const { return porDeposito() && m_p.orden == QLatin1String("D"); }

    // The items of the selection; `articulo` given, that article's alone.
    QString consulta(QVariantList &valores, const QString &articulo = {}) const
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        // The statement is put together from left to right and each condition appends its values
        // to `valores` at that moment, because they are bound by position; a condition moved must
        // take its values with it.
        QString s = QStringLiteral(
            "SELECT FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,REGISTRO,ES,SIGNO,OPERACION,"
            "UNIDADES,BULTOS,PIEZAS,PPPML,PPPME,PUCML,PUCME,DESPACHO,PARTIDA,GRAVT1ML,NOGRAVT1ML,"
            "GRAVT1ME,NOGRAVT1ME,FECANULACION");
        for (int t = 0; t < LineasListado::kTalles; ++t)
            s += QStringLiteral(",CANTALLE%1").arg(t, 2, 10, QLatin1Char('0'));
        // The codes' definitions are read once for the run (m_codigosFilas), not with every row.
        s += QStringLiteral(" FROM ITITEMS WHERE FECEMISION>=? AND FECEMISION<=? AND ");
        valores << m_p.desde << m_p.hasta;
        s += RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("CODMOV"), m_p.codigos, valores) +
             QStringLiteral(" AND ") +
             RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("REGISTRO"), m_p.depositos,
                                                  valores);
        if (porArticulo()) {
            s += QStringLiteral(" AND ARTICULO=?");
            valores << articulo;
            // Cancelled items are left out by the query in the cost of exits, whereas the other
            // listings read them and print them marked, without amounts.
            if (costoSalida())
                s += QStringLiteral(" AND FECANULACION IS NULL");
        } else {
            s += ArmoRangoWhere(QStringLiteral("ARTICULO"), m_desdeArticulo, m_hastaArticulo, s,
                                valores);
        }
        if (m_p.usuario != QLatin1String("Todos")) {
            s += QStringLiteral(" AND USUARIO=?");
            valores << m_p.usuario;
        }
        // movimiento finds the groups by comparing each row with the previous one, so these orders
        // must begin with the columns of its keys; otherwise the same group would close several
        // times, with partial totals. The voucher and item columns at the end keep the lines in a
        // fixed sequence.
        if (porCodigo())
            return s + QStringLiteral(" ORDER BY CODMOV,FECEMISION,NROCOMP,LETRA,ITEM");
        if (porDeposito())
            return s +
                   (depositoPrimero() ? QStringLiteral(" ORDER BY REGISTRO,ARTICULO")
                                      : QStringLiteral(" ORDER BY ARTICULO,REGISTRO")) +
                   QStringLiteral(",FECEMISION,CODMOV,NROCOMP,LETRA,ITEM");
        return s + QStringLiteral(" ORDER BY FECEMISION,CODMOV,NROCOMP,LETRA,ITEM");
    }

    void encabezado(bool primera)
    {
        // The selection lines go on the first page alone, and those with a blank value are
        // omitted; the column headings further down are repeated on every page.
        if (primera) {
            ListadosArticulos::RangosMovimientos(m_pag, m_p.desde, m_p.hasta, m_desdeArticulo,
                                                 m_hastaArticulo, m_p.desdeDescripcion,
                                                 m_hastaDescripcion);
            const std::pair<const char *, QString> lineas[] = {
                {"Depositos: ", m_p.leyendaDepositos},
                {"Codigos de Movimiento: ", m_p.leyendaCodigos},
                {"Moneda: ", m_p.etiquetaMoneda},
                {"Usuario: ", m_p.usuario}};
            for (const auto &[rotulo, valor] : lineas)
                if (!valor.trimmed().isEmpty())
                    m_pag.linea(QLatin1String(rotulo) + valor);
        }
        m_pag.linea(m_pag.raya());
        if (talles()) {
            if (articuloPrimero())
                encabezadoTallesArticulo();
            else
                encabezadoTalles();
            // Clears the title cells so that the dash line does not carry them again.
            LineasListado::VacioCeldas();
            m_pag.linea(m_pag.raya());
            return;
        }
        const QString valorizacion = TituloValorizacion(m_p);
        // The cells' titles are set once in the run, with the first heading, while the text
        // headings below are printed each time. The exchange reads the flag and turns it off.
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {"Fecha",       "Articulo", "Descripcion", "CM",
                                           "Descripcion", "Numero",   "DP",          "Descripcion",
                                           "Despacho",    "Partida",  "Entradas",    "Salidas",
                                           "DEBITOS",     "CREDITOS"};
            for (int i = 0; i < int(std::size(titulos)); ++i)
                Celda(i + 1, Textual(QLatin1String(titulos[i])));
            // By deposit and by article the article leads, the date after it.
            if (articuloPrimero()) {
                // Replaces the first three titles set by the loop, just as detalle rearranges the
                // first three cells of its lines.
                Celda(1, Textual(QStringLiteral("Articulo")));
                Celda(2, Textual(QStringLiteral("Descripcion")));
                Celda(3, Textual(QStringLiteral("Fecha")));
            }
            if (costoSalida()) {
                // Six titles in cells 11 to 16, over the four that the loop left in 11 to 14, in
                // the order in which detalle fills the figures of the cost of exits.
                const QString titulos[] = {
                    QStringLiteral("Cantidad"),          valorizacion,
                    QStringLiteral("Valorizacion"),      QStringLiteral("Precio de Salida"),
                    QStringLiteral("Importe de Salida"), QStringLiteral("Diferencia")};
                for (int i = 0; i < int(std::size(titulos)); ++i)
                    Celda(11 + i, Textual(titulos[i]));
            } else if (stockPorRenglon()) {
                // Cell 11 is left blank in the heading and in the lines because the article's
                // total puts there the stock before the period; entries and exits move one cell to
                // the right.
                Celda(11, Textual({}));
                Celda(12, Textual(QStringLiteral("Entradas")));
                Celda(13, Textual(QStringLiteral("Salidas")));
                Celda(14, Textual(QStringLiteral("Saldo")));
            } else {
                Celda(15, Textual(valorizacion));
                Celda(16, Textual(QStringLiteral("Pr.Unitario")));
            }
        }
        if (costoSalida())
            m_pag.linea(QStringLiteral("  Fecha    CM Descripcion   Numero DP     Cantidad   ") +
                        valorizacion +
                        QStringLiteral("    Valorizacion Precio de Salida Importe de Salida      "
                                       "Diferencia"));
        else if (stockPorRenglon())
            m_pag.linea(QStringLiteral("  Fecha    CM Descripcion      Numero       DP             "
                                       "          Entradas         Salidas           Saldo"));
        else if (articuloPrimero())
            m_pag.linea(QStringLiteral("  Fecha    CM Descripcion    Numero DP     Entradas      "
                                       "Salidas   D E B I T O S   C R E D I T O S     ") +
                        valorizacion + QStringLiteral("     Pr.Unitario"));
        else
            m_pag.linea(QStringLiteral("Articulo").leftJustified(m_ancho) +
                        QStringLiteral("Descripcion").leftJustified(41 - m_ancho) +
                        QStringLiteral("CM Numero DP    Entradas     Salidas        DEBITOS       "
                                       "CREDITOS ") +
                        valorizacion + QStringLiteral(" Pr.Unitario"));
        LineasListado::VacioCeldas();
        m_pag.linea(m_pag.raya());
    }

    const Posiciones &posiciones(const Recordset &rst)
    {
        // The positions found on the first item serve for the queries of all the articles, since
        // consulta always selects the same columns in the same order.
        if (!m_posiciones)
            m_posiciones = PosicionesDe(rst);
        return *m_posiciones;
    }

    // A line printed with the cells set for it, which it then clears.
    bool linea(const QString &texto) { return m_pag.renglon(texto); }

    double importe(double v) const { return RutinasGenerales::RedondeoDecimales(v, m_dImporte); }
    double cantidad(double v) const { return RutinasGenerales::RedondeoDecimales(v, m_dCantidad); }

    // The article of the movement, read for every movement.
    Articulo articulo(const QString &numero) const
    {
        Articulo a;
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(
                rst,
                QStringLiteral("SELECT ") + QLatin1String(Articulo::kColumnas) +
                    QStringLiteral(" FROM ARTICULO WHERE NUMERO=?"),
                {numero}) &&
            !rst.Eof())
            return Articulo::De(rst);
        // The prices stay at 0, so the valuations taken from the article give 0, while "1" and
        // "3", which are read from the item, still have a value.
        a.descripcion = QStringLiteral("**** ARTICULO INEXISTENTE ****");
        // A missing article passes the brand filter.
        a.marca = m_p.desdeMarca.trimmed();
        return a;
    }

    double precioLista(const QString &numero) const
    {
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(
                rst,
                QStringLiteral("SELECT PRECIO FROM LISTAS WHERE ARTICULO=? AND CLIENTE='0' AND "
                               "LISTA=?"),
                {numero, m_p.valorizacion}) &&
            !rst.Eof())
            return rst.Fields(QStringLiteral("PRECIO")).toDouble();
        // An article that is not in the list, or a read that fails, is valued at 0.
        return 0;
    }

    // The valuation price of the movement.
    double valuacion(const Fila &fila, const Articulo &a, const QString &numero) const
    {
        const auto n = [&fila](Columna c) { return fila.Fields(c).toDouble(); };
        const QString &v = m_p.valorizacion;
        // Has to be asked before the switch, which looks at the first character alone: list "12"
        // would otherwise be valued as code "1".
        if (v.size() == 2)
            return precioLista(numero);
        switch (v.isEmpty() ? u'0' : v.at(0).unicode()) {
        // The historic valuations "1" and "3" take the price kept on the item itself; the current
        // ones, "2" and "4", take the article's, so the latter give every movement of an article
        // the same price.
        case u'1':
            return m_extranjera ? n(kPppME) : n(kPppML);
        case u'2':
            return m_extranjera ? a.pppme : a.pppml;
        case u'3':
            return m_extranjera ? n(kPucME) : n(kPucML);
        case u'4':
            return m_extranjera ? a.ultme : a.ultml;
        case u'5':
            return a.rep;
        case u'6':
            return a.std;
        default:
            return 0;
        }
    }

    bool movimiento(const Recordset &rst)
    {
        const Fila fila(rst, posiciones(rst), m_codigosFilas);
        const auto texto = [&fila](Columna c) { return fila.Texto(c); };
        const QString nroComp = texto(kNroComp);
        // True means that the row is passed over and the walk goes on; false is kept for stopping
        // it. The rows filtered out return before the group keys are compared, so they neither
        // open nor close a group.
        if (!m_p.sucursal.isEmpty() && nroComp.left(4) != m_p.sucursal)
            return true;
        // The article is cut to the length of the code's levels before it is looked up and before
        // it becomes part of a key.
        const QString numero = texto(kArticulo).left(m_largo).trimmed();
        const Articulo art = articulo(numero);
        if (!ListadosArticulos::Dentro(art.descripcion.left(20), m_p.desdeDescripcion,
                                       m_hastaDescripcion) ||
            !ListadosArticulos::Dentro(art.marca, m_p.desdeMarca, m_p.hastaMarca))
            return true;

        const QString cm = texto(kCodMov).trimmed();
        const QString es = texto(kEs).trimmed();
        const DefinicionCodigo def = DefinicionCodigo::De(fila.Funcion(), es);
        const QDate emision = fila.Fields(kFecEmision).toDate();
        const QString deposito = texto(kRegistro).leftJustified(2, u' ', true);
        const QString articuloClave = numero.leftJustified(m_largo);
        // The outer group's key, then the inner one's.
        QString exterior, clave;
        // The inner key starts with the outer one, so a change of the outer group always shows as
        // a change of the inner. The deposit and the article are padded to fixed widths so that
        // joined they cannot be confused: deposit "1" with article "23" gives "1 23", deposit "12"
        // with article "3" gives "123".
        if (porCodigo()) {
            exterior = cm;
            clave = cm + FechaLarga(emision);
        } else if (porDeposito()) {
            exterior = depositoPrimero() ? deposito : articuloClave;
            clave = depositoPrimero() ? deposito + articuloClave : articuloClave + deposito;
        } else {
            // By date there is a single level: the outer key stays empty and kExterior never
            // closes.
            clave = FechaLarga(emision);
        }

        // Worked out before the keys are replaced, because the listing by deposit needs it further
        // down to know that a new article and deposit pair begins.
        const bool nuevo = !m_listado || clave != m_clave;
        if (m_listado && clave != m_clave) {
            // The inner total goes before the outer one. Both print with the members of the group
            // that ended, which is why they are assigned after this block.
            if (!cierro(kInterior))
                return false;
            if (exterior != m_exterior && !cierro(kExterior))
                return false;
        }
        m_listado = true;
        m_clave = clave;
        m_exterior = exterior;
        m_codigo = cm;
        m_descripcionCodigo = def.descripcion;
        m_fecha = emision;
        m_articulo = numero;
        m_descripcion = art.descripcion;
        m_deposito = deposito;
        if (nuevo && porDeposito()) {
            // Each article in each deposit from its stock the day before the period.
            anterior(numero, deposito);
            if (titulado() && !titulo(numero, art))
                return false;
        }
        const Valores val = valoro(fila, art, numero, def);
        // Adding comes after any closing, or the first movement of the new group would end up in
        // the total of the old one.
        sumo(val);
        return m_p.nivel != 1 || detalle(fila, numero, art, def, val);
    }

    // The article's stock in the deposits the day before the period, in units and by size.
    void anterior(const QString &numero, const QString &depositos)
    {
        // For a period that starts on 10 March the stock is taken up to 9 March, so the movements
        // of the first day are counted once, as movements.
        const auto stock =
            RutinasDorsel::SumoStockAFecha(numero, {}, {}, depositos, m_p.desde.addDays(-1));
        m_stockAnterior = stock.unidades;
        std::copy(stock.talles.begin(), stock.talles.end(), m_tallesAnteriores.begin());
    }

    // The article's title line, by size with its curve's labels, and a blank line.
    bool titulo(const QString &numero, const Articulo &art)
    {
        QString texto = numero + QStringLiteral(" - ") + art.descripcion;
        if (talles()) {
            // The article's curve gives the labels of its sizes, both in the cells from 13 on and
            // in the text after 49 characters, which is where parteTalles begins on the lines
            // below the title.
            const int curva = m_curvas.Posicion(art.codTalle);
            for (int t = 0; t < LineasListado::kTalles; ++t)
                Celda(13 + t, Textual(m_curvas.Talle(curva, t)));
            texto = Ajustado(texto, 49) + m_curvas.Etiquetas(curva);
        }
        return linea(texto) && linea({});
    }

    Valores valoro(const Fila &fila, const Articulo &art, const QString &numero,
                   const DefinicionCodigo &def) const
    {
        const auto texto = [&fila](Columna c) { return fila.Texto(c); };
        const auto n = [&fila](Columna c) { return fila.Fields(c).toDouble(); };
        const QString es = texto(kEs).trimmed();
        const double q = n(kUnidades);
        // Anything other than "E" is treated as an exit.
        const bool entra = es == QLatin1String("E");
        const double e = entra ? q : 0, s = entra ? 0 : q;
        const QVariant anulacion = fila.Fields(kFecAnulacion);
        const bool anulado = !anulacion.isNull() && anulacion.toDate().isValid();
        // Operation "FR" or a sign of 0, which is also what a NULL sign converts to, marks an item
        // that moves no stock.
        const bool sinStock =
            texto(kOperacion).trimmed() == QLatin1String("FR") || fila.Fields(kSigno).toInt() == 0;
        // The item's two amounts in the currency asked, over its units: 900 and 100 over 50 units
        // make 20. With no units the price is 0, which avoids the division.
        const double neto = q == 0 ? 0
                                   : (m_extranjera ? n(kGravT1ME) + n(kNoGravT1ME)
                                                   : n(kGravT1ML) + n(kNoGravT1ML)) /
                                         q;
        double propio = m_valorizado ? neto : 0;
        // The conditions come first so that a price list is not queried for an unvalued listing or
        // for a difference note.
        const double v = def.diferencia || !m_valorizado ? 0 : valuacion(fila, art, numero);
        const bool noCuenta = anulado || def.diferencia || (!porCodigo() && sinStock);
        Valores val;
        val.v = v;
        val.noCuenta = noCuenta;
        val.entrada = entra;
        for (int t = 0; t < LineasListado::kTalles; ++t)
            val.talles[std::size_t(t)] = fila.Fields(Columna(kTalle0 + t)).toDouble();
        // An exit of 10 sold at 15 and valued at 12 gives 120 of value, 150 of amount and a
        // difference of 30. A return of 2 gives -24 and -30; the difference is taken between
        // absolute values, 6, and then gets the sign of the amount, -6, so the totals take it
        // back.
        if (costoSalida()) {
            // An exit at what it was sold for against its value; a return takes its exit back.
            val.s = entra ? -q : q;
            val.propio = neto;
            val.credito = sinStock ? 0 : importe(val.s * v);
            val.importe = sinStock ? 0 : importe(val.s * neto);
            const double diferencia = importe(std::abs(val.importe) - std::abs(val.credito));
            val.diferencia = val.importe < 0 ? -diferencia : diferencia;
            val.sumaCantidades = !noCuenta;
            return val;
        }
        // With revaluation, or for a code of stock kind "T", the item's own price gives way to the
        // valuation, so both sides are worked out at `v`. The option does not touch difference
        // notes, whose `v` is 0.
        if ((m_p.revalorizo && !def.diferencia) || def.stock == u'T')
            propio = v;
        val.e = e;
        val.s = s;
        // Entries make the debit and exits the credit, and the class decides at which price. For
        // 10 units with an own price of 5 and a valuation of 4, a normal code gives 50 as an entry
        // and 40 as an exit; a credit-type one gives 40 and 50.
        double debito = def.credito ? e * v : e * propio;
        double credito = def.credito ? s * propio : s * v;
        // A difference note puts its whole amount on one side according to its class, whether the
        // item is an entry or an exit; its quantities moved no stock.
        if (def.diferencia) {
            debito = def.credito ? 0 : q * propio;
            credito = def.credito ? q * propio : 0;
        }
        // Rounded movement by movement, before being added, so that the totals agree with the
        // amounts printed.
        debito = importe(debito);
        credito = importe(credito);
        if (anulado || sinStock)
            debito = credito = 0;
        val.debito = debito;
        val.credito = credito;
        val.propio = propio;
        // Outside the listing by code a movement that moves no stock adds no quantity.
        val.sumaCantidades = !noCuenta || porCodigo();
        return val;
    }

    void sumo(const Valores &val)
    {
        // The three levels receive the movement at the same time, so closing one never has to be
        // carried to the next. Rounding after each sum keeps the remainders of binary fractions
        // from building up over a long run.
        for (Suma &suma : m_sumas) {
            if (val.sumaCantidades) {
                suma.entradas = cantidad(suma.entradas + val.e);
                suma.salidas = cantidad(suma.salidas + val.s);
            }
            suma.debitos = importe(suma.debitos + val.debito);
            suma.creditos = importe(suma.creditos + val.credito);
            suma.importe = importe(suma.importe + val.importe);
            suma.diferencia = importe(suma.diferencia + val.diferencia);
            // A movement not counted adds no size.
            if (!val.noCuenta) {
                LineasListado::Talles &talles =
                    val.entrada ? suma.tallesEntrada : suma.tallesSalida;
                for (int t = 0; t < LineasListado::kTalles; ++t)
                    talles[std::size_t(t)] =
                        cantidad(talles[std::size_t(t)] + val.talles[std::size_t(t)]);
            }
        }
    }

    // The movement's detail line and cells.
    bool detalle(const Fila &fila, const QString &numero, const Articulo &art,
                 const DefinicionCodigo &def, const Valores &val)
    {
        const auto texto = [&fila](Columna c) { return fila.Texto(c); };
        const QString nroComp = texto(kNroComp);
        const QString cm = texto(kCodMov).trimmed();
        const QDate emision = fila.Fields(kFecEmision).toDate();
        const QString deposito = texto(kRegistro).leftJustified(2, u' ', true);
        // The names are tied to the fields of Valores by their order; `salida` is its `importe`
        // and `porTalle` its `talles`.
        const auto &[e, s, debito, credito, v, propio, salida, diferencia, porTalle, entrada,
                     noCuenta, sumaCantidades] = val;
        const QString marca = noCuenta ? QStringLiteral("*") : QStringLiteral(" ");
        // The cells are made only for an output that takes them: a text file's line is all
        // there is of the movement.
        const bool conCeldas = RutinasImpresion::TomaCeldas(m_registro);
        // Stays with default cells when the output takes none, so the assignments further down
        // that rearrange them have something to copy. Here the indexes start at 0: date, article,
        // description.
        std::array<CeldaListado, 16> celdas{};
        if (conCeldas)
            celdas = {Textual(FechaLarga(emision)),
                      Textual(numero),
                      Textual(art.descripcion),
                      Textual(cm),
                      Textual(def.descripcion.trimmed()),
                      Textual(marca.trimmed() + nroComp.trimmed()),
                      Textual(deposito.trimmed()),
                      Textual(m_depositos.Nombre(deposito, 15, {}).trimmed()),
                      Textual(texto(kDespacho).trimmed()),
                      Textual(texto(kPartida).trimmed()),
                      Plana(e),
                      Plana(s),
                      Plana(debito),
                      Plana(credito),
                      Plana(v),
                      Plana(propio)};
        for (int i = 0; conCeldas && i < int(celdas.size()); ++i)
            Celda(i + 1, celdas[std::size_t(i)]);
        if (talles() && articuloPrimero()) {
            // The article leads the cells, the date after it; each size's cell negated for an
            // exit.
            const QString letra = entrada ? QStringLiteral("E") : QStringLiteral("S");
            Celda(1, celdas[1]);
            Celda(2, celdas[2]);
            Celda(3, celdas[0]);
            Celda(11, Textual(letra));
            // Blanks what the common loop left in 12 to 16. It must come before parteTalles, which
            // fills the cells from 13 on with the sizes.
            for (int i = 12; i <= 16; ++i)
                Celda(i, Textual({}));
            const QString tramo = parteTalles(porTalle, entrada ? 1 : -1, true);
            if (costoSalida()) {
                // The description is one character narrower than in the listing by article and the
                // blanks after the letter one more (13 and 9 against 14 and 8), so the sizes start
                // in the same column in both.
                Celda(29, Plana(diferencia));
                return linea(FechaLarga(emision) + u' ' + cm.leftJustified(2, u' ', true) + u' ' +
                             Ajustado(def.descripcion, 13) + marca + nroComp.trimmed().right(6) +
                             u' ' + deposito + QStringLiteral("  ") + letra + QString(9, u' ') +
                             tramo + Cifra(m_dImporte, diferencia, 16));
            }
            return linea(FechaLarga(emision) + u' ' + cm.leftJustified(2, u' ', true) + u' ' +
                         Ajustado(def.descripcion, 14) + marca + nroComp.trimmed().right(6) + u' ' +
                         deposito + QStringLiteral("  ") + letra + QString(8, u' ') + tramo);
        }
        if (talles()) {
            // The sizes in place of the valued columns, each size's cell negated for an exit.
            const QString letra = entrada ? QStringLiteral("E") : QStringLiteral("S");
            // The number in brackets sends the reader to the heading line that carries the labels
            // of that curve, since here the articles have no title of their own.
            const QString curva =
                LineasListado::CurvasTalles::Numero(m_curvas.Posicion(art.codTalle));
            Celda(11, Textual(letra));
            Celda(12, Textual(u'[' + curva + u']'));
            // parteTalles fills its cells while this text is being built, so they are already set
            // when the line is printed.
            return linea(Ajustado(numero, m_ancho) + Ajustado(art.descripcion, 40 - m_ancho) +
                         u' ' + cm.leftJustified(2, u' ', true) + marca +
                         nroComp.trimmed().right(6) + u' ' + deposito + QStringLiteral("  ") +
                         letra + QStringLiteral("  [") + curva + QStringLiteral("]   ") +
                         parteTalles(porTalle, entrada ? 1 : -1, true));
        }
        if (!articuloPrimero())
            return linea(Ajustado(numero, m_ancho) + Ajustado(art.descripcion, 40 - m_ancho) +
                         u' ' + cm.leftJustified(2, u' ', true) + marca +
                         nroComp.trimmed().right(6) + u' ' + deposito + Cifra(m_dCantidad, e, 12) +
                         Cifra(m_dCantidad, s, 12) + Cifra(m_dImporte, debito, 15) +
                         Cifra(m_dImporte, credito, 15) + Cifra(m_dPrecio, v, 12) +
                         Cifra(m_dPrecio, propio, 12));
        // The article leads, the date after it.
        Celda(1, celdas[1]);
        // The figures in cells 11 to 16 are already right for the listings by article and by
        // deposit; the two cases below replace them.
        Celda(2, celdas[2]);
        Celda(3, celdas[0]);
        if (costoSalida()) {
            const CeldaListado cifras[] = {Plana(s),      Plana(v),      Plana(credito),
                                           Plana(propio), Plana(salida), Plana(diferencia)};
            for (int i = 0; i < int(std::size(cifras)); ++i)
                Celda(11 + i, cifras[i]);
            return linea(FechaLarga(emision) + u' ' + cm.leftJustified(2, u' ', true) + u' ' +
                         Ajustado(def.descripcion, 13) + marca + nroComp.trimmed().right(6) + u' ' +
                         deposito + Cifra(m_dCantidad, s, 13) + Cifra(m_dPrecio, v, 13) + u' ' +
                         Cifra(m_dImporte, credito, 16) + u' ' + Cifra(m_dPrecio, propio, 16) +
                         u' ' + Cifra(m_dImporte, salida, 16) + u' ' +
                         Cifra(m_dImporte, diferencia, 16));
        }
        if (stockPorRenglon()) {
            // The running stock in place of the amounts and prices.
            if (conCeldas) {
                // Moves the quantities one cell to the right, as in the heading, and blanks the
                // two price cells left over from the common loop.
                Celda(11, Textual({}));
                Celda(12, Plana(e));
                Celda(13, Plana(s));
                Celda(14, Plana(m_saldo));
                Celda(15, Textual({}));
                Celda(16, Textual({}));
            }
            return linea(FechaLarga(emision) + u' ' + cm.leftJustified(2, u' ', true) + u' ' +
                         Ajustado(def.descripcion, 15) + u' ' + marca +
                         Ajustado(nroComp.trimmed(), 12) + u' ' + deposito + QString(15, u' ') +
                         Cifra(m_dCantidad, e, 16) + Cifra(m_dCantidad, s, 16) +
                         Cifra(m_dCantidad, m_saldo, 16));
        }
        return linea(FechaLarga(emision) + u' ' + cm.leftJustified(2, u' ', true) + u' ' +
                     Ajustado(def.descripcion, 14) + marca + nroComp.trimmed().right(6) + u' ' +
                     deposito + Cifra(m_dCantidad, e, 13) + Cifra(m_dCantidad, s, 13) +
                     Cifra(m_dImporte, debito, 16) + QStringLiteral("  ") +
                     Cifra(m_dImporte, credito, 16) + Cifra(m_dPrecio, v, 16) +
                     Cifra(m_dPrecio, propio, 16));
    }

    // The group of the level ends: its total when the level of information shows it.
    bool cierro(Nivel nivel)
    {
        // A copy, because the level is zeroed right away: it starts again from zero whether or not
        // the level of information lets its total be printed.
        const Suma suma = m_sumas[nivel];
        m_sumas[nivel] = {};
        // At level 1 the details and both totals are printed, at 2 both totals, at 3 the outer one
        // alone and from 4 on neither, which leaves the general total.
        if (nivel == kInterior && m_p.nivel < 3) {
            if (m_p.nivel == 1 && !linea(m_pag.raya()))
                return false;
            // The 37 characters of the label and the 13 of the quantity add up to 50, the column
            // where the quantity of the detail lines ends; the general total reaches it with 34
            // and 16.
            if (costoSalida())
                return totalSalida(totalArticulo(37), 13, suma, celdaArticulo());
            if (stockPorRenglon())
                return totalStock(suma);
            if (porArticulo())
                return total(totalArticulo(), suma, celdaArticulo()) && lineaStock(suma);
            if (!porDeposito())
                return total(QStringLiteral(" TOTAL FECHA ") + FechaLarga(m_fecha) +
                                 QString(26, u' '),
                             suma);
            // With the deposit first, the inner group is the article and no stock line follows it;
            // in the other order each deposit's total carries its stock before and after.
            if (depositoPrimero())
                return total(totalArticulo(), suma, celdaArticulo());
            // Article by article, each deposit's total and its stock before and after.
            return total(totalDeposito(), suma) && lineaStock(suma);
        }
        if (nivel == kExterior && m_p.nivel < 4) {
            if (porDeposito())
                return depositoPrimero() ? total(totalDeposito(), suma)
                                         : total(totalArticulo(), suma, celdaArticulo());
            return total(QStringLiteral(" TOTAL CODIGO ") + m_codigo.leftJustified(2) + u' ' +
                             Ajustado(m_descripcionCodigo, 15) + QString(17, u' '),
                         suma);
        }
        // A level not shown counts as printed, so the walk goes on.
        return true;
    }
    // The stock before the group and after it.
    bool lineaStock(const Suma &suma)
    {
        if (talles()) {
            LineasListado::Talles actual{};
            for (int t = 0; t < LineasListado::kTalles; ++t) {
                const std::size_t i = std::size_t(t);
                // From 4 of a size before the period, with 3 in and 5 out, 2 remain.
                actual[i] =
                    cantidad(m_tallesAnteriores[i] + suma.tallesEntrada[i] - suma.tallesSalida[i]);
            }
            const bool exporto = m_registro.ExportarTotales != 0;
            const std::pair<const char *, const LineasListado::Talles *> saldos[] = {
                {"SALDO ANTERIOR", &m_tallesAnteriores}, {"SALDO ACTUAL", &actual}};
            for (const auto &[rotulo, cantidades] : saldos) {
                if (exporto)
                    Celda(1, Textual(QLatin1String(rotulo)));
                if (!linea(Ajustado(u' ' + QLatin1String(rotulo), 49) +
                           parteTalles(*cantidades, 1, exporto)))
                    return false;
            }
            return linea(m_pag.raya());
        }
        // The 24 characters of the label and 11 blanks make the 35 of the total's label, so the
        // two balances fall under its entries and exits.
        return linea(QStringLiteral(" SALDO ANTERIOR y ACTUAL") + QString(11, u' ') +
                     Cifra(m_dCantidad, m_stockAnterior, 16) +
                     Cifra(m_dCantidad, cantidad(m_stockAnterior + suma.entradas - suma.salidas),
                           13)) &&
               linea(m_pag.raya());
    }
    // With the running stock the article's total holds its stock before and after.
    bool totalStock(const Suma &suma)
    {
        // Agrees with the running stock of the article's last line, since both add the same
        // counted quantities to the same starting stock. The label of 45 plus 16 puts the previous
        // stock in the space that the detail lines leave blank.
        const double final = cantidad(m_stockAnterior + suma.entradas - suma.salidas);
        if (m_registro.ExportarTotales != 0) {
            Celda(1, Textual(celdaArticulo()));
            Celda(11, Plana(m_stockAnterior));
            Celda(12, Plana(suma.entradas));
            Celda(13, Plana(suma.salidas));
            Celda(14, Plana(final));
        }
        return linea(Ajustado(QStringLiteral(" TOTAL ") + m_descripcion, 45) +
                     Cifra(m_dCantidad, m_stockAnterior, 16) +
                     Cifra(m_dCantidad, suma.entradas, 16) + Cifra(m_dCantidad, suma.salidas, 16) +
                     Cifra(m_dCantidad, final, 16)) &&
               linea(m_pag.raya());
    }
    // The cost of exits' totals: the quantity, the valuation, the exit amount and the
    // difference.
    bool totalSalida(const QString &rotulo, int anchoCantidad, const Suma &suma,
                     const QString &celda)
    {
        if (talles()) {
            // What went out less what came back, size by size, and the difference.
            LineasListado::Talles netas{};
            for (int t = 0; t < LineasListado::kTalles; ++t) {
                const std::size_t i = std::size_t(t);
                netas[i] = cantidad(suma.tallesSalida[i] - suma.tallesEntrada[i]);
            }
            QString prefijo = rotulo;
            // Removes the blanks that aligned the label with the valued columns; its leading blank
            // stays, and Ajustado then takes it to the 49 characters where the sizes start.
            while (prefijo.endsWith(u' '))
                prefijo.chop(1);
            const bool exporto = m_registro.ExportarTotales != 0;
            if (exporto) {
                Celda(1, Textual(celda));
                Celda(29, Plana(suma.diferencia));
            }
            return linea(Ajustado(prefijo, 49) + parteTalles(netas, 1, exporto) +
                         Cifra(m_dImporte, suma.diferencia, 16)) &&
                   linea(m_pag.raya());
        }
        // Cells 12 and 14 are left unset, and the text has blanks there, because they are the unit
        // prices of the lines and have no sum.
        if (m_registro.ExportarTotales != 0) {
            Celda(1, Textual(celda));
            Celda(11, Plana(suma.salidas));
            Celda(13, Plana(suma.creditos));
            Celda(15, Plana(suma.importe));
            Celda(16, Plana(suma.diferencia));
        }
        return linea(rotulo + Cifra(m_dCantidad, suma.salidas, anchoCantidad) + QString(14, u' ') +
                     Cifra(m_dImporte, suma.creditos, 16) + QString(18, u' ') +
                     Cifra(m_dImporte, suma.importe, 16) + u' ' +
                     Cifra(m_dImporte, suma.diferencia, 16)) &&
               linea(m_pag.raya());
    }
    // The article total's label, cut to `ancho` under the valued columns; by size its whole
    // description stands before the sizes.
    QString totalArticulo(int ancho = 35) const
    {
        const QString rotulo = QStringLiteral(" TOTAL ") + m_descripcion;
        return talles() ? rotulo : Ajustado(rotulo, ancho);
    }
    // An article's total names its article in its cell.
    QString celdaArticulo() const
    {
        return QStringLiteral("TOTAL ") + m_articulo + QStringLiteral(" - ") + m_descripcion;
    }
    QString totalDeposito()
    {
        if (talles())
            return QStringLiteral(" TOTAL ") + m_deposito + u' ' +
                   m_depositos.Nombre(m_deposito, 15, {}).trimmed();
        return QStringLiteral(" TOTAL DEPOSITO ") + m_deposito + u' ' +
               Ajustado(m_depositos.Nombre(m_deposito, 15, {}), 15) + u' ';
    }

    bool total(const QString &rotulo, const Suma &s, const QString &celda = {})
    {
        if (talles()) {
            QString prefijo = rotulo;
            while (prefijo.endsWith(u' '))
                prefijo.chop(1);
            // 48 or 64 characters and the letter that totalTalles adds make 49 or 65, the columns
            // where the sizes of the respective detail lines begin.
            return totalTalles(Ajustado(prefijo, articuloPrimero() ? 48 : 64), s, celda);
        }
        if (m_registro.ExportarTotales != 0) {
            // The cell takes the label itself when no fuller text is given, as for the totals by
            // date, code and deposit.
            Celda(1, Textual(celda.isEmpty() ? rotulo.trimmed() : celda));
            Celda(11, Plana(s.entradas));
            Celda(12, Plana(s.salidas));
            Celda(13, Plana(s.debitos));
            Celda(14, Plana(s.creditos));
        }
        // By deposit and by article the figures stand under the wider columns of their lines.
        QString cifras = Cifra(m_dCantidad, s.entradas, 16);
        if (articuloPrimero())
            cifras += Cifra(m_dCantidad, s.salidas, 13) + Cifra(m_dImporte, s.debitos, 16) +
                      QStringLiteral("  ") + Cifra(m_dImporte, s.creditos, 16);
        else
            cifras += Cifra(m_dCantidad, s.salidas, 12) + Cifra(m_dImporte, s.debitos, 15) +
                      Cifra(m_dImporte, s.creditos, 15);
        return linea(rotulo + cifras) && linea(m_pag.raya());
    }

    // By size, one heading line per curve, the column names on the last one; the cells' titles
    // with the first page's, each curve's number and labels on its own row.
    void encabezadoTalles()
    {
        using LineasListado::CurvasTalles;
        const bool titulos = std::exchange(m_titulos, false);
        const int n = m_curvas.Cantidad();
        for (int c = 1; c <= std::max(n, 1); ++c) {
            const int curva = c <= n ? c : 0;
            if (titulos) {
                if (c == 1) {
                    const char *const nombres[] = {
                        "Fecha", "Articulo",    "Descripcion", "CM",      "Descripcion", "Numero",
                        "DP",    "Descripcion", "Despacho",    "Partida", "E/S"};
                    for (int i = 0; i < int(std::size(nombres)); ++i)
                        Celda(i + 1, Textual(QLatin1String(nombres[i])));
                    Celda(28, Textual(QStringLiteral("Total")));
                }
                Celda(12, Textual(u'[' + CurvasTalles::Numero(curva) + u']'));
                for (int t = 0; t < LineasListado::kTalles; ++t)
                    Celda(13 + t, Textual(m_curvas.Talle(curva, t)));
            }
            const bool ultima = c >= n;
            m_pag.linea(
                (ultima ? QStringLiteral("Articulo  Descripcion                    CM Numero "
                                         "DP E/S [")
                        : QString(58, u' ') + u'[') +
                CurvasTalles::Numero(curva) + QStringLiteral("]   ") + m_curvas.Etiquetas(curva) +
                (ultima ? QStringLiteral(" Total") : QString()));
            LineasListado::VacioCeldas();
        }
    }

    // By size with the article leading, one heading line; the labels go on each article's
    // title.
    void encabezadoTallesArticulo()
    {
        // The flag is shared with the other headings, so the titles of the cells go out once
        // whichever of them prints the first page.
        if (std::exchange(m_titulos, false)) {
            const char *const nombres[] = {"Articulo",    "Descripcion", "Fecha", "CM",
                                           "Descripcion", "Numero",      "DP",    "Descripcion",
                                           "Despacho",    "Partida",     "E/S"};
            for (int i = 0; i < int(std::size(nombres)); ++i)
                Celda(i + 1, Textual(QLatin1String(nombres[i])));
            Celda(28, Textual(QStringLiteral("Total")));
            if (costoSalida())
                Celda(29, Textual(QStringLiteral("Diferencia")));
        }
        m_pag.linea(costoSalida() ? QStringLiteral("  Fecha    CM Descripcion   Numero DP E/S") +
                                        QString(69, u' ') + QStringLiteral("Total      Diferencia")
                                  : QStringLiteral("  Fecha    CM Descripcion    Numero DP E/S") +
                                        QString(69, u' ') + QStringLiteral("Total"));
    }

    // The size part of a line: each size in 4 columns, their sum in 6; with `celdas`, each in
    // its cell from 13 on and the sum in 28, times `signo`.
    QString parteTalles(const LineasListado::Talles &talles, double signo, bool celdas)
    {
        // `signo` affects the cells alone: an exit of 2 and 3 prints 2, 3 and 5 in the text, next
        // to its letter "S", while its cells hold -2, -3 and -5 so that they can be added up in a
        // column.
        QString texto;
        double suma = 0;
        for (int t = 0; t < LineasListado::kTalles; ++t) {
            const double q = talles[std::size_t(t)];
            suma = cantidad(suma + q);
            texto += Cifra(m_dCantidad, q, 4);
            if (celdas)
                Celda(13 + t, Plana(signo * q));
        }
        if (celdas)
            Celda(28, Plana(signo * suma));
        return texto + Cifra(m_dCantidad, suma, 6);
    }

    // A total by size: what came in, then what went out, each only when it adds up to something,
    // and a dash line.
    bool totalTalles(const QString &prefijo, const Suma &s, const QString &celda)
    {
        const std::pair<QChar, const LineasListado::Talles *> lados[] = {{u'E', &s.tallesEntrada},
                                                                         {u'S', &s.tallesSalida}};
        for (const auto &[letra, talles] : lados) {
            double suma = 0;
            for (const double q : *talles)
                suma = cantidad(suma + q);
            // A side whose sizes add up to 0 prints no line; when both do, the dash line alone
            // closes the group.
            if (suma == 0)
                continue;
            const bool exporto = m_registro.ExportarTotales != 0;
            if (exporto) {
                Celda(1, Textual(celda.isEmpty() ? prefijo.trimmed() : celda));
                Celda(11, Textual(letra));
            }
            if (!linea(prefijo + letra + parteTalles(*talles, 1, exporto)))
                return false;
        }
        return linea(m_pag.raya());
    }

    bool totales()
    {
        // By article each article's total was printed as it ended.
        if (!porArticulo() &&
            (!cierro(kInterior) || ((porCodigo() || porDeposito()) && !cierro(kExterior))))
            return false;
        const Suma &general = m_sumas[kGeneral];
        if (costoSalida())
            return totalSalida(QStringLiteral(" TOTAL GENERAL") + QString(20, u' '), 16, general,
                               QStringLiteral("TOTAL GENERAL"));
        // The general total has no stock before or after, which belongs to a single article; the
        // blanks take its place and the quantities fall under their columns, 14 and 47 characters
        // in.
        if (stockPorRenglon()) {
            const QString rotulo = QStringLiteral(" TOTAL GENERAL");
            if (m_registro.ExportarTotales != 0) {
                Celda(1, Textual(rotulo.trimmed()));
                Celda(12, Plana(general.entradas));
                Celda(13, Plana(general.salidas));
            }
            return linea(rotulo + QString(47, u' ') + Cifra(m_dCantidad, general.entradas, 16) +
                         Cifra(m_dCantidad, general.salidas, 16)) &&
                   linea(m_pag.raya());
        }
        return total(QStringLiteral(" TOTAL GENERAL") + QString(articuloPrimero() ? 21 : 35, u' '),
                     general);
    }

    // Held by reference, so the request must live as long as the run; Imprimo keeps both within
    // one call. The order of the constants that follow matters, since the constructor works some
    // of them out from earlier ones.
    const Pedido &m_p;
    const int m_largo;
    const int m_ancho;
    const QString m_desdeArticulo, m_hastaArticulo, m_hastaDescripcion;
    const bool m_extranjera;
    const qint16 m_dImporte, m_dPrecio, m_dCantidad;
    const bool m_valorizado;
    LineasListado::NombreTablas m_depositos;
    const LineasListado::CurvasTalles m_curvas;
    // The movement codes' rows, read once before the walk.
    const LineasListado::FilasDeFamilia m_codigosFilas{QStringLiteral("SI121")};
    // Where the item reads hold their columns, found at the first of them.
    std::optional<Posiciones> m_posiciones;
    std::array<Suma, 3> m_sumas{};
    // The keys of the open groups and the code and description of the last movement listed: they
    // describe the group being added up, not the row about to be read.
    QString m_clave, m_exterior, m_codigo, m_descripcionCodigo;
    QString m_articulo, m_descripcion, m_deposito;
    // The stock the day before the period, of the article or of the article and deposit pair in
    // progress; anterior renews it together with the sizes.
    double m_stockAnterior = 0;
    LineasListado::Talles m_tallesAnteriores{};
    // By article, the stock after the last movement listed.
    double m_saldo = 0;
    QDate m_fecha;
    bool m_titulos = true;
};

} // namespace

// A new Listado for each call, so the sums, the keys and the pending titles start clean. Its
// construction already queries the database for the blank article bounds, before `cancelo` is
// asked for the first time.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Listado listado(r, p);
    return listado.imprimo(cancelo);
}

} // namespace ListadosMovimientos
