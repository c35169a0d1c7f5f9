// The printed fund movement on each engine: the voucher form's text and its detail lines, the
// deposit slip over several pages, the bank's file of the "SKEW" installation, and the
// printing's questions. A direct printer writing to a file gives the exact text printed; the
// program's PDF printer shows the pages of a page printer.

#include "CodePage.h"
#include "EmpresaActual.h"
#include "ExtremoDelPuerto.h"
#include "FRMSalida.h"
#include "ImpresionMovimientoFondos.h"
#include "ImpresionWindows.h"
#include "ImpresorasEstacion.h"
#include "PruebaFondos.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

using Dialogos::Respuesta;
using ImpresionMovimientoFondos::Datos;

// One date for the movement's key, the printed heading and the cheques that fall due on the
// movement's own day. Expected texts carry it as 10/03/26, so changing it here means changing them
// too.
const QDate kFechaImpresa(2026, 3, 10);

// The fixture gives fixed company data, four accounts, the voucher tables and a printer that
// writes to a file. A test adds the movement's lines with linea, names the movement with datos and
// reads what was printed with impreso, or runs ListaOPRC when the user's dialogs matter. Both
// helpers must speak of the same movement key, which is repeated in each.
class ImpresionDeMovimientos : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function alone, so it
        // has to be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The fields are padded with blanks to a fixed width. The expected texts show that the
        // padding is not printed as it stands: Lanus, padded to 20, comes out as "Lanus 1824".
        DatosGenerales.NombreEmpresa = QStringLiteral("FERRETERIA DEL SUR SA").leftJustified(40);
        DatosGenerales.Direccion = QStringLiteral("Av. Mitre 1234").leftJustified(35);
        DatosGenerales.Localidad = QStringLiteral("Lanus").leftJustified(20);
        DatosGenerales.Cp = QStringLiteral("1824").leftJustified(8);
        DatosGenerales.Provincia = QStringLiteral("Buenos Aires").leftJustified(30);
        DatosGenerales.Telefonos = QStringLiteral("4241-0000").leftJustified(20);
        DatosGenerales.Cuit = QStringLiteral("30-12345678-9").leftJustified(15);
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos").leftJustified(10);
        // NMOD chooses the form of one installation. The standard form is what most tests expect,
        // so it must start empty, whatever the previous test set.
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        cuenta(QStringLiteral("VAL"), QStringLiteral("V"), QStringLiteral("Valores en Cartera"));
        cuenta(QStringLiteral("BCO"), QStringLiteral("B"), QStringLiteral("Banco Galicia Cta Cte"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"), QStringLiteral("Caja Central"));
        cuenta(QStringLiteral("PROV000123"), QStringLiteral("Y"), QStringLiteral("Proveedores"));
        // Bank 011 gets a name here and 007 does not. The tests rely on that gap: a cheque of bank
        // 007 must print with the bank's column blank.
        tabla(QStringLiteral("SI351011"), QStringLiteral("BANCO NACION"));
        // Description, kind at 16-17, counter slot at 19, copies at 21.
        tabla(QStringLiteral("SI121RC"), QStringLiteral("RECIBO         RC 0 2"));
        // The last character is what makes a payment order and a deposit slip print once while the
        // receipt, with a 2 there, prints twice.
        tabla(QStringLiteral("SI121OP"), QStringLiteral("ORDEN DE PAGO  OP 0 1"));
        tabla(QStringLiteral("SI121BD"), QStringLiteral("DEPOSITO       BD 0 1"));
        // From here the direct printer's output goes to a file, which gives the tests the exact
        // lines instead of a picture of a page.
        impresoraEnArchivo();
    }
    // DatosGenerales is global and several tests set NMOD. It is cleared here because TearDown
    // also runs after a failed assertion, so no installation code reaches the next test.
    void TearDown() override
    {
        DatosGenerales.NMOD.clear();
        PruebaFondos::TearDown();
    }
    void tabla(const QString &clave, const QString &funcion)
    {
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {clave, funcion});
    }
    // The key given here, 0001-00000042 letter X on the fixed date, must match the literals in
    // linea's insert; otherwise the movement would be printed without its lines.
    static Datos datos(const QString &codigo, const QString &texto = QStringLiteral("Cliente SA"))
    {
        return {kFechaImpresa,       codigo, QStringLiteral("0001"), QStringLiteral("00000042"),
                QStringLiteral("X"), texto};
    }
    // A line of the movement `codigo` 0001-00000042, with its value's data when given.
    void linea(const QString &codigo, int rng, const QString &cuenta, const QString &dh,
               double importe, const QString &talon = {}, const QString &banco = {},
               const QDate &vencimiento = {}, const QString &concepto = {})
    {
        // The talon decides whether the line carries a value: without it the voucher code, number,
        // talon and clearing go in as null. The signed amount is positive for a debit and negative
        // otherwise, so a credit of 100 is stored as 100 and -100. RNG is padded to four digits,
        // 12 becoming 0012, and NROCOMP is 00 plus the talon's last six characters: 000012345678
        // gives 00345678.
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "DH,IMPLOCAL,IMPSLOCAL,CODCOMP,NROCOMP,TALON,BANCO,CLEARING,FVTO,"
                               "CONCEPTO) VALUES (?,?,'0001','00000042','X',?,?,?,?,?,?,?,?,?,?,?,"
                               "?)"),
                {kFechaImpresa, codigo, QStringLiteral("%1").arg(rng, 4, 10, QLatin1Char('0')),
                 cuenta, dh, importe, dh == QLatin1String("D") ? importe : -importe,
                 talon.isEmpty() ? QVariant() : QVariant(QStringLiteral("CH")),
                 talon.isEmpty() ? QVariant() : QVariant(QStringLiteral("00") + talon.right(6)),
                 talon.isEmpty() ? QVariant() : QVariant(talon),
                 banco.isEmpty() ? QVariant() : QVariant(banco),
                 talon.isEmpty() ? QVariant() : QVariant(QStringLiteral("48")),
                 vencimiento.isValid() ? QVariant(vencimiento) : QVariant(),
                 concepto.isEmpty() ? QVariant() : QVariant(concepto)});
    }
    // What the direct printer received for one attempt, line by line.
    QStringList impreso(const Datos &d)
    {
        // Imprimo is called directly, with no options window and no question about the result. Its
        // answer is returned to the helper that opens and closes the file printer.
        return impresoEnArchivo(
            [&d](RegistroListado &r) { return ImpresionMovimientoFondos::Imprimo(r, d); });
    }
    // The detail lines of each copy of a voucher form: the lines between the border under the
    // column titles and the next border.
    static QList<int> detallesPorCopia(const QStringList &lineas)
    {
        // One number is added for each title line found, so the length of the list is also the
        // number of copies. A test that expects {5, 5, 5} checks three copies of five lines at
        // once.
        QList<int> detalles;
        for (qsizetype i = 0; i < lineas.size(); ++i)
            if (lineas[i].startsWith(QLatin1String("|NRO.DE CTA NOMBRE"))) {
                // Two lines are skipped: the titles and the border under them. The search stops at
                // the next border or at the end of the output, so a form cut short cannot make it
                // read past the list.
                qsizetype j = i + 2;
                while (j < lineas.size() && !lineas[j].startsWith(QLatin1String("|---")))
                    ++j;
                detalles << int(j - i - 2);
            }
        return detalles;
    }
};

