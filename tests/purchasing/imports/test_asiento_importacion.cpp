// The accounting entry of import orders: an item's amount table and the format lines worked
// out by hand, the sides and the rounding absorption as tables, the interchange records of the
// three versions compared byte for byte with records laid out field by field, and whole runs on
// each engine: the lines of a detailed and a summarised entry, what a run leaves (file, period,
// version) when it writes, finds nothing, is cancelled or cannot write, the listing and the
// direct import into the accounting database.

#include "ArchivoNoGrabable.h"
#include "AsientoImportacion.h"
#include "CodePage.h"
#include "ContabilidadDePrueba.h"
#include "DatosGenerales.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "ListadoAsiento.h"
#include "ListadoDePrueba.h"
#include "RegistroAsiento.h"
#include "RegistrosDeAsiento.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace AsientoImportacion;

// The company's amount decimals and branch for a case, and the general data put back after it.
class DatosDelAsiento
{
public:
    // The whole global structure is copied before the body changes it, so fields that a run alters
    // later, such as the period of PeriodoImportaciones, are covered too and not just the four set
    // here.
    explicit DatosDelAsiento(qint16 decimales = 2) : m_antes(DatosGenerales)
    {
        // The decimals drive the rounding of local amounts; foreign ones keep 2 whatever is given
        // here.
        DatosGenerales.DecimalImporte = decimales;
        // Detailed entries write this branch in their voucher fields, while summarised ones write
        // the branch of the parameters ("2" as "0002"). The two differ so that a mix-up shows in
        // the records.
        DatosGenerales.Sucursal = QStringLiteral("0003");
        // Digits of the cost centre that go before the date in a version 3 record: with 2,
        // "CC1234" on 31/03/2026 becomes "CC" + "260331" + "1234".
        DatosGenerales.CCosto = 2;
        // With "N" a balanced run ends at the file and asks nothing about the accounting database.
        // The direct import test sets "S" over it after the fixture's set-up.
        DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("N");
    }
    // Runs on every way out of the scope, a failed ASSERT included, so one case's decimals or
    // period never reach the next test.
    ~DatosDelAsiento() { DatosGenerales = m_antes; }
    // A copy would put the general data back a second time, possibly over values another case had
    // set since.
    DatosDelAsiento(const DatosDelAsiento &) = delete;
    DatosDelAsiento &operator=(const DatosDelAsiento &) = delete;

private:
    // The global variable has the same name as its type and hides it, so the word struct is needed
    // here to name the type.
    struct DatosGenerales m_antes;
};

// TOTAL 100, CALCULADO 130, INGRESADO 140 and attribute 2 of 3 in an order whose items add up
// to 400 and 4; rates 1.5 and 200 (local = x 300, foreign = x 1.5). Concept 02 on base 1 shares
// 100/400 of 6000 and 20; concept 03 on base 2 shares 3/4 of 800 and 4; concept 04 on base 0
// shares nothing.
TEST(AsientoImportacion, LaTablaDeImportesDeUnItemALasDosCotizaciones)
{
    const DatosDelAsiento datos;
    // The initialisers are TOTAL, CALCULADO, INGRESADO and the item's share bases: the first base
    // is the total itself (100), the second the attribute (3).
    ValoresItem item{100, 130, 140, {100, 3, 0, 0, 0}};
    // Each expense is its concept, the base it is shared on, and its local and foreign amounts.
    // The base is a text digit that picks from the item's bases and the order's sums, counting
    // from 1.
    const std::vector<GastoOrden> gastos{{2, QStringLiteral("1"), 6000, 20},
                                         {3, QStringLiteral("2"), 800, 4},
                                         {4, QStringLiteral("0"), 500, 2}};
    // The second argument holds the order's sums of the same bases, 400 and 4, which divide the
    // item's own. The local rate is the product of the two quotations, 1.5 x 200 = 300.
    const TablaImportes t = ArmoTablaImportes(item, {400, 4, 0, 0, 0}, gastos, 1.5, 200);
    const struct
    {
        // Position 4 is CALCULADO less INGRESADO: 130 - 140 = -10, so -3000 local and -15 foreign.
        // An expense lands at its concept + 3: concept 02 at 5 (1500 and 5), 03 at 6 (600 and 3),
        // 04 at 7 with nothing shared. Position 43 has no expense here and stays at zero.
        int posicion;
        double local, extranjero;
    } casos[] = {{1, 30000, 150}, {2, 39000, 195}, {3, 42000, 210}, {4, -3000, -15},
                 {5, 1500, 5},    {6, 600, 3},     {7, 0, 0},       {43, 0, 0}};
    for (const auto &c : casos) {
        EXPECT_DOUBLE_EQ(t[std::size_t(c.posicion)], c.local) << c.posicion;
        // One table holds both currencies: the foreign amount of a position sits 50 places after
        // the local one, so position 4 has its pair at 54.
        EXPECT_DOUBLE_EQ(t[std::size_t(c.posicion + 50)], c.extranjero) << c.posicion;
    }
    // An order whose base adds up to nothing shares nothing of it.
    const TablaImportes sinBase = ArmoTablaImportes(item, {400, 0, 0, 0, 0}, gastos, 1.5, 200);
    // Position 6 depends on the second base, whose sum is 0 here; the share has to be 0 and not
    // the result of a division by zero.
    EXPECT_DOUBLE_EQ(sinBase[6], 0);
    // Local amounts to the company's decimals, foreign ones to 2, half away from zero.
    const TablaImportes redondeada = ArmoTablaImportes({0.335, 0, 0.125, {}}, {}, {}, 1, 10);
    // The rate is 1 x 10, so 0.335 gives 3.35 local with nothing to round, and 0.34 foreign.
    EXPECT_DOUBLE_EQ(redondeada[1], 3.35);
    EXPECT_DOUBLE_EQ(redondeada[51], 0.34);
    // The difference is 0 - 0.125: -1.25 local, and -0.125 foreign that goes to -0.13. Rounding
    // halves upwards would give -0.12, so the negative case fixes the direction.
    EXPECT_DOUBLE_EQ(redondeada[4], -1.25);
    EXPECT_DOUBLE_EQ(redondeada[54], -0.13);
}

TEST(AsientoImportacion, LasLineasDelFormatoSegunSusPosiciones)
{
    // Builds a format line as the table stores it: account in columns 1 to 15, side in 16,
    // selector in 17 to 20, percentage from 21. The padding matters, since each part is read by
    // its column and not by separators.
    const auto funcion = [](const char *cuenta, const char *lado, const char *selector,
                            const char *porcentaje) -> QString {
        return QString::fromLatin1(cuenta).leftJustified(15, u' ') + QLatin1String(lado) +
               QString::fromLatin1(selector).leftJustified(4, u' ') + QLatin1String(porcentaje);
    };
    const struct
    {
        // A numeric selector is its own position, and letters follow on: "c" is 38 and "h" is 43.
        // An empty selector means position 1, an empty percentage 100, and "12,5" is read with a
        // decimal comma. "i", one past the last letter accepted, and "ZZ" give 0, the position
        // that stands for no amount.
        QString funcion;
        const char *cuenta, *lado;
        int posicion;
        double porcentaje;
    } casos[] = {
        {funcion("/", "H", "1", ""), "/           ", "H", 1, 100},
        {funcion("1.1.05", "D", "", "50"), "1.1.05      ", "D", 1, 50},
        {funcion("*", "D", "5", "12,5"), "*           ", "D", 5, 12.5},
        {funcion("&", "H", "c", ""), "&           ", "H", 38, 100},
        {funcion("@", "D", "h", ""), "@           ", "D", 43, 100},
        {funcion("9", "D", "ZZ", ""), "9           ", "D", 0, 100},
        {funcion("9", "D", "i", ""), "9           ", "D", 0, 100},
    };
    for (const auto &c : casos) {
        const LineaFormato l = LineaFormato::De(c.funcion);
        // The account comes back cut to 12 columns with its blanks kept, the width it has in the
        // entry lines, although the format reserves 15 for it.
        EXPECT_EQ(l.cuenta, QLatin1String(c.cuenta)) << c.funcion.toStdString();
        EXPECT_EQ(l.lado, QLatin1String(c.lado)) << c.funcion.toStdString();
        EXPECT_EQ(l.Posicion(), c.posicion) << c.funcion.toStdString();
        EXPECT_DOUBLE_EQ(l.porcentaje, c.porcentaje) << c.funcion.toStdString();
    }
}

