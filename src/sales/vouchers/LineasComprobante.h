#pragma once

#include "ArregloLineas.h"
#include "TotalesComprobante.h"

#include <QString>

#include <optional>
#include <vector>

// The item rows of a sales voucher behind its grid, apart from the window: the grid's text
// matrix and the extra texts beside it, the values each row keeps, the last row in use, the item
// limit, and a row stored or blanked with its entry of the voucher's stock-check list. New items
// always go after the last row in use; a deleted row is blanked in place and never reused. The
// wholesale voucher holds 400 rows, the counter's 200, a batch invoice 3999.
namespace SesionFacturacion {

inline constexpr int kFilasItems = 400;
// The most rows any voucher holds: a batch invoice's.
inline constexpr int kFilasItemsMaximas = 3999;

// The columns of the grid's matrix.
enum ColumnaItem : int {
    kItemNumero = 0, // the row index + 1 as "000"
    kItemArticulo = 1,
    kItemDescripcion = 2,
    kItemPresentacion = 3,
    kItemDeposito = 4,
    kItemDescuento = 5,
    kItemCantidad = 6,
    kItemPrecio = 7, // as typed: with the taxes when the list includes them
    kItemImporte = 8
};
inline constexpr int kColumnasItems = 9;

// The texts kept beside each row.
enum ColumnaDatosItem : int {
    kDatoEquivalencia = 0,
    kDatoModificaDescripcion = 1,
    kDatoNumeroGuia = 2,
    kDatoFechaGuia = 3, // a day number as text, "0" when none
    kDatoOrigenGuia = 4,
    kDatoDestinoGuia = 5
};
inline constexpr int kColumnasDatosItems = 6;

struct LineasComprobante
{
    // The rows kept: every row a window's grid shows; a batch invoice's rows are added as its
    // items come, rather than its 3999 made for each invoice.
    ArregloLineas MatrizItems{kFilasItems, kColumnasItems};
    ArregloLineas DatosItems{kFilasItems, kColumnasDatosItems};
    std::vector<FilaItem> FilasItems = std::vector<FilaItem>(kFilasItems + 1);
    int UltimoItem = -1;         // -1: no row in use
    int Capacidad = kFilasItems; // the rows the voucher holds, never more than kFilasItemsMaximas

    // A row is in use while its article is not blank.
    bool EnUso(int fila) const;

    // Empties every row, the stock-check list included, for the next voucher; the rows kept are
    // the capacity's, up to a window's 400.
    void Limpio();

    // The rows kept made at least `filas`, within the capacity; the new ones empty.
    void Reservo(int filas);

    // The row a new item goes to: after the last one in use, kept from then on. None, with "La
    // cantidad de items ha superado el màximo de " + the capacity under the window's caption,
    // when the voucher has no row left.
    std::optional<int> FilaNueva(const QString &titulo);

    // The item limit: "A" for an item to add, "M" for one changed. Rows without units of an
    // article whose description cannot be changed do not count; a limit above 998 is none.
    // False, with "No se pueden ingresar mas de " + the limit + " Items.", when it is passed.
    bool ControloItems(const QString &modo, int maximoItems, const QString &titulo) const;

    // Stores the item in the row and, unless the line is an invoiced delivery note's (its items
    // are in the stock of the note already), in the row's entry of the stock-check list.
    void GuardoFila(int fila, const ItemActual &item, qint16 decimalesImporte,
                    const QString &origenItems);

    // Row `fila` made a copy of row `desde` of `origen`: its texts, data and kept values.
    void CopioFila(int fila, const LineasComprobante &origen, int desde);

    // A row deleted, cancelled or refused: blanked in the matrices, its stock-check entry and
    // its kept values emptied, so that no units or sizes of a line stay on a blank row.
    void BlanqueoFila(int fila);
};

// The item limit over the rows a document counts against it: an item to add ("A") is refused
// at the limit, a changed one past it; a limit above 998 is none. False, with "No se pueden
// ingresar mas de " + the limit + " Items." under `titulo`, when it is passed.
bool ControloLimiteItems(int contados, const QString &modo, int maximoItems, const QString &titulo);

// The line amount the grid shows: price x units with the voucher's and the line's discounts.
double ImporteFila(double precio, double unidades, double tasaBonificacion, double descuento,
                   qint16 decimalesImporte);

} // namespace SesionFacturacion
