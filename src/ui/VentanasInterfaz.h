#pragma once

// The windows of the interface folder, registered by form name: those the main menu opens and
// the dialogs that other windows open by name (the grid dialogs and the general lookup).
namespace VentanasInterfaz {

void Registro();

} // namespace VentanasInterfaz
