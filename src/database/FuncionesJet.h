#pragma once

#include <QSqlDatabase>

// Jet databases open as SQLite files; the Jet functions that the program's statements use are
// registered on the connection so that statements written for Jet run unchanged.
namespace FuncionesJet {

// LEFT, RIGHT, MID, UCASE, LCASE, LEN, NZ, VAL, CSTR, CDBL, CLNG, CINT, INT, SPACE and NOW.
bool Registro(QSqlDatabase &db);

// LIKE with the DAO wildcards ("*" any text, "?" one character, "#" one digit, "[...]" one
// character of a set), for Jet databases reached through DAO.
bool RegistroLikeDao(QSqlDatabase &db);

// The DAO pattern match itself, without regard to case.
bool CoincideDao(const QString &texto, const QString &patron);

} // namespace FuncionesJet
