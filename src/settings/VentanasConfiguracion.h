#pragma once

// The windows of the company settings and of the master tables, registered by form name for
// the main window's menus, and the tables of the renumberings. Called by the program's start-up
// before the main window is built.
namespace VentanasConfiguracion {

void Registro();

} // namespace VentanasConfiguracion
