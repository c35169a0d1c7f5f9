// The cash flow's other concepts in their shared file, and the projection on each engine printed
// into a text file and compared with the layout composed by hand; the rules of the sections,
// the columns and the levels each told from their neighbours by a table of cases.

#include "ArregloLineas.h"
#include "ConceptosCashFlow.h"
#include "DialogosDePrueba.h"
#include "FilasDeFormato.h"
#include "NumerosYParametros.h"
#include "ProyeccionCashFlow.h"
#include "PruebaCashFlow.h"
#include "RutasDePrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A missing file and an empty one both give no bytes, so tests that must tell them apart ask
// QFile::exists() as well.
QByteArray contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held. A failed ASSERT_ leaves only this helper, not the test that
// called it; the bytes reach the disk when the QFile is closed on the way out.
void escribo(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives each test a folder of its own, a recorder for the message boxes and the country's decimal
// and thousands marks. The marks are shared by the whole process, so the ones found are kept in
// m_marcas and put back afterwards; otherwise later tests would read and write amounts by this
// fixture's marks.
class ConceptosArchivo : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_ruta = QDir(m_dir.path()).filePath(QStringLiteral("CASH.DAT"));
        // Copied before the next line overwrites them, since MarcasRegionales() gives the shared
        // marks themselves.
        m_marcas = RutinasGenerales::MarcasRegionales();
        RutinasGenerales::MarcasRegionales() = RutinasGenerales::kMarcasDelPais;
    }
    void TearDown() override { RutinasGenerales::MarcasRegionales() = m_marcas; }

    QTemporaryDir m_dir;
    QString m_ruta;
    RutinasGenerales::Marcas m_marcas{};
    DialogosDePrueba m_dialogos;
};

// Follows one table from the grid to the file, back into concepts and into a second grid. The used
// rows are 0, 2, 5 and 99, so the test also shows that gaps are not kept: four lines come out and
// are read back as concepts 0 to 3.
TEST_F(ConceptosArchivo, TheFileHoldsTheNamedRowsInTheirLayoutAndReadsBack)
{
    // A row without a name is neither saved nor read, whatever its date and amount.
    const ArregloLineas t = PruebaCashFlow::tabla(
        {{0, {QStringLiteral("Prestamo"), QStringLiteral("15/03/2025"), QStringLiteral("1500,5")}},
         {1, {QStringLiteral("  "), QStringLiteral("01/04/2025"), QStringLiteral("99")}},
         {2, {QStringLiteral("Cuota, IVA"), QStringLiteral("10/04/2025"), QStringLiteral("-200")}},
         {5, {QStringLiteral("Dijo \"ya\""), {}, QStringLiteral("1.234,56")}},
         {99, {QString::fromUtf8("Último"), QStringLiteral("31/12/2025"), QStringLiteral("0")}}});
    ASSERT_TRUE(ConceptosCashFlow::Grabo(m_ruta, t, QStringLiteral("Cash-Flow")));
    // Only a name with a comma or a quote is put in quotes, with its inner quotes doubled. Amounts
    // change to a decimal point and lose the thousands mark, 1.234,56 becoming 1234.56, and one
    // that is not negative has a blank where the minus would stand. A missing date leaves its
    // field empty. The accented capital is one Latin-1 byte; a letter from a to f right after that
    // escape would be taken as part of it.
    const QByteArray esperado = "Prestamo,15/03/2025, 1500.5\r\n"
                                "\"Cuota, IVA\",10/04/2025,-200\r\n"
                                "\"Dijo \"\"ya\"\"\",, 1234.56\r\n"
                                "\xdaltimo,31/12/2025, 0\r\n";
    EXPECT_EQ(contenido(m_ruta).toStdString(), esperado.toStdString());

    const ConceptosCashFlow::Lectura l = ConceptosCashFlow::Leo(m_ruta, {});
    EXPECT_EQ(l.danadas, 0);
    ASSERT_EQ(l.conceptos.size(), 4u);
    const struct
    {
        const char *concepto, *fecha;
        double importe;
    } leidos[] = {{"Prestamo", "15/03/2025", 1500.5},
                  {"Cuota, IVA", "10/04/2025", -200},
                  {"Dijo \"ya\"", "", 1234.56},
                  {"Último", "31/12/2025", 0}};
    for (std::size_t i = 0; i < std::size(leidos); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.conceptos[i].concepto, QString::fromUtf8(leidos[i].concepto));
        EXPECT_EQ(l.conceptos[i].fecha, QLatin1String(leidos[i].fecha));
        EXPECT_DOUBLE_EQ(l.conceptos[i].importe, leidos[i].importe);
    }
    // The grid shows the amount with the workstation's decimal mark, and saving it again keeps
    // the file as it was.
    ArregloLineas otra;
    ConceptosCashFlow::LlenoTabla(l, otra);
    EXPECT_EQ(otra.Filas(), ConceptosCashFlow::kFilas);
    EXPECT_EQ(otra(0, ConceptosCashFlow::kImporte), QStringLiteral("1500,5"));
    // The four concepts now fill rows 0 to 3, without the gaps of the first table, so row 4 is the
    // first empty one.
    EXPECT_TRUE(otra.Vacia(4));
    EXPECT_EQ(ConceptosCashFlow::Armo(otra).toStdString(), esperado.toStdString());
}