// Builds an entry line with the fixed widths the real ones have: account, cost centre and business
// area of 12 columns, blanks included. The order is taken as given, so the caller must pass its 8
// digits or blanks.
LineaAsiento linea(const char *orden, const char *lado, const char *cuenta, const char *selector,
                   double local, double extranjero)
{
    LineaAsiento l;
    l.orden = QString::fromLatin1(orden);
    l.lado = QString::fromLatin1(lado);
    l.cuenta = QString::fromLatin1(cuenta).leftJustified(12, u' ');
    l.ccosto = QString(12, u' ');
    l.anegocio = QString(12, u' ');
    l.selector = QString::fromLatin1(selector);
    l.local = local;
    l.extranjero = extranjero;
    // Detailed records carry this date as the movement date, "20260310"; it differs from the
    // entry's own date, 31/03/2026, so the two can be told apart.
    l.fecha = QDate(2026, 3, 10);
    return l;
}

// Puts each line in one string for comparison, in the order the lines are held. Trimming a blank
// order leaves an empty text before the separator, which is why the expected lines of summarised
// entries begin with a space.
QStringList textoDe(const Renglones &r)
{
    QStringList s;
    for (const LineaAsiento &l : r.Lineas())
        s << l.orden.trimmed() + u' ' + l.lado + u' ' + l.cuenta.trimmed() + u' ' +
                 QString::number(l.local, 'f', 2) + u' ' + QString::number(l.extranjero, 'f', 2);
    return s;
}

// Negative amounts turn their line over; equal keys add up (each sum rounded); the lines go in
// key order, each order's debits before its credits.
TEST(AsientoImportacion, LosNegativosCambianDeLadoYLasLineasSeOrdenanPorClave)
{
    // Two decimals are needed for the sums below: the halves in 0.105 only round to cents with
    // this setting.
    const DatosDelAsiento datos;
    Renglones r;
    // The lines go in out of key order on purpose: order 9 before order 7, and a credit before the
    // debits.
    r.Agrego(linea("00000009", "H", "2.1", "1", 10, 1), false);
    r.Agrego(linea("00000007", "D", "1.1.09", "4", -3000, -15), false);
    // The local amount is zero, so only the foreign one shows that the line is negative; it must
    // still turn, ending as a debit of 2.50.
    r.Agrego(linea("00000007", "H", "Z", "1", 0, -2.5), false);
    // This line and the next share order, side and account and differ only in selector. Rounded at
    // each step they give 0.11 and then 0.22, where the plain sum 0.21 would show that the steps
    // were not rounded; the foreign 0.005 gives 0.01 and then 0.02.
    r.Agrego(linea("00000007", "D", "1.1.05", "1", 0.105, 0.005), false);
    r.Agrego(linea("00000007", "D", "1.1.05", "5", 0.105, 0.005), false);
    // Turning goes before sorting because the side is part of the key: 1.1.09 enters as a debit
    // and must be placed among the credits, after the debit on Z.
    r.Enderezo();
    r.Ordeno();
    EXPECT_EQ(textoDe(r),
              (QStringList{"00000007 D 1.1.05 0.22 0.02", "00000007 D Z 0.00 2.50",
                           "00000007 H 1.1.09 3000.00 15.00", "00000009 H 2.1 10.00 1.00"}));
    // The selector that survives a merge matters beyond this test, because it decides whether the
    // line may absorb the rounding.
    EXPECT_EQ(r.Lineas()[0].selector, QStringLiteral("5")) << "the last format line's selector";
}

// What the roundings leave: taken by the largest line of an absorbing selector when summarised,
// by the last one of the order when detailed, up to 10 (100 without decimals); a debit line gives
// up an excess of debits, a credit line takes it.
TEST(AsientoImportacion, ElRedondeoLoAbsorbeUnaLineaHastaElLimite)
{
    // In these cases selectors 1, 2, 3 and "j" may absorb and 5 may not, which is why the line
    // with selector 5 keeps its amount even when it is the largest. Each currency is handled on
    // its own: in the first case A takes 0.01 in both, in the second 10.00 in local only. Past the
    // limit the line is left untouched and the entry does not balance.
    const struct
    {
        const char *caso;
        qint16 decimales;
        bool resumido;
        std::vector<LineaAsiento> lineas;
        QStringList esperado;
        bool balancea;
    } casos[] = {
        {"0.01 summarised, debit candidate",
         2,
         true,
         {linea("", "D", "A", "1", 100, 1), linea("", "D", "B", "2", 50, 1),
          linea("", "H", "C", "5", 150.01, 2.01)},
         {" D A 100.01 1.01", " D B 50.00 1.00", " H C 150.01 2.01"},
         true},
        {"10.00 summarised",
         2,
         true,
         {linea("", "D", "A", "1", 100, 1), linea("", "D", "B", "2", 50, 1),
          linea("", "H", "C", "5", 160, 2)},
         {" D A 110.00 1.00", " D B 50.00 1.00", " H C 160.00 2.00"},
         true},
        {"10.01 summarised is left",
         2,
         true,
         {linea("", "D", "A", "1", 100, 1), linea("", "D", "B", "2", 50, 1),
          linea("", "H", "C", "5", 160.01, 2)},
         {" D A 100.00 1.00", " D B 50.00 1.00", " H C 160.01 2.00"},
         false},
        {"0.01 summarised, credit candidate",
         2,
         true,
         {linea("", "D", "A", "5", 150.01, 2), linea("", "H", "B", "1", 100, 1),
          linea("", "H", "C", "3", 50, 1)},
         {" D A 150.01 2.00", " H B 100.01 1.00", " H C 50.00 1.00"},
         true},
        {"detailed: the last of each order",
         2,
         false,
         {linea("00000007", "D", "A", "1", 100, 1), linea("00000007", "D", "B", "2", 50, 1),
          linea("00000007", "H", "C", "5", 150.01, 2), linea("00000009", "D", "A", "1", 10, 1),
          linea("00000009", "H", "B", "j", 9.99, 1)},
         {"00000007 D A 100.00 1.00", "00000007 D B 50.01 1.00", "00000007 H C 150.01 2.00",
          "00000009 D A 10.00 1.00", "00000009 H B 10.00 1.00"},
         true},
        {"no decimals: 100",
         0,
         true,
         {linea("", "D", "A", "1", 1000, 1), linea("", "H", "C", "5", 1100, 1)},
         {" D A 1100.00 1.00", " H C 1100.00 1.00"},
         true},
        {"no decimals: 101 is left",
         0,
         true,
         {linea("", "D", "A", "1", 1000, 1), linea("", "H", "C", "5", 1101, 1)},
         {" D A 1000.00 1.00", " H C 1101.00 1.00"},
         false},
    };
    for (const auto &c : casos) {
        // Declared inside the loop so that each case has its own decimals and the previous ones
        // are back before the next. They choose the limit: with 2 decimals a gap of 10.00 is
        // absorbed and 10.01 is not; with none, 100 is and 101 is not.
        const DatosDelAsiento datos(c.decimales);
        Renglones r;
        // The line is taken by value because a summarised case overwrites its order, and the table
        // of cases is constant.
        for (LineaAsiento l : c.lineas) {
            // Eight blanks in place of an order number put all the lines under one key, as a
            // summarised entry has them.
            if (c.resumido)
                l.orden = QString(8, u' ');
            r.Agrego(l, false);
        }
        // The detailed rule takes the last suitable line of each order, so the lines must be in
        // key order first. In order 7 that is B, raised from 50 to 50.01, and in order 9 the
        // credit B, raised from 9.99 to 10.00.
        r.Ordeno();
        r.AbsorboRedondeo(c.resumido, c.decimales);
        EXPECT_EQ(textoDe(r), c.esperado) << c.caso;
        // The balance is checked apart from the texts, which show two decimals only.
        EXPECT_EQ(r.Balancea(), c.balancea) << c.caso;
    }
}

