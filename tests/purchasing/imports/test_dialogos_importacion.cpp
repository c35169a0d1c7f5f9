// The expense and container dialogs of an import order, offscreen: what each concept keeps
// whatever it was handed, the conversions of the additional amounts at the order's rate, the
// keys that take a surcharge off, the percentage's limit, and the containers taken as typed.

#include "DatosGenerales.h"
#include "EditNumero.h"
#include "FRMContenedoresCarga.h"
#include "FRMGastosCarga.h"
#include "FocoDePrueba.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesNumeros.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using OrdenesImportacion::GastoOrdenImportacion;

// Needs no database: each test builds a record, opens a dialog on it and reads back the controls,
// the record and the global CodigoConsulta, where the dialog leaves how it was closed.
class DialogosDeImportacion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are global to the program, so the whole structure is saved here and put
        // back in TearDown; the two decimals set below would otherwise reach later tests.
        m_antes = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
    }
    void TearDown() override { DatosGenerales = m_antes; }

    // The values differ from what the fixed concepts impose: 37 is neither 100 nor 0 and "N" is
    // not "S", so a field the dialog failed to fix would show. The blanks around the description
    // test its trimming.
    static GastoOrdenImportacion gasto(const char *codigo, double cotizacion = 4)
    {
        GastoOrdenImportacion r;
        r.minimoAtributo = 0;
        r.cotizacion = cotizacion;
        r.gasto.item = QString::fromLatin1(codigo);
        r.gasto.descripcion = QStringLiteral("  Concepto  ");
        r.gasto.atributo = QStringLiteral("3");
        r.gasto.porcentaje = 37;
        r.gasto.distribuible = QStringLiteral("N");
        r.gasto.adicionalML = 10;
        return r;
    }
    // Gives null unless a child has both this name and type T, and the callers use the result
    // directly, so names and types must match the dialog's.
    template <class T> static T *en(const QDialog &d, const char *nombre)
    {
        return d.findChild<T *>(QString::fromLatin1(nombre));
    }
    // The expected label text goes through the general number formatter, so the tests do not spell
    // out separators.
    static QString total(double v, int decimales)
    {
        return RutinasGenerales::FormateoNumero(v, static_cast<qint16>(decimales));
    }

    DialogosDePrueba dialogos;

private:
    // The word struct is needed because the global variable has the same name as its type and
    // hides it.
    struct DatosGenerales m_antes;
};

// The FOB/CIF concept comes back at 100 percent and the duty at 0, both distributable, whatever
// they were handed; any other concept comes back as typed.
TEST_F(DialogosDeImportacion, EachConceptKeepsWhatItsCodeFixes)
{
    struct Caso
    {
        const char *codigo;
        double porcentaje;
        const char *distribuible;
        bool adicionalesAbiertos, porcentajeAbierto;
    };
    // "07" stands for the concepts with nothing fixed, so it returns the 37 and "N" it was handed.
    // "01" closes the additional amounts as well as the percentage, while "04" and "05" close only
    // the percentage and the attribute.
    for (const Caso &c : {Caso{"01", 100, "S", false, false}, Caso{"04", 0, "S", true, false},
                          Caso{"05", 0, "S", true, false}, Caso{"07", 37, "N", true, true}}) {
        SCOPED_TRACE(c.codigo);
        // The dialog works on this record by reference: Aceptar() writes into r, which is what the
        // checks read.
        GastoOrdenImportacion r = gasto(c.codigo);
        FRMGastosCarga d(r);
        EXPECT_EQ(en<QLabel>(d, "LBLTexto")->text(), QStringLiteral("Concepto"));
        EXPECT_EQ(en<EditNumero>(d, "TXTAdicionalML")->isEnabled(), c.adicionalesAbiertos);
        EXPECT_EQ(en<EditNumero>(d, "TXTAdicionalME")->isEnabled(), c.adicionalesAbiertos);
        EXPECT_EQ(en<EditNumero>(d, "TXTPorcentaje")->isEnabled(), c.porcentajeAbierto);
        EXPECT_EQ(en<QSpinBox>(d, "SPNAtributo")->isEnabled(), c.porcentajeAbierto);
        d.Aceptar();
        EXPECT_EQ(CodigoConsulta, QStringLiteral("Aceptar"));
        EXPECT_DOUBLE_EQ(r.gasto.porcentaje, c.porcentaje);
        EXPECT_EQ(r.gasto.distribuible, QLatin1String(c.distribuible));
        EXPECT_EQ(r.gasto.atributo, QStringLiteral("3"));
        // The additional amount of 10 reaches the total even for "01", whose additional fields are
        // closed.
        EXPECT_DOUBLE_EQ(r.gasto.totalML, 10);
        EXPECT_EQ(r.gasto.item, QLatin1String(c.codigo)) << "the code never changes";
    }
}

