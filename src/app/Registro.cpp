#include "Registro.h"

#include "ConstantesPrograma.h"

#include <QList>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace Registry {

namespace {

// The system's codes for a missing key and for a refused deletion.
constexpr qint32 kExito = 0;
constexpr qint32 kNoExiste = 2;
constexpr qint32 kAccesoDenegado = 5;

QString rutaDelAlmacen()
{
    const QString ruta = qEnvironmentVariable("TMOX_REGISTRO");
    if (!ruta.isEmpty())
        return ruta;
    // The root's folders below the software branch become folders of the configuration
    // folder, its last part the file, so that both programs of the product share one store.
    QStringList partes =
        QString(ConstantesInicio::RaizRegistro).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    partes.removeFirst();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + partes.join(QLatin1Char('/')) + QStringLiteral(".ini");
}

// First letter of each word upper-case, the rest lower-case.
QString nombrePropio(const QString &texto)
{
    QString salida = texto;
    bool inicioDePalabra = true;
    for (QChar &c : salida) {
        c = inicioDePalabra ? c.toUpper() : c.toLower();
        inicioDePalabra = c.isSpace() || c.isNull();
    }
    return salida;
}

// QSettings splits names at "/" and "\"; inside one part of a section (a company name such as
// "Ferretería S/A") or a value name they are plain text.
QString escapo(QString nombre)
{
    return nombre.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('/'), QLatin1String("%2F"))
        .replace(QLatin1Char('\\'), QLatin1String("%5C"));
}

QString dentroDe(const QString &grupo, const QString &nombre)
{
    return grupo.isEmpty() ? nombre : grupo + QLatin1Char('/') + nombre;
}

enum class Hijos { Grupos, Valores };

QStringList hijos(QSettings &s, const QString &grupo, Hijos cuales)
{
    s.beginGroup(grupo);
    const QStringList nombres = cuales == Hijos::Grupos ? s.childGroups() : s.childKeys();
    s.endGroup();
    return nombres;
}

std::optional<QString> buscoIgual(const QStringList &nombres, const QString &nombre)
{
    for (const QString &n : nombres)
        if (n.compare(nombre, Qt::CaseInsensitive) == 0)
            return n;
    return std::nullopt;
}

// The QSettings group of a section. The store compares names with regard to case, the
// registry without: each part is taken as already stored, in whatever case, and a part not
// stored yet in proper case.
struct GrupoHallado
{
    QString ruta;
    bool existe = true;
};

GrupoHallado ubico(QSettings &s, const QString &seccion)
{
    GrupoHallado g;
    for (const QString &parte : seccion.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        const QString propio = escapo(nombrePropio(parte));
        const std::optional<QString> guardado =
            g.existe ? buscoIgual(hijos(s, g.ruta, Hijos::Grupos), propio) : std::nullopt;
        g.existe = guardado.has_value();
        g.ruta = dentroDe(g.ruta, guardado.value_or(propio));
    }
    return g;
}

// The stored key of the value, found without regard to case.
std::optional<QString> claveGuardada(QSettings &s, const GrupoHallado &g, const QString &valor)
{
    if (!g.existe || valor.isEmpty())
        return std::nullopt;
    const auto nombre = buscoIgual(hijos(s, g.ruta, Hijos::Valores), escapo(valor));
    if (!nombre)
        return std::nullopt;
    return dentroDe(g.ruta, *nombre);
}

// QSettings removes a key together with the group of the same name, where the registry keeps
// a value and a sub-key that share a name apart: the sub-key's values are put back.
void quitoValor(QSettings &s, const QString &clave)
{
    QList<std::pair<QString, QVariant>> debajo;
    s.beginGroup(clave);
    for (const QString &k : s.allKeys())
        debajo.append({k, s.value(k)});
    s.endGroup();
    s.remove(clave);
    for (const auto &[k, v] : debajo)
        s.setValue(clave + QLatin1Char('/') + k, v);
}

QString textoDe(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
    // Numbers, as another program may store them, read as their decimal text.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toString();
    case QMetaType::QStringList:
        // A text with commas typed into the file by hand, which the ini reader splits.
        return v.toStringList().join(QStringLiteral(", "));
    default:
        return {};
    }
}

} // namespace

QString LeoRegistro(const QString &seccion, const QString &valor)
{
    QSettings s(rutaDelAlmacen(), QSettings::IniFormat);
    const auto clave = claveGuardada(s, ubico(s, seccion), valor);
    return clave ? textoDe(s.value(*clave)) : QString();
}

void GraboRegistro(const QString &seccion, const QString &valor, const QString &texto)
{
    if (valor.isEmpty())
        return;
    QSettings s(rutaDelAlmacen(), QSettings::IniFormat);
    const GrupoHallado g = ubico(s, seccion);
    s.setValue(claveGuardada(s, g, valor).value_or(dentroDe(g.ruta, escapo(nombrePropio(valor)))),
               texto);
}

qint32 BorroClaveRegistro(const QString &seccion)
{
    QSettings s(rutaDelAlmacen(), QSettings::IniFormat);
    const GrupoHallado g = ubico(s, seccion);
    if (!g.existe)
        return kNoExiste;
    if (g.ruta.isEmpty() || !hijos(s, g.ruta, Hijos::Grupos).isEmpty())
        return kAccesoDenegado;
    // Only its own values: the parent may hold a value of the same name as the section.
    for (const QString &valor : hijos(s, g.ruta, Hijos::Valores))
        s.remove(g.ruta + QLatin1Char('/') + valor);
    s.sync();
    return s.status() == QSettings::NoError ? kExito : kAccesoDenegado;
}

void BorroValorRegistro(const QString &seccion, const QString &valor)
{
    QSettings s(rutaDelAlmacen(), QSettings::IniFormat);
    const auto clave = claveGuardada(s, ubico(s, seccion), valor);
    if (clave && !textoDe(s.value(*clave)).isEmpty())
        quitoValor(s, *clave);
}

QString LeoRegistroDefecto(const QString &seccion, const QString &valor, const QString &porDefecto)
{
    const QString texto = LeoRegistro(seccion, valor);
    return texto.isEmpty() ? porDefecto : texto;
}

QString RutaAlmacen()
{
    return rutaDelAlmacen();
}

bool AlmacenGrabado()
{
    QSettings s(rutaDelAlmacen(), QSettings::IniFormat);
    s.sync();
    return s.status() == QSettings::NoError && s.isWritable();
}

} // namespace Registry