TEST_P(ImpresionDeMovimientos, ElReciboSaleConSuTextoExactoEnSusDosCopias)
{
    // The cheque falls due on the movement's own date, so its date must not be printed. The two
    // debits, 1234.50 and 100, add up to the credit of 1334.50, and both totals of the form show
    // that sum.
    linea(QStringLiteral("RC"), 1, QStringLiteral("VAL"), QStringLiteral("D"), 1234.5,
          QStringLiteral("000012345678"), QStringLiteral("011"), kFechaImpresa);
    // This one has another due date, which prints as 150426, and an unknown bank, which prints
    // blank. It also carries the concept for the form's heading: cut to 20 characters, it ends at
    // "0001-00000".
    linea(QStringLiteral("RC"), 2, QStringLiteral("VAL"), QStringLiteral("D"), 100,
          QStringLiteral("4567"), QStringLiteral("007"), QDate(2026, 4, 15),
          QStringLiteral("Factura A 0001-00000777"));
    linea(QStringLiteral("RC"), 3, QStringLiteral("CAJA"), QStringLiteral("H"), 1334.5);
    const QStringList lineas = impreso(datos(QStringLiteral("RC")));
    // Every boxed line is 79 characters wide: 77 between two bars. The empty detail line has a
    // third bar that splits those 77 into 39 and 37, the two sides of the form.
    const QString borde = QLatin1Char('|') + QString(77, QLatin1Char('-')) + QLatin1Char('|');
    const QString vacia = QLatin1Char('|') + QString(77, QLatin1Char(' ')) + QLatin1Char('|');
    const QString sinDetalle = QLatin1Char('|') + QString(39, QLatin1Char(' ')) + QLatin1Char('|') +
                               QString(37, QLatin1Char(' ')) + QLatin1Char('|');
    // The whole copy is written out, blanks included, so that a shift of one column fails. On a
    // receipt the credits go to the left and the cheques received to the right. A cheque number
    // prints its last six digits, 345678 from 000012345678.
    QStringList copia{
        borde,
        QStringLiteral("| FERRETERIA DEL SUR SA                        RECIBO          "
                       "0001-00000042  |"),
        QStringLiteral("| Av. Mitre 1234") + QString(62, QLatin1Char(' ')) + QLatin1Char('|'),
        QStringLiteral("| Lanus 1824") + QString(49, QLatin1Char(' ')) +
            QStringLiteral("Fecha: 10/03/26  |"),
        QStringLiteral("| Buenos Aires") + QString(64, QLatin1Char(' ')) + QLatin1Char('|'),
        QStringLiteral("| 4241-0000") + QString(67, QLatin1Char(' ')) + QLatin1Char('|'),
        QStringLiteral("| 30-12345678-9") + QString(63, QLatin1Char(' ')) + QLatin1Char('|'),
        borde,
        QStringLiteral("| Razon Social: Cliente SA") + QString(52, QLatin1Char(' ')) +
            QLatin1Char('|'),
        vacia,
        vacia,
        vacia,
        borde,
        // The concept of the last line of the main side, cut to 20.
        QStringLiteral("| CONCEPTO: Factura A 0001-00000") + QString(46, QLatin1Char(' ')) +
            QLatin1Char('|'),
        borde,
        QStringLiteral("|NRO.DE CTA NOMBRE               IMPORTE|CHEQUE BANCO                  "
                       "IMPORTE|"),
        borde,
        // A receipt's cheque shows its talon and bank; its date only when it is not the
        // movement's own.
        QStringLiteral("|CAJA         Caja Central      1.334,50|345678 BANCO NACION          "
                       "1.234,50|"),
        QStringLiteral("|                                       |4567             150426        "
                       "100,00|"),
    };
    // Two of the detail lines are used, since the longer side has two cheques; nine empty ones
    // bring the table to its minimum of 11.
    for (int i = 0; i < 9; ++i)
        copia << sinDetalle;
    // The amount in words breaks inside "CON 50/100", so its second line starts with a blank. The
    // three empty lines after it leave room for the signatures.
    copia << borde << vacia << vacia << vacia
          << QStringLiteral("|            | T O T A L :      1.334,50|         | T O T A L  :      "
                            "1.334,50|")
          << borde
          << QStringLiteral("Recibi la suma de Pesos:  UN MIL TRESCIENTOS TREINTA Y "
                            "CUATRO CON")
          << QStringLiteral(" 50/100") << QString() << QString() << QString()
          << QStringLiteral("                                         __________________  "
                            "__________________")
          << QStringLiteral("                                               Firma             "
                            "Aclaracion");
    // The page of 72 lines is fed: 72 - 11 detail lines - 30.
    for (int i = 0; i < 31; ++i)
        copia << QString();
    // Checks the expected text itself before comparing: with a wrong count here, the comparison
    // below would blame the printing for a mistake in the test.
    ASSERT_EQ(copia.size(), 72);
    EXPECT_EQ(lineas, copia + copia) << "two copies, the same content";
}

