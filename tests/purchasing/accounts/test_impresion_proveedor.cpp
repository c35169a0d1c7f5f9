// The printing of a supplier voucher, on each engine: the copies of its print format read back
// from the PDF printer and from a direct printer's port, the reprint question, "Impresión
// Correcta ?" answered No, and the imputation entry sheet carried over its pages.

#include "AsientoProveedor.h"
#include "CopiasDePrueba.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "ImportesProveedor.h"
#include "ImpresionProveedor.h"
#include "ImpresorasEstacion.h"
#include "PosteoProveedor.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "TextoDePdf.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace CtaCteProveedores;
namespace Imp = RutinasDorsel::Imputacion;

// A coded row: the texts at their positions (from 1), blanks elsewhere.
QString filaImpresionProveedor(const QList<std::pair<int, QString>> &campos)
{
    // The row starts as 100 blanks and each text overwrites as many characters as it has, so the
    // width holds while a text ends by position 100. Positions count from 1 and QString from 0:
    // {19, "A"} lands on index 18.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// A format entry: line, column, field, length, decimals.
QString campoProveedor(QChar linea, int columna, const char *id, int largo, QChar decimales = u' ')
{
    // Widths are fixed and only the padding keeps them: ('1', 25, "A15", 13) gives "1025A1513" and
    // two blanks. A column above 999 or a length above 99 would not be cut but would shift what
    // follows it. The closing blank completes the eleven characters after which formatoDeCasillas
    // appends a literal's text.
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') +
           QString::fromLatin1(id).leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ');
}

// Fixture for the tests below. It saves the global settings it changes, loads one supplier, its
// tax codes, two printers and print format "1", and leaves the copy rows to each test, because
// those decide how many copies are printed and where.
class ImpresionDeProveedor : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base only returns from the base's own SetUp, so it has to
        // be asked for here before any row is inserted.
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Saved before the first assignment, because DatosGenerales is global and outlives the
        // test; TearDown puts these values back.
        m_nombreEmpresa = DatosGenerales.NombreEmpresa;
        m_nmod = DatosGenerales.NMOD;
        DatosGenerales.NombreEmpresa = QStringLiteral("Compras Norte");
        DatosGenerales.NMOD.clear();
        m_formatoImportes = DatosGenerales.FormatoImportes;
        // The texts expected below, such as "200,00" and "2,48", count on two decimals.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        // The foot of format "1" prints one of these two names, by which the first test knows the
        // printing currency.
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        // The same number that factura() carries. Tests rewrite IMPUESTO between cases: RI and CF
        // are the endings of the two tax rows that follow.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,DIRECCION,IMPUESTO) "
                               "VALUES ('0000010','Diez S.A.','30712345671','Mitre 10','RI')"));
        // The purchase tax codes: one that shows the taxes apart and one ("B") that adds them
        // into the amounts.
        fila(QStringLiteral("SI021PRI"),
             filaImpresionProveedor(
                 {{1, QStringLiteral("Resp.Inscripto")}, {19, QStringLiteral("A")}}));
        fila(QStringLiteral("SI021PCF"), filaImpresionProveedor({{1, QStringLiteral("Cons.Final")},
                                                                 {19, QStringLiteral("B")}}));
        // Two destinations, chosen by the printer code in a copy row: copies with "02" are read
        // back from PDF files whose paths begin with m_pdf, copies with "01" from the port at
        // m_puerto.
        m_pdf = definoPdfAutomatico(QStringLiteral("PDF Compras"));
        definoMatricial();
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        // The port is a path in the test's own directory; a test that prints to "01" opens an
        // ExtremoDelPuerto on it first.
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        // Format "1": company, number and copy name; the legend and the subtotal; the total and
        // the printing currency.
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            // Entries are numbered from 1 in three digits, so each gets its own key: the second
            // heading entry goes in under SI6411C002.
            for (int i = 0; i < entradas.size(); ++i)
                fila(QStringLiteral("SI6411") + QLatin1String(seccion) +
                         QString::number(i + 1).rightJustified(3, u'0'),
                     entradas.at(i));
        };
        formato("C", {campoProveedor(u'1', 1, "A00", 20), campoProveedor(u'1', 25, "A15", 13),
                      campoProveedor(u'1', 45, "A14", 15)});
        // N10 here is the item's subtotal and in the foot the voucher's total: the section decides
        // what a slot number prints. That is why formatoDeCasillas names slots I10 and P10 apart.
        formato("I",
                {campoProveedor(u'1', 1, "A02", 20), campoProveedor(u'1', 30, "N10", 12, u'I')});
        formato("P",
                {campoProveedor(u'1', 1, "A06", 10), campoProveedor(u'1', 30, "N10", 12, u'I')});
    }
    void TearDown() override
    {
        // The settings go back before the base closes down. This also undoes the NMOD values that
        // the entry sheet tests assign.
        DatosGenerales.NombreEmpresa = m_nombreEmpresa;
        DatosGenerales.NMOD = m_nmod;
        DatosGenerales.FormatoImportes = m_formatoImportes;
        EstacionDePrueba::TearDown();
    }
    // Puts one coded row into TABLAS. Print formats, copy rows, tax codes, purchase conditions and
    // the income-tax regime all come in this way, told apart by the start of their key.
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    }
    // Invoice FA 0001-00000042 of supplier 0000010: 200.00 + VAT 42.00 = 248.00, or 2.00 +
    // 0.42 = 2.48 in the foreign currency, with a legend of three lines.
    static ComprobanteProveedor factura()
    {
        ComprobanteProveedor c;
        // Supplier, number and code make up the name of the printed file:
        // CP0000010-000100000042-FA. A change to any of them has to be followed in the archivo
        // names of the tests.
        c.proveedor = QStringLiteral("0000010");
        c.razonSocial = QStringLiteral("Diez S.A.");
        c.cuit = QStringLiteral("30712345671");
        c.codigo = QStringLiteral("FA");
        c.tipo.descripcion = QStringLiteral("Factura");
        // Type and format together select the copy rows: FP and "1" lead to SI141FP101, SI141FP102
        // and so on, and format "2" to SI141FP201.
        c.tipo.tipo = QStringLiteral("FP");
        c.tipo.formato = QStringLiteral("1");
        c.tipo.opcionAsiento = QStringLiteral("P");
        c.letra = QStringLiteral("A");
        c.numeroS = QStringLiteral("0001");
        c.numero = QStringLiteral("00000042");
        // Different from the number above on purpose of the checks: the entry sheet prints
        // 0001-00000042 and 0003-00001234 under separate labels, so a mix-up would show.
        c.nroRealS = QStringLiteral("0003");
        c.nroReal = QStringLiteral("00001234");
        // The terms of a purchase condition are counted from this day; another date changes every
        // date expected in their test.
        c.emision = c.vencimiento = c.contable = QDate(2026, 3, 10);
        // The second line ends in blanks and the text ends in a line break, so the legend's
        // splitting meets both while three lines are expected.
        c.concepto = QStringLiteral("Linea uno\r\nLinea dos  \r\nLinea tres\r\n");
        return c;
    }
    static ImportesProveedor importes()
    {
        ImportesProveedor i;
        // The second set below is a hundredth of this one, in step with the rate of 100, so a
        // figure taken from the wrong set shows at once: 248,00 against 2,48.
        i.ml[kGravado] = 200;
        i.ml[kIva] = 42;
        i.ml[kTotal] = 248;
        i.me[kGravado] = 2;
        i.me[kIva] = 0.42;
        i.me[kTotal] = 2.48;
        i.cotizacion = 100;
        return i;
    }
    // Full path of a printed file from its bare name; m_pdf already holds everything that comes
    // before the name.
    QString pdf(const QString &nombre) const { return m_pdf + nombre + QStringLiteral(".pdf"); }
    void formatoDeCasillas(const QList<int> &item, const QList<int> &pie, const QList<int> &textos);
    // Prints the voucher on format "2" and checks each slot's printed value; gives the copy's text
    // for what else a test reads in it, empty when no copy was printed.
    QString comprueboCasillas(ComprobanteProveedor c, const ImportesProveedor &i,
                              const QList<std::pair<QString, QString>> &casillas);
    // Counts the dialogs shown with exactly this text, adding 1 for each match. Tests that loop
    // over cases call dialogos.olvido() first, so that the count belongs to one case.
    int preguntas(const QString &texto) const
    {
        int n = 0;
        for (const auto &m : dialogos.mostrados())
            n += m.texto == texto;
        return n;
    }

    // The first two say where the printed copies are read back; the other three hold the settings
    // that TearDown restores.
    QString m_pdf, m_puerto, m_nombreEmpresa, m_nmod, m_formatoImportes;
};

