#pragma once

#include "RegistroAsiento.h"

#include <QFile>
#include <QStringList>

#include <functional>

// The records of an interchange file of the version, each read back by its layout and told by
// `texto`; "<no existe>" when there is no file, "<ilegible>" at a record that does not read.
inline QStringList
RegistrosDeAsiento(const QString &ruta, int version,
                   const std::function<QString(const RutinasPemrin::LineaAsiento &)> &texto)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no existe>")};
    const QByteArray datos = f.readAll();
    const int largo = RutinasPemrin::LargoRegistro(version);
    QStringList s;
    for (qsizetype i = 0; i + largo <= datos.size(); i += largo) {
        const auto l = RutinasPemrin::LeoRegistro(version, datos.mid(i, largo), nullptr);
        if (!l)
            return {QStringLiteral("<ilegible>")};
        s << texto(*l);
    }
    return s;
}
