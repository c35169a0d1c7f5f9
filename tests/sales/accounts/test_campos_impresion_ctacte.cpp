// The print fields of a customer voucher, on each engine: one table of vouchers (taxes inside
// the prices, the foreign printing currency, cash and credit, no VAT with rate bases, an exempt
// part in country "P", an electronic voucher, a term with nothing in it) and the fields each
// must fill.

#include "CamposImpresionCtaCte.h"
#include "CtaCteDePrueba.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesNumeros.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace CtaCteClientes;
using CtaCteClientes::Cabecera;

// Fixture of the print field tests. The two using lines make helpers of the base public because
// the case lambdas call them through a plain reference to this class, where protected access would
// not compile.
class CamposImpresionCtaCtePrueba : public CtaCteDePrueba
{
public:
    using EmpresaDePrueba::ejecuto;
    using EmpresaDePrueba::filaTablas;

protected:
    // Country and currency names are globals that the field functions read, so they are emptied
    // before the base takes the company down.
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.MonedaLocal.clear();
        DatosGenerales.MonedaExt.clear();
        CtaCteDePrueba::TearDown();
    }
};

// The session and the header it works on, kept together so that a case can alter either one
// through a single argument. Each pass of the loops builds a new one.
struct Voucher
{
    SesionCtaCteClientes s;
    Cabecera c;
};