// Prints the same voucher three times, changing the supplier's tax code and the printing currency,
// and looks in the PDF for what must be there, what must not, and the order of the legend and
// amounts.
TEST_P(ImpresionDeProveedor, TheVoucherPrintsItsCopiesLegendAndAmountsInThePrintingCurrency)
{
    // The key ends in the copy's number, 01. Of the row's values, "S" makes the copy print, 5 is
    // its count of item lines, the last number before the printer code is how many times it is
    // printed, and "02" sends it to PDF.
    fila(QStringLiteral("SI141FP101"),
         CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 1, 5, 2, 1,
                       QStringLiteral("02")));
    // A copy that does not print, though it would go to the same file.
    fila(QStringLiteral("SI141FP102"),
         CopiaDePrueba(QStringLiteral("DUPLICADO"), QStringLiteral("N"), 1, 5, 2, 1,
                       QStringLiteral("02")));
    const struct
    {
        // With CF the taxes are not shown apart, so the subtotal takes in the VAT: 200 + 42 =
        // 242,00 while the total stays at 248,00. otroTotal is the total in the currency not
        // chosen, which must not appear.
        const char *impuesto, *moneda, *subtotal, *total, *nombre, *otroTotal;
    } casos[] = {{"RI", "L", "200,00", "248,00", "Pesos", "2,48"},
                 {"RI", "E", "2,00", "2,48", "Dolares", "248,00"},
                 {"CF", "L", "242,00", "248,00", "Pesos", "2,48"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.impuesto) + caso.moneda);
        // The supplier's row outlives each case, so the tax code is set every time, even when it
        // stays the same.
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUESTO='") + caso.impuesto +
                QStringLiteral("' WHERE NUMERO='0000010'"));
        ComprobanteProveedor c = factura();
        c.monedaImpresion = QString::fromLatin1(caso.moneda);
        // Forgets the dialogs of the case before; otherwise the count of one question at the end
        // would fail from the second case on.
        dialogos.olvido();
        Impresion(c, importes(), QStringLiteral("Movimientos Proveedores"));
        const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA"));
        ASSERT_TRUE(QFile::exists(archivo));
        const QString texto = TextoDePdf(archivo);
        // Removed once read: the three cases print to the same name, and a file left behind would
        // let the next existence check pass without a print.
        QFile::remove(archivo);
        for (const char *esperado : {"Compras Norte", "0001-00000042", "ORIGINAL", "Linea uno",
                                     "Linea dos", "Linea tres", caso.nombre})
            EXPECT_TRUE(texto.contains(QString::fromLatin1(esperado))) << esperado << "\n"
                                                                       << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("DUPLICADO"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QString::fromLatin1(caso.otroTotal))) << texto.toStdString();
        // The amounts only on the first of the five item lines; the total at the foot.
        EXPECT_EQ(texto.count(QString::fromLatin1(caso.subtotal)), 1) << texto.toStdString();
        EXPECT_EQ(texto.count(QString::fromLatin1(caso.total)), 1) << texto.toStdString();
        // Only white space may stand between the first legend line and the subtotal, which puts
        // the amount on the first item line. The total has to come after the third legend line.
        const QRegularExpression orden(QStringLiteral("Linea uno\\s+") + caso.subtotal +
                                       QStringLiteral("[\\s\\S]*Linea dos[\\s\\S]*Linea tres"
                                                      "[\\s\\S]*") +
                                       caso.total);
        EXPECT_TRUE(orden.match(texto).hasMatch()) << texto.toStdString();
        EXPECT_EQ(preguntas(QStringLiteral("Impresión Correcta ?")), 1);
    }
}

