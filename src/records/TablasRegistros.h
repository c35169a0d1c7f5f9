#pragma once

// The tables of the record classes (customers, sellers, funds accounts, fund movements, values,
// articles, goods vouchers, stock, dispatches and serial numbers), added to the schema of every
// company database.
namespace TablasRegistros {

// Registers them with the schema; calling it again adds nothing.
void Registro();
// Those of the classes that describe their own tables (articles, goods vouchers, stock,
// dispatches and serial numbers) alone, for the stock routines.
void RegistroStock();

} // namespace TablasRegistros