// Fills the grid to its last row, to catch a limit that is one short on saving or on reading. The
// comma in every name makes each line a quoted one, and the last concept is checked by its own
// number, 99.
TEST_F(ConceptosArchivo, AHundredConceptsAreSavedAndAHundredReadBack)
{
    ArregloLineas t = PruebaCashFlow::tabla({});
    for (int i = 0; i < ConceptosCashFlow::kFilas; ++i) {
        t(i, ConceptosCashFlow::kConcepto) = QStringLiteral("Concepto, %1").arg(i);
        t(i, ConceptosCashFlow::kFecha) = QStringLiteral("01/01/2026");
        t(i, ConceptosCashFlow::kImporte) = QString::number(i);
    }
    ASSERT_TRUE(ConceptosCashFlow::Grabo(m_ruta, t, {}));
    const ConceptosCashFlow::Lectura l = ConceptosCashFlow::Leo(m_ruta, {});
    ASSERT_EQ(l.conceptos.size(), std::size_t(ConceptosCashFlow::kFilas));
    EXPECT_EQ(l.conceptos[99].concepto, QStringLiteral("Concepto, 99"));
    EXPECT_DOUBLE_EQ(l.conceptos[99].importe, 99);
}

// Seven lines with mixed line ends give two concepts. The unquoted "Cuota, IVA" has one comma too
// many, so date and amount have to be taken from the end of the line and the rest is the name. Of
// the five lines that give no concept only four are counted as damaged: a missing amount or a 31
// February counts, but not every line without a concept does.
TEST_F(ConceptosArchivo, OldUnquotedLinesReadAndDamagedOnesAreCounted)
{
    escribo(m_ruta, "Cuota, IVA,10/04/2025, 200\r\n"
                    "sin importe,01/01/2025,\r\n"
                    "mala fecha,31/02/2025, 5\r\n"
                    "solo\r\n"
                    "\r\n"
                    ",01/01/2025, 7\n"
                    "Alquiler,01/05/2025,-300.25\n");
    const ConceptosCashFlow::Lectura l = ConceptosCashFlow::Leo(m_ruta, {});
    EXPECT_EQ(l.danadas, 4);
    ASSERT_EQ(l.conceptos.size(), 2u);
    EXPECT_EQ(l.conceptos[0].concepto, QStringLiteral("Cuota, IVA"));
    EXPECT_DOUBLE_EQ(l.conceptos[0].importe, 200);
    EXPECT_EQ(l.conceptos[1].concepto, QStringLiteral("Alquiler"));
    EXPECT_DOUBLE_EQ(l.conceptos[1].importe, -300.25);
}

