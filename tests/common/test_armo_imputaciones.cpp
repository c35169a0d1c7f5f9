// The suggested entry of a voucher from its entry model: a supplier's from the amounts its window
// hands over, a stored customer voucher's from the voucher and its goods items; on SQLite and on
// PostgreSQL.

#include "EmpresaConImpuestos.h"
#include "NumerosYParametros.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasGeneralesNumeros.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;
using namespace RutinasDorsel::Imputacion;

// One row of an entry model: the account or a pattern for it, the side (D or H), the amount slot
// to take and the percentage of it. In the tests an index of "1", "3" or "D" picks slots 1, 3 and
// 13; an empty percentage takes the whole amount.
struct FilaModelo
{
    const char *cuenta;
    const char *lado;
    const char *indice;
    const char *porcentaje = "";
};

// A line of the table as "account|side|local|foreign", amounts read back as numbers.
QString lineaDe(const TablaImputaciones &t, int fila)
{
    // The cells hold formatted text, so the amounts are converted back to numbers; "100,00" then
    // compares as 100.
    const auto &l = t[fila];
    return QStringList{l[Cuenta], l[DH],
                       QString::number(RutinasGenerales::ConviertoNumero(l[ImporteML])),
                       QString::number(RutinasGenerales::ConviertoNumero(l[ImporteME]))}
        .join(QLatin1Char('|'));
}

// Rows with a blank account are skipped, but each line keeps its row number in front, so an
// expected list also fixes where a line stands. Supplier entries start at row 0 in these tests and
// customer entries at row 1.
QStringList lineas(const TablaImputaciones &t)
{
    QStringList salida;
    for (int i = 0; i < kFilas; ++i)
        if (!t[i][Cuenta].trimmed().isEmpty())
            salida << QString::number(i) + QLatin1Char(':') + lineaDe(t, i);
    return salida;
}

// Sets up a company on the engine given by the test parameter and writes entry models into it. The
// shared parameter slots are emptied before and after each test, because slots 1 and 2 can change
// the account and cost centre of a supplier's entry.
class ArmoImputaciones : public EmpresaConImpuestos
{
protected:
    void SetUp() override
    {
        EmpresaConImpuestos::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be looked at here before going on with a company that may not be open.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Amounts are rounded to these two decimals, and the format decides the text in the table,
        // such as "100,00" for 100.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        RutinasGenerales::LimpioParametros();
    }
    void TearDown() override
    {
        RutinasGenerales::LimpioParametros();
        EmpresaConImpuestos::TearDown();
    }

    // Rows are stored under the model code and a two-digit sequence from 01, which keeps them in
    // the order of the list. That order decides the row numbers the tests expect. Each pair given
    // to funcion is a position and the text that goes there.
    void modelo(const QString &codigo, std::initializer_list<FilaModelo> filas)
    {
        int secuencia = 0;
        for (const FilaModelo &f : filas)
            fila(QStringLiteral("SI561") + codigo +
                     QString::number(++secuencia).rightJustified(2, QLatin1Char('0')),
                 funcion({{1, QString::fromLatin1(f.cuenta)},
                          {16, QString::fromLatin1(f.lado)},
                          {17, QString::fromLatin1(f.indice)},
                          {21, QString::fromLatin1(f.porcentaje)}}));
    }

    // The first entry of each pair is used for local currency and the second for foreign. The
    // blank after "2101" is deliberate: the entry must show the account without it.
    static CuentasTercero proveedor()
    {
        CuentasTercero p;
        p.propia = {CuentaImputacion{QStringLiteral("2101 "), {}, {}},
                    CuentaImputacion{QStringLiteral("2102"), {}, {}}};
        p.resultado = {CuentaImputacion{QStringLiteral("5101"), QStringLiteral("01"), {}},
                       CuentaImputacion{QStringLiteral("5102"), {}, {}}};
        return p;
    }

    // A supplier invoice of net 100, VAT 21, total 121 (foreign 10, 2.1, 12.1).
    static CasillasModelo factura()
    {
        // The first index is the currency, 0 local and 1 foreign, and the second the amount slot.
        // The braces set every other slot to zero, which the case with index "Z" relies on.
        CasillasModelo c{};
        c[0][1] = 100;
        c[0][3] = 21;
        c[0][13] = 121;
        c[1][1] = 10;
        c[1][3] = 2.1;
        c[1][13] = 12.1;
        return c;
    }
};

