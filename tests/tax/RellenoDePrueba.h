#pragma once

#include "RegistroFijo.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// The fillers that the fixed-width records of the tax files are written with by hand.
inline QString ceros(int n)
{
    return QString(n, u'0');
}

inline QString blancos(int n)
{
    return QString(n, u' ');
}

// Every field of the record (its line end included) read back by its table, which must give the
// record's length.
inline void LeoPorSuTabla(const RegistroFijo::Tabla &tabla, const QByteArray &registro)
{
    ASSERT_TRUE(registro.endsWith("\r\n"));
    const QString texto = QString::fromLatin1(registro.chopped(2));
    ASSERT_EQ(texto.size(), tabla.largo);
    for (const RegistroFijo::Campo &c : tabla.campos)
        EXPECT_TRUE(RegistroFijo::LeoCampo(c, QStringView(texto).mid(c.posicion - 1, c.ancho)))
            << "field at " << c.posicion;
}
