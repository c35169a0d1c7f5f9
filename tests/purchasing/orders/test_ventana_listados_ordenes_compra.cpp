// The purchase-order listings window on each engine: the frames each kind opens and the level
// of the reception sheets, the sizes only where the company keeps them, the refusals before the
// output is asked for, and a cancel asked while the listing runs.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EstacionDePrueba.h"
#include "FRMListadosOrdenesCompras.h"
#include "ListadoDePrueba.h"
#include "MDIMenuPrincipal.h"
#include "ParametrosConsulta.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Fixture for every test below. SetUp overwrites process-wide settings and loads one order, and
// TearDown puts the settings back, so that no test sees what another one left.
class VentanaListadosOrdenesCompra : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here. Leaving before the copy is taken keeps m_datos empty, which tells
        // TearDown that there is nothing to restore.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy has to come before the first assignment to the globals, or TearDown would
        // restore the test values.
        m_datos.emplace(DatosGenerales);
        m_talle = Gestion().Talle;
        DatosGenerales.NMOD.clear();
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Metalurgica Andes')"));
        // Both dates of the order fall inside the March period set above, which the window takes
        // as its initial range.
        ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,FECEMISION,"
                               "FECRECEP,CONGELA,MONEDAINGR) VALUES ('0000001','000100000001',"
                               "'OC','2026-03-10','2026-03-20','S','L')"));
        // Items are numbered with three digits, 1 as 001 and 40 as 040, and the cancel test looks
        // for 040 as proof that the listing reached its end. A failed insert ends SetUp at once.
        for (int n = 1; n <= 40; ++n)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRECIO,"
                               "CANTPED,CANTREC,BULTPED,BULTREC,CUMPLIDO) VALUES ('0000001',"
                               "'000100000001',?,'A00001',10,1,0,1,0,'N')"),
                {QString::number(n).rightJustified(3, QLatin1Char('0'))}));
    }
    void TearDown() override
    {
        if (m_datos) {
            DatosGenerales = *m_datos;
            Gestion().Talle = m_talle;
        }
        EstacionDePrueba::TearDown();
    }
    // Finds a control by object name; the type must match as well, or the result is null.
    template <class T> static T *control(const QWidget &v, const char *nombre)
    {
        return v.findChild<T *>(QLatin1String(nombre));
    }
    // Tells whether the frame with that title is enabled. A title that is not found adds a failure
    // besides returning false, so an EXPECT_FALSE on a renamed frame cannot pass unnoticed. Titles
    // are read as UTF-8 because some carry accents.
    static bool marco(const QWidget &v, const char *titulo)
    {
        for (QGroupBox *g : v.findChildren<QGroupBox *>())
            if (g->title() == QString::fromUtf8(titulo))
                return g->isEnabled();
        ADD_FAILURE() << "no frame " << titulo;
        return false;
    }
    // The struct keyword is needed because the global variable of the same name hides the type.
    std::optional<struct DatosGenerales> m_datos;
    bool m_talle = false;
};

