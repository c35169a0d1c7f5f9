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
#include "TextoDePdf.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace CtaCteProveedores;
namespace Imp = RutinasDorsel::Imputacion;

// A coded row: the texts at their positions (from 1), blanks elsewhere.
QString filaImpresionProveedor(const QList<std::pair<int, QString>> &campos)
{
    // The row starts as 100 blanks, and each text overwrites as many characters as it has, so
    // later positions don't move while the texts end within the 100. Positions count from 1 and
    // QString from 0: {19, "A"} lands at index 18.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// A format entry: line, column, field, length, decimals.
QString campoProveedor(QChar linea, int columna, const char *id, int largo, QChar decimales = u' ')
{
    // The parts have fixed widths, 1+3+3+2+1+1 = 11 characters, and no separators: (1, 25, "A15",
    // 13) gives "1025A1513" and two blanks, and (1, 30, "N10", 12, 'I') gives "1030N1012I" and
    // one. Padding never cuts, so a column above 999 or a length above 99 would shift all that
    // follows it.
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') +
           QString::fromLatin1(id).leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ');
}

// Sets up what the print tests share: one supplier, two tax codes, a PDF printer, a direct printer
// on a port, and format "1". The copy rows (SI141...) are left to each test, since which copies
// exist and whether they print is what the tests vary. Copies with printer "01" are read back from
// the port, those with "02" from the PDF file.
class ImpresionDeProveedor : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales outlives the test, so the values about to be overwritten are kept for
        // TearDown.
        m_nombreEmpresa = DatosGenerales.NombreEmpresa;
        m_nmod = DatosGenerales.NMOD;
        DatosGenerales.NombreEmpresa = QStringLiteral("Compras Norte");
        // Starts every test as an installation without additions to the entry sheet; the tests of
        // BOMU, ZOBE and HOVE set their own value.
        DatosGenerales.NMOD.clear();
        m_formatoImportes = DatosGenerales.FormatoImportes;
        DatosGenerales.DecimalImporte = 2;
        // The mask is written with a decimal point, but the tests expect printed amounts with a
        // comma, as in "248,00".
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,DIRECCION,IMPUESTO) "
                               "VALUES ('0000010','Diez S.A.','30712345671','Mitre 10','RI')"));
        // The purchase tax codes: one that shows the taxes apart and one ("B") that adds them
        // into the amounts.
        fila(QStringLiteral("SI021PRI"),
             filaImpresionProveedor(
                 {{1, QStringLiteral("Resp.Inscripto")}, {19, QStringLiteral("A")}}));
        // The end of the key, CF, is the value the first test stores in the supplier's IMPUESTO.
        // With "B" at position 19 the expected subtotal becomes 200 + 42 = 242,00.
        fila(QStringLiteral("SI021PCF"), filaImpresionProveedor({{1, QStringLiteral("Cons.Final")},
                                                                 {19, QStringLiteral("B")}}));
        // What is kept is the beginning of the output path: pdf() adds the voucher's name and
        // ".pdf" directly to it.
        m_pdf = definoPdfAutomatico(QStringLiteral("PDF Compras"));
        definoMatricial();
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        // ExtremoDelPuerto must be given this same path, as it reads there what the direct printer
        // sends.
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        // Format "1": company, number and copy name; the legend and the subtotal; the total and
        // the printing currency.
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            // The place in the list becomes a three-digit number from 001, so the second entry of
            // section "C" is stored under SI6411C002. Inserting an entry in the middle renumbers
            // those after it.
            for (int i = 0; i < entradas.size(); ++i)
                fila(QStringLiteral("SI6411") + QLatin1String(seccion) +
                         QString::number(i + 1).rightJustified(3, u'0'),
                     entradas.at(i));
        };
        formato("C", {campoProveedor(u'1', 1, "A00", 20), campoProveedor(u'1', 25, "A15", 13),
                      campoProveedor(u'1', 45, "A14", 15)});
        // The field N10 is also used in the foot below: on an item line it prints the subtotal,
        // 200,00, and in the foot the total, 248,00.
        formato("I",
                {campoProveedor(u'1', 1, "A02", 20), campoProveedor(u'1', 30, "N10", 12, u'I')});
        formato("P",
                {campoProveedor(u'1', 1, "A06", 10), campoProveedor(u'1', 30, "N10", 12, u'I')});
    }
    void TearDown() override
    {
        DatosGenerales.NombreEmpresa = m_nombreEmpresa;
        DatosGenerales.NMOD = m_nmod;
        DatosGenerales.FormatoImportes = m_formatoImportes;
        EstacionDePrueba::TearDown();
    }
    // Adds one TABLAS row. The statement puts no quotes around the two values, so the quoting
    // functions have to supply them. The text is read by position, hence its blanks count as much
    // as its letters.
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
        // The action and the printing currency are not set here; tests that depend on them assign
        // them on their copy.
        ComprobanteProveedor c;
        c.proveedor = QStringLiteral("0000010");
        c.razonSocial = QStringLiteral("Diez S.A.");
        c.cuit = QStringLiteral("30712345671");
        c.codigo = QStringLiteral("FA");
        c.tipo.descripcion = QStringLiteral("Factura");
        c.tipo.tipo = QStringLiteral("FP");
        // Together with the type "FP" this selects the copy rows SI141FP1.., and it also selects
        // the layout SI6411... A test that empties it or sets "2" finds nothing to print.
        c.tipo.formato = QStringLiteral("1");
        c.tipo.opcionAsiento = QStringLiteral("P");
        c.letra = QStringLiteral("A");
        // Both parts run together in the PDF's name, 000100000042, and are printed with a hyphen,
        // 0001-00000042. The supplier's own number below, 0003-00001234, differs so that the tests
        // can tell one from the other.
        c.numeroS = QStringLiteral("0001");
        c.numero = QStringLiteral("00000042");
        c.nroRealS = QStringLiteral("0003");
        c.nroReal = QStringLiteral("00001234");
        c.emision = c.vencimiento = c.contable = QDate(2026, 3, 10);
        // The blanks after the second line and the final line break are deliberate edge cases:
        // splitting the text at its line breaks leaves an empty fourth piece.
        c.concepto = QStringLiteral("Linea uno\r\nLinea dos  \r\nLinea tres\r\n");
        return c;
    }
    static ImportesProveedor importes()
    {
        // Each foreign amount is the local one divided by the rate of 100, 248 / 100 = 2.48, so
        // the printed figure tells which currency was used.
        ImportesProveedor i;
        i.ml[kGravado] = 200;
        i.ml[kIva] = 42;
        i.ml[kTotal] = 248;
        i.me[kGravado] = 2;
        i.me[kIva] = 0.42;
        i.me[kTotal] = 2.48;
        i.cotizacion = 100;
        return i;
    }
    QString pdf(const QString &nombre) const { return m_pdf + nombre + QStringLiteral(".pdf"); }
    // Counts the dialogs shown with exactly this text since the last olvido(). A different wording
    // counts as not asked, so a change of message must be made in the tests too.
    int preguntas(const QString &texto) const
    {
        int n = 0;
        for (const auto &m : dialogos.mostrados())
            n += m.texto == texto;
        return n;
    }

    // The first two are output paths; the other three hold the DatosGenerales values that TearDown
    // puts back.
    QString m_pdf, m_puerto, m_nombreEmpresa, m_nmod, m_formatoImportes;
};