TEST_F(DialogosDeImportacion, TheAdditionalAmountsConvertAtTheRateBothWays)
{
    {
        SCOPED_TRACE("local 1000, foreign 0: entering the foreign field converts it");
        GastoOrdenImportacion r = gasto("07");
        r.gasto.adicionalML = 1000;
        FRMGastosCarga d(r);
        // Focus events arrive only in an active window, and the conversions hang on them.
        ASSERT_TRUE(FocoDePrueba::Activa(d));
        auto *me = en<EditNumero>(d, "TXTAdicionalME");
        me->setFocus(Qt::TabFocusReason);
        FocoDePrueba::CorroPendientes();
        // 1000 local at a rate of 4 is 250 foreign.
        EXPECT_DOUBLE_EQ(me->Valor(), 250);
        FocoDePrueba::DejoConTab(*me);
        // Leaving the field converts back, 250 by 4, and must land on the same 1000.
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTAdicionalML")->Valor(), 1000);
        EXPECT_EQ(en<QLabel>(d, "LBLTotalME")->text(), total(250, 2));
    }
    {
        SCOPED_TRACE("local 0, foreign 250 typed: leaving it converts the local amount");
        GastoOrdenImportacion r = gasto("07");
        r.gasto.adicionalML = 0;
        // A calculated part tells the total from the additional amount: 1000 converted plus 5
        // gives 1005, while the foreign total stays at the 250 typed.
        r.gasto.calculadoML = 5;
        FRMGastosCarga d(r);
        ASSERT_TRUE(FocoDePrueba::Activa(d));
        auto *me = en<EditNumero>(d, "TXTAdicionalME");
        me->setFocus(Qt::TabFocusReason);
        FocoDePrueba::CorroPendientes();
        me->setValor(250);
        FocoDePrueba::DejoConTab(*me);
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTAdicionalML")->Valor(), 1000);
        EXPECT_EQ(en<QLabel>(d, "LBLTotalML")->text(), total(1005, 2));
        d.Aceptar();
        EXPECT_DOUBLE_EQ(r.gasto.totalML, 1005);
        EXPECT_DOUBLE_EQ(r.gasto.totalME, 250);
    }
    {
        SCOPED_TRACE("a rate of 0 converts nothing");
        // With no rate there is nothing to divide by, so the foreign amount has to stay at 0.
        GastoOrdenImportacion r = gasto("07", 0);
        r.gasto.adicionalML = 1000;
        FRMGastosCarga d(r);
        ASSERT_TRUE(FocoDePrueba::Activa(d));
        auto *me = en<EditNumero>(d, "TXTAdicionalME");
        me->setFocus(Qt::TabFocusReason);
        FocoDePrueba::DejoConTab(*me);
        EXPECT_DOUBLE_EQ(me->Valor(), 0);
    }
}