// The detail lines: the longer side, at least 11 and at most 40, or what the print settings
// fix; what the form leaves out is counted before printing.
TEST_P(ImpresionDeMovimientos, LosRenglonesDeDetalleSiguenAlLadoMasLargoEntreOnceYCuarenta)
{
    // Debits and credits are the lines inserted on each side; the other two numbers are what must
    // come out, the detail lines printed and those left out.
    struct Caso
    {
        int debitos, creditos, detalle, omitidos;
    };
    // Traced: 3 and 12 give 12, the longer side; 3 and 5 give 5, raised to 11; 45 and 2 give 45,
    // cut to 40 with 5 left out; an empty movement still prints its 11 lines.
    const Caso casos[] = {{3, 12, 12, 0}, {3, 5, 11, 0}, {45, 2, 40, 5}, {0, 0, 11, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.debitos << "/" << c.creditos);
        // The line numbers start again at 1 in each round, so the previous movement must go first
        // or its lines would mix with these.
        ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
        int rng = 0;
        for (int i = 0; i < c.debitos; ++i)
            linea(QStringLiteral("OP"), ++rng, QStringLiteral("PROV000123"), QStringLiteral("D"),
                  10);
        // Every credit is 1, so the total of the left side equals the number of credits. Twelve
        // credits must print 12,00, which shows that none was missed in the sum.
        for (int i = 0; i < c.creditos; ++i)
            linea(QStringLiteral("OP"), ++rng, QStringLiteral("BCO"), QStringLiteral("H"), 1,
                  QStringLiteral("0000%1").arg(i, 4, 10, QLatin1Char('0')));
        const Datos d = datos(QStringLiteral("OP"));
        // Asked before printing, because it is worked out from the movement and not from what a
        // printing left behind.
        EXPECT_EQ(ImpresionMovimientoFondos::RenglonesOmitidos(d), c.omitidos);
        const QStringList lineas = impreso(d);
        // A list of one number: the payment order's table entry asks for one copy.
        EXPECT_EQ(detallesPorCopia(lineas), QList<int>{c.detalle});
        // Outside the detail the form takes 30 lines. Even the longest detail, 40 + 30 = 70, stays
        // within the page of 72, so these cases all end at 72 lines.
        EXPECT_EQ(lineas.size(), std::max(72, c.detalle + 30));
        // The number is set to 11 characters and ",00" brings it to 14, the full width of the
        // amount column.
        const QString total = QStringLiteral("|            | T O T A L :") +
                              QString::number(c.creditos).rightJustified(11) +
                              QStringLiteral(",00|");
        EXPECT_TRUE(lineas.join(QLatin1Char('\n')).contains(total)) << total.toStdString();
    }
    // A payment order's main side: the bank's cheque number and due date; the supplier's
    // account; the signatures of a payment order.
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
    // One debit of 7 against seven credits of 1, so the movement balances and the credit side is
    // the longer one.
    linea(QStringLiteral("OP"), 1, QStringLiteral("PROV000123"), QStringLiteral("D"), 7);
    // The counter serves three purposes: line number, cheque number and day of April. Each cheque
    // can so be told from the others, the first printing as 000001 with 010426. No bank code is
    // given, so the printed name, Banco Gal, comes from the account.
    for (int i = 1; i <= 7; ++i)
        linea(QStringLiteral("OP"), i + 1, QStringLiteral("BCO"), QStringLiteral("H"), 1,
              QStringLiteral("0000000%1").arg(i), {}, QDate(2026, 4, i));
    const QStringList lineas = impreso(datos(QStringLiteral("OP")));
    EXPECT_TRUE(lineas.contains(QStringLiteral(
        "|PROV000123   Proveedores           7,00|000001 Banco Gal 010426          1,00|")));
    EXPECT_TRUE(lineas.contains(QStringLiteral(
        "      Firma           Nro Documento           V. emisor         Firma Autor.")));
    // The print settings fix 5 detail lines, a feed of 2 and 3 copies: two lines are left out.
    tabla(QStringLiteral("SI141OPF1"), QString(18, QLatin1Char(' ')) + QStringLiteral("05023"));
    // Eighteen blanks put 05 at positions 19-20, 02 at 21-22 and 3 at 23. These take the place of
    // the standard values, so the detail can fall below 11 and the page is no longer filled to 72.
    const QStringList fijas = impreso(datos(QStringLiteral("OP")));
    EXPECT_EQ(detallesPorCopia(fijas), (QList<int>{5, 5, 5}));
    // Three copies of 30 fixed lines, 5 of detail and 2 of feed: 111 in all.
    EXPECT_EQ(fijas.size(), 3 * (30 + 5 + 2));
    // Seven credits against five places leave 2 out. The count follows the print settings too, not
    // just the standard limit of 40.
    EXPECT_EQ(ImpresionMovimientoFondos::RenglonesOmitidos(datos(QStringLiteral("OP"))), 2);
}

