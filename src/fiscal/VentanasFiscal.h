#pragma once

// The windows of the fiscal printers and electronic vouchers, registered by form name for the
// windows that open them, with the folder's tables and its step at company open. Called by the
// program's start-up before the main window is built.
namespace VentanasFiscal {

void Registro();

} // namespace VentanasFiscal
