#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The purchase orders written from the approved lines of purchase sheets, apart from any window:
// the lines of a sheet-number and sheet-date range that are marked to buy, approved at the levels
// they require, not yet ordered and of the logged-in buyer (or "GENERICO"), one order per sheet,
// supplier, request for quotation and currency, of at most 200 items. Each group is one posting:
// its orders, their items, a purchase in the supplier-article history per item and the stamp of
// every sheet line it took are written together or not at all, and its orders are printed only
// once they are committed.
namespace GeneracionOrdenes {

inline const QString kTitulo = QStringLiteral("Generación Ordenes de Compras");
inline constexpr int kItemsPorOrden = 200;

struct Parametros
{
    QDate desdeFecha, hastaFecha;         // the sheet dates, both inclusive
    QString desdePlanilla, hastaPlanilla; // the sheet numbers as typed
    QString sucursal;                     // the branch whose numbering the orders take
    QString deposito;                     // the entry deposit when the movement code has none
    QString codigo;                       // the movement code; blank: each supplier's own
    QString operacion;
    QString monedaImpresion = QStringLiteral("O"); // "L", "E", or "O" the order's currency
    bool acumular = false;                         // equal lines of a group make one item
    bool imprimir = false;
};

// A sheet number as eight characters: the last eight of "00000000" followed by the text; a blank
// "Hasta" is "99999999".
QString BordePlanilla(const QString &texto, bool hasta);

// An order written by the run, handed to the print once its group is committed.
struct OrdenGenerada
{
    QString proveedor, numero;
    QString letraCopias; // the movement code's print letter; blank: not printed
};

struct Resultado
{
    std::vector<OrdenGenerada> ordenes;
    int sinProveedor = 0; // groups whose supplier is blank or not found
    int sinCodigo = 0;    // groups whose movement code is missing or not an entry of "FP"
    int deshechos = 0;    // groups rolled back
    bool interrumpido = false;
};

// The run. `cancelada` is asked before each selected line whether the user asked to stop; the run
// then asks "Está seguro que desea cancelar el proceso ?.", and on Yes the group being gathered
// is not written, those committed stay.
// `imprimo` prints an order after its group's commit, in order, when the parameters ask for it
// and its movement code has a print letter.
Resultado GeneroOrdenes(const Parametros &p, const std::function<bool()> &cancelada,
                        const std::function<void(const OrdenGenerada &)> &imprimo);

// A committed order printed as the purchase-order window prints a new one: its copy rows, with
// "Transporte" between sheets and "Impresión Correcta ?" after the paper, and the copies marked
// for mail sent to the supplier's "OC" address through the checked mail path. With `agrupo` the
// items of equal article, presentation and price print as one line of their summed quantities
// (of the sizes, size 00 alone), with no item number, reception date or discount.
void ImprimoOrdenGenerada(const OrdenGenerada &o, bool agrupo);

// "Proceso Terminado" or "Proceso Interrumpido", with a line for each kind of group not written.
QString MensajeFinal(const Resultado &r);

} // namespace GeneracionOrdenes