TEST_P(ArmoImputaciones, ModeloDeProveedorCuentasLadosYPorcentajes)
{
    // "*" stands for the supplier's result account and "/" for its own account. The last row
    // points at an empty slot, so it shows up just when zeros are not skipped.
    modelo(QStringLiteral("01"),
           {{"*", "D", "1"}, {"1105", "D", "3"}, {"/", "H", "D"}, {"9999", "D", "Z"}});
    const struct
    {
        const char *caso;
        const char *signo;
        const char *cuentaDefecto;
        const char *moneda;
        bool omitoCeros;
        QStringList esperadas;
    } casos[] = {
        {"an invoice",
         "",
         "",
         "L",
         true,
         {"0:5101|D|100|10", "1:1105|D|21|2.1", "2:2101|H|121|12.1"}},
        {"a credit note swaps every side",
         "-",
         "",
         "L",
         true,
         {"0:5101|H|100|10", "1:1105|H|21|2.1", "2:2101|D|121|12.1"}},
        {"the default account replaces the result one",
         "",
         "6101",
         "L",
         true,
         {"0:6101|D|100|10", "1:1105|D|21|2.1", "2:2101|H|121|12.1"}},
        {"foreign currency takes the foreign accounts",
         "",
         "",
         "E",
         true,
         {"0:5102|D|100|10", "1:1105|D|21|2.1", "2:2102|H|121|12.1"}},
        {"without skipping zeros an empty slot still gives its line",
         "",
         "",
         "L",
         false,
         {"0:5101|D|100|10", "1:1105|D|21|2.1", "2:2101|H|121|12.1", "3:9999|D|0|0"}},
    };
    for (const auto &c : casos) {
        TablaImputaciones t;
        // Well below the lines of the entry, so it would appear as an extra line if the table were
        // not emptied first.
        t[7][Cuenta] = QStringLiteral("left from before");
        // A fresh copy for each case, since the call rounds the amounts it is given.
        CasillasModelo importes = factura();
        // The sign "-" turns D into H and the reverse on every row. Currency "E" changes which
        // accounts are taken, 5102 and 2102 in place of 5101 and 2101, while both amount columns
        // stay filled as before.
        ArmoImputacionesModelo(QStringLiteral("01"), QLatin1String(c.signo),
                               QLatin1String(c.cuentaDefecto), t, importes, c.omitoCeros,
                               QLatin1String(c.moneda), proveedor());
        EXPECT_EQ(lineas(t), c.esperadas) << c.caso;
    }
    // The cost centre goes with the result account only when the account asks for one.
    TablaImputaciones t;
    CasillasModelo importes = factura();
    ArmoImputacionesModelo(QStringLiteral("01"), {}, {}, t, importes, true, QStringLiteral("L"),
                           proveedor());
    EXPECT_TRUE(t[0][CCosto].isEmpty());
    // These two look at the cell text itself, which lineaDe hides by converting it: two decimals
    // and a comma.
    EXPECT_EQ(t[0][ImporteML], QStringLiteral("100,00"));
    EXPECT_EQ(t[1][ImporteME], QStringLiteral("2,10"));
}

// Only whole rows, those without a percentage, are joined, and just when account and side agree;
// the two debits of 21 to 1105 become 42 while its credit stays apart.
TEST_P(ArmoImputaciones, ModeloDeProveedorJuntaSoloLasFilasEnteras)
{
    modelo(QStringLiteral("02"), {{"5200", "D", "1", "50"},
                                  {"5200", "D", "1", "50"},
                                  {"1105", "D", "3"},
                                  {"1105", "D", "3"},
                                  {"1105", "H", "3"},
                                  {"/", "H", "D"}});
    TablaImputaciones t;
    CasillasModelo importes = factura();
    // Becomes 100.01, and half of it, 50.005, rounds to 50.01 in each of the two rows. The debits
    // then add up to 50.01 + 50.01 + 42 = 142.02 against credits of 21 + 121 = 142, so 0.02 is
    // taken from the first of the largest debits, leaving 49.99.
    importes[0][1] = 100.005; // rounded in place before use
    ArmoImputacionesModelo(QStringLiteral("02"), {}, {}, t, importes, true, QStringLiteral("L"),
                           proveedor());
    EXPECT_DOUBLE_EQ(importes[0][1], 100.01);
    EXPECT_EQ(lineas(t),
              (QStringList{QStringLiteral("0:5200|D|49.99|5"), QStringLiteral("1:5200|D|50.01|5"),
                           QStringLiteral("2:1105|D|42|4.2"), QStringLiteral("3:1105|H|21|2.1"),
                           QStringLiteral("4:2101|H|121|12.1")}))
        << "50 % rows never merge; whole ones on the same side do; the other side apart; the "
           "two half cents are absorbed by the first largest debit";
}

TEST_P(ArmoImputaciones, ModeloDeProveedorConLaOrdenDeTrabajo)
{
    modelo(QStringLiteral("03"), {{"*", "D", "1"}, {"/", "H", "1"}});
    DatosGenerales.NMOD = QStringLiteral("ZALK");
    DatosGenerales.ImpProv = QStringLiteral("T");
    // Puts account 7100 in the chart, which is what keeps its line unmarked below. Account 2101
    // gets no such row.
    fila(QStringLiteral("SI4317100"),
         funcion({{1, QStringLiteral("Obra")}, {31, QStringLiteral("SN")}}));
    fila(QStringLiteral("SI44177"), QStringLiteral("Centro obra"));
    // The work order's account and cost centre arrive through the shared parameter slots and not
    // as arguments. They replace the result account for "*", so the first line reads 7100 with
    // centre 77 instead of 5101.
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("7100");
    RutinasGenerales::ParametrosTexto[2] = QStringLiteral("77");
    TablaImputaciones t;
    CasillasModelo importes = factura();
    ArmoImputacionesModelo(QStringLiteral("03"), {}, {}, t, importes, true, QStringLiteral("L"),
                           proveedor());
    EXPECT_EQ(lineaDe(t, 0), QStringLiteral("7100|D|100|10"));
    EXPECT_EQ(t[0][CCosto], QStringLiteral("77"));
    EXPECT_TRUE(t[0][MarcaCuenta].isEmpty());
    // An account missing from the chart still gets its line; it is marked "CI" and named
    // INEXISTENTE instead of being dropped.
    EXPECT_EQ(t[1][MarcaCuenta], QStringLiteral("CI")) << "2101 is not in the chart";
    EXPECT_EQ(t[1][NombreCuenta], QStringLiteral("INEXISTENTE"));
}

