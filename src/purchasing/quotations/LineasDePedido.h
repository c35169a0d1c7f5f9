#pragma once

#include "DosPaneles.h"
#include "Grilla.h"
#include "RutinasGrilla.h"

#include <QString>

#include <memory>
#include <vector>

class BrowseGrid;
class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// What the quotation entry and the purchase-sheet windows do alike with their grids: the value
// of the current row, and the lines of the current supplier's request for quotation with their
// amounts totalled under the grid.
namespace LineasDePedido {

// The browse panel of both windows: the date range ("TXTDesde", "TXTHasta"), the stock period's
// entry dates to begin with, and, when asked, the approval condition ("COMCondicion"), over the
// grid of requests or sheets and that of the lines of its current row.
DosPaneles::Consulta ArmoPanelConsulta(bool conCondicion);

// The current row's value of the column, trimmed; empty when the grid shows no row.
QString Valor(const BrowseGrid &grilla, const char *campo);

// A column of the grids over requests and their lines: its field and caption, right-aligned in
// the number format when one is given.
ColumnaGrilla Columna(const char *campo, const char *titulo, const QString &formato = {});

// The columns both windows' line grids open with: the requisition item, from its department to
// the purchase condition the supplier quoted.
std::vector<ColumnaGrilla> ColumnasDelItem();

// Opens the lines of the supplier's request in the grid of `estado` (emptied for a blank
// supplier), with "Total" under the column before `columnaImporte` and the sum of IMPORTE,
// each value and the running sum brought to the amount decimals, under that one.
void AbroLineas(QWidget &ventana, EstadoGrilla &estado, const QString &proveedor,
                const QString &pedido, int columnaImporte);

// Whether both date fields ("TXTDesde", "TXTHasta") hold a date; the first that does not is
// told "Fecha inválida", takes the general data's default date back and the focus.
bool FechasValidas(Campos::Tabla &fechas, const QString &titulo);

} // namespace LineasDePedido
