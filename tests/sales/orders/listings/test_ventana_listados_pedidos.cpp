// The order listings window on each engine: the menu entries that open it in their modes, the
// fields each kind opens, a user bound to a seller, the refusals before the output is asked for,
// the installations' questions, and a cancel asked while the listing runs.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EstacionDePrueba.h"
#include "FRMContrasenia.h"
#include "FRMListadosPedidos.h"
#include "ListadoDePrueba.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test starts from one customer with one order of forty items, dated 10 March 2026 and so
// inside the March entry period set here. The tests change settings shared by the whole process,
// so SetUp keeps a copy and TearDown puts it back; otherwise an installation such as NANS would
// stay on for the next test.
class VentanaListadosPedidos : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, so it is looked for
        // here. Leaving early keeps m_datos empty, which TearDown takes as nothing to restore.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NMOD.clear();
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
        PerfilUsuario.clear();
        // The states, transports and conditions of sale the range combos offer.
        filaTablas(QStringLiteral("SI04101"), funcionTablas({{1, "Pendiente"}}));
        filaTablas(QStringLiteral("SI071001"), funcionTablas({{1, "Expreso Sur"}}));
        filaTablas(QStringLiteral("SI08101"), funcionTablas({{1, "Cuenta Corriente"}}));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Almacen Norte')"));
        ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,FECEMISION,"
                               "FECRECEP,CONGELA,ESTADO,TRANSPORTE,CONDVENTA) VALUES ('P',"
                               "'0000001','000100000001','FA','2026-03-10','2026-03-20','S','01',"
                               "'001','01')"));
        // ITEM is text of three digits: 1 is stored as 001 and 40 as 040. The first insert that
        // fails ends SetUp, and the test body is not run on a shorter order.
        for (int n = 1; n <= 40; ++n)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,"
                               "CANTPED,BULTPED,CUMPLIDO) VALUES ('P','0000001','000100000001',?,"
                               "'A00001',10,1,1,'N')"),
                {QString::number(n).rightJustified(3, QLatin1Char('0'))}));
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        PerfilUsuario.clear();
        EstacionDePrueba::TearDown();
    }
    // The window in the mode the menu would give it.
    static std::unique_ptr<FRMListadosPedidos> ventana(const char *modo = "P")
    {
        // The constructor takes no argument: the mode reaches the window through the global
        // ParametroFormulario, which has to be set before it is built.
        ParametroFormulario = QLatin1String(modo);
        return std::make_unique<FRMListadosPedidos>();
    }
    template <class T> static T *control(const QWidget &v, const char *nombre)
    {
        return v.findChild<T *>(QLatin1String(nombre));
    }
    // The word struct is needed because the global variable of the same name hides the type.
    std::optional<struct DatosGenerales> m_datos;
};