// Each case starts from the same voucher, built in the loop at the end: 100 plus 21 of VAT at an
// exchange rate of 10. The case's preparo then changes what it is about, the four field functions
// run on the result, and compruebo looks at the fields concerned by their index.
TEST_P(CamposImpresionCtaCtePrueba, EachVoucherFillsTheFieldsItsFormatPrints)
{
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    // Tax condition 07, with letter B. No customer has it until the letter B case assigns it.
    filaTablas(QStringLiteral("SI021C07"),
               filaCodificada({{1, "Final"}, {16, "05"}, {18, "B"}, {19, "B"}}));
    struct Caso
    {
        const char *nombre;
        // Left empty by a case that wants the common voucher as it is.
        std::function<void(CamposImpresionCtaCtePrueba &, Voucher &)> preparo;
        // Receives the results in a fixed order: header texts, item amounts, foot amounts, foot
        // texts. The lambdas leave unnamed those they do not check.
        std::function<void(const QStringList &cabecera, const QList<double> &item,
                           const QList<double> &pie, const QStringList &textosPie)>
            compruebo;
    };
    const Caso casos[] = {
        {"an invoice of 100 + VAT 21 in local currency",
         {},
         [](const QStringList &t, const QList<double> &i, const QList<double> &p,
            const QStringList &tp) {
             // Branch 0001 and number 00000042 of the header, joined by a hyphen.
             EXPECT_EQ(t[15], QStringLiteral("0001-00000042"));
             EXPECT_EQ(t[47], QStringLiteral("00000007/2")) << "control number and reprint";
             // The voucher falls due on 09/04, after its issue on 10/03, so the mark goes in field
             // 53 and field 52 stays empty.
             EXPECT_EQ(t[53], QStringLiteral("X")) << "on credit";
             EXPECT_TRUE(t[52].isEmpty());
             EXPECT_DOUBLE_EQ(i[10], 100);
             EXPECT_DOUBLE_EQ(i[8], 100);
             EXPECT_DOUBLE_EQ(p[1], 100);
             EXPECT_DOUBLE_EQ(p[6], 21);
             EXPECT_DOUBLE_EQ(p[10], 121);
             // Printed in local currency, this field carries the taxable 10 of the foreign side,
             // that is 100 at a rate of 10.
             EXPECT_DOUBLE_EQ(p[13], 10) << "the foreign subtotal";
             // Fields 51, 52 and 54 come from the single rate row: its base of 100, its VAT of 21
             // and its rate of 21. The last two agree in value but are different things.
             EXPECT_DOUBLE_EQ(p[51], 100);
             EXPECT_DOUBLE_EQ(p[52], 21);
             EXPECT_DOUBLE_EQ(p[54], 21) << "the rate printed";
             EXPECT_EQ(tp[6], QStringLiteral("Pesos"));
             EXPECT_EQ(tp[7], QStringLiteral("Dolares"));
         }},
        {"taxes inside the prices (letter B)",
         [](CamposImpresionCtaCtePrueba &p, Voucher &v) {
             // This changes only the database. The session read the customer before preparo ran,
             // so the customer has to be read again below for the new condition to count.
             p.ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='07'"));
             v.c.cliente = QStringLiteral("0000001");
             ASSERT_TRUE(v.s.LeoCliente(v.c, false));
         },
         [](const QStringList &, const QList<double> &i, const QList<double> &p,
            const QStringList &) {
             // 100 of price plus 21 of VAT; the first case gives 100 in this same field.
             EXPECT_DOUBLE_EQ(i[10], 121) << "the item includes its taxes";
             EXPECT_DOUBLE_EQ(p[1], 121);
             // With the tax already in the price, the separate tax and rate fields must be 0, or
             // the customer would see the 21 twice.
             for (const int k : {6, 7, 8, 9, 18, 19, 20, 21, 51, 52, 53, 56, 57, 58})
                 EXPECT_DOUBLE_EQ(p[k], 0) << k;
         }},
        {"printed in foreign currency",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             v.c.monedaImpresion = QStringLiteral("E");
         },
         [](const QStringList &t, const QList<double> &, const QList<double> &p,
            const QStringList &tp) {
             // The two currencies change places: the main fields give 10 and 12.1, and those that
             // held the foreign figures now give 100 and 121. The currency names follow, as the
             // last two checks show.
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
             // The due date is now the issue date, so the mark moves from field 53 to field 52.
             EXPECT_EQ(t[52], QStringLiteral("X"));
             EXPECT_TRUE(t[53].isEmpty());
         }},
        {"no VAT prints no rate breakdown",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             // The VAT is zeroed both in the totals and in column 4 of the rate row, while the
             // base of 100 stays in that row.
             v.s.importes.ml[kIva] = 0;
             v.s.importes.tasasML(0, 4) = QStringLiteral("0");
         },
         [](const QStringList &, const QList<double> &, const QList<double> &p,
            const QStringList &) {
             // The base fields are expected at 0 too, although the row still holds its 100:
             // without VAT the whole breakdown is left out.
             for (const int k : {51, 52, 53, 56, 57, 58})
                 EXPECT_DOUBLE_EQ(p[k], 0) << k;
         }},
        {"country P: the bonus goes to the exempt part",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             // The country is read when the fields are computed, so setting it here is early
             // enough. The loop clears it after the case.
             DatosGenerales.PAIS = QStringLiteral("P");
             v.s.importes.ml[kNoGravado] = 50;
             v.s.importes.ml[kBonificacion] = 5;
         },
         [](const QStringList &, const QList<double> &i, const QList<double> &,
            const QStringList &) {
             // The exempt 50 plus the bonus of 5; the taxable 100 in field 18 does not take the
             // bonus.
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
             EXPECT_EQ(t[50], QStringLiteral("71234567890123"));
             // The header date has a four-digit year, unlike the dates of the terms and
             // instalments in the foot, which have two.
             EXPECT_EQ(t[51], QStringLiteral("20/03/2026"));
             EXPECT_EQ(tp[38], t[50]);
             EXPECT_EQ(tp[39], t[51]);
         }},
        {"terms: 10 days at 5 %, and one with nothing",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             // Three terms side by side, days in one list and percentages in the other. Only the
             // first has values.
             v.s.condicion.dias = {10, 0, 0};
             v.s.condicion.porcentajes = {5, 0, 0};
         },
         [](const QStringList &, const QList<double> &, const QList<double> &p,
            const QStringList &tp) {
             // The issue date of 10/03 plus 10 days.
             EXPECT_EQ(tp[13], QStringLiteral("20/03/26"));
             // 5 % of the total of 121 is 6.05, and field 31 holds what is left to pay, 121 - 6.05
             // = 114.95.
             EXPECT_DOUBLE_EQ(p[28], 6.05);
             EXPECT_DOUBLE_EQ(p[31], 114.95);
             // A term with neither days nor percentage prints no date and no amounts; it must not
             // show the issue date with the full total.
             EXPECT_TRUE(tp[14].isEmpty());
             EXPECT_DOUBLE_EQ(p[29], 0);
             EXPECT_DOUBLE_EQ(p[32], 0);
         }},
        {"the total in words, the barcode and the voucher type",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             v.s.ControlComprobante = QStringLiteral("3070000000101000100000042");
             v.c.codigo = QStringLiteral("FP");
         },
         [](const QStringList &t, const QList<double> &, const QList<double> &,
            const QStringList &tp) {
             // Looks only for the words of 121, so whatever the field prints around them does not
             // matter here.
             EXPECT_TRUE(tp[26].contains(QStringLiteral("CIENTO VEINTIUN")))
                 << tp[26].toStdString();
             // Checks only that there is a barcode; its content is not compared with the control
             // text.
             EXPECT_FALSE(t[48].isEmpty());
             EXPECT_EQ(tp[31], t[48]) << "the same barcode in the foot";
             EXPECT_EQ(t[49], QStringLiteral("01"));
         }},
        {"perception lines in both currencies with their names",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             ArregloLineas &l = v.s.importes.percepciones;
             // The reference points into the session's own amounts, so assigning a table of two
             // rows replaces the lines there, and the cells filled next belong to the voucher.
             l = ArregloLineas(2, RutinasDorsel::kColumnasPercepciones);
             l(0, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("01");
             l(0, RutinasDorsel::kPercNombre) = QStringLiteral("Buenos Aires");
             l(0, RutinasDorsel::kPercImporte) = QStringLiteral("3");
             l(0, RutinasDorsel::kPercImporteME) = RutinasGenerales::TextoNumero(0.3);
             l(1, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("02");
             l(1, RutinasDorsel::kPercNombre) = QStringLiteral("Cordoba");
             l(1, RutinasDorsel::kPercImporte) = QStringLiteral("2");
             l(1, RutinasDorsel::kPercImporteME) = RutinasGenerales::TextoNumero(0.2);
         },
         [](const QStringList &, const QList<double> &, const QList<double> &p,
            const QStringList &tp) {
             // The two lines do not sit side by side: the first fills fields 47 and 48, the second
             // fields 35 and 36, local amount before foreign in both.
             EXPECT_DOUBLE_EQ(p[47], 3);
             EXPECT_DOUBLE_EQ(p[48], 0.3);
             EXPECT_DOUBLE_EQ(p[35], 2);
             EXPECT_DOUBLE_EQ(p[36], 0.2);
             // The totals of both lines, 3 + 2 = 5 and 0.3 + 0.2 = 0.5.
             EXPECT_DOUBLE_EQ(p[61], 5);
             EXPECT_DOUBLE_EQ(p[62], 0.5);
             EXPECT_EQ(tp[32], QStringLiteral("Buenos Aires"));
             EXPECT_EQ(tp[33], QStringLiteral("Cordoba"));
         }},
        {"an export voucher",
         [](CamposImpresionCtaCtePrueba &p, Voucher &v) {
             // The names of the country US and the currency DOL. The voucher and the customer
             // carry only the codes, and the fields must show these texts.
             p.filaTablas(QStringLiteral("SI281US"), QStringLiteral("Estados Unidos"));
             p.filaTablas(QStringLiteral("SI331DOL"), QStringLiteral("Dolar estadounidense"));
             p.ejecuto(QStringLiteral("UPDATE CLIENTES SET IDTRIBUTARIA1='T-1',"
                                      "MONEDAEXPORTACION='DOL'"));
             // The customer in the session dates from before the update, so it is read again to
             // bring in the two new columns.
             ASSERT_TRUE(v.s.clientes.Leer(QStringLiteral("0000001")));
             v.c.letra = QStringLiteral("E");
             v.s.ocasional.pais = QStringLiteral("US");
             v.c.incoterms = QStringLiteral("FOB");
             v.c.despacho = QStringLiteral("D-77");
             v.c.tipoExportacion = QStringLiteral("1");
         },
         [](const QStringList &t, const QList<double> &, const QList<double> &,
            const QStringList &tp) {
             // In field order. The second is expected empty because nothing here gives it a value,
             // and "Bienes" is the text for export type 1.
             const QStringList esperados = {QStringLiteral("T-1"),
                                            QString(),
                                            QStringLiteral("Estados Unidos"),
                                            QStringLiteral("FOB"),
                                            QStringLiteral("D-77"),
                                            QStringLiteral("Dolar estadounidense"),
                                            QStringLiteral("Bienes")};
             // The same seven texts go to header fields 70 to 76 and foot fields 50 to 56, in the
             // same order.
             for (int k = 0; k < 7; ++k) {
                 EXPECT_EQ(t[70 + k], esperados[k]) << k;
                 EXPECT_EQ(tp[50 + k], esperados[k]) << k;
             }
         }},
        {"country U: the subtotal with its tax",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             DatosGenerales.PAIS = QStringLiteral("U");
             v.s.importes.ml[kNoInscripto] = 4;
         },
         [](const QStringList &, const QList<double> &, const QList<double> &p,
            const QStringList &) {
             // The taxable 100 plus the 4 set above.
             EXPECT_DOUBLE_EQ(p[9], 104);
             EXPECT_DOUBLE_EQ(p[21], 10);
             // The VAT as a percentage of that subtotal: 21 / 104 = 0.2019, which is 20.19 at two
             // decimals.
             EXPECT_DOUBLE_EQ(p[45], 20.19) << "VAT over the subtotal";
         }},
        {"country P: the foot by exempt part and rate",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             DatosGenerales.PAIS = QStringLiteral("P");
             v.s.importes.ml[kNoGravado] = 50;
             v.s.importes.ml[kBonificacion] = 5;
             v.s.importes.ml[kDescuento] = 3;
         },
         [](const QStringList &, const QList<double> &, const QList<double> &p,
            const QStringList &) {
             // 100 taxable, 50 exempt and the bonus of 5 make 155. The next two fields split it
             // into 55 and 100.
             EXPECT_DOUBLE_EQ(p[1], 155);
             EXPECT_DOUBLE_EQ(p[2], 55) << "the bonus on the exempt part";
             EXPECT_DOUBLE_EQ(p[3], 100);
             EXPECT_DOUBLE_EQ(p[6], 21);
             EXPECT_DOUBLE_EQ(p[7], 3);
             // 100 + 50: the bonus is out again, and the discount of 3 appears in its own field
             // without lowering this one.
             EXPECT_DOUBLE_EQ(p[5], 150);
         }},
        {"installation QUIB: its charges in the foot",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             DatosGenerales.NMOD = QStringLiteral("QUIB");
             // Four different amounts adding up to 10, so that a charge printed in the wrong field
             // would show.
             for (const auto &[campo, valor] :
                  {std::pair{kExtra1, 1.0}, std::pair{kExtra2, 2.0},
                   std::pair{kIngresosBrutos, 3.0}, std::pair{kTasaIngresosBrutos, 4.0}})
                 v.s.importes.ml[campo] = valor;
         },
         [](const QStringList &, const QList<double> &i, const QList<double> &p,
            const QStringList &) {
             // The item is shown without the four charges: 100 - (1 + 2 + 3 + 4) = 90. The first
             // foot field says the same.
             EXPECT_DOUBLE_EQ(i[10], 90);
             EXPECT_DOUBLE_EQ(p[1], 90);
             EXPECT_DOUBLE_EQ(p[49], 1);
             EXPECT_DOUBLE_EQ(p[50], 2);
             EXPECT_DOUBLE_EQ(p[36], 3);
             EXPECT_DOUBLE_EQ(p[37], 4);
             // 90 plus the four charges of 10.
             EXPECT_DOUBLE_EQ(p[5], 100) << "the charges back in the subtotal";
         }},
        {"installation ZOFE: its two charges",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             DatosGenerales.NMOD = QStringLiteral("ZOFE");
             v.s.importes.ml[kExtra1] = 1;
             v.s.importes.ml[kExtra2] = 2;
         },
         [](const QStringList &, const QList<double> &, const QList<double> &p,
            const QStringList &) {
             EXPECT_DOUBLE_EQ(p[49], 1);
             EXPECT_DOUBLE_EQ(p[50], 2);
             // The two charges use the same fields as under QUIB, but here the subtotal remains
             // the taxable 100 and not 103.
             EXPECT_DOUBLE_EQ(p[5], 100) << "not added to the subtotal";
         }},
        {"installation JOFT: the instalments of the condition",
         [](CamposImpresionCtaCtePrueba &, Voucher &v) {
             DatosGenerales.NMOD = QStringLiteral("JOFT");
             v.s.ControlComprobante = QStringLiteral("3070000000101000100000042");
         },
         [](const QStringList &t, const QList<double> &, const QList<double> &p,
            const QStringList &tp) {
             // The condition has a single instalment, so its date is the issue date itself.
             EXPECT_EQ(tp[29], QStringLiteral("10/03/26")) << "one instalment at 0 days";
             // This installation uses the field for the first instalment, here the full 121. In
             // the first case the same field holds the foreign subtotal of 10. With no second
             // instalment, field 14 is 0 and its date is empty.
             EXPECT_DOUBLE_EQ(p[13], 121);
             EXPECT_DOUBLE_EQ(p[14], 0);
             EXPECT_TRUE(tp[30].isEmpty());
             EXPECT_TRUE(tp[49].isEmpty()) << "the third instalment's date";
             EXPECT_EQ(tp[31], t[48]) << "the barcode back in its place";
         }},
        {"country Z: the identifiers laid out and the operation for the barcode",
         [](CamposImpresionCtaCtePrueba &p, Voucher &v) {
             DatosGenerales.PAIS = QStringLiteral("Z");
             p.filaTablas(QStringLiteral("SI24101"), QStringLiteral("Venta de mercaderia 510201"));
             v.c.operacion = QStringLiteral("01");
             v.s.ocasional.ingresosBrutos = QStringLiteral("123456789");
         },
         [](const QStringList &t, const QList<double> &, const QList<double> &,
            const QStringList &tp) {
             // The nine digits are grouped in threes with points for this country.
             EXPECT_EQ(t[8], QStringLiteral("123.456.789"));
             // The operation's text is cut after 20 characters: the first part keeps its trailing
             // blank and the remaining six, 510201, go to the next field.
             EXPECT_EQ(t[48], QStringLiteral("Venta de mercaderia "));
             EXPECT_EQ(t[49], QStringLiteral("510201"));
             EXPECT_TRUE(tp[29].isEmpty()) << "no customer number";
         }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Voucher v;
        v.s.ModoOperacion = QStringLiteral("N");
        // Clears the header, so it has to come before the customer, dates and number are filled
        // in.
        v.s.CamposLimpio(v.c);
        v.c.cliente = QStringLiteral("0000001");
        ASSERT_TRUE(v.s.LeoCliente(v.c, false));
        v.c.emision = QDate(2026, 3, 10);
        v.c.vencimiento = QDate(2026, 4, 9);
        v.c.numeroS = QStringLiteral("0001");
        v.c.numero = QStringLiteral("00000042");
        // At a rate of 10 each foreign amount below is a tenth of its local one: 10, 2.1 and 12.1
        // against 100, 21 and 121.
        v.c.cotizacion = 10;
        v.s.NumeroControlImpresion = QStringLiteral("00000007");
        ImportesCtaCte &m = v.s.importes;
        m.tasasML = ArregloLineas(1, 6);
        m.tasasME = ArregloLineas(1, 6);
        // One rate row of six columns. Those the checks rely on are the rate of 21 in column 1,
        // the base of 100 in column 2 and the VAT of 21 in column 4; the foreign row has the same
        // layout.
        const char *local[] = {"1", "21", "100", "0", "21", "0"};
        const char *extranjera[] = {"1", "21", "10", "0", "2.1", "0"};
        for (int col = 0; col < 6; ++col) {
            m.tasasML(0, col) = QString::fromLatin1(local[col]);
            m.tasasME(0, col) = QString::fromLatin1(extranjera[col]);
        }
        // The totals repeat what the rate row says. The two are stored apart, so a case that
        // changes one has to change the other as well if they are to agree.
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
        copia.reimpresion = 2;
        // C++ does not fix the order in which these four arguments are computed, so no case may
        // count on one of them running before another.
        k.compruebo(TextosCabeceraCtaCte(v.s, v.c, copia), ImportesItemCtaCte(v.s, v.c),
                    ImportesPieCtaCte(v.s, v.c), TextosPieCtaCte(v.s, v.c, copia));
        // The cases set these two globals in preparo. Left in place, a country or installation
        // would change the fields of every case that follows. The currency names stay, being set
        // once for the whole table.
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        // Puts back what the letter B case changed in the shared customer row, before the next
        // case reads it.
        ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='01'"));
    }
}

