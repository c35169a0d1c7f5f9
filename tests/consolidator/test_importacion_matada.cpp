// An import of 2,000 articles and 5,000 prices, and one of 300 stock vouchers with serial
// numbers and purchase-order receipts, killed at a random row and started again until it ends,
// the company on SQLite and on PostgreSQL: every row arrives whole and once, stock, receipts and
// average cost as an uninterrupted import leaves them, and the database stays sound.

#include "ComprobantesStock.h"
#include "IntegridadDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "TemporariaDePrueba.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Runs a separate importer process, kills it partway and starts it again, then checks that the
// company ends as if nothing had interrupted it. SetUp loads the intermediate database, commits
// and closes it before the child process starts; importo runs the child and follows the lines it
// prints; a test makes a few rounds with a random cut and then one run left to its end. The second
// fixture borrows importo but loads data of its own, and its test recomputes the average cost step
// by step to compare it with the stored one.
constexpr int kArticulos = 2000;
constexpr int kPrecios = 5000;
// Milliseconds, so two minutes: the limit for following the importer's output and, counted apart,
// for its exit.
constexpr int kEsperaImportador = 120000;

class ImportacionConsolidadaMatada : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this test the
        // loading below would go on over a half-built fixture.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("ARTICULO")),
                  QStringLiteral("S"));
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("LISTAS")), QStringLiteral("S"));
        clsConexion &cn = *Consolidador::ConexionTemporaria;
        // One transaction holds the 7,000 inserts. It has to be committed before the file is
        // closed, because the rows are read by another process.
        Transaccion carga(cn);
        // PPPML takes the row index here, while the test expects 0 for the articles in the
        // company: the cost in the file is not to travel with the article.
        for (int i = 0; i < kArticulos; ++i)
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML) "
                               "VALUES (?,?,?)"),
                QVariantList{numero(i), QString(QStringLiteral("Articulo ") + numero(i)), i}));
        // Row i goes to article i % 2000 in list i / 2000 + 1, so article and list never repeat as
        // a pair. Row 4999 is article A00999, list 03, price 4999.5.
        for (int i = 0; i < kPrecios; ++i)
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,"
                               "PRECIO) VALUES (?,'0',?,?)"),
                QVariantList{numero(i % kArticulos),
                             QStringLiteral("%1").arg(i / kArticulos + 1, 2, 10, QLatin1Char('0')),
                             i + 0.5}));
        ASSERT_TRUE(carga.commit());
        cn.CloseDB();
    }
    // Five digits with leading zeros: 7 gives A00007.
    static QString numero(int i) { return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')); }

    // The importer started; killed once it has read `corte` rows, or left to its end. True when
    // it said it ended.
    bool importo(int corte, const QString &paso = {})
    {
        QProcess p;
        // The order of the arguments is the importer's contract: engine, the company's SQLite
        // file, the folder with its final slash and, only when one is given, the step. The article
        // and price test gives none.
        QStringList argumentos = {base->motor() == MotorDePrueba::Postgres
                                      ? QStringLiteral("postgres")
                                      : QStringLiteral("sqlite"),
                                  base->archivoSqlite(), carpeta.path() + QLatin1Char('/')};
        if (!paso.isEmpty())
            argumentos << paso;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("importador_consolidador_de_prueba")),
                argumentos);
        EXPECT_TRUE(p.waitForStarted());
        bool listo = false;
        // The wait ends on any of three events: LISTO was read, the cut row was reached, or the
        // process is gone. Reaching the cut leaves listo false, which is what leads to the kill
        // below.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // Only complete lines are taken, so a number that has arrived in part is not
                // misread. The comparison is "at least", since the exact row need not be seen, and
                // a cut of 0 switches this branch off.
                while (p.canReadLine()) {
                    const QByteArray linea = p.readLine().trimmed();
                    if (linea == "LISTO")
                        listo = true;
                    else if (corte > 0 && linea.startsWith("FILA ") &&
                             linea.mid(5).toInt() >= corte)
                        return true;
                }
                return listo || p.state() == QProcess::NotRunning;
            },
            kEsperaImportador));
        // The kill gives the importer no chance to tidy up. It may already be some rows past the
        // cut, because it goes on working while its lines are read here. A run that exceeds the
        // time limit ends here too.
        if (!listo && p.state() != QProcess::NotRunning)
            p.kill();
        // The process must be gone before returning: the next run or the queries of the test would
        // otherwise meet a database still in use.
        if (p.state() != QProcess::NotRunning)
            EXPECT_TRUE(p.waitForFinished(kEsperaImportador));
        while (p.canReadLine())
            listo = listo || p.readLine().trimmed() == "LISTO";
        return listo;
    }
};

