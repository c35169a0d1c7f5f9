#pragma once

// The tables of the common routines, added to the schema of every company database.
namespace TablasComunes {

// Registers them with the schema; calling it again adds nothing.
void Registro();

} // namespace TablasComunes