// Reading is what removes such a file: saving an empty table still leaves one, as the check before
// Leo() shows. The second pass therefore starts with no file and writes its own five bytes. The
// last read finds nothing on disk and must give no concepts either, and in the whole test no
// message may appear.
TEST_F(ConceptosArchivo, AnEmptyOrShortFileIsDeletedAndReadsAsNoConcepts)
{
    // Every concept deleted writes an empty file; five bytes hold no concept either.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("a,1,2")}) {
        SCOPED_TRACE(bytes.toStdString());
        if (bytes.isEmpty())
            ASSERT_TRUE(ConceptosCashFlow::Grabo(m_ruta, PruebaCashFlow::tabla({}), {}));
        else
            escribo(m_ruta, bytes);
        ASSERT_TRUE(QFile::exists(m_ruta));
        EXPECT_TRUE(ConceptosCashFlow::Leo(m_ruta, {}).conceptos.empty());
        EXPECT_FALSE(QFile::exists(m_ruta));
    }
    EXPECT_TRUE(ConceptosCashFlow::Leo(m_ruta, {}).conceptos.empty());
    EXPECT_TRUE(m_dialogos.mostrados().isEmpty());
}

TEST_F(ConceptosArchivo, AFileThatCannotBeWrittenSaysSoAndLeavesWhatStoodThere)
{
    const ArregloLineas t =
        PruebaCashFlow::tabla({{0, {QStringLiteral("Nuevo"), {}, QStringLiteral("2")}}});
    // A company folder that is gone, and a folder standing where the file should be.
    const QString ausente = QDir(m_dir.path()).filePath(QStringLiteral("no/CASH.DAT"));
    // Making a folder inside CASH.DAT turns CASH.DAT itself into a folder that is not empty, so a
    // save that cleared its target first would be noticed by the loss of "dentro".
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("CASH.DAT/dentro")));
    for (const QString &ruta : {ausente, m_ruta}) {
        SCOPED_TRACE(ruta.toStdString());
        // The recorder keeps the boxes of both passes, so each pass counts from where the last one
        // ended: a failed save shows exactly one message, and its text names the path.
        const qsizetype antes = m_dialogos.mostrados().size();
        EXPECT_FALSE(ConceptosCashFlow::Grabo(ruta, t, QStringLiteral("Cash-Flow")));
        ASSERT_EQ(m_dialogos.mostrados().size(), antes + 1);
        EXPECT_EQ(m_dialogos.mostrados().last().titulo, QStringLiteral("Abrir Archivo"));
        EXPECT_TRUE(m_dialogos.mostrados().last().texto.contains(ruta));
    }
    EXPECT_FALSE(QFile::exists(ausente));
    EXPECT_TRUE(QFileInfo(m_ruta).isDir());
    EXPECT_TRUE(QFileInfo::exists(m_ruta + QStringLiteral("/dentro")));
}

// Starts two helper processes, waits until each says it is ready, then creates the signal file
// that sets both saving the same file twenty times. Whichever saves last wins, so the test does
// not ask for one mark or the other, only that the file left holds a hundred whole lines from a
// single save.
TEST_F(ConceptosArchivo, TwoWorkstationsSavingAtOnceLeaveOneWholeFile)
{
    const QString senal = QDir(m_dir.path()).filePath(QStringLiteral("adelante"));
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (const char *marca : {"Uno", "Dos"}) {
        // The reference is used only within this pass, as the next emplace_back() may move the
        // vector's elements. The processes are held by pointer because a QProcess can be neither
        // copied nor moved.
        auto &p = procesos.emplace_back(std::make_unique<QProcess>());
        // Error output goes to the test's own, while standard output stays readable here for the
        // "listo" line.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(RutasDePrueba::ProgramaVecino(QStringLiteral("grabador_cash_flow")),
                 {m_ruta, senal, QLatin1String(marca), QStringLiteral("20")});
        ASSERT_TRUE(p->waitForStarted());
    }
    for (const auto &p : procesos) {
        // Both must be waiting before the signal appears, or one could be done before the other
        // began and the saves would not overlap. The helper gives up after 30 seconds without a
        // signal and ends with status 3.
        ASSERT_TRUE(p->waitForReadyRead(60000));
        ASSERT_EQ(p->readLine().trimmed(), QByteArray("listo"));
    }
    QFile f(senal);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const auto &p : procesos) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        // Besides a failed save, the helper also ends with another status when a message box was
        // shown, so 0 means that neither happened.
        EXPECT_EQ(p->exitCode(), 0);
    }
    const ConceptosCashFlow::Lectura l = ConceptosCashFlow::Leo(m_ruta, {});
    EXPECT_EQ(l.danadas, 0);
    ASSERT_EQ(l.conceptos.size(), std::size_t(ConceptosCashFlow::kFilas));
    // Every line of one workstation's save: none of the other's mixed in.
    const QString marca = l.conceptos[0].concepto.section(QLatin1Char(','), 0, 0);
    for (std::size_t i = 0; i < l.conceptos.size(); ++i)
        EXPECT_EQ(l.conceptos[i].concepto, marca + QStringLiteral(", %1").arg(i));
}

