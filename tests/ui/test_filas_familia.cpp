// A coded table's family read at once for a long listing: each code's row found as a lookup by
// key finds it, blind to the case of ASCII letters, and nothing of another family.

#include "EmpresaDePrueba.h"
#include "LineasListado.h"

#include <gtest/gtest.h>

namespace {

class FilasDeFamilia : public EmpresaDePrueba
{
};

TEST_P(FilasDeFamilia, EachCodeFindsItsOwnRowAndNoOtherFamilysRow)
{
    filaTablas(QStringLiteral("SI121FA"), QStringLiteral("Factura        FC"));
    filaTablas(QStringLiteral("SI121rc"), QStringLiteral("Recibo         RC"));
    filaTablas(QStringLiteral("SI121F"), QStringLiteral("Corto"));
    filaTablas(QStringLiteral("SI1210X"), QStringLiteral("Otra clave larga"));
    filaTablas(QStringLiteral("SI122FA"), QStringLiteral("Otra familia"));
    filaTablas(QStringLiteral("SI12"), QStringLiteral("Cabecera"));
    const LineasListado::FilasDeFamilia codigos(QStringLiteral("SI121"));
    struct Caso
    {
        const char *codigo, *funcion;
    };
    const Caso casos[] = {
        {"FA", "Factura        FC"},
        {"fa", "Factura        FC"}, // a key is found blind to case, as the engines compare
        {"RC", "Recibo         RC"}, // whichever case the row was stored in
        {"F", "Corto"},              // a shorter code is its own key, not a prefix
        {"F ", ""},                  // a blank after the code is part of the key
        {"0X", "Otra clave larga"},
        {"XX", ""}, // a code without a row
        {"", ""},   // the prefix alone: another family's shorter key is no row
    };
    for (const Caso &c : casos)
        EXPECT_EQ(codigos.Funcion(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.funcion))
            << "code '" << c.codigo << "'";
    EXPECT_TRUE(LineasListado::FilasDeFamilia(QStringLiteral("SI999")).Funcion({}).isEmpty())
        << "a family without rows finds none";
}

} // namespace

TMOX_MOTORES_DE_PRUEBA(FilasDeFamilia);
