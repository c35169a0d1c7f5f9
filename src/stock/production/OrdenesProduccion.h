#pragma once

#include "ExplosionComposiciones.h"
#include "GrabacionRegistro.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <vector>

class ClsOrdprod;
class clsConexion;

// What the production order entry writes apart from its window: the product lookup, the
// order's header and items, its approval and deletion. Every write is one transaction with its
// audit row; whatever touches an order already there holds its header first, open (and, to
// approve it, not yet approved), so that a workstation that closed or approved it meanwhile
// makes the write refused and rolled back rather than lost.
namespace OrdenesProduccion {

const QString kTitulo = QStringLiteral("Ordenes de Producción");
const QString kComposicion = QStringLiteral("Composición");
constexpr int kUltimoItem = 9999;

// An article (its description) or a product with a composition ("Composición"); an empty or
// unknown code is not found.
bool BuscoProducto(const QString &codigo, clsConexion &cn, QString *descripcion = nullptr);

// An order number as it is stored: padded on the left with zeros to 8; empty stays empty.
QString NumeroOrden(const QString &numero);

// The order list's filter: number and emission date bounds, each left out when empty
// (an invalid date). The numbers are padded as they are stored.
struct Filtro
{
    QString desde;
    QString hasta;
    QDate emitidaDesde;
    QDate emitidaHasta;
};
// The order list: headers only, with their product's description, in number order. Its where
// part for the filter has the bounds bound, appended to `valores`.
const QString kSelectOrdenes =
    QStringLiteral("SELECT ORDPROD.*, ARTICULO.DESCRIP FROM ORDPROD LEFT JOIN ARTICULO ON "
                   "ORDPROD.ARTICULO = ARTICULO.NUMERO");
const QString kOrdenOrdenes = QStringLiteral(" ORDER BY ORDPROD.NUMERO");
QString DondeOrdenes(const Filtro &filtro, QVariantList &valores);

// The item number after the highest in use, 4 digits; past the last an order can hold, empty
// and the user told.
QString ProximoItem(int contador);

// The header of a new order (item "0000", its columns filled by the caller): refused with its
// message when a header with that number exists; inserted and audited "N".
bool AltaCabeza(ClsOrdprod &cabeza, clsConexion &cn);

// The header read and changed by the window: updated with what changed, and the items'
// dates, reference and observations set to the header's; audited "M" with the differences.
GrabacionRegistro::Resultado ModificoCabeza(ClsOrdprod &cabeza, clsConexion &cn);

// One raw material of the order whose header is given: a new one inserted with AUTILIZAR 0,
// an existing one updated with what changed. The item takes the header's deposit, dates,
// reference and observations.
struct Item
{
    QString item;
    QString materiaPrima;
    double formula = 0;
    double utilizado = 0;
    double parcial = 0;
    QString npi;
};
bool GraboItem(const ClsOrdprod &cabeza, const Item &item, bool nuevo, clsConexion &cn);

// Every row of the order stamped with today's approval date, audited "A".
bool Apruebo(const QString &numero, clsConexion &cn);
// The whole order (an empty item) or one item, audited "E".
bool Elimino(const QString &numero, const QString &item, clsConexion &cn);
// A new order given up: every row it has gone, nothing audited.
bool Descarto(const QString &numero, clsConexion &cn);

// What a raw material's row shows under "A Utilizar": its formula quantity scaled by the
// quantity produced over the quantity to produce; 0 while nothing is to be produced.
double AUtilizar(double formula, double producida, double aProducir);

// The window's item entry table: kFilas rows, an item number in each filled one, the highest
// number in use and the rows in use (one past the last filled).
struct FilaEntrada
{
    QString item;
    QString materiaPrima;
    QString descripcion;
    double formula = 0;
    double aUtilizar = 0;
    double utilizado = 0;
    double parcial = 0;
    QString npi;
    bool vacia() const { return item.isEmpty(); }
};
constexpr int kFilas = 1001;

class EntradaItems
{
public:
    EntradaItems() : m_filas(kFilas) {}

    const std::vector<FilaEntrada> &Filas() const { return m_filas; }
    int Contador() const { return m_contador; }
    int EnUso() const { return m_enUso; }

    void Limpio();
    // The order's items in item order, each described ("Composición" for a code without an
    // article); the counter takes the highest item number read.
    void Cargo(const QString &numero, clsConexion &cn);
    // The first row without an item number; -1 when every row has one.
    int BuscoLibre() const;
    // The row applied: an empty row takes the next item number and is inserted, a filled one
    // keeps its number and is updated; "A Utilizar" is shown from the header's quantities.
    // False, the row left as it was, when no number is left or the write failed.
    bool Aplico(const ClsOrdprod &cabeza, int fila, FilaEntrada datos, clsConexion &cn);
    // The row's item deleted from the order and the row emptied; false, the row kept, when the
    // delete failed.
    bool Quito(const ClsOrdprod &cabeza, int fila, clsConexion &cn);
    // The raw materials handed over by the explosion, each in the first free row with the
    // next item number and inserted with the last NPI text typed; rows without a code are
    // skipped. With no free row or item number left the user is told once and the rest is not
    // added; a write that fails stops the rest too. The rows added.
    int AgregoDeExplosion(const ClsOrdprod &cabeza,
                          const std::vector<ExplosionComposiciones::Entregada> &entregadas,
                          const QString &npi, clsConexion &cn);

private:
    std::vector<FilaEntrada> m_filas;
    int m_contador = 0;
    int m_enUso = 0;
};

} // namespace OrdenesProduccion
