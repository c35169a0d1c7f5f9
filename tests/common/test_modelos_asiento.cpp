// Entry models applied to a document: each model row's account, side and amounts (slots,
// placeholders, percentages, price lists), the account masks, and the table of entry lines that
// merges only equal keys and refuses a line beyond its cap; the price lists on SQLite and on
// PostgreSQL.

#include "Conexiones.h"
#include "DatosGeneralesDePrueba.h"
#include "DialogosDePrueba.h"
#include "EmpresaConImpuestos.h"
#include "ModelosAsiento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace ModelosAsiento;

// A model row: account at 1, side at 16, selector at 17-18, percentage at 21-26.
QString filaModelo(const QString &cuenta, const QString &lado, const QString &selector,
                   const QString &porcentaje = {})
{
    // Positions in the comment above count from 1 and replace() counts from 0, hence 15 for the
    // side at 16. The row starts as 100 blanks and keeps that length as long as the side is
    // exactly one character. An empty selector or percentage replaces nothing and leaves its
    // blanks, which is how the cases ask for a blank field.
    QString f(100, QLatin1Char(' '));
    f.replace(0, cuenta.size(), cuenta);
    f.replace(15, 1, lado);
    f.replace(16, selector.size(), selector);
    f.replace(20, porcentaje.size(), porcentaje);
    return f;
}

Documento documento()
{
    Documento d;
    // Slot n holds n x 100 in local currency and n in foreign currency, kept kME places further
    // on. The amounts of a result therefore tell the slot they came from: 3700 and 37 can only be
    // slot 37.
    for (int n = 1; n <= 50; ++n) {
        d.importes[std::size_t(n)] = n * 100;
        d.importes[std::size_t(n + kME)] = n;
    }
    // In each pair index 0 is for local currency and index 1 for foreign. The accounts all differ,
    // so that the expected texts show which triple was taken.
    d.propia = {CuentaImputacion{"1301", "CP", "AP"}, CuentaImputacion{"1302", "CPE", "APE"}};
    d.compra = {CuentaImputacion{"5101", "CC", ""}, CuentaImputacion{"5102", "", ""}};
    d.venta = {CuentaImputacion{"4101", "CV", "AV"}, CuentaImputacion{"4102", "", ""}};
    d.costo = {CuentaImputacion{"5201", "CO", ""}, CuentaImputacion{"5202", "", ""}};
    d.codigo = QStringLiteral("FC");
    return d;
}

// Flattens a line into one string so that a case can state its whole result: account, centre,
// area, side, local amount, foreign amount, percentage as a fraction, and the sales mark. No line
// at all gives "nada".
std::string describo(const std::optional<LineaModelo> &l)
{
    if (!l)
        return "nada";
    // Only the account is trimmed. The centre is kept as it is, so that one made of blanks shows
    // as blanks and can be told from an empty one.
    return QStringList{l->cuenta.cuenta.trimmed(),
                       l->cuenta.centro,
                       l->cuenta.area,
                       l->lado,
                       QString::number(l->ml),
                       QString::number(l->me),
                       QString::number(l->porcentaje),
                       l->venta ? "venta" : ""}
        .join(QLatin1Char('|'))
        .toStdString();
}

