/*
 * Keeps the last user and the last company as two values of the settings section "Varios", both
 * written through graboSiHay.
 */
#include "UltimaEmpresaUsuario.h"

#include "Registro.h"

namespace ConstantesInicio {

namespace {

void graboSiHay(const QString &valor, const QString &texto)
{
    const QString limpio = texto.trimmed();
    if (!limpio.isEmpty())
        Registry::GraboRegistro(QStringLiteral("Varios"), valor, limpio);
}

} // namespace

void GraboUltimoUsuario(const QString &usuario)
{
    graboSiHay(QStringLiteral("Usuario"), usuario);
}

void GraboUltimaEmpresa(const QString &empresa)
{
    graboSiHay(QStringLiteral("Empresa"), empresa);
}

QString LeoUltimaEmpresa()
{
    // Trimmed on reading too, as the store may hold text that did not pass through graboSiHay.
    return Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa")).trimmed();
}

QString LeoUltimoUsuario()
{
    return Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Usuario"));
}

} // namespace ConstantesInicio