TEST_P(ArmoImputaciones, UnAsientoMasLargoQueLaTablaSeCortaAvisando)
{
    // 302 rows of distinct accounts, keyed in order by two characters of their own.
    const QString marcas = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // One row more than the table holds. The rows do not go through modelo(), because its two
    // decimal digits end at 99.
    for (int i = 0; i < kFilas + 1; ++i) {
        // Two digits in base 36, digits before letters, so that the keys sort in the order of the
        // loop: number 301 is 8 * 36 + 13 and gives "8D".
        const QString secuencia = QString(marcas[i / marcas.size()]) + marcas[i % marcas.size()];
        fila(QStringLiteral("SI56109") + secuencia,
             funcion({{1, QStringLiteral("C") + QString::number(1000 + i)},
                      {16, QStringLiteral("D")},
                      {17, QStringLiteral("1")}}));
    }
    TablaImputaciones t;
    CasillasModelo importes = factura();
    ArmoImputacionesModelo(QStringLiteral("09"), {}, {}, t, importes, true, QStringLiteral("L"),
                           proveedor());
    EXPECT_EQ(lineas(t).size(), kFilas);
    // The last row holds account number 300, counting from 0; C1301 is the one left out.
    EXPECT_EQ(t[kFilas - 1][Cuenta], QStringLiteral("C1300"));
    ASSERT_EQ(dialogos.mostrados().size(), 1) << "said once, however many are left out";
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El asiento tiene más de 301 renglones; los siguientes no se "
                             "agregan."));
}

// A customer voucher as its tables keep it, and the goods voucher of its items.
class ArmoImputacionesCliente : public ArmoImputaciones
{
protected:
    // Creates the voucher and customer tables with the columns the entry reads, and one customer,
    // C1, that all the vouchers of these tests belong to.
    void SetUp() override
    {
        ArmoImputaciones::SetUp();
        // The same check as in the base: the tables can be made only if the company was really set
        // up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A suffix after the colon gives the column's type: F for the dates and N for the numbers.
        // Columns without one hold text.
        QStringList columnas{QStringLiteral("CLIENTE"),      QStringLiteral("NROINTERNO"),
                             QStringLiteral("CODIGO"),       QStringLiteral("FECANULACION:F"),
                             QStringLiteral("NROREALCLI"),   QStringLiteral("FECEMISION:F"),
                             QStringLiteral("MONEDAORIG"),   QStringLiteral("LETRA"),
                             QStringLiteral("COTIZACION:N"), QStringLiteral("IMPUTACION"),
                             QStringLiteral("CCOSTOS"),      QStringLiteral("ANEGOCIO")};
        // Each amount gets a local and a foreign column, so "GRAVT1" adds GRAVT1ML and GRAVT1ME,
        // both numeric.
        for (const char *c : {"GRAVT1", "NOGRAVT1", "IVAT1", "IVANOIT1", "IMPINT", "PERCIVA",
                              "PERCIB", "TOTAL", "RECFIN", "DESCART", "BONIFIC"})
            for (const char *m : {"ML:N", "ME:N"})
                columnas << QLatin1String(c) + QLatin1String(m);
        tabla(QStringLiteral("CTACLICOMP"), columnas);
        // Three names, with and without R, in two currencies: twelve columns, from IMPUTACML to
        // ANEGOCIORME.
        QStringList cuentas{QStringLiteral("NUMERO")};
        for (const char *c : {"IMPUTAC", "CCOSTOS", "ANEGOCIO"})
            for (const char *r : {"", "R"})
                for (const char *m : {"ML", "ME"})
                    cuentas << QLatin1String(c) + QLatin1String(r) + QLatin1String(m);
        tabla(QStringLiteral("CLIENTES"), cuentas);
        // In local currency "/" resolves to the customer's own account 1301 and "@" to the sales
        // account 4101. The cost centre and business columns stay unset.
        inserto(QStringLiteral("CLIENTES"),
                {QStringLiteral("NUMERO"), QStringLiteral("IMPUTACML"), QStringLiteral("IMPUTACME"),
                 QStringLiteral("IMPUTACRML"), QStringLiteral("IMPUTACRME")},
                {QStringLiteral("C1"), QStringLiteral("1301"), QStringLiteral("1302"),
                 QStringLiteral("4101"), QStringLiteral("4102")});
    }

    // A voucher code: kind at 16, goods movement at 22, subledger at 26, entry kind at 50,
    // model at 51, sign at 60, default account at 71.
    void codigo(const QString &codigo, const QString &tipo, const QString &movimiento,
                const QString &modeloAsiento, const QString &signo = QString(),
                bool subdiario = true)
    {
        // The default account 4999 appears in no expected entry: the customer's or the article's
        // sales account is used before it.
        fila(QStringLiteral("SI121") + codigo,
             funcion({{16, tipo},
                      {22, movimiento},
                      {26, subdiario ? QStringLiteral("S") : QString()},
                      {50, QStringLiteral("V")},
                      {51, modeloAsiento},
                      {60, signo},
                      {71, QStringLiteral("4999")}}));
    }

