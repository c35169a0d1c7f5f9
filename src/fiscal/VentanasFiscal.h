#pragma once

// The fiscal printers' windows and services, registered once when the program starts.
namespace VentanasFiscal {

void Registro();

} // namespace VentanasFiscal
