/*
 * Composes the queries behind the article lookup and its tabs, and works out the prices that it
 * shows. Most functions only build a Partes: the select, where and orden texts, to be joined in
 * that order, and the values for their question marks in the order in which the marks appear. Any
 * GROUP BY and HAVING travel inside orden. The display mode decides whether stock is left out,
 * totalled per article or split by deposit. StockConSustitutos and the price functions do read the
 * database; CatalogoPrecios builds the rows that PreciosCarga later fills for an article and a
 * customer.
 */
#include "ConsultaArticulos.h"

#include "ClsDespacho.h"
#include "DatosGenerales.h"
#include "FichasArticulo.h"
#include "FormatoFecha.h"
#include "NavegacionArticulos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "clsConexion.h"

namespace ConsultaArticulos {

namespace {

// The article's columns that the list and the substitutes show, and those read from the
// current row (IMAGEN, KIT, CODTALLE).
const char *const kColumnas[] = {"NUMERO",    "DESCRIP",   "EQUIVALENC", "AGRUPMIEN", "CODBARRAS",
                                 "MARCA",     "DESCUENTO", "ORIGEN",     "FECINHAB",  "IMAGEN",
                                 "DOBLEMED",  "DESPACHO",  "PARTIDA",    "NROSERIE",  "AUXILIAR1",
                                 "AUXILIAR2", "AUXILIAR3", "AUXILIAR4",  "KIT",       "CODTALLE"};

// The prefix carries its own dot: "ARTICULO." gives "ARTICULO.NUMERO,ARTICULO.DESCRIP" and so on.
// Joined queries need it, since names such as DESPACHO and PARTIDA also exist in STOCK.
QString columnas(const QString &tabla)
{
    QStringList c;
    for (const char *nombre : kColumnas)
        c << tabla + QLatin1String(nombre);
    return c.join(QLatin1Char(','));
}

// The brand's name, the first 20 characters of its coded-table row.
QString marca()
{
    // The text starts with a comma, so it must follow another column, and the outer query must
    // read ARTICULO under that name. A brand "07" looks up the key "SI40107"; a brand without a
    // row gives NULL and the article still appears.
    return QStringLiteral(",(SELECT LEFT$(TABLAS.FUNCION,20) FROM TABLAS WHERE CLAVE=") +
           RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI401'"),
                                          QStringLiteral("ARTICULO.MARCA")) +
           QStringLiteral(") AS DESCMARCA");
}

// The article columns with the stock of the mode and the tables they are read from (articles,
// joined with `otra` when given). Either way the stock is summed for the rows shown only, so
// that the list reads a page at a time in the article's order and no article column is
// grouped: with one row per article its stock is summed beside it; one row per deposit joins
// the first stock row of each deposit of the article (by dispatch and lot, the stock's key)
// and sums the deposit's rows beside it. A join of the stock summed by article and deposit
// beforehand would have SQLite sum the whole table for every page.
QString selectConStock(Modo modo, const QString &otra = {})
{
    QString s = QStringLiteral("SELECT ") + columnas(QStringLiteral("ARTICULO."));
    if (modo == Modo::DepositosPorRenglon) {
        // The alias DEPSTOCK lets the inner query compare itself with the outer STOCK row. Both
        // sums and the NOT EXISTS below share this text, so they always cover the same article and
        // deposit.
        const QString delDeposito =
            QStringLiteral(" FROM STOCK DEPSTOCK WHERE DEPSTOCK.ARTICULO=STOCK.ARTICULO AND "
                           "DEPSTOCK.DEPOSITO=STOCK.DEPOSITO");
        s += QStringLiteral(",STOCK.DEPOSITO,(SELECT SUM(DEPSTOCK.BULTOS)") + delDeposito +
             QStringLiteral(") AS BULTO,(SELECT SUM(DEPSTOCK.UNIDADES)") + delDeposito +
             QStringLiteral(") AS UNIDAD");
        s += marca();
        // With another table to join, the article and stock join is wrapped in parentheses, closed
        // below, so that `otra` applies to its result.
        s += otra.isEmpty() ? QStringLiteral(" FROM ARTICULO") : QStringLiteral(" FROM (ARTICULO");
        // If a deposit holds the dispatch and lot pairs A/1, A/2 and B/1, only A/1 has no smaller
        // pair, so the deposit appears once while the sums still cover all three. The LEFT JOIN
        // keeps an article without stock as one row with no deposit.
        s += QStringLiteral(" LEFT JOIN STOCK ON ARTICULO.NUMERO=STOCK.ARTICULO AND NOT EXISTS "
                            "(SELECT 1") +
             delDeposito +
             QStringLiteral(" AND (DEPSTOCK.DESPACHO<STOCK.DESPACHO OR "
                            "(DEPSTOCK.DESPACHO=STOCK.DESPACHO AND "
                            "DEPSTOCK.PARTIDA<STOCK.PARTIDA)))");
        if (!otra.isEmpty())
            s += QLatin1Char(')');
    } else {
        // An article without stock rows gets NULL in both sums, not 0.
        s += QStringLiteral(
            ",(SELECT SUM(STOCK.BULTOS) FROM STOCK WHERE STOCK.ARTICULO=ARTICULO.NUMERO) AS BULTO"
            ",(SELECT SUM(STOCK.UNIDADES) FROM STOCK WHERE STOCK.ARTICULO=ARTICULO.NUMERO) AS "
            "UNIDAD");
        s += marca();
        s += QStringLiteral(" FROM ARTICULO");
    }
    return s + otra;
}

QString ordenConStock(Modo modo)
{
    return modo == Modo::DepositosPorRenglon
               ? QStringLiteral(" ORDER BY ARTICULO.NUMERO,STOCK.DEPOSITO")
               : QStringLiteral(" ORDER BY ARTICULO.NUMERO");
}

QVariant texto(const QString &valor)
{
    return RutinasBaseDatos::ValorTexto(valor.trimmed());
}

// The stock per deposit of the rows the condition keeps; unless every deposit is asked for,
// deposits whose units and packages both round to 0 left out.
Partes stockPorDeposito(const QString &condicion, QVariantList valores,
                        Depositos depositos = Depositos::ConExistencia)
{
    Partes p;
    p.select = QStringLiteral("SELECT DEPOSITO AS REGISTRO,SUM(UNIDADES) AS STOCK,SUM(BULTOS) AS "
                              "BULTO");
    // Adds fifteen sums, TALLE00 AS STKTALLE00 to TALLE14 AS STKTALLE14; the number is padded to
    // two digits to match the column names.
    for (int n = 0; n < 15; ++n)
        p.select += QStringLiteral(",SUM(TALLE%1) AS STKTALLE%1").arg(n, 2, 10, QLatin1Char('0'));
    p.select += QStringLiteral(" FROM STOCK ");
    // The article's mark comes first, so `valores` must start with the article and go on with
    // those of the condition, which brings its own leading AND.
    p.where = QStringLiteral(" WHERE ARTICULO=?") + condicion;
    // HAVING has to stand between GROUP BY and ORDER BY, hence its place inside orden. With 2
    // decimals for both, a deposit with 0.004 units and no packages is left out, while one with -3
    // units stays.
    const QString existencia = depositos == Depositos::Todos
                                   ? QString()
                                   : QStringLiteral("HAVING (ROUND(SUM(UNIDADES),%1)<>0 OR "
                                                    "ROUND(SUM(BULTOS),%2)<>0) ")
                                         .arg(DatosGenerales.DecimalCantidades)
                                         .arg(DatosGenerales.DecimalBultos);
    p.orden = QStringLiteral(" GROUP BY ARTICULO,DEPOSITO ") + existencia +
              QStringLiteral("ORDER BY ARTICULO,DEPOSITO");
    p.valores = std::move(valores);
    return p;
}

// A blank dispatch or lot is "000000000000" in the dispatches and "0" in the stock.
bool sinDato(const QString &valor)
{
    const QString v = valor.trimmed();
    return v.isEmpty() || v == QLatin1String(ClsDespacho::kSinDato);
}

// A stock column equal to a dispatch's dispatch or lot, blank as the stock keeps it: "0" from
// a posting, the twelve zeros from a rebuild of items that were given them.
QString igualA(const QString &columna, const QString &valor, QVariantList &valores)
{
    // A blank is matched with literals and adds no value; only the other branch adds a mark,
    // together with its value, which keeps the two in step.
    if (sinDato(valor))
        return QStringLiteral(" AND (") + columna + QStringLiteral(" IS NULL OR ") + columna +
               QStringLiteral(" IN ('','0','%1'))").arg(QLatin1String(ClsDespacho::kSinDato));
    valores << texto(valor);
    return QStringLiteral(" AND ") + columna + QStringLiteral("=?");
}

// The join of a dispatch column with the stock's, the blanks of both matching.
QString junto(const char *columna)
{
    const QString c = QLatin1String(columna);
    return QStringLiteral("(DESPACHO.%1=STOCK.%1 OR (DESPACHO.%1='%2' AND STOCK.%1='0'))")
        .arg(c, QLatin1String(ClsDespacho::kSinDato));
}

double suma(clsConexion &cn, const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                         cn.UbicacionCursor, cn))
        return 0;
    // SUM over no rows still returns one row, with NULL, which reads as 0. The caller cannot tell
    // that from a query that did not open.
    return rst.Fields(0).toDouble();
}

} // namespace

