// The print fields of a customer voucher, on each engine: one table of vouchers (taxes inside
// the prices, the foreign printing currency, cash and credit, no VAT with rate bases, an exempt
// part in country "P", an electronic voucher, a term with nothing in it) and the fields each
// must fill.

#include "CamposImpresionCtaCte.h"
#include "CtaCteDePrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace CtaCteClientes;
using CtaCteClientes::Cabecera;

// The test body belongs to a class that googletest derives from this one, and its lambdas get the
// fixture as a reference to this class. Protected members of the base can't be reached through
// such a reference, so the two helpers are made public here.
class CamposImpresionCtaCtePrueba : public CtaCteDePrueba
{
public:
    using EmpresaDePrueba::ejecuto;
    using EmpresaDePrueba::filaTablas;

protected:
    void TearDown() override
    {
        // DatosGenerales is global and outlives the test, so the country and the currency names
        // are emptied before another test can read them.
        DatosGenerales.PAIS.clear();
        DatosGenerales.MonedaLocal.clear();
        DatosGenerales.MonedaExt.clear();
        CtaCteDePrueba::TearDown();
    }
};

// The session and the header that the four field functions take together. Each case builds its
// own, so what one case changes here doesn't reach the next.
struct Voucher
{
    SesionCtaCteClientes s;
    Cabecera c;
};

