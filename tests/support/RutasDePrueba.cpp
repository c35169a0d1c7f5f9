#include "RutasDePrueba.h"

#include <QCoreApplication>

// Written by the build, the one file that knows where the checkout is.
extern const char kRaizDelArbol[];

QString RutasDePrueba::DelArbol(const QString &relativa)
{
    return QString::fromUtf8(kRaizDelArbol) + QLatin1Char('/') + relativa;
}

QString RutasDePrueba::Fixture(const QString &relativa)
{
    return DelArbol(QStringLiteral("tests/fixtures/") + relativa);
}

QString RutasDePrueba::ProgramaVecino(const QString &nombre)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + nombre;
}
