#include "Secretos.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace Secretos {

namespace {

const QString kMascara = QStringLiteral("********");

// The longest secret still replaced only as a word of its own.
constexpr qsizetype kCorto = 3;

QMutex g_cerrojo;
QStringList g_secretos;

// A character that continues a word: beside one, a short secret is part of that word.
bool dePalabra(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// Replaces the occurrences of a short secret that stand as words of their own. An edge of the
// secret that is not a word character is an edge whatever stands beside it, so a secret of
// signs alone is replaced everywhere.
void ocultoEntero(QString &texto, const QString &secreto)
{
    QString salida;
    qsizetype desde = 0;
    for (qsizetype i = texto.indexOf(secreto); i >= 0; i = texto.indexOf(secreto, i)) {
        const qsizetype fin = i + secreto.size();
        const bool pegadoAntes = i > 0 && dePalabra(secreto.front()) && dePalabra(texto.at(i - 1));
        const bool pegadoDespues =
            fin < texto.size() && dePalabra(secreto.back()) && dePalabra(texto.at(fin));
        if (pegadoAntes || pegadoDespues) {
            ++i;
            continue;
        }
        salida += QStringView(texto).sliced(desde, i - desde);
        salida += kMascara;
        desde = i = fin;
    }
    if (desde == 0)
        return;
    salida += QStringView(texto).sliced(desde);
    texto = salida;
}

} // namespace

void Conozco(const QString &secreto)
{
    if (secreto.isEmpty())
        return;
    const QMutexLocker cerrojo(&g_cerrojo);
    if (!g_secretos.contains(secreto))
        g_secretos << secreto;
}

QString Oculto(const QString &texto)
{
    QStringList secretos;
    {
        const QMutexLocker cerrojo(&g_cerrojo);
        secretos = g_secretos;
    }
    return Oculto(texto, secretos);
}

QString Oculto(const QString &texto, const QStringList &secretos)
{
    QStringList orden = secretos;
    orden.removeAll(QString());
    std::stable_sort(orden.begin(), orden.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString t = texto;
    for (const QString &s : orden) {
        if (s.size() > kCorto)
            t.replace(s, kMascara);
        else
            ocultoEntero(t, s);
    }
    return t;
}

} // namespace Secretos
