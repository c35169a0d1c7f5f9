#include "Secretos.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

namespace Secretos {

namespace {

QMutex g_cerrojo;
QStringList g_secretos; // the longest first, so that a secret inside another goes with it

} // namespace

void Conozco(const QString &secreto)
{
    if (secreto.isEmpty())
        return;
    const QMutexLocker cerrojo(&g_cerrojo);
    if (g_secretos.contains(secreto))
        return;
    g_secretos << secreto;
    std::stable_sort(g_secretos.begin(), g_secretos.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QString Oculto(const QString &texto)
{
    QString t = texto;
    const QMutexLocker cerrojo(&g_cerrojo);
    for (const QString &s : g_secretos)
        t.replace(s, QStringLiteral("********"));
    return t;
}

} // namespace Secretos
