#pragma once

#include "ConfirmacionFactura.h"
#include "ServiciosImpresionFactura.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ClsArticulo;

// The batch invoicing of pending orders or delivery notes apart from its window: the documents
// its options select, read in the order of its sort key and grouped into invoices (one per
// document, or per customer and frozen-rate flag when accumulated), each invoice built item by
// item with the wholesale voucher's prices, stock check, dispatch, credit control and tax walk
// (the batch variant), then confirmed by the wholesale confirmation of the batch variant: the
// number with its pending row, the authorisation, the print, the payment, and the posting in
// its own transaction through the one posting frame. An invoice numbered and not posted stays
// pending under origin "FB" and is taken up first by the next run: no second number,
// authorisation or print.
namespace FacturacionBatch {

// What the window hands the run.
struct Opciones
{
    QString tipo = QStringLiteral("P"); // "P" orders, "R" delivery notes
    QString clienteDesde, clienteHasta; // as typed; an empty "to" has no bound
    QString numeroDesde, numeroHasta;   // as typed; an empty "to" has no bound
    // The multiple selection: entries of the customer in 7, "$", the number in 12 and "#";
    // `incluye` "S" invoices only those, "N" all but those. Empty: no selection.
    QString seleccion;
    QString incluye = QStringLiteral("S");
    QString orden = QStringLiteral("C");  // the sort key
    QString letras = QStringLiteral("T"); // "A" (A and C), "B", "E" or "T" all
    QString sucursal;
    bool acumular = false;
    bool imprimirNumeros = false;
    bool acumularArticulos = false;
    bool codigoPedido = false;
    bool confirmaNumero = false;
    QDate emision;
    QDate vencimiento;                  // installation "PEPI" only
    QString usuarioDesde, usuarioHasta; // installation "NANS" only
};

// The column the sort key puts first, and whether it needs the customers' table; none for the
// customer code ("C") and for an unknown key.
struct ClaveOrden
{
    QString columna;
    bool clientes = false;
};
ClaveOrden ColumnaDeOrden(const QString &orden);

// The selection's statement and its bound values: one row per pending document (CLI, PED) of
// the options, in the order of the sort key. `electronica`: only customers with an "FE" mail.
struct Sentencia
{
    QString texto;
    QVariantList valores;
};
Sentencia SentenciaSeleccion(const Opciones &opciones, bool electronica);

// The documents an accumulated invoice may cover whose numbers it prints: 11, 62 for
// installation "FISN", 300 for "GISP".
int DocumentosPorFactura();

// The stock of the item against the company's policy, on the invoice's earlier items: the
// deposit first, then the whole article.
bool ControloStock(const ClsArticulo &articulo, const QString &deposito, double unidades);

// One line of an item spread over dispatches and lots.
struct LineaDespacho
{
    QString despacho, partida;
    double unidades = 0, bultos = 0;
};
// The lines the item is invoiced in: its own dispatch and lot, unless the company has no sizes,
// the run is for orders, the article is under dispatch or lot control and the item names none;
// then the item's units go over the lots in stock in its deposit by expiry (then entry, dispatch
// and lot), less what the invoice's earlier lines took of them, each lot giving what it has in
// the item's proportion of packages to units. None when the stock cannot cover it all.
std::optional<std::vector<LineaDespacho>>
AsignoDespacho(const ClsArticulo &articulo, const QString &tipo, const QString &deposito,
               const QString &despacho, const QString &partida, double unidades, double bultos,
               const SesionFacturacion::LineasComprobante &lineas);

// What the run asks of the window, each answered by it or by a test.
struct Servicios
{
    // Whether the user asked to cancel since the last call (the window answers after letting
    // its events run, and lowers its flag).
    std::function<bool()> cancelacionPedida;
    SesionFacturacion::ServiciosImpresionFactura impresion;
    // The payment dialog of a cash sale (`PidoCobro`); the other dialogs are not asked.
    SesionFacturacion::DialogosConfirmacion dialogos;
};

enum class Fin {
    Terminado,   // every selected row read: "Proceso Terminado"
    Interrumpido // ended early: "Proceso Interrumpido"
};

struct Resultado
{
    Fin fin = Fin::Terminado;
    QStringList facturas; // the numbers posted, in order
    int reanudadas = 0;   // invoices a previous run left pending, posted first
};

// The run; its end shown with "Proceso Terminado" or "Proceso Interrumpido". The company's
// working branch and numbering switches are put back however it ends.
Resultado ProcesoBatch(const Opciones &opciones, const Servicios &servicios);

} // namespace FacturacionBatch