// Print format "2": each value slot of the foot on a line of its own after its name ("P05="),
// the item's number slots along the item line ("I16="), the text slots after theirs ("T26=") in
// fields of 30.
void ImpresionDeProveedor::formatoDeCasillas(const QList<int> &item, const QList<int> &pie,
                                             const QList<int> &textos)
{
    // A line is named by one character, so the foot can have at most 60 lines, one for each
    // character here. The largest format below uses 34: 31 value slots and 3 text slots.
    const QString alfabeto =
        QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy");
    // Names have four characters, such as "P05=", and both the literal's length of 4 and the
    // field's column count on that.
    const auto nombre = [](char seccion, int casilla) -> QString {
        return QString(QLatin1Char(seccion)) + QString::number(casilla).rightJustified(2, u'0') +
               QLatin1Char('=');
    };
    // Joins the slot's letter and two-digit number into the id, 5 of type N becoming "N05". Number
    // fields carry the decimals mark I. The temporary byte array behind constData() lives until
    // campoProveedor returns, which is long enough because the id is copied there.
    const auto campo = [](QChar linea, int columna, char tipo, int casilla, int largo) {
        return campoProveedor(
            linea, columna,
            (QString(QLatin1Char(tipo)) + QString::number(casilla).rightJustified(2, u'0'))
                .toLatin1()
                .constData(),
            largo, tipo == 'N' ? u'I' : u' ');
    };
    // One counter runs through all the sections, so the keys do not start again at 001 as they do
    // in SetUp: the heading takes C001 and the first item entry is I002.
    int orden = 0;
    const auto entrada = [&](const char *seccion, const QString &texto) {
        fila(QStringLiteral("SI6412") + QLatin1String(seccion) +
                 QString::number(++orden).rightJustified(3, u'0'),
             texto);
    };
    // The slot's name as a literal of its line, the slot's field right after it.
    const auto casilla = [&](const char *seccion, QChar linea, int columna, char tipo, int numero,
                             int largo, char nombreSeccion) {
        // Slot 8 of the item line becomes "1001L  04  I08=": the entry's eleven characters, then
        // the text to print.
        entrada(seccion, campoProveedor(linea, columna, "L", 4) + nombre(nombreSeccion, numero));
        entrada(seccion, campo(linea, columna + 4, tipo, numero, largo));
    };
    entrada("C", campoProveedor(u'1', 1, "A15", 13));
    // Ten columns a slot, four for the name and six for the value. "235,00" fills its six, so the
    // next name can follow without a blank, and casillaImpresa has to accept a name as the end of
    // a value.
    for (int k = 0; k < item.size(); ++k)
        casilla("I", u'1', 1 + 10 * k, 'N', item.at(k), 6, 'I');
    // Counts on through both loops below, so that value slots and text slots never share a line of
    // the foot.
    int linea = 0;
    for (const int n : pie)
        casilla("P", alfabeto.at(linea++), 1, 'N', n, 12, 'P');
    for (const int n : textos)
        casilla("P", alfabeto.at(linea++), 1, 'A', n, 30, 'T');
}

// What the copy printed after a slot's name: the value, or empty when the slot printed nothing.
QString casillaImpresa(const QString &texto, const QString &nombre)
{
    // Skips blanks, then takes the shortest text that ends at a line break, at another slot's name
    // or at the end. From "I08=235,00I10=" it takes "235,00". In "I16=      I17=0,40" the
    // lookahead refuses to start a value on "I17=", so the empty slot gives an empty text and not
    // its neighbour's.
    const QRegularExpression valor(
        QRegularExpression::escape(nombre) +
        QStringLiteral("[ ]*(?:(?![A-Z]\\d\\d=)([^ \\n][^\\n]*?))?[ ]*(?:\\n|[A-Z]\\d\\d=|$)"));
    const QRegularExpressionMatch m = valor.match(texto);
    // Tells a name that was not found from a slot that printed nothing, since cases expect an
    // empty text for the latter.
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<missing>");
}

QString ImpresionDeProveedor::comprueboCasillas(ComprobanteProveedor c, const ImportesProveedor &i,
                                                const QList<std::pair<QString, QString>> &casillas)
{
    const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA"));
    // Changes the function's own copy, as the voucher comes by value. With "2" the print uses the
    // format rows and copy rows whose keys carry that number.
    c.tipo.formato = QStringLiteral("2");
    Impresion(c, i, QStringLiteral("Movimientos Proveedores"));
    // The fatal ASSERT macros need a function that returns void, so the failure is recorded by
    // hand and an empty text tells the caller.
    if (!QFile::exists(archivo)) {
        ADD_FAILURE() << "no copy printed to " << archivo.toStdString();
        return {};
    }
    const QString texto = TextoDePdf(archivo);
    // Removed before the checks, so that the next case cannot read this copy as its own.
    QFile::remove(archivo);
    // Each slot is a check that does not stop the others, so one run reports all the slots that
    // differ, with the whole text beside them.
    for (const auto &[casilla, valor] : casillas)
        EXPECT_EQ(casillaImpresa(texto, casilla + QLatin1Char('=')), valor)
            << casilla.toStdString() << "\n"
            << texto.toStdString();
    return texto;
}

