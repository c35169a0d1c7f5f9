#pragma once

#include "RegistroItemRecepcion.h"
#include "RutinasDorselSeries.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The reception of an approved import order apart from its window: the header as its checks
// left it (the order, the movement code and what its row says, the accounting and customs
// data, the currencies and rates, the voucher's number once taken and the comment printed) and
// the rows of the items grid, each with the values its item carries into the posting. Rows
// keep their place when deleted (a deleted row has no article) and the grid grows with the
// order.
namespace RecepcionImportacion {

// The window's caption, which titles its messages.
inline const QString kTitulo = QStringLiteral("Recepción de Ordenes de Importación");

inline constexpr int kTalles = 15;
inline constexpr int kLargoSerie = 15;
inline constexpr int kLargoVencimiento = 10;

// The movement code's row ("SI121" + code) as the reception keeps it.
struct CodigoMovimiento
{
    QString codigo;
    QString nombre;            // 1-15
    QString tipo;              // 16-17: "FP" or "VM"
    QString casilla;           // 19: the numbering slot
    QString copias;            // 21: the copies selector; blank prints nothing
    QString entradaSalida;     // 22: "E" or "S"
    QString costoPromedio;     // 23
    QString ultimaCompra;      // 24
    QString depositoPropuesto; // 54-55 for an entry, 56-57 for an exit

    // Kind "FP" is numbered and printed as "IR".
    QString TipoNumeracion() const;
};
// The code's row read; false ("Código de Movimiento Inexistente" shown) when it has none.
bool LeoCodigoMovimiento(const QString &codigo, CodigoMovimiento &leido, const QString &titulo);

struct Cabecera
{
    QString orden, secuencia, historico; // the version received, 8 + 2 + 2 digits
    CodigoMovimiento movimiento;
    QString sucursal;
    QDate contable;
    QString cuenta, centroCostos, areaNegocio;
    QString nombreImputacion; // found by the last cost-centre or business-area check
    QString leyenda;
    QString despacho, aduana, nombreAduana, origen, embarque, anioDespacho;
    QString vencimientoDespacho; // DDMMYYYY or blank
    QDate fechaDespacho;
    QString nroRealS, nroReal; // the supplier's voucher number
    QString monedaOrigen = QStringLiteral("L"), monedaImpresion = QStringLiteral("L");
    double cotizacion = 0;                      // the working rate, foreign to local
    double cotizacion1 = 0;                     // the order's COTIZ1, its currency to foreign
    QString proveedor, razonSocial, transporte; // the order's
    QString numero;                             // 4 + 8 once taken
    QString letra = QStringLiteral("X");
    QString comentario; // entered when printing

    QString Clave() const { return orden + secuencia + historico; }
    bool Extranjera() const { return monedaOrigen == QLatin1String("E"); }
};

// One row of the items grid.
struct Fila
{
    QString item; // "001" upwards, the row's place
    QString articulo, descripcion, deposito;
    double bultos = 0, cantidad = 0;
    double precio = 0; // unit cost in the origin currency
    double total = 0;
    QString proveedor, razonSocial, ordenCompra;
    QString presentacion, posicion;
    QString itemOrden; // the OIITEMS item the row receives
    QString partida;
    QString series;             // 15-character slots
    QString vencimientosSeries; // 10-character slots, in the same order
    double fob = 0;             // FOB unit price: the order's price by COTIZ1
    QString vencimientoDespacho;
    std::array<double, kTalles> talles{};

    bool Vacia() const { return articulo.trimmed().isEmpty(); }
};

// The row's total from its unit cost: to the amount decimals in local currency, to 2 in
// foreign currency.
double TotalFila(double precio, double cantidad, bool extranjera);

struct SesionRecepcionOrden
{
    Cabecera cabecera;
    std::vector<Fila> filas;

    // The rows that carry an article, in grid order.
    int FilasConArticulo() const;
    // A row's item as the dialog receives it (its serials slot by slot), and the dialog's
    // answer taken back into the row.
    RegistroItemRecepcion Registro(int fila) const;
    void TomoRegistro(int fila, const RegistroItemRecepcion &r);

    QByteArray SesionEnTexto() const;
    bool SesionDeTexto(const QByteArray &texto);
};

// The order's items to receive loaded into rows after the last used one, each through the
// dialog (true: accepted automatically when it passes its checks): "Aceptar" keeps the row,
// any other answer leaves the place to the next item. Items with nothing to receive and items
// whose article is gone are skipped. Unit cost and total from the item's costed total by the
// origin currency. Without a dialog every item is kept as loaded.
using DialogoItem = std::function<QString(RegistroItemRecepcion &)>;
void CargoItemsRecepcion(SesionRecepcionOrden &s, bool automatica, const DialogoItem &dialogo);

// The first serial that one row carries twice, or that two rows of one article share.
std::optional<RutinasDorsel::SerieRepetida> BuscoSerieRepetida(const SesionRecepcionOrden &s);
// False (the repeat told, the grid to go to the later row) on a repeat.
bool ControloSerie(const SesionRecepcionOrden &s, const QString &titulo);

} // namespace RecepcionImportacion