Modo ModoDe(bool depositosPorRenglon, bool stockPorRenglon)
{
    // If both options are set, the split by deposit wins.
    if (depositosPorRenglon)
        return Modo::DepositosPorRenglon;
    return stockPorRenglon ? Modo::StockPorRenglon : Modo::Articulos;
}

bool InviertoOpcion(const QString &opcion, bool &depositosPorRenglon, bool &stockPorRenglon)
{
    if (opcion != QLatin1String("N") && opcion != QLatin1String("E"))
        return false;
    const bool depositos = opcion == QLatin1String("N");
    bool &elegida = depositos ? depositosPorRenglon : stockPorRenglon;
    bool &otra = depositos ? stockPorRenglon : depositosPorRenglon;
    // Choosing an option already on turns it off, and turning one on turns the other off. With
    // stock per row on, "N" changes to deposits per row, and a second "N" leaves both off.
    elegida = !elegida;
    if (elegida)
        otra = false;
    return true;
}

Partes Articulos(Modo modo, const Pedido &pedido)
{
    Partes p;
    if (modo == Modo::Articulos) {
        p.select =
            QStringLiteral("SELECT ") + columnas({}) + marca() + QStringLiteral(" FROM ARTICULO ");
        p.orden = QStringLiteral(" ORDER BY NUMERO");
    } else {
        p.select = selectConStock(modo);
        p.orden = ordenConStock(modo);
    }
    // Stays empty when no range is asked for, and the condition below then supplies its own WHERE.
    NavegacionArticulos::Where rango;
    if (pedido.conRango)
        rango = NavegacionArticulos::WhereRango(pedido.desde, pedido.hasta, pedido.largoCodigo,
                                                false, QStringLiteral("ARTICULO.NUMERO"));
    QStringList condiciones;
    if (pedido.facturables)
        condiciones << QStringLiteral("ARTICULO.FACTURABLE = 'S'");
    // An article disabled from today on is no longer offered.
    condiciones << QStringLiteral("(ARTICULO.FECINHAB>? OR ARTICULO.FECINHAB IS NULL)");
    // The range's marks come before the date's in the text, so its values go first.
    p.valores = rango.valores;
    p.valores << pedido.hoy;
    // The date condition is present in every case, so neither WHERE nor AND is ever left without
    // something after it.
    p.where = (rango.texto.isEmpty() ? QStringLiteral(" WHERE ")
                                     : rango.texto + QStringLiteral(" AND ")) +
              condiciones.join(QStringLiteral(" AND "));
    return p;
}

