// The pages every listing window prints on: a page changes six lines before its end, the last
// page asked for ends the listing and stands, a run that printed nothing leaves no output while
// one of totals alone is kept; the stock heading on 132 and 80
// columns and the funds heading; a figure wider than its column is starred.

#include "../support/ListadoDePrueba.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "ParametrosConsulta.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList lineasDe(const std::optional<QByteArray> &texto)
{
    if (!texto)
        return {};
    QStringList lineas = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

class PaginasDeListado : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        CodigoConsulta.clear();
    }

    // `filas` detail lines "Renglon n" under a heading of one line, in pages of `lineas`, then
    // `totales` total lines; `corte`, when given, is the line after which the viewer answers
    // "FIN". Answers the file read back, and what the listing's end answered in `bien`.
    std::optional<QByteArray> listo(int filas, int totales, int lineas, int hastaHoja, bool &bien,
                                    FormaPagina forma = {},
                                    const QString &titulo = QStringLiteral("Listado de Prueba"))
    {
        return ::ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("listado.txt")),
            [&](RegistroListado &r) {
                PaginasListado pag(
                    r, titulo, [&pag](bool) { pag.linea(QStringLiteral("Cabecera")); }, forma);
                for (int n = 1; n <= filas; ++n)
                    if (!pag.lugar() || !pag.linea(QStringLiteral("Renglon ") + QString::number(n)))
                        return pag.Cierro(pag.ultimaHoja());
                for (int n = 1; n <= totales; ++n)
                    if (!pag.lugar() || !pag.linea(QStringLiteral("TOTAL ") + QString::number(n)))
                        return pag.Cierro(pag.ultimaHoja());
                return pag.Cierro(true);
            },
            bien, lineas, hastaHoja);
    }

    QTemporaryDir m_dir;
};

TEST_F(PaginasDeListado, LaHojaCambiaSeisLineasAntesDeSuFinYLaUltimaPedidaTermina)
{
    // Pages of 20 lines, counted from 1: the heading's four lines and nine details reach line 14,
    // where the page changes.
    const struct
    {
        int filas, hastaHoja;
        int hojas, ultimoRenglon;
        bool bien;
    } casos[] = {{9, 0, 1, 9, true},
                 {10, 0, 2, 10, true},
                 {25, 0, 3, 25, true},
                 // The last page asked for is printed whole and stands.
                 {25, 2, 2, 18, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.filas * 10 + c.hastaHoja);
        bool bien = false;
        const QStringList lineas = lineasDe(listo(c.filas, 0, 20, c.hastaHoja, bien));
        EXPECT_EQ(bien, c.bien);
        EXPECT_EQ(lineas.filter(QStringLiteral("Hoja Nro:")).size(), c.hojas);
        EXPECT_EQ(lineas.filter(QStringLiteral("Renglon ")).size(), c.ultimoRenglon);
        EXPECT_EQ(lineas.filter(QStringLiteral("Renglon ")).value(c.ultimoRenglon - 1),
                  QStringLiteral("Renglon ") + QString::number(c.ultimoRenglon));
        // Every page holds its heading and at most nine lines under it.
        const int primera = int(lineas.indexOf(QStringLiteral("Renglon 1")));
        EXPECT_EQ(primera, 4);
        if (c.filas > 9)
            EXPECT_EQ(lineas.value(lineas.indexOf(QStringLiteral("Renglon 10")) - 1),
                      QStringLiteral("Cabecera"))
                << "the page changed before line 10";
    }
}

TEST_F(PaginasDeListado, SoloLosTotalesSonUnListadoYNadaImpresoNoDejaSalida)
{
    const struct
    {
        int filas, totales;
        bool archivo;
    } casos[] = {{0, 0, false}, {0, 1, true}, {3, 0, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.filas * 10 + c.totales);
        bool bien = true;
        const std::optional<QByteArray> texto = listo(c.filas, c.totales, 60, 0, bien);
        EXPECT_EQ(bien, c.archivo);
        EXPECT_EQ(texto.has_value(), c.archivo);
        if (c.totales > 0)
            EXPECT_TRUE(lineasDe(texto).contains(QStringLiteral("TOTAL 1")));
    }
}

