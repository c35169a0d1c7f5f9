#pragma once

// The installation's own main-menu items and window dispatch. "SULD" adds "&Descripcion
// Adicional" to the articles menu and "Listado por &Centro de Costos" to the stock movements
// menu; "DAST" adds "&Consulta Artículos" and "&Consulta Stock Artículos" to the articles menu.
// Their windows are the installation's own: they open when registered with Ventanas
// (MODDescripcionAdicional, MODListadoCentroCostos, MODItemSuld, MODConsultaArticulos,
// MODConsultaStockArticulos), and an item whose window is not registered stays disabled.
namespace Modificaciones {

// Adds the items of the open company's installation code.
void AgregoMenusModificacion();
// Removes the items added for the company being left; nothing when there are none.
void QuitoMenusModificacion();
// The installation's step at the end of a company's opening: none in this system.
void EjecutoAlAbrirEmpresa();
// Dispatches an installation window or procedure by menu or hook number (21, 25, 100, and the
// item texts of 200 to 600); any other number, or another installation, does nothing.
void AbroFormularioModificacion(int numero, int subitem);

// Registers the three hooks with the company's opening.
void InstaloModificaciones();

} // namespace Modificaciones
