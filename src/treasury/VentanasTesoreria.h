#pragma once

// The windows of the funds accounts, fund movements and values, registered by form name for
// the main window's menus and for the windows that open them by name. Called by the program's
// start-up before the main window is built.
namespace VentanasTesoreria {

void Registro();

} // namespace VentanasTesoreria