// The form's amount columns hold 14 characters: an amount that needs more is never printed with
// its leading digits cut off, which would read as another amount.
TEST_P(ImpresionDeMovimientos, UnImporteQueNoEntraEnSuColumnaNoSeImprimeRecortado)
{
    linea(QStringLiteral("OP"), 1, QStringLiteral("PROV000123"), QStringLiteral("D"), 1234567890.5);
    linea(QStringLiteral("OP"), 2, QStringLiteral("CAJA"), QStringLiteral("H"), 1234567890.5);
    const QStringList lineas = impreso(datos(QStringLiteral("OP")));
    const QString todo = lineas.join(QLatin1Char('\n'));
    // This is what would remain if the two leading characters were cut: a plausible amount over a
    // thousand million too low.
    EXPECT_FALSE(todo.contains(QStringLiteral("234.567.890,50"))) << todo.toStdString();
    // Asterisks fill the column's 14 places, so the rest of the line keeps its position and the
    // bars stay aligned. The totals below follow the same rule as the detail lines.
    const QString sinLugar(14, QLatin1Char('*'));
    EXPECT_TRUE(lineas.contains(QStringLiteral("|PROV000123   Proveedores ") + sinLugar +
                                QStringLiteral("|       Caja Central    ") + sinLugar +
                                QLatin1Char('|')))
        << todo.toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("|            | T O T A L :") + sinLugar +
                                QStringLiteral("|         | T O T A L  :") + sinLugar +
                                QLatin1Char('|')));
    // The largest amount that fits still prints whole.
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
    // 999.999.999,99 takes exactly 14 characters, so it marks the limit from the inside. It must
    // touch the colon of the total with no blank between them.
    linea(QStringLiteral("OP"), 1, QStringLiteral("CAJA"), QStringLiteral("H"), 999999999.99);
    EXPECT_TRUE(impreso(datos(QStringLiteral("OP")))
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral(" T O T A L :999.999.999,99|")));
}

// A receipt says in words the whole sum received, however many lines the words take; the
// copy keeps the length of its page.
TEST_P(ImpresionDeMovimientos, ElImporteEnLetrasSaleEnteroAunqueOcupeMasDeDosLineas)
{
    // The amount is chosen for its long wording while its figures, 777.777.777,77, still fit the
    // 14 places of the column.
    linea(QStringLiteral("RC"), 1, QStringLiteral("VAL"), QStringLiteral("D"), 777777777.77,
          QStringLiteral("000012345678"), QStringLiteral("011"), kFechaImpresa);
    linea(QStringLiteral("RC"), 2, QStringLiteral("CAJA"), QStringLiteral("H"), 777777777.77);
    const QStringList lineas = impreso(datos(QStringLiteral("RC")));
    // An ASSERT, because the loops below index the first 72 lines without asking the list for its
    // size.
    ASSERT_EQ(lineas.size(), 2 * 72);
    qsizetype desde = 0;
    while (desde < 72 && !lineas[desde].startsWith(QLatin1String("Recibi la suma")))
        ++desde;
    // If no line starts with the phrase, the search ends at 72 and the test stops here instead of
    // comparing an empty text.
    ASSERT_LT(desde, 72);
    QStringList palabras;
    // The wording ends at the first blank line, the one that separates it from the signatures.
    // Joining the trimmed pieces with a blank makes the comparison independent of where the text
    // was broken between words.
    for (qsizetype i = desde; i < 72 && !lineas[i].trimmed().isEmpty(); ++i)
        palabras << lineas[i].trimmed();
    EXPECT_EQ(palabras.join(QLatin1Char(' ')).simplified(),
              QStringLiteral("Recibi la suma de Pesos: SETECIENTOS SETENTA Y SIETE MILLONES "
                             "SETECIENTOS SETENTA Y SIETE MIL SETECIENTOS SETENTA Y SIETE CON "
                             "77/100"));
    // The longer wording must take its lines from the feed at the foot of the page. If it did not,
    // the second copy would start lower and the two halves would differ.
    EXPECT_EQ(lineas.mid(72), lineas.mid(0, 72)) << "both copies alike";
}