    // Stores a voucher of customer C1 with a fixed date, letter and rate, and just the amounts the
    // test names. The default annulment is a null that still carries the date type; giving a real
    // date makes the voucher an annulled one.
    void comprobante(const QString &codigo, const QString &nro,
                     std::initializer_list<std::pair<const char *, double>> importes,
                     const QVariant &anulacion = QVariant(QMetaType(QMetaType::QDate)))
    {
        QStringList columnas{QStringLiteral("CLIENTE"),    QStringLiteral("NROINTERNO"),
                             QStringLiteral("CODIGO"),     QStringLiteral("FECANULACION"),
                             QStringLiteral("NROREALCLI"), QStringLiteral("FECEMISION"),
                             QStringLiteral("MONEDAORIG"), QStringLiteral("LETRA"),
                             QStringLiteral("COTIZACION")};
        QVariantList valores{QStringLiteral("C1"),
                             nro,
                             codigo,
                             anulacion,
                             QStringLiteral("C1"),
                             QDate(2026, 3, 10),
                             QStringLiteral("L"),
                             QStringLiteral("A"),
                             10.0};
        // Column and value are added together because inserto pairs both lists by position.
        // Amounts that are not named stay null in the row.
        for (const auto &[columna, valor] : importes) {
            columnas << QLatin1String(columna);
            valores << valor;
        }
        inserto(QStringLiteral("CTACLICOMP"), columnas, valores);
    }

    // An item carries the same date, letter, code and number as comprobante() and cabeza() write,
    // so the three belong together. Each item is 2 units at 7.5, a valuation of 15 in local
    // currency, and its foreign net is a tenth of the local one.
    void item(const QString &codigo, const QString &nro, const char *renglon, const char *articulo,
              double gravado, const char *es = "S", const char *tasa = "1")
    {
        inserto(QStringLiteral("ITITEMS"),
                {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"), QStringLiteral("NROCOMP"),
                 QStringLiteral("LETRA"), QStringLiteral("ITEM"), QStringLiteral("ARTICULO"),
                 QStringLiteral("ES"), QStringLiteral("TASA"), QStringLiteral("UNIDADES"),
                 QStringLiteral("PPPML"), QStringLiteral("GRAVT1ML"), QStringLiteral("GRAVT1ME")},
                {QDate(2026, 3, 10), codigo, nro, QStringLiteral("A"), QLatin1String(renglon),
                 QLatin1String(articulo), QLatin1String(es), QLatin1String(tasa), 2.0, 7.5, gravado,
                 gravado / 10});
    }

    // The heading of the goods voucher, with the date, letter and rate of comprobante(); the tests
    // store it before its items.
    void cabeza(const QString &codigo, const QString &nro)
    {
        inserto(QStringLiteral("ITCABEZA"),
                {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"), QStringLiteral("NROCOMP"),
                 QStringLiteral("LETRA"), QStringLiteral("CLIENTE"), QStringLiteral("MONEDAORIG"),
                 QStringLiteral("COTIZACION")},
                {QDate(2026, 3, 10), codigo, nro, QStringLiteral("A"), QStringLiteral("C1"),
                 QStringLiteral("L"), 10.0});
    }

    // An empty sales account is allowed: the entry then uses the article's number as the account.
    void articulo(const char *numero, const char *venta)
    {
        inserto(QStringLiteral("ARTICULO"), {QStringLiteral("NUMERO"), QStringLiteral("IMPVENTA")},
                {QLatin1String(numero), QLatin1String(venta)});
    }

    // Builds one voucher's entry alone and checks that a batch of one gives the very same table.
    // Every customer test that goes through here therefore covers both ways of reading.
    TablaImputaciones armo(const QString &codigo, const QString &nro)
    {
        TablaImputaciones t;
        // Must be gone afterwards, also when the voucher has no entry and nothing else is written
        // to the table.
        t[5][Cuenta] = QStringLiteral("left from before");
        RutinasDorsel::ArmoImputacionesCliente(QStringLiteral("C1"), nro, codigo, t);
        EXPECT_TRUE(enLote({{QStringLiteral("C1"), nro, codigo}}).front() == t)
            << "the entry read with others is the one read alone: " << codigo.toStdString() << " "
            << nro.toStdString();
        return t;
    }

    // The entries of the vouchers read together, in their order.
    static std::vector<TablaImputaciones>
    enLote(const std::vector<RutinasDorsel::ComprobanteCliente> &claves)
    {
        // The callback has to be called once for each key, in the order given and also for keys
        // without an entry, whose table comes empty. That is why both the index and the final
        // count are checked.
        std::vector<TablaImputaciones> tablas;
        EXPECT_TRUE(RutinasDorsel::ArmoImputacionesClientes(
            claves, [&](std::size_t i, TablaImputaciones &t) {
                EXPECT_EQ(i, tablas.size());
                tablas.push_back(t);
                // True asks for the next voucher; false would end the run there.
                return true;
            }));
        EXPECT_EQ(tablas.size(), claves.size());
        return tablas;
    }
};

