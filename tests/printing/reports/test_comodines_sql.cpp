// The wildcards of SQL statements and concepts, with their date arithmetic, and the predefined
// sentences a report line names.

#include "ComodinesSQL.h"
#include "RutinasBaseDatos.h"

#include <gtest/gtest.h>

namespace {

using ComodinesSQL::Destino;

QString titulo(const char *texto, const QDate &desde, const QDate &hasta)
{
    return ComodinesSQL::Sustituyo(QString::fromLatin1(texto), Destino::Titulo, desde, hasta,
                                   QDate(2024, 7, 1));
}

TEST(ComodinesSQL, DiferenciasYFechasCorridasPorCaso)
{
    struct Caso
    {
        const char *texto;
        QDate desde, hasta;
        const char *esperado;
    };
    const Caso casos[] = {
        {"{DD}|{DM}|{DA}", {2024, 1, 31}, {2024, 2, 1}, " 1| 1| 0"},
        {"{DD}|{DM}|{DA}", {2024, 2, 1}, {2024, 1, 31}, "-1|-1| 0"},
        {"{DM}|{DA}", {2024, 3, 15}, {2025, 3, 10}, " 12| 1"},
        {"{DD}", {2024, 6, 1}, {2024, 7, 1}, " 30"},
        // A day the earlier month or year lacks gives that month's last day.
        {"{MD}", {2024, 3, 31}, {2024, 3, 31}, "29/02/2024"},
        {"{AD}|{AH}", {2024, 2, 29}, {2025, 3, 31}, "28/02/2023|31/03/2024"},
        {"{MH}", {2024, 1, 15}, {2024, 3, 30}, "29/02/2024"},
        // Any letter case, every occurrence, and the concept ending in the to date.
        {"de {fd} a {Fh} y {FD}",
         {2024, 1, 1},
         {2024, 6, 30},
         "de 01/01/2024 a 30/06/2024 y 01/01/2024"},
        {"Hoy {FA}", {2024, 1, 1}, {2024, 1, 1}, "Hoy 01/07/2024"},
        {"{FD}", {1850, 5, 5}, {2024, 1, 1}, "01/01/1900"},
        {"sin comodines {XX}", {2024, 1, 1}, {2024, 1, 1}, "sin comodines {XX}"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(titulo(c.texto, c.desde, c.hasta).toStdString(), c.esperado);
    }
}

TEST(ComodinesSQL, EnUnaSentenciaLasFechasSonLiteralesDelMotor)
{
    RutinasBaseDatos::Base().FORMATOFECHA = QStringLiteral("YYYY-MM-DD");
    RutinasBaseDatos::Base().FECHA = QStringLiteral("'");
    const QString s = ComodinesSQL::Sustituyo(
        QStringLiteral("SELECT 1 FROM T WHERE F BETWEEN {fd} AND {FH}"), Destino::Sentencia,
        QDate(2024, 1, 31), QDate(2024, 2, 1), QDate(2024, 7, 1));
    RutinasBaseDatos::Base() = RutinasBaseDatos::BaseActual();
    EXPECT_EQ(s, QStringLiteral("SELECT 1 FROM T WHERE F BETWEEN '2024-01-31' AND '2024-02-01'"));
}

// A negative difference enters a statement as a parenthesised literal: "5-{DD}" on a reversed
// period stays a subtraction, where "5--1" would be 5 followed by a comment that swallows the
// rest of the line. The caption keeps the plain sign.
TEST(ComodinesSQL, UnaDiferenciaNegativaNoCambiaLaSentencia)
{
    const QDate desde(2024, 2, 1), hasta(2024, 1, 31);
    EXPECT_EQ(ComodinesSQL::Sustituyo(QStringLiteral("SELECT 5-{DD}, 5-{dm}, 5-{DA}"),
                                      Destino::Sentencia, desde, hasta, QDate(2024, 7, 1)),
              QStringLiteral("SELECT 5-(-1), 5-(-1), 5- 0"));
    EXPECT_EQ(ComodinesSQL::Sustituyo(QStringLiteral("SELECT 5-{DD}"), Destino::Sentencia, hasta,
                                      desde, QDate(2024, 7, 1)),
              QStringLiteral("SELECT 5- 1"));
    EXPECT_EQ(titulo("5-{DD}", desde, hasta).toStdString(), "5--1");
    EXPECT_TRUE(ComodinesSQL::TieneComodines(QStringLiteral("WHERE F > {fd}")));
    EXPECT_FALSE(ComodinesSQL::TieneComodines(QStringLiteral("WHERE F > {XX} AND {#001}")));
}

TEST(ComodinesSQL, UnaReferenciaEsElTituloEntero)
{
    EXPECT_EQ(ComodinesSQL::ResuelvoReferencia(
                  QStringLiteral("{#001} Total Cta.Cte. Deudora Origen Local"), 3),
              QStringLiteral("SELECT ROUND(SUM(SALDOML),3) FROM CTACLI WHERE MONEDAORIG='L'"));
    EXPECT_EQ(ComodinesSQL::ResuelvoReferencia(
                  QStringLiteral("{#002} Total Cta.Cte. Deudora Origen Extranjera"), 3),
              QStringLiteral("SELECT ROUND(SUM(SALDOME),2) FROM CTACLI WHERE MONEDAORIG='E'"));
    for (const char *t : {"{#001}", "{#001} total cta.cte. deudora origen local", "{#003}", ""})
        EXPECT_TRUE(ComodinesSQL::ResuelvoReferencia(QString::fromLatin1(t), 2).isEmpty()) << t;
    const auto sentencias = ComodinesSQL::Sentencias(2);
    ASSERT_EQ(sentencias.size(), 21u);
    int llenas = 0;
    for (const auto &s : sentencias)
        llenas += s.titulo.isEmpty() ? 0 : 1;
    EXPECT_EQ(llenas, 12);
}

} // namespace
