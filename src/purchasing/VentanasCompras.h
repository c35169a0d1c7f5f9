#pragma once

// The windows of the suppliers menus and the supplier lookup, registered by form name for the
// main window's menus and for the windows that open them. Called by the program's start-up
// before the main window is built.
namespace VentanasCompras {

void Registro();

} // namespace VentanasCompras
