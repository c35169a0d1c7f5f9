// SQL reports on each engine: their numbering and lines as saved, and the value of a statement
// for a period, which can never change the database.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "ReportesSQL.h"

#include <gtest/gtest.h>

namespace {

// Fixture that gives each test the same small CTACLI table, whose three rows are picked so that a
// sum tells which of them a statement took.
class ReportesSQLEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        ReportesSQL::RegistroTablas();
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the statements below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        ConexionGestion->MostrarErrores = false;
        ASSERT_NO_FATAL_FAILURE(ejecuto(QStringLiteral(
            "CREATE TABLE CTACLI (NUMERO VARCHAR(7), MONEDAORIG VARCHAR(1), SALDOME FLOAT, "
            "FECHA DATE)")));
        // Only row 1 has an amount in March 2024: row 2 falls in April and row 3 holds NULL, the
        // one row in currency 'L'.
        for (const char *fila : {"('1','E',10.004,'2024-03-01')", "('2','E',2.5,'2024-04-15')",
                                 "('3','L',NULL,'2024-03-10')"})
            ASSERT_NO_FATAL_FAILURE(
                ejecuto(QStringLiteral("INSERT INTO CTACLI VALUES ") + QLatin1String(fila)));
    }

    ReportesSQL::Reporte reporte(const char *usuario, const char *titulo)
    {
        ReportesSQL::Reporte r;
        r.usuario = QLatin1String(usuario);
        r.titulo = QLatin1String(titulo);
        return r;
    }
};

TEST_P(ReportesSQLEnBase, UnReporteNuevoTomaElNumeroSiguienteDeSuDuenio)
{
    // The gap at 3 and 4 separates the possible rules: the next number must be 6, one past the
    // highest, not 3 (first free) or 4 (count plus one).
    for (int numero : {1, 2, 5}) {
        ReportesSQL::Reporte r = reporte("ANA", "Viejo");
        r.numero = numero;
        r.cantidad = 1;
        r.lineas[0] = {QStringLiteral("Linea"), QStringLiteral("SELECT 1"), {}};
        // A saved report's rows are replaced: written once as if it existed.
        ASSERT_TRUE(ReportesSQL::Grabo(r));
    }
    ReportesSQL::Reporte otro = reporte("BETO", "De otro");
    otro.cantidad = 1;
    otro.lineas[0].concepto = QStringLiteral("x");
    ASSERT_TRUE(ReportesSQL::Grabo(otro));
    // Grabo writes the number it chose back into the report it was given; BETO starts at 1
    // although ANA already has reports.
    EXPECT_EQ(otro.numero, 1);

    ReportesSQL::Reporte nuevo = reporte("ANA", "Saldos");
    // Three lines go in and two come back: the 50-character concept is cut to 40, the one with a
    // blank concept is dropped despite its SQL, and the third moves up to index 1.
    nuevo.cantidad = 3;
    nuevo.lineas[0] = {QString(50, u'C'), QStringLiteral("SELECT 1"), {}};
    nuevo.lineas[1] = {QStringLiteral("  "), QStringLiteral("SELECT 2"), {}};
    nuevo.lineas[2] = {QStringLiteral("Tercera"), {}, QStringLiteral("SELECT 3")};
    ASSERT_TRUE(ReportesSQL::Grabo(nuevo));
    EXPECT_EQ(nuevo.numero, 6);

    ReportesSQL::Reporte leido;
    ASSERT_TRUE(ReportesSQL::Leo(QStringLiteral("ANA"), 6, leido));
    EXPECT_EQ(leido.titulo, QStringLiteral("Saldos"));
    ASSERT_EQ(leido.cantidad, 2);
    EXPECT_EQ(leido.lineas[0].concepto, QString(40, u'C'));
    EXPECT_EQ(leido.lineas[1].concepto, QStringLiteral("Tercera"));
    EXPECT_EQ(leido.lineas[1].sql2, QStringLiteral("SELECT 3"));
    // ORDEN is renumbered without a hole, so the line given third is stored as 2.
    EXPECT_EQ(columna(QStringLiteral("SELECT ORDEN FROM REPORTESSQL WHERE USUARIO='ANA' AND "
                                     "REPORTE=6 ORDER BY ORDEN")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    ASSERT_TRUE(ReportesSQL::Elimino(QStringLiteral("ANA"), 6));
    EXPECT_FALSE(ReportesSQL::Leo(QStringLiteral("ANA"), 6, leido));
}

TEST_P(ReportesSQLEnBase, ElValorDeCadaSentenciaParaElPeriodo)
{
    // Row 1 is dated on the first bound itself, so its amount appears only if the period includes
    // its start.
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    struct Caso
    {
        const char *sentencia;
        std::optional<double> valor;
        bool conError;
    };
    // The plain SELECT keeps 10.004 unrounded, while {#002} also takes April's row and gives
    // 12.504 rounded to 12.5. A SUM over only NULL counts as 0, but a query with no rows gives no
    // value and no error.
    const Caso casos[] = {
        {"SELECT SUM(SALDOME) FROM CTACLI WHERE FECHA BETWEEN {FD} AND {fh}", 10.004, false},
        {"{#002} Total Cta.Cte. Deudora Origen Extranjera", 12.5, false},
        {"SELECT SUM(SALDOME) FROM CTACLI WHERE MONEDAORIG='L'", 0.0, false},
        {"SELECT SALDOME FROM CTACLI WHERE NUMERO='9'", std::nullopt, false},
        {"{#001}", std::nullopt, false},
        {"SELEC MAL ESCRITA", std::nullopt, true},
        {"UPDATE CTACLI SET SALDOME=0", std::nullopt, true},
        {"DELETE FROM CTACLI", std::nullopt, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sentencia);
        QString error;
        const std::optional<double> v =
            ReportesSQL::Ejecuto(QString::fromLatin1(c.sentencia), desde, hasta, 2, error);
        // Fatal on purpose: once both sides agree on having a value, checking v alone is enough to
        // dereference c.valor below.
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << error.toStdString();
        if (v) {
            EXPECT_NEAR(*v, *c.valor, 1e-9);
        }
        EXPECT_EQ(!error.isEmpty(), c.conError) << error.toStdString();
    }
    // The row count would expose a DELETE that ran, and the search for zero balances an UPDATE
    // that ran.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLI")), 3);
    EXPECT_EQ(
        CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE SALDOME=0")),
        0);
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(ModoOperacion.isEmpty());
    // A leading semicolon is refused even with a valid SELECT behind it.
    EXPECT_FALSE(ReportesSQL::SeEjecuta(QStringLiteral(" ;SELECT 1")));
    EXPECT_FALSE(ReportesSQL::SeEjecuta(QStringLiteral("  ")));
}

TMOX_MOTORES_DE_PRUEBA(ReportesSQLEnBase);

} // namespace
