#pragma once

// The windows of the tax withholdings and perceptions, registered by form name for the windows
// that open them. Called by the program's start-up before the main window is built.
namespace VentanasImpuestos {

void Registro();

} // namespace VentanasImpuestos