TEST_P(ImpresionDeMovimientos, LaBoletaDeDepositoNombraLaCuentaYCadaValorDepositado)
{
    // In a deposit the debit names the account that receives the money and the credits are the
    // values deposited, so 1234.50 and 100 must add up to this 1334.50.
    linea(QStringLiteral("BD"), 1, QStringLiteral("BCO"), QStringLiteral("D"), 1334.5);
    linea(QStringLiteral("BD"), 2, QStringLiteral("VAL"), QStringLiteral("H"), 1234.5,
          QStringLiteral("000012345678"), QStringLiteral("011"), QDate(2026, 4, 15));
    // A later debit is not printed; an unknown bank and no due date print blank.
    linea(QStringLiteral("BD"), 3, QStringLiteral("CAJA"), QStringLiteral("D"), 0);
    linea(QStringLiteral("BD"), 4, QStringLiteral("VAL"), QStringLiteral("H"), 100,
          QStringLiteral("4567"), QStringLiteral("007"));
    // The slip prints eight characters of the cheque number, 12345678, where the receipt prints
    // six. Its lines are 70 wide: the company's 21 characters, 34 blanks and the 15 of the date.
    QStringList esperado{
        QStringLiteral("FERRETERIA DEL SUR SA") + QString(34, QLatin1Char(' ')) +
            QStringLiteral("Fecha: 10/03/26"),
        QStringLiteral("BOLETA DE DEPOSITO BD-0001-00000042") + QString(20, QLatin1Char(' ')) +
            QStringLiteral("Pagina: 1"),
        QString(70, QLatin1Char('-')),
        QStringLiteral("CD   NUMERO BANCO                          CL  FECHA           IMPORTE"),
        QString(70, QLatin1Char('-')),
        QString(),
        QStringLiteral("Banco Galicia Cta Cte"),
        QString(),
        QStringLiteral("CH 12345678 BANCO NACION                   48 15/04/26        1.234,50"),
        QStringLiteral("CH 4567                                    48                   100,00"),
        QString(55, QLatin1Char(' ')) + QString(15, QLatin1Char('=')),
        QStringLiteral("TOTAL GENERAL") + QString(42, QLatin1Char(' ')) +
            QStringLiteral("       1.334,50"),
    };
    // The slip above takes 12 lines, and 60 empty ones complete the page of 72.
    for (int i = 0; i < 60; ++i)
        esperado << QString();
    EXPECT_EQ(impreso(datos(QStringLiteral("BD"))), esperado);
    // A deposit slip has no fixed table that could overflow: values that do not fit go on to
    // another sheet, so it leaves none out.
    EXPECT_EQ(ImpresionMovimientoFondos::RenglonesOmitidos(datos(QStringLiteral("BD"))), 0);
    EXPECT_FALSE(QFile::exists(DirectorioEmpresaActual + QStringLiteral("SALIDA.TXT")))
        << "only the installation that asks for it gets the bank's file";
}

TEST_P(ImpresionDeMovimientos, LaBoletaLargaLlevaElTransporteALaHojaSiguiente)
{
    // Sixty values of 10 make the 600 of the debit. Their consecutive numbers show in the printed
    // text which value fell on which sheet.
    linea(QStringLiteral("BD"), 1, QStringLiteral("BCO"), QStringLiteral("D"), 600);
    for (int i = 1; i <= 60; ++i)
        linea(QStringLiteral("BD"), i + 1, QStringLiteral("VAL"), QStringLiteral("H"), 10,
              QStringLiteral("0000%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("011"));
    const QStringList lineas = impreso(datos(QStringLiteral("BD")));
    // Two full sheets of 72 lines. An ASSERT, since the checks below index lines of both sheets.
    ASSERT_EQ(lineas.size(), 144);
    // 57 values fill the first sheet up to the transport; the page of 72 lines is fed.
    EXPECT_TRUE(lineas[64].startsWith(QLatin1String("CH 00000057")));
    EXPECT_EQ(lineas[65], QString(55, QLatin1Char(' ')) + QString(15, QLatin1Char('=')));
    // The amount carried over is that of the sheet just filled, 57 values of 10.
    EXPECT_EQ(lineas[66], QStringLiteral("TRANSPORTE") + QString(45, QLatin1Char(' ')) +
                              QStringLiteral("         570,00"));
    for (int i = 67; i < 72; ++i)
        EXPECT_TRUE(lineas[i].isEmpty()) << i;
    EXPECT_TRUE(lineas[72].startsWith(QLatin1String("FERRETERIA DEL SUR SA")));
    EXPECT_TRUE(lineas[73].endsWith(QLatin1String("Pagina: 2")));
    // The second sheet's first value is at 78 - 72 = 6, two lines higher than on the first sheet,
    // where the values start at 8. The account's name and the blank after it are not repeated.
    EXPECT_TRUE(lineas[78].startsWith(QLatin1String("CH 00000058")));
    // The total is that of the whole slip, the 570 carried over plus the three values of this
    // sheet, and not the sheet's own 30.
    EXPECT_EQ(lineas[82], QStringLiteral("TOTAL GENERAL") + QString(42, QLatin1Char(' ')) +
                              QStringLiteral("         600,00"));

    // On a page printer the sheets are pages of their own, with nothing after the last.
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Boletas PDF"));
    // The listing is opened by hand, which avoids the options window and allows the PDF's name to
    // be fixed before anything is printed.
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    r.PDFArchivo = QStringLiteral("boleta");
    EXPECT_TRUE(ImpresionMovimientoFondos::Imprimo(r, datos(QStringLiteral("BD"))));
    RutinasImpresion::PreparoImpresoraWindows(r, false);
    const QString texto = TextoDePdf(carpeta + QStringLiteral("boleta.pdf"));
    // The extracted text separates pages with a form feed. Empty pieces are dropped so that a form
    // feed after the last page does not count as a page.
    const QStringList hojas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(hojas.size(), 2) << texto.toStdString();
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Pagina: 1")));
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("TRANSPORTE")));
    EXPECT_TRUE(hojas[1].contains(QStringLiteral("Pagina: 2")));
    EXPECT_TRUE(hojas[1].contains(QStringLiteral("CH 00000060")));
    EXPECT_TRUE(hojas[1].contains(QStringLiteral("TOTAL GENERAL")));
}

