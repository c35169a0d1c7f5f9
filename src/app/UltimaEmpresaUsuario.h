#pragma once

#include <QString>

// The workstation remembers the last company taken and the last user logged in, so that the
// company list and the login can offer them first.
namespace ConstantesInicio {

// Write the trimmed text to "Varios"\"Usuario" or "Varios"\"Empresa"; an empty text writes
// nothing, so a failed choice never forgets the previous one.
void GraboUltimoUsuario(const QString &usuario);
void GraboUltimaEmpresa(const QString &empresa);
// The trimmed "Varios"\"Empresa".
QString LeoUltimaEmpresa();
// "Varios"\"Usuario" as stored, which the login offers first.
QString LeoUltimoUsuario();

} // namespace ConstantesInicio
