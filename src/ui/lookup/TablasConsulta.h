#pragma once

// The columns that the general lookup, the quick lookups and the code lists read of the master
// and document tables of folders not built yet (articles, suppliers, order notes, compositions,
// manifests, contracts, services and the articles of each buyer): a company database holds at
// least these, whichever folder comes to describe the rest. Customers and sellers are the
// records folder's.
namespace TablasConsulta {

void Registro();

} // namespace TablasConsulta
