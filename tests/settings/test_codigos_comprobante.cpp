// The voucher-code record: the kind's matrix, the stock rule, the sign and the ALFA/NUME copies.

#include "CodigosComprobante.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

namespace {

using CodigosComprobante::Codigo;

// The tests read a voucher code as a row of fixed positions counted from 1, which this helper
// turns into the zero-based index of mid: position 60 is index 59. The first test calls
// ArmoFuncion without a database and keeps changing one Codigo, so each check rests on the values
// set before it. The second saves with Grabo and reads the row back both through its separate
// columns and as packed text, which must agree on the sign.
QString en(const QString &f, int posicion, int ancho = 1)
{
    return f.mid(posicion - 1, ancho);
}

TEST(CodigosComprobante, MatrizYMovimientoDeStock)
{
    Codigo c;
    c.descripcion = QStringLiteral("Factura A");
    c.tipo = QStringLiteral("FC");
    c.movimientoStock = QStringLiteral("S");
    // All three switches are on, so an N in the row comes from the rules for the kind and the
    // stock movement, not from the input.
    c.actualizaPPP = c.actualizaUltimaCompra = c.costoSalida = true;
    c.depositoEntrada = QStringLiteral("01");
    c.depositoSalida = QStringLiteral("02");
    c.comisionCobranzas = QStringLiteral("E"); // receipts only
    c.cuentaFondos = QStringLiteral("1.1.01"); // deposit slips only
    // A stored row: positions never written keep their content, fields that do not apply lose
    // theirs.
    QString almacenada = QString(100, QLatin1Char('x'));
    // With a stored row full of "x", any "x" left in the result marks a position that ArmoFuncion
    // did not write.
    const QString f = CodigosComprobante::ArmoFuncion(c, almacenada, {});
    EXPECT_EQ(en(f, 1, 15), QStringLiteral("Factura A      "));
    EXPECT_EQ(en(f, 22), QStringLiteral("S"));
    EXPECT_EQ(en(f, 23), QStringLiteral("N")); // exit on FC: no average cost
    EXPECT_EQ(en(f, 24), QStringLiteral("N"));
    EXPECT_EQ(en(f, 25), QStringLiteral("S"));
    // Both deposits are set in the record, but an exit keeps only the outgoing one, "02"; the
    // entry further down keeps only "01".
    EXPECT_EQ(en(f, 54, 2), QStringLiteral("  "));
    EXPECT_EQ(en(f, 56, 2), QStringLiteral("02"));
    EXPECT_EQ(en(f, 28), QStringLiteral(" "));
    EXPECT_EQ(en(f, 86, 12), QString(12, QLatin1Char(' ')));
    EXPECT_EQ(en(f, 60), QStringLiteral("+"));
    EXPECT_EQ(en(f, 61), QStringLiteral(" "));
    EXPECT_EQ(en(f, 49), QStringLiteral(" "));
    for (int p : {18, 31, 38, 44, 47, 53, 58, 59, 64, 66, 70, 98})
        EXPECT_EQ(en(f, p), QStringLiteral("x")) << p;

    // On CP an exit keeps the average-cost switch; an entry on FC allows the last purchase price
    // that FC's own row does not.
    c.tipo = QStringLiteral("CP");
    // An empty stored row is valid input too, as for a new code.
    EXPECT_EQ(en(CodigosComprobante::ArmoFuncion(c, {}, {}), 23), QStringLiteral("S"));
    EXPECT_EQ(en(CodigosComprobante::ArmoFuncion(c, {}, {}), 60), QStringLiteral("-"));
    c.tipo = QStringLiteral("FC");
    c.movimientoStock = QStringLiteral("E");
    const QString entrada = CodigosComprobante::ArmoFuncion(c, {}, {});
    EXPECT_EQ(en(entrada, 24), QStringLiteral("S"));
    EXPECT_EQ(en(entrada, 54, 2), QStringLiteral("01"));
    EXPECT_EQ(en(entrada, 56, 2), QStringLiteral("  "));

    // Not itemising VAT is "B" or blank, and only in Paraguay.
    c.noDiscriminaIva = true;
    // The switch stays on for both calls, so only the country argument makes the difference.
    EXPECT_EQ(en(CodigosComprobante::ArmoFuncion(c, {}, QStringLiteral("P")), 49),
              QStringLiteral("B"));
    EXPECT_EQ(en(CodigosComprobante::ArmoFuncion(c, {}, {}), 49), QStringLiteral(" "));
}

// The empty subclass gives these tests a suite name of their own, which the macro at the end
// needs.
class CodigosEnTablas : public EmpresaDePrueba
{
};

TEST_P(CodigosEnTablas, ElSignoYLasCopiasDeConsulta)
{
    for (const auto &[tipo, signo, factor] :
         {std::tuple{"NC", "-", -1.0}, std::tuple{"FC", "+", 1.0}}) {
        Codigo c;
        // The codes become N1 and F1, so the two rounds write separate rows.
        c.codigo = QString::fromLatin1(tipo).left(1) + QStringLiteral("1");
        c.descripcion = QStringLiteral("Prueba");
        c.tipo = QString::fromLatin1(tipo);
        c.subdiarioIva = true;
        // The statistics direction is "-" in both rounds, so NUME01 stays at -1 while NUME02
        // follows the kind. For FC they are -1 and 1, which would expose the two columns being
        // swapped.
        c.direccionEstadisticas = QStringLiteral("-");
        ASSERT_TRUE(CodigosComprobante::Grabo(c, {}));
        Recordset rst;
        ASSERT_TRUE(Gestion().OpenRecordset(
            QStringLiteral("SELECT ALFA01, ALFA02, ALFA05, ALFA11, NUME01, NUME02 FROM TABLAS "
                           "WHERE CLAVE = 'SI121") +
                c.codigo + QLatin1Char('\''),
            rst, 3, 2));
        EXPECT_EQ(rst.Texto(QStringLiteral("ALFA01")), QStringLiteral("Prueba"));
        EXPECT_EQ(rst.Texto(QStringLiteral("ALFA02")), c.tipo);
        EXPECT_EQ(rst.Texto(QStringLiteral("ALFA05")), QStringLiteral("S"));
        EXPECT_EQ(rst.Texto(QStringLiteral("ALFA11")), QString::fromLatin1(signo));
        EXPECT_EQ(rst.Fields(QStringLiteral("NUME01")).toDouble(), -1.0);
        EXPECT_EQ(rst.Fields(QStringLiteral("NUME02")).toDouble(), factor);
        rst.Close();
        // Index 59 is position 60 of the packed row, the same sign that ALFA11 holds.
        EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + c.codigo).mid(59, 1),
                  QString::fromLatin1(signo));
    }
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(CodigosEnTablas);

} // namespace
