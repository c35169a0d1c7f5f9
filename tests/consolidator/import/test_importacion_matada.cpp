// An import of 2,000 articles and 5,000 prices killed at a random row and started again until
// it ends, the company on SQLite and on PostgreSQL: every row arrives whole and once, and the
// database stays sound. The same of 300 sales vouchers killed after some vouchers, and of two
// workstations importing them at once: each voucher arrives once with its items and stock. And
// of 300 stock vouchers with serial numbers and purchase-order receipts: stock, receipts and
// average cost as an uninterrupted import leaves them. And a file that does not open at all: the
// importer refuses it and ends as any program of ours ends, its connections let go.

#include "ComprobantesStock.h"
#include "IntegridadDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "TemporariaDePrueba.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr int kArticulos = 2000;
constexpr int kPrecios = 5000;
constexpr int kEsperaImportador = 120000;

// A company whose intermediate database a neighbour workstation imports.
class ImportadorDePrueba : public TemporariaDePrueba
{
protected:
    // The importer started on the test's company and file, with the step given, in the test's
    // folder (a log it writes with no company folder to put it in lands there).
    void empiezo(QProcess &p, const QStringList &paso)
    {
        p.setWorkingDirectory(carpeta.path());
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("importador_consolidador_de_prueba")),
                QStringList{base->motor() == MotorDePrueba::Postgres ? QStringLiteral("postgres")
                                                                     : QStringLiteral("sqlite"),
                            base->archivoSqlite(), carpeta.path() + QLatin1Char('/')} +
                    paso);
    }

    // The importer started; killed once it has read `corte` rows, or left to its end. True when
    // it said it ended.
    bool importo(int corte, const QStringList &paso = {})
    {
        QProcess p;
        empiezo(p, paso);
        EXPECT_TRUE(p.waitForStarted());
        bool listo = false;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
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
        if (!listo && p.state() != QProcess::NotRunning)
            p.kill();
        if (p.state() != QProcess::NotRunning)
            EXPECT_TRUE(p.waitForFinished(kEsperaImportador));
        while (p.canReadLine())
            listo = listo || p.readLine().trimmed() == "LISTO";
        return listo;
    }
};

class ImportacionConsolidadaMatada : public ImportadorDePrueba
{
protected:
    void SetUp() override
    {
        ImportadorDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("ARTICULO")),
                  QStringLiteral("S"));
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("LISTAS")), QStringLiteral("S"));
        clsConexion &cn = *Consolidador::ConexionTemporaria;
        Transaccion carga(cn);
        for (int i = 0; i < kArticulos; ++i)
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML) "
                               "VALUES (?,?,?)"),
                QVariantList{numero(i), QString(QStringLiteral("Articulo ") + numero(i)), i}));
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
    static QString numero(int i) { return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')); }
};

TEST_P(ImportacionConsolidadaMatada, CadaFilaLlegaEnteraYUnaSolaVez)
{
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const int corte = QRandomGenerator::global()->bounded(50, kArticulos + kPrecios);
        SCOPED_TRACE(corte);
        if (importo(corte))
            break;
    }
    ASSERT_TRUE(importo(0));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")),
              QStringList{QString::number(kArticulos)});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM LISTAS")),
              QStringList{QString::number(kPrecios)});
    // Whole rows: each with its own description and price, none with another's.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO WHERE DESCRIP = 'Articulo ' "
                                     "|| NUMERO AND PPPML = 0")),
              QStringList{QString::number(kArticulos)});
    EXPECT_EQ(columna(QStringLiteral("SELECT SUM(PRECIO) FROM LISTAS")).value(0).toDouble(),
              double(kPrecios) * (kPrecios - 1) / 2 + 0.5 * kPrecios);
    EXPECT_TRUE(BaseIntegra(base->motor()));
}

TMOX_MOTORES_DE_PRUEBA(ImportacionConsolidadaMatada);