// A summarised entry balances on the last party or order line, whatever its side.
TEST(AsientoImportacion, ElResumidoBalanceaEnSuLineaDeParte)
{
    const DatosDelAsiento datos;
    // Debits are 100.02 and credits 70 + 30, so 0.02 is missing on the party line, and 0.01 in
    // foreign currency. On the "D" side the line holds -30, the same credit written the other way
    // round, and the correction has to carry the opposite sign.
    for (const char *lado : {"H", "D"}) {
        Renglones r;
        r.Agrego(linea("", "D", "A", "1", 100.02, 1.01), false);
        r.Agrego(linea("", "H", "B", "5", 70, 0.5), false);
        // The true marks this as the line the entry balances on; the other two are passed with
        // false and must not be the ones corrected.
        r.Agrego(
            linea("", lado, "PROV", "1", lado[0] == 'H' ? 30 : -30, lado[0] == 'H' ? 0.5 : -0.5),
            true);
        // Balanceo works on the lines as they were added, with the -30 still on the debit side;
        // Enderezo turns it into a credit afterwards. The entry must come out balanced through
        // both steps.
        r.Balanceo();
        r.Enderezo();
        EXPECT_TRUE(r.Balancea()) << lado;
    }
}

// --- The records, laid out field by field in the order of each version's layout ---

QString campos(std::initializer_list<std::pair<int, QString>> piezas)
{
    // Joins fields given as width and text. leftJustified pads but does not cut, so a text longer
    // than its field would shift all those after it; the check in the loop names that text instead
    // of leaving a long mismatch of bytes.
    QString s;
    for (const auto &[ancho, texto] : piezas) {
        EXPECT_LE(texto.size(), ancho) << texto.toStdString();
        s += texto.leftJustified(ancho, u' ');
    }
    return s;
}

QString blancos(int n)
{
    return QString(n, u' ');
}

// Amounts are written right-aligned in 16 columns, in cents and with no decimal mark: 1234.56 is
// "123456".
QString importe(const char *centesimos)
{
    return QString::fromLatin1(centesimos).rightJustified(16, u' ');
}

// Twenty characters, two of them accented: 20 bytes in Windows-1252 and 22 in UTF-8. A record
// written in the wrong encoding would therefore change its length as well as its text.
const QString kTexto = QStringLiteral("Importación año 2026");

// The parameters the record tests and the whole runs share. The voucher values are left unpadded
// ("5", "2", "77") because the padding is the code's work, and only summarised entries use them;
// detailed ones take the format code "01", the general data's branch and the order number. Prefix
// and number make the entry "IM0041".
Parametros parametros(int version, bool resumido)
{
    Parametros p;
    p.version = version;
    p.resumido = resumido;
    p.formato = QStringLiteral("01");
    p.prefijo = QStringLiteral("IM");
    p.numeroAsiento = QStringLiteral("41");
    p.fechaAsiento = QDate(2026, 3, 31);
    p.texto = kTexto;
    p.codigoRng = QStringLiteral("5");
    p.sucRng = QStringLiteral("2");
    p.numeroRng = QStringLiteral("77");
    return p;
}

// Two orders' lines: a debit with its cost centre, a credit whose foreign amount is negative,
// and one line of no amount, which is not written.
std::vector<LineaAsiento> lineasDeArchivo(bool resumido)
{
    // A summarised entry has eight blanks for its order, so the same four lines serve for both
    // kinds.
    LineaAsiento a = linea(resumido ? "        " : "00000007", "D", "1.1.05", "1", 1234.56, 8.23);
    // Six characters, enough for version 3 to have something on both sides of the date it inserts.
    a.ccosto = QStringLiteral("CC1234").leftJustified(12, u' ');
    a.anegocio = QStringLiteral("AN01").leftJustified(12, u' ');
    LineaAsiento b =
        linea(resumido ? "        " : "00000007", "H", "2.1.01.0001", "1", 1234.56, -8.23);
    // It opens order 9, so the line after it must still be number 0001 of its entry: a line that
    // is not written takes no number.
    LineaAsiento cero = linea(resumido ? "        " : "00000009", "D", "1.1.09", "4", 0, 0);
    LineaAsiento c = linea(resumido ? "        " : "00000009", "D", "1.1.05", "1", 10, 0);
    // Another date than order 7's, to show that each detailed record takes the movement date of
    // its own line.
    c.fecha = QDate(2026, 3, 12);
    return {a, b, cero, c};
}

// Returns the file's bytes without touching the disk. The empty function means that nobody asks to
// cancel; the record count and the last entry number are required outputs that these tests do not
// look at.
QByteArray archivo(const Parametros &p, const std::vector<LineaAsiento> &lineas)
{
    QByteArray datos;
    int registros = 0;
    QString ultimo;
    EXPECT_TRUE(ArmoArchivo(p, lineas, datos, {}, registros, ultimo));
    return datos;
}

// The fields that vary from record to record, already as text. The alphanumeric ones are padded by
// the record functions, but amounts must come at their full 16 columns, since campos would align
// them to the left.
struct Esperado
{
    QString asiento, renglon, cuenta, centro, area, lado, local, extranjero, cotizacion, codigo,
        casa, numero, fechaMov;
};

// Version 6 repeats the voucher and the movement date further on, and it alone among the three
// layouts here has the rate, the area and the prefix. The widths add up to 580, and CR LF makes
// 582.
QString registro6(const Esperado &e)
{
    return campos({{2, "60"},
                   {8, "20260331"},
                   {6, e.asiento},
                   {4, e.renglon},
                   {12, e.cuenta},
                   {12, e.centro},
                   {12, e.area},
                   {12, {}},
                   {2, e.codigo},
                   {4, e.casa},
                   {8, e.numero},
                   {1, e.lado},
                   {16, e.local},
                   {16, e.extranjero},
                   {16, e.cotizacion},
                   {30, {}},
                   {1, {}},
                   {8, e.fechaMov},
                   {144, {}},
                   {8, {}},
                   {6, {}},
                   {32, {}},
                   {8, "20260331"},
                   {42, {}},
                   {50, kTexto},
                   {1, "N"},
                   {2, {}},
                   {3, {}},
                   {2, e.codigo},
                   {4, e.casa},
                   {8, e.numero},
                   {2, "IM"},
                   {8, e.fechaMov},
                   {1, {}},
                   {7, {}},
                   {32, {}},
                   {50, {}}}) +
           QStringLiteral("\r\n");
}

// Version 5 is 400 columns with no line end. It has neither rate nor movement date, so the
// expected values for those are simply not used.
QString registro5(const Esperado &e)
{
    return campos(
        {{2, "50"},      {8, "20260331"}, {6, e.asiento},     {4, e.renglon}, {12, e.cuenta},
         {12, e.centro}, {12, {}},        {2, e.codigo},      {4, e.casa},    {8, e.numero},
         {1, e.lado},    {16, e.local},   {16, e.extranjero}, {30, {}},       {1, {}},
         {144, {}},      {24, {}},        {50, kTexto},       {1, "N"},       {2, {}},
         {3, {}},        {2, e.codigo},   {4, e.casa},        {8, e.numero},  {16, {}},
         {12, {}}});
}

