#include "NavegadorDePrueba.h"

#include <QDesktopServices>

namespace {
const char *const kEsquemas[] = {"http", "https", "file", "javascript", "mailto", "data"};
} // namespace

NavegadorDePrueba::NavegadorDePrueba()
{
    for (const char *e : kEsquemas)
        QDesktopServices::setUrlHandler(QString::fromLatin1(e), this, "abro");
}

NavegadorDePrueba::~NavegadorDePrueba()
{
    for (const char *e : kEsquemas)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(e));
}