// Paraguay and Uruguay fill value slots of their own: Paraguay the untaxed amount and each rate's
// base (with its VAT when the taxes are not shown apart) on the item line and the foot, the
// discount added to the first of them that is not zero, the total in words padded with dashes;
// Uruguay the subtotal with the non-registered VAT and the VAT rate over it.
TEST_P(ImpresionDeProveedor, ParaguayAndUruguayFillTheirOwnValueSlots)
{
    fila(QStringLiteral("SI141FP201"),
         CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 0, 1, 0, 1,
                       QStringLiteral("02"), QStringLiteral("2")));
    const QList<int> item{8, 10, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    QList<int> pie;
    // The first 24 value slots of the foot in order, and then the ones further on that the cases
    // or the format need.
    for (int k = 1; k <= 24; ++k)
        pie << k;
    pie << 45 << 51 << 52 << 53 << 56 << 57 << 58;
    // Text slots 26 to 28 carry the total in words, checked at the end of the loop.
    formatoDeCasillas(item, pie, {26, 27, 28});
    struct Caso
    {
        const char *pais, *impuesto;
        // The untaxed amount, which also raises the voucher's total. Zero moves Paraguay's
        // discount on to the first rate that has a base.
        double noGravado;
        // False leaves rate 2 alone with the whole 200.00.
        bool conTasa1;
        QList<std::pair<QString, QString>> casillas; // slot, what it prints
    };
    // Without a country the foot's figures chain: 235,00 + 5,00 = 240,00, less 10,00 = 230,00, and
    // the VAT rate is 42 over 200, 21,00. Paraguay prints the untaxed 30 + 10 = 40,00; with none,
    // rate 1 shows 150 + 30 + 10 = 190,00 and rate 2 50 + 12 = 62,00; with rate 2 alone, 200 + 10
    // = 210,00. Uruguay prints 230 + 4 = 234,00, and 42 over 234 is 17,95.
    const Caso casos[] = {
        {"", "RI", 30, true, {{"I08", "235,00"}, {"I10", "235,00"}, {"I13", "2,35"},
                              {"I15", "2,35"},   {"I16", ""},       {"I18", ""},
                              {"I20", ""},       {"I22", ""},       {"P01", "235,00"},
                              {"P02", "5,00"},   {"P03", "240,00"}, {"P04", "10,00"},
                              {"P05", "230,00"}, {"P06", "42,00"},  {"P07", "4,00"},
                              {"P08", ""},       {"P09", ""},       {"P10", "281,00"},
                              {"P11", "200,00"}, {"P12", "30,00"},  {"P13", "2,35"},
                              {"P14", "0,05"},   {"P15", "2,40"},   {"P17", "2,30"},
                              {"P20", ""},       {"P21", ""},       {"P45", "21,00"},
                              {"P51", "150,00"}, {"P52", "30,00"},  {"P53", "3,00"},
                              {"P56", "50,00"},  {"P57", "12,00"}}},
        {"P", "RI", 30, true, {{"I10", "235,00"}, {"I16", "40,00"},  {"I17", "0,40"},
                               {"I18", "150,00"}, {"I19", "1,50"},   {"I20", "50,00"},
                               {"I21", "0,50"},   {"I22", ""},       {"I23", ""},
                               {"P01", "235,00"}, {"P02", "40,00"},  {"P03", "150,00"},
                               {"P04", "10,00"},  {"P05", "225,00"}, {"P06", "42,00"},
                               {"P07", "4,00"},   {"P08", "50,00"},  {"P10", "281,00"},
                               {"P13", "2,35"},   {"P14", "0,40"},   {"P15", "1,50"},
                               {"P17", "2,25"},   {"P20", "0,50"},   {"P45", "21,00"},
                               {"P51", "150,00"}}},
        // Not shown apart: each rate's base with its VAT, the discount on rate 1, the VAT whole
        // on the foot and no rate breakdown.
        {"P",
         "CF",
         0,
         true,
         {{"I10", "251,00"},
          {"I16", ""},
          {"I18", "190,00"},
          {"I19", "1,90"},
          {"I20", "62,00"},
          {"I22", "251,00"},
          {"I23", "2,51"},
          {"P01", "251,00"},
          {"P02", ""},
          {"P03", "190,00"},
          {"P05", "241,00"},
          {"P06", "42,00"},
          {"P07", ""},
          {"P08", "62,00"},
          {"P15", "1,90"},
          {"P20", "0,62"},
          {"P51", ""},
          {"P52", ""},
          {"P56", ""}}},
        // Only rate 2: the discount goes there.
        {"P",
         "RI",
         0,
         false,
         {{"I10", "205,00"},
          {"I18", ""},
          {"I20", "210,00"},
          {"I21", "2,10"},
          {"I22", "205,00"},
          {"P02", ""},
          {"P03", ""},
          {"P08", "210,00"},
          {"P20", "2,10"}}},
        {"U",
         "RI",
         30,
         true,
         {{"P05", "230,00"},
          {"P07", "4,00"},
          {"P09", "234,00"},
          {"P21", "2,34"},
          {"P45", "17,95"},
          {"I16", ""},
          {"P08", ""}}},
    };
    // 200.00 taxed (150 at rate 1 with 30 VAT, 50 at rate 2 with 12; or all 200 at rate 2), VAT
    // 42.00, non-registered 4.00, surcharge 5.00, discount 10.00 and the untaxed amount of the
    // case; the foreign currency a hundredth of it.
    const QString pais = DatosGenerales.PAIS;
    // Restores the country on every way out, including an ASSERT that leaves in the middle of the
    // loop; TearDown does not touch PAIS. The guard refers to pais, which therefore has to be
    // declared before it.
    const auto restauro = qScopeGuard([&] { DatosGenerales.PAIS = pais; });
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.pais) + k.impuesto + std::to_string(k.noGravado));
        DatosGenerales.PAIS = QString::fromLatin1(k.pais);
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUESTO='") + k.impuesto +
                QStringLiteral("' WHERE NUMERO='0000010'"));
        ImportesProveedor i;
        // Fills both sets of amounts in one pass, the second scaled by 0.01. The total is given,
        // not added up: 200 + 42 + 4 + 5 = 251, plus the untaxed amount, so 281 when that is 30.
        for (auto *v : {&i.ml, &i.me}) {
            const double f = v == &i.ml ? 1 : 0.01;
            (*v)[kGravado] = 200 * f;
            (*v)[kNoGravado] = k.noGravado * f;
            (*v)[kIva] = 42 * f;
            (*v)[kNoInscripto] = 4 * f;
            (*v)[kRecargo] = 5 * f;
            (*v)[kBonificacion] = 10 * f;
            (*v)[kTotal] = (251 + k.noGravado) * f;
        }
        // The rate rows follow the same scale as the amounts above, so that the hundredth holds in
        // every slot that prints from them.
        for (auto *t : {&i.tasasML, &i.tasasME}) {
            const double f = t == &i.tasasML ? 1 : 0.01;
            // Writes one rate's row; the amounts go in as texts, scaled on the way. Inside it,
            // fila is the row's index and hides the fixture's method of that name.
            const auto tasa = [&](int fila, const char *numero, double gravado, double iva,
                                  double noInscripto) {
                (*t)(fila, RutinasDorsel::kTasaNumero) = QString::fromLatin1(numero);
                (*t)(fila, RutinasDorsel::kTasaGravado) =
                    RutinasGenerales::TextoNumero(gravado * f);
                (*t)(fila, RutinasDorsel::kTasaIva) = RutinasGenerales::TextoNumero(iva * f);
                (*t)(fila, RutinasDorsel::kTasaNoInscripto) =
                    RutinasGenerales::TextoNumero(noInscripto * f);
            };
            // Either way the rows add up to the voucher: 150 + 50 = 200, 30 + 12 = 42 and 3 + 1 =
            // 4.
            if (k.conTasa1) {
                tasa(0, "1", 150, 30, 3);
                tasa(1, "2", 50, 12, 1);
            } else {
                tasa(0, "2", 200, 42, 4);
            }
        }
        i.cotizacion = 100;
        const QString texto = comprueboCasillas(factura(), i, k.casillas);
        // An empty text means that no copy was printed, already reported by comprueboCasillas;
        // going on would only add failures about the words.
        ASSERT_FALSE(texto.isEmpty());
        // The total in words: its three lines of 30, padded with dashes only in Paraguay.
        for (const char *nombre : {"T26=", "T27=", "T28="}) {
            // The capture stops before the blanks that end the line, so a length of 30 in Paraguay
            // proves that the dashes reach the last column of the field.
            const QRegularExpressionMatch linea =
                QRegularExpression(QString::fromLatin1(nombre) + QStringLiteral("([^\\n]*?) *\\n"))
                    .match(texto);
            ASSERT_TRUE(linea.hasMatch()) << nombre;
            const QString palabras = linea.captured(1);
            if (DatosGenerales.PAIS == QLatin1String("P")) {
                EXPECT_EQ(palabras.size(), 30) << nombre << palabras.toStdString();
                EXPECT_TRUE(palabras.endsWith(QLatin1Char('-'))) << nombre;
            } else {
                EXPECT_FALSE(palabras.contains(QLatin1Char('-'))) << nombre;
            }
        }
        // The totals of the cases are 281 and 251, so the words start with "dos" in each of them.
        EXPECT_TRUE(casillaImpresa(texto, QStringLiteral("T26="))
                        .startsWith(QStringLiteral("dos"), Qt::CaseInsensitive))
            << texto.toStdString();
    }
}

