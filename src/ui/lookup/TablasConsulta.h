#pragma once

// The columns that the general lookup and the quick lookups read of the master and document
// tables of other folders (articles, customers, suppliers, sellers, order notes, compositions,
// manifests, contracts and services, cost centres and accounts): a company database holds at
// least these, whichever folder describes the rest.
namespace TablasConsulta {

void Registro();

} // namespace TablasConsulta