QString registro3(const Esperado &e, const QString &compuesto)
{
    const QString comun = campos({{6, "260331"},
                                  {6, e.asiento},
                                  {4, e.renglon},
                                  {10, e.cuenta.left(10)},
                                  {6, e.centro.left(6)},
                                  {6, {}},
                                  {12, compuesto},
                                  {2, e.codigo},
                                  {4, e.casa},
                                  {8, e.numero}});
    // Only the header carries the entry's text; the detail records use those columns for side and
    // amounts.
    if (e.renglon == QLatin1String("0000"))
        return comun + campos({{50, kTexto}, {1, "N"}, {1, {}}, {3, {}}, {169, {}}});
    return comun + campos({{1, e.lado},
                           {16, e.local},
                           {16, e.extranjero},
                           {30, {}},
                           {1, {}},
                           {128, {}},
                           {12, {}},
                           {20, {}}});
}

TEST(AsientoImportacion, LosRegistrosDeLasTresVersionesCampoPorCampo)
{
    // Gives the branch "0003" of the detailed vouchers and the 2 digits that split the cost
    // centre.
    const DatosDelAsiento datos;
    // Detailed: the format code, the branch and the order; the second order's entry is the
    // first one's + 1, its lines numbered from 1 again.
    const Esperado d1{
        "IM0041",          "0001",         "1.1.05",           "CC1234", "AN01", "D",
        importe("123456"), importe("823"), importe("1500073"), "01",     "0003", "00000007",
        "20260310"};
    // The foreign amount is negative and the local one is not, so the line stays a credit and the
    // rate comes out negative too.
    const Esperado d2{
        "IM0041",          "0002",          "2.1.01.0001",       {},   {},     "H",
        importe("123456"), importe("-823"), importe("-1500073"), "01", "0003", "00000007",
        "20260310"};
    // With a foreign amount of zero the rate is written as zero instead of dividing by it. Zeros
    // keep their decimals: "000" for an amount, "00000" for a rate.
    const Esperado d3{"IM0042",        "0001",         "1.1.05",         {},   {},     "D",
                      importe("1000"), importe("000"), importe("00000"), "01", "0003", "00000009",
                      "20260312"};
    // Summarised: the "Renglones" fields zero-padded; the movement date is the entry's.
    Esperado r1 = d1, r2 = d2, r3 = d3;
    // What a summarised entry changes is the same for the three records: one entry number, one
    // voucher, and the entry's date in place of each line's.
    for (Esperado *e : {&r1, &r2, &r3}) {
        e->asiento = QStringLiteral("IM0041");
        e->codigo = QStringLiteral("05");
        e->casa = QStringLiteral("0002");
        e->numero = QStringLiteral("00000077");
        e->fechaMov = QStringLiteral("20260331");
    }
    // With a single entry the numbering runs on over the orders, so order 9's line is the third
    // and not the first of a new entry.
    r3.renglon = QStringLiteral("0003");

    // The expected text goes through the same code page as the file, so the comparison is made on
    // bytes and not on characters.
    const auto bytes = [](const QStringList &registros) {
        return CodePage::aWindows1252(registros.join(QString()));
    };
    EXPECT_EQ(archivo(parametros(6, false), lineasDeArchivo(false)),
              bytes({registro6(d1), registro6(d2), registro6(d3)}));
    EXPECT_EQ(archivo(parametros(6, true), lineasDeArchivo(true)),
              bytes({registro6(r1), registro6(r2), registro6(r3)}));
    EXPECT_EQ(archivo(parametros(5, false), lineasDeArchivo(false)),
              bytes({registro5(d1), registro5(d2), registro5(d3)}));
    EXPECT_EQ(archivo(parametros(5, true), lineasDeArchivo(true)),
              bytes({registro5(r1), registro5(r2), registro5(r3)}));
    // Version 3: a header record before each entry's lines; the cost centre split by the
    // company's digit 2 around the entry date.
    const auto cabecera = [](Esperado e) {
        // The parameter is a copy, so blanking the line's fields here leaves the expected detail
        // record as it was. The voucher and the entry number stay, as the header has them too.
        e.renglon = QStringLiteral("0000");
        e.cuenta.clear();
        e.centro.clear();
        return e;
    };
    // The first 2 characters of "CC1234", the entry date as 260331, and the rest. A line with no
    // cost centre leaves these 12 columns blank, without the date.
    const QString compuesto = QStringLiteral("CC2603311234");
    // Two entries, so two headers; the summarised file below has one for its three lines.
    EXPECT_EQ(archivo(parametros(3, false), lineasDeArchivo(false)),
              bytes({registro3(cabecera(d1), {}), registro3(d1, compuesto), registro3(d2, {}),
                     registro3(cabecera(d3), {}), registro3(d3, {})}));
    EXPECT_EQ(archivo(parametros(3, true), lineasDeArchivo(true)),
              bytes({registro3(cabecera(r1), {}), registro3(r1, compuesto), registro3(r2, {}),
                     registro3(r3, {})}));

    // Each record is the version's length, reads back by the layout, and only version 6 ends
    // in CR LF; the "ñ" and "ó" are one byte each.
    for (const int version : {3, 5, 6}) {
        const QByteArray datosV = archivo(parametros(version, false), lineasDeArchivo(false));
        // The length comes from the code that reads the format, so the writer and the reader are
        // checked against each other and not only against the layouts above.
        const int largo = RutinasPemrin::LargoRegistro(version);
        // Fatal on purpose: with a remainder the slices below would not fall on record boundaries.
        ASSERT_EQ(datosV.size() % largo, 0) << version;
        EXPECT_EQ(datosV.count("\r\n"), version == 6 ? datosV.size() / largo : 0) << version;
        for (qsizetype i = 0; i < datosV.size(); i += largo) {
            QString motivo;
            const auto leida = RutinasPemrin::LeoRegistro(version, datosV.mid(i, largo), &motivo);
            // The record has to exist before it is dereferenced below, hence the ASSERT; the
            // reason given by the reader goes into the message.
            ASSERT_TRUE(leida) << version << " " << motivo.toStdString();
            EXPECT_EQ(leida->Texto.trimmed(),
                      version == 3 && leida->Renglon != 0 ? QString() : kTexto);
        }
    }
}

// --- Whole runs on the company database ---

class AsientoImportacionPrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base set-up only ends that function. Without this
        // return the inserts below would go on with no database ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = std::make_unique<DatosDelAsiento>();
        DirectorioEmpresaActual = base->carpeta();
        ruta = base->carpeta() + QStringLiteral("ACIMPO.DAT");
        // The supplier of the orders has its own account, cost centre and area, which the "/"
        // lines of the format take.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUTACML,CCOSTOSML,"
                               "ANEGOCIOML) VALUES ('0000042','Exterior SA','2.1.01','CC01',"
                               "'AN01')"));
        // The forwarding agent has no account, so its number "0000050" stands as the account in
        // the "@" lines.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000050',"
                               "'Despachante')"));
        // Only A1 has an article row. A2 is left out so that its own code is used as the account,
        // with no cost centre.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPCOMPRA,CCCOMPRA) VALUES "
                               "('A1','Uno','1.1.05','CC02')"));
        orden("00000007", "2026-03-10", "01", true);
        // The two items of order 7 add up to 400 and, in the attribute, to 4: the shares are 1/4
        // and 3/4 on either base. The quotations are again 1.5 and 200.
        item("00000007", "001", "A1", 100, 130, 140, 3);
        item("00000007", "002", "A2", 300, 380, 360, 1);
        // Concept 01 would fall on position 4, the one of the differences, by the concept + 3
        // rule. The amount is large so that any trace of it would spoil the -3000 and 6000
        // expected there.
        gasto("00000007", "01", "0", 99999, 999);
        gasto("00000007", "02", "1", 6000, 20);
        gasto("00000007", "04", "0", 500, 2);
        orden("00000009", "2026-03-12", "02", true);
        // The only item of its order, so it takes the whole expense of 1000, halved to 500 by the
        // format's 50 per cent.
        item("00000009", "001", "A1", 100, 130, 140, 3);
        gasto("00000009", "02", "1", 1000, 5);
        // Outside the dates, the states or the reception asked.
        orden("00000010", "2026-05-01", "01", true);
        item("00000010", "001", "A1", 1, 1, 1, 1);
        // The date and state are within what is asked; the missing reception alone keeps it out.
        orden("00000011", "2026-03-11", "01", false);
        item("00000011", "001", "A1", 1, 1, 1, 1);

        filaTablas(QStringLiteral("SI5710100"), QStringLiteral("Importaciones"));
        // The special accounts are "*" for the article's, "/" for the supplier's, "@" for the
        // agent's and "&" for the order number. Each selector used has a debit and a credit, so
        // the entry balances. The last two lines must leave nothing: "ZZ" is no position, and 7 is
        // concept 04, shared on base 0.
        const char *const lineas[][4] = {{"*", "D", "1", ""},       {"/", "H", "1", ""},
                                         {"*", "D", "5", "50"},     {"@", "H", "5", "50"},
                                         {"1.1.09", "D", "4", ""},  {"&", "H", "4", ""},
                                         {"9.9.99", "D", "ZZ", ""}, {"5.5.05", "D", "7", ""}};
        int n = 0;
        // The keys run from SI5710101 to SI5710108 in the order of the array. The direct import
        // test relies on this when it deletes 02, the supplier's credit.
        for (const auto &l : lineas)
            filaTablas(QStringLiteral("SI57101") + QString::number(++n).rightJustified(2, u'0'),
                       funcionTablas({{1, l[0]}, {16, l[1]}, {17, l[2]}, {21, l[3]}}));
        // The row where the run stores its period. It already has data on both sides of the
        // period's columns, to show that these are the only ones written.
        filaTablas(QStringLiteral("SI00154"), funcionTablas({{1, "IM"}, {41, "S"}}));
        ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA01 = 'conservo' WHERE CLAVE = 'SI00154'"));
    }
    void TearDown() override
    {
        // The general data are put back, and the folder cleared, before the base tears down the
        // database they refer to.
        m_datos.reset();
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }

    // All orders share supplier, agent and quotations; they differ in number, date, state and
    // reception. A reception not given is stored as NULL, which is what the "R" condition leaves
    // out.
    void orden(const char *numero, const char *emision, const char *estado, bool recibida)
    {
        ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,FECEMISION,"
                               "ESTADO,FECHAREC,PROVEEDOR,DESPACHANTE,COTIZ1,COTIZ2) VALUES "
                               "('%1','01','00','%2','%3',%4,'0000042','0000050',1.5,200)")
                    .arg(QLatin1String(numero), QLatin1String(emision), QLatin1String(estado),
                         recibida ? QStringLiteral("'2026-03-20'") : QStringLiteral("NULL")));
    }
    void item(const char *orden, const char *item, const char *articulo, double total,
              double calculado, double ingresado, double atributo2)
    {
        // The texts are replaced in one call, which fills %1 to %3 in a single pass; the numbers
        // then take the lowest marks left, so their order in the chain must match the columns.
        ejecuto(QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                               "TOTAL,CALCULADO,INGRESADO,VALORATR2) VALUES ('%1','01','00','%2',"
                               "'%3',%4,%5,%6,%7)")
                    .arg(QLatin1String(orden), QLatin1String(item), QLatin1String(articulo))
                    .arg(total)
                    .arg(calculado)
                    .arg(ingresado)
                    .arg(atributo2));
    }
    // The concept goes in ITEM and the share base in ATRIBUTO, followed by the local and foreign
    // totals.
    void gasto(const char *orden, const char *concepto, const char *atributo, double ml, double me)
    {
        ejecuto(QStringLiteral("INSERT INTO OIGASTOS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ATRIBUTO,"
                               "TOTALML,TOTALME) VALUES ('%1','01','00','%2','%3',%4,%5)")
                    .arg(QLatin1String(orden), QLatin1String(concepto), QLatin1String(atributo))
                    .arg(ml)
                    .arg(me));
    }

    // Asks for the received orders of March 2026 in states 01 to 02, which are orders 7 and 9 of
    // the set-up. The order numbers are left open for a test to narrow.
    Parametros pedido(int version, bool resumido) const
    {
        Parametros p = parametros(version, resumido);
        p.desdeFecha = QDate(2026, 3, 1);
        p.hastaFecha = QDate(2026, 3, 31);
        p.desdeEstado = QStringLiteral("01");
        p.hastaEstado = QStringLiteral("02");
        p.condicion = QStringLiteral("R");
        p.archivo = ruta;
        return p;
    }

    // The file's records as "entry line side account cost-centre local foreign voucher".
    QStringList registros(int version = 6)
    {
        // A blank cost centre still leaves its separator, hence the two spaces in the expected
        // lines. The version must be the one the file was written in, since it fixes the record
        // length.
        return RegistrosDeAsiento(ruta, version, [](const RutinasPemrin::LineaAsiento &l) {
            return QStringList{l.Asiento,
                               QString::number(l.Renglon),
                               l.DH,
                               l.Cuenta.trimmed(),
                               l.CCosto.trimmed(),
                               QString::number(l.ImpLocal, 'f', 2),
                               QString::number(l.ImpExtr, 'f', 2),
                               l.Numero}
                .join(u' ');
        });
    }

    std::unique_ptr<DatosDelAsiento> m_datos;
    QString ruta;
};

// Order 7: A1 (100 at 300 = 30000, freight 1/4 of 6000 halved = 750) and A2 with no article row
// (90000, 2250), their differences -3000 and +6000; order 9: A1 alone, its difference -3000.
TEST_P(AsientoImportacionPrueba, ElAsientoDetalladoUnoPorOrden)
{
    const Resumen r = GeneroAsiento(pedido(6, false), {}, nullptr);
    EXPECT_EQ(r.resultado, Resultado::Escrito);
    EXPECT_TRUE(r.balancea);
    // Within an entry the lines are sorted by side and then account, not by format line. On 1.1.09
    // the -3000 of A1 and the 6000 of A2 are added before any turning, so order 7 has one debit of
    // 3000. The agent's credit joins both halves of freight, 750 + 2250.
    EXPECT_EQ(registros(), (QStringList{"IM0041 1 D 1.1.05 CC02 30750.00 152.50 00000007",
                                        "IM0041 2 D 1.1.09  3000.00 15.00 00000007",
                                        "IM0041 3 D A2  92250.00 457.50 00000007",
                                        "IM0041 4 H 00000007  3000.00 15.00 00000007",
                                        "IM0041 5 H 0000050  3000.00 10.00 00000007",
                                        "IM0041 6 H 2.1.01 CC01 120000.00 600.00 00000007",
                                        // The negative difference of a debit line is a credit; its
                                        // counterpart on the order's credit line a debit.
                                        "IM0042 1 D 00000009  3000.00 15.00 00000009",
                                        "IM0042 2 D 1.1.05 CC02 30500.00 152.50 00000009",
                                        "IM0042 3 H 0000050  500.00 2.50 00000009",
                                        "IM0042 4 H 1.1.09  3000.00 15.00 00000009",
                                        "IM0042 5 H 2.1.01 CC01 30000.00 150.00 00000009"}));
    // The selector of no amount is told; the period and the version stored in their positions
    // alone, the row's other columns kept.
    EXPECT_TRUE(dialogos.textos().join(u'|').contains(QStringLiteral("selector ZZ")))
        << dialogos.textos().join(u'|').toStdString();
    // Both dates are stored together from column 19, as yyyymmdd; the "IM" before them and the "S"
    // after them stay.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00154")),
              funcionTablas({{1, "IM"}, {19, "2026030120260331"}, {41, "S"}}));
    EXPECT_EQ(columna(QStringLiteral("SELECT ALFA01 FROM TABLAS WHERE CLAVE = 'SI00154'")),
              QStringList{QStringLiteral("conservo")});
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00113")),
              funcionTablas({{1, "6"}}));
    // The copy in memory follows the table, so the next request in the same session sees the new
    // period.
    EXPECT_EQ(DatosGenerales.PeriodoImportaciones.AsientoHasta, QDate(2026, 3, 31));
}

