#pragma once

#include <QString>

class QLineEdit;

// The characters that the entry fields of tax identifiers and gross-income numbers accept. In
// Argentina (blank or "A") the tax identifier takes digits, ".", "-", "/", a blank and the
// letters N, O, S, E and P of either case, the gross-income number digits, ".", "-" and "/";
// in any other country both take every character.
namespace RutinasDorsel {

void ConfiguroCampoCUIT(QLineEdit &campo, const QString &pais);
void ConfiguroCampoIIBB(QLineEdit &campo, const QString &pais);

} // namespace RutinasDorsel
