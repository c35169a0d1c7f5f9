#include "ArchivoIni.h"

#include "ArchivoCompartido.h"
#include "CodePage.h"

#include <QFile>

namespace ArchivoIni {

namespace {

QStringList lineasDe(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return CodePage::lineasDesdeWindows(archivo.readAll());
}

// The name of a section header line, or nothing when the line is not one.
std::optional<QString> seccionDe(const QString &linea)
{
    const QString t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype fin = t.indexOf(QLatin1Char(']'));
    if (fin < 0)
        return std::nullopt;
    return t.mid(1, fin - 1).trimmed();
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<QString> claveDe(const QString &linea)
{
    const QString t = linea.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return std::nullopt;
    const qsizetype igual = t.indexOf(QLatin1Char('='));
    if (igual <= 0)
        return std::nullopt;
    return t.left(igual).trimmed();
}

QString valorDeLinea(const QString &linea)
{
    QString v = linea.mid(linea.indexOf(QLatin1Char('=')) + 1).trimmed();
    // As the platform does, a value enclosed in matching quotes is read without them.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

bool igual(const QString &a, const QString &b)
{
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Index range [desde, hasta) of the lines of a section after its header; nothing when missing.
struct Rango
{
    qsizetype cabecera = -1;
    qsizetype hasta = -1;
};

Rango rangoDe(const QStringList &lineas, const QString &seccion)
{
    Rango r;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const auto s = seccionDe(lineas[i]);
        if (!s)
            continue;
        if (r.cabecera >= 0) {
            r.hasta = i;
            return r;
        }
        if (igual(*s, seccion))
            r.cabecera = i;
    }
    if (r.cabecera >= 0)
        r.hasta = lineas.size();
    return r;
}

// Replaces the key's line, or adds it after the section's last key (the section at the end of
// the file when it is missing), so that keys written in order stand in that order.
void pongo(QStringList &lineas, const Valor &v)
{
    const QString nueva = v.clave.trimmed() + QLatin1Char('=') + v.valor;
    const Rango r = rangoDe(lineas, v.seccion);
    if (r.cabecera < 0) {
        if (!lineas.isEmpty() && !lineas.last().trimmed().isEmpty())
            lineas << QString();
        lineas << QLatin1Char('[') + v.seccion.trimmed() + QLatin1Char(']') << nueva;
        return;
    }
    qsizetype ultimaClave = r.cabecera;
    for (qsizetype i = r.cabecera + 1; i < r.hasta; ++i) {
        const auto c = claveDe(lineas[i]);
        if (!c)
            continue;
        if (igual(*c, v.clave)) {
            lineas[i] = nueva;
            return;
        }
        ultimaClave = i;
    }
    lineas.insert(ultimaClave + 1, nueva);
}

} // namespace

std::optional<QString> leo(const QString &ruta, const QString &seccion, const QString &clave)
{
    const QStringList lineas = lineasDe(ruta);
    const Rango r = rangoDe(lineas, seccion);
    for (qsizetype i = r.cabecera + 1; r.cabecera >= 0 && i < r.hasta; ++i)
        if (const auto c = claveDe(lineas[i]); c && igual(*c, clave))
            return valorDeLinea(lineas[i]);
    return std::nullopt;
}

QString leo(const QString &ruta, const QString &seccion, const QString &clave,
            const QString &porDefecto)
{
    return leo(ruta, seccion, clave).value_or(porDefecto);
}

QStringList claves(const QString &ruta, const QString &seccion)
{
    QStringList salida;
    for (const auto &[clave, valor] : valores(ruta, seccion))
        salida << clave;
    return salida;
}

QList<std::pair<QString, QString>> valores(const QString &ruta, const QString &seccion)
{
    const QStringList lineas = lineasDe(ruta);
    const Rango r = rangoDe(lineas, seccion);
    QList<std::pair<QString, QString>> salida;
    for (qsizetype i = r.cabecera + 1; r.cabecera >= 0 && i < r.hasta; ++i)
        if (const auto c = claveDe(lineas[i]))
            salida.append({*c, valorDeLinea(lineas[i])});
    return salida;
}

bool grabo(const QString &ruta, const QString &seccion, const QString &clave, const QString &valor)
{
    return grabo(ruta, {{seccion, clave, valor}});
}

bool grabo(const QString &ruta, const QList<Valor> &valores)
{
    // Other workstations write the same file: the keys are put into the file as it is now.
    const ArchivoCompartido::Cerrojo cerrojo(ruta, QString());
    if (!cerrojo.Tomado())
        return false;
    // A file that is there but cannot be read is never replaced by one holding only these keys.
    if (QFile::exists(ruta) && !QFile(ruta).open(QIODevice::ReadOnly))
        return false;
    QStringList lineas = lineasDe(ruta);
    for (const Valor &v : valores)
        pongo(lineas, v);
    return ArchivoCompartido::Reemplazo(ruta, CodePage::lineasWindows(lineas));
}

} // namespace ArchivoIni
