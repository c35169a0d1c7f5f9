// What each operation sends, model group by model group, and what it takes from the answers:
// the driver runs whole against a printer in memory.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "FiscalEpson.h"
#include "ImpresoraEnMemoria.h"
#include "LlamadaFiscal.h"
#include "NombresDePrueba.h"
#include "Registro.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the driver's operations against a printer in memory and checks the packets sent, the
// numbers taken and the messages shown. A LlamadaFiscal holds the voucher's slots and is called
// with an operation letter: "S" opens the port, printing operations follow and "P" releases it.
// ImpresoraEnMemoria answers with prepared fields and status words and keeps the packets;
// legibles() writes them with a bar between fields and unprintable bytes as hexadecimal in angle
// brackets. Company data and the port are global, so the fixture resets both after a test.
const QString kFS = QStringLiteral("|");

class SecuenciasFiscales : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        Registry::GraboRegistro(QStringLiteral("Impresora Fiscal"), QStringLiteral("Espera"),
                                QStringLiteral("0.2"));
        // The closing slash is needed because file names are appended to this text directly; the
        // driver's log then lands in m_dir, where bitacora() reads it.
        DirectorioEmpresaActual = m_dir.path() + QLatin1Char('/');
    }
    // Some cases fill the global company data and article structure. Left in place, they would add
    // heading lines and pad article codes in the cases that follow.
    void TearDown() override
    {
        DatosGenerales.EstructuraArticulos.clear();
        for (QString *g : {&DatosGenerales.Direccion, &DatosGenerales.Localidad, &DatosGenerales.Cp,
                           &DatosGenerales.Telefonos})
            g->clear();
        FiscalEpson::Modulo().CierroPuerto();
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
    }
    QStringList textos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
    // Gives an empty text when the log does not exist, so a test that expects entries fails on its
    // comparison and not on the file.
    QString bitacora() const
    {
        QFile f(m_dir.filePath(QStringLiteral("Tmox7.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    ImpresoraEnMemoria impresora;
    DialogosDePrueba dialogos;
};

// One row of the packet table: who prints, which operation is tested, and what must come out. The
// operation runs alone after "S", so preparo has to supply whatever earlier operations would have
// left in the slots.
struct Caso
{
    const char *nombre;
    const char *marca;
    const char *modelo;
    const char *operacion;
    const char *tipo;
    const char *letra;
    // Runs after the common slots are filled and before "S", so it can replace those values and
    // have answers ready for what "S" itself asks. It may be empty.
    std::function<void(LlamadaFiscal &, ImpresoraEnMemoria &)> preparo;
    QStringList paquetes;
    // What the texts slot 0 and the voucher slot 5 hold afterwards.
    const char *texto0 = "";
    // Both default to empty, and that is checked too: a row that leaves them out states that no
    // number is taken.
    const char *comprobante5 = "";
};

class PaquetesPorGrupo : public SecuenciasFiscales, public testing::WithParamInterface<Caso>
{
};

TEST_P(PaquetesPorGrupo, TheOperationSendsThesePacketsAndTakesTheNumberFromTheAnswer)
{
    const Caso &c = GetParam();
    // The printer in memory must speak the family of the brand under test, or "S" would already
    // fail.
    impresora.biblioteca = QLatin1String(c.marca) != QLatin1String("EPSON");
    LlamadaFiscal llamada(QLatin1String(c.marca), QLatin1String(c.modelo));
    llamada.comprobante(QLatin1String(c.tipo), QLatin1String(c.letra));
    llamada.textos[1] = QStringLiteral("C001");
    llamada.textos[2] = QStringLiteral("Juan Perez");
    llamada.textos[3] = QStringLiteral("Calle 1");
    llamada.textos[4] = QStringLiteral("1000");
    llamada.textos[5] = QStringLiteral("CABA");
    llamada.textos[6] = QStringLiteral("BA");
    if (c.preparo)
        c.preparo(llamada, impresora);
    ASSERT_TRUE(llamada(QStringLiteral("S"))) << textos().join(" / ").toStdString();
    // Drops the packets of "S", so that the expected list holds those of the tested operation
    // alone.
    impresora.recibidos.clear();
    const bool bien = llamada(QLatin1String(c.operacion));
    EXPECT_TRUE(bien) << textos().join(" / ").toStdString();
    // The whole list is compared, so an extra packet, a lost one or a change of order fails the
    // row.
    EXPECT_EQ(impresora.legibles(), c.paquetes);
    EXPECT_EQ(llamada.textos[0], QLatin1String(c.texto0));
    EXPECT_EQ(llamada.datos[5], QLatin1String(c.comprobante5));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << textos().join(" / ").toStdString();
}

// An empty heading line of this group is sent as 40 blanks. The address line is filled to the same
// width: its 20 characters get 20 blanks.
const QString kBlancos40(40, QLatin1Char(' '));

INSTANTIATE_TEST_SUITE_P(
    Fiscal, PaquetesPorGrupo,
    testing::Values(
        Caso{"H4DeliveryNoteBWithThreeCopies",
             "HASAR",
             "SMH/P-320F",
             "A",
             "RE",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &i) {
                 l.r.FiscalValor[3] = 1;
                 // Three copies take one close, 0x81, and two repeats, 0x99: the close itself
                 // prints the first.
                 l.r.FiscalValor[4] = 3;
                 // The eight digits answered to the close are joined to "0001", which gives
                 // 000100000004 in both slots.
                 i.textos[0x81] = QStringLiteral("00000004");
             },
             {QStringLiteral("<81>"), QStringLiteral("<99>"), QStringLiteral("<99>")},
             "000100000004",
             "000100000004"},
        Caso{"H2InvoiceWithoutDiscountSendsNoDiscount",
             "HASAR",
             "SMH/P-615F",
             "A",
             "FC",
             "B",
             [](LlamadaFiscal &, ImpresoraEnMemoria &i) {
                 i.textos['E'] = QStringLiteral("00000124");
             },
             {QStringLiteral("D| |0.00|T|0"), QStringLiteral("E"), QStringLiteral("]|9| "),
              QStringLiteral("]|10| "), QStringLiteral("]|11| "), QStringLiteral("]|12| ")},
             "000100000124",
             "000100000124"},
        Caso{"H2DeliveryNoteKeepsItsDiscountOut",
             "HASAR",
             "SMH/P-615F",
             "A",
             "RE",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 // The 50 in this slot makes an invoice send a "T" packet, but a delivery note
                 // sends none, and its payment line carries the 200 of totales[0] and not the 150
                 // of totales[10]. No answer is prepared for "E", so both number slots stay empty.
                 l.totales[4] = 50;
                 l.totales[0] = 200;
                 l.totales[10] = 150;
             },
             {QStringLiteral("D|RECIBIDO|200.00|T|0"), QStringLiteral("E"), QStringLiteral("]|9| "),
              QStringLiteral("]|10| "), QStringLiteral("]|11| "), QStringLiteral("]|12| ")}},
        Caso{"H2InvoiceWithDiscountAndPerceptions",
             "HASAR",
             "SMH/P-615F",
             "A",
             "FC",
             "A",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 // Three amounts give three packets ahead of the payment: the discount of 5 as
                 // "T", the 2.5 as "a" and the 3 with its province name as a perception line.
                 l.totales[4] = 5;
                 l.totales[7] = 2.5;
                 l.totales[47] = 3;
                 l.textos[32] = QStringLiteral("Buenos Aires");
                 // This 100 is below the 120 of totales[10] and goes out as -100.00, while the
                 // delivery note's 200, above its 150, keeps a positive sign.
                 l.totales[0] = 100;
                 l.totales[10] = 120;
             },
             {QStringLiteral("T|Descuento|5.00|m|0|S"), QStringLiteral("a|2.50"),
              QStringLiteral("`|**.**|IIBB Buenos Aires|3.00"),
              QStringLiteral("D|RECIBIDO|-100.00|T|0"), QStringLiteral("E"),
              QStringLiteral("]|9| "), QStringLiteral("]|10| "), QStringLiteral("]|11| "),
              QStringLiteral("]|12| ")}},
        Caso{"H2CreditNoteOpensAsAnInvoiceCuttingTheName",
             "HASAR",
             "SMH/P-615F",
             "O",
             "NC",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 // The name has 33 characters and this group sends 30, so it ends in "Alvar". The
                 // voucher is opened with the same "@" packet and "T" as an invoice.
                 l.textos[2] = QStringLiteral("Juan Perez de los Santos Alvarado");
             },
             {QStringLiteral("b|Juan Perez de los Santos Alvar|00000000000|C| "),
              QStringLiteral("]|9|Calle 1 1000 CABA BA") + QString(20, QLatin1Char(' ')),
              QStringLiteral("]|10|") + kBlancos40, QStringLiteral("]|11|Cliente:C001"),
              QStringLiteral("]|12|Vendedor:"), QStringLiteral("@|B|T")}},
        Caso{"H3CreditNoteOpensWithItsRelatedVoucherAndKeepsTheName",
             "HASAR",
             "SMH/P-715F",
             "O",
             "NC",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &i) {
                 // The same 33 characters pass whole in this group.
                 l.textos[2] = QStringLiteral("Juan Perez de los Santos Alvarado");
                 l.textos[38] = QStringLiteral("0001-00000010");
                 // Opening gives the number to datos[5] alone; textos[0] stays empty, as the row's
                 // blank first text shows.
                 i.textos[0x80] = QStringLiteral("00000008");
             },
             {QStringLiteral("b|Juan Perez de los Santos Alvarado|00000000000|C| |Calle 1 1000 "
                             "CABA BA"),
              QStringLiteral("<93>|1|<7F>"), QStringLiteral("<93>|1|0001-00000010"),
              QStringLiteral("<80>|S|S")},
             "",
             "000100000008"},
        Caso{"H3CreditNoteClosesWithItsOwnCommand",
             "HASAR",
             "SMH/P-715F",
             "A",
             "NC",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &i) {
                 // This is what opening the note would have left here, since the row starts at the
                 // close. The close is 0x81, where this brand's invoices in group H2 use "E".
                 l.datos[5] = QStringLiteral("000100000008");
                 i.textos[0x81] = QStringLiteral("00000008");
             },
             {QStringLiteral("<81>")},
             "000100000008",
             "000100000008"},
        Caso{"H1LegendAroundTheCloseKeepsTheClosingNumber",
             "HASAR",
             "SMH/P-614F",
             "A",
             "TQ",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &i) {
                 l.r.LeyendaFijaAlPie = QStringLiteral("Gracias");
                 l.r.LineaLeyendaFijaAlPie = QStringLiteral("9");
                 l.r.ComprobantesLeyendaFijaAlPie = QStringLiteral("ACB");
                 i.textos['E'] = QStringLiteral("00000077");
                 // The legend packets answer with a different number on purpose. The result must
                 // be the 77 of "E", although a later packet answered 99.
                 i.textos[']'] = QStringLiteral("00000099");
             },
             {QStringLiteral("D| |0.00|T|0"), QStringLiteral("]|9|Gracias"), QStringLiteral("E"),
              QStringLiteral("]|9| ")},
             "000100000077",
             "000100000077"},
        Caso{"H4ItemTwoDispatchLinesThenTwoOfTheSerials",
             "HASAR",
             "SMH/P-320F",
             "I",
             "FC",
             "A",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 // Article codes of one level of three: the code takes four columns.
                 DatosGenerales.EstructuraArticulos = QStringLiteral("13");
                 // Two characters in a code of four columns, hence the two blanks before
                 // "Tornillo" in the item packet.
                 l.textos[1] = QStringLiteral("A1");
                 l.textos[2] = QStringLiteral("Tornillo");
                 // The 30 D, a blank and the 30 E make 61 characters, cut at 50: the first line
                 // takes 30, the blank and 19 E, the second the 11 left over.
                 l.textos[13] = QString(30, QLatin1Char('D'));
                 l.textos[14] = QString(30, QLatin1Char('E'));
                 // These 250 characters would fill five lines of 50, but the item sends two and
                 // drops the rest.
                 l.textos[19] = QString(250, QLatin1Char('S'));
                 l.valores[2] = 2;
                 l.valores[4] = 21;
                 // The slot holds the amount of the line, not the unit price: 100 over 2 units is
                 // sent as 50.0000. With letter A the 21 rate travels beside it and is not added.
                 l.valores[23] = 100;
             },
             {QStringLiteral("A|") + QString(30, QLatin1Char('D')) + QLatin1Char(' ') +
                  QString(19, QLatin1Char('E')) + QStringLiteral("|0"),
              QStringLiteral("A|") + QString(11, QLatin1Char('E')) + QStringLiteral("|0"),
              QStringLiteral("A|") + QString(50, QLatin1Char('S')) + QStringLiteral("|0"),
              QStringLiteral("A|") + QString(50, QLatin1Char('S')) + QStringLiteral("|0"),
              QStringLiteral("B|A1  Tornillo|2.0000000000|50.0000|21.00|M|$0.00000000|0|B")}},
        Caso{"E1ItemThatSubtractsIsSentPositiveWithItsQualifier",
             "EPSON",
             "TM-300A/F",
             "I",
             "TQ",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 l.textos[2] = QStringLiteral("Tornillo");
                 // Both quantity and amount are negative. The packet carries them without sign, 2
                 // as 00002000 thousandths and 10 over 2 as 000000500 hundredths, and the
                 // subtraction is told by "m" in place of "M".
                 l.valores[2] = -2;
                 l.valores[4] = 21;
                 l.valores[23] = -10;
             },
             {QStringLiteral("B|Tornillo|00002000|000000500|2100|m|00000|00000000|"
                             "000000000000000")}},
        Caso{"E2LetterAItemPricesTaxedAndUntaxedByUnit",
             "EPSON",
             "TM-300AF+",
             "I",
             "FC",
             "A",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 l.textos[2] = QStringLiteral("Tornillo");
                 l.valores[2] = 2;
                 l.valores[4] = 21;
                 // Taxed and untaxed amounts are added before dividing by the quantity: 100 and 10
                 // over 2 units give 55.00, sent as 000005500.
                 l.valores[23] = 100;
                 l.valores[25] = 10;
             },
             {QStringLiteral("b|Tornillo|00002000|000005500|2100|M|00000|00000000|<7F>|<7F>|<7F>|"
                             "0000|000000000000000")}},
        Caso{"E4CloseWritesTheDueDateUnderTheCustomer",
             "EPSON",
             "LX-300F",
             "A",
             "FC",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &i) {
                 // The date goes on the fourth line, below the customer's code. All four lines are
                 // written before the close and cleared with 0x7F after it.
                 l.textos[18] = QStringLiteral("31/12/2026");
                 // The expected packets contain no request for 0x5B, so this answer has to be
                 // ready before "S" runs.
                 i.campos[0x5B] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                                   QStringLiteral("4"), QStringLiteral("4")};
                 // In this group the close is 0x65, and the first field of its answer is the
                 // number.
                 i.campos[0x65] = {QStringLiteral("00000125")};
             },
             {QStringLiteral("d| |0|T"), QStringLiteral("]|00011|<7F>"),
              QStringLiteral("]|00012|<7F>"), QStringLiteral("]|00013|C001"),
              QStringLiteral("]|00014|Vencimiento: 31/12/2026"), QStringLiteral("e|F|B|<7F>"),
              QStringLiteral("]|00011|<7F>"), QStringLiteral("]|00012|<7F>"),
              QStringLiteral("]|00013|<7F>"), QStringLiteral("]|00014|<7F>")},
             "000100000125",
             "000100000125"},
        Caso{"E4CreditNoteOpensWithoutANumber",
             "EPSON",
             "LX-300F+",
             "O",
             "NC",
             "B",
             [](LlamadaFiscal &, ImpresoraEnMemoria &i) {
                 // A form of 40 columns and 5 address lines.
                 i.campos[0x5B] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                                   QStringLiteral("40"), QStringLiteral("5")};
                 // The third field offers 200 in answer to the "*" request that follows the
                 // opening, yet the row expects no number: a credit note here does not take that
                 // value. The cancellation of a letter B invoice below does take it from the same
                 // field.
                 i.campos[0x2A] = {QString(), QString(), QStringLiteral("00000200")};
             },
             {QStringLiteral("`|N|C|B|1|F|17|I|F|Cliente: C001|Juan Perez|DNI|00000000000|N|"
                             "Calle 1|1000 - CABA|BA|<7F>|<7F>|C"),
              QStringLiteral("*|A")}},
        Caso{"H2ItemPricesTaxedAndUntaxedByUnitWithItsCoefficient",
             "HASAR",
             "SMH/P-615F",
             "I",
             "FC",
             "A",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 // The text is cut to 20 characters, which leaves "Tornillo de cabeza h".
                 l.textos[2] = QStringLiteral("Tornillo de cabeza hexagonal");
                 l.valores[2] = 2;
                 l.valores[4] = 21;
                 l.valores[20] = 10;
                 l.valores[23] = 100;
                 // As in the framed group, the 10 joins the 100 before the division by 2 and gives
                 // 55.00, here with a decimal point. The coefficient 0.90909091 is 1 over 1.1 at
                 // eight decimals.
                 l.valores[25] = 10;
             },
             {QStringLiteral("B|Tornillo de cabeza h|2.000|55.00|21.00|M|+0.90909091|0|B")}},
        Caso{"H2CancellationOfLetterAWithoutItsNumberTakesNone",
             "HASAR",
             "SMH/P-615F",
             "C",
             "FC",
             "A",
             [](LlamadaFiscal &, ImpresoraEnMemoria &i) {
                 // The last of letters B and C answers; the column of letter A is blank.
                 i.textos['*'] = QStringLiteral("00000050");
             },
             {QStringLiteral("D| |0.00|C|0"), QStringLiteral("*"), QStringLiteral("]|9| "),
              QStringLiteral("]|10| "), QStringLiteral("]|11| "), QStringLiteral("]|12| ")}},
        Caso{"H4InvoiceOpensWithTheCompanysLinesAndItsDeliveryNote",
             "HASAR",
             "SMH/P-320F",
             "O",
             "FC",
             "A",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &i) {
                 DatosGenerales.Direccion = QStringLiteral("Av. Rivadavia 1234");
                 DatosGenerales.Localidad = QStringLiteral("CABA");
                 DatosGenerales.Cp = QStringLiteral("C1033");
                 DatosGenerales.Telefonos = QStringLiteral("4444-5555");
                 l.r.Recuadro = 1;
                 l.textos[16] = QStringLiteral("Contado");
                 l.textos[18] = QStringLiteral("31/12/2026");
                 l.textos[21] = QStringLiteral("P12");
                 // The delivery note uses the same clear-then-write pair of 0x93 packets as the
                 // credit note's related voucher, and goes before "@" opens the invoice.
                 l.textos[22] = QStringLiteral("R0001-00000005");
                 l.textos[26] = QStringLiteral("Gomez");
                 l.textos[45] = QStringLiteral("555");
                 // The answer to "@" fills datos[5] when the invoice opens; textos[0] remains
                 // empty.
                 i.textos[0x40] = QStringLiteral("00000077");
             },
             {QStringLiteral("d|7|P"),
              QStringLiteral("b|Juan Perez|00000000000|C| |Calle 1 1000 CABA BA"),
              QStringLiteral("]|1|Av. Rivadavia 1234 CABA (C1033)"),
              QStringLiteral("]|2|4444-5555"),
              QStringLiteral("]|3|Condicion de Venta:Contado   Vencimiento:31/12/2026"),
              QStringLiteral("]|4|Vendedor:Gomez   Pedido:P12"),
              QStringLiteral("]|5|Cliente:C001   Tel.:555"), QStringLiteral("<93>|1|<7F>"),
              QStringLiteral("<93>|1|R0001-00000005"), QStringLiteral("@|A|S")},
             "",
             "000100000077"},
        Caso{"H4CancellationClearsItsLinesAndTheRelatedVoucher",
             "HASAR",
             "SMH/P-320F",
             "C",
             "FC",
             "B",
             [](LlamadaFiscal &, ImpresoraEnMemoria &i) {
                 // The cancel itself answers with the number it used up, so both slots take 33.
                 // The packets after it wipe the heading and foot lines and the related voucher,
                 // which would otherwise show up on the next one.
                 i.textos[0x98] = QStringLiteral("00000033");
             },
             {QStringLiteral("<98>"), QStringLiteral("]|4| "), QStringLiteral("]|5| "),
              QStringLiteral("]|11| "), QStringLiteral("]|12| "), QStringLiteral("]|13| "),
              QStringLiteral("]|14| "), QStringLiteral("<93>|1|<7F>")},
             "000100000033",
             "000100000033"},
        Caso{"E1TicketClosesWithItsPaymentAndTakesItsNumber",
             "EPSON",
             "TM-300A/F",
             "A",
             "TQ",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &i) {
                 // The framed brand writes amounts in hundredths without a point: 121 becomes
                 // 12100.
                 l.totales[0] = 121;
                 l.totales[10] = 121;
                 i.campos[0x45] = {QStringLiteral("00000301")};
             },
             {QStringLiteral("D|RECIBIDO|12100|T"), QStringLiteral("E")},
             "000100000301",
             "000100000301"},
        Caso{"E2InvoiceOpensWithTheBuyerAndItsDeliveryNote",
             "EPSON",
             "TM-T285F",
             "O",
             "FC",
             "A",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 l.datos[2] = QStringLiteral("01");
                 // The delivery note travels inside the opening packet, where the library brand's
                 // slip printer needs packets of its own. The opening has no number prepared, so
                 // both number slots stay empty.
                 l.textos[22] = QStringLiteral("R-5");
             },
             {QStringLiteral("`|T|C|A|1|P|17|I|I|Juan Perez|<7F>|DNI|00000000000|N|Calle 1 1000 "
                             "CABA BA|<7F>|<7F>|R-5|<7F>|C")}},
        Caso{"E3CreditNoteOpensWithTheVoucherItAppliesTo",
             "EPSON",
             "TM-U950F",
             "O",
             "NC",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &) {
                 // The related voucher takes the same position in the packet that the delivery
                 // note has in the invoice of group E2.
                 l.textos[38] = QStringLiteral("0001-00000010");
             },
             {QStringLiteral("`|M|C|B|1|P|17|I|F|Juan Perez|<7F>|DNI|00000000000|N|Calle 1 1000 "
                             "CABA BA|<7F>|<7F>|0001-00000010|<7F>|C")}},
        Caso{"E4ItemOfABuiltDescriptionGoesInLinesOfTwentyOnAFormOfWidthOne",
             "EPSON",
             "LX-300F",
             "I",
             "FC",
             "B",
             [](LlamadaFiscal &l, ImpresoraEnMemoria &i) {
                 // The fourth field is the form's width. With 1 the item's description is split
                 // into lines of 20.
                 i.campos[0x5B] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                                   QStringLiteral("1"), QStringLiteral("4")};
                 // A lone point stands for a description built from the other texts: the dispatch,
                 // a blank and the serials.
                 l.textos[2] = QStringLiteral(".");
                 // A line feed typed into the dispatch reaches the printer as a blank.
                 l.textos[13] = QStringLiteral("DESPACHO\n123");
                 // The dispatch takes 12 characters and the blank one, so 7 of the 60 fit in the
                 // first line of 20. Two more lines take 40, and the last 13 are not sent.
                 l.textos[19] = QString(60, QLatin1Char('S'));
                 l.textos[29] = QStringLiteral("L7");
                 l.valores[2] = 1;
                 l.valores[4] = 21;
                 // For letter B the price includes the tax: 100 and 21 percent make 121.00, sent
                 // as 000012100.
                 l.valores[23] = 100;
             },
             {QStringLiteral("\\|Q|L"),
              QStringLiteral("b|DESPACHO 123 SSSSSSS|00001000|000012100|2100|M|00000|00000000|") +
                  QString(20, QLatin1Char('S')) + QLatin1Char('|') + QString(20, QLatin1Char('S')) +
                  QStringLiteral("|L7 - DESPACHO 123|0000|000000000000000")}},
        Caso{"E2CancellationReadsTheLastNumber",
             "EPSON",
             "TM-T285F",
             "C",
             "FC",
             "B",
             [](LlamadaFiscal &, ImpresoraEnMemoria &i) {
                 // The cancel packet gives no number, so the driver asks with "*" afterwards and
                 // takes the third field of the answer.
                 i.campos[0x2A] = {QString(), QString(), QStringLiteral("00000200")};
             },
             {QStringLiteral("d|Decripcion|0000000001|C"), QStringLiteral("*|A")},
             "000100000200",
             "000100000200"}),
    NombreDeCaso());

