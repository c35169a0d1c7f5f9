#pragma once

#include "ConsultaClientes.h"

#include <initializer_list>
#include <utility>

class BrowseGrid;
class EditFecha;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QWidget;

// The pieces that the customer lookup and the credit-risk window share for a customer's account
// vouchers and values: the grids' columns, the tab pages with their period fields, and the
// popup menus of the two filters.
namespace PestanasCliente {

// Columns by field and caption; the voucher numbers show as branch and number.
void Columnas(BrowseGrid &grilla,
              std::initializer_list<std::pair<const char *, const char *>> columnas);
// The values grid's columns; the local amount's caption differs between the windows.
void ColumnasValores(BrowseGrid &grilla, const char *importeLocal);
// A tab page: the row above, the grid and the row below (either may be missing).
QWidget *Pagina(QLayout *arriba, BrowseGrid *grilla, QLayout *abajo = nullptr);
// The row of the two period fields ("&Desde", "&Hasta"), named after `nombre`, and the button.
QHBoxLayout *Fechas(EditFecha *(&fechas)[2], const char *nombre, QPushButton *boton);

// The account popup ("Todos" to "Saldo <> 0"); true when an item was chosen and applied.
bool MenuCuenta(ConsultaClientes::FiltroCuenta &filtro);
// The values popup (kinds, date basis, "En Cartera"); true when an item was chosen and applied.
bool MenuValores(ConsultaClientes::FiltroValores &filtro);

} // namespace PestanasCliente