// The expenses and the items are read beside the orders, each in the orders' order: an order
// with no items, one with expenses only and one whose rows name it in another case (the engine
// joins and orders the keys regardless of case) take theirs and leave the next orders theirs.
TEST_P(AsientoImportacionPrueba, CadaOrdenTomaSusGastosEItemsAunqueSuClaveDifieraEnMayusculas)
{
    // Its expense has no item to fall on. It must give no entry, and its 7777 must not reach the
    // order read next.
    orden("00000008", "2026-03-11", "01", true);
    gasto("00000008", "02", "1", 7777, 7);
    for (const char *o : {"0000000A", "0000000B"})
        orden(o, "2026-03-12", "02", true);
    // Here both items and expenses are in lower case while the header is in upper case. Order B
    // after it is written alike in the three tables and shows that A's rows did not put the
    // reading out of step.
    item("0000000a", "001", "A1", 100, 130, 140, 3);
    gasto("0000000a", "02", "1", 1000, 5);
    item("0000000B", "001", "A1", 100, 130, 140, 3);
    gasto("0000000B", "02", "1", 1000, 5);
    const Resumen r = GeneroAsiento(pedido(6, false), {}, nullptr);
    EXPECT_EQ(r.resultado, Resultado::Escrito);
    EXPECT_TRUE(r.balancea);
    // Orders A and B are order 9 again under their own numbers.
    QStringList esperados = {"IM0041 1 D 1.1.05 CC02 30750.00 152.50 00000007",
                             "IM0041 2 D 1.1.09  3000.00 15.00 00000007",
                             "IM0041 3 D A2  92250.00 457.50 00000007",
                             "IM0041 4 H 00000007  3000.00 15.00 00000007",
                             "IM0041 5 H 0000050  3000.00 10.00 00000007",
                             "IM0041 6 H 2.1.01 CC01 120000.00 600.00 00000007"};
    // Order 8 takes no entry number: order 7 is 41 and order 9 is already 42.
    int asiento = 42;
    for (const char *o : {"00000009", "0000000A", "0000000B"}) {
        const QString a = QStringLiteral("IM00") + QString::number(asiento++);
        const QString n = QLatin1String(o);
        // With a single item whose difference is negative, the order's own line turns to a debit
        // and 1.1.09 to a credit, as in order 9.
        esperados << a + QStringLiteral(" 1 D ") + n + QStringLiteral("  3000.00 15.00 ") + n
                  << a + QStringLiteral(" 2 D 1.1.05 CC02 30500.00 152.50 ") + n
                  << a + QStringLiteral(" 3 H 0000050  500.00 2.50 ") + n
                  << a + QStringLiteral(" 4 H 1.1.09  3000.00 15.00 ") + n
                  << a + QStringLiteral(" 5 H 2.1.01 CC01 30000.00 150.00 ") + n;
    }
    EXPECT_EQ(registros(), esperados);
}

// A read that fails leaves no entry taken for whole.
TEST_P(AsientoImportacionPrueba, UnaLecturaQueFallaNoDaUnAsientoEscrito)
{
    // Each text appears in the statement of one of the reads: expenses, orders and items.
    for (const char *lectura :
         {"INNER JOIN OIGASTOS", "LEFT JOIN PROVEEDO PROV", "INNER JOIN OIITEMS"}) {
        SCOPED_TRACE(lectura);
        // What the previous case told and how it ended are cleared, so the messages checked below
        // belong to this failure.
        dialogos.olvido();
        finales.clear();
        bool fallada = false;
        // Fails the first statement that holds the text and lets the others through, those of the
        // run's own closing included.
        ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
            if (fallada || !s.contains(QLatin1String(lectura)))
                return std::nullopt;
            fallada = true;
            return QSqlError(QStringLiteral("lectura fallida"), {}, QSqlError::StatementError);
        });
        const Resumen r = GeneroAsiento(pedido(6, false), {}, nullptr);
        // Taken off before anything else is executed; it refers to variables of this turn of the
        // loop.
        ConexionGestion->setInterceptor({});
        // The fatal end closed the connections: opened again for the next case and the end.
        for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()})
            if (cn->State() == 0)
                abro(*cn);
        // Shows that the failure really happened: if no statement held the text, the case would
        // prove nothing about a failed read.
        ASSERT_TRUE(fallada);
        EXPECT_EQ(r.resultado, Resultado::Cancelado);
        EXPECT_FALSE(QFile::exists(ruta));
        EXPECT_FALSE(dialogos.textos().isEmpty()) << "the failure is told";
        // The period in memory must not advance either, or the failed run would look done.
        EXPECT_NE(DatosGenerales.PeriodoImportaciones.AsientoHasta, QDate(2026, 3, 31));
    }
}

TEST_P(AsientoImportacionPrueba, ElAsientoResumidoUneLasOrdenes)
{
    Parametros p = pedido(5, true);
    // The limit is given without its zeros, and order 00000009 must still be inside it.
    p.hastaNumero = QStringLiteral("9");
    const Resumen r = GeneroAsiento(p, {}, nullptr);
    // A1's two lines join in 61250 (30750 + 30500) and the supplier's in 150000. The order lines
    // have the order number as account, so they stay apart: 7 as a credit and 9, being negative,
    // as a debit.
    EXPECT_EQ(r.resultado, Resultado::Escrito);
    // The two differences on 1.1.09 cancel out and the line is not written.
    EXPECT_EQ(registros(5), (QStringList{"IM0041 1 D 00000009  3000.00 15.00 00000077",
                                         "IM0041 2 D 1.1.05 CC02 61250.00 305.00 00000077",
                                         "IM0041 3 D A2  92250.00 457.50 00000077",
                                         "IM0041 4 H 00000007  3000.00 15.00 00000077",
                                         "IM0041 5 H 0000050  3500.00 12.50 00000077",
                                         "IM0041 6 H 2.1.01 CC01 150000.00 750.00 00000077"}));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00113")),
              funcionTablas({{1, "5"}}));
}

