// The control-number window on each engine: rows newest first, the selected ones deleted in
// selection order with an audit row each, all of them with one audit row, and a failure half-way
// rolled back.

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FRMNumeroControl.h"
#include "NumerosControl.h"
#include "Recordset.h"

#include <gtest/gtest.h>

namespace {

class NumerosDeControl : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *fecha :
             {"2026-01-01 10:00:00", "2026-01-03 10:00:00", "2026-01-02 10:00:00"})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CONTROL (FECHA,USUARIO,CODIGO) VALUES (?,'ANA','F1')"),
                {QDateTime::fromString(QString::fromLatin1(fecha),
                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"))}));
    }
    QStringList claves()
    {
        return columna(QStringLiteral("SELECT CLAVE FROM AUDITA ORDER BY SECUENCIA"));
    }
};

TEST_P(NumerosDeControl, SelectedRowsGoInSelectionOrderWithAnAuditRowEach)
{
    FRMNumeroControl ventana;
    BrowseGrid &grilla = *ventana.Tabla();
    ASSERT_EQ(grilla.CantidadFilas(), 3);
    // Newest first: 2, 3, 1.
    EXPECT_EQ(grilla.Texto(0, 0), QStringLiteral("2"));
    EXPECT_EQ(grilla.Texto(2, 0), QStringLiteral("1"));
    grilla.SeleccionoFilas({2, 0});
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana.ProcesoOpcion(QStringLiteral("E"));
    EXPECT_EQ(columna(QStringLiteral("SELECT CONTROL FROM CONTROL")),
              QStringList{QStringLiteral("3")});
    EXPECT_EQ(claves(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || OPERACION || TABLA FROM AUDITA")).first(),
              QStringLiteral("NCECONTROL"));
    // A "No" deletes nothing; "Eliminar Todos" writes one audit row with an empty key.
    dialogos.respondo(Dialogos::Respuesta::No);
    ventana.ProcesoOpcion(QStringLiteral("M"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana.ProcesoOpcion(QStringLiteral("M"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 0);
    EXPECT_EQ(claves(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QString()}));
    // With no rows the choices do nothing and ask nothing.
    dialogos.olvido();
    ventana.ProcesoOpcion(QStringLiteral("E"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// The audit row refused by the database (its table gone) holds no delete back: the numbers are
// deleted all the same, and the refusal told.
TEST_P(NumerosDeControl, ARefusedAuditRowStopsNoDelete)
{
    ejecuto(QStringLiteral("DROP TABLE AUDITA"));
    dialogos.olvido();
    EXPECT_TRUE(NumerosControl::Elimino({1, 2}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 1);
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit row is told";
    EXPECT_TRUE(NumerosControl::EliminoTodos());
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 0);
}

// A selected number another workstation deleted meanwhile is told as gone: the deletions and
// audit rows written before it are rolled back.
TEST_P(NumerosDeControl, ANumberDeletedMeanwhileIsToldAndTheOthersStay)
{
    ejecuto(QStringLiteral("DELETE FROM CONTROL WHERE CONTROL = 2"));
    dialogos.olvido();
    EXPECT_FALSE(NumerosControl::Elimino({1, 2, 3}));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("El registro ya no existe"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 2);
    EXPECT_TRUE(claves().isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(NumerosDeControl);

} // namespace
