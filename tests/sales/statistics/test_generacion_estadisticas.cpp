// The generation and the purge of the statistics on each engine: which vouchers and items feed
// which statistic and with what sign, the sums of runs over one range, the purge by period, and
// a run cancelled or failed leaving nothing of itself.

#include "AvisosDePrueba.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DepuracionEstadisticas.h"
#include "EmpresaAuditada.h"
#include "FRMActualizacionEstadisticas.h"
#include "FRMDepuracionEstadisticas.h"
#include "GeneracionEstadisticas.h"
#include "NumerosYParametros.h"
#include "PuestoMatado.h"
#include "RutasDePrueba.h"
#include "SentenciaQueFalla.h"
#include "TablaDeCampos.h"
#include "Transaccion.h"

#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The range most runs here use is one calendar month, so the monthly rows land in the single
// period 20240300, and a voucher of 1 April falls just outside it.
const QDate kDesde(2024, 3, 1);
const QDate kHasta(2024, 3, 31);

// The fixture gives every test the same codes, statistics, customers and articles, and each test
// adds its own vouchers and items. It has the same name as the code under test and hides it inside
// the tests, so calls to that code need the leading ::.
class GeneracionEstadisticas : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base only returns from the base's own SetUp. Without
        // this check the inserts below would go on against a company that was not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales outlives each test, so what a test changes in it is given its starting
        // value again here. With 2, 0 and 0 decimals the sums are stored with 2.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalBultos = 0;
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        // Voucher codes: type, stock movement, price difference, update code, sign.
        codigo("FA", "FC", " ", " ", "01", "+");
        // The only code with a minus sign. It shares update code 01 with FA, so a credit note
        // lands in the same rows as an invoice and takes away from them.
        codigo("NC", "NC", " ", " ", "01", "-");
        codigo("SB", "FC", " ", " ", "01", " "); // no sign: feeds nothing
        codigo("SU", "FC", " ", " ", "  ", "+"); // no update code: feeds nothing
        codigo("FS", "FC", "S", " ", "02", "+"); // moves stock: counted by its items
        codigo("DP", "ND", "S", "S", "02", "+"); // a price difference, moving stock
        // Update code 01 feeds the monthly statistics by customer and by condition; 02 the
        // monthly one by article and the one by customer.
        filaTablas(QStringLiteral("SI181010"), funcionTablas({{1, "VMA"}}));
        // The key is SI181, the two characters of the update code, and one more character that
        // tells apart the statistics of that code. SI181010 and SI181011 are thus two statistics
        // of code 01, and SI181020 begins those of code 02.
        filaTablas(QStringLiteral("SI181011"), funcionTablas({{1, "VMD"}}));
        filaTablas(QStringLiteral("SI181020"), funcionTablas({{1, "VMF"}}));
        // VMA hangs from both codes on purpose: its row for a customer gathers the vouchers of
        // code 01 and the items of code 02, which shows that the two phases add into one row.
        filaTablas(QStringLiteral("SI181021"), funcionTablas({{1, "VMA"}}));
        // Counter, total and quantity; by condition the count alone.
        definicion("VMA", {{1, "1"}, {13, "D"}, {25, "3"}});
        // With the count alone defined, the second and third values of this statistic stay at 0
        // whatever the amounts of its vouchers are.
        definicion("VMD", {{1, "1"}});
        definicion("VMF", {{1, "1"}, {13, "D"}, {25, "3"}});
        // Customer 2, and article A2 below, have GENERAEST at N. They exist so that vouchers and
        // items that are otherwise valid can be left out for that reason alone.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,PROVINCIA,CODPOSTAL,"
                               "GENERAEST) VALUES ('1','UNO','B','1900','S'),"
                               "('2','DOS','C','1000','N')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,GENERAEST) VALUES "
                               "('A1','UNO','S'),('A2','DOS','N')"));
    }
    void TearDown() override
    {
        // These settings are shared by the whole process, so they are emptied before the base
        // closes the company, and a later test of another fixture does not find them set.
        DatosGenerales.EstructuraClientes.clear();
        DatosGenerales.EstructuraProveedores.clear();
        DatosGenerales.EstructuraArticulos.clear();
        DatosGenerales.NMOD.clear();
        EmpresaAuditada::TearDown();
    }
    // Writes the parameter row of one voucher code, such as SI121FA. Each pair is a position in
    // the row and its content, and a blank stands for an option that is not set.
    void codigo(const char *codigo, const char *tipo, const char *stock, const char *diferencia,
                const char *actualizacion, const char *signo)
    {
        filaTablas(
            QStringLiteral("SI121") + QLatin1String(codigo),
            funcionTablas(
                {{16, tipo}, {22, stock}, {39, diferencia}, {41, actualizacion}, {43, signo}}));
    }
    // A statistic takes two rows under the same key: the one ending in 0 holds its name and the
    // one ending in 1 the fields that say which values it adds up. VMA gives SI301VMA0 and
    // SI301VMA1.
    void definicion(const char *estadistica,
                    std::initializer_list<std::pair<int, const char *>> campos)
    {
        const QString clave = QStringLiteral("SI301") + QLatin1String(estadistica);
        filaTablas(clave + u'0', funcionTablas({{1, "Estadistica"}}));
        filaTablas(clave + u'1', funcionTablas(campos));
    }
    // Inserts one customer voucher. SIGNO is 1 and the total positive in every row, credit notes
    // too, so a subtraction in the results can only come from the sign of the voucher code.
    void comprobante(const char *cliente, const char *numero, const char *codigo,
                     const QDate &fecha, double total, const char *condicion = "CON")
    {
        // ASSERT returns from this helper alone, not from the test that called it. The error text
        // of the connection is added so that a refused insert explains itself.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREALCLI,"
                           "FECEMISION,SIGNO,TOTALML,CONDCOMPRA) VALUES (?,?,?,?,?,1,?,?)"),
            {QLatin1String(cliente), QLatin1String(numero), QLatin1String(codigo),
             QLatin1String(cliente), fecha, total, QLatin1String(condicion)}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    // Inserts a header and its single item, so each call needs a voucher number of its own. The
    // header carries a seller, which makes it a sale; the purchases test writes its headers itself
    // to leave the seller out.
    void item(const char *codigo, const char *numero, const char *articulo, double unidades,
              double total, const char *cliente = "1", const QDate &fecha = QDate(2024, 3, 20))
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "VENDEDOR) VALUES (?,?,?,'A',?,'V1')"),
            {fecha, QLatin1String(codigo), QLatin1String(numero), QLatin1String(cliente)}))
            << ConexionGestion->ErrDescription().toStdString();
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "UNIDADES,TOTALML) VALUES (?,?,?,'A','0001',?,?,?)"),
            {fecha, QLatin1String(codigo), QLatin1String(numero), QLatin1String(articulo), unidades,
             total}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    // Every row as "code period key: value1 value2 value3", in key order.
    QStringList filas()
    {
        QStringList f;
        for (Recordset r = LecturaDe(*ConexionGestion,
                                     QStringLiteral("SELECT * FROM ESTADIST ORDER BY CODIGO,"
                                                    "PERIODO,CLAVE"));
             !r.Eof(); r.MoveNext()) {
            QString fila = r.Texto(QStringLiteral("CODIGO")) + u' ' +
                           r.Texto(QStringLiteral("PERIODO")) + u' ' +
                           r.Texto(QStringLiteral("CLAVE")) + u':';
            // QString::number keeps six significant digits. That is enough to tell a value rounded
            // to four decimals from an unrounded one: 1.2347 prints as it is, while 1.234716 would
            // print as 1.23472.
            for (int n = 1; n <= 3; ++n)
                fila +=
                    u' ' + QString::number(r.Fields(QStringLiteral("VALOR%1").arg(n)).toDouble());
            f << fila;
        }
        return f;
    }
    // Runs the generation for the sales side over the shared range. By default it takes the three
    // statistics of the fixture, adds to what is stored instead of purging first, and has no
    // progress or cancel callbacks.
    bool genero(const QStringList &elegidas = {QStringLiteral("MA"), QStringLiteral("MD"),
                                               QStringLiteral("MF")},
                bool depurar = false, const ::GeneracionEstadisticas::Avance &avance = {})
    {
        return ::GeneracionEstadisticas::GeneroEstadisticas(
            {QStringLiteral("V"), elegidas, kDesde, kHasta, depurar}, avance);
    }
    // The common data set. Nearly every record that must be left out carries 1000, far above the
    // amounts that count, so one counted by mistake stands out in the totals.
    void vouchersYItems()
    {
        comprobante("1", "0001", "FA", QDate(2024, 3, 14), 100);
        comprobante("1", "0002", "NC", QDate(2024, 3, 15), 30);
        comprobante("1", "0003", "SB", QDate(2024, 3, 15), 1000);
        comprobante("1", "0004", "SU", QDate(2024, 3, 15), 1000);
        comprobante("2", "0005", "FA", QDate(2024, 3, 15), 1000); // not for statistics
        comprobante("1", "0006", "FS", QDate(2024, 3, 16), 1000); // counted by its items
        comprobante("1", "0007", "FA", QDate(2024, 4, 1), 1000);  // after the range
        item("FS", "0006", "A1", 4, 80);
        item("FS", "0008", "A2", 4, 1000); // the article is not for statistics
        item("FS", "0009", "A1", 1, 1000, "2");
        item("DP", "0010", "A1", 3, 5);
        item("FA", "0011", "A1", 9, 1000); // a code that moves no stock has no items counted
    }
};