// Adds to the cash-flow fixture the vouchers and the request that several tests share. The tests
// are parameterized, so each runs once for every engine the suite is instantiated with at the end.
class ProyeccionCashFlowPrueba : public PruebaCashFlow
{
protected:
    // Beto's invoice 0001-00000020 of 1,000 at 30/60 days issued in March, 800 of it still owed,
    // and 200 more debited on it on a plan of its own (0001-00000021).
    void facturaConDebito()
    {
        fila(QStringLiteral("SI121ND"), FilaCodificada({{1, QStringLiteral("Nota Debito")},
                                                        {16, QStringLiteral("ND")},
                                                        {60, QStringLiteral("+")}}));
        // Both rows have the invoice 0001-00000020 as their head, and the debit carries its own
        // number near the end of its row. The 800 owed stands on the invoice alone; the debit's
        // own balance is 0.
        cuenta("CTACLI", {"0000002", "000100000020", "FA", "03", kMarzo, 1000, 800});
        cuenta("CTACLI", {"0000002", "000100000020", "FA", "01", kMarzo, 200, 0, "L", 0, 0,
                          "000100000021", "ND"});
    }
    // The customers' current account alone.
    ProyeccionCashFlow::Pedido aCobrar() const
    {
        auto p = pedido();
        // Clearing the whole array first leaves a single section on, whatever pedido() had chosen;
        // the tests below do the same before choosing theirs.
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kDeudora] = true;
        return p;
    }

    static inline const QDate kMarzo{2026, 3, 1};
};

TEST_P(ProyeccionCashFlowPrueba, EverySectionPrintsItsLayoutByteForByte)
{
    bool impreso = false;
    const std::optional<QByteArray> hecho = proyecto(pedido(), impreso);
    ASSERT_TRUE(hecho.has_value()) << "nothing kept";
    EXPECT_TRUE(impreso);
    // The whole file is compared, line ends and heading included, so any change of layout needs
    // the fixture changed with it.
    EXPECT_EQ(hecho->toStdString(), esperado("proyeccion.txt").toStdString());
}

TEST_P(ProyeccionCashFlowPrueba, TheAdvanceCountsOnlyWhenAsked)
{
    for (const bool anticipos : {false, true}) {
        SCOPED_TRACE(anticipos);
        auto p = pedido();
        p.anticipos = anticipos;
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kDeudora] = true;
        const std::optional<QStringList> l = cuerpo(p);
        ASSERT_TRUE(l.has_value());
        // The advance of 150 goes into the first column as a negative: the block's 100 and 500
        // become -50 and 500, and its total drops from 600 to 450. Beto has nothing else in this
        // section, so his heading appears only together with the advance.
        EXPECT_EQ(l->contains(esperada("01 100326 0001-00000003 100426", {"-150,00"}, "-150,00")),
                  anticipos);
        EXPECT_EQ(
            l->contains(esperada("CUENTA CORRIENTE A COBRAR", {"-50,00", "500,00"}, "450,00")),
            anticipos);
        EXPECT_EQ(l->contains(esperada("0000002 Beto SRL Tel.: 4444-5555", {}, "").trimmed()),
                  anticipos);
    }
}

