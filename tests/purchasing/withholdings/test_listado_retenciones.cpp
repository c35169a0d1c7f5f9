// The withholdings listing on each engine: signed lines by supplier and month, the month,
// supplier and general totals by level, condition, branch and page break, and a supplier that
// no longer exists.

#include "../common/DatosGeneralesDePrueba.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadoRetenciones.h"
#include "FRMSalida.h"
#include "LibroDeCalculo.h"
#include "ListaOpciones.h"
#include "ListadoRetenciones.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// Seeds five withholdings for two supplier codes, one of them absent from PROVEEDO, and checks
// what the listing makes of them as text, PDF, workbook and through its window. The text tests
// print with listo(), which returns the file's lines, and compare them whole with those built by
// total(). The PDF test takes that same text as its reference, while the workbook test reads cells
// back. Expected amounts are worked out from the rows in SetUp(), so changing one of those rows
// means working out the totals again. Settings live in globals such as DatosGenerales,
// PerfilUsuario and VersionExcel, so tests that change them have to put them back.
class ListadoRetencionesPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // The base class may skip the test or fail before there is a usable database; going on
        // would run the inserts below against nothing.
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = 2;
        // The movement code's text is built by position. The name has exactly 13 characters, so
        // the replace keeps the length at 80 and the '-' stays at index 59.
        QString op(80, QLatin1Char(' '));
        op.replace(0, 13, QStringLiteral("ORDEN DE PAGO"));
        op[59] = QLatin1Char('-');
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121OP','") + op +
                QStringLiteral("')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                               "('0000042','Proveedor Uno','30-99999999-1')"));
        // Each row has its part in the cases. The third is the only one of branch 0002, by the
        // first four digits of its number; the fourth is annulled; the fifth has nothing withheld
        // and belongs to a supplier with no row in PROVEEDO.
        fila("0000042", "2024-03-05", "000100000001", 1000, 900, 20, false);
        fila("0000042", "2024-03-20", "000100000002", 500, 400, 10, false);
        fila("0000042", "2024-04-02", "000200000003", 300, 300, 5, false);
        fila("0000042", "2024-04-03", "000100000004", 700, 700, 7, true);
        fila("0000099", "2024-03-07", "000100000005", 100, 100, 0, false);
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }
    // Inserts a row in which only the supplier, date, number, amounts and annulment vary; payment
    // order, certificate, code and concept are the same for all.
    void fila(const char *proveedor, const char *fecha, const char *numero, double abonado,
              double sujeto, double retenido, bool anulada)
    {
        // The last placeholder stands without quotes because its value is either a quoted date or
        // the bare word NULL. All the values go in one arg() call, so text already inserted is not
        // searched again for placeholders.
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CODMOV,"
                               "NROOP,CARTA,CODRET,CONCEPTO,IMPABONADO,IMPSUJRET,IMPRETEN,"
                               "FECANULACION) VALUES ('G','%1','%2','%3','OP','000100000077',"
                               "'000100000001','116','Honorarios',%4,%5,%6,%7)")
                    .arg(QLatin1String(proveedor), QLatin1String(fecha), QLatin1String(numero),
                         QString::number(abonado), QString::number(sujeto),
                         QString::number(retenido),
                         anulada ? QStringLiteral("'2024-04-10'") : QStringLiteral("NULL")));
    }
    // Prints the request to a text file and returns its lines, or an empty list if the file cannot
    // be opened. The file is removed afterwards, so a later call in the same test cannot read an
    // earlier listing.
    QStringList listo(const ListadoRetenciones::Pedido &p)
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_dir.filePath(QStringLiteral("retenciones.txt"));
        r.Fecha = QStringLiteral("20/05/2024");
        RutinasImpresion::AbroListado(r);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(ListadoRetenciones::Imprimo(r, p, [] { return false; }), true);
        QFile f(r.Ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        f.close();
        f.remove();
        return l;
    }
    // Builds a total line by column: the label fills 75 characters, then come three amounts of 14,
    // right-aligned and one blank apart, 119 in all. An empty last amount leaves only blanks
    // there, so the line ends after the second amount, at 104.
    static QString total(const char *texto, const char *abonado, const char *sujeto,
                         const char *retenido)
    {
        // The text file keeps no trailing blanks.
        QString l = QString::fromLatin1(texto).leftJustified(75) +
                    QString::fromLatin1(abonado).rightJustified(14) + u' ' +
                    QString::fromLatin1(sujeto).rightJustified(14) + u' ' +
                    QString::fromLatin1(retenido).rightJustified(14);
        while (l.endsWith(u' '))
            l.chop(1);
        return l;
    }
};