Partes Sustitutos(Modo modo, const QString &articulo)
{
    Partes p;
    // Either form of the query has this one mark: the article whose substitutes are listed, not
    // the substitutes themselves.
    p.valores << texto(articulo);
    if (modo == Modo::Articulos) {
        p.select = QStringLiteral("SELECT ") + columnas(QStringLiteral("ARTICULO.")) + marca() +
                   QStringLiteral(" FROM ARTICULO,SUSTITUTOS");
        p.where =
            QStringLiteral(" WHERE SUSTITUTOS.ARTICULO=? AND SUSTITUTOS.SUSTITUTO=ARTICULO.NUMERO");
        p.orden = QStringLiteral(" ORDER BY ARTICULO.NUMERO");
        return p;
    }
    // The join to SUSTITUTOS goes in as `otra`, so the stock columns are summed for each
    // substitute just as in the main list.
    p.select = selectConStock(
        modo, QStringLiteral(" INNER JOIN SUSTITUTOS ON ARTICULO.NUMERO=SUSTITUTOS.SUSTITUTO"));
    p.where = QStringLiteral(" WHERE SUSTITUTOS.ARTICULO=?");
    p.orden = ordenConStock(modo);
    return p;
}

Partes StockDeArticulo(const QString &articulo)
{
    return stockPorDeposito({}, {texto(articulo)});
}

double StockConSustitutos(clsConexion &cn, const QString &articulo)
{
    const QVariantList valor{texto(articulo)};
    const double propio = suma(
        cn, QStringLiteral("SELECT SUM(UNIDADES) AS CANTIDAD FROM STOCK WHERE ARTICULO=?"), valor);
    const double sustitutos =
        suma(cn,
             QStringLiteral("SELECT SUM(STOCK.UNIDADES) AS CANTIDAD FROM SUSTITUTOS,STOCK WHERE "
                            "SUSTITUTOS.ARTICULO = ? AND SUSTITUTOS.SUSTITUTO=STOCK.ARTICULO"),
             valor);
    // Only the total is rounded: with 2 decimals, 0.004 and 0.004 give 0.01, whereas rounding each
    // first would give 0.
    return RutinasGenerales::RedondeoDecimales(propio + sustitutos,
                                               DatosGenerales.DecimalCantidades);
}