TEST_P(ArmoImputacionesCliente, ComprobanteSinMercaderiaYNotaDeCredito)
{
    modelo(QStringLiteral("01"), {{"/", "D", "D"},
                                  {"@", "H", "1"},
                                  {"2105", "H", "3"},
                                  {"41&&", "H", "2"},
                                  {"6??0", "D", "G"}});
    codigo(QStringLiteral("FC"), QStringLiteral("FC"), QString(), QStringLiteral("01"));
    codigo(QStringLiteral("NC"), QStringLiteral("NC"), QString(), QStringLiteral("01"),
           QStringLiteral("-"));
    // Both vouchers share these amounts, so the two entries differ by the sign of the code alone.
    // The -5 falls on a debit row and is written as a credit of 5; in the credit note the side is
    // swapped first and the line ends as a debit of 5.
    const std::initializer_list<std::pair<const char *, double>> importes = {
        {"GRAVT1ML", 100}, {"GRAVT1ME", 10},    {"IVAT1ML", 21},  {"IVAT1ME", 2.1},
        {"NOGRAVT1ML", 5}, {"NOGRAVT1ME", 0.5}, {"TOTALML", 121}, {"TOTALME", 12.1},
        {"BONIFICML", -5}, {"BONIFICME", -0.5}};
    comprobante(QStringLiteral("FC"), QStringLiteral("000100000001"), importes);
    comprobante(QStringLiteral("NC"), QStringLiteral("000100000002"), importes);
    EXPECT_EQ(lineas(armo(QStringLiteral("FC"), QStringLiteral("000100000001"))),
              (QStringList{QStringLiteral("1:1301|D|121|12.1"), QStringLiteral("2:4101|H|100|10"),
                           QStringLiteral("3:2105|H|21|2.1"), QStringLiteral("4:41FC|H|5|0.5"),
                           QStringLiteral("5:6100|H|5|0.5")}))
        << "a negative line ends on the other side; '?' takes the sales account's character, "
           "'&&' the voucher code";
    EXPECT_EQ(lineas(armo(QStringLiteral("NC"), QStringLiteral("000100000002"))),
              (QStringList{QStringLiteral("1:1301|H|121|12.1"), QStringLiteral("2:4101|D|100|10"),
                           QStringLiteral("3:2105|D|21|2.1"), QStringLiteral("4:41NC|D|5|0.5"),
                           QStringLiteral("5:6100|D|5|0.5")}))
        << "a credit note swaps the sides";
}

TEST_P(ArmoImputacionesCliente, SinAsientoLaTablaQuedaVacia)
{
    modelo(QStringLiteral("01"), {{"/", "D", "D"}});
    codigo(QStringLiteral("FC"), QStringLiteral("FC"), QString(), QStringLiteral("01"));
    // Its model exists and would give a line, so the entry kind "P" at position 50 is what leaves
    // this voucher without an entry.
    fila(QStringLiteral("SI121FP"),
         funcion({{50, QStringLiteral("P")}, {51, QStringLiteral("01")}}));
    comprobante(QStringLiteral("FC"), QStringLiteral("1"), {{"TOTALML", 10}});
    comprobante(QStringLiteral("FC"), QStringLiteral("2"), {{"TOTALML", 10}}, QDate(2026, 3, 11));
    comprobante(QStringLiteral("FP"), QStringLiteral("3"), {{"TOTALML", 10}});
    // Each case lacks one thing and must leave the table blank, including the text armo() puts in
    // it beforehand.
    const struct
    {
        const char *caso;
        const char *codigo;
        const char *nro;
    } casos[] = {{"an annulled voucher", "FC", "2"},
                 {"a voucher that is not there", "FC", "9"},
                 {"a code without its row", "ZZ", "1"},
                 {"a code of the supplier side", "FP", "3"}};
    for (const auto &c : casos)
        EXPECT_TRUE(lineas(armo(QLatin1String(c.codigo), QLatin1String(c.nro))).isEmpty())
            << c.caso;
    // The control: with the same code and model, a voucher that is neither annulled nor missing
    // does get its line, so the empty results above do not come from a faulty setup.
    EXPECT_EQ(lineas(armo(QStringLiteral("FC"), QStringLiteral("1"))).size(), 1);
}

TEST_P(ArmoImputacionesCliente, RetencionesEnSusCasillas)
{
    // H income-tax VAT retention, J the capital's gross income, O the provinces', b the rest.
    modelo(QStringLiteral("01"), {{"1401", "D", "H"},
                                  {"1402", "D", "J"},
                                  {"1403", "D", "O"},
                                  {"1404", "D", "P"},
                                  {"/", "D", "b"},
                                  {"@", "H", "D"}});
    codigo(QStringLiteral("FC"), QStringLiteral("FC"), QString(), QStringLiteral("01"));
    comprobante(QStringLiteral("FC"), QStringLiteral("1"), {{"TOTALML", 200}, {"TOTALME", 20}});
    for (const auto &[tipo, jurisdiccion, importe] :
         std::initializer_list<std::tuple<const char *, const char *, double>>{
             {"I", "", 5}, {"I", "02", 1}, {"B", "CF", 3}, {"B", "01", 4}, {"X", "", 2}})
        inserto(QStringLiteral("CTACLIRETEN"),
                {QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
                 QStringLiteral("TIPO"), QStringLiteral("JURISDICCION"),
                 QStringLiteral("IMPRETEN")},
                {QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("FC"),
                 QLatin1String(tipo), QLatin1String(jurisdiccion), importe});
    // The retentions store no foreign amount: 6 at the rate of 10 gives 0.6, and the foreign total
    // goes from 20 down to 18.5.
    EXPECT_EQ(lineas(armo(QStringLiteral("FC"), QStringLiteral("1"))),
              (QStringList{QStringLiteral("1:1401|D|6|0.6"), QStringLiteral("2:1402|D|3|0.3"),
                           QStringLiteral("3:1403|D|4|0.4"), QStringLiteral("4:1404|D|2|0.2"),
                           QStringLiteral("5:1301|D|185|18.5"), QStringLiteral("6:4101|H|200|20")}))
        << "foreign retentions at the voucher's rate of 10; the total net of them";
}