// The higher the level, the fewer lines are printed, but the final total must stay the same, since
// what is not printed still counts. That total runs on from column to column: 100 + 1,500 + 1,000
// give 2,600, then 500 - 700 bring it to 2,400, and the empty third column repeats 2,400. The
// other lines show each column by itself.
TEST_P(ProyeccionCashFlowPrueba, EachLevelPrintsItsLines)
{
    const struct
    {
        int nivel;
        QStringList lineas;
    } casos[] = {
        {2,
         {esperada("Ana SA TOTAL", {"100,00", "500,00"}, "600,00"),
          esperada("CUENTA CORRIENTE A COBRAR", {"100,00", "500,00"}, "600,00"),
          esperada("  SUBTOTAL", {"100,00", "500,00"}, "600,00"),
          esperada("Banco Uno", {"1.500,00", "-700,00"}, "800,00"),
          esperada("Caja", {"1.000,00"}, "1.000,00"),
          esperada("    TOTAL", {"2.600,00", "2.400,00", "2.400,00"}, "2.400,00")}},
        // The subtotal follows no printed line: it is left out.
        {4,
         {esperada("Banco Uno", {"1.500,00", "-700,00"}, "800,00"),
          esperada("Caja", {"1.000,00"}, "1.000,00"),
          esperada("    TOTAL", {"2.600,00", "2.400,00", "2.400,00"}, "2.400,00")}},
        // The final total alone, each column with those before it.
        {5, {esperada("    TOTAL", {"2.600,00", "2.400,00", "2.400,00"}, "2.400,00")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        auto p = pedido();
        p.nivel = c.nivel;
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kDeudora] = true;
        p.secciones[ProyeccionCashFlow::kFondos] = true;
        const std::optional<QStringList> l = cuerpo(p);
        ASSERT_TRUE(l.has_value());
        QStringList esperadas;
        // Indentation and trailing blanks are left out of the comparison. Order and number of
        // lines are not: joined into one text, a missing or extra line fails the check and shows
        // the listing whole.
        for (const QString &e : c.lineas)
            esperadas << e.trimmed();
        QStringList hechas;
        for (const QString &h : *l)
            hechas << h.trimmed();
        EXPECT_EQ(hechas.join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
    }
}

// No voucher is printed here, only balances of funds accounts, and the listing must still be kept.
// value(0) gives an empty text when there are no lines, so an empty body fails the comparison
// instead of stopping the program.
TEST_P(ProyeccionCashFlowPrueba, TheFundsAccountsAloneMakeAListing)
{
    auto p = pedido();
    p.nivel = 2;
    p.secciones.fill(false);
    p.secciones[ProyeccionCashFlow::kFondos] = true;
    const std::optional<QStringList> l = cuerpo(p);
    ASSERT_TRUE(l.has_value()) << "the listing was discarded";
    EXPECT_EQ(l->value(0).trimmed(),
              esperada("Banco Uno", {"1.500,00", "-700,00"}, "800,00").trimmed());
}

// Each case saves a single concept of 10 over the last one and prints that section alone. Counting
// from 1 March 2026, day 30 is 31 March and still belongs to the first column; 1 April goes to the
// second. Day 1999 is 21 August 2031, the last date taken. A date before the reference falls in
// the first column, and so does a concept without one.
TEST_P(ProyeccionCashFlowPrueba, AnAmountFallsInTheFirstColumnWhoseLimitReachesIt)
{
    // The second column of 999 days reaches 1999 days from the reference date.
    analisis("09", "Largo plazo", {{30, "30 Dias"}, {999, "Resto"}});
    const struct
    {
        QDate fecha;
        int columna; // 0: left out
    } casos[] = {{QDate(2026, 2, 1), 1},  {QDate(2026, 3, 31), 1}, {QDate(2026, 4, 1), 2},
                 {QDate(2031, 8, 21), 2}, {QDate(2031, 8, 22), 0}, {QDate(), 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fecha.toString().toStdString());
        ASSERT_TRUE(ConceptosCashFlow::Grabo(
            m_conceptos,
            tabla({{0,
                    {QStringLiteral("Aporte"), c.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                     QStringLiteral("10")}}}),
            {}));
        auto p = pedido("09");
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kOtrosConceptos] = true;
        const std::optional<QStringList> l = cuerpo(p);
        if (c.columna == 0) {
            // The concept was the only thing to print, so leaving it out leaves no listing at all.
            EXPECT_FALSE(l.has_value()) << "a concept past the last limit printed";
            continue;
        }
        ASSERT_TRUE(l.has_value());
        const char *montos[2][2] = {{"10,00", ""}, {"", "10,00"}};
        // Picks the pair of amounts by the column expected: 1 gives "10,00" and a blank, 2 the
        // reverse.
        EXPECT_EQ(l->value(0).toStdString(),
                  esperada("Aporte", {montos[c.columna - 1][0], montos[c.columna - 1][1]}, "10,00")
                      .toStdString());
    }
}

// Exports one customer's invoice to a workbook, first without totals and then with them. The sheet
// has eleven descriptive columns, six places for the analysis columns, of which three are used
// here, and the total in the eighteenth. The second pass adds four rows after the same item.
TEST_P(ProyeccionCashFlowPrueba, TheWorkbookTakesTheItemsAndTheTotalsOnlyWhenAsked)
{
    DialogosDePrueba dialogos;
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        auto p = pedido();
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kDeudora] = true;
        ProyeccionSaldos::Cubetas c;
        // The columns must be worked out from the request before printing, as Imprimo() takes them
        // as an argument.
        ASSERT_TRUE(ProyeccionCashFlow::Columnas(p, c));
        const auto celdas = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("cash%1.xlsx").arg(int(totales))), dialogos,
            [&](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return ProyeccionCashFlow::Imprimo(r, p, c, [] { return false; });
            },
            0);
        // The titles, the invoice and, when asked, the party's, section's, block's and final
        // totals.
        ASSERT_EQ(celdas.size(), totales ? 6u : 2u);
        QStringList titulos;
        for (int i = 0; i < 18; ++i)
            titulos << celdas[0].value(i).toString();
        EXPECT_EQ(titulos, (QStringList{"Numero", "Razon Social", "Telefono", "CM", "Descripcion",
                                        "CV", "Descripcion", "Fecha Emision", "Fecha Vencimiento",
                                        "Letra", "Comprobante", "31/03/2026", "30/04/2026",
                                        "30/05/2026", "", "", "", "TOTAL"}));
        const QList<QVariant> &item = celdas[1];
        const char *textos[] = {"0000001", "Ana SA", "4444-5555", "FA",
                                "Factura", "03",     "30/60 Dias"};
        for (std::size_t i = 0; i < std::size(textos); ++i)
            EXPECT_EQ(item.value(int(i)).toString(), QLatin1String(textos[i])) << i;
        EXPECT_EQ(item.value(7).toDate(), QDate(2026, 3, 1));
        EXPECT_EQ(item.value(8).toDate(), QDate(2026, 4, 1));
        EXPECT_EQ(item.value(10).toString(), QStringLiteral("0001-00000001"));
        // Amounts have to arrive as numbers, not as formatted text, for the sheet to be able to
        // add them.
        EXPECT_EQ(item.value(11).typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(item.value(11).toDouble(), 100);
        EXPECT_DOUBLE_EQ(item.value(12).toDouble(), 500);
        EXPECT_DOUBLE_EQ(item.value(17).toDouble(), 600);
        if (totales) {
            EXPECT_EQ(celdas[2].value(0).toString(), QStringLiteral("Ana SA TOTAL"));
            EXPECT_EQ(celdas[5].value(0).toString(), QStringLiteral("TOTAL"));
            // The item has 500 in this column, but the final total carries the 100 of the column
            // before: 100 + 500 = 600.
            EXPECT_DOUBLE_EQ(celdas[5].value(12).toDouble(), 600) << "the running position";
            EXPECT_DOUBLE_EQ(celdas[5].value(17).toDouble(), 600);
        }
    }
}

