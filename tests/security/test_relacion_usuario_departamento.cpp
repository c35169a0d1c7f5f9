// The user-department relation, on SQLite and on PostgreSQL: a save replaces the relation's
// rows whole or leaves them, names with apostrophes are only characters, and a delete leaves
// its audit row.

#include "Auditoria.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RelacionUsuarioDepartamento.h"

#include <gtest/gtest.h>

namespace {

using namespace RelacionUsuarioDepartamento;

class Relacion : public EmpresaDePrueba
{
protected:
    void TearDown() override
    {
        ControlDeClaves = false;
        DatosGenerales = {};
        PerfilUsuario.clear();
        EmpresaDePrueba::TearDown();
    }
};

TEST_P(Relacion, GrabarReemplazaLasFilasDeLaRelacion)
{
    const QString usuario = QStringLiteral("O'NEIL");
    const QString depto = QStringLiteral("D'01");
    ASSERT_TRUE(Grabo(usuario, depto,
                      {QStringLiteral("S0001 Ventas"), QStringLiteral("S'002 Caja"),
                       QStringLiteral("S0003 Depósito")},
                      QStringLiteral("N")));
    ASSERT_TRUE(
        Grabo(usuario, QStringLiteral("D02"), {QStringLiteral("S0001")}, QStringLiteral("N")));
    EXPECT_EQ(
        Sectores(usuario, depto),
        (QStringList{QStringLiteral("S'002"), QStringLiteral("S0001"), QStringLiteral("S0003")}));
    ASSERT_TRUE(Grabo(usuario, depto, {QStringLiteral("S0003")}, QStringLiteral("M")));
    EXPECT_EQ(Sectores(usuario, depto), QStringList{QStringLiteral("S0003")});
    EXPECT_EQ(Sectores(usuario, QStringLiteral("D02")), QStringList{QStringLiteral("S0001")});
    {
        // The delete, then the first insert, then the second, refused.
        ConexionQueFalla falla(*ConexionGestion, 3);
        EXPECT_FALSE(Grabo(usuario, depto, {QStringLiteral("S0001"), QStringLiteral("S0002")},
                           QStringLiteral("M")));
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_EQ(Sectores(usuario, depto), QStringList{QStringLiteral("S0003")});
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RUDITEMS")), 2);
}

TEST_P(Relacion, EliminarDejaSuAuditoria)
{
    ControlDeClaves = true;
    DatosGenerales.Audit = true;
    PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
    ASSERT_TRUE(Grabo(QStringLiteral("ANA"), QStringLiteral("D01"), {QStringLiteral("S0001")},
                      QStringLiteral("N")));
    ASSERT_TRUE(Elimino(QStringLiteral("ANA"), QStringLiteral("D01")));
    EXPECT_TRUE(Sectores(QStringLiteral("ANA"), QStringLiteral("D01")).isEmpty());
    Recordset rst;
    ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT OPERACION, CLAVE FROM AUDITA WHERE MENU='UD' ORDER BY SECUENCIA"),
        rst, 3, 2);
    QStringList filas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        filas << rst.Texto(QStringLiteral("OPERACION")) + rst.Texto(QStringLiteral("CLAVE"));
    EXPECT_EQ(filas, (QStringList{QStringLiteral("NANAD01"), QStringLiteral("EANAD01")}));
    {
        // The audit row is written before the delete, in the same transaction.
        ASSERT_TRUE(Grabo(QStringLiteral("ANA"), QStringLiteral("D01"), {QStringLiteral("S0001")},
                          QStringLiteral("N")));
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_FALSE(Elimino(QStringLiteral("ANA"), QStringLiteral("D01")));
    }
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 3);
    EXPECT_EQ(Sectores(QStringLiteral("ANA"), QStringLiteral("D01")),
              QStringList{QStringLiteral("S0001")});
}

TMOX_MOTORES_DE_PRUEBA(Relacion);

} // namespace