TEST(ModelosAsiento, FilasDelModelo)
{
    struct Caso
    {
        const char *nombre;
        QString fila;
        bool extranjera;
        int signo;
        const char *esperado;
    };
    // The selector counts through the digits 1 to 9, then the capitals, then the small letters: D
    // is slot 13, K is 20, b is 37 and o is 50, the last one. In place of an account, / takes the
    // party's, * the purchase one, @ the sales one and & the cost one. The percentage only travels
    // with the line: 50.00 comes back as 0.5 while the amount stays 100.
    const Caso casos[] = {
        {"selector en blanco: casilla 1", filaModelo("1101", "D", ""), false, 1,
         "1101|||D|100|1|1|"},
        {"letra b: neto recibido", filaModelo("1101", "H", "b"), false, 1, "1101|||H|3700|37|1|"},
        {"letra o: última casilla", filaModelo("1101", "H", "o"), false, 1, "1101|||H|5000|50|1|"},
        {"fuera del alfabeto", filaModelo("1101", "H", "z"), false, 1, "nada"},
        {"cuenta del tercero", filaModelo("/", "D", "D"), false, 1, "1301|CP|AP|D|1300|13|1|"},
        {"tercero en moneda extranjera", filaModelo("/", "D", "D"), true, 1,
         "1302|CPE|APE|D|1300|13|1|"},
        {"compra", filaModelo("*", "D", "1"), false, 1, "5101|CC||D|100|1|1|"},
        {"venta", filaModelo("@", "H", "1"), false, 1, "4101|CV|AV|H|100|1|1|venta"},
        {"costo", filaModelo("&", "D", "K"), false, 1, "5201|CO||D|2000|20|1|"},
        {"tipo negativo: el debe pasa al haber", filaModelo("1101", "D", "3"), false, -1,
         "1101|||H|300|3|1|"},
        {"tipo negativo: el haber pasa al debe", filaModelo("1101", "H", "3"), false, -1,
         "1101|||D|300|3|1|"},
        {"porcentaje", filaModelo("1101", "D", "1", " 50.00"), false, 1, "1101|||D|100|1|0.5|"},
    };
    for (const Caso &c : casos) {
        Documento d = documento();
        // The currency chooses the account triple, 1301 or 1302, and not the amounts: both lines
        // carry 1300 local and 13 foreign.
        d.extranjera = c.extranjera;
        // A negative sign swaps debit and credit and leaves the amounts positive, so a debit of
        // 300 becomes a credit of 300.
        d.signo = c.signo;
        EXPECT_EQ(describo(LineaDeFila(c.fila, d)), c.esperado) << c.nombre;
    }
    Documento vacio = documento();
    // A slot that is zero in both currencies gives no line. With the foreign amount alone, set to
    // 2 below, the line exists with 0 local.
    vacio.importes[1] = vacio.importes[1 + kME] = 0;
    EXPECT_EQ(describo(LineaDeFila(filaModelo("1101", "D", ""), vacio)), "nada");
    vacio.importes[1 + kME] = 2;
    EXPECT_EQ(describo(LineaDeFila(filaModelo("1101", "D", ""), vacio)), "1101|||D|0|2|1|");
}

// The company's installation code for one case, the earlier one back at its end.
class ConInstalacion
{
public:
    // std::exchange puts the new code in place and hands back the old one in a single step, so the
    // old one is kept before anything can read the new.
    explicit ConInstalacion(const char *codigo)
        : m_anterior(std::exchange(DatosGenerales.NMOD, QString::fromLatin1(codigo)))
    {
    }
    // Being a destructor, it also runs when a fatal assertion leaves the test early, so the code
    // never leaks into the next test.
    ~ConInstalacion() { DatosGenerales.NMOD = m_anterior; }
    // A copy would put the earlier code back a second time, possibly while another object still
    // counts on its own.
    ConInstalacion(const ConInstalacion &) = delete;
    ConInstalacion &operator=(const ConInstalacion &) = delete;

private:
    QString m_anterior;
};

