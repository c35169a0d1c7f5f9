// The state and kind lists of the value picker: the two forms callers hand over are read, and
// a list that is anything else (SQL above all) is refused before it reaches a statement.

#include "ListasValores.h"

#include <gtest/gtest.h>

namespace {

TEST(ListasValores, LasDosFormasDeLosLlamadoresSeLeen)
{
    const struct
    {
        const char *lista;
        QStringList letras;
    } casos[] = {
        {"CDE", {"C", "D", "E"}},
        {"CDT", {"C", "D", "T"}},
        {"'C','z','z'", {"C", "z", "z"}},
        {" 'T', 'z','z' ", {"T", "z", "z"}},
        {"'C','D','E'", {"C", "D", "E"}},
        {"Czz", {"C", "z", "z"}},
        {"'D'", {"D"}},
    };
    for (const auto &c : casos) {
        const auto letras = ListasValores::Letras(QString::fromLatin1(c.lista));
        ASSERT_TRUE(letras.has_value()) << c.lista;
        EXPECT_EQ(*letras, c.letras) << c.lista;
    }
}

TEST(ListasValores, UnaListaQueNoEsDeLetrasSeRechaza)
{
    for (const char *lista :
         {"", "CD", "CDEE", "cde", "XYZ", "'C','X'", "'C') OR 1=1 --", "'C','z','z') OR ('1'='1",
          "'CD'", "C,D,E", "'C';'D'", "''", "'C',,'D'", "'", "'C','D'); DROP TABLE VALOR; --"}) {
        EXPECT_FALSE(ListasValores::Letras(QString::fromLatin1(lista)).has_value()) << lista;
    }
}

TEST(ListasValores, LaCondicionLlevaUnaMarcaPorLetra)
{
    EXPECT_EQ(ListasValores::Condicion(QStringLiteral("CDE"), {"C", "z", "z"}),
              QStringLiteral(" AND CDE IN (?,?,?)"));
}

} // namespace
