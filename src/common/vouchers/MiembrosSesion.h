#pragma once

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <type_traits>

// A document's session written to and read from the JSON text its pending row keeps, member by
// member through a table of (name, pointer to member) pairs: texts, numbers and dates (ISO).
// An empty text, a zero and a null date are left out, as reading gives them for a name not
// there: most members of an item row are blank, and the session is written before every
// posting.
namespace MiembrosSesion {

template <class T, class Tabla> void Escribo(QJsonObject &o, const T &v, const Tabla &tabla)
{
    for (const auto &[nombre, miembro] : tabla) {
        using Valor = std::remove_cvref_t<decltype(v.*miembro)>;
        const Valor &valor = v.*miembro;
        if constexpr (std::is_same_v<Valor, QDate>) {
            if (valor.isValid())
                o.insert(QLatin1String(nombre), valor.toString(Qt::ISODate));
        } else if constexpr (std::is_same_v<Valor, QString>) {
            if (!valor.isEmpty())
                o.insert(QLatin1String(nombre), valor);
        } else if (valor != 0) {
            o.insert(QLatin1String(nombre), valor);
        }
    }
}

template <class T, class Tabla> void Leo(const QJsonObject &o, T &v, const Tabla &tabla)
{
    for (const auto &[nombre, miembro] : tabla) {
        const QJsonValue valor = o.value(QLatin1String(nombre));
        using Valor = std::remove_cvref_t<decltype(v.*miembro)>;
        if constexpr (std::is_same_v<Valor, QDate>)
            v.*miembro = QDate::fromString(valor.toString(), Qt::ISODate);
        else if constexpr (std::is_same_v<Valor, QString>)
            v.*miembro = valor.toString();
        else
            v.*miembro = valor.toDouble();
    }
}

} // namespace MiembrosSesion
