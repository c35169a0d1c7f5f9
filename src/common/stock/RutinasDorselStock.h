#pragma once

#include "ClsArticulo.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <map>
#include <optional>
#include <vector>

class clsConexion;
class Recordset;

// One row of the items table of the voucher being entered, which the voucher windows and their
// item dialogs share; a blank article marks a free row.
struct ItemComprobante
{
    QString articulo; // 20
    QString deposito; // 2
    QString despacho; // 12
    QString partida;  // 12
    QString campo;    // 2
    double cantidad = 0;
};
extern std::vector<ItemComprobante> ItemsComprobante;

// Quantities of an article summed over rows: packages, units and the fifteen sizes (size 00
// first). Every total is rounded to the company's quantity decimals.
struct Cantidades
{
    double bultos = 0;
    double unidades = 0;
    std::array<double, 15> talles{};
};

// The read side of stock: units on hand (now or at the end of a date), still to deliver on
// customer orders, to receive on purchase orders, to use in production, the minimum and maximum
// stocks, and what the voucher being entered already takes; and the availability control that
// every item dialog runs before it accepts a quantity.
//
// A deposit argument is one code (shorter than 3 characters) or a list of 2-character codes
// written one after another ("0102"), blank pairs skipped; empty means every deposit. The
// package totals come back as 0, as the item dialogs have always shown them.
namespace RutinasDorsel {

// A quantity as the stock messages write it: plain digits, "." before the decimals.
QString CantidadEnTexto(double valor);

Cantidades SumoStockArticulo(const QString &articulo, const QString &despacho,
                             const QString &partida, const QString &depositos);
// The same on the connection given: a posting sums inside its own transaction.
Cantidades SumoStockArticulo(const QString &articulo, const QString &despacho,
                             const QString &partida, const QString &depositos, clsConexion &cn);
// The units alone of every deposit, dispatch and lot, on the connection given: what a posting's
// average cost needs of the sums, read without the sizes, as a save reads between its writes
// (a failure leaves Fallo() set on the connection, for the posting to roll back).
double SumoUnidadesStock(const QString &articulo, clsConexion &cn);
// The stock at the end of the date: the movements dated after it taken back.
Cantidades SumoStockAFecha(const QString &articulo, const QString &despacho, const QString &partida,
                           const QString &depositos, const QDate &fecha);
// The same on the connection given, read as a save reads between its writes: a failure does not
// end the program but leaves Fallo() set on the connection, so that the posting rolls back.
Cantidades SumoStockAFecha(const QString &articulo, const QString &despacho, const QString &partida,
                           const QString &depositos, const QDate &fecha, clsConexion &cn);
// The units alone at the end of the date, without the sizes.
double SumoUnidadesAFecha(const QString &articulo, const QString &despacho, const QString &partida,
                          const QString &depositos, const QDate &fecha);
// The same units of every deposit, dispatch and lot, read with the rows of a statement over the
// articles instead of in two statements of their own per article: the two columns of sums to add
// to its select list for the article code in `columnaArticulo` (its "?" of the date added to
// `valores`), and the units at the date of a row read with them, whose code as stored is
// `articulo`.
QString ColumnasUnidadesAFecha(const QString &columnaArticulo, const QDate &fecha,
                               QVariantList &valores);
double UnidadesAFecha(const Recordset &rst, const QString &articulo, const QDate &fecha);
// Locks the articles' rows, each once, in the database's order of their codes, and reads the
// columns named (NUMERO among them) into `rst`, as a save reads between its writes. Every posting
// that writes several articles takes them through here before its first line, so that two
// postings of shared articles follow each other in one order instead of waiting on each other.
bool BloqueoArticulos(const QStringList &articulos, const QString &columnas, Recordset &rst,
                      clsConexion &cn, const QString &titulo);
// The same lock for a posting that needs nothing of the rows: the codes given, trimmed, blanks
// and repeats left out. Nothing to do where the engine's transaction holds the whole database.
bool BloqueoArticulosDistintos(QStringList articulos, clsConexion &cn, const QString &titulo);
// The articles of a goods voucher's lines locked as BloqueoArticulos locks them, and in the same
// statement read for their items as ClsArticulo::LeerParaStock reads one, on every engine: each
// found by its code trimmed as the engines compare codes (Dialecto::SinCaso), a code not found
// absent. Blanks and repeats are left out. False when the read failed (told, Fallo() set on the
// connection). `columnas`, when given, are those read instead (NUMERO among them): an import
// reception's, ClsArticulo::ColumnasParaImportacion.
using ArticulosParaStock = std::map<QString, ClsArticulo>;
bool LeoArticulosParaStock(QStringList articulos, clsConexion &cn, const QString &titulo,
                           ArticulosParaStock &leidos, const QString &columnas = {});
// The articles of a posting's rows that write each article's stock and cost in turn, read at
// once by LeoArticulosParaStock after the posting locked them: the first row of an article takes
// the row read; a later row of one met before reads it again by `releo` (ClsArticulo's
// LeerParaStock, say), after the earlier row wrote it. De gives null for an article not found;
// what it gives stands until its next call.
class ArticulosDeFilas
{
public:
    using Releo = bool (ClsArticulo::*)(const QString &);
    ArticulosDeFilas(clsConexion &cn, Releo releo) : m_cn(cn), m_releo(releo) {}
    bool Leo(const QStringList &articulos, const QString &titulo, const QString &columnas = {});
    ClsArticulo *De(const QString &articulo);

private:
    clsConexion &m_cn;
    Releo m_releo;
    ArticulosParaStock m_leidos;
    QSet<QString> m_tomados;
    std::optional<ClsArticulo> m_releido;
};
// The same lock for a sale: the rows read with the columns each of its items reads of its
// article (ClsArticulo::LeerParaVenta) and kept by the connection while they stand as read, so
// that an item finds its article without asking the server again.
bool BloqueoArticulosDeVenta(QStringList articulos, clsConexion &cn, const QString &titulo);
// The same for a goods voucher's items that read each article as ClsArticulo::LeerParaStock
// reads it (its keyed read, ClsArticulo::LecturaParaStock).
bool BloqueoArticulosDeStock(QStringList articulos, clsConexion &cn, const QString &titulo);

// Still to deliver on open customer orders, and to receive on open purchase orders, up to the
// reception date given (an empty date is no limit); never below 0.
Cantidades SumoPendientePedidos(const QString &articulo, const QString &depositos,
                                const QDate &limite = {});
Cantidades SumoPendienteCompras(const QString &articulo, const QString &depositos,
                                const QDate &limite = {});
// SumoPendientePedidos of every article from `desde` to `hasta` (as a listing's range: blank or
// all "Z" is no bound) in one read, by trimmed code; an article with nothing open is missing.
std::map<QString, Cantidades> SumoPendientePedidosPorArticulo(const QString &desde,
                                                              const QString &hasta,
                                                              const QString &depositos);
// Still to use on open production orders; never below 0.
Cantidades SumoPendienteProduccion(const QString &articulo, const QString &depositos);
double SumoStockMinimo(const QString &articulo, const QString &depositos);
double SumoStockMaximo(const QString &articulo, const QString &depositos);

// The quantity of the voucher's other rows: mode "P" same article, deposit, dispatch and lot;
// "D" same article and deposit; any other mode same article.
double SumoCantidadOtrosItems(const QString &modo, const QString &articulo, const QString &deposito,
                              const QString &despacho, const QString &partida, int filaPropia);

// Whether the quantity of an item may be taken, by the company's stock policy and the user's
// option ("S" may not exceed, "N" may after confirming, any other only warned). Document kinds:
// "F" invoice, "M" stock movement, "V" stock slip or production, "R" reception, "P" and "C"
// customer order. Dispatch and lot are not used: the control is per article and deposit.
bool ControloStockDisponible(const QString &tipo, const ClsArticulo &articulo,
                             const QString &deposito, const QString &despacho,
                             const QString &partida, int filaPropia, double cantidad,
                             const QString &controlEstricto, const QString &modo,
                             const QString &sinStockNegativo, const QString &opcionUsuario);

} // namespace RutinasDorsel

// The units that the print fields of some installations show.
namespace Modificaciones {
double SumoUnidadesArticulo(const QString &articulo);
double SumoUnidadesDeposito(const QString &articulo, const QString &deposito);
double SumoPendienteOrdenesCompra(const QString &articulo);
} // namespace Modificaciones