TEST_P(ArmoImputacionesCliente, ItemsDeLaMercaderiaYElRedondeoDeLaVenta)
{
    // "@" with slot 1 gives a sales line for the net of each item, and "&" with slot K one for its
    // valuation on the article's account.
    modelo(QStringLiteral("02"), {{"/", "D", "D"}, {"@", "H", "1"}, {"&", "D", "K"}});
    codigo(QStringLiteral("FC"), QStringLiteral("FC"), QStringLiteral("S"), QStringLiteral("02"));
    codigo(QStringLiteral("TR"), QStringLiteral("TR"), QStringLiteral("T"), QStringLiteral("02"),
           QString(), false);
    // Only the sales account is given, so the valuation of ART1 still goes to an account named
    // ART1, while its sales go to 4110.
    articulo("ART1", "4110");
    articulo("ART2", "");
    // The voucher's net is 100.00, the items' 99.99: the largest sales line takes the cent.
    comprobante(QStringLiteral("FC"), QStringLiteral("000100000001"),
                {{"GRAVT1ML", 100}, {"GRAVT1ME", 10}, {"TOTALML", 100}, {"TOTALME", 10}});
    cabeza(QStringLiteral("FC"), QStringLiteral("000100000001"));
    // Three equal items. The first two share an article, so their lines are joined: 66.66 of sales
    // and 2 * 15 = 30 of valuation. The third has no accounts and uses its code for both lines,
    // which stay apart as they lie on different sides.
    item(QStringLiteral("FC"), QStringLiteral("000100000001"), "0001", "ART1", 33.33);
    item(QStringLiteral("FC"), QStringLiteral("000100000001"), "0002", "ART1", 33.33);
    item(QStringLiteral("FC"), QStringLiteral("000100000001"), "0003", "ART2", 33.33);
    // The foreign column is evened out in the same way: 3.33 for each item adds up to 9.99 against
    // the voucher's 10, so ART2 gets 3.34.
    EXPECT_EQ(lineas(armo(QStringLiteral("FC"), QStringLiteral("000100000001"))),
              (QStringList{QStringLiteral("1:1301|D|100|10"), QStringLiteral("2:4110|H|66.66|6.66"),
                           QStringLiteral("3:ART1|D|30|0"), QStringLiteral("4:ART2|H|33.34|3.34"),
                           QStringLiteral("5:ART2|D|15|0")}))
        << "net and valuation item by item; an article without accounts takes its code; the "
           "cent the items' rounding left goes to the last of the equal largest sales amounts";

    // A transfer's entering items add nothing.
    comprobante(QStringLiteral("TR"), QStringLiteral("000100000002"), {});
    cabeza(QStringLiteral("TR"), QStringLiteral("000100000002"));
    // Two items that differ in ES alone. If the one with "E" counted, the lines would read 20 and
    // 30 instead of 10 and 15. The voucher itself has no total, so no line for 1301 comes before
    // them.
    item(QStringLiteral("TR"), QStringLiteral("000100000002"), "0001", "ART1", 10, "S");
    item(QStringLiteral("TR"), QStringLiteral("000100000002"), "0002", "ART1", 10, "E");
    EXPECT_EQ(lineas(armo(QStringLiteral("TR"), QStringLiteral("000100000002"))),
              (QStringList{QStringLiteral("1:4110|H|10|1"), QStringLiteral("2:ART1|D|15|0")}));

    // With the chart in the coded table, an account named after an article is marked.
    DatosGenerales.ImpProv = QStringLiteral("T");
    // Only 4110 and 1301 enter the chart, so the lines on ART1 and ART2 are the ones to be marked.
    fila(QStringLiteral("SI4314110"), QStringLiteral("Ventas"));
    fila(QStringLiteral("SI4311301"), QStringLiteral("Deudores"));
    // Built again after the change because the marks are set while the entry is being made.
    const TablaImputaciones t = armo(QStringLiteral("FC"), QStringLiteral("000100000001"));
    EXPECT_TRUE(t[1][MarcaCuenta].isEmpty());
    EXPECT_TRUE(t[2][MarcaCuenta].isEmpty());
    EXPECT_EQ(t[3][MarcaCuenta], QStringLiteral("CI"));
    EXPECT_EQ(t[4][MarcaCuenta], QStringLiteral("CI"));
}