TEST_P(ListadoRetencionesPrueba, TotalsFollowLevelConditionBranchAndPageBreak)
{
    // 1000 + 500 paid, 900 + 400 subject and 20 + 10 withheld, from the two March rows of supplier
    // 0000042.
    const QString mesMarzo = total(" TOTAL MES 03/2024", "1.500,00", "1.300,00", "30,00");
    const QString mesAbril = total(" TOTAL MES 04/2024", "300,00", "300,00", "5,00");
    // March plus April: 1500 + 300 paid, 1300 + 300 subject, 30 + 5 withheld. The annulled April
    // row would add 700, so these figures also show that it is not summed.
    const QString proveedor =
        total(" TOTAL PROVEEDOR 0000042 Proveedor Uno", "1.800,00", "1.600,00", "35,00");
    // A zero withheld is printed as blanks and not as 0,00, hence the empty last amount.
    const QString inexistente =
        total(" TOTAL PROVEEDOR 0000099 ** INEXISTENTE", "100,00", "100,00", "");
    const QString general = total(" TOTAL GENERAL", "1.900,00", "1.700,00", "35,00");
    // Each case gives the filters, the lines that must appear, those that must not, and the number
    // of pages. Going up a level takes something away: the detail at 2, the month totals at 3, the
    // supplier totals at 4. The general total is expected only where the break is "S".
    const struct
    {
        const char *sucursal, *condicion, *salto;
        int nivel;
        QStringList estan, faltan;
        // Cases that give no page count expect a single page.
        int paginas = 1;
    } casos[] = {
        {"", "T", "S", 1, {mesMarzo, mesAbril, proveedor, inexistente, general}, {}},
        // Branch 0002's row left out: April has no total of its own.
        {"0001",
         "T",
         "S",
         1,
         {mesMarzo,
          total(" TOTAL PROVEEDOR 0000042 Proveedor Uno", "1.500,00", "1.300,00", "30,00")},
         {mesAbril},
         1},
        // Rows without a withholding left out, the missing supplier's with them.
        {"", "C", "S", 2, {mesMarzo, proveedor}, {inexistente}},
        // A page per supplier: no general total.
        {"", "T", "P", 3, {proveedor, inexistente}, {mesMarzo, general}, 2},
        {"", "T", "S", 4, {general}, {proveedor, mesMarzo}},
        // The page headings do not depend on the level: a page per supplier, or per month
        // (March and April of the first supplier, March of the second), with no line of detail.
        {"", "T", "P", 4, {}, {proveedor, mesMarzo, general}, 2},
        {"", "T", "M", 3, {proveedor, inexistente}, {mesMarzo, mesAbril, general}, 3},
        {"", "T", "M", 1, {mesMarzo, mesAbril, proveedor}, {general}, 3},
    };
    for (const auto &c : casos) {
        // Names the failing case by its filters, for example "0001TS1" for branch 0001, condition
        // T, break S and level 1.
        SCOPED_TRACE(std::string(c.sucursal) + c.condicion + c.salto + std::to_string(c.nivel));
        ListadoRetenciones::Pedido p;
        p.desde = QDate(2024, 3, 1);
        p.hasta = QDate(2024, 4, 30);
        p.sucursal = QLatin1String(c.sucursal);
        p.condicion = QLatin1String(c.condicion);
        p.salto = QLatin1String(c.salto);
        p.nivel = c.nivel;
        const QStringList l = listo(p);
        // contains() on a string list compares whole lines, so a wrong column or amount fails as
        // surely as a missing total.
        for (const QString &s : c.estan)
            EXPECT_TRUE(l.contains(s)) << s.toStdString();
        for (const QString &s : c.faltan)
            EXPECT_FALSE(l.contains(s)) << s.toStdString();
        EXPECT_EQ(l.filter(QStringLiteral("000100000004")).size(), 0) << "annulled rows";
        const bool detalle = c.nivel < 2;
        // The first seeded row, which passes every branch and condition filter used above, so its
        // presence depends on the level alone. The number, payment order and certificate show only
        // their last eight digits: 000100000077 is printed as 00000077.
        EXPECT_EQ(l.contains(QStringLiteral(" 05/03/2024 00000001 00000077 00000001 116 "
                                            "Honorarios")
                                 .leftJustified(75) +
                             QStringLiteral("      1.000,00         900,00          20,00")),
                  detalle);
        // The title is counted as one per page, so the number of lines holding it is the number of
        // pages.
        EXPECT_EQ(l.filter(QStringLiteral("LISTADO DE RETENCIONES POR PROVEEDOR (F.384)")).size(),
                  c.paginas);
        if (QLatin1String(c.salto) == u"M" && c.nivel == 1) {
            // A month break turns the page after the supplier's total, not before it.
            const qsizetype abril = l.indexOf(mesAbril), total = l.indexOf(proveedor);
            ASSERT_GE(abril, 0);
            EXPECT_EQ(total, abril + 2) << "the April total, its rule, then the supplier's";
        }
    }
}