TEST_P(VentanaListadosOrdenesCompra, TheKindOpensItsFramesAndTheReceptionSheetItsLevel)
{
    Gestion().Talle = true;
    FRMListadosOrdenesCompras v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listados de Ordenes de Compras"));
    auto *tipo = control<ComboMultiColumna>(v, "COMTipo");
    auto *nivel = control<QSpinBox>(v, "SPNNivel");
    EXPECT_EQ(tipo->Valor(), QStringLiteral("2"));
    EXPECT_EQ(v.Pedido().desde, QDate(2026, 3, 1)) << "the stock period";
    EXPECT_EQ(v.Pedido().hasta, QDate(2026, 3, 31));
    EXPECT_EQ(v.Pedido().cantidad, QStringLiteral("P"));
    control<EditTexto>(v, "TXTCampo4")->setText(QStringLiteral("A00001"));
    nivel->setValue(3);
    // The order of the cases matters, since one window goes through them all. The level starts at
    // 3, kind 5 keeps it, kind 6 closes it and drops it to 1, and kind 3 opens it again still at
    // 1: the 3 does not come back.
    const struct
    {
        const char *tipo;
        bool articulo, nivel;
        int valorNivel;
    } casos[] = {{"5", true, true, 3}, {"6", false, false, 1}, {"3", false, true, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        tipo->setValor(QLatin1String(c.tipo));
        EXPECT_EQ(marco(v, "Artículo"), c.articulo);
        EXPECT_EQ(nivel->isEnabled(), c.nivel);
        EXPECT_EQ(nivel->value(), c.valorNivel);
    }
    // The article range stays typed but lists nothing outside its kind.
    EXPECT_EQ(control<EditTexto>(v, "TXTCampo4")->text(), QStringLiteral("A00001"));
    EXPECT_TRUE(v.Pedido().desdeArticulo.isEmpty());
    // The quantity of the sizes only with the sizes listed.
    auto *talles = control<QCheckBox>(v, "CHKListaTalles");
    auto *cantidad = control<ComboMultiColumna>(v, "COMCantidad");
    EXPECT_TRUE(marco(v, "Talles"));
    EXPECT_FALSE(cantidad->isEnabled());
    talles->setChecked(true);
    EXPECT_TRUE(cantidad->isEnabled());
    EXPECT_TRUE(v.Pedido().talles);
}

TEST_P(VentanaListadosOrdenesCompra, WithoutSizesTheSizesCannotBeListed)
{
    Gestion().Talle = false;
    FRMListadosOrdenesCompras v;
    EXPECT_FALSE(marco(v, "Talles"));
    // setChecked works on a disabled box too, so the tick does go in and it is the request that
    // has to leave the sizes out.
    control<QCheckBox>(v, "CHKListaTalles")->setChecked(true);
    EXPECT_FALSE(v.Pedido().talles);
}

TEST_P(VentanaListadosOrdenesCompra, RefusalsLeaveTheWindowIdleWithNothingPrinted)
{
    const QString archivo = m_dir.filePath(QStringLiteral("ordenes"));
    {
        FRMListadosOrdenesCompras v;
        v.show();
        control<EditFecha>(v, "TXTDesdeFecha")->setValor(QDate(2026, 3, 31));
        control<EditFecha>(v, "TXTHastaFecha")->setValor(QDate(2026, 3, 1));
        // A marker value: it survives only if Acepto returns before anything rewrites
        // CodigoConsulta.
        CodigoConsulta = QStringLiteral("x");
        v.Acepto();
        // Fatal on purpose, since the next check indexes the first dialog.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("La Fecha Hasta es Menor a la Desde."));
        EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not asked";
        EXPECT_TRUE(control<EditFecha>(v, "TXTHastaFecha")->hasFocus());
    }
    {
        FRMListadosOrdenesCompras v;
        v.show();
        // The answer has to be in place before Acepto, which asks for the output during the call.
        // Here the question gets no output, so no file may appear and the accept button must be
        // usable again.
        ListadoDePrueba::RespondoSalida(std::nullopt);
        v.Acepto();
        EXPECT_FALSE(QFile::exists(archivo + QStringLiteral(".txt")));
        EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
        // Twelve z, as long as the order number 000100000001 and sorting after any digit.
        EXPECT_EQ(control<EditTexto>(v, "TXTCampo3")->text(), QStringLiteral("zzzzzzzzzzzz"))
            << "an empty upper number shows that it lists every number";
    }
}

TEST_P(VentanaListadosOrdenesCompra, CancellingWhileTheListingRunsAsksAndOnlyYesStopsIt)
{
    const QString archivo = m_dir.filePath(QStringLiteral("ordenes"));
    FRMListadosOrdenesCompras v;
    v.show();
    // Runs the whole listing on the same window, answering the cancel question as told, and gives
    // the text listed or nothing if it was dropped.
    const auto corro = [&](Dialogos::Respuesta respuesta) {
        return ListadoDePrueba::CanceloAlEmpezar(
            v, [&v] { v.Acepto(); }, dialogos, archivo, respuesta);
    };
    // Yes goes first, so the No run also shows that the window can list again after a cancelled
    // run.
    EXPECT_FALSE(corro(Dialogos::Respuesta::Si)) << "a cancelled listing is dropped";
    const std::optional<QByteArray> completo = corro(Dialogos::Respuesta::No);
    ASSERT_TRUE(completo);
    EXPECT_TRUE(completo->contains("TOTAL GENERAL"));
    EXPECT_TRUE(completo->contains(" 040 A00001")) << "No goes on to the last item";
}

TEST_P(VentanaListadosOrdenesCompra, EachPurchaseListingMenuEntryOpensItsWindow)
{
    MDIMenuPrincipal principal;
    const struct
    {
        int arreglo, indice;
        const char *titulo;
    } casos[] = {{27, 2, "Listados de Ordenes de Compras"},
                 {25, 5, "Listados de Items de Recepción"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo);
        QString titulo;
        // Registered before the trigger, since the title is compared as soon as trigger returns.
        // The handler closes the window itself, and if none opens the title stays empty and the
        // comparison fails.
        alMostrarse<VentanaListado>([&titulo](VentanaListado *v) {
            titulo = v->windowTitle();
            v->close();
        });
        QAction *item = principal.Item(c.arreglo, c.indice);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(MDIMenuPrincipal::Disponible(item));
        item->trigger();
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
    }
}

// TEST_P only defines the bodies; this instantiates them for the test engines, and without it none
// would run.
TMOX_MOTORES_DE_PRUEBA(VentanaListadosOrdenesCompra);

} // namespace