TEST_P(ArmoImputacionesCliente, UnaLecturaDelLoteQueFallaNoDaAsientosVacios)
{
    modelo(QStringLiteral("02"), {{"/", "D", "D"}, {"@", "H", "1"}, {"&", "D", "K"}});
    codigo(QStringLiteral("FC"), QStringLiteral("FC"), QStringLiteral("S"), QStringLiteral("02"));
    articulo("ART1", "4110");
    comprobante(QStringLiteral("FC"), QStringLiteral("000100000001"),
                {{"GRAVT1ML", 100}, {"GRAVT1ME", 10}, {"TOTALML", 100}, {"TOTALME", 10}});
    cabeza(QStringLiteral("FC"), QStringLiteral("000100000001"));
    item(QStringLiteral("FC"), QStringLiteral("000100000001"), "0001", "ART1", 100);
    const std::vector<RutinasDorsel::ComprobanteCliente> claves = {
        {QStringLiteral("C1"), QStringLiteral("000100000001"), QStringLiteral("FC")}};
    // Proves that this batch gives an entry when nothing fails; otherwise the empty outcome below
    // would show nothing.
    ASSERT_FALSE(lineas(enLote(claves).front()).isEmpty());
    // Each of the batch's reads: the vouchers, their rates, retentions, perceptions and items.
    for (const char *tabla :
         {"CTACLICOMP C ", "CTACLITASAS", "CTACLIRETEN", "CTACLIPERCEP", "ITITEMS"}) {
        SCOPED_TRACE(tabla);
        dialogos.olvido();
        // Emptied together with the dialogs so that each pass starts without traces of the failure
        // before it.
        finales.clear();
        bool fallada = false;
        // The interceptor sees each statement first: returning an error makes it fail, and
        // returning nothing lets it through. It fails just the first batch read that names the
        // table. Reads that also name ITITEMS are let through unless the items are the case at
        // hand, since such a read can mention the other tables too.
        ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
            if (fallada || !s.startsWith(QLatin1String("SELECT K.N")) ||
                !s.contains(QLatin1String(tabla)) ||
                (QLatin1String(tabla) != QLatin1String("ITITEMS") &&
                 s.contains(QLatin1String("ITITEMS"))))
                return std::nullopt;
            fallada = true;
            return QSqlError(QStringLiteral("lectura fallida"), {}, QSqlError::StatementError);
        });
        std::size_t vistos = 0;
        // The callback counts its calls and asks to go on, so a count of zero means that no table
        // was handed over, not even an empty one.
        const bool armado = RutinasDorsel::ArmoImputacionesClientes(
            claves, [&](std::size_t, TablaImputaciones &) { return ++vistos, true; });
        // Taken off before anything else runs: it holds references to variables of this pass, and
        // the connections are about to be used again.
        ConexionGestion->setInterceptor({});
        // The fatal end closed the connections: opened again for the next case and the end.
        for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()})
            if (cn->State() == 0)
                abro(*cn);
        // Makes sure the failure was really provoked. If the text of a read changes and the
        // interceptor no longer recognises it, the test stops here with a clear cause.
        ASSERT_TRUE(fallada);
        EXPECT_FALSE(armado);
        EXPECT_EQ(vistos, 0U) << "no voucher of the batch is given an entry";
        EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the failure is told";
    }
}

// A batch's keys travel to the server in a text of their own: characters that text quotes, or a
// key that reads like its word for no value, still name their voucher.
TEST_P(ArmoImputacionesCliente, ClavesConComillasBarrasYComasLeidasJuntasComoSolas)
{
    modelo(QStringLiteral("01"), {{"/", "D", "D"}, {"@", "H", "1"}});
    codigo(QStringLiteral("FC"), QStringLiteral("FC"), QString(), QStringLiteral("01"));
    std::vector<RutinasDorsel::ComprobanteCliente> claves;
    // Each voucher gets its own amount, 100, 110, 120 and 130, so an entry given to the wrong key
    // is noticed.
    double importe = 100;
    for (const QString &nro : {QStringLiteral("0001\"2,3"), QStringLiteral("0001\\{4} 5"),
                               QStringLiteral("NULL"), QStringLiteral("0001'6")}) {
        comprobante(QStringLiteral("FC"), nro, {{"GRAVT1ML", importe}, {"TOTALML", importe}});
        claves.push_back({QStringLiteral("C1"), nro, QStringLiteral("FC")});
        importe += 10;
    }
    const std::vector<TablaImputaciones> tablas = enLote(claves);
    ASSERT_EQ(tablas.size(), claves.size());
    for (std::size_t i = 0; i < claves.size(); ++i) {
        TablaImputaciones solo;
        RutinasDorsel::ArmoImputacionesCliente(claves[i].cliente, claves[i].nroInterno,
                                               claves[i].codigo, solo);
        // Worked out from the position in the list, following the same steps of 10 used to store
        // the vouchers.
        const QString total = QString::number(100 + 10 * int(i));
        EXPECT_EQ(lineas(tablas[i]),
                  (QStringList{QStringLiteral("1:1301|D|") + total + QStringLiteral("|0"),
                               QStringLiteral("2:4101|H|") + total + QStringLiteral("|0")}))
            << claves[i].nroInterno.toStdString();
        // Compares the whole table, including the cells that the lines above leave out, such as
        // names and marks.
        EXPECT_TRUE(tablas[i] == solo) << claves[i].nroInterno.toStdString();
    }
}

