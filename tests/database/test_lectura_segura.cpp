// Queries from outside the program run so that they cannot change the database.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "LecturaSegura.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from two rows in TABLAS, SIX1 with "uno" and SIX2 with "dos", so a count of 2
// after a refused write shows that nothing was deleted.
class LecturaSeguraEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A return inside the base SetUp leaves just that function, so a skip or a fatal failure
        // there has to be checked here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SIX1"), QStringLiteral("uno")));
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SIX2"), QStringLiteral("dos")));
        ConexionGestion->MostrarErrores = false;
    }
};

TEST_P(LecturaSeguraEnBase, UnaConsultaDaSusFilasYUnaQueEscribeNoCambiaNada)
{
    Recordset rst;
    QString error;
    ASSERT_EQ(LecturaSegura::AbroSoloLectura(
                  rst, QStringLiteral("select FUNCION from TABLAS order by CLAVE"),
                  *ConexionGestion, error),
              1)
        << error.toStdString();
    // The query orders by CLAVE, so SIX1 comes first and the row read below must be "uno".
    EXPECT_EQ(rst.RecordCount(), 2);
    EXPECT_EQ(rst.Texto(QStringLiteral("FUNCION")), QStringLiteral("uno"));
    EXPECT_TRUE(ModoOperacion.isEmpty());

    QStringList escrituras{QStringLiteral("DELETE FROM TABLAS"),
                           QStringLiteral("UPDATE TABLAS SET FUNCION='x'")};
    // PostgreSQL accepts a DELETE inside a WITH, so a statement that ends as a SELECT can still
    // remove rows; it has to be refused too.
    if (GetParam() == MotorDePrueba::Postgres)
        escrituras << QStringLiteral(
            "WITH BORRADAS AS (DELETE FROM TABLAS RETURNING CLAVE) SELECT * FROM BORRADAS");
    for (const QString &s : escrituras) {
        SCOPED_TRACE(s.toStdString());
        Recordset r;
        EXPECT_EQ(LecturaSegura::AbroSoloLectura(r, s, *ConexionGestion, error), -1);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("TABLAS")), 2);
    }
    // A read that fails, here on a table that does not exist, gives the same -1 and error text as
    // a refused write.
    Recordset mala;
    EXPECT_EQ(LecturaSegura::AbroSoloLectura(mala, QStringLiteral("SELECT NADA FROM NINGUNA"),
                                             *ConexionGestion, error),
              -1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(finales.isEmpty());
    // The connection writes again as before.
    EXPECT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SIX1'")))
        << ConexionGestion->ErrDescription().toStdString();
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("TABLAS")), 1);
}

TEST_P(LecturaSeguraEnBase, MientrasDuraLaGuardaLaConexionNoEscribe)
{
    {
        // The guard lives until the inner block closes; the UPDATE at the end of the test must run
        // after that point, or it would be refused like this one.
        LecturaSegura::SoloLectura guarda(*ConexionGestion);
        ASSERT_TRUE(guarda.Listo());
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM TABLAS")), 2);
        EXPECT_FALSE(ConexionGestion->Execute(QStringLiteral("UPDATE TABLAS SET FUNCION='x'")));
    }
    EXPECT_EQ(
        CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE FUNCION='x'")),
        0);
    EXPECT_TRUE(ConexionGestion->Execute(QStringLiteral("UPDATE TABLAS SET FUNCION='y'")));
}

TMOX_MOTORES_DE_PRUEBA(LecturaSeguraEnBase);

} // namespace
