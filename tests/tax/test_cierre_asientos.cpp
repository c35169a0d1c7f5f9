// The closing of an export's entry lines: sides made positive, the key order, rounding absorbed
// by the entry's net line within the tolerance and left beyond it, the difference line of a
// summarised customer run, and the entry numbers.

#include "CierreAsientos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"

#include <gtest/gtest.h>

namespace {

using namespace CierreAsientos;

// A customer-side key: the document's identity, the side, the account.
QString clave(const QString &documento, const QString &lado, const QString &cuenta)
{
    // The side letter comes straight after the identity, which leftJustified pads with blanks but
    // never cuts. The account then fills twelve places, so a fixed position finds the same piece
    // in any key built here.
    return documento.leftJustified(kLargoIdentidad) + lado + cuenta.leftJustified(12) +
           QString(33, QLatin1Char(' '));
}

// The two identities differ in their last digit alone. That makes the first sort before the
// second, and their last two characters, 42 and 43, are enough to tell them apart in the expected
// texts.
const QString kFactura = QStringLiteral("260115FCA0001 00000042");
const QString kOtra = QStringLiteral("260115FCA0001 00000043");

class CierreAsientosTest : public ::testing::Test
{
protected:
    // The closing tolerance depends on this global, so each test starts from two decimals whatever
    // an earlier one left.
    void SetUp() override { DatosGenerales.DecimalImporte = 2; }
    void TearDown() override { DatosGenerales.DecimalImporte = m_decimales; }

    // Read while the fixture is being constructed, which happens before SetUp, so it holds the
    // value from outside the test and TearDown can put it back.
    const qint16 m_decimales = DatosGenerales.DecimalImporte;
    DialogosDePrueba dialogos;
    RenglonesAsiento tabla{20000, QStringLiteral("Demasiados"), QStringLiteral("Prueba")};

    void agrego(const QString &documento, const char *lado, const char *cuenta, const char *valor,
                double ml, double me = 0)
    {
        // A fatal assertion in a helper returns from the helper alone. The failure is recorded,
        // but the calling test goes on with a line missing.
        ASSERT_TRUE(tabla.Agrego(clave(documento, QLatin1String(lado), QLatin1String(cuenta)),
                                 QLatin1String(valor), ml, me, {}, {}, {}));
    }