TEST_P(ImpresionDeProveedor, TheVoucherPrintsItsCopiesLegendAndAmountsInThePrintingCurrency)
{
    fila(QStringLiteral("SI141FP101"),
         CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 1, 5, 2, 1,
                       QStringLiteral("02")));
    // A copy that does not print, though it would go to the same file.
    fila(QStringLiteral("SI141FP102"),
         CopiaDePrueba(QStringLiteral("DUPLICADO"), QStringLiteral("N"), 1, 5, 2, 1,
                       QStringLiteral("02")));
    // Each case gives what must be printed and, in otroTotal, the total in the other currency,
    // which must not be. The third changes only the supplier's tax code: the VAT moves into the
    // subtotal, 242,00, and the total stays 248,00.
    const struct
    {
        const char *impuesto, *moneda, *subtotal, *total, *nombre, *otroTotal;
    } casos[] = {{"RI", "L", "200,00", "248,00", "Pesos", "2,48"},
                 {"RI", "E", "2,00", "2,48", "Dolares", "248,00"},
                 {"CF", "L", "242,00", "248,00", "Pesos", "2,48"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.impuesto) + caso.moneda);
        // The voucher carries no tax code in this test, so the change has to be made in the
        // supplier's row, from which the printing takes it.
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUESTO='") + caso.impuesto +
                QStringLiteral("' WHERE NUMERO='0000010'"));
        ComprobanteProveedor c = factura();
        c.monedaImpresion = QString::fromLatin1(caso.moneda);
        dialogos.olvido();
        Impresion(c, importes(), QStringLiteral("Movimientos Proveedores"));
        const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA"));
        ASSERT_TRUE(QFile::exists(archivo));
        const QString texto = TextoDePdf(archivo);
        // Removed at once, since every case writes the same name and a file left behind would
        // satisfy the next case's existence check.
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
        // Only blanks may separate the first legend line from the subtotal, which puts both on the
        // same item line. The rest is joined with [\s\S] because a dot would not cross line
        // breaks.
        const QRegularExpression orden(QStringLiteral("Linea uno\\s+") + caso.subtotal +
                                       QStringLiteral("[\\s\\S]*Linea dos[\\s\\S]*Linea tres"
                                                      "[\\s\\S]*") +
                                       caso.total);
        EXPECT_TRUE(orden.match(texto).hasMatch()) << texto.toStdString();
        EXPECT_EQ(preguntas(QStringLiteral("Impresión Correcta ?")), 1);
    }
}

