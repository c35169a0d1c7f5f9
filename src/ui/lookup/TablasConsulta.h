#pragma once

// The columns that the general lookup and the quick lookups read of the master and document
// tables of folders not built yet (articles, suppliers, order notes, compositions, manifests,
// contracts and services): a company database holds at least these, whichever folder comes to
// describe the rest. Customers and sellers are the records folder's.
namespace TablasConsulta {

void Registro();

} // namespace TablasConsulta
