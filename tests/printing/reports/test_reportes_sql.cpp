// SQL reports on each engine: their numbering and lines as saved, their save and deletion
// beside another workstation's change, and the value of a statement for a period, which can
// never change the database.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "OtroPuesto.h"
#include "ReportesSQL.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the saving, reading, deleting and evaluating of SQL reports against a real database on each
// engine and checks the rows left behind with direct queries. The fixture adds a small CTACLI
// table to the inherited company database, and every test works through the shared
// ConexionGestion. The conflict tests depend on a fixed order: save and read a report, let another
// workstation change the table, change the copy in memory, then save or delete it. The inherited
// dialogos supplies the prepared answers and keeps the messages that tell a refusal from a
// success.
class ReportesSQLEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The tests use REPORTESSQL without creating it here, unlike CTACLI, so the registration
        // has to come before the base set-up.
        ReportesSQL::RegistroTablas();
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function. Without
        // this check the lines below would go on to use a connection that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        ConexionGestion->MostrarErrores = false;
        ASSERT_NO_FATAL_FAILURE(ejecuto(QStringLiteral(
            "CREATE TABLE CTACLI (NUMERO VARCHAR(7), MONEDAORIG VARCHAR(1), SALDOME FLOAT, "
            "FECHA DATE)")));
        // Only the first row has both a date in March and a balance: the second falls in April and
        // the third has a NULL balance. The sum for March is therefore 10.004, the sum for 'E' is
        // 12.504, and the sum for 'L' has nothing but NULL to add.
        for (const char *fila : {"('1','E',10.004,'2024-03-01')", "('2','E',2.5,'2024-04-15')",
                                 "('3','L',NULL,'2024-03-10')"})
            ASSERT_NO_FATAL_FAILURE(
                ejecuto(QStringLiteral("INSERT INTO CTACLI VALUES ") + QLatin1String(fila)));
    }

    ReportesSQL::Reporte reporte(const char *usuario, const char *titulo)
    {
        // The number stays at its default, which makes Grabo assign the next one and write it back
        // into the object. The caller still has to fill the lines and set cantidad.
        ReportesSQL::Reporte r;
        r.usuario = QLatin1String(usuario);
        r.titulo = QLatin1String(titulo);
        return r;
    }

    // ANA's report 1 of three lines, saved alone, and read back as the window reads it.
    void tresLineasLeidas(ReportesSQL::Reporte &leido)
    {
        // Emptying the table lets each case of a loop start again at number 1. A report left by
        // the case before would push the new one to 2 and fail the check below.
        ASSERT_NO_FATAL_FAILURE(ejecuto(QStringLiteral("DELETE FROM REPORTESSQL")));
        ReportesSQL::Reporte r = reporte("ANA", "Saldos");
        r.cantidad = 3;
        r.lineas[0] = {QStringLiteral("Uno"), QStringLiteral("SELECT 1"), {}};
        r.lineas[1] = {QStringLiteral("Dos"), QStringLiteral("SELECT 2"), {}};
        r.lineas[2] = {QStringLiteral("Tres"), QStringLiteral("SELECT 3"), {}};
        ASSERT_TRUE(ReportesSQL::Grabo(r));
        ASSERT_EQ(r.numero, 1);
        ASSERT_TRUE(ReportesSQL::Leo(QStringLiteral("ANA"), 1, leido));
    }

    // A statement run by another workstation on the same database.
    void otroPuestoEjecuta(const QString &sentencia)
    {
        OtroPuesto otro(*base);
        ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
        // The lambda uses the same global ConexionGestion as this workstation; running inside
        // actuo is what makes the statement the other one's. A failed ASSERT leaves only the
        // lambda, so callers wrap this helper in ASSERT_NO_FATAL_FAILURE to stop the test.
        otro.actuo([&] {
            ASSERT_TRUE(ConexionGestion->Execute(sentencia))
                << ConexionGestion->ErrDescription().toStdString();
        });
    }

    // Each line of ANA's report 1 as "concept|first statement", in order.
    QStringList lineasGuardadas()
    {
        // Reads the table directly instead of through Leo, so the result doesn't depend on the
        // code under test. Concatenar builds the expression for the current engine. A deleted
        // report gives an empty list.
        return columna(QStringLiteral("SELECT ") +
                       ConexionGestion->Concatenar(QStringLiteral("CONCEPTO"),
                                                   QStringLiteral("'|'"), QStringLiteral("SQL1")) +
                       QStringLiteral(" FROM REPORTESSQL WHERE USUARIO='ANA' AND REPORTE=1 "
                                      "ORDER BY ORDEN"));
    }

    bool avisoDeOtroPuesto() const
    {
        // Compares only the beginning of each message, so the wording after the user's name can
        // vary.
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            if (m.texto.startsWith(
                    QStringLiteral("Otro puesto modificó el Reporte SQL 1 del Usuario ANA ")))
                return true;
        return false;
    }
};