// An empty selection, a cancel, an unwritable folder: no file and no period; the file there
// before stays whole while the run goes.
TEST_P(AsientoImportacionPrueba, SinRenglonesCanceladoOSinCarpetaNoDejanArchivoNiPeriodo)
{
    const QString antes = funcionTablas(QStringLiteral("SI00154"));
    {
        // A file from an earlier run, to tell "not written" from "still there": a run with nothing
        // to write must remove it, so that nobody imports it again.
        QFile viejo(ruta);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("anterior");
    }
    Parametros p = pedido(6, false);
    // Past orders 7, 9, 10 and 11, so the selection is empty whatever the other filters say.
    p.desdeNumero = QStringLiteral("12");
    EXPECT_EQ(GeneroAsiento(p, {}, nullptr).resultado, Resultado::SinRenglones);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00154")), antes);
    // The version is kept even when nothing was found; only the period waits for a written entry.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00113")),
              funcionTablas({{1, "6"}}));

    {
        QFile viejo(ruta);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("anterior");
    }
    int preguntas = 0;
    QByteArray visto;
    // Looks at the file each time the run asks whether to go on, and cancels at the fifth
    // question. The last reading is therefore the file as it stood at the moment of cancelling.
    const auto cancelo = [&] {
        QFile f(ruta);
        if (f.open(QIODevice::ReadOnly))
            visto = f.readAll();
        return ++preguntas == 5;
    };
    EXPECT_EQ(GeneroAsiento(pedido(6, false), cancelo, nullptr).resultado, Resultado::Cancelado);
    // The old contents are still there while the run is working, and the file is gone once it has
    // been cancelled.
    EXPECT_EQ(visto, QByteArray("anterior"));
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00154")), antes);

    QTemporaryDir carpeta;
    p = pedido(3, false);
    // A path that cannot be opened for writing. The ASSERT makes sure the path could be prepared,
    // since an empty one would test something else.
    p.archivo = RutaNoGrabable(carpeta, QStringLiteral("ACIMPO.DAT"));
    ASSERT_FALSE(p.archivo.isEmpty());
    dialogos.olvido();
    EXPECT_EQ(GeneroAsiento(p, {}, nullptr).resultado, Resultado::SinArchivo);
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Abrir Archivo")));
    EXPECT_FALSE(QFile::exists(p.archivo));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00154")), antes);
    // The run asked for version 3 and could not write, so the stored version is still 6.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00113")),
              funcionTablas({{1, "6"}}));
}

// The listing on a text file: the page heading, the range lines on the first page only, each
// written line under its side's columns, the totals and the trailer.
TEST_P(AsientoImportacionPrueba, ElListadoDelAsiento)
{
    bool impreso = false;
    const auto salida = ListadoDePrueba::EnTexto(
        base->carpeta() + QStringLiteral("listado.txt"),
        [&](RegistroListado &r) {
            // Order 9 as the limit changes no amount, since only 7 and 9 qualify; it matches the
            // range line set below.
            Parametros p = pedido(6, true);
            p.hastaNumero = QStringLiteral("9");
            ListadoAsiento::Forma forma = FormaListado(p);
            forma.rangoFechas = QStringLiteral("Desde-Hasta Fecha  : 01/03/2026 - 31/03/2026");
            forma.rangoCodigos = QStringLiteral("Desde-Hasta Orden  : 00000000 - 00000009");
            ListadoAsiento listado(r, forma);
            // The listing is passed to the run itself, which sends it each line as it writes the
            // file; the helper is told whether the entry was written.
            return GeneroAsiento(p, {}, &listado).resultado == Resultado::Escrito;
        },
        impreso, 16);
    ASSERT_TRUE(salida);
    EXPECT_TRUE(impreso);
    const QString texto = CodePage::desdeWindows1252(*salida);
    // Lines compared without the blanks they end in.
    QStringList lineas;
    for (QString l : texto.split(QRegularExpression(QStringLiteral("\r?\n"))))
        lineas << l.remove(QRegularExpression(QStringLiteral(" +$")));
    // The expected line loses its trailing blanks too, so it can be written here at full width and
    // still match.
    const auto tiene = [&lineas](QString l) {
        return lineas.contains(l.remove(QRegularExpression(QStringLiteral(" +$"))));
    };
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^Desde-Hasta Fecha  : ")), 1);
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^Desde-Hasta Orden  : ")), 1);
    // Two or more column headings mean that the listing went over a page, without which the single
    // range lines above would prove nothing.
    EXPECT_GE(ListadoDePrueba::Cuento(texto, QStringLiteral("^Cuenta       Descripcion")), 2);
    const QString titulo = QStringLiteral("Asiento de Ordenes de Importación");
    EXPECT_TRUE(tiene(QString((132 - titulo.size()) / 2, u' ') + titulo));
    EXPECT_TRUE(tiene(QStringLiteral("                                                           "
                                     "         --------- Moneda Local -------- ------ Moneda "
                                     "Extanjera -------")));
    // The amounts start at column 67, in four blocks of 16: local debit, local credit, foreign
    // debit and foreign credit. A debit fills the first and the third.
    const QString d = QStringLiteral("1.1.05      ") + blancos(1 + 27 + 1) +
                      QStringLiteral("CC02        ") + blancos(1 + 12 + 1) +
                      QStringLiteral("       61.250,00") + blancos(16) +
                      QStringLiteral("          305,00") + blancos(16);
    // A credit fills the second and the fourth block; it also has the area, which the debit leaves
    // blank.
    const QString h =
        QStringLiteral("2.1.01      ") + blancos(1 + 27 + 1) + QStringLiteral("CC01        ") +
        QLatin1Char(' ') + QStringLiteral("AN01        ") + QLatin1Char(' ') + blancos(16) +
        QStringLiteral("      150.000,00") + blancos(16) + QStringLiteral("          750,00");
    // Both are 131 columns wide. The check is on the expected texts themselves, to catch a
    // miscounted blank here before blaming the listing.
    EXPECT_EQ(d.size(), 131);
    EXPECT_EQ(h.size(), 131);
    EXPECT_TRUE(tiene(d)) << texto.toStdString();
    EXPECT_TRUE(tiene(h)) << texto.toStdString();
    EXPECT_TRUE(tiene(blancos(67) + QStringLiteral("================ =============== "
                                                   "=============== ===============")));
    // Debits are 3000 + 61250 + 92250 and credits 3000 + 3500 + 150000, both 156500; in foreign
    // currency both sides make 777.50.
    EXPECT_TRUE(tiene(blancos(67) + QStringLiteral("      156.500,00      156.500,00"
                                                   "          777,50          777,50")))
        << texto.toStdString();
    EXPECT_TRUE(tiene(QStringLiteral("FECHA: 260331   NUMERO: IM0041   CODIGO: 05   "
                                     "COMPROBANTE: 00000077    ARCHIVO: ") +
                      ruta));
    EXPECT_TRUE(tiene(QStringLiteral("TEXTO: ") + kTexto));
}

