// How every window's controls are formatted, take the focus and keep their limits.

#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "GrillaArreglo.h"
#include "PuestoDePrueba.h"
#include "RutinasGeneralesControles.h"
#include "VentanaDePrueba.h"

#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ConPais : public testing::Test
{
protected:
    PuestoDePrueba puesto;
    PaisDePrueba pais;
};

TEST_F(ConPais, VoucherNumberColumnsShowTheCountrysMask)
{
    const struct
    {
        const char *pais;
        const char *comprobante;
        const char *sucursal;
    } casos[] = {{"", "0001-00001234", "0001"},
                 {"P", "00-01-00001234", "00-01"},
                 {"B", "000100001234", "0001"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        pais.pongo(QLatin1String(c.pais));
        VentanaDePrueba v;
        const QAbstractItemModel *m = v.grilla->Vista()->model();
        EXPECT_EQ(m->index(0, 0).data().toString(), QLatin1String(c.comprobante));
        EXPECT_EQ(m->index(0, 1).data().toString(), QLatin1String(c.sucursal));
        // The stored values stay as they are.
        EXPECT_EQ(v.grilla->Texto(0, 0), QStringLiteral("000100001234"));
        // Amounts are written with the workstation's marks.
        EXPECT_EQ(m->index(0, 3).data().toString(), QStringLiteral("1.234,50"));
    }
}

TEST_F(ConPais, FieldsTakeTheWorkstationsMarksAndNoTextStaysBold)
{
    PuestoDePrueba otro(QStringLiteral("."), QStringLiteral(","));
    VentanaDePrueba v;
    EXPECT_EQ(RutinasGenerales::MarcasRegionales().decimal, QLatin1Char('.'));
    v.cantidad->setValor(1234.5);
    EXPECT_EQ(v.cantidad->text(), QStringLiteral("1,234.50"));
    EXPECT_TRUE(v.cantidad->FocusSelect());
    EXPECT_FALSE(v.titulo->font().bold());
    EXPECT_TRUE(v.grilla->Vista()->alternatingRowColors());
    EXPECT_EQ(v.grilla->Vista()->palette().color(QPalette::Base), QColor(192, 255, 255));
}

TEST(Controles, FocusOnlyWhereItCanGo)
{
    PuestoDePrueba puesto;
    VentanaDePrueba v;
    v.show();
    EXPECT_TRUE(RutinasGenerales::DoyFoco(v.codigo));
    v.cantidad->setEnabled(false);
    EXPECT_FALSE(RutinasGenerales::DoyFoco(v.cantidad));
    v.importe->hide();
    EXPECT_FALSE(RutinasGenerales::DoyFoco(v.importe));
    EXPECT_FALSE(RutinasGenerales::DoyFoco(v.titulo));
    EXPECT_FALSE(RutinasGenerales::DoyFoco(nullptr));
}

TEST(Controles, ANumberFieldTakesNoMoreDigitsThanItShows)
{
    PuestoDePrueba puesto;
    VentanaDePrueba v;
    // TXTCantidad is designed "######0.00": seven integer digits and two decimals.
    EXPECT_EQ(v.cantidad->FmtIntDigits(), 7);
    v.cantidad->clear();
    QTest::keyClicks(v.cantidad, QStringLiteral("123456789"));
    EXPECT_EQ(v.cantidad->text(), QStringLiteral("1234567"));
    QTest::keyClicks(v.cantidad, QStringLiteral(",5678"));
    EXPECT_EQ(v.cantidad->text(), QStringLiteral("1234567,56"));
    v.cantidad->clear();
    // (A full stop typed here is the decimal mark.)
    QTest::keyClicks(v.cantidad, QStringLiteral("-1234,5x"));
    EXPECT_EQ(v.cantidad->text(), QStringLiteral("-1234,5"));
    EXPECT_DOUBLE_EQ(v.cantidad->Valor(), -1234.5);
}

TEST(Controles, ASpinValueOutsideItsBoundsIsItsMinimum)
{
    PuestoDePrueba puesto;
    QSpinBox spin;
    spin.setRange(1, 5);
    const struct
    {
        const char *texto;
        qint16 valor;
    } casos[] = {{"7", 1}, {"", 1}, {"3", 3}, {"2,5", 2}, {"3,5", 4}, {"4,6", 5}, {"x", 1}};
    for (const auto &c : casos)
        EXPECT_EQ(RutinasGenerales::AjustoValorSpin(spin, QString::fromLatin1(c.texto)), c.valor)
            << c.texto;
    spin.setRange(-3, 5);
    EXPECT_EQ(RutinasGenerales::AjustoValorSpin(spin, QString()), 0);
}

TEST(Controles, DecimalsOfAFieldNeverPassTheGeneralData)
{
    const qint16 cantidades = DatosGenerales.DecimalCantidades;
    const qint16 bultos = DatosGenerales.DecimalBultos;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 3;
    EditNumero campo;
    const struct
    {
        qint16 pedidos;
        const char *tipo;
        int fijados;
    } casos[] = {{4, "Q", 2}, {-1, "Q", 2}, {1, "Q", 1}, {4, "B", 3}, {3, "B", 3}, {0, "", 0}};
    for (const auto &c : casos) {
        RutinasDorsel::FijoDecimalesControl(campo, c.pedidos, QLatin1String(c.tipo));
        EXPECT_EQ(campo.FmtDecDigits(), c.fijados) << c.pedidos << c.tipo;
    }
    DatosGenerales.DecimalCantidades = cantidades;
    DatosGenerales.DecimalBultos = bultos;
}

} // namespace