// A purchase condition's alternative terms: for each with days or a share, its date from the issue
// date, the share, its part of the total and what remains after it; a term of neither prints none.
TEST_P(ImpresionDeProveedor, ThePurchaseConditionsTermsPrintTheirDateShareAndAmounts)
{
    fila(QStringLiteral("SI141FP201"),
         CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 0, 1, 0, 1,
                       QStringLiteral("02"), QStringLiteral("2")));
    // Three slots of each kind, one for each term: T13 to T15 the dates, P25 to P27 the shares,
    // P28 to P30 the amounts and P31 to P33 what remains. No item slots are needed.
    formatoDeCasillas({}, {25, 26, 27, 28, 29, 30, 31, 32, 33}, {13, 14, 15});
    // Thirty days for half, sixty for a quarter and a bit; the third term empty. A second
    // condition whose only term has a share and no days.
    fila(QStringLiteral("SI08130"), filaImpresionProveedor({{1, QStringLiteral("Dos plazos")},
                                                            {46, QStringLiteral("030")},
                                                            {49, QStringLiteral("50.00")},
                                                            {54, QStringLiteral("060")},
                                                            {57, QStringLiteral("25.5")}}));
    // The last two characters of the key are the condition's code, "40" here and "30" above. The
    // days at position 46 stay blank, so the date printed is the issue date itself.
    fila(QStringLiteral("SI08140"),
         filaImpresionProveedor({{1, QStringLiteral("Contado")}, {49, QStringLiteral("10")}}));
    struct Caso
    {
        const char *condicion;
        QList<std::pair<QString, QString>> casillas;
    };
    // From 10 March, 30 days give 9 April and 60 give 9 May. Half of 248 is 124,00 and 25.5 % is
    // 63,24. The second term's remainder is 248 - 63,24 = 184,76, taken from the whole total and
    // not from the 124,00 left by the first, because the terms are alternatives. A voucher without
    // a condition prints none of these slots.
    const Caso casos[] = {
        {"30",
         {{"T13", "09/04/26"},
          {"P25", "50,00"},
          {"P28", "124,00"},
          {"P31", "124,00"},
          {"T14", "09/05/26"},
          {"P26", "25,50"},
          {"P29", "63,24"},
          {"P32", "184,76"},
          {"T15", ""},
          {"P27", ""},
          {"P30", ""},
          {"P33", ""}}},
        {"40",
         {{"T13", "10/03/26"},
          {"P25", "10,00"},
          {"P28", "24,80"},
          {"P31", "223,20"},
          {"T14", ""},
          {"P26", ""},
          {"P29", ""},
          {"P32", ""}}},
        {"", {{"T13", ""}, {"P25", ""}, {"P28", ""}, {"P31", ""}}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.condicion);
        ComprobanteProveedor c = factura();
        c.condicion = QString::fromLatin1(k.condicion);
        // The returned text is not needed here, as all the expectations are slots. The condition
        // comes with the voucher, so the rows inserted above serve every case.
        comprueboCasillas(c, importes(), k.casillas);
    }
}