// Four runs over the same data, each starting from what the one before it left: the first fills an
// empty table, the second adds to it, and the last two purge before adding.
TEST_P(GeneracionEstadisticas, VouchersAndItemsFeedTheirCodesStatisticsWithTheirSign)
{
    vouchersYItems();
    ASSERT_TRUE(genero());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // The customer: the invoice less the credit note, then the items of the stock-moving
    // codes (the price difference without its units); by condition the two vouchers' counts
    // cancel out; by article the items alone.
    const QStringList una{
        "VMA 20240300 1: 2 155 4",
        "VMD 20240300 CON: 0 0 0",
        "VMF 20240300 A1: 2 85 4",
    };
    // For customer 1 the total is 100 - 30 + 80 + 5 = 155, the count 1 - 1 + 1 + 1 = 2 and the
    // units the 4 of the FS item. By article there are only the two items: 80 + 5 = 85, a count of
    // 2 and again 4 units.
    EXPECT_EQ(filas(), una);
    // A generation leaves one audit row for the whole run, however many statistics it feeds; here
    // there were three.
    ASSERT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 1);

    ASSERT_TRUE(genero());
    EXPECT_EQ(filas(), (QStringList{"VMA 20240300 1: 4 310 8", "VMD 20240300 CON: 0 0 0",
                                    "VMF 20240300 A1: 4 170 8"}))
        << "a second run over the range adds again";
    // The purge has to come before the sums and cover the same period. Without it this third run
    // would leave 465 in the customer's total instead of 155.
    ASSERT_TRUE(genero({QStringLiteral("MA"), QStringLiteral("MD"), QStringLiteral("MF")}, true));
    EXPECT_EQ(filas(), una) << "purged first, the range is made again";

    // With this NMOD the count by condition ignores the sign of the code, so the invoice and the
    // credit note give 1 + 1 = 2 instead of 1 - 1 = 0. Only MD is purged and made again; the row
    // of VMA stays, which keeps VMD at index 1.
    DatosGenerales.NMOD = QStringLiteral("LOSK");
    ASSERT_TRUE(genero({QStringLiteral("MD")}, true));
    EXPECT_EQ(filas()[1], QStringLiteral("VMD 20240300 CON: 2 0 0"))
        << "here the credit note counts one too";
}

