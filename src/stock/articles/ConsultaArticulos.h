#pragma once

#include "GrabacionArticulo.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class clsConexion;

// The statements and figures of the article lookup, apart from its window: the article list in
// its three modes (one row per article, per article with its total stock, or per article and
// deposit), the stock of the article under the cursor per deposit, its substitutes, and the
// detail tabs (prices with the customer's own, dispatches and lots, serial numbers, movements
// and components). Every value from outside is bound.
namespace ConsultaArticulos {

// How the article list shows stock. With both options of the user on, deposits rule.
enum class Modo { Articulos, StockPorRenglon, DepositosPorRenglon };
Modo ModoDe(bool depositosPorRenglon, bool stockPorRenglon);
// The pop-up's choice: "N" inverts the deposits option, "E" the stock option, and the one just
// turned on turns the other off. False, changing nothing, for any other choice.
bool InviertoOpcion(const QString &opcion, bool &depositosPorRenglon, bool &stockPorRenglon);

// A grid's statement in the parts the grid toolkit keeps, with the values of the where part.
struct Partes
{
    QString select;
    QString where;
    QString orden;
    QVariantList valores;
};

// What narrows the article list: a range of numbers (when asked for; an empty "Hasta" is no
// upper bound and a partial one takes every number beginning with it), invoiceable articles
// only, and never an article disabled on or before `hoy`.
struct Pedido
{
    bool conRango = false;
    QString desde;
    QString hasta;
    int largoCodigo = 0; // the full length of an article number (20 when unknown)
    bool facturables = false;
    QDate hoy;
};
Partes Articulos(Modo modo, const Pedido &pedido);
// The substitutes of the article in the same columns (no disabled or invoiceable condition).
Partes Sustitutos(Modo modo, const QString &articulo);
// The article's stock per deposit, deposits whose units and packages both round to 0 left out.
Partes StockDeArticulo(const QString &articulo);
// The article's units on hand plus its substitutes', rounded to the quantity decimals.
double StockConSustitutos(clsConexion &cn, const QString &articulo);

// The dispatch tab's two options, as the article list's: deposits rule. A blank dispatch or lot
// of the dispatches meets the stock's blank one.
Partes Despachos(Modo modo, const QString &articulo);
// Which deposits a stock per deposit lists: those whose units or packages are not 0, or every
// deposit that has a row.
enum class Depositos { ConExistencia, Todos };
// The stock of one dispatch and lot of the article per deposit.
Partes StockDeDespacho(const QString &articulo, const QString &despacho, const QString &partida,
                       Depositos depositos = Depositos::ConExistencia);
Partes Series(const QString &articulo);
// Every goods-voucher item of the article, voided ones too (with their voucher's voiding date),
// newest first; the units in "ENTRADAS" for an entry and in "SALIDAS" otherwise.
Partes Movimientos(const QString &articulo);
Partes Componentes(const QString &articulo);

// The rate the prices are converted with: the one handed over, else the day's, else 1.
double Cotizacion(double dada, const QDate &hoy);

// One price list's row of the price tab.
struct PrecioConsulta
{
    GrabacionArticulo::PrecioLista lista; // code, name, currency, taxes, validity
    QString actualizacion{};              // last change of the price read, "DD/MM/YYYY"
    double general = 0;                   // "Precio Lista": the customer "0" row
    double cliente = 0;                   // the customer's own price
    double descuento = 0;                 // the customer's discount
    // The price in the other currency, once a row of the article was read for the list.
    std::optional<double> contraria{};
};
// One row per list of the catalogue, in code order, without prices.
std::vector<PrecioConsulta> CatalogoPrecios(clsConexion &cn);
// The article's general and customer prices into the rows (emptied first); a customer price or
// discount of 0 shows nothing, and the conversion takes the customer's price when it has one,
// else the general price. Rows of lists outside the catalogue are left out.
void PreciosCarga(clsConexion &cn, const QString &articulo, const QString &cliente,
                  double cotizacion, std::vector<PrecioConsulta> &filas);

} // namespace ConsultaArticulos
