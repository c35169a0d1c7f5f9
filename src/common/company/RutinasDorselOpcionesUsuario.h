#pragma once

#include <QString>

// Operation locks: per user and form, a string of 100 "S"/"N" characters, "S" barring the
// operation numbered position - 1. Stored in TABLAS as rows "SI051" + user (8) + form code.
// The voucher routines read single positions of them as exemptions (the issue-date control).
inline constexpr int kLargoBloqueos = 100;
inline const QString kPrefijoBloqueos = QStringLiteral("SI051");

namespace RutinasDorsel {

// The 100-character lock string of a user on a form. A blank user means the logged-in one:
// the profile user of the logged-in user profile, else its user; the user read is handed
// back. SUPER, a missing row and a form without locks read as nothing barred.
QString LeoOpcionesUsuario(QString &usuario, const QString &forma, const QString &perfilConectado);

} // namespace RutinasDorsel