// The question comes after a whole round of copies. The answers No, No, Si therefore make three
// rounds: ORIGINAL, with two copies, appears 2 x 3 = 6 times and DUPLICADO 1 x 3 = 3.
TEST_P(ImpresionDeProveedor, EachNoToThePrintQuestionPrintsEveryCopyAgain)
{
    fila(QStringLiteral("SI141FP101"),
         CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 0, 1, 0, 2,
                       QStringLiteral("01")));
    fila(QStringLiteral("SI141FP102"),
         CopiaDePrueba(QStringLiteral("DUPLICADO"), QStringLiteral("S"), 0, 1, 0, 1,
                       QStringLiteral("01")));
    fila(QStringLiteral("SI141FP103"), CopiaDePrueba(QStringLiteral("ARCHIVO"), QStringLiteral("N"),
                                                     0, 1, 0, 1, QStringLiteral("01")));
    for (const auto r : {Dialogos::Respuesta::No, Dialogos::Respuesta::No, Dialogos::Respuesta::Si})
        dialogos.respondo(r);
    QByteArray recibido;
    {
        // The receiving end has to exist before the printing opens the port, and the block ends it
        // once the bytes have been taken out into recibido.
        ExtremoDelPuerto extremo(m_puerto);
        Impresion(factura(), importes(), QStringLiteral("Movimientos Proveedores"));
        recibido = extremo.recibido();
    }
    EXPECT_EQ(preguntas(QStringLiteral("Impresión Correcta ?")), 3);
    const QString texto = QString::fromLatin1(recibido);
    EXPECT_EQ(texto.count(QStringLiteral("ORIGINAL")), 6) << "two copies, three times";
    EXPECT_EQ(texto.count(QStringLiteral("DUPLICADO")), 3);
    EXPECT_EQ(texto.count(QStringLiteral("ARCHIVO")), 0);
    // One total per printed copy: (2 + 1) copies x 3 rounds.
    EXPECT_EQ(texto.count(QStringLiteral("248,00")), 9);
}