TEST_P(ReportesSQLEnBase, UnReporteNuevoTomaElNumeroSiguienteDeSuDuenio)
{
    // The gap between 2 and 5 shows that the next number follows the owner's highest, not the
    // first free one: ANA's new report becomes 6, not 3.
    for (int numero : {1, 2, 5}) {
        ReportesSQL::Reporte r = reporte("ANA", "Viejo");
        r.numero = numero;
        r.cantidad = 1;
        r.lineas[0] = {QStringLiteral("Linea"), QStringLiteral("SELECT 1"), {}};
        // A saved report's rows are replaced: written once as if it existed.
        ASSERT_TRUE(ReportesSQL::Grabo(r));
    }
    // Numbering is separate for each user, so BETO starts at 1 although ANA already has reports.
    ReportesSQL::Reporte otro = reporte("BETO", "De otro");
    otro.cantidad = 1;
    otro.lineas[0].concepto = QStringLiteral("x");
    ASSERT_TRUE(ReportesSQL::Grabo(otro));
    EXPECT_EQ(otro.numero, 1);

    ReportesSQL::Reporte nuevo = reporte("ANA", "Saldos");
    nuevo.cantidad = 3;
    // Fifty characters go in and forty come back: Grabo cuts the concept instead of failing.
    nuevo.lineas[0] = {QString(50, u'C'), QStringLiteral("SELECT 1"), {}};
    // A line whose concept is blank is dropped even though it has a statement. The third line then
    // moves up to second place, cantidad reads back as 2, and ORDEN runs 1, 2 with no hole.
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
    EXPECT_EQ(columna(QStringLiteral("SELECT ORDEN FROM REPORTESSQL WHERE USUARIO='ANA' AND "
                                     "REPORTE=6 ORDER BY ORDEN")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    ASSERT_TRUE(ReportesSQL::Elimino(leido));
    EXPECT_FALSE(ReportesSQL::Leo(QStringLiteral("ANA"), 6, leido));
}

// Another workstation changes or deletes the report between this one's read and its save: a
// line this save leaves as read keeps the other's change, one it rewrites too refuses the whole
// save with the warning, and a report gone is not made again.
TEST_P(ReportesSQLEnBase, LaGrabacionConservaElCambioDeOtroPuestoOSeRechaza)
{
    // ORDEN counts from 1 and lineas from 0, so this changes the row that the cases below reach as
    // lineas[1].
    const QString suyaLaDos = QStringLiteral(
        "UPDATE REPORTESSQL SET CONCEPTO='Suya' WHERE USUARIO='ANA' AND REPORTE=1 AND ORDEN=2");
    struct Caso
    {
        const char *nombre;
        QString otro;                                    // what the other workstation runs
        std::function<void(ReportesSQL::Reporte &)> mio; // this workstation's change
        bool grabado;
        // The lines expected in the table afterwards; on a refusal, they are exactly what the
        // other workstation left.
        QStringList quedan;
    };
    // The title is stored in every row, so changing it rewrites all three lines and collides with
    // the other workstation's change to the second. Changing only lineas[2] leaves that row alone,
    // and both changes survive.
    const Caso casos[] = {
        {"another line",
         suyaLaDos,
         [](ReportesSQL::Reporte &r) { r.lineas[2].sql1 = QStringLiteral("SELECT 33"); },
         true,
         {QStringLiteral("Uno|SELECT 1"), QStringLiteral("Suya|SELECT 2"),
          QStringLiteral("Tres|SELECT 33")}},
        {"the same line",
         suyaLaDos,
         [](ReportesSQL::Reporte &r) { r.lineas[1].sql1 = QStringLiteral("SELECT 22"); },
         false,
         {QStringLiteral("Uno|SELECT 1"), QStringLiteral("Suya|SELECT 2"),
          QStringLiteral("Tres|SELECT 3")}},
        {"every line, through the title",
         suyaLaDos,
         [](ReportesSQL::Reporte &r) { r.titulo = QStringLiteral("Otro título"); },
         false,
         {QStringLiteral("Uno|SELECT 1"), QStringLiteral("Suya|SELECT 2"),
          QStringLiteral("Tres|SELECT 3")}},
        {"a line added to a report deleted meanwhile",
         QStringLiteral("DELETE FROM REPORTESSQL WHERE USUARIO='ANA' AND REPORTE=1"),
         [](ReportesSQL::Reporte &r) {
             r.lineas[3] = {QStringLiteral("Cuatro"), QStringLiteral("SELECT 4"), {}};
             r.cantidad = 4;
         },
         false,
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ReportesSQL::Reporte mio;
        ASSERT_NO_FATAL_FAILURE(tresLineasLeidas(mio));
        ASSERT_NO_FATAL_FAILURE(otroPuestoEjecuta(c.otro));
        c.mio(mio);
        // Forgets the messages of the previous case; otherwise an old warning would satisfy
        // avisoDeOtroPuesto for a save that succeeded.
        dialogos.olvido();
        // The Yes answers the question asked on a refusal and comes back as releer = true. An
        // accepted save asks nothing and leaves releer false.
        dialogos.respondo(Dialogos::Respuesta::Si);
        bool releer = false;
        EXPECT_EQ(ReportesSQL::Grabo(mio, &releer), c.grabado);
        EXPECT_EQ(lineasGuardadas(), c.quedan);
        // Refused, the user is told and asked whether to read the report again.
        EXPECT_EQ(avisoDeOtroPuesto(), !c.grabado);
        EXPECT_EQ(releer, !c.grabado);
        // An accepted save never uses the prepared answer, so it is removed before the next case.
        dialogos.sinRespuestas();
    }
    EXPECT_TRUE(finales.isEmpty());
}

// A report is deleted as it was read, whole or not at all.
TEST_P(ReportesSQLEnBase, LaEliminacionVaPorLasFilasLeidas)
{
    struct Caso
    {
        const char *nombre;
        const char *otro; // what the other workstation runs meanwhile, if anything
        bool eliminado;
        int quedan;
        QString aviso; // the beginning of what the user is told
    };
    // The table holds only this report, so the statements need no filter by user. A line added
    // meanwhile also blocks the deletion, although none of the rows read has changed: all four
    // stay. A report already gone has its own message.
    const Caso casos[] = {
        {"as read", nullptr, true, 0, {}},
        {"deleted meanwhile", "DELETE FROM REPORTESSQL", false, 0,
         QStringLiteral("Reporte SQL 1 del Usuario ANA Inexistente.")},
        {"a line changed meanwhile", "UPDATE REPORTESSQL SET SQL1='SELECT 9' WHERE ORDEN=3", false,
         3, QStringLiteral("Otro puesto modificó el Reporte SQL 1 del Usuario ANA ")},
        {"a line added meanwhile",
         "INSERT INTO REPORTESSQL (USUARIO,REPORTE,ORDEN,TITULO,CONCEPTO) "
         "VALUES ('ANA',1,4,'Saldos','Cuatro')",
         false, 4, QStringLiteral("Otro puesto modificó el Reporte SQL 1 del Usuario ANA ")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ReportesSQL::Reporte leido;
        ASSERT_NO_FATAL_FAILURE(tresLineasLeidas(leido));
        if (c.otro != nullptr) {
            ASSERT_NO_FATAL_FAILURE(otroPuestoEjecuta(QString::fromLatin1(c.otro)));
        }
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::No);
        EXPECT_EQ(ReportesSQL::Elimino(leido), c.eliminado);
        EXPECT_EQ(lineasGuardadas().size(), c.quedan);
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        } else {
            EXPECT_EQ(dialogos.mostrados().size(), 1);
            // EXPECT_EQ doesn't stop the test, so the list may still be empty here, and front()
            // must not be called on an empty list.
            const QString dicho =
                dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().front().texto;
            EXPECT_TRUE(dicho.startsWith(c.aviso)) << dicho.toStdString();
        }
        dialogos.sinRespuestas();
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ReportesSQLEnBase, ElValorDeCadaSentenciaParaElPeriodo)
{
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    struct Caso
    {
        const char *sentencia;
        // No value doesn't by itself mean an error; conError tells the two apart.
        std::optional<double> valor;
        bool conError;
    };
    // A sum over NULL balances gives 0, while a query that returns no row gives no value and no
    // error. 10.004 comes back unrounded despite the 2 decimals passed, but the predefined
    // sentence rounds in its own SQL, turning 12.504 into 12.5. "{#001}" without its full title
    // matches no sentence, so it gives neither value nor error.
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
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << error.toStdString();
        if (v) {
            EXPECT_NEAR(*v, *c.valor, 1e-9);
        }
        EXPECT_EQ(!error.isEmpty(), c.conError) << error.toStdString();
    }
    // An error alone wouldn't prove that UPDATE and DELETE had no effect, so the rows are counted
    // too. The NULL balance doesn't match SALDOME=0, so the second count must be 0.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLI")), 3);
    EXPECT_EQ(
        CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE SALDOME=0")),
        0);
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(ModoOperacion.isEmpty());
    EXPECT_FALSE(ReportesSQL::SeEjecuta(QStringLiteral(" ;SELECT 1")));
    EXPECT_FALSE(ReportesSQL::SeEjecuta(QStringLiteral("  ")));
}

// On a reversed period the difference of days is negative: the statement still subtracts it,
// on each engine, instead of ending in a comment.
TEST_P(ReportesSQLEnBase, UnaDiferenciaNegativaSeRestaEnLaSentencia)
{
    QString error;
    // From March 2 to March 1 {DD} is -1, so the statement becomes 10-(-1) and gives 11. COUNT(*)
    // makes the query return exactly one row, and multiplying it by 0 keeps it out of the result.
    const std::optional<double> v =
        ReportesSQL::Ejecuto(QStringLiteral("SELECT 10-{DD}+0*COUNT(*) FROM CTACLI"),
                             QDate(2024, 3, 2), QDate(2024, 3, 1), 2, error);
    ASSERT_TRUE(v.has_value()) << error.toStdString();
    EXPECT_EQ(*v, 11.0);
}

// TEST_P bodies run only once they are instantiated; this line supplies the engines as their
// parameter.
TMOX_MOTORES_DE_PRUEBA(ReportesSQLEnBase);

} // namespace