// The voucher is refused from brand, model, type and letter alone. The printer in memory could be
// opened here, so the count of openings at 0 shows that the driver never tried.
TEST_F(SecuenciasFiscales, ModelsThatCannotPrintTheVoucherRefuseItBeforeAnyPortOpens)
{
    struct Rechazo
    {
        const char *marca;
        const char *modelo;
        const char *tipo;
        const char *letra;
        const char *mensaje;
    };
    const Rechazo rechazos[] = {
        {"HASAR", "SMH/P-614F", "FC", "A", "Esta Impresora Fiscal no soporta tique factura 'A'"},
        {"EPSON", "TM-2000AF", "FC", "A", "Esta Impresora Fiscal no soporta tique factura 'A'"},
        {"HASAR", "SMH/P-715F", "RE", "B",
         "Esta Impresora Fiscal no soporta la emisión de Remitos"},
        {"EPSON", "LX-300F", "NC", "B",
         "Esta Impresora Fiscal no soporta la emisión de Remitos o Notas de Credito"},
    };
    for (const Rechazo &x : rechazos) {
        dialogos.olvido();
        LlamadaFiscal l(QLatin1String(x.marca), QLatin1String(x.modelo));
        l.comprobante(QLatin1String(x.tipo), QLatin1String(x.letra));
        EXPECT_FALSE(l(QStringLiteral("S"))) << x.modelo;
        // Exactly one message: the refusal is not followed by a second, general error.
        EXPECT_EQ(textos(), QStringList{QString::fromUtf8(x.mensaje)}) << x.modelo;
        EXPECT_EQ(dialogos.mostrados().value(0).titulo,
                  QLatin1String(x.marca) + QStringLiteral(" - ") + QLatin1String(x.modelo));
    }
    EXPECT_EQ(impresora.aperturas, 0);
    // A model of no group, or a brand of no family, does nothing at all.
    LlamadaFiscal otra(QStringLiteral("EPSON"), QStringLiteral("SMH/P-615F"));
    EXPECT_FALSE(otra(QStringLiteral("S")));
    EXPECT_EQ(impresora.aperturas, 0);
}

