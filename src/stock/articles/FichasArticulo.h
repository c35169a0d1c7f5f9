#pragma once

#include "GrabacionArticulo.h"

#include <QDate>
#include <QStringList>

#include <optional>

#include <utility>
#include <vector>

class clsConexion;

// What the article window's price-list and deposit tabs read apart from their grids: the
// company's price lists and deposits (coded-table families 20 and 15), the article's general
// prices and its limits and stock per deposit, and the price in the other currency.
namespace FichasArticulo {

// One row per list of the catalogue: code, name, currency and tax-included letters.
std::vector<GrabacionArticulo::PrecioLista> CatalogoListas(clsConexion &cn);
// A list's validity from its FUNCION (dates DDMMYYYY at 21 and 31): "Desde dd/mm/yyyy", then
// " al dd/mm/yyyy" when the list has an end; empty for a list without dates.
QString Vigencia(const QString &funcion);
// Fills the rows with the article's customer "0" prices (date, price, price as read) and empties
// the others; prices of lists outside the catalogue are left out. The rows read are remembered
// in `leidas`, which the save compares with.
void ListasCarga(clsConexion &cn, const QString &articulo,
                 std::vector<GrabacionArticulo::PrecioLista> &listas, FilasHijas &leidas);
// The first rate of the latest daily rate on or before the day; 1 when there is none or it is 0.
double CotizacionDelDia(const QDate &dia);
// A local-currency list's price in foreign currency, or a foreign one's ("E") in local currency,
// rounded to the decimals of the prices of the currency it is given in.
double PrecioContrario(double precio, const QString &moneda, double cotizacion);

// One row per deposit of the catalogue: code and name.
std::vector<GrabacionArticulo::LimiteDeposito> CatalogoDepositos(clsConexion &cn);
// Fills the rows with the article's limits and its quantities per deposit, emptying the others:
// on hand as stored, committed, pending and reserved rounded to the quantity decimals, their
// sizes only where the size curve has a label (the stock keeps every size). Rows of deposits
// outside the catalogue are left out. The limits read are remembered in `leidos` when given.
void DepositosCarga(clsConexion &cn, const QString &articulo,
                    std::vector<GrabacionArticulo::LimiteDeposito> &depositos,
                    const QStringList &etiquetas, FilasHijas *leidos = nullptr);

// The fifteen labels of a size curve (coded-table family 19), trimmed, blank past its last size;
// none when the curve has no labels row.
std::optional<QStringList> EtiquetasTalle(const QString &curva);

// What is available of the article: stock less committed and reserved (pending does not count),
// in fixed point with four decimals, rounded to the decimals given.
double Disponible(double stock, double comprometido, double reservado, int decimales);

// Installation "MEGO": the article's supplier numbers, trimmed, in order, remembered in `leidos`.
QStringList NrosProveedorCarga(clsConexion &cn, const QString &articulo, FilasHijas &leidos);
// Installation "WERN": the article's substitutes in order, each with its trimmed description
// (blank when the substitute is not an article), remembered in `leidos`.
std::vector<std::pair<QString, QString>> SustitutosCarga(clsConexion &cn, const QString &articulo,
                                                         FilasHijas &leidos);

} // namespace FichasArticulo