Partes Despachos(Modo modo, const QString &articulo)
{
    Partes p;
    p.valores << texto(articulo);
    // Without stock to show, the dispatch rows are read whole and need neither join nor grouping.
    if (modo == Modo::Articulos) {
        p.select = QStringLiteral("SELECT * FROM DESPACHO");
        p.where = QStringLiteral(" WHERE ARTICULO = ?");
        p.orden = QStringLiteral(" ORDER BY ARTICULO,DESPACHO,PARTIDA");
        return p;
    }
    const bool depositos = modo == Modo::DepositosPorRenglon;
    // The same text serves the SELECT and the GROUP BY, so a column added here is grouped as well.
    const QString campos = QStringLiteral(
        "DESPACHO.DESPACHO,DESPACHO.PARTIDA,DESPACHO.ORIGEN,DESPACHO.ADUANA,DESPACHO.EMBARQUE,"
        "DESPACHO.FECHAVTO,DESPACHO.OBSER,DESPACHO.FECENTRADA,DESPACHO.COMENTRADA,"
        "DESPACHO.PROVEEDOR,DESPACHO.RAZSOCPROV");
    // The LEFT JOIN keeps dispatches that have no stock, with NULL sums.
    p.select = QStringLiteral("SELECT ") + campos +
               (depositos ? QStringLiteral(",STOCK.DEPOSITO") : QString()) +
               QStringLiteral(",SUM(STOCK.BULTOS) AS BULTO,SUM(STOCK.UNIDADES) AS UNIDAD FROM "
                              "DESPACHO LEFT JOIN STOCK ON DESPACHO.ARTICULO=STOCK.ARTICULO AND ") +
               junto("DESPACHO") + QStringLiteral(" AND ") + junto("PARTIDA");
    p.where = QStringLiteral(" WHERE DESPACHO.ARTICULO = ?");
    // A dispatch with stock in two deposits gives two rows when the mode splits by deposit, and
    // otherwise one row with both added together.
    p.orden = QStringLiteral(" GROUP BY ") + campos +
              (depositos ? QStringLiteral(",STOCK.DEPOSITO ORDER BY DESPACHO.DESPACHO,"
                                          "DESPACHO.PARTIDA,STOCK.DEPOSITO")
                         : QStringLiteral(" ORDER BY DESPACHO.DESPACHO,DESPACHO.PARTIDA"));
    return p;
}

Partes StockDeDespacho(const QString &articulo, const QString &despacho, const QString &partida,
                       Depositos depositos)
{
    QVariantList valores{texto(articulo)};
    // Each call may append to `valores`, so the dispatch must be handled before the lot, as in the
    // text. With a blank dispatch and lot "L1", the values are just the article and "L1".
    QString condicion = igualA(QStringLiteral("DESPACHO"), despacho, valores);
    condicion += igualA(QStringLiteral("PARTIDA"), partida, valores);
    return stockPorDeposito(condicion, std::move(valores), depositos);
}

Partes Series(const QString &articulo)
{
    // The braces fill select, where, orden and valores in that order, as in the other functions
    // that return their parts directly.
    return {QStringLiteral("SELECT * FROM NROSERIE"), QStringLiteral(" WHERE ARTICULO = ?"),
            QStringLiteral(" ORDER BY ARTICULO,NUMERO"), QVariantList{texto(articulo)}};
}

// Units go to ENTRADAS when ES is 'E' and to SALIDAS for anything else, so 5 units with 'E' show
// as 5 and 0. The head is joined on its four key columns with a LEFT JOIN, so an item without a
// head is still listed, with no voiding date.
Partes Movimientos(const QString &articulo)
{
    // An item is voided with its voucher: the date is the head's.
    return {QStringLiteral(
                "SELECT ITITEMS.FECEMISION,ITITEMS.CODMOV,ITITEMS.NROCOMP,ITITEMS.LETRA,"
                "ITITEMS.REGISTRO,ITITEMS.DESPACHO,ITITEMS.PARTIDA,ITCABEZA.FECANULACION,"
                "ITITEMS.OPERACION,CASE WHEN ITITEMS.ES='E' THEN ITITEMS.UNIDADES ELSE 0 END AS "
                "ENTRADAS,CASE WHEN ITITEMS.ES='E' THEN 0 ELSE ITITEMS.UNIDADES END AS SALIDAS "
                "FROM ITITEMS LEFT JOIN ITCABEZA ON ITITEMS.FECEMISION=ITCABEZA.FECEMISION AND "
                "ITITEMS.CODMOV=ITCABEZA.CODMOV AND ITITEMS.NROCOMP=ITCABEZA.NROCOMP AND "
                "ITITEMS.LETRA=ITCABEZA.LETRA"),
            QStringLiteral(" WHERE ITITEMS.ARTICULO = ?"),
            QStringLiteral(" ORDER BY ITITEMS.FECEMISION DESC,ITITEMS.CODMOV,ITITEMS.NROCOMP,"
                           "ITITEMS.LETRA,ITITEMS.ITEM"),
            QVariantList{texto(articulo)}};
}

