#pragma once

#include <QString>

// The sales interface file of a shop inside a shopping mall: each sales voucher saved is
// appended with how it was paid, by the settings of section "REZI" of ShopTmox.ini.
namespace Modificaciones {

// The amount field of the file: 6 integer digits, "." and 2 decimals, zero-padded. Empty when
// the amount does not fit (negative, or one million or more).
QString FormateoImporteShopping(double importe, int largo = 9);

// The ini of the program's own folder.
QString IniShopping();

// Appends the voucher's sales record and its payment records, built whole before one write; a
// missing setting, voucher or voucher type writes nothing, and a voucher with an amount the
// layout cannot hold is refused with a message. Card digits go to the file only.
void GraboInterfaceShopping(const QString &cliente, const QString &interno, const QString &codigo,
                            const QString &ini = IniShopping());

} // namespace Modificaciones