TEST_P(ImpresionDeProveedor, WithoutFormatOrCopiesNothingIsAskedAndAReprintAsksFirst)
{
    const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA"));
    const QString titulo = QStringLiteral("Movimientos Proveedores");
    {
        SCOPED_TRACE("a type without a print format, a format without copy rows");
        ComprobanteProveedor c = factura();
        c.tipo.formato.clear();
        Impresion(c, importes(), titulo);
        c = factura();
        c.tipo.formato = QStringLiteral("2");
        // "M" asks about reprinting in the cases further down; here it must not, because there is
        // no copy to print.
        c.accion = QStringLiteral("M");
        Impresion(c, importes(), titulo);
        AsientoImprime(c, importes(), AsientoProveedor(), titulo);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_FALSE(QFile::exists(archivo));
    }
    // Added only now: the block above depends on the format having no copy rows.
    fila(QStringLiteral("SI141FP101"),
         CopiaDePrueba(QStringLiteral("ORIGINAL"), QStringLiteral("S"), 0, 1, 0, 1,
                       QStringLiteral("02")));
    // Actions "M" and "7" ask before printing, and a No prints nothing; "N" and "A" print without
    // asking.
    const struct
    {
        const char *accion;
        Dialogos::Respuesta respuesta;
        int preguntas;
        bool impreso;
    } casos[] = {{"M", Dialogos::Respuesta::No, 1, false},
                 {"7", Dialogos::Respuesta::No, 1, false},
                 {"7", Dialogos::Respuesta::Si, 1, true},
                 {"N", Dialogos::Respuesta::Si, 0, true},
                 {"A", Dialogos::Respuesta::Si, 0, true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.accion);
        QFile::remove(archivo);
        dialogos.olvido();
        // A case answered No uses one of its two answers. Without this, the Si left over from "M"
        // would answer the reprint question of the next case, "7" with No, and the voucher would
        // be printed.
        dialogos.sinRespuestas();
        ComprobanteProveedor c = factura();
        c.accion = QString::fromLatin1(caso.accion);
        // The first answer goes to the reprint question where it is asked and otherwise to
        // "Impresión Correcta ?"; the second covers that question after a reprint.
        dialogos.respondo(caso.respuesta);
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
    // The first page holds 20 lines and the following ones 19, as a carried line takes one place.
    // So 21 and 30 need two pages, and 45 = 20 + 19 + 6 needs three. Each page change prints
    // TRANSPORTE twice, at the foot and at the next head: 2 x (3 - 1) = 4.
    const struct
    {
        int imputaciones, transportes, paginas;
    } casos[] = {{20, 0, 1}, {21, 2, 2}, {30, 2, 2}, {45, 4, 3}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.imputaciones);
        AsientoProveedor asiento;
        for (int f = 0; f < caso.imputaciones; ++f) {
            asiento.lineas(f, Imp::Cuenta) =
                QStringLiteral("1101") + QString::number(f + 1).rightJustified(3, u'0');
            // The name carries the line's number from 1, which the checks below use to follow the
            // order.
            asiento.lineas(f, Imp::NombreCuenta) = QStringLiteral("Cuenta %1").arg(f + 1);
            asiento.lineas(f, Imp::DH) = f % 2 ? QStringLiteral("H") : QStringLiteral("D");
            asiento.lineas(f, Imp::ImporteML) = QStringLiteral("%1,00").arg(f + 1);
            asiento.lineas(f, Imp::ImporteME) = QStringLiteral("0,01");
        }
        AsientoImprime(factura(), importes(), asiento, QStringLiteral("Movimientos Proveedores"));
        const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA-IM"));
        ASSERT_TRUE(QFile::exists(archivo));
        // The text as pdftotext places it leaves the blanks between columns approximate.
        const QString texto = TextoDePdf(archivo).simplified();
        QFile::remove(archivo);
        EXPECT_EQ(texto.count(QStringLiteral("TRANSPORTE")), caso.transportes)
            << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("Proveedor : 0000010 Diez S.A.")), caso.paginas);
        EXPECT_EQ(texto.count(QStringLiteral("IMPUTACION DESCRIPCION")), caso.paginas);
        EXPECT_EQ(texto.count(QStringLiteral("TOTAL FACTURA :")), 1);
        EXPECT_TRUE(texto.contains(QStringLiteral("Numero :0001-00000042 Cod:FA")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Comprobante : 0003-00001234")));
        // Every line once, in order, and each carry-over before the first line of the next
        // page: after 20 lines on the first, 19 on the others, whose carried line counts.
        qsizetype desde = 0;
        // Number of the line that opens the next page: 21, then 40, then 59.
        int siguiente = 21;
        for (int f = 1; f <= caso.imputaciones; ++f) {
            // The blank after the number keeps "Cuenta 1" from matching "Cuenta 10". Searching
            // from the previous line's place makes a line printed out of order come back as -1.
            const qsizetype en = texto.indexOf(QStringLiteral("Cuenta %1 ").arg(f), desde);
            ASSERT_GE(en, 0) << f;
            const QString entre = texto.mid(desde, en - desde);
            // The foot's and the head's carry-over both fall between the last line of one page and
            // the first of the next. With 45 lines that happens at 21 and 40; any other gap must
            // have none.
            EXPECT_EQ(entre.count(QStringLiteral("TRANSPORTE")), f == siguiente ? 2 : 0) << f;
            if (f == siguiente)
                siguiente += 19;
            desde = en;
        }
        const qsizetype total = texto.indexOf(QStringLiteral("TOTAL FACTURA :"));
        EXPECT_GT(total, desde);
        // Looked for only after the label, so the amount found is the one of the closing total.
        EXPECT_TRUE(texto.mid(total).contains(QStringLiteral("248,00")));
        EXPECT_TRUE(texto.mid(total).contains(QStringLiteral("Confecciono")));
    }
}