// A file that is no database, or one cut in its header, is refused at its opening: the importer
// answers that code and ends normally, with the company's connection still open at that point
// let go before the program's end (it once died there, closing it after its driver was gone).
TEST_P(ImportadorDePrueba, UnArchivoQueNoAbreSeRechazaYElPuestoTerminaSinCaerse)
{
    const QString archivo = carpeta.filePath(QStringLiteral("TMO7TMO7.MDB"));
    const std::pair<const char *, QByteArray> casos[] = {
        {"bytes al azar", QByteArray(5000, 'x').replace(100, 4, "\x01\x02\x03\x04")},
        {"cabecera cortada", QByteArray("SQLite format 3\0", 16).append(QByteArray(40, '\x7f'))},
    };
    for (const auto &[como, contenido] : casos) {
        SCOPED_TRACE(como);
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(contenido), contenido.size());
        f.close();
        QProcess p;
        empiezo(p, {});
        ASSERT_TRUE(p.waitForStarted());
        ASSERT_TRUE(p.waitForFinished(kEsperaImportador));
        const QByteArray dicho = p.readAllStandardError();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << dicho.toStdString();
        EXPECT_EQ(p.exitCode(), 4) << dicho.toStdString();
        EXPECT_FALSE(dicho.contains("QSqlDatabase")) << dicho.toStdString();
    }
}

TMOX_MOTORES_DE_PRUEBA(ImportadorDePrueba);

constexpr int kFacturas = 300;
constexpr int kItemsPorFactura = 3;
constexpr int kStockInicial = 100000;

// 300 invoices of three items of two articles in the file; the company with their code,
// condition, customer and articles, each article's stock 100,000 in its deposit.
class FacturacionConsolidadaMatada : public ImportadorDePrueba
{
protected:
    void SetUp() override
    {
        ImportadorDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FC','%1FC    S')")
                    .arg(QStringLiteral("Factura").leftJustified(15)));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','%1N')")
                    .arg(QStringLiteral("Contado").leftJustified(30)));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0001','Uno')"));
        for (const char *articulo : {"A1", "A2"}) {
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO) VALUES "
                                   "('%1','Articulo','S')")
                        .arg(QString::fromLatin1(articulo)));
            ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                   "BULTOS) VALUES ('%1','01','0','0',%2,0)")
                        .arg(QString::fromLatin1(articulo))
                        .arg(kStockInicial));
        }
        ASSERT_TRUE(abroTemporaria("G"));
        for (const char *tabla : {"ITCABEZA", "ITITEMS", "ITSERIE", "NROSERIE"})
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(QString::fromLatin1(tabla)),
                      QStringLiteral("S"));
        clsConexion &cn = *Consolidador::ConexionTemporaria;
        Transaccion carga(cn);
        for (int i = 0; i < kFacturas; ++i) {
            const QVariantList clave = {QDate(2026, 12, 1 + i % 28), QStringLiteral("FC"),
                                        QString::number(i + 1).rightJustified(12, u'0'),
                                        QStringLiteral("A")};
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,"
                                                  "LETRA,CLIENTE,CONDVENTA) VALUES "
                                                  "(?,?,?,?,'0001','01')"),
                                   clave));
            // Item n takes n units, of A1 and A2 in turn.
            for (int item = 1; item <= kItemsPorFactura; ++item)
                ASSERT_TRUE(cn.Execute(
                    QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,REGISTRO,UNIDADES,BULTOS,ES,SIGNO) VALUES "
                                   "(?,?,?,?,?,?,'01',?,0,'S',-1)"),
                    clave + QVariantList{QString::number(item).rightJustified(4, u'0'),
                                         item % 2 ? QStringLiteral("A1") : QStringLiteral("A2"),
                                         item}));
        }
        ASSERT_TRUE(carga.commit());
        cn.CloseDB();
    }

    // Each voucher once with its three items, and the stock of each article its initial one
    // less its items' units.
    void llegaronEnteros()
    {
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")),
                  QStringList{QString::number(kFacturas)});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")),
                  QStringList{QString::number(kFacturas * kItemsPorFactura)});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM (SELECT NROCOMP FROM ITITEMS GROUP "
                                         "BY NROCOMP HAVING COUNT(*) <> 3) X")),
                  QStringList{QStringLiteral("0")});
        // A1 takes items 1 and 3, A2 item 2, of every voucher.
        EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || ' ' || CAST(SUM(UNIDADES) AS INTEGER) "
                                         "FROM STOCK GROUP BY ARTICULO ORDER BY ARTICULO")),
                  (QStringList{QStringLiteral("A1 %1").arg(kStockInicial - 4 * kFacturas),
                               QStringLiteral("A2 %1").arg(kStockInicial - 2 * kFacturas)}));
        EXPECT_TRUE(BaseIntegra(base->motor()));
    }

    const QStringList facturacion = {QStringLiteral("facturacion")};
};