TEST_F(PaginasDeListado, EncabezadosDeStockEn132Y80ColumnasYDeFondos)
{
    const QString empresa = QStringLiteral("Ferreteria del Sur").leftJustified(40);
    const QString fecha = QStringLiteral("Fecha : 17/12/2026");
    const struct
    {
        const char *caso;
        FormaPagina forma;
        QStringList cabecera;
    } casos[] = {
        {"132",
         {},
         {empresa, fecha.leftJustified(116) + QStringLiteral("Hoja Nro:    1"),
          QString(57, u' ') + QStringLiteral("Listado de Prueba"), QStringLiteral("Cabecera")}},
        // Lines of 134 keep the heading of 132.
        {"134",
         {.ancho = 134},
         {empresa, fecha.leftJustified(116) + QStringLiteral("Hoja Nro:    1"),
          QString(57, u' ') + QStringLiteral("Listado de Prueba"), QStringLiteral("Cabecera")}},
        {"80",
         {.ancho = 79},
         {empresa, fecha.leftJustified(64) + QStringLiteral("Hoja Nro:    1"),
          QString(31, u' ') + QStringLiteral("Listado de Prueba"), QStringLiteral("Cabecera")}},
        {"fondos",
         {.fondos = EncabezadoFondos{QDate(2026, 1, 1), QDate(2026, 1, 31), QString()}},
         {empresa.leftJustified(115) + QStringLiteral("Pag.N.: 000001"),
          QString(50, u' ') + QStringLiteral("Periodo: 01/01/2026 - 31/01/2026"),
          QString(56, u' ') + QStringLiteral(" Listado de Prueba "), QStringLiteral("Cabecera")}},
        {"fondos extranjera",
         {.ancho = 80,
          .fondos = EncabezadoFondos{QDate(2026, 1, 1), QDate(2026, 1, 31),
                                     QStringLiteral("En Dolares   "), false}},
         {empresa.leftJustified(64) + QStringLiteral("Pag.N.:      1"),
          QString(24, u' ') + QStringLiteral("Periodo: 01/01/2026 - 31/01/2026"),
          QString(24, u' ') + QStringLiteral("En Dolares    Listado de Prueba "),
          QStringLiteral("Cabecera")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        bool bien = false;
        const QStringList lineas = lineasDe(listo(1, 0, 60, 0, bien, c.forma));
        ASSERT_TRUE(bien);
        ASSERT_GE(lineas.size(), 5);
        // The text output keeps no trailing blanks.
        QStringList esperadas;
        for (const QString &l : c.cabecera)
            esperadas << QString(l).remove(QRegularExpression(QStringLiteral(" +$")));
        EXPECT_EQ(lineas.mid(0, 4), esperadas);
    }
}

TEST_F(PaginasDeListado, LasLineasSeCortanAlAnchoDeLaPagina)
{
    const QString larga(140, u'x');
    for (const int ancho : {79, 131, 134}) {
        SCOPED_TRACE(ancho);
        bool bien = false;
        const std::optional<QByteArray> texto = ::ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("ancho.txt")),
            [&](RegistroListado &r) {
                PaginasListado pag(r, QStringLiteral("Ancho"), [](bool) {}, {.ancho = ancho});
                pag.lugar();
                pag.linea(larga);
                return pag.Cierro(true);
            },
            bien);
        EXPECT_TRUE(lineasDe(texto).contains(QString(ancho, u'x')));
    }
}

TEST(CifraDeListado, UnaCifraMasAnchaQueSuColumnaSeLlenaDeAsteriscos)
{
    const struct
    {
        double valor;
        int decimales, ancho, grupos;
        const char *texto;
    } casos[] = {{1234.5, 2, 11, 0, "   1.234,50"},
                 {1234567.891, 2, 11, 0, "***********"},
                 {-99999.99, 2, 9, -1, "-99999,99"},
                 {-99999.99, 2, 8, -1, "********"},
                 {0, 2, 6, 0, "      "},
                 {1234567890.12, 2, 16, 0, "1.234.567.890,12"},
                 {12345678901234.5, 2, 16, 0, "****************"},
                 {12345678901234.5, 2, 18, 0, "****************"},
                 {-1, 0, 1, 0, "*"},
                 {7, 0, 1, 0, "7"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LineasListado::Cifra(c.decimales, c.valor, c.ancho, c.grupos),
                  QLatin1String(c.texto));
    }
}

} // namespace
