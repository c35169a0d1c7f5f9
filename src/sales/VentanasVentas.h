#pragma once

// The windows of the customers and sellers menus and the customer lookup, registered by form
// name for the main window's menus and for the document windows that open them. Called by the
// program's start-up before the main window is built, and so before any company opens: the
// order lines' columns that credit risk reads are described here too.
namespace VentanasVentas {

void Registro();

} // namespace VentanasVentas