TEST_P(FacturacionConsolidadaMatada, MatadaYVueltaAEmpezarCadaComprobanteLlegaEnteroUnaVez)
{
    // Killed once it read these many vouchers, in turn; then left to its end.
    int matados = 0;
    for (const int corte : {50, 150, 250}) {
        SCOPED_TRACE(corte);
        if (importo(corte, facturacion))
            break;
        ++matados;
        EXPECT_TRUE(BaseIntegra(base->motor()));
    }
    // The first kill at least fell inside a run.
    EXPECT_GT(matados, 0);
    ASSERT_TRUE(importo(0, facturacion));
    llegaronEnteros();
}

TEST_P(FacturacionConsolidadaMatada, DosPuestosImportandoElMismoArchivoAgreganCadaComprobanteUnaVez)
{
    QProcess uno;
    QProcess otro;
    empiezo(uno, facturacion);
    empiezo(otro, facturacion);
    ASSERT_TRUE(uno.waitForStarted() && otro.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return uno.state() == QProcess::NotRunning && otro.state() == QProcess::NotRunning; },
        kEsperaImportador));
    for (QProcess *p : {&uno, &otro}) {
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        EXPECT_TRUE(p->readAllStandardOutput().contains("LISTO"));
    }
    llegaronEnteros();
}

TMOX_MOTORES_DE_PRUEBA(FacturacionConsolidadaMatada);

constexpr int kComprobantes = 300;

// A receipt of a purchase order per voucher: one unit of A1 for the order's line at a price of
// its own, and one serial-numbered S1.
class MovimientosConsolidadosMatados : public ImportadorDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121CP','%1')")
                .arg(QStringLiteral("Recepcion").leftJustified(15) + QStringLiteral("CP    ESS")));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,NROSERIE,DESPACHO,"
                               "PARTIDA,PPPML) VALUES ('A1','Tornillo','S','N','N','N',10), "
                               "('S1','Motor','S','S','N','N',0)"));
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('A1','01','0','0',10,10)"));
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
            const QVariantList clave = {QStringLiteral("2026-12-01"), QStringLiteral("CP"),
                                        numero(i), QStringLiteral("R")};
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,"
                                                  "LETRA,CLIENTE,NROPEDIDO) VALUES "
                                                  "(?,?,?,?,'P01','000000000001')"),
                                   clave));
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
    static QString numero(int i)
    {
        return QStringLiteral("%1").arg(i + 1, 12, 10, QLatin1Char('0'));
    }
    static QString serie(int i) { return QStringLiteral("X-%1").arg(i); }
    static double precio(int i) { return 10 + 3 * (i % 5); }

    const QStringList movimientos = {QStringLiteral("movimientos")};
};

TEST_P(MovimientosConsolidadosMatados, CadaComprobanteLlegaUnaVezConSuStockRecepcionYCosto)
{
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        const int corte = QRandomGenerator::global()->bounded(20, kComprobantes);
        SCOPED_TRACE(corte);
        if (importo(corte, movimientos))
            break;
    }
    ASSERT_TRUE(importo(0, movimientos));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")),
              QStringList{QString::number(kComprobantes)});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")),
              QStringList{QString::number(2 * kComprobantes)});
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
