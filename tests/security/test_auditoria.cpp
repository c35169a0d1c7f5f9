// The audit trail writer: which operations are recorded and what the row holds, on SQLite and
// on PostgreSQL.

#include "Auditoria.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Fixture for the parameterised tests: it runs each one on the company database with key control
// and auditing switched on and a known user logged in. These switches and the profile are globals
// that steer GraboAuditoria, so a test may change them freely and TearDown puts them back to
// empty. The date form of the base is not among them, and a test that changes it has to restore it
// itself.
class Auditoria : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, so whatever it leaves in these globals is overwritten by the
        // values the tests count on.
        EmpresaDePrueba::SetUp();
        DatosGenerales = {};
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        // The profile is a fixed-width text whose first 8 columns hold the user, padded with
        // blanks: "VENTAS" and two blanks here.
        PerfilUsuario = QStringLiteral("VENTAS  500000000           SSSS");
    }
    void TearDown() override
    {
        DatosGenerales = {};
        ControlDeClaves = false;
        PerfilUsuario.clear();
        EmpresaDePrueba::TearDown();
    }
    int filas() { return FilasDe(*ConexionGestion, QStringLiteral("AUDITA")); }
    // The highest SECUENCIA comes first, so the recordset stands on the newest row. With an empty
    // table it is at Eof, which a caller has to check before reading fields.
    Recordset ultima()
    {
        return LecturaDe(*ConexionGestion,
                         QStringLiteral("SELECT * FROM AUDITA ORDER BY SECUENCIA DESC"));
    }
};

// Each switch is turned off while the other stays on, so either one alone must stop the writing.
// One count at the end covers both calls, as a row from either would make it differ from 0.
TEST_P(Auditoria, SinControlDeClavesOSinAuditoriaNoSeGrabaNada)
{
    ControlDeClaves = false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("N"), QStringLiteral("P001"),
                                  {}, QStringLiteral("PROVEEDO"));
    ControlDeClaves = true;
    DatosGenerales.Audit = false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("N"), QStringLiteral("P001"),
                                  {}, QStringLiteral("PROVEEDO"));
    EXPECT_EQ(filas(), 0);
}

// A modification whose details are blank counts as no change, and two spaces are as good as none.
// Menu FC is the exception: the same operation with empty details still leaves its row, so the
// count goes from 0 to 1.
TEST_P(Auditoria, UnaModificacionSinCambiosNoSeGrabaSalvoEnFacturacion)
{
    DatosGenerales.DatosAudit = true;
    RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("M"), QStringLiteral("P001"),
                                  QStringLiteral("  "), QStringLiteral("PROVEEDO"));
    EXPECT_EQ(filas(), 0);
    RutinasSarvel::GraboAuditoria(QStringLiteral("FC"), QStringLiteral("M"),
                                  QStringLiteral("0001-00000042"), {},
                                  QStringLiteral("CTACLICOMP"));
    EXPECT_EQ(filas(), 1);
}