TEST_P(ImpresionDeProveedor, TheEntrySheetOfBomuEndsWithTheLoadDateTheWorkAndTheAddressee)
{
    // The row is marked "N" and the sheet is printed all the same, unlike the voucher's copies,
    // which that mark holds back.
    fila(QStringLiteral("SI141IM11"), CopiaDePrueba(QStringLiteral("ASIENTO"), QStringLiteral("N"),
                                                    0, 22, 1, 1, QStringLiteral("02")));
    AsientoProveedor asiento;
    asiento.lineas(0, Imp::Cuenta) = QStringLiteral("1101001");
    ComprobanteProveedor c = factura();
    c.obra = QStringLiteral("OBRA12");
    c.destinatario = QStringLiteral("JUAN P");
    const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA-IM"));
    // The same voucher is printed for both installations. The empty one shows that the work and
    // the addressee, though filled in, appear only for BOMU.
    for (const char *instalacion : {"BOMU", ""}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(instalacion);
        AsientoImprime(c, importes(), asiento, QStringLiteral("Movimientos Proveedores"));
        ASSERT_TRUE(QFile::exists(archivo));
        const QString texto = TextoDePdf(archivo).simplified();
        QFile::remove(archivo);
        const bool bomu = DatosGenerales.NMOD == QLatin1String("BOMU");
        // The expected date is today's, not one of the voucher's own dates, which are all
        // 10/03/2026.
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
// print no such line.
TEST_P(ImpresionDeProveedor, TheEntrySheetOfZobeAndHoveShowsTheIncomeTaxRegimeOnEveryPage)
{
    fila(QStringLiteral("SI141IM11"), CopiaDePrueba(QStringLiteral("ASIENTO"), QStringLiteral("N"),
                                                    0, 22, 1, 1, QStringLiteral("02")));
    // The key ends in the regime "4" that the voucher carries below, and the sheet prints code and
    // text together, "4 Servicios".
    fila(QStringLiteral("SI4914"), filaImpresionProveedor({{1, QStringLiteral("Servicios")}}));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET ORDENCHEQ='Diez Sociedad Anonima'"));
    AsientoProveedor asiento; // 21 lines on pages of 20: the head twice
    for (int f = 0; f < 21; ++f) {
        asiento.lineas(f, Imp::Cuenta) = QStringLiteral("1101001");
        asiento.lineas(f, Imp::NombreCuenta) = QStringLiteral("Cuenta %1").arg(f + 1);
    }
    ComprobanteProveedor c = factura();
    c.retencionGanancias = QStringLiteral("4");
    // Shown only in ZOBE's line, as "M.: E".
    c.monedaOrigen = QStringLiteral("E");
    const QString archivo = pdf(QStringLiteral("CP0000010-000100000042-FA-IM"));
    struct Caso
    {
        const char *instalacion, *linea;
    };
    const Caso casos[] = {
        {"ZOBE", "| Orden:Diez Sociedad Anonima 4 Servicios M.: E |"},
        {"HOVE", "| Retencion de Ganancias: 4 Servicios |"},
        {"", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(k.instalacion);
        AsientoImprime(c, importes(), asiento, QStringLiteral("Movimientos Proveedores"));
        ASSERT_TRUE(QFile::exists(archivo));
        const QString texto = TextoDePdf(archivo).simplified();
        QFile::remove(archivo);
        // Both labels are checked for every installation, so ZOBE's sheet must also lack HOVE's
        // label and the other way round. An expected label appears twice, once per page.
        for (const char *otra : {"Orden:", "Retencion de Ganancias"}) {
            const bool esta = *k.linea != '\0' &&
                              QString::fromLatin1(k.linea).contains(QString::fromLatin1(otra));
            EXPECT_EQ(texto.count(QString::fromLatin1(otra)), esta ? 2 : 0) << otra;
        }
        // An empty line has no place in the text: searching for it would match anywhere and make
        // the checks below meaningless.
        if (*k.linea == '\0')
            continue;
        EXPECT_EQ(texto.count(QString::fromLatin1(k.linea)), 2) << texto.toStdString();
        // Between the voucher's numbers and the column header.
        const qsizetype en = texto.indexOf(QString::fromLatin1(k.linea));
        EXPECT_GT(en, texto.indexOf(QStringLiteral("Comprobante : 0003-00001234")));
        EXPECT_LT(en, texto.indexOf(QStringLiteral("IMPUTACION DESCRIPCION")));
    }
}

// Bodies written with TEST_P run only when the suite is instantiated with its parameters, here the
// engines; it has to stay after the fixture.
TMOX_MOTORES_DE_PRUEBA(ImpresionDeProveedor);

} // namespace
