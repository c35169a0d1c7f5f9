// The batch invoicing window on each engine: what a change of type, of branch and of the range
// fields does to its options, and a run started from "&Aceptar" with the options as typed.

#include "BatchDePrueba.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMContrasenia.h"
#include "FRMFacturacionBatch.h"
#include "FilasDePrueba.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "TablaDeCampos.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using FacturasDePrueba::BatchDePrueba;

// Fixture that adds two branches and the branch settings to the batch base. The settings are
// globals, so they are filled before a test builds its window and emptied when the test ends.
class VentanaBatch : public BatchDePrueba
{
protected:
    void SetUp() override
    {
        BatchDePrueba::SetUp();
        // A skip or a fatal failure in the base only leaves the base's own SetUp. Without this
        // check the rows below would still be written to a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Branches 0001 (forms) and 0005 (electronic for letters A and B).
        filaTablas(QStringLiteral("SI2610001"),
                   FacturasDePrueba::filaCodificada({{1, "Casa Central"}}));
        // Only this row carries an "S" at position 35, which lets the first test move between an
        // electronic branch and a plain one.
        filaTablas(QStringLiteral("SI2610005"),
                   FacturasDePrueba::filaCodificada({{1, "Electronica"}, {35, "S"}}));
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.IngresaSucursal = QStringLiteral("S");
        DatosGenerales.HabilitarFE = QStringLiteral("S");
        DatosGenerales.SucursalFE = QStringLiteral("0001");
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skipped SetUp, so this must also work when the
        // fields were never filled. The base goes last, in the reverse order of SetUp.
        DatosGenerales.Sucursal.clear();
        DatosGenerales.IngresaSucursal.clear();
        DatosGenerales.HabilitarFE.clear();
        DatosGenerales.SucursalFE.clear();
        BatchDePrueba::TearDown();
    }
    // Callers use the result without checking it, so the name has to be that of a check box in the
    // window.
    static QCheckBox *casilla(FRMFacturacionBatch &v, const char *nombre)
    {
        return v.Campos().Control<QCheckBox>(QLatin1String(nombre));
    }
};

TEST_P(VentanaBatch, ElTipoYLaSucursalCambianLasOpcionesQueOfrece)
{
    FRMFacturacionBatch v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Facturación de Pedidos/Remitos en Batch"));
    EXPECT_FALSE(casilla(v, "CHKImprimirNrosFacturados")->isEnabled());
    auto *tipo = v.Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"));
    auto *orden = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    struct Caso
    {
        int tipo;
        const char *acumular, *numeros, *vendedor;
        bool codigoPedido;
    };
    // Type 1 comes first so that the second case is a real change of index, back from 1 to 0.
    const Caso casos[] = {
        {1, "Ac&umular Remitos", "&Imprimir los Números de Remitos Facturados",
         "Vendedor del Remito", false},
        {0, "Ac&umular Pedidos", "&Imprimir los Números de Pedidos Facturados",
         "Vendedor del Pedido", true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.acumular);
        // Ticked before each change, so that finding it unticked afterwards proves that the change
        // cleared it. setChecked also works on a disabled box, which is how the second round finds
        // it.
        casilla(v, "CHKCodigoPedido")->setChecked(true);
        tipo->setListIndex(caso.tipo);
        EXPECT_EQ(casilla(v, "CHKAcumular")->text(), QString::fromUtf8(caso.acumular));
        EXPECT_EQ(casilla(v, "CHKImprimirNrosFacturados")->text(), QString::fromUtf8(caso.numeros));
        EXPECT_FALSE(casilla(v, "CHKCodigoPedido")->isChecked());
        EXPECT_EQ(casilla(v, "CHKCodigoPedido")->isEnabled(), caso.codigoPedido);
        // Fatal on purpose: the lines below read item 8, the ninth and last, whose text follows
        // the type.
        ASSERT_EQ(orden->count(), 9);
        EXPECT_TRUE(orden->itemText(8).startsWith(QLatin1String(caso.vendedor)))
            << orden->itemText(8).toStdString();
        // The order is "C" again after each change of type.
        EXPECT_EQ(v.Opciones().orden, QStringLiteral("C"));
    }
    // The electronic branch without the web service locks the accumulation; another branch
    // unlocks it, unchecked.
    auto *sucursal = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    // Ticking the accumulation is what enables the printing of the numbers, which was disabled
    // when the window opened.
    casilla(v, "CHKAcumular")->setChecked(true);
    EXPECT_TRUE(casilla(v, "CHKImprimirNrosFacturados")->isEnabled());
    sucursal->setValor(QStringLiteral("0005"));
    EXPECT_FALSE(casilla(v, "CHKAcumular")->isChecked());
    EXPECT_FALSE(casilla(v, "CHKAcumular")->isEnabled());
    // Losing the accumulation takes the dependent option with it, though nobody touched that box.
    EXPECT_FALSE(casilla(v, "CHKImprimirNrosFacturados")->isEnabled());
    sucursal->setValor(QStringLiteral("0001"));
    EXPECT_TRUE(casilla(v, "CHKAcumular")->isEnabled());
    EXPECT_FALSE(casilla(v, "CHKAcumular")->isChecked());
}

