// The transitory payment order export, the company on SQLite and on PostgreSQL: the branch
// completed to four digits, only the orders of that branch with items copied and stamped, the
// others left unsent, a second run finding nothing new, and the window's branch.

#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "EditFecha.h"
#include "FRMGeneracionSucursal.h"
#include "FRMPathBD.h"
#include "GeneracionODPT.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

using Consolidador::GeneracionODPT;
using Consolidador::PasoExportacion;

class GeneracionDeOrdenesTransitorias : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        // Two orders of branch 0002 (one without items), one of branch 0012, one of another day.
        for (const char *fila :
             {"('P01','000200000001','2026-12-01')", "('P01','000200000002','2026-12-01')",
              "('P02','001200000003','2026-12-01')", "('P01','000200000004','2026-12-05')"})
            ejecuto(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES ") +
                    QString::fromLatin1(fila));
        for (const char *fila :
             {"('P01','000200000001','0001',10)", "('P01','000200000001','0002',20)",
              "('P02','001200000003','0001',30)", "('P01','000200000004','0001',40)"})
            ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,IMPORTE) VALUES ") +
                    QString::fromLatin1(fila));
        ASSERT_TRUE(abroTemporaria("G"));
    }

    PasoExportacion::Fin exporto(GeneracionODPT &ordenes, const char *sucursal)
    {
        PasoExportacion paso(QStringLiteral("Generación de Ordenes de Pago Transitorias"));
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        return ordenes.Corro(paso, {QDate(2026, 12, 1), QDate(2026, 12, 1),
                                    QString::fromLatin1(sucursal), QStringLiteral("S")});
    }
    QStringList sellados()
    {
        return columna(QStringLiteral(
            "SELECT NUMERO FROM OPCABEZA WHERE FECTRANS IS NOT NULL ORDER BY NUMERO"));
    }
};

TEST_P(GeneracionDeOrdenesTransitorias, LaSucursalSeCompletaYSoloSuOrdenConItemsSeCopiaYSella)
{
    EXPECT_EQ(GeneracionODPT::Sucursal(QStringLiteral("2")), QStringLiteral("0002"));
    EXPECT_EQ(GeneracionODPT::Sucursal(QStringLiteral("12")), QStringLiteral("0012"));
    EXPECT_EQ(GeneracionODPT::Sucursal(QStringLiteral("0002")), QStringLiteral("0002"));
    EXPECT_TRUE(GeneracionODPT::Sucursal(QStringLiteral("  ")).isEmpty());

    GeneracionODPT ordenes;
    ASSERT_EQ(exporto(ordenes, "2"), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(ordenes.Copiadas(), 1);
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NUMERO FROM OPCABEZA")),
              QStringList{QStringLiteral("000200000001")});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NUMERO || '/' || ITEM FROM OPITEMS ORDER BY ITEM")),
              (QStringList{"000200000001/0001", "000200000001/0002"}));
    // The order without items and the other branch's stay unsent.
    EXPECT_EQ(sellados(), QStringList{QStringLiteral("000200000001")});

    // Every branch: the other branch's order now; the one without items never.
    GeneracionODPT todas;
    dialogos.respondo(Dialogos::Respuesta::No); // keep the file's rows
    ASSERT_EQ(exporto(todas, ""), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(todas.Copiadas(), 1);
    EXPECT_EQ(sellados(), (QStringList{"000200000001", "001200000003"}));
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM OPITEMS")), QStringList{"3"});
}

TEST_P(GeneracionDeOrdenesTransitorias, LaVentanaCompletaLaSucursalYCorre)
{
    const std::unique_ptr<Consolidador::FRMGeneracionSucursal> propia(
        Consolidador::FRMGeneracionSucursal::OrdenesPago());
    Consolidador::FRMGeneracionSucursal &ventana = *propia;
    ventana.show();
    ventana.DesdeFecha()->setValor(QDate(2026, 12, 1));
    ventana.HastaFecha()->setValor(QDate(2026, 12, 1));
    ventana.Sucursal()->setText(QStringLiteral("12"));
    Consolidador::ConexionTemporaria->CloseDB();
    alMostrarse<Consolidador::FRMPathBD>(
        [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
    dialogos.respondo(Dialogos::Respuesta::Si); // the file there is deleted
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ventana.BotonAceptar()->click();
    EXPECT_EQ(ventana.Final(), PasoExportacion::Fin::Terminado)
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ventana.Sucursal()->text(), QStringLiteral("0012"));
    EXPECT_EQ(sellados(), QStringList{QStringLiteral("001200000003")});
}

TMOX_MOTORES_DE_PRUEBA(GeneracionDeOrdenesTransitorias);

} // namespace