TEST_P(ImportacionConsolidadaMatada, CadaFilaLlegaEnteraYUnaSolaVez)
{
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        // From 50 to 6999, as the upper bound is excluded: at least one row short of the 7,000
        // loaded.
        const int corte = QRandomGenerator::global()->bounded(50, kArticulos + kPrecios);
        SCOPED_TRACE(corte);
        // True means that the importer ended before the cut took effect, so there is nothing left
        // to interrupt.
        if (importo(corte))
            break;
    }
    // A cut of 0 never kills. This run also takes place when a round above already finished, and
    // then it must add nothing.
    ASSERT_TRUE(importo(0));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")),
              QStringList{QString::number(kArticulos)});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM LISTAS")),
              QStringList{QString::number(kPrecios)});
    // Whole rows: each with its own description and price, none with another's.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO WHERE DESCRIP = 'Articulo ' "
                                     "|| NUMERO AND PPPML = 0")),
              QStringList{QString::number(kArticulos)});
    // The prices are i + 0.5 for i from 0 to 4999: 12,497,500 + 2,500 = 12,500,000. Halves are
    // exact in binary, so the sum can be compared for equality.
    EXPECT_EQ(columna(QStringLiteral("SELECT SUM(PRECIO) FROM LISTAS")).value(0).toDouble(),
              double(kPrecios) * (kPrecios - 1) / 2 + 0.5 * kPrecios);
    EXPECT_TRUE(BaseIntegra(base->motor()));
}

TMOX_MOTORES_DE_PRUEBA(ImportacionConsolidadaMatada);

constexpr int kComprobantes = 300;

// A receipt of a purchase order per voucher: one unit of A1 for the order's line at a price of
// its own, and one serial-numbered S1.
class MovimientosConsolidadosMatados : public ImportacionConsolidadaMatada
{
protected:
    void SetUp() override
    {
        // Calls the grandparent's SetUp and skips the parent's, so the 2,000 articles and 5,000
        // prices are not loaded; only importo is wanted from the parent.
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        // The name is padded to 15 characters so that the codes after it start at the sixteenth.
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121CP','%1')")
                .arg(QStringLiteral("Recepcion").leftJustified(15) + QStringLiteral("CP    ESS")));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,NROSERIE,DESPACHO,"
                               "PARTIDA,PPPML) VALUES ('A1','Tornillo','S','N','N','N',10), "
                               "('S1','Motor','S','S','N','N',0)"));
        // Ten units of A1 at the cost of 10 given above are the starting point of the average
        // computed in the test. S1 has no stock row, so the import has to create it.
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('A1','01','0','0',10,10)"));
        // The line orders exactly one unit per voucher, so a complete import leaves it received in
        // full, 300 of 300.
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,BULTPED,"
                               "CANTPED,BULTREC,CANTREC) VALUES ('P01','000000000001','0001','A1',"
                               "%1,%1,0,0)")
                    .arg(kComprobantes));
        ASSERT_TRUE(abroTemporaria("G"));
        for (const QString &tabla : Consolidador::ComprobantesStock::Tablas())
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(tabla), QStringLiteral("S"));
        clsConexion &cn = *Consolidador::ConexionTemporaria;
        Transaccion carga(cn);
        for (int i = 0; i < kComprobantes; ++i) {
            // The four key values shared by header, items and serial; only the number changes from
            // one voucher to the next.
            const QVariantList clave = {QStringLiteral("2026-12-01"), QStringLiteral("CP"),
                                        numero(i), QStringLiteral("R")};
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,"
                                                  "LETRA,CLIENTE,NROPEDIDO) VALUES "
                                                  "(?,?,?,?,'P01','000000000001')"),
                                   clave));
            // Nine placeholders: key and price for the A1 line, then the key again for the S1
            // line, whose price is a fixed 50.
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,REGISTRO,"
                               "ARTICULO,ES,SIGNO,BULTOS,UNIDADES,CANTALLE00,GRAVT1ML,NOGRAVT1ML) "
                               "VALUES (?,?,?,?,'0001','01','A1','E',1,1,1,1,?,0), "
                               "(?,?,?,?,'0002','01','S1','E',1,1,1,1,50,0)"),
                clave + QVariantList{precio(i)} + clave));
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,"
                               "ARTICULO) VALUES (?,?,?,?,'0002',?,'S1')"),
                clave + QVariantList{serie(i)}));
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) "
                                                  "VALUES ('S1',?,'01')"),
                                   {serie(i)}));
        }
        ASSERT_TRUE(carga.commit());
        cn.CloseDB();
    }
    // Twelve digits counted from 1, so index 0 gives 000000000001. The equal width makes text
    // order the same as numeric order, on which the expected cost depends.
    static QString numero(int i)
    {
        return QStringLiteral("%1").arg(i + 1, 12, 10, QLatin1Char('0'));
    }
    static QString serie(int i) { return QStringLiteral("X-%1").arg(i); }
    // Cycles through 10, 13, 16, 19 and 22, so a receipt applied twice, left out or out of turn
    // can move the average.
    static double precio(int i) { return 10 + 3 * (i % 5); }
};