// The word "0880" has bits 7 and 11 set. The framed brand's table has a message for both, the
// library brand's shows one, so the same word is read through a different table for each brand.
TEST_F(SecuenciasFiscales, StatusBitsAreEachLoggedAndShownByTheBrandsTable)
{
    struct Marca
    {
        const char *marca;
        const char *modelo;
        QStringList textos;
    };
    const Marca marcas[] = {
        {"EPSON",
         "TM-300AF+",
         {QStringLiteral("Memoria fiscal llena"),
          QStringLiteral("Es necesario hacer un cierre de la jornada fiscal")}},
        {"HASAR", "SMH/P-615F", {QStringLiteral("Memoria fiscal llena, bloqueada o dada de baja")}},
    };
    for (const Marca &m : marcas) {
        // The log is removed between brands, so the count of descriptions below belongs to one
        // brand.
        QFile::remove(m_dir.filePath(QStringLiteral("Tmox7.log")));
        dialogos.olvido();
        impresora.biblioteca = QLatin1String(m.marca) != QLatin1String("EPSON");
        // Without bit 15 the framed link accepts this answer, so the failure of "S" comes from the
        // driver's own reading of the bits.
        impresora.estadoFiscal = QStringLiteral("0880");
        LlamadaFiscal l(QLatin1String(m.marca), QLatin1String(m.modelo));
        l.comprobante(QStringLiteral("FC"), QStringLiteral("B"));
        EXPECT_FALSE(l(QStringLiteral("S")));
        QStringList esperados;
        for (const QString &t : m.textos)
            esperados << QStringLiteral("Error en la impresora fiscal\n\n") + t;
        EXPECT_EQ(textos(), esperados) << m.marca;
        const QString log = bitacora();
        EXPECT_EQ(log.count(QStringLiteral("       Descripcion: ")), m.textos.size()) << m.marca;
        for (const QString &t : m.textos)
            EXPECT_TRUE(
                log.contains(QStringLiteral("       Descripcion: ") + t + QStringLiteral("\r\n")));
        // The entry also records the operation and the printer's settings, so an error in the log
        // can be traced without the dialog.
        EXPECT_TRUE(log.contains(QStringLiteral("       Operacion: S Marca: ") +
                                 QLatin1String(m.marca) + QStringLiteral(" Modelo: ") +
                                 QLatin1String(m.modelo) +
                                 QStringLiteral(" Puerto: COM2 CPI: 17")));
        // A failed "S" releases the port.
        EXPECT_EQ(l.r.ManejadorFiscal, -1);
        EXPECT_FALSE(impresora.puertoAbierto);
    }
    // Lower-case digits count as 0: "0a80" reports only bit 7.
    dialogos.olvido();
    // The loop ended on the library brand, so the printer has to be switched back to the framed
    // one.
    impresora.biblioteca = false;
    impresora.estadoFiscal = QStringLiteral("0a80");
    LlamadaFiscal l(QStringLiteral("EPSON"), QStringLiteral("TM-300AF+"));
    EXPECT_FALSE(l(QStringLiteral("S")));
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral("Error en la impresora fiscal\n\nMemoria fiscal llena")});
}

