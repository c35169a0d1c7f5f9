#include "FormatoFecha.h"

#include <gtest/gtest.h>

// The date written digit by digit gives what the day-first pattern gives, for the dates a
// listing meets and for the edges of the four-digit years.
TEST(FormatoFecha, TextoEsElDelPatronDiaPrimero)
{
    const QDate fechas[] = {{2026, 3, 1}, {2026, 12, 31}, {2000, 2, 29},  {1999, 10, 9},
                            {1, 1, 1},    {999, 7, 4},    {9999, 12, 31}, {10000, 1, 1},
                            {-44, 3, 15}, {1752, 9, 14}};
    for (const QDate &fecha : fechas)
        EXPECT_EQ(FormatoFecha::Texto(fecha), fecha.toString(QStringLiteral("dd/MM/yyyy")))
            << fecha.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(FormatoFecha::Texto(QDate(2026, 3, 1)), QStringLiteral("01/03/2026"));
    EXPECT_EQ(FormatoFecha::Texto(QDate(999, 7, 4)), QStringLiteral("04/07/0999"));
    EXPECT_TRUE(FormatoFecha::Texto(QDate()).isEmpty());
    EXPECT_TRUE(FormatoFecha::Texto(QDate(2026, 2, 30)).isEmpty());
}