TEST_P(MovimientosConsolidadosMatados, CadaComprobanteLlegaUnaVezConSuStockRecepcionYCosto)
{
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        const int corte = QRandomGenerator::global()->bounded(20, kComprobantes);
        SCOPED_TRACE(corte);
        if (importo(corte, QStringLiteral("movimientos")))
            break;
    }
    ASSERT_TRUE(importo(0, QStringLiteral("movimientos")));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")),
              QStringList{QString::number(kComprobantes)});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")),
              QStringList{QString::number(2 * kComprobantes)});
    // A1 ends with 10 + 300 = 310 units and S1 with 300. The cast keeps the text free of the way
    // each engine prints decimals.
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || ' ' || CAST(UNIDADES AS INTEGER) FROM "
                                     "STOCK ORDER BY ARTICULO")),
              (QStringList{QStringLiteral("A1 %1").arg(10 + kComprobantes),
                           QStringLiteral("S1 %1").arg(kComprobantes)}));
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(CANTREC AS INTEGER) || ' ' || CAST(BULTREC AS "
                                     "INTEGER) FROM OCITEMS")),
              QStringList{QStringLiteral("%1 %1").arg(kComprobantes)});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(DISTINCT NROSERIE) FROM ITSERIE")),
              QStringList{QString::number(kComprobantes)});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM NROSERIE")),
              QStringList{QString::number(kComprobantes)});
    // The average cost an uninterrupted import leaves: each receipt once, in key order, each
    // step rounded to the company's price decimals.
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    double costo = 10;
    for (int i = 0; i < kComprobantes; ++i) {
        // Units in stock before receipt i. The first gives (10 * 10 + 10) / 11 = 10; the second
        // (11 * 10 + 13) / 12 = 10.25, if prices keep two decimals or more. The rounded cost feeds
        // the next step, so rounding once at the end could give another figure.
        const double antes = 10 + i;
        const double valor =
            RutinasGenerales::RedondeoImportes(antes * costo, decimales) + precio(i);
        costo = RutinasGenerales::RedondeoDecimales(valor / (antes + 1), decimales.DecimalPrecios);
    }
    EXPECT_DOUBLE_EQ(
        columna(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO='A1'")).value(0).toDouble(),
        costo);
    EXPECT_TRUE(BaseIntegra(base->motor()));
}

TMOX_MOTORES_DE_PRUEBA(MovimientosConsolidadosMatados);

} // namespace
