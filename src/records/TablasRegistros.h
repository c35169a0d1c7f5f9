#pragma once

// The tables of the masters that several folders read, as far as the program describes them
// yet: the key and the columns that other folders look up.
namespace TablasRegistros {

void Registro();

} // namespace TablasRegistros
