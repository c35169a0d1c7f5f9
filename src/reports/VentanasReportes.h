#pragma once

// The windows of the reports that the customer and supplier sides share, registered by form
// name for the menus that open them. Called by the program's start-up before the main window is
// built.
namespace VentanasReportes {

void Registro();

} // namespace VentanasReportes