TEST(ModelosAsiento, CentrosDeCostosDeLasInstalaciones)
{
    struct Caso
    {
        const char *instalacion;
        QString fila;
        bool extranjera;
        bool terceroSinCentro;
        const char *esperado;
    };
    // With BABA a plain account takes the sales centre of the document's currency, CV or CVE, and
    // the party's account takes it only when its own centre is blank. Purchase and cost accounts
    // keep theirs. Without an installation code the blank centre stays as its two blanks.
    const Caso casos[] = {
        {"BABA", filaModelo("1101", "D", ""), false, false, "1101|CV||D|100|1|1|"},
        {"BABA", filaModelo("1101", "D", ""), true, false, "1101|CVE||D|100|1|1|"},
        {"BABA", filaModelo("/", "D", ""), false, true, "1301|CV|AP|D|100|1|1|"},
        {"BABA", filaModelo("/", "D", ""), false, false, "1301|CP|AP|D|100|1|1|"},
        // The purchase triple of the foreign currency has no cost centre and keeps none.
        {"BABA", filaModelo("*", "D", ""), true, false, "5102|||D|100|1|1|"},
        {"BABA", filaModelo("&", "D", ""), false, false, "5201|CO||D|100|1|1|"},
        {"", filaModelo("1101", "D", ""), false, false, "1101|||D|100|1|1|"},
        {"FURN", filaModelo("1101", "D", ""), false, false, "1101|||D|100|1|1|"},
        {"", filaModelo("/", "D", ""), false, true, "1301|  |AP|D|100|1|1|"},
    };
    for (const Caso &c : casos) {
        // Lives for one turn of the loop, so each case starts from the earlier code and not from
        // that of the case before.
        ConInstalacion instalacion(c.instalacion);
        Documento d = documento();
        // The foreign sales triple of documento() has no centre; giving it one of its own makes it
        // possible to see that the currency picks the triple.
        d.venta[1].centro = QStringLiteral("CVE");
        d.extranjera = c.extranjera;
        // Two blanks and not an empty string: a centre made only of blanks must count as missing.
        if (c.terceroSinCentro)
            d.propia[0].centro = QStringLiteral("  ");
        EXPECT_EQ(describo(LineaDeFila(c.fila, d)), c.esperado)
            << c.instalacion << " " << c.fila.left(4).toStdString();
    }

    // FURN: the sales and cost-of-sales triples of each currency take the party's centre and
    // area; the purchase ones and every triple of another installation stay.
    for (const char *codigo : {"FURN", "BABA"}) {
        ConInstalacion instalacion(codigo);
        Documento d = documento();
        CentrosDelTercero(d);
        const bool furn = QLatin1String(codigo) == QLatin1String("FURN");
        // A second, untouched document serves as the reference for what each triple held before
        // the call.
        const Documento antes = documento();
        for (int m = 0; m < 2; ++m) {
            // The currencies are not mixed: index m takes from the party's index m. With FURN the
            // local sales triple goes from CV and AV to CP and AP, and the foreign cost triple
            // from blanks to CPE and APE, while the accounts themselves do not change.
            for (const auto &[tiene, tenia] :
                 {std::pair{d.venta[m], antes.venta[m]}, std::pair{d.costo[m], antes.costo[m]}}) {
                EXPECT_EQ(tiene.cuenta, tenia.cuenta) << codigo;
                EXPECT_EQ(tiene.centro, furn ? antes.propia[m].centro : tenia.centro) << codigo;
                EXPECT_EQ(tiene.area, furn ? antes.propia[m].area : tenia.area) << codigo;
            }
            EXPECT_EQ(d.compra[m].centro, antes.compra[m].centro) << codigo;
        }
    }
}

TEST(ModelosAsiento, MascarasDeLaCuenta)
{
    struct Caso
    {
        const char *cuenta;
        const char *codigo;
        const char *esperada;
        bool stock = false; // a stock document, without a foreign party account
    };
    // Two & take the movement code and one left over takes its second letter: 41&&& with NC gives
    // 41NCC, and 4110& with FC gives 4110C. The other marks take characters from an account: ?
    // from the sales one, $ from the party's, # from the party's foreign one and % from the
    // purchase one. In a stock document # has nothing to take from and stays as it is.
    const Caso casos[] = {
        {"4110&&", "FC", "4110FC"}, {"4110&", "FC", "4110C"},  {"41&&&", "NC", "41NCC"},
        {"??1", "FC", "411"},       {"$$$$9", "FC", "13019"},  {"###", "FC", "130"},
        {"%%%%", "FC", "5101"},     {"4110", "FC", "4110"},    {"1#3#", "RS", "1#3#", true},
        {"$$#", "RS", "13#", true},
    };
    // The export's key: the document's identity (22), the side, then the account.
    const QString identidad = QStringLiteral("260115FCA0001 00000042") + QStringLiteral("D");
    for (const Caso &c : casos) {
        Documento d = documento();
        d.codigo = QString::fromLatin1(c.codigo);
        d.propiaExtranjera = !c.stock;
        // The account is padded to its full 12 characters and followed by 24 blanks, so that the
        // masks are tried on a field inside a longer key and not on a bare account.
        const QString clave =
            identidad + QString::fromLatin1(c.cuenta).leftJustified(12) + QString(24, ' ');
        // 23 is where the account begins, counted from 0: 22 characters of identity plus one for
        // the side.
        const QString resultado = ConMascaras(clave, 23, d);
        // The identity has to come back untouched; only the part from the given position on may be
        // rewritten.
        EXPECT_EQ(resultado.left(23), identidad) << c.cuenta;
        EXPECT_EQ(resultado.mid(23, 12).trimmed(), QString::fromLatin1(c.esperada)) << c.cuenta;
    }
}