// Two answers of No and one of Yes make three rounds, and each round prints all the copies that
// are due, not just the last one.
TEST_P(ImpresionDeProveedor, EachNoToThePrintQuestionPrintsEveryCopyAgain)
{
    // This copy is printed twice in each round, which is how a repeated copy is told from a
    // repeated round.
    fila(QStringLiteral("SI141FP101"),
         CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 0, 1, 0, 2,
                       QStringLiteral("01")));
    fila(QStringLiteral("SI141FP102"),
         CopiaDePrueba(QStringLiteral("DUPLICADO"), QStringLiteral("S"), 0, 1, 0, 1,
                       QStringLiteral("01")));
    // Marked "N", so it must stay out of every round.
    fila(QStringLiteral("SI141FP103"), CopiaDePrueba(QStringLiteral("ARCHIVO"), QStringLiteral("N"),
                                                     0, 1, 0, 1, QStringLiteral("01")));
    // Answers are queued in the order in which the question will take them.
    for (const auto r : {Dialogos::Respuesta::No, Dialogos::Respuesta::No, Dialogos::Respuesta::Si})
        dialogos.respondo(r);
    // Declared outside the block so that the bytes outlive the port's reading end. That end has to
    // be open before the print starts and be read before it closes.
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(m_puerto);
        Impresion(factura(), importes(), QStringLiteral("Movimientos Proveedores"));
        recibido = extremo.recibido();
    }
    EXPECT_EQ(preguntas(QStringLiteral("Impresión Correcta ?")), 3);
    const QString texto = QString::fromLatin1(recibido);
    EXPECT_EQ(texto.count(QStringLiteral("ORIGINAL")), 6) << "two copies, three times";
    EXPECT_EQ(texto.count(QStringLiteral("DUPLICADO")), 3);
    EXPECT_EQ(texto.count(QStringLiteral("ARCHIVO")), 0);
    // Once on each copy: two ORIGINAL and one DUPLICADO in three rounds, 3 x 3 = 9.
    EXPECT_EQ(texto.count(QStringLiteral("248,00")), 9);
}

// First nothing to print, where no dialog and no file may appear; then one copy row and five
// vouchers that differ in accion, to see which of them ask before printing.
TEST_P(ImpresionDeProveedor, WithoutFormatOrCopiesNothingIsAskedAndAReprintAsksFirst)
{
    const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA"));
    const QString titulo = QStringLiteral("Movimientos Proveedores");
    {
        SCOPED_TRACE("a type without a print format, a format without copy rows");
        ComprobanteProveedor c = factura();
        c.tipo.formato.clear();
        Impresion(c, importes(), titulo);
        // Starts again from a fresh voucher, since the one above lost its format. Action "M" asks
        // about reprinting further down, so this also shows that without copy rows not even that
        // question comes up.
        c = factura();
        c.tipo.formato = QStringLiteral("2");
        c.accion = QStringLiteral("M");
        Impresion(c, importes(), titulo);
        AsientoImprime(c, importes(), AsientoProveedor(), titulo);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_FALSE(QFile::exists(archivo));
    }
    // Inserted only now, because the block above depends on there being no copy rows.
    fila(QStringLiteral("SI141FP101"),
         CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 0, 1, 0, 1,
                       QStringLiteral("02")));
    const struct
    {
        const char *accion;
        Dialogos::Respuesta respuesta;
        int preguntas;
        // "M" and "7" ask first, and a No leaves nothing printed; "N" and "A" print without that
        // question, whatever answer is queued.
        bool impreso;
    } casos[] = {{"M", Dialogos::Respuesta::No, 1, false},
                 {"7", Dialogos::Respuesta::No, 1, false},
                 {"7", Dialogos::Respuesta::Si, 1, true},
                 {"N", Dialogos::Respuesta::Si, 0, true},
                 {"A", Dialogos::Respuesta::Si, 0, true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.accion);
        // Every case prints to the same name, so a copy from the case before would make a refused
        // print look done.
        QFile::remove(archivo);
        dialogos.olvido();
        // A refused reprint takes only the first answer and leaves the second Yes in the queue.
        // Without this, that Yes would answer the next case's reprint question in place of its No.
        dialogos.sinRespuestas();
        ComprobanteProveedor c = factura();
        c.accion = QString::fromLatin1(caso.accion);
        dialogos.respondo(caso.respuesta);
        // For a reprint that is accepted: the first answer goes to the reprint question and this
        // one to "Impresión Correcta ?".
        dialogos.respondo(Dialogos::Respuesta::Si);
        Impresion(c, importes(), titulo);
        EXPECT_EQ(preguntas(QStringLiteral("Desea Reimprimir el Comprobante ?.")), caso.preguntas);
        EXPECT_EQ(QFile::exists(archivo), caso.impreso);
    }
}