// The workbook: the 19 titles once, above the first line; a line's texts and its amounts as
// numbers in its side's columns, the other side's at zero; the totals under "TOTAL".
TEST_P(AsientoImportacionPrueba, ElAsientoEnElLibroDeCalculo)
{
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        base->carpeta() + QStringLiteral("asiento.xlsx"), dialogos,
        [this](RegistroListado &r) {
            Parametros p = pedido(6, true);
            ListadoAsiento listado(r, FormaListado(p));
            return GeneroAsiento(p, {}, &listado).resultado == Resultado::Escrito;
        },
        16);
    // At least the titles, the six lines of the summarised entry and the totals. The ASSERT
    // protects the direct access to the first row below.
    ASSERT_GE(celdas.size(), 8U);
    int titulos = 0;
    for (const auto &fila : celdas)
        titulos += fila.value(0).toString() == QLatin1String("Fecha");
    EXPECT_EQ(titulos, 1);
    const QStringList esperados{"Fecha",       "Numero",        "Texto",        "Cuenta",
                                "Descripcion", "Centro Costos", "Descripcion",  "Area Negocio",
                                "Descripcion", "D/H",           "Importe M.L.", "Importe M.E.",
                                "Debito M.L.", "Credito M.L.",  "Debito M.E.",  "Credito M.E.",
                                "Codigo",      "Numero",        "Concepto"};
    QStringList leidos;
    for (int c = 0; c < 19; ++c)
        leidos << celdas[0].value(c).toString();
    EXPECT_EQ(leidos, esperados);
    // Finds a line by its account in the fourth column. A fatal ASSERT cannot be used in a
    // function that returns a value, so a missing line is recorded as a failure and an empty row
    // returned, which the size check in the loop then stops.
    const auto fila = [&celdas](const char *cuenta) -> QList<QVariant> {
        for (const auto &f : celdas)
            if (f.value(3).toString() == QLatin1String(cuenta))
                return f;
        ADD_FAILURE() << "no line of " << cuenta;
        return {};
    };
    const struct
    {
        const char *cuenta, *lado, *centro, *area;
        // The first two amounts are the line's own whatever its side; the other four repeat them
        // under debit or credit, with zero in the opposite column.
        double local, extranjero, debeML, haberML, debeME, haberME;
    } casos[] = {{"1.1.05", "D", "CC02", "", 61250, 305, 61250, 0, 305, 0},
                 {"2.1.01", "H", "CC01", "AN01", 150000, 750, 0, 150000, 0, 750}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cuenta);
        const QList<QVariant> f = fila(c.cuenta);
        ASSERT_GE(f.size(), 18);
        EXPECT_EQ(f.value(0).toString(), QStringLiteral("260331"));
        EXPECT_EQ(f.value(1).toString(), QStringLiteral("IM0041"));
        EXPECT_EQ(f.value(5).toString(), QLatin1String(c.centro));
        EXPECT_EQ(f.value(7).toString(), QLatin1String(c.area));
        EXPECT_EQ(f.value(9).toString(), QLatin1String(c.lado));
        // In the order of the workbook's columns 10 to 15, counted from 0, so the index of the
        // loop gives the cell.
        const double numeros[] = {c.local, c.extranjero, c.debeML, c.haberML, c.debeME, c.haberME};
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(f.value(10 + i).toDouble(), numeros[i]) << "cell " << 11 + i;
        EXPECT_EQ(f.value(16).toString(), QStringLiteral("05"));
        EXPECT_EQ(f.value(17).toString(), QStringLiteral("00000077"));
    }
    int enTotal = -1;
    // The totals are located by their label, because their row depends on how many lines were
    // written.
    for (int i = 0; i < int(celdas.size()); ++i)
        if (celdas[std::size_t(i)].value(7).toString() == QLatin1String("TOTAL"))
            enTotal = i;
    ASSERT_GE(enTotal, 0);
    const auto &t = celdas[std::size_t(enTotal)];
    EXPECT_DOUBLE_EQ(t.value(12).toDouble(), 156500);
    EXPECT_DOUBLE_EQ(t.value(13).toDouble(), 156500);
    EXPECT_DOUBLE_EQ(t.value(14).toDouble(), 777.5);
    EXPECT_DOUBLE_EQ(t.value(15).toDouble(), 777.5);
}

// A listing stopped at its last page is a cancelled run: no file, no period.
TEST_P(AsientoImportacionPrueba, UnListadoQueTerminaAntesNoDejaArchivo)
{
    const QString antes = funcionTablas(QStringLiteral("SI00154"));
    // Starts as Escrito, the opposite of what is expected, so the test fails if the function below
    // is never called.
    Resultado resultado = Resultado::Escrito;
    bool impreso = false;
    ListadoDePrueba::EnTexto(
        base->carpeta() + QStringLiteral("listado.txt"),
        [&](RegistroListado &r) {
            const Parametros p = pedido(6, false);
            ListadoAsiento::Forma forma = FormaListado(p);
            forma.rangoFechas = QStringLiteral("F");
            forma.rangoCodigos = QStringLiteral("O");
            ListadoAsiento listado(r, forma);
            resultado = GeneroAsiento(p, {}, &listado).resultado;
            // Returns true whatever the run gave, since the outcome is checked outside through
            // resultado.
            return true;
        },
        impreso, 12, 1);
    EXPECT_EQ(resultado, Resultado::Cancelado);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00154")), antes);
}

using AsientoImportacionContable = EnContabilidad<AsientoImportacionPrueba>;

// Straight into the accounting database when the company asks for it and the user agrees; a
// refusal leaves no file and no period; an unbalanced entry is written and never offered.
TEST_P(AsientoImportacionContable, LaImportacionDirectaEnContabilidad)
{
    // All the accounts that the entries of orders 7 and 9 use must exist, including the article,
    // order and agent numbers that stand in as accounts.
    for (const char *cuenta :
         {"1.1.05", "1.1.09", "A2", "00000007", "00000009", "0000050", "2.1.01"})
        m_contabilidad->Ejecuto(
            QStringLiteral("INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,GENCCOSTO,GENANEGOC,"
                           "IMPUTABLE,IMPUTABLEO) VALUES (?,?,'N','N','S','S')"),
            {QString::fromLatin1(cuenta), QStringLiteral("Cuenta")});
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("CC01"), QStringLiteral("Uno"),
                           QStringLiteral("S"));
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("CC02"), QStringLiteral("Dos"),
                           QStringLiteral("S"));
    m_contabilidad->Centro("CCOSTO2", QStringLiteral("AN01"), QStringLiteral("Area"),
                           QStringLiteral("S"));
    // The detailed entries carry the format's code as their voucher code.
    m_contabilidad->Ejecuto(QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES (?,?)"),
                            {QStringLiteral("CG01101"), QStringLiteral("Importaciones")});
    // Set here and not in the set-up, so that only this test offers the import; the fixture puts
    // it back.
    DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("S");
    const QString antes = funcionTablas(QStringLiteral("SI00154"));
    const auto asientos = [] {
        return CuentaDe(*ConexionContabilidad, QStringLiteral("SELECT COUNT(*) FROM ASIENTOI"));
    };

    // The answer has to be ready before the run, which asks while it is working.
    dialogos.respondo(Dialogos::Respuesta::No);
    // A refusal has a result of its own, apart from Cancelado, but leaves the same state behind:
    // nothing in the accounting tables either.
    EXPECT_EQ(GeneroAsiento(pedido(6, false), {}, nullptr).resultado, Resultado::NoImportado);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00154")), antes);
    EXPECT_EQ(asientos(), 0);

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(GeneroAsiento(pedido(6, false), {}, nullptr).resultado, Resultado::Escrito);
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Generación Asiento Contable")));
    // The 6 lines of order 7 and the 5 of order 9, one row each.
    EXPECT_EQ(asientos(), 11) << dialogos.textos().join(u'|').toStdString();
    EXPECT_NE(funcionTablas(QStringLiteral("SI00154")), antes);

    // One side's line taken out of the format leaves the entry unbalanced.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI5710102'"));
    // Clears the titles of the accepted import, so that finding none below means that this run did
    // not ask.
    dialogos.olvido();
    // Without the supplier's credit both entries are out by the whole purchase, far over the
    // rounding limit. The file is written all the same, with a warning.
    EXPECT_EQ(GeneroAsiento(pedido(6, false), {}, nullptr).resultado, Resultado::Escrito);
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Asiento(s) NO Balancea(n)")));
    EXPECT_FALSE(dialogos.titulos().contains(QStringLiteral("Generación Asiento Contable")));
    EXPECT_TRUE(QFile::exists(ruta));
    // Still the 11 rows of the earlier import: the unbalanced run added none.
    EXPECT_EQ(asientos(), 11);
}

// The TEST_P bodies run only when their fixture is instantiated, so each of the two fixtures needs
// its own line here.
TMOX_MOTORES_DE_PRUEBA(AsientoImportacionPrueba);
TMOX_MOTORES_DE_PRUEBA(AsientoImportacionContable);

} // namespace