// A period of more items than the server's cursor gives at a time: one key's sums run across
// the blocks, and the progress shows each date once, as the items come in date order through
// every block. A sum the database refuses ends the run, not the program, and leaves nothing of
// it, whether the refusal comes at once or with a later round trip.
TEST_P(GeneracionEstadisticas, ItemsOfMoreThanOneBlockAllAddUpAndARefusedSumEndsTheRun)
{
    constexpr int kItems = 2100;
    {
        // The 4200 inserts, a header and an item for each voucher, share one commit, and the block
        // closes this transaction before the run starts.
        Transaccion carga(*ConexionGestion);
        // Even numbers are dated the 21st and odd ones the 4th, so insertion order jumps between
        // the two dates. Read in that order, the progress would show them alternating 2100 times
        // instead of once each.
        for (int i = 0; i < kItems; ++i)
            item("FS", QByteArray::number(100000 + i).constData(), "A1", 1, 0.25, "1",
                 QDate(2024, 3, i % 2 == 0 ? 21 : 4));
        ASSERT_TRUE(carga.commit());
    }
    QStringList fechas;
    // The three callbacks of the progress are, in order, the phase, the date and the question
    // whether to cancel; those not needed are left empty. Empty dates are dropped, so the list
    // holds just the dates of records.
    ASSERT_TRUE(genero({QStringLiteral("MA"), QStringLiteral("MF")}, false,
                       {{},
                        [&fechas](const QString &f) {
                            if (!f.isEmpty())
                                fechas << f;
                        },
                        {}}));
    // 2100 items of 0.25 add up to 525. A quarter is exact in binary, so the sum has no rounding
    // of its own and a lost or repeated item would show.
    EXPECT_EQ(filas(),
              (QStringList{"VMA 20240300 1: 2100 525 2100", "VMF 20240300 A1: 2100 525 2100"}));
    EXPECT_EQ(fechas, (QStringList{"04/03/2024", "21/03/2024"}));

    // By customer and article, under customer codes of 45 characters: a key longer than the
    // column.
    filaTablas(QStringLiteral("SI181022"), funcionTablas({{1, "VML"}}));
    definicion("VML", {{1, "1"}});
    DatosGenerales.EstructuraClientes = QStringLiteral("599999");
    const QStringList antes = filas();
    // MA and MF could be written without trouble and only ML is refused. Rows equal to those from
    // before therefore show that the good sums of the same run went back as well.
    EXPECT_FALSE(genero({QStringLiteral("MA"), QStringLiteral("MF"), QStringLiteral("ML")}));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(filas(), antes);
    // No end of the program was recorded: the refusal was handled inside the run, which reported
    // it and returned false.
    EXPECT_TRUE(finales.isEmpty());
}

