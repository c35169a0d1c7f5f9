// The user-department relation, on SQLite and on PostgreSQL: a save writes what it changed of
// the relation's rows, all of it or none, keeps another workstation's sectors, names with
// apostrophes are only characters, and a delete leaves its audit row.

#include "Auditoria.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "OtroPuesto.h"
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

TEST_P(Relacion, GrabarDejaEnLaRelacionLosSectoresElegidos)
{
    const QString usuario = QStringLiteral("O'NEIL");
    const QString depto = QStringLiteral("D'01");
    FilasHijas una = Filas();
    FilasHijas otra = Filas();
    ASSERT_TRUE(Grabo(usuario, depto,
                      {QStringLiteral("S0001 Ventas"), QStringLiteral("S'002 Caja"),
                       QStringLiteral("S0003 Depósito")},
                      QStringLiteral("N"), una));
    ASSERT_TRUE(Grabo(usuario, QStringLiteral("D02"), {QStringLiteral("S0001")},
                      QStringLiteral("N"), otra));
    EXPECT_EQ(
        Sectores(usuario, depto),
        (QStringList{QStringLiteral("S'002"), QStringLiteral("S0001"), QStringLiteral("S0003")}));
    ASSERT_TRUE(Grabo(usuario, depto, {QStringLiteral("S0003")}, QStringLiteral("M"), una));
    EXPECT_EQ(Sectores(usuario, depto), QStringList{QStringLiteral("S0003")});
    EXPECT_EQ(Sectores(usuario, QStringLiteral("D02")), QStringList{QStringLiteral("S0001")});
    // Each statement of the save refused in turn: the relation keeps its rows, and the rows
    // known stay those it has, so that the next attempt writes the same differences.
    for (int n = 1;; ++n) {
        bool grabado = false;
        bool fallo = false;
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            grabado = bool(Grabo(usuario, depto, {QStringLiteral("S0001"), QStringLiteral("S0002")},
                                 QStringLiteral("M"), una));
            fallo = falla.fallo();
        }
        if (!fallo) {
            EXPECT_TRUE(grabado);
            break;
        }
        EXPECT_FALSE(grabado) << n;
        EXPECT_EQ(Sectores(usuario, depto), QStringList{QStringLiteral("S0003")}) << n;
    }
    EXPECT_EQ(Sectores(usuario, depto),
              (QStringList{QStringLiteral("S0001"), QStringLiteral("S0002")}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("RUDITEMS")), 3);
}

// Two workstations change one relation, each as it showed it: the sector the other added stays
// besides the one this workstation removed.
TEST_P(Relacion, UnSectorQueOtroPuestoAgregoEntretantoQueda)
{
    const QString usuario = QStringLiteral("ANA");
    const QString depto = QStringLiteral("D01");
    FilasHijas mostrada = Filas();
    ASSERT_TRUE(Grabo(usuario, depto, {QStringLiteral("S0001"), QStringLiteral("S0002")},
                      QStringLiteral("N"), mostrada));
    ASSERT_EQ(Leo(mostrada, usuario, depto),
              (QStringList{QStringLiteral("S0001"), QStringLiteral("S0002")}));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    otro.actuo([&] {
        FilasHijas suya = Filas();
        QStringList sectores = Leo(suya, usuario, depto);
        sectores << QStringLiteral("S0003");
        ASSERT_TRUE(Grabo(usuario, depto, sectores, QStringLiteral("M"), suya));
    });
    ASSERT_TRUE(Grabo(usuario, depto, {QStringLiteral("S0001")}, QStringLiteral("M"), mostrada));
    EXPECT_EQ(Sectores(usuario, depto),
              (QStringList{QStringLiteral("S0001"), QStringLiteral("S0003")}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Relacion, EliminarDejaSuAuditoria)
{
    ControlDeClaves = true;
    DatosGenerales.Audit = true;
    PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
    FilasHijas leidas = Filas();
    ASSERT_TRUE(Grabo(QStringLiteral("ANA"), QStringLiteral("D01"), {QStringLiteral("S0001")},
                      QStringLiteral("N"), leidas));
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
        leidas.Olvido();
        ASSERT_TRUE(Grabo(QStringLiteral("ANA"), QStringLiteral("D01"), {QStringLiteral("S0001")},
                          QStringLiteral("N"), leidas));
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_FALSE(Elimino(QStringLiteral("ANA"), QStringLiteral("D01")));
    }
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 3);
    EXPECT_EQ(Sectores(QStringLiteral("ANA"), QStringLiteral("D01")),
              QStringList{QStringLiteral("S0001")});
}

TMOX_MOTORES_DE_PRUEBA(Relacion);

} // namespace