    static QStringList describo(const std::vector<Renglon> &lineas)
    {
        // A line reads as the last two characters of the identity, side with account, local amount
        // and foreign amount, as in "42|H4102|50.01|0". Thirteen characters cover the side and the
        // twelve of the account. QString::number keeps six significant digits, so tiny
        // floating-point residues don't show.
        QStringList salida;
        for (const Renglon &r : lineas)
            salida << r.clave.mid(kLargoIdentidad - 2, 2) + QLatin1Char('|') +
                          r.clave.mid(kLadoClientes, 13).trimmed() + QLatin1Char('|') +
                          QString::number(r.ml) + QLatin1Char('|') + QString::number(r.me);
        return salida;
    }
};

// The local amount decides whether a line changes sides, and the foreign one decides when the
// local is zero. Changing sides negates both amounts: a debit of -5 and -1 becomes a credit of 5
// and 1, while a debit of 5 and -1 stays, its foreign amount still negative.
TEST_F(CierreAsientosTest, LadosPositivosYOrdenDeClaves)
{
    struct Caso
    {
        const char *lado;
        double ml, me;
        const char *esperado;
    };
    const Caso casos[] = {
        {"D", -5, -1, "H|5|1"}, {"H", -5, 2, "D|5|-2"}, {"H", 0, -2, "D|0|2"},
        {"D", 5, -1, "D|5|-1"}, {"D", 0, 0, "D|0|0"},
    };
    for (const Caso &c : casos) {
        Renglon r{clave(kFactura, QLatin1String(c.lado), "1101"), {}, c.ml, c.me, {}, {}, {}};
        Normalizo(r, kLadoClientes);
        EXPECT_EQ(r.clave.mid(kLadoClientes, 1) + QLatin1Char('|') + QString::number(r.ml) +
                      QLatin1Char('|') + QString::number(r.me),
                  QLatin1String(c.esperado))
            << c.lado << c.ml << c.me;
    }
    // The lines go in out of key order on purpose. The debit of -2 ends as a credit to 4101 beside
    // the one of 8, and the two remain separate lines instead of being added into 10.
    agrego(kOtra, "D", "1101", "", 10);
    agrego(kFactura, "H", "4101", "1", 8);
    agrego(kFactura, "D", "4101", "1", -2); // a negative debit goes to the credits
    agrego(kFactura, "D", "1101", "", 10);
    EXPECT_EQ(describo(Ordeno(tabla, kLadoClientes)),
              QStringList({"42|D1101|10|0", "42|H4101|2|0", "42|H4101|8|0", "43|D1101|10|0"}));
}

// The first invoice has 121.01 in debits against 50 + 50 + 21 = 121 in credits. The account 2101
// holds the largest single credit after the net lines but, not being a net line, takes nothing.
TEST_F(CierreAsientosTest, ElRedondeoVaALaUltimaLineaNetaDeCadaComprobante)
{
    agrego(kFactura, "D", "1301", "D", 121.01);
    agrego(kFactura, "H", "4101", "1", 50);
    agrego(kFactura, "H", "4102", "c", 50);
    agrego(kFactura, "H", "2101", "3", 21);
    agrego(kOtra, "D", "1301", "D", 100);
    agrego(kOtra, "H", "4101", "1", 110.01, 5);
    std::vector<Renglon> lineas = Ordeno(tabla, kLadoClientes);
    // Shows that the entry starts out unbalanced; otherwise the balancing below could do nothing
    // and still pass.
    ASSERT_FALSE(Balancea(lineas, kLadoClientes));
    // With false each document is balanced by itself, so the cent of one invoice never reaches the
    // lines of the other.
    Balanceo(lineas, false, kLadoClientes);
    // The cent goes to "4102", the last net line of the first invoice; the second is off by
    // 10.01 and stays as it was.
    EXPECT_EQ(describo(lineas),
              QStringList({"42|D1301|121.01|0", "42|H2101|21|0", "42|H4101|50|0",
                           "42|H4102|50.01|0", "43|D1301|100|0", "43|H4101|110.01|5"}));
    // The first four lines are the first invoice, now 121.01 = 21 + 50 + 50.01. The whole set
    // still fails because of the second one.
    EXPECT_TRUE(Balancea({lineas.begin(), lineas.begin() + 4}, kLadoClientes));
    EXPECT_FALSE(Balancea(lineas, kLadoClientes));
}

// The credits are 70 and the rest up to the total, so with 100.05 against 70 + 30 the candidate
// rises to 70.05. A gap of 10.01 is beyond the tolerance at two decimals, while without decimals a
// gap of 90 is absorbed and 70 becomes 160.
TEST_F(CierreAsientosTest, DiferenciasYToleranciaDeUnAsientoResumido)
{
    struct Caso
    {
        const char *nombre;
        int decimales;
        double debe, haber, haberME;
        const char *esperado; // the candidate line after balancing
    };
    const Caso casos[] = {
        {"debe de más", 2, 100.05, 100, 1, "H4101|70.05|1"},
        {"haber de más", 2, 99.95, 100, 1, "H4101|69.95|1"},
        {"fuera de la tolerancia", 2, 110.01, 100, 1, "H4101|70|1"},
        {"extranjera de más en el haber", 2, 100, 100, 1.5, "H4101|70|1"},
        {"sin decimales, tolerancia de 100", 0, 190, 100, 1, "H4101|160|1"},
    };
    for (const Caso &c : casos) {
        // Must be set before Balanceo runs, since the tolerance follows the decimals in force.
        DatosGenerales.DecimalImporte = static_cast<qint16>(c.decimales);
        // The cases reuse the same keys, so lines left from the previous case would spoil the
        // totals.
        tabla.Limpio();
        agrego({}, "D", "1301", "D", c.debe, 1);
        agrego({}, "H", "4101", "1", 70, c.haberME);
        agrego({}, "H", "4102", "2", c.haber - 70, 0);
        agrego({}, "H", "4103", "2", 0, 0);
        // Once sorted, the debit is at index 0 and "4101" at index 1, the position checked below.
        std::vector<Renglon> lineas = Ordeno(tabla, kLadoClientes);
        Balanceo(lineas, true, kLadoClientes);
        // The candidate is the net line with the largest local amount: "4101".
        EXPECT_EQ(describo({lineas[1]}).first().mid(3), QLatin1String(c.esperado)) << c.nombre;
    }
}

// The gap of 0.02 is within the tolerance, yet both net lines are zero and neither can take it, so
// the entry remains unbalanced.
TEST_F(CierreAsientosTest, SinCandidataPositivaNoSeAbsorbeNada)
{
    agrego({}, "D", "1301", "D", 100.02);
    agrego({}, "H", "4101", "1", 0, 0);
    agrego({}, "H", "4102", "c", 0, 0);
    std::vector<Renglon> lineas = Ordeno(tabla, kLadoClientes);
    Balanceo(lineas, true, kLadoClientes);
    EXPECT_EQ(describo(lineas), QStringList({"  |D1301|100.02|0", "  |H4101|0|0", "  |H4102|0|0"}));
}

// The local amounts agree at 100, so just the foreign side is corrected: the credit goes from 10
// to 10.01.
TEST_F(CierreAsientosTest, SoloLaMonedaExtranjeraDesbalanceada)
{
    agrego(kFactura, "D", "1301", "D", 100, 10.01);
    agrego(kFactura, "H", "4101", "1", 100, 10);
    std::vector<Renglon> lineas = Ordeno(tabla, kLadoClientes);
    Balanceo(lineas, false, kLadoClientes);
    EXPECT_EQ(describo(lineas), QStringList({"42|D1301|100|10.01", "42|H4101|100|10.01"}));
    EXPECT_TRUE(Balancea(lineas, kLadoClientes));
}

TEST_F(CierreAsientosTest, DiferenciaDeLaMayorLineaDeVentas)
{
    struct Caso
    {
        const char *lado;
        double local, extranjera;
        const char *esperado;
    };
    const Caso casos[] = {
        {"H", 0.03, 0.01, "100.03|1.01"},   {"H", -0.03, -0.01, "99.97|0.99"},
        {"D", -0.03, -0.01, "100.03|1.01"}, // a debit takes a negative difference turned
        {"D", 0.03, 0.01, "100.03|1.01"},   {"H", 0, 0, "100|1"},
    };
    // Every case starts from a line of 100 and 1. On a credit the difference keeps its sign, so
    // -0.03 gives 99.97; on a debit both -0.03 and 0.03 give 100.03.
    for (const Caso &c : casos) {
        tabla.Limpio();
        const QString k = clave({}, QLatin1String(c.lado), "4101");
        ASSERT_TRUE(tabla.Agrego(k, "1", 100, 1, {}, {}, {}));
        AgregoDiferencia(tabla, k, c.local, c.extranjera);
        const Renglon &r = tabla.Lineas().begin()->second;
        EXPECT_EQ(QString::number(r.ml) + QLatin1Char('|') + QString::number(r.me),
                  QLatin1String(c.esperado))
            << c.lado << c.local;
    }
}

// The digits after the prefix grow by one and keep their width, so "MF0009" gives "MF0010". When
// they are all nines the next number wouldn't fit, and the result is empty instead of a longer or
// restarted number.
TEST(CierreAsientos, NumerosDeAsiento)
{
    struct Caso
    {
        const char *numero, *prefijo;
        std::optional<QString> siguiente;
    };
    const Caso casos[] = {
        {"MF0009", "MF", QStringLiteral("MF0010")},
        {"000099", "", QStringLiteral("000100")},
        {"V 0001", "V ", QStringLiteral("V 0002")},
        {"MF9999", "MF", std::nullopt},
        {"999999", "", std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(SiguienteAsiento(QLatin1String(c.numero), QLatin1String(c.prefijo)), c.siguiente)
            << c.numero;
}

} // namespace
