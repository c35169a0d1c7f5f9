// The audit trail writer: which operations are recorded and what the row holds, on SQLite and
// on PostgreSQL.

#include "Auditoria.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <gtest/gtest.h>

namespace {

class Auditoria : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        DatosGenerales = {};
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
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
    Recordset ultima()
    {
        return LecturaDe(*ConexionGestion,
                         QStringLiteral("SELECT * FROM AUDITA ORDER BY SECUENCIA DESC"));
    }
};

TEST_P(Auditoria, SinControlDeClavesOSinAuditoriaNoSeGrabaNada)
{
    ControlDeClaves = false;
    EXPECT_TRUE(RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("N"),
                                              QStringLiteral("P001"), {},
                                              QStringLiteral("PROVEEDO")));
    ControlDeClaves = true;
    DatosGenerales.Audit = false;
    EXPECT_TRUE(RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("N"),
                                              QStringLiteral("P001"), {},
                                              QStringLiteral("PROVEEDO")));
    EXPECT_EQ(filas(), 0);
}

TEST_P(Auditoria, UnaModificacionSinCambiosNoSeGrabaSalvoEnFacturacion)
{
    DatosGenerales.DatosAudit = true;
    EXPECT_TRUE(RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("M"),
                                              QStringLiteral("P001"), QStringLiteral("  "),
                                              QStringLiteral("PROVEEDO")));
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(RutinasSarvel::GraboAuditoria(QStringLiteral("FC"), QStringLiteral("M"),
                                              QStringLiteral("0001-00000042"), {},
                                              QStringLiteral("CTACLICOMP")));
    EXPECT_EQ(filas(), 1);
}

TEST_P(Auditoria, LaFilaGuardaQuienQueCuandoYDonde)
{
    DatosGenerales.DatosAudit = true;
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    ASSERT_TRUE(RutinasSarvel::GraboAuditoria(
        QStringLiteral("PR"), QStringLiteral("M"), QStringLiteral("P001"),
        QStringLiteral(" RAZONSOC = O'Brien - Perez "), QStringLiteral("PROVEEDO")));
    Recordset r = ultima();
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.Texto(QStringLiteral("USUARIO")), QStringLiteral("VENTAS"))
        << "the first 8 characters of the user, as a text literal (trailing blanks dropped)";
    EXPECT_EQ(r.Texto(QStringLiteral("MENU")), QStringLiteral("PR"));
    EXPECT_EQ(r.Texto(QStringLiteral("OPERACION")), QStringLiteral("M"));
    EXPECT_EQ(r.Texto(QStringLiteral("CLAVE")), QStringLiteral("P001"));
    EXPECT_EQ(r.Texto(QStringLiteral("DETALLES")), QStringLiteral("RAZONSOC = O'Brien - Perez"));
    EXPECT_EQ(r.Texto(QStringLiteral("TABLA")), QStringLiteral("PROVEEDO"));
    EXPECT_EQ(r.Texto(QStringLiteral("COMPUTADORA")),
              RutinasBaseDatos::NombreComputadora().left(15));
    // SQLite keeps the literal's text, PostgreSQL a timestamp.
    const QString texto =
        r.Texto(QStringLiteral("FECHA")).left(19).replace(QLatin1Char('T'), QLatin1Char(' '));
    const QDateTime fecha = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_GE(fecha, antes);

    // Without detail auditing the details are not kept, whatever the caller passed.
    DatosGenerales.DatosAudit = false;
    ASSERT_TRUE(RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("M"),
                                              QStringLiteral("P002"), QStringLiteral("X = 1 - 2"),
                                              QStringLiteral("PROVEEDO")));
    EXPECT_TRUE(ultima().Fields(QStringLiteral("DETALLES")).isNull());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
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
        ASSERT_TRUE(RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("N"),
                                                  QStringLiteral("Nuevo Login"), {}, {}));
        EXPECT_EQ(ultima().Texto(QStringLiteral("USUARIO")), QString::fromLatin1(c.usuario))
            << c.perfil;
    }
}

TMOX_MOTORES_DE_PRUEBA(Auditoria);

TEST(SentenciaAuditoria, EnOracleLaSecuenciaVaPrimero)
{
    RutinasBaseDatos::Base().BASE = QStringLiteral("ORACLE");
    const QString s = RutinasSarvel::SentenciaAuditoria();
    RutinasBaseDatos::Base() = RutinasBaseDatos::BaseActual();
    EXPECT_TRUE(s.startsWith(QStringLiteral(" INSERT INTO AUDITA (SECUENCIA,USUARIO,FECHA,MENU,"
                                            "OPERACION,CLAVE,DETALLES,TABLA,COMPUTADORA) VALUES "
                                            "(AUDITA_SECUENCIA.NEXTVAL,?,")))
        << s.toStdString();
}

} // namespace