// The authorisation goes into the copy first and the header and foot texts take it from there. The
// three cases set a range in force, the same range after its last day, and an electronic voucher
// on that later date.
TEST_P(CamposImpresionCtaCtePrueba, TheRangesAuthorisationPrintsUnlessItHasExpired)
{
    // Invoices "A" of branch 0001: numbers 1 to 99 authorised until 31/03/2026.
    filaTablas(
        QStringLiteral("SI271FC0001A01"),
        filaCodificada(
            {{1, "00000001"}, {11, "00000099"}, {21, "51234567890123"}, {41, "31/03/2026"}}));
    struct Caso
    {
        const char *nombre;
        QDate emision;
        bool electronico;
        QString cai, vencimiento;
        // Whether a notice of expiry must be shown.
        bool aviso;
    };
    // Number 42 lies between 1 and 99 in all three cases, so the date alone decides the first two.
    // On 02/04/2026 the range of 31/03/2026 is over: both fields are blank and a notice appears.
    // The electronic voucher has that same date but prints its own code, without a notice.
    for (const Caso &k :
         {Caso{"in force", QDate(2026, 3, 10), false, QStringLiteral("51234567890123"),
               QStringLiteral("31/03/2026"), false},
          Caso{"expired", QDate(2026, 4, 2), false, QString(), QString(), true},
          Caso{"an electronic voucher prints its own", QDate(2026, 4, 2), true,
               QStringLiteral("71234567890123"), QStringLiteral("20/04/2026"), false}}) {
        SCOPED_TRACE(k.nombre);
        // Keeps the notice of the expired case from being found by the one after it.
        dialogos.olvido();
        Voucher v;
        v.s.ModoOperacion = QStringLiteral("N");
        v.s.CamposLimpio(v.c);
        v.c.cliente = QStringLiteral("0000001");
        ASSERT_TRUE(v.s.LeoCliente(v.c, false));
        // Type FC, letter A and branch 0001 together lead to the row SI271FC0001A01 written above;
        // with another value in any of them the range would not be this voucher's.
        v.s.codigo.tipo = QStringLiteral("FC");
        v.s.LetraComprobante = QStringLiteral("A");
        v.s.SucursalElectronica = k.electronico;
        // Given to the session in each case, so the first two also show that it is not printed
        // when the branch is not electronic.
        v.s.CaiLeido = QStringLiteral("71234567890123");
        v.s.VencimientoCaiLeido = QDate(2026, 4, 20);
        v.c.emision = k.emision;
        v.c.numeroS = QStringLiteral("0001");
        v.c.numero = QStringLiteral("00000042");
        CopiaImpresionCtaCte copia;
        // Has to run before the two text functions, which receive the copy it works on.
        AutorizacionImpresaCtaCte(v.s, v.c, copia);
        const QStringList t = TextosCabeceraCtaCte(v.s, v.c, copia);
        const QStringList tp = TextosPieCtaCte(v.s, v.c, copia);
        EXPECT_EQ(t[50], k.cai);
        EXPECT_EQ(t[51], k.vencimiento);
        EXPECT_EQ(tp[38], k.cai);
        EXPECT_EQ(tp[39], k.vencimiento);
        // Compared both ways: the notice must appear in the expired case and must be absent in the
        // other two.
        EXPECT_EQ(mensajes().contains(QStringLiteral("Vencida")), k.aviso)
            << mensajes().toStdString();
    }
}

// As with the other parameterised tests, the bodies above run for the engines given here.
TMOX_MOTORES_DE_PRUEBA(CamposImpresionCtaCtePrueba);

} // namespace
