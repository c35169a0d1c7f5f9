// The SQL console's work apart from its window: which texts run as queries, changing statements
// run together in one transaction on each engine, and the user's history.

#include "Conexiones.h"
#include "ConsolaSQL.h"
#include "EstacionDePrueba.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsolaSQLTextos, QueTextoCorreComoConsulta)
{
    const QString debeComenzar =
        QStringLiteral("La sentencia de consulta de SQL debe comenzar con SELECT");
    const QString erronea = QStringLiteral("Sentencia errónea !!!.");
    const std::pair<const char *, QString> casos[] = {
        {"select * from tablas", {}},
        {"  Select CLAVE from TABLAS", {}},
        {"TRANSFORM SUM(X) SELECT A FROM T PIVOT B", {}},
        {"WITH X AS (SELECT 1) SELECT * FROM X", debeComenzar},
        {"DELETE FROM TABLAS", debeComenzar},
        {"SELECT * INTO COPIA FROM TABLAS", erronea},
        {"SELECT * FROM TABLAS WHERE FUNCION='UPDATE algo'", erronea},
        {"select * from t where a = 1; drop table t", erronea},
        // A word that only starts another is no change.
        {"SELECT DROPS FROM T", {}},
    };
    for (const auto &[texto, mensaje] : casos)
        EXPECT_EQ(ConsolaSQL::ControloConsulta(QString::fromUtf8(texto)), mensaje) << texto;
}

TEST(ConsolaSQLTextos, LosCambiosSeParteEnPuntoYComaFueraDeComillas)
{
    EXPECT_EQ(ConsolaSQL::PartoCambios(QStringLiteral(
                  "@@UPDATE T SET A='x;y' WHERE B=\"c;d\";\r\n@@UPDATE T SET B=2;\n; ")),
              (QStringList{QStringLiteral("UPDATE T SET A='x;y' WHERE B=\"c;d\""),
                           QStringLiteral("UPDATE T SET B=2")}));
    EXPECT_TRUE(ConsolaSQL::EsCambio(QStringLiteral("  @@DELETE FROM T")));
    EXPECT_FALSE(ConsolaSQL::EsCambio(QStringLiteral("SELECT '@@'")));
}

class ConsolaSQLEnBase : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *clave : {"SIZ1", "SIZ2", "SIZ3"})
            ASSERT_NO_FATAL_FAILURE(filaTablas(QLatin1String(clave), QStringLiteral("a")));
    }
};

TEST_P(ConsolaSQLEnBase, DosCambiosSeSumanYElSegundoQueFallaDeshaceElPrimero)
{
    for (const bool transacciones : {true, false}) {
        SCOPED_TRACE(transacciones);
        RutinasBaseDatos::Base().TRANSACCIONES = transacciones;
        ConexionGestion->Transacciones = transacciones;
        qint32 total = 0;
        EXPECT_TRUE(ConsolaSQL::EjecutoCambios(
            QStringLiteral("@@UPDATE TABLAS SET FUNCION='b;c' WHERE CLAVE='SIZ1';"
                           "@@UPDATE TABLAS SET FUNCION='d' WHERE CLAVE IN ('SIZ2','SIZ3')"),
            QDate(2024, 1, 1), QDate(2024, 1, 31), *ConexionGestion, total));
        EXPECT_EQ(total, 3);
        EXPECT_EQ(funcionTablas(QStringLiteral("SIZ1")), QStringLiteral("b;c"));

        dialogos.olvido();
        EXPECT_FALSE(ConsolaSQL::EjecutoCambios(
            QStringLiteral("@@UPDATE TABLAS SET FUNCION='e' WHERE CLAVE='SIZ1';"
                           "@@UPDATE NINGUNA SET X=1"),
            QDate(2024, 1, 1), QDate(2024, 1, 31), *ConexionGestion, total));
        EXPECT_EQ(funcionTablas(QStringLiteral("SIZ1")), QStringLiteral("b;c"));
        EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Consultas SQL")));
        EXPECT_TRUE(ModoOperacion.isEmpty());
        EXPECT_TRUE(finales.isEmpty());
        ASSERT_NO_FATAL_FAILURE(ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='a'")));
    }
}

TEST_P(ConsolaSQLEnBase, LosComodinesDeUnCambioSonFechasDelMotor)
{
    ASSERT_NO_FATAL_FAILURE(ejecuto(QStringLiteral("CREATE TABLE FECHAS (F DATE)")));
    qint32 total = 0;
    ASSERT_TRUE(ConsolaSQL::EjecutoCambios(QStringLiteral("@@INSERT INTO FECHAS (F) VALUES ({fd})"),
                                           QDate(2024, 2, 29), QDate(2024, 3, 31), *ConexionGestion,
                                           total));
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM FECHAS WHERE F=?"),
                       {QDate(2024, 2, 29)}),
              1);
}

TMOX_MOTORES_DE_PRUEBA(ConsolaSQLEnBase);

class ConsolaSQLHistorial : public EstacionDePrueba
{
};

TEST_P(ConsolaSQLHistorial, VeinteLugaresPorUsuarioSinCambiosEnElRegistro)
{
    PerfilUsuario = QStringLiteral("MARIANELA");
    ConsolaSQL::Historial h;
    for (int i = 1; i <= ConsolaSQL::Historial::kSlots; ++i)
        h.Guardo(QStringLiteral("SELECT %1").arg(i));
    h.Guardo(QStringLiteral("select 7"));
    EXPECT_EQ(h.Sentencia(19), QStringLiteral("SELECT 20"));
    h.Guardo(QStringLiteral("SELECT 21"));
    EXPECT_EQ(h.Sentencia(0), QStringLiteral("SELECT 21"));
    EXPECT_EQ(h.Sentencia(1), QStringLiteral("SELECT 1"));
    EXPECT_EQ(h.Sentencia(19), QStringLiteral("SELECT 19"));
    h.Elimino(2);
    h.Guardo(QStringLiteral("@@DELETE FROM T"));
    EXPECT_EQ(h.Sentencia(2), QStringLiteral("@@DELETE FROM T"));
    h.Guardo(QStringLiteral("   "));

    h.Grabo(QStringLiteral("@@UPDATE T SET A=1"));
    EXPECT_EQ(ConsolaSQL::Historial::Seccion(), QStringLiteral("MARIANEL\\Consultas Sql"));
    const QString seccion = ConsolaSQL::Historial::Seccion();
    EXPECT_TRUE(Registry::LeoRegistro(seccion, QStringLiteral("3Sentencia")).isEmpty());
    EXPECT_TRUE(Registry::LeoRegistro(seccion, QStringLiteral("Ultima")).isEmpty());
    EXPECT_EQ(Registry::LeoRegistro(seccion, QStringLiteral("1Sentencia")),
              QStringLiteral("SELECT 21"));

    ConsolaSQL::Historial leido;
    QString ultima = QStringLiteral("x");
    leido.Leo(ultima);
    EXPECT_TRUE(ultima.isEmpty());
    EXPECT_EQ(leido.Sentencia(1), QStringLiteral("SELECT 1"));
    EXPECT_TRUE(leido.Sentencia(2).isEmpty());
    h.Grabo(QStringLiteral("SELECT 99"));
    leido.Leo(ultima);
    EXPECT_EQ(ultima, QStringLiteral("SELECT 99"));
    PerfilUsuario.clear();
}

INSTANTIATE_TEST_SUITE_P(, ConsolaSQLHistorial, testing::Values(MotorDePrueba::Sqlite),
                         NombreDeMotor);

} // namespace