// More rows than a run gathers the sums of before it writes them: the rows written at the bound
// and those after it all have theirs, and a row that a record adds into past the bound adds to
// what was written of it.
TEST_P(GeneracionEstadisticas, RowsPastTheSumsGatheredAtATimeAllAddUp)
{
    // One customer gives one row of VMA, so this is also the number of different rows the run has
    // to gather.
    constexpr int kClientes = 20001;
    // The database itself makes the series from 1 to 20001, which saves sending thousands of
    // inserts. The WITH goes between the INSERT and its SELECT, a place both engines accept.
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                         "FROM n WHERE i < %1) ")
                              .arg(kClientes);
    // Adding 100000 gives every number six digits, from C100001 to C120001. Text order is then
    // number order, which the checks on the first and last rows rely on.
    const QString numero = QStringLiteral("'C' || CAST(100000 + i AS VARCHAR(6))");
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,GENERAEST) ") + serie +
            QStringLiteral("SELECT ") + numero + QStringLiteral(",'CLIENTE','S' FROM n"));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREALCLI,FECEMISION,"
                       "SIGNO,TOTALML,CONDCOMPRA) ") +
            serie + QStringLiteral("SELECT ") + numero + QStringLiteral(",'0001','FA',") + numero +
            QStringLiteral(",?,1,1,'CON' FROM n"),
        {QDate(2024, 3, 14)}))
        << ConexionGestion->ErrDescription().toStdString();
    // Dated after all the others, this voucher comes last in date order and goes back to the first
    // customer's row when that row's sums have already been written. Its row must end with a count
    // of 1 + 1 = 2 and a total of 1 + 5 = 6.
    comprobante("C100001", "0002", "FA", QDate(2024, 3, 20), 5);
    ASSERT_TRUE(genero({QStringLiteral("MA")}));
    const QStringList hechas = filas();
    // This one is fatal because the checks below index the list, which would be out of range if
    // rows were missing.
    ASSERT_EQ(hechas.size(), kClientes);
    EXPECT_EQ(hechas.front(), QStringLiteral("VMA 20240300 C100001: 2 6 0"));
    EXPECT_EQ(hechas[1], QStringLiteral("VMA 20240300 C100002: 1 1 0"));
    EXPECT_EQ(hechas.back(), QStringLiteral("VMA 20240300 C120001: 1 1 0"));
}

TEST_P(GeneracionEstadisticas, OnlyTheStatisticsChosenAreFedAndAtMostTwentyByCode)
{
    vouchersYItems();
    // The same vouchers also feed VMA through code 01, and the items feed VMA and VMF through code
    // 02. Neither is chosen, so neither may appear.
    ASSERT_TRUE(genero({QStringLiteral("MD")}));
    EXPECT_EQ(filas(), QStringList{QStringLiteral("VMD 20240300 CON: 0 0 0")});

    // Update code 03 names 21 statistics, each with its definition.
    ejecuto(QStringLiteral("DELETE FROM ESTADIST"));
    codigo("F3", "FC", " ", " ", "03", "+");
    QStringList elegidas;
    int n = 0;
    // Three letters by seven make the 21 statistics, one more than a code may feed. The last pair
    // made is WE.
    for (const char letra : {'B', 'C', 'E'})
        for (const char periodicidad : {'A', 'D', 'M', 'Q', 'S', 'T', 'W'}) {
            const QString par = QString(QChar::fromLatin1(periodicidad)) + QChar::fromLatin1(letra);
            // The last character of the key runs from A to U as n grows, so key order is the order
            // of the loops and VWE, under SI18103U, is the 21st.
            filaTablas(QStringLiteral("SI18103%1").arg(QChar(u'A' + n++)),
                       funcionTablas({{1, qPrintable(u'V' + par)}}));
            definicion(qPrintable(u'V' + par), {{1, "1"}});
            elegidas << par;
        }
    comprobante("1", "0100", "F3", QDate(2024, 3, 14), 10);
    // The statistic past the limit is passed over without making the run fail.
    ASSERT_TRUE(genero(elegidas));
    const QStringList hechas = columna(QStringLiteral("SELECT DISTINCT CODIGO FROM ESTADIST"));
    EXPECT_EQ(hechas.size(), 20);
    EXPECT_FALSE(hechas.contains(QStringLiteral("VWE"))) << "the 21st in key order is left";
}