// A printer at the end of a FIFO that reads slowly and stays at its port between jobs: each
// attempt reaches it whole, byte for byte as a port file gets the slip, however long the printer
// keeps the listing waiting.
TEST_P(ImpresionDeMovimientos, UnaImpresoraQueLeeDespacioRecibeLaBoletaEnteraEnCadaIntento)
{
    linea(QStringLiteral("BD"), 1, QStringLiteral("BCO"), QStringLiteral("D"), 600);
    for (int i = 1; i <= 60; ++i)
        linea(QStringLiteral("BD"), i + 1, QStringLiteral("VAL"), QStringLiteral("H"), 10,
              QStringLiteral("0000%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("011"));
    // The slip is printed first to the ordinary port file, which then serves as the pattern for
    // the slow printer. Its 144 lines confirm that the pattern is complete.
    ASSERT_EQ(impreso(datos(QStringLiteral("BD"))).size(), 144);
    QByteArray boleta;
    {
        // Read as raw bytes, without decoding, because the comparison with what the FIFO received
        // is byte for byte.
        QFile archivo(m_puerto);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        boleta = archivo.readAll();
    }

    const QString fifo = m_dir.filePath(QStringLiteral("impresora"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("03"), QStringLiteral("Port"), fifo);
    // The reading end is set up before anything is printed: a FIFO opened for writing with no
    // reader blocks, or fails when opened without blocking.
    ExtremoDelPuerto impresora(fifo);
    ASSERT_GT(impresora.capacidad(), 0);
    // A slip smaller than the pipe would be taken by its buffer at once, and the slow reading
    // would never make the writer wait.
    ASSERT_GT(boleta.size(), impresora.capacidad()) << "the slip does not fit in the pipe";
    // The options window would otherwise wait for a user; pressing its accept button as it appears
    // lets ListaOPRC go on.
    alMostrarse<FRMSalida>(
        [](FRMSalida *v) { v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click(); });
    // The replies are taken in this order: No to the first "Impresión correcta ?" causes a second
    // printing, and Si ends the loop.
    dialogos.respondo(Respuesta::No);
    dialogos.respondo(Respuesta::Si);
    ImpresionMovimientoFondos::ListaOPRC(datos(QStringLiteral("BD")));
    const QByteArray recibido = impresora.recibido();
    EXPECT_EQ(recibido, boleta + boleta) << "both attempts, whole";
    // Decoding back into lines gives 2 x 144 = 288, so nothing was lost or doubled where one
    // attempt joins the next.
    const QStringList lineas = CodePage::lineasDesdeWindows(recibido);
    ASSERT_EQ(lineas.size(), 288);
    // The number is the offset of each attempt's first line. Adding 82 reaches the grand total, at
    // the same place as in the test of the long slip.
    for (const int hoja : {0, 144}) {
        EXPECT_TRUE(
            lineas[hoja + 1].startsWith(QLatin1String("BOLETA DE DEPOSITO BD-0001-00000042")));
        EXPECT_EQ(lineas[hoja + 82], QStringLiteral("TOTAL GENERAL") +
                                         QString(42, QLatin1Char(' ')) +
                                         QStringLiteral("         600,00"));
    }
    // One question per attempt and no other message. A write that gave up while the printer was
    // slow would have added an error dialog here.
    ASSERT_EQ(dialogos.mostrados().size(), 2) << "no output failure";
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        EXPECT_EQ(m.texto, QStringLiteral("Impresión correcta ?"));
}

// The "SKEW" bank's file: one record per deposited value, rewritten by every attempt that the
// user did not take as correct.
TEST_P(ImpresionDeMovimientos, ElArchivoDelBancoSeReescribeEnCadaIntento)
{
    // Any other installation prints the slip without the file, as the test of the short slip
    // checks. TearDown clears the code afterwards.
    DatosGenerales.NMOD = QStringLiteral("SKEW");
    linea(QStringLiteral("BD"), 1, QStringLiteral("BCO"), QStringLiteral("D"), 1334.5);
    linea(QStringLiteral("BD"), 2, QStringLiteral("VAL"), QStringLiteral("H"), 1234.5,
          QStringLiteral("000012345678"), QStringLiteral("011"), QDate(2026, 4, 15));
    linea(QStringLiteral("BD"), 3, QStringLiteral("VAL"), QStringLiteral("H"), 100,
          QStringLiteral("000000004567"), QStringLiteral("007"));
    // Counted by the handler below, which captures the counter by reference, to tell a window
    // shown for each attempt from one shown for the whole job.
    int opciones = 0;
    alMostrarse<FRMSalida>([&](FRMSalida *v) {
        ++opciones;
        v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    dialogos.respondo(Respuesta::No);
    dialogos.respondo(Respuesta::Si);
    ImpresionMovimientoFondos::ListaOPRC(datos(QStringLiteral("BD")));
    EXPECT_EQ(opciones, 1) << "the printer is chosen once";
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    for (const Dialogos::Mensaje &m : dialogos.mostrados()) {
        EXPECT_EQ(m.texto, QStringLiteral("Impresión correcta ?"));
        EXPECT_EQ(m.titulo, QStringLiteral("Movimientos de Fondos"));
    }
    QFile archivo(DirectorioEmpresaActual + QStringLiteral("SALIDA.TXT"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // Each record takes 47 characters and a line end. The last 25 are the due date, in ten places
    // left blank when there is none, and the amount, in 15 places filled with zeros and with a
    // decimal point: 1234.50 gives 000000001234.50. Two attempts ran and there are just two
    // records, so the second rewrote the file instead of adding to it.
    EXPECT_EQ(archivo.readAll(), QByteArray("0209051201100012345678"
                                            "15/04/2026000000001234.50\r\n"
                                            "0209051200700000004567"
                                            "          000000000100.00\r\n"));
    EXPECT_EQ(recibido().size(), 72) << "the printer got the last attempt only";
}

// A bank's file that the disk cannot take whole is said so, and no part of it is left for the
// bank: neither the records that fitted nor the file of an earlier slip.
TEST_P(ImpresionDeMovimientos, UnArchivoDelBancoQueNoSePuedeGrabarEnteroSeAvisaYNoQueda)
{
    DatosGenerales.NMOD = QStringLiteral("SKEW");
    linea(QStringLiteral("BD"), 1, QStringLiteral("BCO"), QStringLiteral("D"), 1334.5);
    linea(QStringLiteral("BD"), 2, QStringLiteral("VAL"), QStringLiteral("H"), 1234.5,
          QStringLiteral("000012345678"), QStringLiteral("011"), QDate(2026, 4, 15));
    linea(QStringLiteral("BD"), 3, QStringLiteral("VAL"), QStringLiteral("H"), 100,
          QStringLiteral("000000004567"), QStringLiteral("007"));
    const QString ruta = DirectorioEmpresaActual + QStringLiteral("SALIDA.TXT");
    {
        // A file from an earlier deposit is put there on purpose. If the new one failed and this
        // stayed, the bank could be sent the wrong deposit.
        QFile anterior(ruta);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("02090512011000000999990101202600000000000.01\r\n");
    }
    // The printer writes where files have no size limit; the company folder takes 60 bytes
    // of a file at most, as a full disk would.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("03"), QStringLiteral("Port"),
                                             QStringLiteral("/dev/null"));
    // Imprimo is called without ListaOPRC, so the options and the question about the result do not
    // appear. The warning about the file is then the one dialog expected.
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("03");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    rlimit antes{};
    // The present limit is read first, both to restore it and to keep its hard value in the copy.
    // Lowering the hard limit could not be undone by a process without privileges.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    rlimit corto = antes;
    // The first record takes 49 bytes with its line end and fits; the second would reach 98. The
    // failure so comes with one whole record and part of another already written.
    corto.rlim_cur = 60;
    // Going over the limit sends SIGXFSZ, which by default ends the process. Ignored, it turns
    // into a write that fails with an error the program can handle.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
    // The answer is kept and checked later: between setting the limit and restoring it there must
    // be no assertion that could return and leave the whole test run with 60-byte files.
    const bool impreso = ImpresionMovimientoFondos::Imprimo(r, datos(QStringLiteral("BD")));
    // Restored before anything else is done, since the limit holds for every regular file the
    // process writes, those of later tests included.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
    RutinasImpresion::PreparoImpresoraWindows(r, false);
    EXPECT_TRUE(impreso) << "the slip itself was printed";
    // One message, although a record had gone in before the failure: the warning is about the file
    // as a whole, not about each record.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().front().texto.startsWith(
        QStringLiteral("No se pudo grabar el archivo ") + ruta))
        << dialogos.mostrados().front().texto.toStdString();
    EXPECT_EQ(dialogos.mostrados().front().titulo, QStringLiteral("Movimientos de Fondos"));
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST_P(ImpresionDeMovimientos, LoQueElFormularioNoImprimeSeAvisaAntesDeImprimir)
{
    // 45 debits against a form that takes 40 leave out the 5 lines the message must name. The
    // single credit of 45 balances them.
    for (int i = 1; i <= 45; ++i)
        linea(QStringLiteral("OP"), i, QStringLiteral("PROV000123"), QStringLiteral("D"), 1);
    linea(QStringLiteral("OP"), 46, QStringLiteral("CAJA"), QStringLiteral("H"), 45);
    // Should the output options show, they are closed (and the test fails); the guard goes
    // with the test.
    bool opciones = false;
    // Declared after the flag that its handler writes, so the timer is destroyed first and cannot
    // touch a variable that no longer exists.
    QTimer guardia;
    QObject::connect(&guardia, &QTimer::timeout, [&opciones] {
        // The cast gives null for any other active window, so the guard closes the output options
        // and nothing else. Without it, a wrongly shown modal window would hang the test instead
        // of failing it.
        if (auto *v = qobject_cast<FRMSalida *>(QApplication::activeModalWidget())) {
            opciones = true;
            v->reject();
        }
    });
    guardia.start(10);
    dialogos.respondo(Respuesta::No);
    ImpresionMovimientoFondos::ListaOPRC(datos(QStringLiteral("OP")));
    // One dialog in all: after No, neither the question about the result nor any printer message
    // may follow.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("5 renglones del movimiento no entran en el formulario y no se "
                             "imprimirán.\nDesea imprimir igual?"));
    // The safe choice is the default, so pressing Enter without reading does not print an
    // incomplete voucher.
    EXPECT_EQ(dialogos.mostrados().front().porDefecto, Respuesta::No);
    EXPECT_FALSE(opciones) << "answered No: no printer is asked for";
    // Nothing was printed earlier in this test, so the absence of the port's file shows that the
    // job did not even start.
    EXPECT_FALSE(QFile::exists(m_puerto));
}

// Preprinted forms take no boxes, no company lines and no amount in words, and reserve 32
// lines for the counter side; one installation keeps a receipt's debits on the counter side.
TEST_P(ImpresionDeMovimientos, LasInstalacionesCambianElFormulario)
{
    linea(QStringLiteral("RC"), 1, QStringLiteral("VAL"), QStringLiteral("D"), 100,
          QStringLiteral("000012345678"), QStringLiteral("011"), kFechaImpresa);
    linea(QStringLiteral("RC"), 2, QStringLiteral("CAJA"), QStringLiteral("H"), 100);
    const Datos d = datos(QStringLiteral("RC"));
    // Both codes must give the same form. SCOPED_TRACE adds the code to any failure, which would
    // otherwise not say which of the two rounds broke.
    for (const char *codigo : {"VOTH", "MIRD"}) {
        SCOPED_TRACE(codigo);
        DatosGenerales.NMOD = QString::fromLatin1(codigo);
        const QStringList lineas = impreso(d);
        // The longer detail takes its place from the feed, so each of the two copies still
        // measures 72 lines.
        ASSERT_EQ(lineas.size(), 144) << "32 detail lines and their feed, twice";
        const QString todo = lineas.join(QLatin1Char('\n'));
        EXPECT_FALSE(todo.contains(QLatin1Char('|')));
        EXPECT_FALSE(todo.contains(QStringLiteral("FERRETERIA")));
        EXPECT_FALSE(todo.contains(QStringLiteral("Recibi")));
        EXPECT_FALSE(todo.contains(QStringLiteral("Firma")));
        EXPECT_TRUE(lineas[0].isEmpty());
        EXPECT_TRUE(lineas[3].startsWith(QLatin1String("  Lanus 1824")));
        // Index 17 is the first detail line here as in the boxed form. The bars have become blanks
        // and the columns have not moved, which a preprinted sheet needs for the text to fall into
        // its boxes.
        EXPECT_EQ(lineas[17],
                  QStringLiteral(" CAJA         Caja Central        100,00 345678 BANCO "
                                 "NACION            100,00"));
    }
    DatosGenerales.NMOD = QStringLiteral("BILT");
    const QStringList lineas = impreso(d);
    // The sides are exchanged with respect to the standard receipt: the debit VAL goes to the
    // left, with its name cut to 12 characters, and the credit CAJA to the right. The boxes stay.
    EXPECT_EQ(lineas[17], QStringLiteral("|VAL          Valores en C        100,00|       Caja "
                                         "Central            100,00|"));
}

// A direct printer whose output fails ends the job and the printing: nothing more is asked.
TEST_P(ImpresionDeMovimientos, UnaFallaDeLaImpresoraDirectaTerminaLaImpresion)
{
    linea(QStringLiteral("BD"), 1, QStringLiteral("BCO"), QStringLiteral("D"), 10);
    linea(QStringLiteral("BD"), 2, QStringLiteral("VAL"), QStringLiteral("H"), 10,
          QStringLiteral("000012345678"), QStringLiteral("011"));
    // On Linux /dev/full can be opened like a printer but refuses every write for lack of space,
    // so the failure comes while printing and not on opening.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("03"), QStringLiteral("Port"),
                                             QStringLiteral("/dev/full"));
    alMostrarse<FRMSalida>(
        [](FRMSalida *v) { v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click(); });
    ImpresionMovimientoFondos::ListaOPRC(datos(QStringLiteral("BD")));
    // The single message is the output error. Had the job gone on, "Impresión correcta ?" would
    // have come after it and the count would be two.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().titulo, QStringLiteral("Error en Salida"));
    EXPECT_EQ(dialogos.mostrados().front().botones, Dialogos::Botones::ReintentarCancelar);

    // A page that the printer refuses to begin (its font code cannot be sent) stops the
    // printing there: no line is sent to a page that did not begin.
    dialogos.olvido();
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("03");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    r.FuenteComprimida = QStringLiteral("\x1b"
                                        "P");
    // The false answer is how the caller learns that the page did not begin.
    EXPECT_FALSE(ImpresionMovimientoFondos::Imprimo(r, datos(QStringLiteral("BD"))));
    RutinasImpresion::PreparoImpresoraWindows(r, false);
    // The title tells the two failures apart: this one belongs to the start of the page, while the
    // one above belongs to the output of lines. A line sent after the refusal would have added a
    // second message.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().titulo, QStringLiteral("Encabezado Impresión"));
}

TMOX_MOTORES_DE_PRUEBA(ImpresionDeMovimientos);

} // namespace