Partes Componentes(const QString &articulo)
{
    // The join requires the article row, so a component missing from ARTICULO is not listed.
    return {QStringLiteral("SELECT COMPOSIC.MATPRIMA,COMPOSIC.CANTIDAD,ARTICULO.DESCRIP FROM "
                           "ARTICULO,COMPOSIC"),
            QStringLiteral(" WHERE COMPOSIC.PRODUCTO = ? AND COMPOSIC.MATPRIMA=ARTICULO.NUMERO"),
            QStringLiteral(" ORDER BY COMPOSIC.MATPRIMA"), QVariantList{texto(articulo)}};
}

double Cotizacion(double dada, const QDate &hoy)
{
    // A rate of 0 means none was given; the day's rate then applies, which is itself 1 when there
    // is none.
    return dada != 0 ? dada : FichasArticulo::CotizacionDelDia(hoy);
}

std::vector<PrecioConsulta> CatalogoPrecios(clsConexion &cn)
{
    std::vector<PrecioConsulta> filas;
    // The temporary vector lives until the loop ends, so its rows can be moved out. Prices and
    // discount are left at their defaults until PreciosCarga runs.
    for (GrabacionArticulo::PrecioLista &l : FichasArticulo::CatalogoListas(cn))
        filas.push_back({std::move(l)});
    return filas;
}

void PreciosCarga(clsConexion &cn, const QString &articulo, const QString &cliente,
                  double cotizacion, std::vector<PrecioConsulta> &filas)
{
    // Clears what the previous article or customer left. An empty `contraria` afterwards means
    // that the list had no row at all, which differs from a price of 0.
    for (PrecioConsulta &f : filas) {
        f.actualizacion.clear();
        f.general = f.cliente = f.descuento = 0;
        f.contraria.reset();
    }
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT LISTA,CLIENTE,PRECIO,DESCTO,FECULTACT FROM LISTAS WHERE "
                           "ARTICULO = ? AND (CLIENTE=? OR CLIENTE='0') ORDER BY CLIENTE,LISTA"),
            {texto(articulo), texto(cliente)}, cn.TipoDeCursor, cn.UbicacionCursor, cn))
        return;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString lista = rst.Texto(QStringLiteral("LISTA")).trimmed();
        for (PrecioConsulta &f : filas) {
            if (f.lista.lista != lista)
                continue;
            const QDate fecha = rst.Fields(QStringLiteral("FECULTACT")).toDate();
            // Each row read for the list overwrites the date, so a customer's row read after the
            // general one leaves its own.
            f.actualizacion = FormatoFecha::Texto(fecha);
            const double precio = rst.Fields(QStringLiteral("PRECIO")).toDouble();
            // The row was found without regard to case, and is told apart the same way.
            if (rst.Texto(QStringLiteral("CLIENTE"))
                    .trimmed()
                    .compare(cliente.trimmed(), Qt::CaseInsensitive) != 0) {
                if (precio != 0)
                    f.general = precio;
            } else {
                // A customer price of 0 counts as none, yet its discount is still taken: with a
                // general price of 100 and a customer row of price 0 and discount 10, the result
                // is general 100, customer 0 and discount 10.
                if (precio != 0)
                    f.cliente = precio;
                if (const double d = rst.Fields(QStringLiteral("DESCTO")).toDouble(); d != 0)
                    f.descuento = d;
            }
            // Recomputed after each row, so the final value uses the customer's price if there is
            // one, whatever the reading order. With general 100, customer 90, currency "E" and a
            // rate of 1000, it ends at 90000.
            f.contraria = FichasArticulo::PrecioContrario(f.cliente != 0 ? f.cliente : f.general,
                                                          f.lista.moneda, cotizacion);
        }
    }
}

} // namespace ConsultaArticulos
