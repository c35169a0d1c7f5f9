#pragma once

// The tables of the security folder, added to the schema of every company database.
namespace TablasSeguridad {

// Registers them with the schema; calling it again adds nothing.
void Registro();

} // namespace TablasSeguridad
