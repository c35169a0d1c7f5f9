/*
 * Describes the TABLAS row to RegistroBase as a list of columns, and hands it the single key for
 * reading, checking and deleting.
 */
#include "ClsTablas.h"

namespace {

std::vector<RegistroBase::Columna> columnasTablas()
{
    std::vector<RegistroBase::Columna> c{
        {QStringLiteral("CLAVE"), RegistroBase::Tipo::Texto, true, false},
        {QStringLiteral("FUNCION"), RegistroBase::Tipo::Texto, false, true}};
    // The accessors of the class go by position, so this order is fixed: ALFA(n) reads column 1 +
    // n and NUME(n) column 16 + n, which puts ALFA15 at 16 and NUME01 at 17.
    for (int n = 1; n <= 15; ++n)
        c.push_back({QStringLiteral("ALFA%1").arg(n, 2, 10, QLatin1Char('0'))});
    for (int n = 1; n <= 10; ++n)
        c.push_back(
            {QStringLiteral("NUME%1").arg(n, 2, 10, QLatin1Char('0')), RegistroBase::Tipo::Doble});
    return c;
}

} // namespace

ClsTablas::ClsTablas()
    : RegistroBase(QStringLiteral("TABLAS"), QStringLiteral("Tablas"), columnasTablas())
{
}

bool ClsTablas::Leer(const QString &IDClave, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDClave}, MensajeInexistente, poClausula);
}

bool ClsTablas::Existe(const QString &IDClave, bool MensajeExistente)
{
    return ExistePorClave({IDClave}, MensajeExistente);
}

bool ClsTablas::Eliminar(const QString &IDClave)
{
    return EliminarPorClave({IDClave});
}

QString ClsTablas::TextoDeClave(const QStringList &claves) const
{
    return QStringLiteral("con clave ") + claves.value(0);
}