// Prints one request twice, as text and as PDF, and looks for each text line in the words
// extracted from the PDF.
TEST_P(ListadoRetencionesPrueba, APdfOf132ColumnsHoldsEveryColumnOfEachLine)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Listados"));
    ListadoRetenciones::Pedido p;
    p.desde = QDate(2024, 3, 1);
    p.hasta = QDate(2024, 4, 30);
    // The same listing as text, the page's width in full.
    const QStringList lineas = listo(p);
    qsizetype ancho = 0;
    for (const QString &l : lineas)
        ancho = std::max(ancho, l.size());
    // A narrow listing would fit on the sheet anyway and the search below would prove little, so
    // the test stops unless some line is really wide.
    ASSERT_GE(ancho, 125) << "the listing's widest line";
    bool impreso = false;
    QString pdf = ListadoEnPdf(
        carpeta,
        [&p](RegistroListado &r) {
            // The same date that listo() sets, so that both outputs are given equal data.
            r.Fecha = QStringLiteral("20/05/2024");
            return ListadoRetenciones::Imprimo(r, p, [] { return false; });
        },
        impreso);
    ASSERT_TRUE(impreso);
    // Runs of blanks and line ends become one blank, as simplified() does to the text lines; the
    // gaps between columns then need not match in width.
    pdf.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // Every line whole, its last column too, in order: none cut at the sheet's edge.
    qsizetype desde = 0;
    for (const QString &l : lineas) {
        const QString buscada = l.simplified();
        if (buscada.isEmpty())
            continue;
        // The search starts where the previous match ended, so a line out of order is not found.
        // After a miss the position stays put and the remaining lines are still checked.
        const qsizetype en = pdf.indexOf(buscada, desde);
        EXPECT_GE(en, 0) << buscada.toStdString();
        if (en >= 0)
            desde = en + buscada.size();
    }
}

