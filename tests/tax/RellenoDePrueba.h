#pragma once

#include "CodePage.h"
#include "RegistroFijo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Every field of a tab-separated line (its line end included) read back by its table: as many
// fields as the table has, each at most its width and of its kind.
inline void LeoTabuladoPorSuTabla(const RegistroFijo::Tabla &tabla, const QByteArray &linea)
{
    ASSERT_TRUE(linea.endsWith("\r\n")) << linea.toStdString();
    const QStringList campos = CodePage::desdeWindows1252(linea.chopped(2)).split(u'\t');
    ASSERT_EQ(campos.size(), qsizetype(tabla.campos.size())) << linea.toStdString();
    for (std::size_t i = 0; i < tabla.campos.size(); ++i) {
        const QString &campo = campos[qsizetype(i)];
        EXPECT_LE(campo.size(), tabla.campos[i].ancho) << "field " << i + 1;
        if (!campo.isEmpty())
            EXPECT_TRUE(RegistroFijo::LeoCampo(tabla.campos[i], campo))
                << "field " << i + 1 << ": '" << campo.toStdString() << "'";
    }
}
