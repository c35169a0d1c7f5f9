#pragma once

class clsConexion;

// What every new company is given before anybody types in it: the coded tables and the master
// tables that its windows read as they open (provinces and countries, tax codes with their
// rates, voucher codes with their numbering, price list "01", presentations, origins, brands,
// deposits, value codes, banks, funds texts, cash-flow concepts, funds accounts, and the date
// controls open for the current year). Without them the first article or fund movement stops
// at an empty list.
namespace TablasIniciales {

// Writes on the company's main connection whatever of the above it lacks, in one transaction;
// a row that exists is left as it is, so a company may be given them again. False (after the
// failure was reported) when a write fails: then nothing was written.
bool Grabo(clsConexion &cn);

} // namespace TablasIniciales