TEST(RenglonesAsiento, SoloSeJuntanLasClavesIguales)
{
    DialogosDePrueba dialogos;
    DatosGenerales.DecimalImporte = 2;
    RenglonesAsiento r(20000, QStringLiteral("Demasiados"), QStringLiteral("Prueba"));
    const QDate dia(2026, 1, 15);
    // The keys are chosen to be easily confused: D12 and D1234 share their beginning with D123 and
    // must stay apart, and so must the one with a leading blank. Only trailing blanks are ignored,
    // so the third entry joins the first.
    ASSERT_TRUE(r.Agrego(QStringLiteral("D123"), "1", 10.004, 1, "C1", "Uno", dia));
    ASSERT_TRUE(r.Agrego(QStringLiteral("D1234"), "2", 20, 2, "C2", "Dos", dia));
    ASSERT_TRUE(
        r.Agrego(QStringLiteral("D123     "), "3", 0.01, 0.005, "C3", "Tres", dia.addDays(1)));
    ASSERT_TRUE(r.Agrego(QStringLiteral("D12"), "4", 5, 0, "C4", "Cuatro", dia));
    ASSERT_TRUE(r.Agrego(QStringLiteral(" D123"), "5", 7, 0, "C5", "Cinco", dia));
    QStringList claves;
    for (const auto &[clave, renglon] : r.Lineas())
        claves << clave;
    // The lines come out in key order and not in the order they were added: the leading blank
    // sorts before D, and a shorter key before a longer one that begins with it.
    EXPECT_EQ(claves, QStringList({" D123", "D12", "D123", "D1234"}));
    const Renglon &junto = r.Lineas().at(QStringLiteral("D123"));
    // The sums are kept at two decimals: 10.004 and 0.01 give 10.01, and the foreign 1 and 0.005
    // give 1.01.
    EXPECT_DOUBLE_EQ(junto.ml, 10.01);
    EXPECT_DOUBLE_EQ(junto.me, 1.01);
    EXPECT_EQ(junto.clave, QStringLiteral("D123"));
    // When two entries join, the amounts add up but value, party and date are those of the last
    // one added.
    EXPECT_EQ(junto.valor, QStringLiteral("3"));
    EXPECT_EQ(junto.tercero, QStringLiteral("C3"));
    EXPECT_EQ(junto.fechaComprobante, dia.addDays(1));
    EXPECT_DOUBLE_EQ(r.Lineas().at(QStringLiteral("D1234")).ml, 20);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Without a fixture nothing else undoes the change to the global decimals.
    LimpioDatosGenerales();
}