TEST_P(CamposImpresionCtaCtePrueba, EachVoucherFillsTheFieldsItsFormatPrints)
{
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    // The tax category that the second case gives its customer with IMPUESTO='07'.
    filaTablas(QStringLiteral("SI021C07"),
               filaCodificada({{1, "Final"}, {16, "05"}, {18, "B"}, {19, "B"}}));
    struct Caso
    {
        const char *nombre;
        // Changes the common voucher before its fields are taken; left empty when the case prints
        // that voucher as it is.
        std::function<void(CamposImpresionCtaCtePrueba &, Voucher &)> preparo;
        // Receives the four lists in the order header texts, item amounts, foot amounts, foot
        // texts. The numbers used as indexes are positions in those lists, so moving a field
        // breaks the checks here.
        std::function<void(const QStringList &cabecera, const QList<double> &item,
                           const QList<double> &pie, const QStringList &textosPie)>
            compruebo;
    };
    const Caso casos[] = {
        {"an invoice of 100 + VAT 21 in local currency",
         {},
         [](const QStringList &t, const QList<double> &i, const QList<double> &p,
            const QStringList &tp) {
             EXPECT_EQ(t[15], QStringLiteral("0001-00000042"));
             EXPECT_EQ(t[47], QStringLiteral("00000007/2")) << "control number and reprint";
             // The common voucher falls due on 9 April, 30 days after its issue on 10 March, so
             // the mark is in the credit field and the cash field stays empty.
             EXPECT_EQ(t[53], QStringLiteral("X")) << "on credit";
             EXPECT_TRUE(t[52].isEmpty());
             EXPECT_DOUBLE_EQ(i[10], 100);
             EXPECT_DOUBLE_EQ(i[8], 100);
             EXPECT_DOUBLE_EQ(p[1], 100);
             EXPECT_DOUBLE_EQ(p[6], 21);
             EXPECT_DOUBLE_EQ(p[10], 121);
             EXPECT_DOUBLE_EQ(p[13], 10) << "the foreign subtotal";
             EXPECT_DOUBLE_EQ(p[51], 100);
             EXPECT_DOUBLE_EQ(p[52], 21);
             EXPECT_DOUBLE_EQ(p[54], 21) << "the rate printed";
             EXPECT_EQ(tp[6], QStringLiteral("Pesos"));
             EXPECT_EQ(tp[7], QStringLiteral("Dolares"));
         }},
        {"taxes inside the prices (letter B)",
         [](CamposImpresionCtaCtePrueba &p, Voucher &v) {
             // The customer was already read with category 01 when the voucher was built, so it is
             // read again after the update for the session to take the new category.
             p.ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='07'"));
             v.c.cliente = QStringLiteral("0000001");
             ASSERT_TRUE(v.s.LeoCliente(v.c, false));
         },
         [](const QStringList &, const QList<double> &i, const QList<double> &p,
            const QStringList &) {
             // With the taxes inside the price the item shows 100 + 21 = 121, and the fields that
             // would show the tax separately must stay at 0.
             EXPECT_DOUBLE_EQ(i[10], 121) << "the item includes its taxes";
             EXPECT_DOUBLE_EQ(p[1], 121);
             for (const int k : {6, 7, 8, 9, 18, 19, 20, 21, 51, 52, 53, 56, 57, 58})
                 EXPECT_DOUBLE_EQ(p[k], 0) << k;
         }},
        {"printed in foreign currency",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             v.c.monedaImpresion = QStringLiteral("E");
         },
         [](const QStringList &t, const QList<double> &, const QList<double> &p,
            const QStringList &tp) {
             // The two currencies change places: the main fields take 10 and 12.1, and the fields
             // of the other currency take the local 100 and 121.
             EXPECT_DOUBLE_EQ(p[1], 10);
             EXPECT_DOUBLE_EQ(p[10], 12.1);
             EXPECT_DOUBLE_EQ(p[13], 100);
             EXPECT_DOUBLE_EQ(p[22], 121);
             EXPECT_EQ(t[27], QStringLiteral("Dolares"));
             EXPECT_EQ(tp[6], QStringLiteral("Dolares"));
         }},
        {"cash: due the day it is issued",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) { v.c.vencimiento = v.c.emision; },
         [](const QStringList &t, const QList<double> &, const QList<double> &,
            const QStringList &) {
             // With both dates equal the mark moves from field 53 to field 52.
             EXPECT_EQ(t[52], QStringLiteral("X"));
             EXPECT_TRUE(t[53].isEmpty());
         }},
        {"no VAT prints no rate breakdown",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             // The VAT is removed from the total and from the rate row, but the base of 100 stays
             // in column 2 of that row. So a base without VAT must not print a breakdown.
             v.s.importes.ml[kIva] = 0;
             v.s.importes.tasasML(0, 4) = QStringLiteral("0");
         },
         [](const QStringList &, const QList<double> &, const QList<double> &p,
            const QStringList &) {
             for (const int k : {51, 52, 53, 56, 57, 58})
                 EXPECT_DOUBLE_EQ(p[k], 0) << k;
         }},
        {"country P: the bonus goes to the exempt part",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             // Set in the global data, not in the voucher, which is why the loop empties it after
             // each case.
             DatosGenerales.PAIS = QStringLiteral("P");
             v.s.importes.ml[kNoGravado] = 50;
             v.s.importes.ml[kBonificacion] = 5;
         },
         [](const QStringList &, const QList<double> &i, const QList<double> &,
            const QStringList &) {
             // The exempt 50 and the bonus 5 add up to 55, while the taxed 100 in field 18 is left
             // as it was.
             EXPECT_DOUBLE_EQ(i[16], 55);
             EXPECT_DOUBLE_EQ(i[18], 100);
             EXPECT_DOUBLE_EQ(i[22], 0) << "stays 0 with an exempt part";
         }},
        {"an electronic voucher prints its authorisation",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             v.s.SucursalElectronica = true;
             v.s.CaiLeido = QStringLiteral("71234567890123");
             v.s.VencimientoCaiLeido = QDate(2026, 3, 20);
         },
         [](const QStringList &t, const QList<double> &, const QList<double> &,
            const QStringList &tp) {
             // The number and its due date appear in the header and again at the foot, so both
             // places are compared.
             EXPECT_EQ(t[50], QStringLiteral("71234567890123"));
             EXPECT_EQ(t[51], QStringLiteral("20/03/2026"));
             EXPECT_EQ(tp[38], t[50]);
             EXPECT_EQ(tp[39], t[51]);
         }},
        {"terms: 10 days at 5 %, and one with nothing",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             v.s.condicion.dias = {10, 0, 0};
             v.s.condicion.porcentajes = {5, 0, 0};
         },
         [](const QStringList &, const QList<double> &, const QList<double> &p,
            const QStringList &tp) {
             // Ten days from 10 March give 20 March. The discount is 5 % of the total, 121 x 0.05
             // = 6.05, which leaves 121 - 6.05 = 114.95. The second term has no days and no
             // percentage, so its date is blank and its amounts are 0.
             EXPECT_EQ(tp[13], QStringLiteral("20/03/26"));
             EXPECT_DOUBLE_EQ(p[28], 6.05);
             EXPECT_DOUBLE_EQ(p[31], 114.95);
             EXPECT_TRUE(tp[14].isEmpty());
             EXPECT_DOUBLE_EQ(p[29], 0);
             EXPECT_DOUBLE_EQ(p[32], 0);
         }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Voucher v;
        v.s.ModoOperacion = QStringLiteral("N");
        // The header is cleaned before its fields are set, so the values below are the ones the
        // case works with.
        v.s.CamposLimpio(v.c);
        v.c.cliente = QStringLiteral("0000001");
        ASSERT_TRUE(v.s.LeoCliente(v.c, false));
        v.c.emision = QDate(2026, 3, 10);
        v.c.vencimiento = QDate(2026, 4, 9);
        v.c.numeroS = QStringLiteral("0001");
        v.c.numero = QStringLiteral("00000042");
        // One unit of foreign currency is 10 local ones, which ties the two sets of amounts below:
        // 100 to 10, 21 to 2.1 and 121 to 12.1.
        v.c.cotizacion = 10;
        v.s.NumeroControlImpresion = QStringLiteral("00000007");
        ImportesCtaCte &m = v.s.importes;
        m.tasasML = ArregloLineas(1, 6);
        m.tasasME = ArregloLineas(1, 6);
        // The rate row as text: the rate of 21 in column 1, its base in column 2 and its VAT in
        // column 4. The totals below must agree with it.
        const char *local[] = {"1", "21", "100", "0", "21", "0"};
        const char *extranjera[] = {"1", "21", "10", "0", "2.1", "0"};
        for (int col = 0; col < 6; ++col) {
            m.tasasML(0, col) = QString::fromLatin1(local[col]);
            m.tasasME(0, col) = QString::fromLatin1(extranjera[col]);
        }
        m.ml[kGravado] = 100;
        m.ml[kIva] = 21;
        m.ml[kTotal] = 121;
        m.me[kGravado] = 10;
        m.me[kIva] = 2.1;
        m.me[kTotal] = 12.1;
        // Calling an empty std::function throws, and the first case has none.
        if (k.preparo)
            k.preparo(*this, v);
        CopiaImpresionCtaCte copia;
        copia.nombre = QStringLiteral("Original");
        // Printed after the control number, as the 2 of 00000007/2.
        copia.reimpresion = 2;
        k.compruebo(TextosCabeceraCtaCte(v.s, v.c, copia), ImportesItemCtaCte(v.s, v.c),
                    ImportesPieCtaCte(v.s, v.c), TextosPieCtaCte(v.s, v.c, copia));
        DatosGenerales.PAIS.clear();
        // The customer is in the database and is shared by the cases, so its category goes back to
        // 01 before the next one reads it.
        ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='01'"));
    }
}

TMOX_MOTORES_DE_PRUEBA(CamposImpresionCtaCtePrueba);

} // namespace