TEST_P(Auditoria, LaFilaGuardaQuienQueCuandoYDonde)
{
    DatosGenerales.DatosAudit = true;
    // FECHA is compared in whole seconds, so a row written at 5.7 seconds reads back as 5.0 and
    // would look older than a start taken at 5.6. Going back two seconds absorbs that loss.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    // The details carry outer blanks, an apostrophe and a hyphen on purpose: the blanks must go,
    // and the other two must reach the row unchanged without breaking the statement.
    RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("M"), QStringLiteral("P001"),
                                  QStringLiteral(" RAZONSOC = O'Brien - Perez "),
                                  QStringLiteral("PROVEEDO"));
    Recordset r = ultima();
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.Texto(QStringLiteral("USUARIO")), QStringLiteral("VENTAS"))
        << "the first 8 characters of the user, as a text literal (trailing blanks dropped)";
    EXPECT_EQ(r.Texto(QStringLiteral("MENU")), QStringLiteral("PR"));
    EXPECT_EQ(r.Texto(QStringLiteral("OPERACION")), QStringLiteral("M"));
    EXPECT_EQ(r.Texto(QStringLiteral("CLAVE")), QStringLiteral("P001"));
    EXPECT_EQ(r.Texto(QStringLiteral("DETALLES")), QStringLiteral("RAZONSOC = O'Brien - Perez"));
    EXPECT_EQ(r.Texto(QStringLiteral("TABLA")), QStringLiteral("PROVEEDO"));
    // The computer name is kept up to 15 characters, so the expected value is cut the same way.
    EXPECT_EQ(r.Texto(QStringLiteral("COMPUTADORA")),
              RutinasBaseDatos::NombreComputadora().left(15));
    // SQLite keeps the literal's text, PostgreSQL a timestamp.
    const QString texto =
        r.Texto(QStringLiteral("FECHA")).left(19).replace(QLatin1Char('T'), QLatin1Char(' '));
    // Cutting to 19 characters drops any fraction of a second, and a T between date and time has
    // become a blank, so one pattern parses the text of both engines.
    const QDateTime fecha = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_GE(fecha, antes);

    // Without detail auditing the details are not kept, whatever the caller passed.
    DatosGenerales.DatosAudit = false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("M"), QStringLiteral("P002"),
                                  QStringLiteral("X = 1 - 2"), QStringLiteral("PROVEEDO"));
    // The earlier row has details, so a null here also proves that a second row was written and is
    // the one being read.
    EXPECT_TRUE(ultima().Fields(QStringLiteral("DETALLES")).isNull());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Auditoria, LaFechaSeGuardaComoElLiteralDelFormatoDeLaBase)
{
    // SQLite keeps the text as written in the base's date form; PostgreSQL a timestamp of the
    // second, whatever form its text came in.
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    const struct
    {
        const char *formato;
        // The Qt pattern that reads back what was written in formato. Qt tells months (MM) from
        // minutes (mm) by case, so the two texts can't be shared.
        const char *patron;
        bool enPostgres;
    } casos[] = {
        {"YYYY-MM-DD", "yyyy-MM-dd HH:mm:ss", true},
        {"MM/DD/YYYY", "MM/dd/yyyy HH:mm:ss", true},
        {"DD/MM/YYYY", "dd/MM/yyyy HH:mm:ss", false},
    };
    // Put back even when an assertion stops the test, or every later test sees the last form.
    const auto restauro = qScopeGuard([formatoBase = RutinasBaseDatos::Base().FORMATOFECHA] {
        RutinasBaseDatos::Base().FORMATOFECHA = formatoBase;
    });
    QSqlQuery q(ConexionGestion->ConexionActiva());
    for (const auto &c : casos) {
        // Day-first text is tried on SQLite only. PostgreSQL reads slashed dates according to its
        // DateStyle setting, month first by default, and would then refuse a day above 12 in the
        // month's place.
        if (postgres && !c.enPostgres)
            continue;
        RutinasBaseDatos::Base().FORMATOFECHA = QString::fromLatin1(c.formato);
        QDateTime antes = QDateTime::currentDateTime();
        // The milliseconds are dropped because the stored value has none; otherwise a row written
        // within the same second would seem to precede its own start. The upper limit needs no
        // such cut, as losing the fraction only makes the stored time earlier.
        antes.setTime(QTime(antes.time().hour(), antes.time().minute(), antes.time().second()));
        RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("N"),
                                      QString::fromLatin1(c.formato), {}, {});
        const QDateTime despues = QDateTime::currentDateTime();
        ASSERT_TRUE(q.exec(postgres ? QStringLiteral("SELECT pg_typeof(FECHA)::text, "
                                                     "to_char(FECHA, 'YYYY-MM-DD HH24:MI:SS.US') "
                                                     "FROM AUDITA ORDER BY SECUENCIA DESC")
                                    : QStringLiteral("SELECT typeof(FECHA), FECHA FROM AUDITA "
                                                     "ORDER BY SECUENCIA DESC")))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next()) << c.formato;
        const QString tipo = q.value(0).toString();
        const QString texto = q.value(1).toString();
        // The 000 after zzz is literal text, so a timestamp with digits below the millisecond does
        // not parse and fails the validity check.
        const QString patron =
            postgres ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz000") : QString::fromLatin1(c.patron);
        const QDateTime fecha = QDateTime::fromString(texto, patron);
        EXPECT_EQ(tipo,
                  postgres ? QStringLiteral("timestamp without time zone") : QStringLiteral("text"))
            << c.formato;
        ASSERT_TRUE(fecha.isValid()) << c.formato << " " << texto.toStdString();
        EXPECT_EQ(fecha.toString(patron), texto) << c.formato << ": only whole seconds, as written";
        EXPECT_GE(fecha, antes) << c.formato << " " << texto.toStdString();
        EXPECT_LE(fecha, despues) << c.formato << " " << texto.toStdString();
    }
}