// An error in the middle of a voucher must not release the port, because the cancel has to go
// through it. The same course is checked for both families, with the command codes each one uses.
TEST_F(SecuenciasFiscales, APrinterErrorInAnItemLeavesTheVoucherOpenForACancel)
{
    for (const bool biblioteca : {true, false}) {
        dialogos.olvido();
        impresora.biblioteca = biblioteca;
        // The status words are kept by command, so a refusal set for one packet leaves the others
        // working. Emptied here, the second round starts without those of the first.
        impresora.estadosImpresora.clear();
        // Paper out: bit 15 of the printer's status word.
        impresora.estadosImpresora[biblioteca ? 'B' : 0x62] = QStringLiteral("C004");
        LlamadaFiscal l(biblioteca ? QStringLiteral("HASAR") : QStringLiteral("EPSON"),
                        biblioteca ? QStringLiteral("SMH/P-615F") : QStringLiteral("TM-300AF+"));
        l.comprobante(QStringLiteral("FC"), QStringLiteral("B"));
        l.valores[2] = 1;
        l.valores[23] = 10;
        ASSERT_TRUE(l(QStringLiteral("S")));
        ASSERT_TRUE(l(QStringLiteral("O"))) << textos().join(" / ").toStdString();
        EXPECT_FALSE(l(QStringLiteral("I")));
        EXPECT_EQ(textos(), QStringList{QStringLiteral("El comando se ejecuto incorrectamente")});
        // The port stays open after the failed item, in contrast to a failed "S".
        EXPECT_GE(l.r.ManejadorFiscal, 0);
        EXPECT_TRUE(impresora.puertoAbierto);
        // The same refusal on opening asks for the cancel.
        dialogos.olvido();
        // The first packet of an opening is "b" in the library brand and 0x60 in the framed one.
        // The code of "b", 0x62, is the item in the framed brand, so the two keys cannot be
        // exchanged.
        impresora.estadosImpresora[biblioteca ? 'b' : 0x60] = QStringLiteral("8000");
        EXPECT_FALSE(l(QStringLiteral("O")));
        EXPECT_EQ(textos(), (QStringList{QStringLiteral("El comando se ejecuto incorrectamente"),
                                         QStringLiteral("Se deberá Cancelar el Comprobante")}));
        EXPECT_TRUE(impresora.puertoAbierto);
        // The refusals are lifted before the cancel, which then succeeds and releases the port.
        impresora.estadosImpresora.clear();
        EXPECT_TRUE(l(QStringLiteral("C")));
        EXPECT_EQ(l.r.ManejadorFiscal, -1);
        EXPECT_FALSE(impresora.puertoAbierto);
        l(QStringLiteral("P"));
    }
}