TEST_P(ImpresionDeProveedor, TheEntrySheetCarriesItsImputationsOverPagesWithTransporte)
{
    // Twenty imputation lines a page.
    fila(QStringLiteral("SI141IM11"), CopiaDePrueba(QStringLiteral("ASIENTO"), QStringLiteral("N"),
                                                    0, 22, 1, 1, QStringLiteral("02")));
    // The word appears twice at each page change, so 21 and 30 lines give two of them on two
    // pages. With 45, 20 lines fill the first page and 19 the second, the other 6 go to a third,
    // and two changes make four.
    const struct
    {
        int imputaciones, transportes, paginas;
    } casos[] = {{20, 0, 1}, {21, 2, 2}, {30, 2, 2}, {45, 4, 3}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.imputaciones);
        AsientoProveedor asiento;
        for (int f = 0; f < caso.imputaciones; ++f) {
            // Every line has its own account and name, so that its place in the printed text can
            // be found.
            asiento.lineas(f, Imp::Cuenta) =
                QStringLiteral("1101") + QString::number(f + 1).rightJustified(3, u'0');
            asiento.lineas(f, Imp::NombreCuenta) = QStringLiteral("Cuenta %1").arg(f + 1);
            asiento.lineas(f, Imp::DH) = f % 2 ? QStringLiteral("H") : QStringLiteral("D");
            asiento.lineas(f, Imp::ImporteML) = QStringLiteral("%1,00").arg(f + 1);
            asiento.lineas(f, Imp::ImporteME) = QStringLiteral("0,01");
        }
        AsientoImprime(factura(), importes(), asiento, QStringLiteral("Movimientos Proveedores"));
        // The sheet's file has the voucher's name with -IM added, so neither overwrites the other.
        const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA-IM"));
        ASSERT_TRUE(QFile::exists(archivo));
        // The text as pdftotext places it leaves the blanks between columns approximate.
        const QString texto = TextoDePdf(archivo).simplified();
        QFile::remove(archivo);
        EXPECT_EQ(texto.count(QStringLiteral("TRANSPORTE")), caso.transportes)
            << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("Proveedor : 0000010 Diez S.A.")), caso.paginas);
        EXPECT_EQ(texto.count(QStringLiteral("IMPUTACION DESCRIPCION")), caso.paginas);
        // Once however many pages there are, unlike the two headings counted above, which repeat
        // on each page.
        EXPECT_EQ(texto.count(QStringLiteral("TOTAL FACTURA :")), 1);
        // The voucher's own number and the supplier's real one, each under its label.
        EXPECT_TRUE(texto.contains(QStringLiteral("Numero :0001-00000042 Cod:FA")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Comprobante : 0003-00001234")));
        // Every line once, in order, and each carry-over before the first line of the next
        // page: after 20 lines on the first, 19 on the others, whose carried line counts.
        qsizetype desde = 0;
        // The line expected to open the next page: 21 first, then 21 + 19 = 40, which is how 45
        // lines reach a third page.
        int siguiente = 21;
        for (int f = 1; f <= caso.imputaciones; ++f) {
            // The blank after the number keeps "Cuenta 2" from matching "Cuenta 20". Searching
            // from the line before is what proves the order.
            const qsizetype en = texto.indexOf(QStringLiteral("Cuenta %1 ").arg(f), desde);
            ASSERT_GE(en, 0) << f;
            const QString entre = texto.mid(desde, en - desde);
            // The stretch between two neighbouring lines holds both carry-overs when a page
            // changes there and none otherwise, so a carry-over at a wrong place fails even if the
            // total count is right.
            EXPECT_EQ(entre.count(QStringLiteral("TRANSPORTE")), f == siguiente ? 2 : 0) << f;
            if (f == siguiente)
                siguiente += 19;
            desde = en;
        }
        // A missing total gives -1 and fails the comparison that follows, which also demands that
        // the total come after the last line.
        const qsizetype total = texto.indexOf(QStringLiteral("TOTAL FACTURA :"));
        EXPECT_GT(total, desde);
        EXPECT_TRUE(texto.mid(total).contains(QStringLiteral("248,00")));
        EXPECT_TRUE(texto.mid(total).contains(QStringLiteral("Confecciono")));
    }
}