TEST_P(Auditoria, ElUsuarioEsElDelPerfilConectadoAunqueCambie)
{
    // The connections keep the user of the opening; a new login changes only the profile.
    ConexionGestion->AppUserLoggin = QStringLiteral("VENTAS");
    const struct
    {
        const char *perfil;
        const char *usuario;
    } casos[] = {
        {"ANA     300000000   JEFE    SSSS", "ANA"},
        {"JUANCARLOS", "JUANCARL"},
    };
    for (const auto &c : casos) {
        PerfilUsuario = QString::fromLatin1(c.perfil);
        RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("N"),
                                      QStringLiteral("Nuevo Login"), {}, {});
        EXPECT_EQ(ultima().Texto(QStringLiteral("USUARIO")), QString::fromLatin1(c.usuario))
            << c.perfil;
    }
}

// A row the database refuses (here a row of the same menu and operation already there under a
// unique index) is told, and undone alone: what its caller wrote around it in the same
// transaction stands, committed.
TEST_P(Auditoria, UnaFilaQueLaBaseRechazaSeAvisaYNoDeshaceLoQueLaRodea)
{
    // Written before the index exists, this row takes the pair PR and N, which the later call
    // repeats and so collides with.
    RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("N"),
                                  QStringLiteral("anterior"), {}, QStringLiteral("PROVEEDO"));
    ASSERT_EQ(filas(), 1);
    // The guard is in place before the index is made, so an assertion that leaves the test early
    // still drops it.
    const auto sinIndice = qScopeGuard([] {
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DROP INDEX AUDITA_UNICA"),
                                           *ConexionGestion, QStringLiteral("Indice"));
    });
    ASSERT_TRUE(RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("CREATE UNIQUE INDEX AUDITA_UNICA ON AUDITA (MENU, OPERACION)"),
        *ConexionGestion, QStringLiteral("Indice")));
    const auto inserto = [](const char *clave) {
        return RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES (?, 'x')"),
            {QLatin1String(clave)}, *ConexionGestion, QStringLiteral("Tablas"));
    };
    // Forgets earlier dialogs, so one found after the block was raised inside it.
    dialogos.olvido();
    {
        Transaccion t(*ConexionGestion);
        ASSERT_TRUE(t.Iniciada());
        ASSERT_TRUE(inserto("SI99ANTES"));
        RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("N"),
                                      QStringLiteral("rechazada"), {}, QStringLiteral("PROVEEDO"));
        // On PostgreSQL a failed statement blocks the rest of its transaction until a rollback, so
        // this insert can succeed only if the refused row was undone by itself.
        ASSERT_TRUE(inserto("SI99DESPUES"));
        EXPECT_TRUE(t.commit());
    }
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused row is told";
    // The SI99 prefix picks out the two rows of this test, one written before the refusal and one
    // after it.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE LIKE 'SI99%'")),
              2);
    EXPECT_EQ(filas(), 1);
}

TMOX_MOTORES_DE_PRUEBA(Auditoria);

// Only the text of the statement is checked; the test itself executes nothing. On Oracle the key
// comes from the sequence as the first value, ahead of the bound user.
TEST(SentenciaAuditoria, EnOracleLaSecuenciaVaPrimero)
{
    RutinasBaseDatos::Base().BASE = QStringLiteral("ORACLE");
    const QString s = RutinasSarvel::SentenciaAuditoria();
    // The base settings are put back before the check, so a failure does not leave ORACLE set for
    // later tests.
    RutinasBaseDatos::Base() = RutinasBaseDatos::BaseActual();
    EXPECT_TRUE(s.startsWith(QStringLiteral(" INSERT INTO AUDITA (SECUENCIA,USUARIO,FECHA,MENU,"
                                            "OPERACION,CLAVE,DETALLES,TABLA,COMPUTADORA) VALUES "
                                            "(AUDITA_SECUENCIA.NEXTVAL,?,")))
        << s.toStdString();
}

} // namespace
