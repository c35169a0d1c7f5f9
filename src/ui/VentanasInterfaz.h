#pragma once

// The windows of the interface folder that the main menu opens, registered by form name.
namespace VentanasInterfaz {

void Registro();

} // namespace VentanasInterfaz