// The entry read alone is the reference for each voucher of a large mixed batch; the point is that
// rows of one voucher never end up in the entry of another.
TEST_P(ArmoImputacionesCliente, MuchosComprobantesLeidosJuntosCadaUnoConSuAsiento)
{
    modelo(QStringLiteral("01"),
           {{"/", "D", "D"}, {"@", "H", "1"}, {"2105", "H", "3"}, {"1401", "D", "H"}});
    modelo(QStringLiteral("02"), {{"/", "D", "D"}, {"@", "H", "1"}, {"&", "D", "K"}});
    codigo(QStringLiteral("FC"), QStringLiteral("FC"), QString(), QStringLiteral("01"));
    codigo(QStringLiteral("NC"), QStringLiteral("NC"), QString(), QStringLiteral("01"),
           QStringLiteral("-"));
    codigo(QStringLiteral("FM"), QStringLiteral("FM"), QStringLiteral("S"), QStringLiteral("02"));
    fila(QStringLiteral("SI121FP"),
         funcion({{50, QStringLiteral("P")}, {51, QStringLiteral("01")}}));
    articulo("ART1", "4110");
    articulo("ART2", "");
    // More vouchers than one reading takes, of every kind: with and without goods, retentions,
    // annulled, of a code without a customer entry.
    std::vector<RutinasDorsel::ComprobanteCliente> claves;
    for (int n = 1; n <= 900; ++n) {
        // Padded to twelve digits so that the text order of the numbers is also their numeric
        // order.
        const QString nro = QString::number(n).rightJustified(12, QLatin1Char('0'));
        // Runs from 10 to 46 and starts over every 37 vouchers, out of step with the five kinds,
        // so neighbours differ in amount as well as in kind.
        const double importe = 10 + n % 37;
        QString codigo;
        switch (n % 5) {
        case 0:
            codigo = QStringLiteral("FM");
            comprobante(codigo, nro,
                        {{"GRAVT1ML", importe}, {"GRAVT1ME", importe / 10}, {"TOTALML", importe}});
            cabeza(codigo, nro);
            // The thirds are stored unrounded, so the items' cents may need evening out against
            // the voucher's net. Odd numbers have both items on ART1, whose lines are joined; even
            // ones mix it with ART2, which has no sales account.
            item(codigo, nro, "0001", n % 2 ? "ART1" : "ART2", importe / 3);
            item(codigo, nro, "0002", "ART1", importe - importe / 3);
            break;
        case 1:
            codigo = QStringLiteral("NC");
            comprobante(codigo, nro, {{"GRAVT1ML", importe}, {"IVAT1ML", 2}, {"TOTALML", 12}});
            break;
        case 2:
            // Supplier side: the voucher is stored and asked for, but its entry must come out
            // empty in the middle of the others.
            codigo = QStringLiteral("FP");
            comprobante(codigo, nro, {{"TOTALML", importe}});
            break;
        default:
            codigo = QStringLiteral("FC");
            // Every seventh number that falls here is annulled, and every third one carries a
            // retention, so some have both.
            comprobante(codigo, nro, {{"GRAVT1ML", importe}, {"TOTALML", importe + 1}},
                        n % 7 == 0 ? QVariant(QDate(2026, 3, 11))
                                   : QVariant(QMetaType(QMetaType::QDate)));
            if (n % 3 == 0)
                inserto(QStringLiteral("CTACLIRETEN"),
                        {QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"),
                         QStringLiteral("CODIGO"), QStringLiteral("TIPO"),
                         QStringLiteral("JURISDICCION"), QStringLiteral("IMPRETEN")},
                        {QStringLiteral("C1"), nro, codigo, QStringLiteral("I"),
                         QStringLiteral("02"), 1.0});
        }
        claves.push_back({QStringLiteral("C1"), nro, codigo});
    }
    // A voucher that is not there, one asked twice, and the keys out of their order.
    claves.push_back({QStringLiteral("C1"), QStringLiteral("999999999999"), QStringLiteral("FC")});
    // A repeated key must get its full entry both times. It is number 5, one with goods, so its
    // items are needed twice as well.
    claves.push_back(claves[4]);
    // Turns the middle third round, so the answers must follow the order of the request and not
    // that of the keys.
    std::reverse(claves.begin() + 300, claves.begin() + 600);
    const std::vector<TablaImputaciones> tablas = enLote(claves);
    ASSERT_EQ(tablas.size(), claves.size());
    int conLineas = 0;
    for (std::size_t i = 0; i < claves.size(); ++i) {
        TablaImputaciones solo;
        RutinasDorsel::ArmoImputacionesCliente(claves[i].cliente, claves[i].nroInterno,
                                               claves[i].codigo, solo);
        EXPECT_TRUE(tablas[i] == solo)
            << claves[i].codigo.toStdString() << " " << claves[i].nroInterno.toStdString();
        // Counts the entries that are not empty; without this, two ways of reading that both gave
        // nothing would agree on every voucher.
        conLineas += lineas(solo).isEmpty() ? 0 : 1;
    }
    // Of the 900 vouchers, 180 are of code FP and 51 are annulled, which leaves 669, plus the
    // repeated one. The limit of 500 leaves room for changes in the mix.
    EXPECT_GT(conLineas, 500) << "most vouchers have an entry";
    // The last key but one is the voucher that does not exist; the repeated one was added after
    // it.
    EXPECT_TRUE(lineas(tablas[claves.size() - 2]).isEmpty());

    // Told to stop, the run stops at once.
    std::size_t vistos = 0;
    // The 450th call answers false. The run must report that it did not finish and make no further
    // call, although more vouchers remain.
    EXPECT_FALSE(RutinasDorsel::ArmoImputacionesClientes(
        claves, [&](std::size_t, TablaImputaciones &) { return ++vistos < 450; }));
    EXPECT_EQ(vistos, 450U);
}

// Runs the tests of each fixture once for every engine. The customer fixture is a suite of its own
// and needs its own line, although it derives from the other; without one its tests would have no
// parameter to run with.
TMOX_MOTORES_DE_PRUEBA(ArmoImputaciones);
TMOX_MOTORES_DE_PRUEBA(ArmoImputacionesCliente);

} // namespace