// With no decimals set for local amounts, 1,234.56 is rounded and printed as 1.235, while the
// foreign 12.35 keeps its two decimals. The invoice is entered with both amounts and their
// balances, so the same row serves both cases.
TEST_P(ProyeccionCashFlowPrueba, TheForeignCurrencyTakesItsOwnAmountsWithTwoDecimals)
{
    DatosGenerales.DecimalImporte = 0;
    cuenta("CTACLI", {"0000001", "000100000005", "FA", "01", QDate(2026, 3, 1), 1234.56, 1234.56,
                      "E", 12.35, 12.35});
    const struct
    {
        bool extranjera;
        const char *moneda;
        QString factura;
    } casos[] = {
        {false, "Moneda Local", esperada("01 010326 0001-00000005 010426", {"", "1.235"}, "1.235")},
        {true, "Moneda Extranjera",
         esperada("01 010326 0001-00000005 010426", {"", "12,35"}, "12,35")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.moneda);
        auto p = pedido();
        p.extranjera = c.extranjera;
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kDeudora] = true;
        bool impreso = false;
        const std::optional<QByteArray> t = proyecto(p, impreso);
        ASSERT_TRUE(t.has_value());
        // The whole text is split here, since the line naming the currency is looked for as well
        // as the invoices.
        const QStringList l = QString::fromLatin1(*t).remove(u'\r').split(u'\n');
        EXPECT_TRUE(l.contains(QStringLiteral("Moneda                : Convertido a ") +
                               QLatin1String(c.moneda)));
        EXPECT_TRUE(l.contains(c.factura)) << t->toStdString();
        // The invoice kept in the local currency has no foreign amount to project.
        EXPECT_EQ(l.contains(esperada("03 010326 0001-00000001 010426", {"100", "500"}, "600")),
                  !c.extranjera);
    }
}

