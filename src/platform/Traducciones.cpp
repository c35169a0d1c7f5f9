#include "Traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Traducciones {

bool InstaloQt()
{
    // Lives as long as the application: an installed translator must not go away.
    static QTranslator traductor;
    if (!traductor.isEmpty())
        return true;
    return traductor.load(QStringLiteral("qt_es"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&traductor);
}

} // namespace Traducciones