TEST_P(GeneracionEstadisticas, ValuesAreStoredWithTheLargestOfTheDecimals)
{
    struct Caso
    {
        int importe, bultos, cantidades, decimales;
    };
    // The stored decimals are the largest of the three settings but never fewer than 2: 1, 1 and 1
    // give 2, while 3, 4 and 0 give 4.
    for (const Caso &c : {Caso{0, 0, 0, 2}, Caso{1, 1, 1, 2}, Caso{3, 4, 0, 4}, Caso{3, 0, 2, 3},
                          Caso{0, 0, 5, 5}}) {
        DatosGenerales.DecimalImporte = qint16(c.importe);
        DatosGenerales.DecimalBultos = qint16(c.bultos);
        DatosGenerales.DecimalCantidades = qint16(c.cantidades);
        EXPECT_EQ(::GeneracionEstadisticas::DecimalesValores(), c.decimales);
    }
    // Amounts have 3 decimals here but packages 4, and the larger number rules for every value.
    // The two totals make 1.234716, stored as 1.2347; with the decimals of the amounts it would be
    // 1.235.
    DatosGenerales.DecimalImporte = 3;
    DatosGenerales.DecimalBultos = 4;
    DatosGenerales.DecimalCantidades = 0;
    comprobante("1", "0001", "FA", QDate(2024, 3, 14), 1.234567);
    comprobante("1", "0002", "FA", QDate(2024, 3, 14), 0.000149);
    ASSERT_TRUE(genero({QStringLiteral("MA")}));
    EXPECT_EQ(filas(), QStringList{QStringLiteral("VMA 20240300 1: 2 1.2347 0")});
}

// Both halves compare with the rows of one finished run. They purge before generating, so a purge
// that was not undone would show as missing rows even where no new sum was written.
TEST_P(GeneracionEstadisticas, ACancelOrAFailedStatementLeavesNothingOfTheRun)
{
    vouchersYItems();
    ASSERT_TRUE(genero());
    const QStringList antes = filas();
    const int auditadas = FilasDe(*ConexionGestion, QStringLiteral("AUDITA"));

    // Cancelled in the item phase: the purge and the vouchers go back too.
    QString fase;
    ::GeneracionEstadisticas::Avance avance{[&fase](const QString &f) { fase = f; },
                                            {},
                                            [&fase] { return fase == QLatin1String("Items"); }};
    // Cancelling asks for confirmation in the middle of the run, so the answer has to be queued
    // before the run starts.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(genero({QStringLiteral("MA"), QStringLiteral("MF")}, true, avance));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    // The confirmation is the last message but one, since the notice that the run was interrupted
    // follows it.
    EXPECT_TRUE(dialogos.mostrados()[dialogos.mostrados().size() - 2].texto.contains(
        QStringLiteral("Si cancela el proceso todas las actualizaciones se descartarán.")));
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), auditadas);

    // Each write of a run in turn refused (a read that fails ends the program, as any read).
    const auto corrida = [this] { EXPECT_TRUE(genero({QStringLiteral("MA")}, true)); };
    // A rehearsal first lists the statements of a good run. The failure count is set far beyond
    // what the run executes, so nothing is refused, and the outer transaction is rolled back to
    // leave the rows and the audit as they were.
    QStringList sentencias;
    {
        ConexionQueFalla contador(*ConexionGestion, 1000000);
        Transaccion prueba(*ConexionGestion);
        corrida();
        sentencias = contador.sentencias();
        prueba.rollback();
    }
    int escrituras = 0;
    // Statements are numbered from 1 and the list from 0. The number n points at the same
    // statement in every pass because each refused run leaves the data as it found them, so the
    // next one repeats the rehearsed sequence.
    for (int n = 1; n <= sentencias.size(); ++n) {
        const QString s = sentencias[n - 1].trimmed().toUpper();
        // An audit row refused stops nothing (its rule is the audit routine's).
        if ((!s.startsWith(QLatin1String("INSERT")) && !s.startsWith(QLatin1String("DELETE"))) ||
            s.contains(QLatin1String("INTO AUDITA")))
            continue;
        SCOPED_TRACE(sentencias[n - 1].toStdString());
        ++escrituras;
        // It lives for a single pass, so each run meets one refusal, that of its own statement.
        ConexionQueFalla falla(*ConexionGestion, n);
        EXPECT_FALSE(genero({QStringLiteral("MA")}, true));
        // Confirms that the refusal really took place, so that the run did not return false for
        // some other reason.
        EXPECT_TRUE(falla.fallo());
        EXPECT_EQ(filas(), antes);
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    }
    // Keeps the loop from passing without testing anything, should the filter above skip every
    // statement.
    EXPECT_GE(escrituras, 3) << "the purge and each phase's sums";
}