// The spread is 1,000 + 200 = 1,200 by the invoice's plan, though the debit has a plan of its own.
// The balance of 800 means 400 are already paid, and they come off the earliest installment: 600 -
// 400 = 200, then 600. Spreading the balance itself would give 400 and 400.
TEST_P(ProyeccionCashFlowPrueba, TheVouchersLaterRowsWithAPlanAddToWhatIsSpreadButItsReceiptsDoNot)
{
    // 1,000 invoiced and 200 more debited at 30/60 days, 400 collected: 1,200 spread, 600 and
    // 600, the 400 off the first.
    facturaConDebito();
    cuenta("CTACLI", {"0000002", "000100000020", "FA", "01", kMarzo, 400, 0, "L", 0, 0,
                      "000100000022", "RC"});
    const std::optional<QStringList> l = cuerpo(aCobrar());
    ASSERT_TRUE(l.has_value());
    EXPECT_TRUE(
        l->contains(esperada("03 010326 0001-00000020 010426", {"200,00", "600,00"}, "800,00")))
        << l->join(u'\n').toStdString();
    EXPECT_TRUE(l->filter(QStringLiteral("0001-00000021")).isEmpty()) << "a row with no balance";
}

// Without the cancelled debit, 1,000 are spread as 500 and 500, and the 200 between that and the
// balance of 800 come off the first, leaving 300 and 500. If the debit still counted, the line
// would show 200 and 600, as in the test before. No receipt is entered here.
TEST_P(ProyeccionCashFlowPrueba, ACancelledCustomerVoucherCountsZeroAsAHeadAndAsALaterRow)
{
    // The 200 debited is cancelled: 1,000 spread at 30/60, the 200 collected off the first.
    facturaConDebito();
    // A cancelled invoice with its balance still there.
    cuenta("CTACLI", {"0000002", "000100000030", "FA", "03", kMarzo, 700, 700});
    // The debit shares its head number with the live invoice, so it has to be picked by APLICADO;
    // the second invoice is picked by CABEZA. Choosing the debit by its head would cancel the
    // invoice under test too.
    inserto(QStringLiteral("UPDATE CTACLI SET FECANULACION=? WHERE APLICADO=? OR CABEZA=?"),
            {kMarzo, QStringLiteral("000100000021"), QStringLiteral("000100000030")});
    const std::optional<QStringList> l = cuerpo(aCobrar());
    ASSERT_TRUE(l.has_value());
    EXPECT_TRUE(
        l->contains(esperada("03 010326 0001-00000020 010426", {"300,00", "500,00"}, "800,00")))
        << l->join(u'\n').toStdString();
    EXPECT_TRUE(l->filter(QStringLiteral("0001-00000030")).isEmpty()) << "the cancelled invoice";
}

// The flag starts as true so that the run itself has to turn it off. The question is answered no
// twice and yes from the third time on, so the stop comes once the run is under way, and whatever
// was written by then must not be kept.
TEST_P(ProyeccionCashFlowPrueba, AnInterruptedRunLeavesNoFile)
{
    bool impreso = true;
    int filas = 0;
    EXPECT_FALSE(proyecto(pedido(), impreso, [&] { return ++filas > 2; }).has_value());
    EXPECT_FALSE(impreso);
}

// Cases written with TEST_P run only when their suite is instantiated; this gives it the engines,
// and it has to stay after the class and inside its namespace.
TMOX_MOTORES_DE_PRUEBA(ProyeccionCashFlowPrueba);

} // namespace
