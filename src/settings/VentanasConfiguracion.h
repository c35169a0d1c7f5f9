#pragma once

// The windows of the company settings that the main menu opens, registered by form name.
namespace VentanasConfiguracion {

void Registro();

} // namespace VentanasConfiguracion