// Purchases differ from sales in the date that places a voucher and in how an item is known to be
// theirs. FP brings in the items and GP the vouchers, both under update code 05.
TEST_P(GeneracionEstadisticas, PurchasesTakeSupplierVouchersByTheirBookDateAndItemsWithoutSeller)
{
    codigo("FP", "FP", "E", " ", "05", "+");
    codigo("GP", "FP", " ", " ", "05", "+");
    filaTablas(QStringLiteral("SI181050"), funcionTablas({{1, "CMA"}}));
    filaTablas(QStringLiteral("SI181051"), funcionTablas({{1, "CMG"}}));
    definicion("CMA", {{1, "1"}, {13, "D"}});
    definicion("CMG", {{1, "1"}, {13, "D"}, {25, "3"}});
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,GENERAEST) VALUES "
                           "('7','SIETE','S')"));
    // Booked in March though issued in February; booked in April though issued in March.
    for (const auto &[numero, emision, contable] :
         {std::tuple{"0001", QDate(2024, 2, 20), QDate(2024, 3, 2)},
          std::tuple{"0002", QDate(2024, 3, 20), QDate(2024, 4, 2)}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,FECEMISION,"
                           "FECCONTAB,SIGNO,TOTALML) VALUES ('7',?,'GP',?,?,1,50)"),
            {QLatin1String(numero), emision, contable}))
            << ConexionGestion->ErrDescription().toStdString();
    // The header leaves the seller out, which is what makes its items a purchase; the supplier
    // goes in the CLIENTE column.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) VALUES "
                       "(?,'FP','0003','A','7')"),
        {QDate(2024, 3, 5)}));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                       "UNIDADES,TOTALML) VALUES (?,'FP','0003','A','0001','A1',6,60)"),
        {QDate(2024, 3, 5)}));
    item("FP", "0004", "A1", 1, 1000, "7"); // a header with a seller is a sale's
    // The run is called directly because the helper genero is fixed to the sales side.
    ASSERT_TRUE(
        ::GeneracionEstadisticas::GeneroEstadisticas({QStringLiteral("C"),
                                                      {QStringLiteral("MA"), QStringLiteral("MG")},
                                                      kDesde,
                                                      kHasta,
                                                      false}));
    // Only the voucher booked on 2 March counts, with 50. The item goes to CMG with its 60 and 6
    // units, under a key that joins the article, padded to six characters, and the supplier.
    EXPECT_EQ(filas(), (QStringList{"CMA 20240300 7: 1 50 0", "CMG 20240300 A1    7: 1 60 6"}));
}

TEST_P(GeneracionEstadisticas, ThePurgeTakesTheWholePeriodsOfItsDates)
{
    // Each case seeds the rows of periodos, purges from desde to hasta, and expects the periods of
    // quedan to remain.
    struct Caso
    {
        const char *estadistica;
        QDate desde, hasta;
        QStringList periodos, quedan;
    };
    // The second letter of the statistic sets its period. M ends in 00, so 10 March to 5 April
    // takes all of March and April. Q has two periods a month, so 1 to 10 March takes 20240301 and
    // leaves 20240302. W has four a month, and A one a year, ending in 0000.
    const Caso casos[] = {
        {"VMA",
         QDate(2024, 3, 10),
         QDate(2024, 4, 5),
         {"20240200", "20240300", "20240400", "20240500"},
         {"20240200", "20240500"}},
        {"VQA",
         QDate(2024, 3, 1),
         QDate(2024, 3, 31),
         {"20240202", "20240301", "20240302", "20240401"},
         {"20240202", "20240401"}},
        {"VQA",
         QDate(2024, 3, 1),
         QDate(2024, 3, 10),
         {"20240202", "20240301", "20240302", "20240401"},
         {"20240202", "20240302", "20240401"}},
        {"VWA",
         QDate(2024, 3, 1),
         QDate(2024, 3, 31),
         {"20240204", "20240301", "20240302", "20240303", "20240304", "20240401"},
         {"20240204", "20240401"}},
        {"VAA",
         QDate(2024, 1, 5),
         QDate(2024, 12, 5),
         {"20230000", "20240000", "20250000"},
         {"20230000", "20250000"}},
        // Dates the wrong way round hold no period.
        {"VMA",
         QDate(2024, 4, 5),
         QDate(2024, 3, 10),
         {"20240300", "20240400"},
         {"20240300", "20240400"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.estadistica) + " " + c.desde.toString().toStdString());
        // Rolling this back at the end of each case empties the table again, so the cases can seed
        // the same periods one after another.
        Transaccion prueba(*ConexionGestion);
        // VMD gets the same periods as the statistic being purged. In the VMA cases it also shares
        // the first two letters, so a purge that did not compare the whole code would be seen.
        for (const QString &p : c.periodos)
            for (const char *e : {c.estadistica, "VMD"})
                ejecuto(QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1) "
                                       "VALUES ('%1','%2','K',1)")
                            .arg(QLatin1String(e), p));
        ASSERT_TRUE(DepuracionEstadisticas::DepurarEstadisticas(QLatin1String(c.estadistica),
                                                                c.desde, c.hasta));
        EXPECT_EQ(columna(QStringLiteral(
                              "SELECT PERIODO FROM ESTADIST WHERE CODIGO='%1' ORDER BY PERIODO")
                              .arg(QLatin1String(c.estadistica))),
                  c.quedan);
        EXPECT_EQ(columna(QStringLiteral("SELECT PERIODO FROM ESTADIST WHERE CODIGO='VMD'")).size(),
                  c.periodos.size())
            << "another statistic keeps its rows";
        prueba.rollback();
    }
    // A date that does not read deletes nothing, instead of leaving that side of the range open.
    ejecuto(QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1) VALUES "
                           "('VMA','20240300','K',1)"));
    EXPECT_FALSE(
        DepuracionEstadisticas::DepurarEstadisticas(QStringLiteral("VMA"), QDate(), kHasta));
    EXPECT_FALSE(
        DepuracionEstadisticas::DepurarEstadisticas(QStringLiteral("VMA"), kDesde, QDate()));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ESTADIST")), 1);
}