TEST(RenglonesAsiento, ElRenglonDeMasDetieneYJuntarNunca)
{
    DialogosDePrueba dialogos;
    const QString mensaje = QStringLiteral("Se ha superado el limite de 20000 Renglones.");
    RenglonesAsiento r(20000, mensaje, QStringLiteral("Asiento Contable"));
    // Padding the counter to five digits gives 20000 different keys of equal length, D00000 to
    // D19999, which fills the table exactly to its cap.
    for (int i = 0; i < 20000; ++i)
        ASSERT_TRUE(
            r.Agrego(QStringLiteral("D%1").arg(i, 5, 10, QLatin1Char('0')), {}, 1, 0, {}, {}, {}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The cap limits new lines, not entries: this key exists, so its amount goes from 1 to 2 even
    // with the table full.
    EXPECT_TRUE(r.Agrego(QStringLiteral("D00042   "), {}, 1, 0, {}, {}, {}));
    EXPECT_DOUBLE_EQ(r.Lineas().at(QStringLiteral("D00042")).ml, 2);
    // The first new key beyond the cap is refused and leaves the table at 20000 lines. The message
    // and the title of the dialog are the ones given to the constructor.
    EXPECT_FALSE(r.Agrego(QStringLiteral("D20000"), {}, 1, 0, {}, {}, {}));
    EXPECT_EQ(r.Lineas().size(), 20000u);
    EXPECT_EQ(dialogos.textos(), QStringList({mensaje}));
    EXPECT_EQ(dialogos.titulos(), QStringList({"Asiento Contable"}));
}

class ModelosAsientoListas : public EmpresaConImpuestos
{
protected:
    void SetUp() override
    {
        EmpresaConImpuestos::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function, so it has
        // to be checked here; otherwise the lines below would work on a database that may not be
        // there.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        tabla(QStringLiteral("ITEMLISTA"), {"ARTICULO", "UNIDADES:N"});
        inserto(QStringLiteral("ITEMLISTA"), {"ARTICULO", "UNIDADES"}, {"ART1", 3});
        // The letter at position 17 tells the currency of a price list: L for prices in local
        // currency, E for foreign ones.
        fila(QStringLiteral("SI201L1"), funcion({{1, QStringLiteral("Local")}, {17, "L"}}));
        fila(QStringLiteral("SI201E1"), funcion({{1, QStringLiteral("Dólares")}, {17, "E"}}));
        for (const auto &[lista, precio] : {std::pair{"L1", 10.005}, std::pair{"E1", 2.5}})
            inserto(QStringLiteral("LISTAS"), {"ARTICULO", "CLIENTE", "LISTA", "PRECIO"},
                    {"ART1", "0", lista, precio});
    }
};

TEST_P(ModelosAsientoListas, PreciosDeLasListas)
{
    Recordset item;
    // Checks that the article's row was really found. The documents below only point to this
    // recordset, so it has to stay open and on its row until the last case is done.
    ASSERT_GT(
        RutinasBaseDatos::AbroRecordset(
            item, QStringLiteral("SELECT ARTICULO, UNIDADES FROM ITEMLISTA"), 3, 3, Gestion()),
        0);
    struct Caso
    {
        const char *lista;
        bool conItem;
        const char *esperado;
    };
    // The order of rounding shows in the first case: 3 x 10.005 = 30.015 is rounded to 30.02 and
    // only then divided by the rate, 30.02 / 4 = 7.505, giving 7.51. Dividing the unrounded 30.015
    // would give 7.50.
    const Caso casos[] = {
        {"L1", true, "4101|CV|AV|H|30.02|7.51|1|venta"}, // local: 3 x 10.005, at the rate 4
        {"E1", true, "4101|CV|AV|H|30|7.5|1|venta"},     // foreign: 3 x 2.5, times the rate
        {"X9", true, "nada"},                            // no such list
        {"L1", false, "nada"},                           // a voucher has no article
    };
    for (const Caso &c : casos) {
        Documento d = documento();
        d.cotizacion = 4;
        // A null item stands for a document without articles; a price list then gives no line.
        d.item = c.conItem ? &item : nullptr;
        EXPECT_EQ(describo(LineaDeFila(filaModelo("@", "H", c.lista), d)), c.esperado) << c.lista;
    }
}

// A model code stands for itself in the search of its rows: marks of a pattern in it match
// nothing else.
TEST_P(ModelosAsientoListas, LasFilasDeUnModeloSonLasSuyas)
{
    // The second row is inserted first, so that the order of the result can only come from the
    // sort and not from the insertion.
    fila(QStringLiteral("SI561A_02"), QStringLiteral("segunda"));
    fila(QStringLiteral("SI561A_01"), QStringLiteral("primera"));
    // In a LIKE pattern _ stands for any one character, so a search with A_ taken as a pattern
    // would also bring this row of model AB, and the next one of A%.
    fila(QStringLiteral("SI561AB01"), QStringLiteral("de otro modelo"));
    fila(QStringLiteral("SI561A%01"), QStringLiteral("de otro modelo"));
    const QStringList filas = FilasModelo(QStringLiteral("A_"));
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].trimmed(), QStringLiteral("primera"));
    EXPECT_EQ(filas[1].trimmed(), QStringLiteral("segunda"));
    // The stored text is much shorter than this: rows come back padded to 100 characters, so
    // fields can be taken by position without checking the length.
    EXPECT_EQ(filas[0].size(), 100);
}

// Only the price list suite needs the engines; the tests written with plain TEST above run once
// and without a database.
TMOX_MOTORES_DE_PRUEBA(ModelosAsientoListas);

} // namespace
