#pragma once

// The tables of the tax authority's web services: the access tickets (AFIPWSAA) and the log of
// authorisation requests (AFIPWSFE).
namespace TablasAfipWs {

// The characters of the long texts (messages, answers, error descriptions): an authorisation
// answer is a few kilobytes; a longer one is kept whole in its exchange file.
inline constexpr int kLargoTexto = 32000;

void Registro();

} // namespace TablasAfipWs
