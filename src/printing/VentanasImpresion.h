#pragma once

// The windows of the printing folder that other windows and the menus open by form name.
namespace VentanasImpresion {

void Registro();

} // namespace VentanasImpresion
