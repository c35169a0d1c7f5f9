// The purchase order export and import, the company on SQLite and on PostgreSQL: only the
// pending items travel, an order with nothing pending is stamped and stays home, the supplier
// range; on import the duplicate check, the articles the items name created with their
// description, and a second run finding every order there.

#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "OrdenesCompra.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

namespace {

using Consolidador::PasoExportacion;
namespace OrdenesCompra = Consolidador::OrdenesCompra;

// Sends purchase orders from the company to the intermediate database and brings them from it into
// the company, checking what each side holds afterwards. SetUp opens the file for export;
// enEmpresa fills the company for the export test, while the import test writes its orders
// straight into the file, closes it and opens it again with "A" before running the step. The
// import runs twice over the same file, so its second pass meets the orders that the first one
// left.
class OrdenesDeCompraConsolidadas : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
    }
    // Order 1 of P01 with a line pending and one received; order 2 of P01 all received; order 3
    // of P05.
    void enEmpresa()
    {
        for (const char *fila :
             {"('P01','000000000001','2026-12-01')", "('P01','000000000002','2026-12-01')",
              "('P05','000000000003','2026-12-01')"})
            ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES ") +
                    QString::fromLatin1(fila));
        // A line is pending while CANTPED exceeds CANTREC: 10 against 4 leaves 6 to come, 5
        // against 5 and 3 against 3 leave nothing, and 1 against 0 leaves the whole line.
        for (const char *fila :
             {"('P01','000000000001','0001','A1',10,4)", "('P01','000000000001','0002','A2',5,5)",
              "('P01','000000000002','0001','A1',3,3)", "('P05','000000000003','0001','A1',1,0)"})
            ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,"
                                   "CANTREC) VALUES ") +
                    QString::fromLatin1(fila));
    }
};

TEST_P(OrdenesDeCompraConsolidadas, SoloLoPendienteViajaYCadaOrdenLeidaSeSella)
{
    enEmpresa();
    OrdenesCompra::Generacion ordenes;
    PasoExportacion paso(QStringLiteral("Generación de Ordenes de Compras"));
    // The answer is given before the step starts, because Corro returns only once its closing
    // message has been answered.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    // The lower supplier bound is empty and the upper one is P01, so P05 falls outside. Both dates
    // are the day on which the three orders were issued, so only the supplier leaves one out.
    ASSERT_EQ(ordenes.Corro(paso, {{},
                                   QStringLiteral("P01"),
                                   QDate(2026, 12, 1),
                                   QDate(2026, 12, 1),
                                   QStringLiteral("S")}),
              PasoExportacion::Fin::Terminado);
    // Counts the orders that travelled, not those read: one here, although two are stamped below.
    EXPECT_EQ(ordenes.Copiadas(), 1);
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NUMERO FROM OCCABEZA")),
              QStringList{QStringLiteral("000000000001")});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NUMERO || '/' || ITEM FROM OCITEMS")),
              QStringList{QStringLiteral("000000000001/0001")});
    // The order with nothing pending is stamped too; the other supplier's is outside the range.
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM OCCABEZA WHERE FECTRANS IS NOT NULL "
                                     "ORDER BY NUMERO")),
              (QStringList{"000000000001", "000000000002"}));
}

TEST_P(OrdenesDeCompraConsolidadas, LasQueFaltanLleganConSusArticulosYUnaSegundaVezNinguna)
{
    // A1 and order 9 exist in the company beforehand: one is an article that must not be created
    // again, the other an order that must be refused.
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
    ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES "
                           "('P01','000000000009','2026-12-01')"));
    // No export runs in this test, so the file's tables are created here before rows go in.
    ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("OCCABEZA")), QStringLiteral("S"));
    ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("OCITEMS")), QStringLiteral("S"));
    for (const char *fila :
         {"('P01','000000000001','2026-12-01')", "('P01','000000000009','2026-12-01')"})
        enTemporaria(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES ") +
                     QString::fromLatin1(fila));
    // Three cases in one order: N1 is unknown and has a description, A1 is known and has none, N2
    // is unknown and has none. N1 is created as Arandela, A1 keeps Tornillo, and N2 gets the fixed
    // text checked below.
    for (const char *fila :
         {"('P01','000000000001','0001','N1','Arandela',10,0)",
          "('P01','000000000001','0002','A1','',5,0)", "('P01','000000000001','0003','N2','',5,0)"})
        enTemporaria(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,DESCART,"
                                    "CANTPED,CANTREC) VALUES ") +
                     QString::fromLatin1(fila));
    Consolidador::ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abroTemporaria("A"));
    OrdenesCompra::Actualizacion ordenes;
    // Every article created is told, not only the last item's.
    EXPECT_EQ(notasDeImportacion(QStringLiteral("Actualización de Ordenes de Compras"),
                                 ordenes.Paso(), QStringLiteral("NUMERO")),
              (QStringList{"000000000001 Alta de Articulo [N1]; Alta de Articulo [N2]",
                           "000000000009 Alta Duplicada"}));
    // Counts orders, not articles: one order came in, although two articles were created for it.
    EXPECT_EQ(ordenes.Altas(), 1);
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO || ' ' || DESCRIP FROM ARTICULO ORDER BY "
                                     "NUMERO")),
              (QStringList{"A1 Tornillo", "N1 Arandela", "N2 ALTA POR CONSOLIDACION"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM OCITEMS")), QStringList{"3"});
    // The company holds two orders by now, and just one carries the stamp.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM OCCABEZA WHERE FECTRANS IS NOT NULL")),
              QStringList{"1"});

    // A new object, so nothing that the first run counted or noted is carried over. Both orders of
    // the file are in the company now, hence two refusals, and the items stay at three.
    OrdenesCompra::Actualizacion otra;
    EXPECT_EQ(notasDeImportacion(QStringLiteral("Actualización de Ordenes de Compras"), otra.Paso(),
                                 QStringLiteral("NUMERO"))
                  .filter(QStringLiteral("Alta Duplicada"))
                  .size(),
              2);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM OCITEMS")), QStringList{"3"});
}

TMOX_MOTORES_DE_PRUEBA(OrdenesDeCompraConsolidadas);

} // namespace