// Triggers the entries on the main menu itself. The callback runs when the window appears, copies
// out what is compared and closes it, so the expectations after the trigger work on copies and not
// on the window.
TEST_P(VentanaListadosPedidos, EachMenuEntryOpensTheWindowInItsMode)
{
    MDIMenuPrincipal principal;
    const struct
    {
        int arreglo;
        const char *titulo;
        QStringList cantidades;
    } casos[] = {
        {46, "Listado de Pedidos", {"P", "F", "A", "E", "R"}},
        {48, "Listado de Remitos", {"F", "E"}},
        {410, "Listado de Presupuestos", {"P", "F", "E"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo);
        QString titulo, elegida;
        QStringList cantidades;
        alMostrarse<FRMListadosPedidos>([&](FRMListadosPedidos *v) {
            titulo = v->windowTitle();
            auto *cantidad = control<ComboMultiColumna>(*v, "COMCantidad");
            // The columns of a row are separated by semicolons and the code comes first, so a row
            // beginning "P;" adds P. The order of the rows is compared too.
            for (int i = 0; i < cantidad->ListCount(); ++i)
                cantidades << cantidad->List(i).section(QLatin1Char(';'), 0, 0);
            elegida = cantidad->Valor();
            v->close();
        });
        QAction *item = principal.Item(c.arreglo, 2);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(MDIMenuPrincipal::Disponible(item));
        item->trigger();
        EXPECT_EQ(titulo, QLatin1String(c.titulo));
        EXPECT_EQ(cantidades, c.cantidades);
        EXPECT_EQ(elegida, QStringLiteral("E")) << "every mode starts on the pending quantity";
    }
}

// The window starts on kind 2, with the article range and the level closed and the sale condition
// open. The cases run in this order on one window: the level set to 3 has to survive the step to
// kind 5, which opens it, fall back to 1 at kind 6, which closes it, and still be 1 on the return
// to kind 2.
TEST_P(VentanaListadosPedidos, TheKindOpensItsRangesAndThePackingOrderItsLevel)
{
    auto v = ventana();
    auto *tipo = control<ComboMultiColumna>(*v, "COMTipo");
    auto *nivel = control<QSpinBox>(*v, "SPNNivel");
    // Finds a frame by its exact title, the ampersand of its shortcut included. A title not found
    // is a non-fatal failure that gives false, since fatal assertions cannot be used in a function
    // that returns a value.
    const auto marco = [&v](const char *titulo) {
        for (QGroupBox *g : v->findChildren<QGroupBox *>())
            if (g->title() == QString::fromUtf8(titulo))
                return g->isEnabled();
        ADD_FAILURE() << "no frame " << titulo;
        return false;
    };
    EXPECT_EQ(tipo->Valor(), QStringLiteral("2"));
    EXPECT_FALSE(marco("Artículo"));
    EXPECT_TRUE(marco("Condición &Venta"));
    // A disabled box still accepts text set by code, so the article is in place although kind 2
    // keeps its range closed. The checks after the loop rely on it.
    control<EditTexto>(*v, "TXTCampo4")->setText(QStringLiteral("A00001"));
    nivel->setValue(3);
    const struct
    {
        const char *tipo;
        bool articulo, condicion, nivel;
        int valorNivel;
    } casos[] = {
        {"5", true, false, true, 3}, {"6", false, true, false, 1}, {"2", false, true, true, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        tipo->setValor(QLatin1String(c.tipo));
        EXPECT_EQ(marco("Artículo"), c.articulo);
        EXPECT_EQ(marco("Condición &Venta"), c.condicion);
        EXPECT_EQ(nivel->isEnabled(), c.nivel);
        EXPECT_EQ(nivel->value(), c.valorNivel);
    }
    // The article range stays typed but lists nothing outside its kind.
    EXPECT_EQ(control<EditTexto>(*v, "TXTCampo4")->text(), QStringLiteral("A00001"));
    EXPECT_TRUE(v->Pedido().desdeArticulo.isEmpty());
}

// The seller ends the profile's text, 002 here, and both limits of the range have to take it. The
// profile is set before the window is built.
TEST_P(VentanaListadosPedidos, AUserBoundToASellerListsOnlyHisDocuments)
{
    PerfilUsuario = QStringLiteral("PEDRO   1        002");
    auto v = ventana();
    EXPECT_EQ(v->Pedido().desdeVendedor, QStringLiteral("002"));
    EXPECT_EQ(v->Pedido().hastaVendedor, QStringLiteral("002"));
    EXPECT_FALSE(control<EditTexto>(*v, "TXTCampo6")->isEnabled() &&
                 control<EditTexto>(*v, "TXTCampo6")->parentWidget()->isEnabled());
    for (QGroupBox *g : v->findChildren<QGroupBox *>())
        if (g->title() == QLatin1String("Vendedor"))
            EXPECT_FALSE(g->isEnabled());
}

// Four refusals, each on a window of its own. CodigoConsulta serves as a marker: it is set to x
// before accepting, and the same x afterwards means that the output options were not reached.
TEST_P(VentanaListadosPedidos, RefusalsLeaveTheWindowIdleWithNothingPrinted)
{
    const QString archivo = m_dir.filePath(QStringLiteral("pedidos"));
    {
        auto v = ventana();
        v->show();
        control<EditFecha>(*v, "TXTDesdeFecha")->setValor(QDate(2026, 3, 31));
        control<EditFecha>(*v, "TXTHastaFecha")->setValor(QDate(2026, 3, 1));
        CodigoConsulta = QStringLiteral("x");
        v->Acepto();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("La Fecha Hasta es Menor a la Desde."));
        EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not asked";
    }
    {
        // The output options cancelled.
        auto v = ventana();
        v->show();
        ListadoDePrueba::RespondoSalida(std::nullopt);
        v->Acepto();
        EXPECT_FALSE(QFile::exists(archivo + QStringLiteral(".txt")));
        EXPECT_TRUE(control<QPushButton>(*v, "CMDAceptar")->isEnabled());
        // The number range is completed before the output options are asked for, so the fill is
        // still there after they are cancelled.
        EXPECT_EQ(control<EditTexto>(*v, "TXTCampo3")->text(), QStringLiteral("zzzzzzzzzzzz"))
            << "an empty upper number shows that it lists every number";
    }
    {
        // NANS asks the users' range: an empty answer lists nothing.
        DatosGenerales.NMOD = QStringLiteral("NANS");
        auto v = ventana();
        v->show();
        int preguntas = 0;
        // Each appearance of the window is counted and rejected, so the 1 expected below shows
        // that the question is not repeated after the refusal.
        alMostrarse<FRMContrasenia>([&preguntas](FRMContrasenia *c) {
            ++preguntas;
            c->reject();
        });
        CodigoConsulta = QStringLiteral("x");
        v->Acepto();
        EXPECT_EQ(preguntas, 1);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("x"));
        EXPECT_TRUE(RutinasGenerales::ParametrosTexto[0].isEmpty());
        DatosGenerales.NMOD.clear();
    }
    {
        // GELB asks whether to write the assignment table before a sized listing by customer.
        DatosGenerales.NMOD = QStringLiteral("GELB");
        auto v = ventana();
        v->show();
        control<QCheckBox>(*v, "CHKListaTalles")->setChecked(true);
        // The date refusal of the first block is still recorded; without forgetting it, the count
        // of one below would not hold.
        dialogos.olvido();
        // Two answers are prepared, No for the assignment file and a cancel for the output
        // options, so the block ends with nothing printed.
        dialogos.respondo(Dialogos::Respuesta::No);
        ListadoDePrueba::RespondoSalida(std::nullopt);
        v->Acepto();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("Genera Archivo de Asignación de Pedidos ?"));
        EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
        DatosGenerales.NMOD.clear();
    }
}

// Both runs use one window, so the second also shows that a cancelled listing leaves it ready to
// accept again. CanceloAlEmpezar gives the bytes of the finished listing, or nothing when it was
// dropped: Yes gives nothing, No gives the text down to its grand total.
TEST_P(VentanaListadosPedidos, CancellingWhileTheListingRunsAsksAndOnlyYesStopsIt)
{
    const QString archivo = m_dir.filePath(QStringLiteral("pedidos"));
    auto v = ventana();
    v->show();
    const auto corro = [&](Dialogos::Respuesta respuesta) {
        return ListadoDePrueba::CanceloAlEmpezar(
            *v, [&v] { v->Acepto(); }, dialogos, archivo, respuesta);
    };
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Listado de Pedidos"));
    EXPECT_FALSE(corro(Dialogos::Respuesta::Si)) << "a cancelled listing is dropped";
    const std::optional<QByteArray> completo = corro(Dialogos::Respuesta::No);
    ASSERT_TRUE(completo);
    EXPECT_TRUE(completo->contains("TOTAL GENERAL"));
}

// Runs the suite on the database engines under test; the TEST_P bodies do not run until the suite
// is instantiated.
TMOX_MOTORES_DE_PRUEBA(VentanaListadosPedidos);

} // namespace