// Runs the purge twice over the same two rows, first cancelled and then to its end, and compares
// what each leaves in the table, the audit and the returned list.
TEST_P(GeneracionEstadisticas, APurgeRunIsOneTransactionAndTellsWhatItPurged)
{
    for (const char *e : {"VMA", "VMD"})
        ejecuto(QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1) VALUES "
                               "('%1','20240300','K',1)")
                    .arg(QLatin1String(e)));
    // The entries have the form of the lines of the window's list. The purge goes by the two
    // letters at the start, as the audit keys at the end show.
    const QStringList elegidas{QStringLiteral("MA Mensual-Cliente"),
                               QStringLiteral("MD Mensual-Condicion")};
    // It starts with something in it, so finding it empty after the cancelled run shows that the
    // purge clears it and does not merely leave it untouched.
    QStringList depuradas{QStringLiteral("algo")};
    int vistas = 0;
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The first callback is told of each statistic and the second asks to cancel once one has been
    // announced. The run is thus stopped midway, with the second statistic still to come.
    EXPECT_FALSE(DepuracionEstadisticas::DepuroEstadisticas(
        QStringLiteral("V"), elegidas, kDesde, kHasta,
        {[&vistas](const QString &) { ++vistas; }, [&vistas] { return vistas == 1; }}, &depuradas));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_TRUE(depuradas.isEmpty()) << "nothing is unselected before the commit";
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ESTADIST")), 2);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 0);

    // Set up after the cancelled run, so the notice counted below can only be that of the finished
    // one.
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("3080105")},
                          QStringLiteral("estadisticas@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    ASSERT_TRUE(DepuracionEstadisticas::DepuroEstadisticas(QStringLiteral("V"), elegidas, kDesde,
                                                           kHasta, {}, &depuradas));
    // One notice tells of the whole purge, though two statistics were purged.
    ASSERT_EQ(avisos.recibidos().size(), 1);
    EXPECT_TRUE(avisos.recibidos()[0][QStringLiteral("texto")].toString().contains(
        QStringLiteral("Desde Fecha: 01/03/2024\r\nHasta Fecha: 31/03/2024")))
        << avisos.recibidos()[0][QStringLiteral("texto")].toString().toStdString();
    EXPECT_EQ(depuradas, elegidas);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ESTADIST")), 0);
    // Here the audit has a row for each statistic purged, with the side, the pair and the dates,
    // unlike the generation, which leaves one for each run.
    EXPECT_EQ(
        columna(QStringLiteral("SELECT CLAVE FROM AUDITA ORDER BY CLAVE")),
        (QStringList{"V - MA - 01/03/2024 - 31/03/2024", "V - MD - 01/03/2024 - 31/03/2024"}));
}

TEST_P(GeneracionEstadisticas, TheGenerationWindowListsItsSideAndRunsWhatIsChosen)
{
    filaTablas(QStringLiteral("SI181030"),
               funcionTablas({{1, "CMA"}, {21, "Mensual-Proveedor"}})); // the other side's
    vouchersYItems();
    // The window takes its side from this global when it is built and empties it, so it must be
    // set just before, each time a window is opened.
    ParametroFormulario = QStringLiteral("V");
    FRMActualizacionEstadisticas v;
    EXPECT_TRUE(ParametroFormulario.isEmpty());
    // The window proposes the whole month before the current one: opened on any day of March 2024
    // it would give 1 to 29 February.
    const QDate primero = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTDesdeFecha")).toDate(), primero.addMonths(-1));
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTHastaFecha")).toDate(), primero.addDays(-1));
    QListWidget &lista = v.Lista();
    // VMA hangs from codes 01 and 02 but is listed once, and the purchase statistic added above is
    // not listed, which leaves MA, MD and MF.
    ASSERT_EQ(lista.count(), 3) << "each pair once";
    // A line is the pair, a space and the description. The fixture's rows carry no description,
    // hence the trailing space.
    EXPECT_EQ(lista.item(0)->text(), QStringLiteral("MA "));
    EXPECT_TRUE(lista.item(0)->isSelected());
    v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), kDesde);
    v.Campos().setValor(QStringLiteral("TXTHastaFecha"), kHasta);

    // With every line unselected, accepting must stop at the warning, before it writes anything.
    v.findChild<QPushButton *>(QStringLiteral("CMDDesmarca"))->click();
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No hay Estadisticas seleccionadas"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ESTADIST")), 0);

    v.findChild<QPushButton *>(QStringLiteral("CMDMarcar"))->click();
    v.Campos().setValor(QStringLiteral("CHKDepurar"), true);
    // Accepting asks for confirmation and does not return until it is answered, so the answer is
    // queued first. After a No the button must be enabled again, or the user could not try once
    // more.
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ESTADIST")), 0) << "not confirmed";
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());

    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ESTADIST")), 3);
    // The labels keep the last progress shown: the items are the final phase, and their date is
    // the 20 March that the helper item gives by default.
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLArchivo"))->text(), QStringLiteral("Items"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLFecha"))->text(),
              QStringLiteral("20/03/2024"));
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PANEL"))->isEnabled());
}

