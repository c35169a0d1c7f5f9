// How every window's controls are formatted, take the focus and keep their limits.

#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "Esquema.h"
#include "GrillaArreglo.h"
#include "PuestoDePrueba.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "TablaDeCampos.h"
#include "VentanaDePrueba.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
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

// What is typed in a number field is the number it holds, or the field refuses it: a mark
// that is not the workstation's is not taken, and a thousands mark out of its place gives the
// field back what it held when it is left, under either set of marks.
TEST(Controles, UnNumeroEscritoSeTomaComoSeEscribioOSeRechaza)
{
    const struct
    {
        const char *decimal;
        const char *miles;
        const char *tecleado;
        const char *queda; // the text as typed, before the field is left
        double valor;      // after it is left; 7 is what it held
    } casos[] = {
        {",", ".", "12,5", "12,5", 12.5},
        // A full stop typed is the decimal mark here; a second one is not taken.
        {",", ".", "1.234,5", "1,23", 1.23},
        {",", ".", "12.5", "12,5", 12.5},
        {",", ".", "12,5,3", "12,53", 12.53}, // a second decimal mark is not taken
        {",", ".", "12;5", "125", 125},
        {",", ".", "1a2", "12", 12},
        {",", ".", "1234.5", "1234,5", 1234.5},
        {",", ".", "", "", 0},
        {".", ",", "12,5", "12,5", 7}, // never 125
        {".", ",", "12.5", "12.5", 12.5},
        {".", ",", "1,234.5", "1,234.5", 1234.5},
        {".", ",", "12,345", "12,345", 12345},
        {".", ",", "1,23.4", "1,234", 1234}, // a decimal mark after a short group is not taken
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.decimal) + " " + c.tecleado);
        PuestoDePrueba puesto(QLatin1String(c.decimal), QLatin1String(c.miles));
        VentanaDePrueba v;
        v.cantidad->setValor(7);
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(v.cantidad, &entra);
        v.cantidad->clear();
        QTest::keyClicks(v.cantidad, QLatin1String(c.tecleado));
        EXPECT_EQ(v.cantidad->text(), QLatin1String(c.queda));
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(v.cantidad, &sale);
        EXPECT_DOUBLE_EQ(v.cantidad->Valor(), c.valor);
    }
}

// Without marks of its own a workstation takes the home country's, whatever the machine's
// locale says.
TEST(Controles, SinMarcasPropiasElPuestoUsaLasDelPais)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray anterior = qgetenv("TMOX_REGISTRO");
    qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
    const RutinasGenerales::Marcas marcas = RutinasGenerales::LeoMarcasDelPuesto();
    qputenv("TMOX_REGISTRO", anterior);
    EXPECT_EQ(marcas.decimal, QLatin1Char(','));
    EXPECT_EQ(marcas.miles, QLatin1Char('.'));
}

// A field bound to a column takes, as it is typed, no more than the column holds: "NACIONAL"
// in a column of three is "NAC" on the screen as in the database, never cut when saved.
TEST(Controles, UnCampoNoTomaMasDeLoQueGuardaSuColumna)
{
    Esquema::Registro({{QStringLiteral("PRUEBALARGOS"),
                        {Esquema::Texto("ORIGEN", 3), Esquema::Texto("NOMBRE", 30),
                         Esquema::De("PRECIO", Esquema::Tipo::Doble)},
                        Esquema::Nombres({"ORIGEN"}),
                        {}}});
    QWidget ventana;
    const Campos::Tabla campos(
        &ventana,
        {{.nombre = QStringLiteral("TXTOrigen"), .columna = QStringLiteral("ORIGEN")},
         {.nombre = QStringLiteral("TXTNombre"), .largo = 10, .columna = QStringLiteral("NOMBRE")},
         {.nombre = QStringLiteral("TXTLibre")},
         {.nombre = QStringLiteral("TXTOtra"), .columna = QStringLiteral("NOEXISTE")}});
    RutinasGenerales::LimitoAColumnas(campos, QStringLiteral("pruebalargos"));
    const struct
    {
        const char *campo;
        const char *queda;
    } casos[] = {{"TXTOrigen", "NAC"},
                 {"TXTNombre", "NACIONAL S"}, // its own limit is the lower one
                 {"TXTLibre", "NACIONAL SOCIEDAD ANONIMA COMERCIAL E INDUSTRIAL"},
                 {"TXTOtra", "NACIONAL SOCIEDAD ANONIMA COMERCIAL E INDUSTRIAL"}};
    for (const auto &c : casos) {
        auto *campo = campos.Control<QLineEdit>(QLatin1String(c.campo));
        ASSERT_NE(campo, nullptr) << c.campo;
        QTest::keyClicks(campo, QStringLiteral("NACIONAL SOCIEDAD ANONIMA COMERCIAL E INDUSTRIAL"));
        EXPECT_EQ(campo->text(), QLatin1String(c.queda)) << c.campo;
    }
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