// "I" takes 10 % off an additional amount and "Y" 5 %, and the focus moves on.
TEST_F(DialogosDeImportacion, TheSurchargeKeysTakeTheirShareOffAndMoveOn)
{
    struct Caso
    {
        const char *campo;
        double importe;
        Qt::Key tecla;
    };
    // The share is taken off by dividing, not subtracting: 1100 / 1.10 and 1050 / 1.05 both give
    // 1000, whereas 10 % less than 1100 would be 990.
    for (const Caso &c :
         {Caso{"TXTAdicionalML", 1100, Qt::Key_I}, Caso{"TXTAdicionalML", 1050, Qt::Key_Y},
          Caso{"TXTAdicionalME", 1100, Qt::Key_I}, Caso{"TXTAdicionalME", 1050, Qt::Key_Y}}) {
        SCOPED_TRACE(std::string(c.campo) + " " + std::to_string(c.importe));
        // A rate of 0 keeps the conversion between the two amounts out of this test.
        GastoOrdenImportacion r = gasto("07", 0);
        r.gasto.adicionalML = 0;
        FRMGastosCarga d(r);
        ASSERT_TRUE(FocoDePrueba::Activa(d));
        auto *campo = en<EditNumero>(d, c.campo);
        campo->setFocus(Qt::TabFocusReason);
        FocoDePrueba::CorroPendientes();
        campo->setValor(c.importe);
        QTest::keyClick(campo, c.tecla);
        FocoDePrueba::CorroPendientes();
        EXPECT_DOUBLE_EQ(campo->Valor(), 1000);
        EXPECT_FALSE(campo->hasFocus());
    }
}

TEST_F(DialogosDeImportacion, APercentageAbove100IsRefusedAndAnAttributeOutOfRangeShowsTheMinimum)
{
    // The limit itself is allowed. 100.001 is refused, leaving the code empty and the record at
    // its 37, while 100 is accepted and stored.
    for (const double porcentaje : {100.001, 100.0}) {
        SCOPED_TRACE(porcentaje);
        GastoOrdenImportacion r = gasto("07");
        FRMGastosCarga d(r);
        en<EditNumero>(d, "TXTPorcentaje")->setValor(porcentaje);
        // The code is global and may still hold "Aceptar" from an earlier dialog, which would hide
        // a refusal.
        CodigoConsulta.clear();
        d.Aceptar();
        EXPECT_EQ(CodigoConsulta, porcentaje > 100 ? QString() : QStringLiteral("Aceptar"));
        EXPECT_DOUBLE_EQ(r.gasto.porcentaje, porcentaje > 100 ? 37 : 100);
    }
    // Tried with the attribute closed ("01") and open ("07"): a 7 shows as the minimum, 0, and not
    // as the nearest value allowed.
    for (const char *codigo : {"01", "07"}) {
        SCOPED_TRACE(codigo);
        GastoOrdenImportacion r = gasto(codigo);
        r.gasto.atributo = QStringLiteral("7");
        FRMGastosCarga d(r);
        EXPECT_EQ(en<QSpinBox>(d, "SPNAtributo")->value(), 0);
    }
}

TEST_F(DialogosDeImportacion, AContainerIsShownTrimmedAndTakenBackAsTypedOrLeftOnCancel)
{
    OrdenesImportacion::ContenedorOrdenImportacion r{QStringLiteral("01"), QStringLiteral(" Caja "),
                                                     QStringLiteral("C"), QString()};
    {
        // The block destroys the cancelled dialog before another is opened on the same record.
        FRMContenedoresCarga d(r);
        EXPECT_EQ(en<QLineEdit>(d, "TXTDescripcion")->text(), QStringLiteral("Caja"));
        EXPECT_EQ(en<QLineEdit>(d, "TXTTipo")->maxLength(), 1);
        en<QLineEdit>(d, "TXTDescripcion")->setText(QStringLiteral("Bolsa"));
        en<QPushButton>(d, "CMDCancelar")->click();
        EXPECT_EQ(CodigoConsulta, QStringLiteral("Cancelar"));
        // Even the blanks around the text survive a cancel: the trimming is only for display.
        EXPECT_EQ(r.descripcion, QStringLiteral(" Caja "));
    }
    FRMContenedoresCarga d(r);
    en<QLineEdit>(d, "TXTDescripcion")->clear();
    en<QLineEdit>(d, "TXTObservaciones")->setText(QStringLiteral("frágil"));
    d.Aceptar();
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Aceptar"));
    EXPECT_TRUE(r.descripcion.isEmpty()) << "blanks are accepted";
    // Never touched in the dialog, so it comes back as it was.
    EXPECT_EQ(r.tipo, QStringLiteral("C"));
    EXPECT_EQ(r.observaciones, QStringLiteral("frágil"));
}

} // namespace