TEST_P(VentanaBatch, AceptarFacturaConLasOpcionesTecleadas)
{
    // Two documents for 0000001 and one for 0000002: the first pair can be joined in one invoice,
    // and the third shows whether the range is respected.
    documento("0000001", "000000000001", {{"A1", 1}});
    documento("0000001", "000000000002", {{"A2", 1}});
    documento("0000002", "000000000003", {{"A1", 1}});
    FRMFacturacionBatch v;
    v.setServicios({});
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    const auto texto = [&v](const char *nombre, const char *valor) {
        v.Campos().Control<EditTexto>(QLatin1String(nombre))->setText(QLatin1String(valor));
    };
    texto("TXTCampo1", "0000001");
    casilla(v, "CHKAcumular")->setChecked(true);
    v.Acepto();
    // The third column, the document number, is empty because the invoice joins two documents, and
    // the last column is 2. Document 000000000003 stays out, since the range field holds 0000001.
    EXPECT_EQ(facturas(), QStringList{"000100000001|0000001||2"}) << mensajes();
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));
    EXPECT_TRUE(v.isVisible()) << "the window stays open for another run";
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PANEL"))->isEnabled());
    // Without an issue date it does not start.
    texto("TXTCampo1", "");
    auto *emision = v.Campos().Control<EditFecha>(QStringLiteral("TXTFecEmision"));
    emision->setValor(QDate());
    // The first run already showed "Proceso Terminado". Unless it is forgotten here, the check
    // below would find that old text.
    dialogos.olvido();
    v.Acepto();
    EXPECT_EQ(facturas(), QStringList{"000100000001|0000001||2"});
    EXPECT_FALSE(dialogos.textos().contains(QStringLiteral("Proceso Terminado"))) << mensajes();
    // Focus may arrive through the event loop, so it is waited for instead of read at once.
    EXPECT_TRUE(QTest::qWaitFor([emision] { return emision->hasFocus(); }));
}

// Installation "NANS" asks the range of the users who created the documents: an empty answer
// starts nothing; the range given invoices only their documents.
TEST_P(VentanaBatch, NansPideElRangoDeUsuariosYFacturaSoloElSuyo)
{
    DatosGenerales.NMOD = QStringLiteral("NANS");
    documento("0000001", "000000000001", {{"A1", 1}});
    documento("0000001", "000000000002", {{"A2", 1}});
    documento("0000002", "000000000003", {{"A1", 1}});
    // The names are in alphabetical order, ANA, PEDRO, ZOE, so a range from ANA to PEDRO takes the
    // first two documents and leaves out the third.
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET USUARIO = CASE NROPED WHEN '000000000001' THEN "
                           "'ANA' WHEN '000000000002' THEN 'PEDRO' ELSE 'ZOE' END"));
    FRMFacturacionBatch v;
    v.setServicios({});
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // Each prompt answered through its shared parameter, as the prompt answers a user chosen.
    QStringList modos;
    // Arms the answers before Acepto is called, because the prompts appear while it runs. The
    // texts are captured by value: respondo has returned, and its arguments may be gone, by the
    // time a prompt is shown.
    const auto respondo = [&modos](const QString &desde, const QString &hasta) {
        alMostrarse<FRMContrasenia>([&modos, desde, hasta](FRMContrasenia *c) {
            modos << c->Modo();
            // The answer travels in this shared parameter and not in the dialog's result, so
            // closing with reject still delivers it.
            RutinasGenerales::ParametrosTexto[0] = desde;
            if (!desde.isEmpty())
                alMostrarse<FRMContrasenia>([&modos, hasta](FRMContrasenia *segundo) {
                    // Armed from inside the first prompt, before that one closes, so that it is
                    // ready when the second is shown.
                    modos << segundo->Modo();
                    RutinasGenerales::ParametrosTexto[0] = hasta;
                    segundo->reject();
                });
            c->reject();
        });
    };
    respondo({}, {});
    v.Acepto();
    // With an empty lower end the upper one is not asked: "UD" is the only prompt recorded.
    EXPECT_EQ(modos, QStringList{"UD"});
    EXPECT_TRUE(facturas().isEmpty());
    EXPECT_FALSE(dialogos.textos().contains(QStringLiteral("Proceso Terminado"))) << mensajes();
    modos.clear();
    respondo(QStringLiteral("ANA"), QStringLiteral("PEDRO"));
    v.Acepto();
    EXPECT_EQ(modos, (QStringList{"UD", "UH"}));
    // Nothing is accumulated here, so each document gets its own invoice, with its number in the
    // third column and 1 in the last.
    EXPECT_EQ(facturas(), (QStringList{"000100000001|0000001|000000000001|1",
                                       "000100000002|0000001|000000000002|1"}))
        << mensajes();
    DatosGenerales.NMOD.clear();
}

// A TEST_P body runs only for the parameters it is instantiated with; here they are the engines.
TMOX_MOTORES_DE_PRUEBA(VentanaBatch);

} // namespace
