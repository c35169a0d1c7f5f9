// The supplier assignment window offscreen, on each engine: empty until "&Aceptar" lists the
// buyer's items, the current item's proposed and assigned suppliers in the manual panel, a
// supplier of the relation assigned and removed again, the automatic run over the items
// selected, and "Seleccionar" refused for an article kept to its relation.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaAuditada.h"
#include "FRMAsignacionProveedores.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "RotulosDePrueba.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Dialogos::Respuesta;

// Runs one long scenario against a real database: the fixture fills articles, suppliers, a
// relation and a request with two items, and the test drives the window through Procesar codes and
// reads its grids back. The state is cumulative, since the hand-made assignment must be removed
// before the automatic run, and the final listing depends on what that run stored. DatosGenerales
// and PerfilUsuario are globals that the window works from, so SetUp sets them before a window
// exists and TearDown puts them back.
class VentanaAsignacionProveedores : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or fatal failure in the base SetUp only returns from the base, so it has to be
        // asked for here before the tables are touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Copied before the two dates are changed, so that TearDown can give the next test the
        // values it had.
        m_datos.emplace(DatosGenerales);
        DatosGenerales.PeriodoStock.IngresoDesde = {2026, 5, 1};
        DatosGenerales.PeriodoStock.IngresoHasta = {2026, 5, 31};
        PerfilUsuario = QStringLiteral("COMPRAS");
        // A1 names 0000002 as its own supplier while its relation row below names 0000001. The
        // manual and the automatic assignment therefore leave different codes, and neither can
        // pass for the other.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PROVEEDOR) VALUES "
                               "('A1','Tornillo','0000002')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,RELACION) VALUES "
                               "('A2','Tuerca','S')"));
        for (const char *p : {"0000001", "0000002"})
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('%1',"
                                   "'Proveedor %1')")
                        .arg(QLatin1String(p)));
        ejecuto(QStringLiteral("INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,PRECIO) "
                               "VALUES ('0000001','A1','2026-01-15',3.5)"));
        // The issue date, 10 May, lies inside the period set above, 1 to 31 May, which the window
        // takes as its default range.
        ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,FECEMISION,REQAPROB2) "
                               "VALUES ('D01','00000001','2026-05-10','N')"));
        // COMPRADOR equals the PerfilUsuario set above, as the window lists the buyer's items.
        for (const auto &[item, articulo] : {std::pair{"01", "A1"}, std::pair{"02", "A2"}})
            ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,"
                                   "BULTOS,CANTIDAD,COMPRADOR) VALUES ('D01','00000001','%1','%2',"
                                   "1,12,'COMPRAS')")
                        .arg(QLatin1String(item), QLatin1String(articulo)));
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        // Empty when SetUp returned early; googletest calls TearDown even then, so nothing is
        // restored that was never saved.
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaAuditada::TearDown();
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    static void abro(FRMAsignacionProveedores &v)
    {
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    static QStringList columnaDe(BrowseGrid *g, const char *campo)
    {
        QStringList l;
        // A grid without a model gives an empty list, the same as one without rows. Values are
        // trimmed so that padding from fixed-width columns does not count in the comparisons.
        if (const ModeloGrilla *m = g->Modelo())
            for (int f = 0; f < m->rowCount(); ++f)
                l << m->Valor(f, QString::fromLatin1(campo)).toString().trimmed();
        return l;
    }

    // The word struct is needed because a variable of the same name hides the type.
    std::optional<struct DatosGenerales> m_datos;
};

TEST_P(VentanaAsignacionProveedores, AsignoQuitoYAsignoAutomaticamente)
{
    FRMAsignacionProveedores v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    abro(v);
    EXPECT_EQ(v.Items()->CantidadFilas(), 0) << "empty until asked";
    EXPECT_EQ(v.findChild<EditFecha *>(QStringLiteral("TXTDesde"))->Valor(), QDate(2026, 5, 1));
    v.Procesar(QStringLiteral("M"));
    EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("Panel1"))->isVisible())
        << "no item, no command";
    auto *condicion = v.findChild<ComboMultiColumna *>(QStringLiteral("COMCondicion"));
    EXPECT_EQ(condicion->currentText(), QStringLiteral("No Asignados"));
    // Index 0 lists items with or without a supplier; index 2, used at the end, is "No Asignados".
    condicion->setCurrentIndex(0);
    v.Listo();
    ASSERT_EQ(columnaDe(v.Items(), "ITEM"),
              (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    v.Items()->VoyAFila(0);
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("A1 - Tornillo"));
    EXPECT_EQ(columnaDe(v.Relacion(), "NUMERO"), QStringList{QStringLiteral("0000001")});
    EXPECT_FALSE(v.ArticuloRelacionado());

    v.Procesar(QStringLiteral("M"));
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("Panel1"))->isVisible());
    v.Relacion()->VoyAFila(0);
    // The first "N" assigns the current row of the relation; the second finds 0000001 already
    // there, so it only gives the message and the item still has one line.
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(columnaDe(v.Asignados(), "PROVEEDOR"), QStringList{QStringLiteral("0000001")});
    v.Procesar(QStringLiteral("N"));
    EXPECT_TRUE(
        dialogos.textos().contains(QStringLiteral("Ya esta asignado el Proveedor 0000001.")));
    // Back to the items: the item's lines under them.
    v.VuelvoALosItems();
    EXPECT_EQ(columnaDe(v.Lineas(), "PROVEEDOR"), QStringList{QStringLiteral("0000001")});
    v.Procesar(QStringLiteral("M"));
    v.Asignados()->VoyAFila(0);
    // The answer is set before the command, because the question is asked and answered inside
    // Procesar.
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_TRUE(columnaDe(v.Asignados(), "PROVEEDOR").isEmpty());
    v.VuelvoALosItems();
    EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("Panel1"))->isVisible());

    // "No Asignados" after the automatic run over both: the article's supplier for A1, none for
    // A2, and A1 drops out of the list.
    v.Items()->SeleccionoFilas({0, 1});
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("I"));
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Proceso Terminado")));
    // Item and supplier read as one text: "01" followed by "0000002". A single row also proves
    // that A2, selected too, was given nobody and that the line removed by hand is really gone
    // from the table.
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM || PROVEEDOR FROM REQPROV")),
              QStringList{QStringLiteral("010000002")});
    condicion->setCurrentIndex(2);
    v.Listo();
    EXPECT_EQ(columnaDe(v.Items(), "ITEM"), QStringList{QStringLiteral("02")});
    // An article kept to its relation takes no supplier from the lookup.
    v.Items()->VoyAFila(0);
    EXPECT_TRUE(v.ArticuloRelacionado());
    // Forgets the earlier messages, so that the empty list below speaks only of "C".
    dialogos.olvido();
    v.Procesar(QStringLiteral("C"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // The one row is A1's from the automatic run.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM REQPROV")).value(0),
              QStringLiteral("1"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaAsignacionProveedores);

} // namespace