TEST_P(ImpresionDeProveedor, TheEntrySheetOfBomuEndsWithTheLoadDateTheWorkAndTheAddressee)
{
    fila(QStringLiteral("SI141IM11"), CopiaDePrueba(QStringLiteral("ASIENTO"), QStringLiteral("N"),
                                                    0, 22, 1, 1, QStringLiteral("02")));
    AsientoProveedor asiento;
    // One line is enough, since only the end of the sheet is looked at.
    asiento.lineas(0, Imp::Cuenta) = QStringLiteral("1101001");
    ComprobanteProveedor c = factura();
    c.obra = QStringLiteral("OBRA12");
    c.destinatario = QStringLiteral("JUAN P");
    const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA-IM"));
    // The same voucher is printed with and without the installation code, so the three lines are
    // shown to depend on it and not on the work and addressee being filled in.
    for (const char *instalacion : {"BOMU", ""}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(instalacion);
        AsientoImprime(c, importes(), asiento, QStringLiteral("Movimientos Proveedores"));
        ASSERT_TRUE(QFile::exists(archivo));
        const QString texto = TextoDePdf(archivo).simplified();
        QFile::remove(archivo);
        const bool bomu = DatosGenerales.NMOD == QLatin1String("BOMU");
        // Comparing with bomu checks both sides: the line must be there for BOMU and must be
        // absent for the other. The date expected is the day of the run.
        EXPECT_EQ(texto.contains(QStringLiteral("Fecha de carga del comprobante ...:") +
                                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))),
                  bomu);
        EXPECT_EQ(texto.contains(QStringLiteral("Obra .............................:OBRA12")),
                  bomu);
        EXPECT_EQ(texto.contains(QStringLiteral("Destinado a ......................:JUAN P")),
                  bomu);
    }
}

// Installations ZOBE and HOVE add the voucher's income-tax regime to the sheet's head, on every
// page: ZOBE with the supplier's cheque order and the voucher's currency, HOVE alone; the others
// print no such line. Read from a direct printer, so that every column is where it is printed.
TEST_P(ImpresionDeProveedor, TheEntrySheetOfZobeAndHoveShowsTheIncomeTaxRegimeOnEveryPage)
{
    fila(QStringLiteral("SI141IM11"), CopiaDePrueba(QStringLiteral("ASIENTO"), QStringLiteral("N"),
                                                    0, 22, 1, 1, QStringLiteral("01")));
    // The regime's name is printed to its first 15 characters.
    fila(QStringLiteral("SI4914"),
         filaImpresionProveedor({{1, QStringLiteral("Servicios profesionales")}}));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET ORDENCHEQ='Diez Sociedad Anonima'"));
    AsientoProveedor asiento; // 21 lines on pages of 20: the head twice
    for (int f = 0; f < 21; ++f) {
        asiento.lineas(f, Imp::Cuenta) = QStringLiteral("1101001");
        asiento.lineas(f, Imp::NombreCuenta) = QStringLiteral("Cuenta %1").arg(f + 1);
    }
    ComprobanteProveedor c = factura();
    // Selects the regime row above, whose key is SI491 followed by this code.
    c.retencionGanancias = QStringLiteral("4");
    c.monedaOrigen = QStringLiteral("E");
    // Fillers that bring each line to 79 characters. For ZOBE: 8 of label, 21 of name, 14 blanks,
    // 18 of regime, 10 blanks and 8 of currency. For HOVE: 26 of label, 17 of regime, 35 blanks
    // and the closing bar.
    const QString blancos14(14, QLatin1Char(' ')), blancos10(10, QLatin1Char(' ')),
        blancos35(35, QLatin1Char(' '));
    struct Caso
    {
        const char *instalacion;
        QString linea;
    };
    const Caso casos[] = {
        {"ZOBE", QStringLiteral("| Orden:Diez Sociedad Anonima") + blancos14 +
                     QStringLiteral(" 4 Servicios profe") + blancos10 + QStringLiteral(" M.: E |")},
        {"HOVE", QStringLiteral("| Retencion de Ganancias: 4 Servicios profe") + blancos35 +
                     QLatin1Char('|')},
        {"", QString()},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(k.instalacion);
        // Declared outside the block because the reading end of the port lives only inside it; the
        // lines are taken while it is still open.
        QStringList lineas;
        {
            ExtremoDelPuerto extremo(m_puerto);
            AsientoImprime(c, importes(), asiento, QStringLiteral("Movimientos Proveedores"));
            lineas = LineasDelPuerto(extremo.recibido());
        }
        // Each page's head: from the voucher line to the column header, every line 79 wide.
        QList<QStringList> cabezas;
        for (int i = 0; i < lineas.size(); ++i) {
            if (!lineas.at(i).startsWith(QStringLiteral("| Comprobante  : ")))
                continue;
            QStringList cabeza;
            // The bound is tested before the line is read, so a sheet without a column header ends
            // the search at its last line.
            for (int j = i + 1;
                 j < lineas.size() && !lineas.at(j).startsWith(QStringLiteral("|IMPUTACION")); ++j)
                cabeza << lineas.at(j);
            cabezas << cabeza;
        }
        // Fatal on purpose: the loop below would pass without checking anything if no head had
        // been found.
        ASSERT_EQ(cabezas.size(), 2) << lineas.join(u'\n').toStdString();
        const QString borde = QLatin1Char('|') + QString(77, QLatin1Char('-')) + QLatin1Char('|');
        for (const QStringList &cabeza : cabezas) {
            // The whole head is compared, so an installation without the regime must print the
            // border alone and not a blank line in its place.
            const QStringList esperada =
                k.linea.isEmpty() ? QStringList{borde} : QStringList{k.linea, borde};
            EXPECT_EQ(cabeza, esperada) << lineas.join(u'\n').toStdString();
            for (const QString &l : cabeza)
                EXPECT_EQ(l.size(), 79) << l.toStdString();
        }
    }
}

// A TEST_P body runs only for the parameters that an instantiation supplies; this line provides
// the engines for all the tests above.
TMOX_MOTORES_DE_PRUEBA(ImpresionDeProveedor);

} // namespace
