#pragma once

// The tables of the record classes (customers, sellers, funds accounts, fund movements and
// values), added to the schema of every company database.
namespace TablasRegistros {

// Registers them with the schema; calling it again adds nothing.
void Registro();

} // namespace TablasRegistros