TEST_P(GeneracionEstadisticas, ThePurgeWindowUnselectsWhatItPurged)
{
    // The window opens with today's date, so the rows go in the current month's period and the
    // proposed range reaches them without changing the fields.
    for (const char *e : {"VMA", "VMD", "VMF"})
        ejecuto(QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1) VALUES "
                               "('%1','%2','K',1)")
                    .arg(QLatin1String(e), QDate::currentDate().toString(QStringLiteral("yyyyMM")) +
                                               QStringLiteral("00")));
    ParametroFormulario = QStringLiteral("V");
    FRMDepuracionEstadisticas v;
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTDesdeFecha")).toDate(), QDate::currentDate());
    QListWidget &lista = v.Lista();
    ASSERT_EQ(lista.count(), 3);
    // The first line is already selected when the window opens, so this leaves MA and MF chosen
    // and MD, between them, out.
    lista.item(2)->setSelected(true);
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ESTADIST")), 3) << "not confirmed";
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(columna(QStringLiteral("SELECT CODIGO FROM ESTADIST")),
              QStringList{QStringLiteral("VMD")});
    // Lines are unselected only once they are purged, so a second click on accept would not purge
    // them again.
    EXPECT_FALSE(lista.item(0)->isSelected());
    EXPECT_FALSE(lista.item(2)->isSelected());
    // The label keeps the last statistic purged, MF, which comes after MA in the list.
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLDepurando"))->text(), QStringLiteral("MF "));
}

// The runs happen in separate processes that use the same database, since a killed process cannot
// tidy up after itself and two runs at once need a connection each. The argument after the
// database tells the program at which stage to stop; 0 lets it run through.
TEST_P(GeneracionEstadisticas, AWorkstationKilledInItsRunLeavesNothingAndTwoAtOnceAddUp)
{
    vouchersYItems();
    const QString programa = QStringLiteral("generador_estadisticas_de_prueba");
    // Killed with the first voucher's sums gathered, none written yet, and inside the items
    // with every voucher's written.
    for (const char *etapa : {"2", "4"}) {
        SCOPED_TRACE(etapa);
        // The helper's own assertions would only end the helper, so this wrapper is what stops the
        // test when one of them fails.
        ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(programa, GetParam(), base->archivoSqlite(),
                                                        QLatin1String(etapa), "GENERADA"));
        EXPECT_TRUE(filas().isEmpty());
    }

    // One holds the vouchers' sums uncommitted, at the first item, while the other starts on
    // the same keys: the second waits for the first, and adds to what it committed.
    const QStringList motor{GetParam() == MotorDePrueba::Postgres ? QStringLiteral("postgres")
                                                                  : QStringLiteral("sqlite"),
                            base->archivoSqlite()};
    QProcess primero;
    primero.start(RutasDePrueba::ProgramaVecino(programa), motor + QStringList{"3"});
    ASSERT_TRUE(primero.waitForStarted());
    // Waits for the first process to say that it is holding its transaction open. Starting the
    // second before that line arrives would not ensure that the two overlap.
    ASSERT_TRUE(QTest::qWaitFor([&primero] { return primero.canReadLine(); }, 60000));
    ASSERT_EQ(primero.readLine().trimmed(), QByteArray("RETENIDA"));
    QProcess segundo;
    segundo.start(RutasDePrueba::ProgramaVecino(programa), motor + QStringList{"0"});
    ASSERT_TRUE(segundo.waitForStarted());
    // The line break releases the first process. It is sent only when the second is already up, so
    // the first does not commit before the other exists.
    primero.write("\n");
    for (QProcess *p : {&primero, &segundo}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        // The first one's RETENIDA line has already been read, so both processes have just their
        // final word left in the output.
        EXPECT_EQ(p->readAllStandardOutput().trimmed(), QByteArray("GENERADA"));
    }
    // The same figures as two runs one after the other, 155 + 155 = 310. Had the second run
    // started from values read before the first one's commit, one of the two would be lost and the
    // total would stay at 155.
    EXPECT_EQ(filas(), (QStringList{"VMA 20240300 1: 4 310 8", "VMD 20240300 CON: 0 0 0",
                                    "VMF 20240300 A1: 4 170 8"}));
}

// A TEST_P runs only for the parameters its fixture is instantiated with, so this line is what
// gives the tests above their engines.
TMOX_MOTORES_DE_PRUEBA(GeneracionEstadisticas);

} // namespace