TEST_P(ListadoRetencionesPrueba, TheSpreadsheetGetsTitlesOnceAndEachLinesColumnsWithNumbers)
{
    const qint32 excel = VersionExcel;
    // The setting is global. The old value is put back right after printing, ahead of the
    // assertion on the result, since a failed ASSERT leaves the test at once.
    VersionExcel = 5;
    const QString libroRuta = m_dir.filePath(QStringLiteral("retenciones.xlsx"));
    dialogos.respondoArchivo(libroRuta);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("20/05/2024");
    // The check on the supplier's total at the end of the test needs the total rows in the sheet.
    r.ExportarTotales = 1;
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    ListadoRetenciones::Pedido p;
    p.desde = QDate(2024, 3, 1);
    p.hasta = QDate(2024, 4, 30);
    // A page per supplier gives two pages, which is what would bring out a second row of titles.
    p.salto = QStringLiteral("P");
    const bool bien = ListadoRetenciones::Imprimo(r, p, [] { return false; });
    VersionExcel = excel;
    ASSERT_TRUE(bien);
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(libroRuta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    int titulos = 0;
    // The size of the sheet stands for "not found"; the loop replaces it once, at the first row
    // that begins with the supplier's number.
    std::size_t primera = celdas.size();
    for (std::size_t n = 0; n < celdas.size(); ++n) {
        titulos += celdas[n].value(0).toString() == u"Numero";
        if (primera == celdas.size() && celdas[n].value(0).toString() == u"0000042")
            primera = n;
    }
    EXPECT_EQ(titulos, 1) << "the second supplier's page repeats no titles";
    ASSERT_LT(primera, celdas.size());
    // The titles are expected in the row just above the first detail line. value() returns an
    // empty QVariant past the end of a row, so a short row fails the comparison instead of being
    // read out of range.
    const QList<QVariant> &t = celdas[primera - 1];
    EXPECT_EQ(t.value(7).toString(), QStringLiteral("Fecha"));
    EXPECT_EQ(t.value(12).toString(), QStringLiteral("Concepto"));
    EXPECT_EQ(t.value(15).toString(), QStringLiteral("Imp.Retenido"));
    const QList<QVariant> &f = celdas[primera];
    EXPECT_EQ(f.value(1).toString(), QStringLiteral("Proveedor Uno"));
    EXPECT_EQ(f.value(5).toString(), QStringLiteral("30-99999999-1"));
    EXPECT_EQ(f.value(7).toString(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(f.value(8).toString(), QStringLiteral("00000001"));
    EXPECT_EQ(f.value(11).toString(), QStringLiteral("116"));
    EXPECT_EQ(f.value(12).toString(), QStringLiteral("Honorarios"));
    for (const auto &[columna, importe] : {std::pair{13, 1000.0}, {14, 900.0}, {15, 20.0}}) {
        // The cell must hold a number; text that looks like 1000 would convert to the same amount
        // and pass the next check.
        EXPECT_EQ(f.value(columna).typeId(), QMetaType::Double) << columna;
        EXPECT_DOUBLE_EQ(f.value(columna).toDouble(), importe) << columna;
    }
    // The supplier's total, exported with its amounts under the detail's.
    bool conTotal = false;
    for (const QList<QVariant> &fila : celdas)
        if (fila.value(0).toString() == u"TOTAL PROVEEDOR 0000042 Proveedor Uno") {
            conTotal = true;
            EXPECT_EQ(fila.value(15).typeId(), QMetaType::Double);
            EXPECT_DOUBLE_EQ(fila.value(15).toDouble(), 35);
            // 1000 + 500 + 300, the supplier's rows that are not annulled.
            EXPECT_DOUBLE_EQ(fila.value(13).toDouble(), 1800);
        }
    EXPECT_TRUE(conTotal);
}

// Compares the supplier's AUXILIAR1 with the digit at the end of the user's profile; the supplier
// is listed when the user's level is equal or higher. Level 2 is hidden from 1 and shown to 2 and
// 9. 'A' counts as 0 and is shown to 0, while a user with 'X' counts as 0 and does not see level
// 2.
TEST_P(ListadoRetencionesPrueba, ConfidentialSuppliersAboveTheUsersLevelAreLeftOut)
{
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    const QString proveedor =
        total(" TOTAL PROVEEDOR 0000042 Proveedor Uno", "1.800,00", "1.600,00", "35,00");
    const QString inexistente =
        total(" TOTAL PROVEEDOR 0000099 ** INEXISTENTE", "100,00", "100,00", "");
    // A character that is not a digit, on either side, is level 0.
    for (const auto &[auxiliar, nivel, ve] : {std::tuple{'2', '1', false},
                                              {'2', '2', true},
                                              {'2', '9', true},
                                              {'A', '0', true},
                                              {'2', 'X', false}}) {
        SCOPED_TRACE((std::string{auxiliar, ' ', nivel}));
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET AUXILIAR1='%1' WHERE NUMERO='0000042'")
                    .arg(QLatin1Char(auxiliar)));
        // "COMPRAS " takes eight characters, so the level is the ninth of the profile.
        PerfilUsuario = QStringLiteral("COMPRAS ") + QLatin1Char(nivel);
        ListadoRetenciones::Pedido p;
        p.desde = QDate(2024, 3, 1);
        p.hasta = QDate(2024, 4, 30);
        const QStringList l = listo(p);
        EXPECT_EQ(l.contains(proveedor), ve);
        EXPECT_TRUE(l.contains(inexistente)) << "a supplier of no level is everybody's";
    }
    // This global is set by the test itself, so it is emptied here for the tests that follow.
    PerfilUsuario.clear();
}

TEST_P(ListadoRetencionesPrueba, TheWindowEnablesByKindAndListsToTheChosenOutput)
{
    FRMListadoRetenciones v;
    v.show();
    auto *tipo = v.findChild<ComboMultiColumna *>(QStringLiteral("COMTipo"));
    auto *codigos = v.findChild<QLineEdit *>(QStringLiteral("TXTCodigos"));
    auto *condicion = v.findChild<ListaOpciones *>(QStringLiteral("OPTCondicion"));
    // findChild() returns null when no child has both that name and that type, and the pointers
    // are used right below.
    ASSERT_TRUE(tipo && codigos && condicion);
    for (const auto &[letra, conCodigos, conCondicion] :
         {std::tuple{"I", false, false}, std::tuple{"S", true, true},
          std::tuple{"G", true, true}}) {
        tipo->setValor(QLatin1String(letra));
        // Makes sure the combo really took the kind before the other controls are judged by it.
        ASSERT_EQ(tipo->Valor().trimmed(), QLatin1String(letra));
        EXPECT_EQ(codigos->isEnabled(), conCodigos) << letra;
        EXPECT_EQ(condicion->isEnabled(), conCondicion) << letra;
    }
    // The loop ends on kind G, so this reads the option as that kind leaves it.
    EXPECT_EQ(condicion->ListIndex(), 0) << "income tax lists rows with and without";
    v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2024, 3, 1));
    v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2024, 4, 30));
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    // Set up before Aceptar(), during which the output window appears; the callback then picks the
    // entry whose data is "AA", types the path and accepts.
    alMostrarse<FRMSalida>([&archivo](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(archivo);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Aceptar();
    // The path was typed without an extension, and the listing is expected to add ".txt".
    QFile salida(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(salida.open(QIODevice::ReadOnly));
    const QByteArray texto = salida.readAll();
    EXPECT_TRUE(texto.contains("LISTADO DE RETENCIONES POR PROVEEDOR (F.384)"));
    // The break and the level were left as the window opens, and those choices must yield a
    // general total.
    EXPECT_TRUE(texto.contains(" TOTAL GENERAL")) << texto.constData();
}

TMOX_MOTORES_DE_PRUEBA(ListadoRetencionesPrueba);

} // namespace
