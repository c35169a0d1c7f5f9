#pragma once

#include "LadoParte.h"
#include "PasoExportacion.h"

namespace Consolidador {

// The export of a side's parties from `desde` to `hasta` (a typed upper bound takes in every
// code that begins with it): the master rows, then their perceptions, then their e-mail
// addresses, each by the same range of parties, whether or not a party's master row is sent.
struct GeneracionPartes
{
    static QStringList Tablas(const LadoParte &lado);
    static QList<TablaExportada> Copias(const LadoParte &lado, const QString &desde,
                                        const QString &hasta);
    // The upper bound padded with "z" to the side's code length; empty for none.
    static QString Tope(const LadoParte &lado, const QString &hasta);
};

} // namespace Consolidador
