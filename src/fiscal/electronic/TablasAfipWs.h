#pragma once

// The tables of the tax authority's web services: the access tickets (AFIPWSAA) and the log of
// authorisation requests (AFIPWSFE).
namespace TablasAfipWs {

void Registro();

} // namespace TablasAfipWs