// Two conditions must hold together: the brand of the library and a slip printer. The refused
// pairs at the end each meet one of them only.
TEST_F(SecuenciasFiscales, LogoAndCopiesCommandsGoOnlyToSlipPrintersOfTheLibrary)
{
    impresora.biblioteca = true;
    LlamadaFiscal l(QStringLiteral("HASAR"), QStringLiteral("SMH/P-320F"));
    ASSERT_TRUE(l(QStringLiteral("S")));
    // The leading "X" is not sent: the packet carries the text from the second character on.
    l.textos[0] = QStringLiteral("XLINEA DE LOGO");
    EXPECT_TRUE(l(QStringLiteral("L")));
    EXPECT_TRUE(l(QStringLiteral("B")));
    // The same slot now holds the number of copies, which "M" sends as the last field of "d|9|0".
    l.textos[0] = QStringLiteral("0");
    EXPECT_TRUE(l(QStringLiteral("M")));
    // The first packet belongs to "S" and is left out of the comparison.
    EXPECT_EQ(impresora.legibles().mid(1),
              (QStringList{QStringLiteral("<90>LINEA DE LOGO"), QStringLiteral("<91>"),
                           QStringLiteral("d|9|0")}));
    // A second "S" on the open port keeps it.
    EXPECT_TRUE(l(QStringLiteral("S")));
    EXPECT_EQ(impresora.aperturas, 1);
    l(QStringLiteral("P"));
    EXPECT_FALSE(impresora.puertoAbierto);

    // Emptied so that the final check sees only what the two refused printers sent, which must be
    // nothing.
    impresora.recibidos.clear();
    for (const auto &[marca, modelo] :
         {std::pair{"HASAR", "SMH/P-715F"}, std::pair{"EPSON", "LX-300F"}}) {
        LlamadaFiscal otra{QLatin1String(marca), QLatin1String(modelo)};
        for (const char *op : {"L", "B", "M"})
            EXPECT_FALSE(otra(QLatin1String(op))) << modelo << op;
    }
    EXPECT_TRUE(impresora.recibidos.isEmpty());
}

TEST_F(SecuenciasFiscales, AnEpsonPortThatDoesNotOpenSaysWhich)
{
    // The port is present but refuses to open, so the message has to name it and the handle must
    // stay at -1.
    impresora.abrible = false;
    LlamadaFiscal l(QStringLiteral("EPSON"), QStringLiteral("TM-300AF+"));
    l.comprobante(QStringLiteral("FC"), QStringLiteral("B"));
    EXPECT_FALSE(l(QStringLiteral("S")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("No se pudo abrir el puerto: COM2")});
    EXPECT_EQ(l.r.ManejadorFiscal, -1);
    // A port text with no digit at its fourth place names no serial port.
    impresora.abrible = true;
    dialogos.olvido();
    // The printer could be opened again by now, so this failure is due to the port's name alone,
    // and the message repeats the text as it was given.
    l.r.Puerto = QStringLiteral("COMX");
    l.r.PuertoCOM = 0;
    EXPECT_FALSE(l(QStringLiteral("S")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("No se pudo abrir el puerto: COMX")});
}

} // namespace
