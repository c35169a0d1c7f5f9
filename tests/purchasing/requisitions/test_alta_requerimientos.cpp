// The automatic requisitions: the figures that decide what is asked of each article, the
// requisitions a stock-control run or a file writes (99 items at most, one department each,
// numbers in use skipped), the same records read from text, a workbook and a legacy workbook,
// the listing of the figures, and a requisition that fails leaving none of its rows while the
// run goes on.

#include "AltaRequerimientos.h"
#include "ArchivoDelimitado.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMAltaReq.h"
#include "FocoDePrueba.h"
#include "IntegridadDePrueba.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "PerfilUsuario.h"
#include "RutasDePrueba.h"
#include "SentenciaQueFalla.h"
#include "SesionesDelServidor.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using CifrasAlta = AltaRequerimientos::Cifras;
using PedidoAlta = AltaRequerimientos::Pedido;

// Checks the requisition calculation on plain figures first, and then whole runs against a company
// database on the engine given by the test parameter. Those tests seed articles and stock, call
// Proceso with a request from porStock(), and compare what requerimientos() and items() read back,
// along with the messages the dialog double kept. Runs from files, listings, cancellation, a
// failing statement and a killed process all go through that same path, and the last test drives
// it from the window. Numbers carry on from one run to the next, so tests that repeat a run delete
// its rows in between.
TEST(CifrasAltaRequerimientos, LaCondicionElMaximoYElLoteDanLoQueSePide)
{
    // One row of the table: the figures given, whether the condition is "<= 0" instead of "below
    // the minimum", and what is expected. The four expected amounts count only when pedido is
    // true.
    struct Caso
    {
        const char *que;
        bool bajoCero;
        CifrasAlta c;
        bool pedido;
        double cantidad, bultos, cantidadLote, bultosLote;
    };
    // Defaults describe the plain article: one unit a package, nothing coming and nothing
    // committed. A case names only the figures it is about.
    const auto cifras = [](double stock, double minimo, double maximo, double lote,
                           double porBulto = 1, double requerido = 0, double comprometido = 0) {
        CifrasAlta c;
        c.stock = stock;
        c.minimo = minimo;
        c.maximo = maximo;
        c.lote = lote;
        c.porBulto = porBulto;
        c.requerido = requerido;
        c.comprometido = comprometido;
        return c;
    };
    // Projected stock is stock plus what is coming, less what is committed. With 12 in stock and 3
    // committed it is 9, under the minimum of 10, so 50 - 9 = 41 is asked. With 4 in stock and 6
    // coming it is 10, which is not under the minimum. Under "<= 0" the minimum plays no part: 2 -
    // 5 = -3 asks for 53, while 0.01 asks for nothing although the minimum is 10.
    const Caso casos[] = {
        {"minimum 10, maximum 50, stock 8", false, cifras(8, 10, 50, 0), true, 42, 42, 42, 42},
        {"a lot of 12 rounds 42 up to 48", false, cifras(8, 10, 50, 12), true, 42, 42, 48, 48},
        {"a quantity that is a multiple of the lot", false, cifras(2, 10, 50, 12), true, 48, 48, 48,
         48},
        {"42 units at 12 a package", false, cifras(8, 10, 50, 12, 12), true, 42, 3.5, 48, 4},
        {"at the minimum nothing is asked", false, cifras(10, 10, 50, 0), false, 0, 0, 0, 0},
        {"what is coming counts", false, cifras(4, 10, 50, 0, 1, 6), false, 0, 0, 0, 0},
        {"what is committed counts against", false, cifras(12, 10, 50, 0, 1, 0, 3), true, 41, 41,
         41, 41},
        {"<= 0 at a projected stock of 0", true, cifras(0, 10, 50, 0), true, 50, 50, 50, 50},
        {"<= 0 at a projected stock below 0", true, cifras(2, 10, 50, 0, 1, 0, 5), true, 53, 53, 53,
         53},
        {"<= 0 at a projected stock of 0.01", true, cifras(0.01, 10, 50, 0), false, 0, 0, 0, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        // Calculo leaves its results in the figures it is given, so it works on a copy of the
        // constant row.
        CifrasAlta c = caso.c;
        EXPECT_EQ(AltaRequerimientos::Calculo(c, caso.bajoCero, 2), caso.pedido);
        // When nothing is asked, only the answer matters; the amounts left in the figures are not
        // looked at.
        if (!caso.pedido)
            continue;
        EXPECT_DOUBLE_EQ(c.cantidad, caso.cantidad);
        EXPECT_DOUBLE_EQ(c.bultos, caso.bultos);
        EXPECT_DOUBLE_EQ(c.cantidadLote, caso.cantidadLote);
        EXPECT_DOUBLE_EQ(c.bultosLote, caso.bultosLote);
    }
}

// Adds to the test company the settings a requisition run reads, short helpers that seed articles
// and stock, and readers that turn the written rows into strings a test can compare whole. The
// settings are globals shared by the entire test program, so TearDown puts them back.
class AltaDeRequerimientos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function, so it
        // has to be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        // Some tests switch the default locale to Argentine Spanish to read decimal commas. It is
        // reset here for all of them, so that a test that stops at a failed ASSERT does not pass
        // its locale on.
        QLocale::setDefault(QLocale::c());
        DatosGenerales.Sucursal.clear();
        DatosGenerales.DecimalCantidades = 0;
        EmpresaDePrueba::TearDown();
    }
    // The defaults give an article without lot or presentation that is kept in stock. An article
    // with no STOCK row counts as having none, so a minimum of 10 and a maximum of 50 ask for 50.
    void articulo(const QString &numero, double minimo, double maximo, double lote = 0,
                  const QString &presentacion = {}, const char *inventario = "S")
    {
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,STKMINIMO,STKMAXIMO,"
                               "LOTECOMPRA,PROVEEDOR,PRESCOMPRA,INVENTARIO) VALUES ('%1','Art %1',"
                               "%2,%3,%4,'0000042','%5','%6')")
                    .arg(numero, QString::number(minimo), QString::number(maximo),
                         QString::number(lote), presentacion, QLatin1String(inventario)));
    }
    void stock(const QString &articulo, double unidades)
    {
        // One row in deposit 01 with an all-zero dispatch and batch. A second call for the same
        // article would use the same deposit, dispatch and batch again.
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                               "VALUES ('%1','01','000000000000','000000000000',%2)")
                    .arg(articulo, QString::number(unidades)));
    }
    // Every requisition written, as "department-number:items".
    QStringList requerimientos()
    {
        // A third part follows the item count: REQAPROB2, or nothing when it is null.
        // "D01-00000001:99:S" is a requisition of 99 items with 'S' there, and "D01-00000002:0:" a
        // bare header. The ORDER BY lets tests compare the list as it comes.
        return columna(QStringLiteral(
            "SELECT C.DEPARTAMENTO||'-'||C.NUMERO||':'||(SELECT COUNT(*) FROM REQITEMS I WHERE "
            "I.DEPARTAMENTO=C.DEPARTAMENTO AND I.NUMERO=C.NUMERO)||':'||COALESCE(C.REQAPROB2,'') "
            "FROM "
            "REQCABEZA C ORDER BY C.DEPARTAMENTO,C.NUMERO"));
    }
    // The items written, the other departments' left out.
    QStringList items()
    {
        // Quantity and packages are multiplied by 10 and cut to integers, so that both engines
        // give the same text and one decimal survives: 42 units in 3.5 packages read "420/35".
        // Nulls become '-', because a null in a concatenation would make the whole line null. D09
        // is the department tests use for requisitions they insert themselves.
        return columna(QStringLiteral(
            "SELECT DEPARTAMENTO||'-'||NUMERO||'-'||ITEM||' '||ARTICULO||' '||CAST(CANTIDAD*10 "
            "AS INTEGER)||'/'||CAST(BULTOS*10 AS INTEGER)||' '||COALESCE(CAST(FECVENC AS "
            "VARCHAR(10)),'-')||' '||COALESCE(PROVEEDOR,'-')||' '||COALESCE(SECTOR,'-')||' '||"
            "COALESCE(COMPRADOR,'-')||' '||COALESCE(SOLICITANTE,'-') FROM REQITEMS WHERE "
            "DEPARTAMENTO<>'D09' ORDER BY "
            "DEPARTAMENTO,NUMERO,ITEM"));
    }
    // The base request of these tests: generate for D01 and S01, due on 31/01/2027, with no
    // article range. Tests change only what they are about, and expect that date as 2027-01-31 in
    // the items.
    PedidoAlta porStock()
    {
        PedidoAlta p;
        p.generar = true;
        p.departamento = QStringLiteral("D01");
        p.sector = QStringLiteral("S01");
        p.vencimiento = QStringLiteral("31/01/2027");
        return p;
    }
    // Gives an empty string when nothing was shown, so a comparison fails with a readable
    // difference instead of reading past an empty list.
    QString ultimoMensaje() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
    QTemporaryDir m_dir;
};

// 150 articles need two requisitions, since one holds 99 items: 99 and 51. Number 00000002 is
// taken beforehand, so the second one has to be 00000003, and the header already there must stay
// as it was.
TEST_P(AltaDeRequerimientos, CientoCincuentaArticulosDanDosRequerimientosYUnNumeroUsadoSeSalta)
{
    // Numbers are padded to three digits so that their order as text is their order as numbers.
    // Without it A10 would come before A2 and the positions checked below would not hold.
    for (int i = 1; i <= 150; ++i)
        articulo(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), 10, 50);
    // Not kept in stock: never asked for; out of the range: neither.
    articulo(QStringLiteral("A151"), 10, 50, 0, {}, "N");
    articulo(QStringLiteral("B001"), 10, 50);
    // A header alone, with no items and no approval, which reads back as "D01-00000002:0:".
    ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO) VALUES "
                           "('D01','00000002')"));
    PedidoAlta p = porStock();
    // Both ends of the range are just "A" and still take in A001 to A150, so the upper end covers
    // every number that begins with it. B001 falls outside.
    p.desde = QStringLiteral("A");
    p.hasta = QStringLiteral("A");
    const AltaRequerimientos::Resultado r = AltaRequerimientos::Proceso(p, nullptr);
    EXPECT_TRUE(r.terminado);
    EXPECT_EQ(requerimientos(),
              (QStringList{"D01-00000001:99:S", "D01-00000002:0:", "D01-00000003:51:S"}));
    const QStringList escritos = items();
    ASSERT_EQ(escritos.size(), 150);
    EXPECT_EQ(escritos.first(),
              QStringLiteral("D01-00000001-01 A001 500/500 2027-01-31 0000042 S01 GENERICO -"));
    // The list counts from 0, so entry 98 is the 99th item, the last that fits in the first
    // requisition. Entry 99 opens the next one, and its item number starts again at 01.
    EXPECT_TRUE(escritos[98].startsWith(QStringLiteral("D01-00000001-99 A099 ")));
    EXPECT_TRUE(escritos[99].startsWith(QStringLiteral("D01-00000003-01 A100 ")));
    EXPECT_TRUE(escritos.last().startsWith(QStringLiteral("D01-00000003-51 A150 ")));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Proceso Terminado\n\nRequerimientos grabados: "
                                              "2\nItems rechazados: 0"));
}

// Four articles with the same stock of 8 and limits of 10 and 50 differ in one thing each: package
// size, lot, a line still being quoted, and an approved line. The same run is checked in its
// printed listing and in the items it writes.
TEST_P(AltaDeRequerimientos, LasCifrasDeCadaArticuloSeListanConSuCondicion)
{
    // The value at position 21 of the row is the units in a package: 12 for UN and 0 for CJ. A
    // package of 0 units must not be divided by; B3 shows it counted as 1.
    filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "UNIDAD"}, {21, "12"}}));
    filaTablas(QStringLiteral("SI011CJ"), funcionTablas({{1, "CAJA"}, {21, "0"}}));
    articulo(QStringLiteral("B1"), 10, 50, 0, QStringLiteral("UN"));
    articulo(QStringLiteral("B2"), 10, 50, 12);
    articulo(QStringLiteral("B3"), 10, 50, 0, QStringLiteral("CJ"));
    articulo(QStringLiteral("B4"), 10, 50);
    for (const char *a : {"B1", "B2", "B3", "B4"})
        stock(QLatin1String(a), 8);
    // Supplier lines of other requisitions: only an approved one counts as coming.
    ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,CANTIDAD) "
                           "VALUES ('D09','00000077','01','B3',100)"));
    // B3 and B4 each get an item here and a supplier line below. Only the line in state 'A'
    // counts: B4 goes to 8 + 5 = 13 and is not asked for, while the 100 of B3 in state 'P' change
    // nothing.
    ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,CANTIDAD) "
                           "VALUES ('D09','00000077','02','B4',5)"));
    ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,CANTIDAD,"
                           "ESTADO) VALUES ('D09','00000077','01','0000042',100,'P')"));
    ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,CANTIDAD,"
                           "ESTADO) VALUES ('D09','00000077','02','0000042',5,'A')"));
    PedidoAlta p = porStock();
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        m_dir.filePath(QStringLiteral("alta.txt")),
        [&p](RegistroListado &r) { return AltaRequerimientos::Proceso(p, &r).terminado; }, impreso);
    ASSERT_TRUE(texto);
    // The listing is read as Latin-1 with DOS line ends. Splitting on a bare line feed would leave
    // a carriage return on every line, and the whole-line comparisons would fail.
    const QStringList lineas = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
    // One empty column of ten characters. Pending, required, committed and reserved are zero for
    // these articles, and a zero prints as blanks.
    const QString blanco(10, u' ');
    const QString esperadas[] = {
        // 42 units at 12 a package, no lot.
        QStringLiteral("B1 Art B1").leftJustified(34) + QStringLiteral("     8,00 ") + blanco +
            blanco + blanco + blanco + QStringLiteral("    10,00     50,00 ") +
            QStringLiteral("             42,00    42,00"),
        // A lot of 12 takes 42 to 48.
        QStringLiteral("B2 Art B2").leftJustified(34) + QStringLiteral("     8,00 ") + blanco +
            blanco + blanco + blanco + QStringLiteral("    10,00     50,00 ") +
            QStringLiteral("    12,00    42,00    48,00"),
        // The line still being quoted does not come.
        QStringLiteral("B3 Art B3").leftJustified(34) + QStringLiteral("     8,00 ") + blanco +
            blanco + blanco + blanco + QStringLiteral("    10,00     50,00 ") +
            QStringLiteral("             42,00    42,00"),
    };
    // Whole lines are compared, so a figure moved by one column fails as much as a wrong figure.
    // The full listing goes into the message to show where it moved.
    for (const QString &e : esperadas)
        EXPECT_TRUE(lineas.contains(e)) << e.toStdString() << "\n" << texto->toStdString();
    EXPECT_EQ(ListadoDePrueba::Cuento(QString::fromLatin1(*texto), QStringLiteral("^B4 ")), 0)
        << "5 approved coming take B4 to 13, above its minimum";
    EXPECT_TRUE(lineas.contains(QStringLiteral("Articulo                              Stock "
                                               "Pendiente Requerido  Comptido Reservado    "
                                               "Minimo    Maximo Lote Cpra Requerir   S/Lote")));
    // The packages written: 42 / 12, 48 / 1 without a presentation row, 42 / 1 for 0 a package.
    EXPECT_EQ(items(),
              (QStringList{"D01-00000001-01 B1 420/35 2027-01-31 0000042 S01 GENERICO -",
                           "D01-00000001-02 B2 480/480 2027-01-31 0000042 S01 GENERICO -",
                           "D01-00000001-03 B3 420/420 2027-01-31 0000042 S01 GENERICO -"}));
}

// The same kind of run sent to a workbook, where figures are checked as numbers in their cells and
// not as aligned text.
TEST_P(AltaDeRequerimientos, ElLibroLlevaLasCifrasDeCadaArticuloBajoSusTitulos)
{
    // The supplier and department rows exist so that their names can be looked up: "Bulonera" is
    // expected in column 15 and "Compras" in column 17.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000042','Bulonera')"));
    filaTablas(QStringLiteral("SI781D01"), QStringLiteral("Compras"));
    articulo(QStringLiteral("B1"), 10, 50, 12);
    articulo(QStringLiteral("B2"), 10, 50);
    stock(QStringLiteral("B1"), 8);
    PedidoAlta p = porStock();
    p.generar = false;
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("alta.xlsx")), dialogos,
        [&p](RegistroListado &r) { return AltaRequerimientos::Proceso(p, &r).terminado; }, 0);
    // One row of titles and one for each of the two articles. The size is asserted because the
    // lines below index into it.
    ASSERT_EQ(celdas.size(), 3u);
    EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("Articulo"));
    EXPECT_EQ(celdas[0].value(13).toString(), QStringLiteral("Cantidad A Requerir s/Lote"));
    EXPECT_EQ(celdas[0].value(17).toString(), QStringLiteral("Descripcion"));
    const QList<QVariant> &b1 = celdas[1];
    ASSERT_EQ(b1.size(), 18);
    EXPECT_EQ(b1[0].toString(), QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(b1[2].toDouble(), 8);
    // Column 9 is the lot, 11 the quantity before it and 13 the quantity after it: 50 - 8 = 42,
    // taken up to 48 by the lot of 12.
    EXPECT_DOUBLE_EQ(b1[9].toDouble(), 12);
    EXPECT_DOUBLE_EQ(b1[11].toDouble(), 42);
    EXPECT_DOUBLE_EQ(b1[13].toDouble(), 48);
    EXPECT_EQ(b1[15].toString(), QStringLiteral("Bulonera"));
    EXPECT_EQ(b1[17].toString(), QStringLiteral("Compras"));
    EXPECT_EQ(celdas[2].value(0).toString(), QStringLiteral("B2"));
    // B2 has no stock row, so the whole maximum of 50 is asked for.
    EXPECT_DOUBLE_EQ(celdas[2].value(11).toDouble(), 50);
    EXPECT_TRUE(requerimientos().isEmpty()) << "listed, not generated";
}

// Runs the three file formats through the same expectations, so a difference in how one reader
// gives numbers, dates or blanks shows up as a different item.
TEST_P(AltaDeRequerimientos, LosMismosRegistrosDeTextoLibroYLibroAntiguoDanLosMismosItems)
{
    // Makes the comma the decimal mark when the text file is read, so that "12,5" is twelve and a
    // half. TearDown undoes it.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    // With minimum and maximum at 0 the articles would ask for nothing by themselves, so the
    // quantities written can only come from the file.
    articulo(QStringLiteral("A1"), 0, 0);
    articulo(QStringLiteral("A2"), 0, 0);
    // A requester quoted for its comma, a quantity with a decimal comma.
    const QString texto = RutasDePrueba::Fixture(QStringLiteral("textos/requerimientos.txt"));
    const QString archivos[] = {
        texto, RutasDePrueba::Fixture(QStringLiteral("planillas/requerimientos.xlsx")),
        RutasDePrueba::Fixture(QStringLiteral("planillas/requerimientos.XLS"))};
    for (const QString &archivo : archivos) {
        SCOPED_TRACE(archivo.toStdString());
        // Each format starts from nothing. The SI091RQ rows of TABLAS go as well as the
        // requisitions, so that numbering begins again at 00000001 and one expected list serves
        // all three.
        ejecuto(QStringLiteral("DELETE FROM REQITEMS"));
        ejecuto(QStringLiteral("DELETE FROM REQCABEZA"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091RQ%'"));
        PedidoAlta p = porStock();
        p.porArchivo = true;
        p.archivo = archivo;
        const AltaRequerimientos::Resultado r = AltaRequerimientos::Proceso(p, nullptr);
        EXPECT_TRUE(r.terminado);
        EXPECT_EQ(r.rechazados, 1) << "the missing article";
        // One requisition per department, the blank one taking the window's.
        EXPECT_EQ(requerimientos(), (QStringList{"D01-00000001:1:S", "D02-00000002:1:S"}));
        // "125/10" is 12.5 units in 1 package, which shows the decimal comma was understood. The
        // item of A2 carries the due date of porStock(), 31/01/2027, while that of A1 has its own,
        // 15/01/2027.
        EXPECT_EQ(
            items(),
            (QStringList{"D01-00000001-01 A1 240/20 2027-01-15 0000042 S01 GENERICO Perez, Juan",
                         "D02-00000002-01 A2 125/10 2027-01-31 0000050 S01 COMPRAS Gomez"}));
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("Proceso Terminado\n\nRequerimientos "
                                                  "grabados: 2\nItems rechazados: 1"));
    }
}

// A run from a file lists the article's stock, limits and lot for information, but what it asks
// for is the file's quantity. An article that does not exist is still listed, under a fixed
// description.
TEST_P(AltaDeRequerimientos, ElListadoDeUnArchivoMuestraLasCifrasDelArticuloYLoPedidoPorElArchivo)
{
    // The file writes its decimals after a comma, as the workstation's settings read them.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    // By its own figures A1 would ask for 42, or 48 by lots of 12. The 24 expected below in both
    // columns shows that the file's quantity is neither recalculated nor rounded.
    articulo(QStringLiteral("A1"), 10, 50, 12);
    articulo(QStringLiteral("A2"), 0, 0);
    stock(QStringLiteral("A1"), 8);
    PedidoAlta p = porStock();
    p.porArchivo = true;
    p.generar = false;
    p.archivo = RutasDePrueba::Fixture(QStringLiteral("textos/requerimientos.txt"));
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        m_dir.filePath(QStringLiteral("archivo.txt")),
        [&p](RegistroListado &r) { return AltaRequerimientos::Proceso(p, &r).terminado; }, impreso);
    ASSERT_TRUE(texto);
    const QStringList lineas = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
    const QString blanco(10, u' ');
    // The file's 24 before the lot and after it alike, beside the article's own figures.
    EXPECT_TRUE(lineas.contains(QStringLiteral("A1 Art A1").leftJustified(34) +
                                QStringLiteral("     8,00 ") + blanco + blanco + blanco + blanco +
                                QStringLiteral("    10,00     50,00     12,00    24,00    24,00")))
        << texto->toStdString();
    // There is no article to take figures from, so the seven stock columns of ten characters and
    // the lot column of nine stay blank. Only the 3,00 asked by the file is printed.
    EXPECT_TRUE(lineas.contains(QStringLiteral("ZZ9 ARTICULO INEXISTENTE").leftJustified(34) +
                                QString(70, u' ') + QString(9, u' ') +
                                QStringLiteral("     3,00     3,00")))
        << texto->toStdString();
    EXPECT_TRUE(QString::fromLatin1(*texto).contains(
        QStringLiteral("Listado de Alta de Requerimientos Según Archivo ASCII")));
}

// A file that cannot be read gives two messages, the reason and then the closing one, and writes
// no requisition.
TEST_P(AltaDeRequerimientos, UnArchivoQueNoSeLeeTerminaInterrumpidoConSuMensaje)
{
    const struct
    {
        QString archivo;
        const char *mensaje;
    } casos[] = {
        {m_dir.filePath(QStringLiteral("falta.txt")), "Vacio o Inexistente."},
        {RutasDePrueba::Fixture(QStringLiteral("planillas/sin_hojas.xlsx")), ""},
        // A damaged legacy workbook: the workbook reader's own reason.
        {RutasDePrueba::Fixture(QStringLiteral("danados/xls_desborde.xls")), ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo.toStdString());
        // Forgets the messages of the case before, so that positions 0 and 1 below belong to this
        // one.
        dialogos.olvido();
        PedidoAlta p = porStock();
        p.porArchivo = true;
        p.archivo = c.archivo;
        EXPECT_FALSE(AltaRequerimientos::Proceso(p, nullptr).terminado);
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        EXPECT_TRUE(dialogos.mostrados()[0].texto.endsWith(QLatin1String(c.mensaje)));
        EXPECT_TRUE(
            dialogos.mostrados()[1].texto.startsWith(QLatin1String("Proceso Interrumpido")));
        EXPECT_TRUE(requerimientos().isEmpty());
    }
}

// A file with one damaged line writes nothing, and says which line and why: a run that wrote
// the lines before it would write them again once the file is mended and run anew.
TEST_P(AltaDeRequerimientos, UnaLineaDanadaRechazaElArchivoEnteroYSeNombra)
{
    // The second good line has the quantity "12,5". Under a locale with a decimal point it would
    // be read otherwise, and the file could fail for a line that is not the one under test.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    // All four articles exist, so a line can only be turned down for the damage put in it.
    for (int i = 1; i <= 4; ++i)
        articulo(QStringLiteral("A%1").arg(i), 0, 0);
    // Four sound records of nine fields. The loop leaves out the third and puts the damaged line
    // there, which is why the messages expect "Línea 3"; the later parts use the third as it is.
    const QByteArray buenas[] = {"D01,A1,1,10,15/01/2027,,,,Perez\r\n",
                                 "D01,A2,2,\"12,5\",,0000050,,COMPRAS,Gomez\r\n",
                                 "D01,A3,1,3,,,,,\r\n", "D01,A4,1,4,,,,,\r\n"};
    // Each case has one kind of damage and the start of the reason expected for it. Some reasons
    // stop early, as "el comprador \"" does, because the text that follows repeats a long value.
    // Widths are tested just past the limit where it matters: 21 characters for a buyer, 31 for a
    // requester and 8 for a supplier whose column takes 7.
    const struct
    {
        const char *que;
        QByteArray linea; // in place of the third
        const char *motivo;
    } casos[] = {
        {"random bytes", QByteArray::fromHex("8f01d3a7001bff3e2c9a0c7f0e11"), "tiene caracteres "},
        {"a quote its line does not close", "D01,A3,1,\"3,,,,,\r\n",
         "las comillas que abre no se cierran en la línea."},
        {"packages that are no number", "D01,A3,dos,3,,,,,\r\n",
         "los bultos \"dos\" no es un número."},
        {"a quantity that is no number", "D01,A3,1,dos,,,,,\r\n",
         "la cantidad \"dos\" no es un número."},
        {"a due date that is no day", "D01,A3,1,3,99/99/9999,,,,\r\n",
         "la fecha de vencimiento \"99/99/9999\" no es un día del calendario (dd/mm/aaaa)."},
        {"the 31st of February", "D01,A3,1,3,31/02/2027,,,,\r\n",
         "la fecha de vencimiento \"31/02/2027\" no es un día"},
        {"a department wider than its column", "DEPARTAMENTO,A3,1,3,,,,,\r\n",
         "el departamento \"DEPARTAMENTO\" pasa de 8 caracteres."},
        {"no article", "D01,,1,3,,,,,\r\n", "no tiene artículo."},
        {"a supplier wider than its column", "D01,A3,1,3,,00000501,,,\r\n",
         "el proveedor \"00000501\" pasa de 7 caracteres."},
        {"a buyer wider than its column", "D01,A3,1,3,,,," + QByteArray(21, 'B') + ",\r\n",
         "el comprador \""},
        {"a requester wider than its column", "D01,A3,1,3,,,,," + QByteArray(31, 'S') + "\r\n",
         "el solicitante \""},
        {"a NUL", QByteArray("D01,A3,1,3,,,\0,,\r\n", 17), "tiene un carácter nulo."},
        {"a line cut short", "D01,A3,1\r\n", "tiene 3 campos y el registro lleva 9."},
        {"a line of more fields", "D01,A3,1,3,,,,,,x\r\n",
         "tiene 10 campos y el registro lleva 9."},
        {"one endless line", QByteArray(ArchivoDelimitado::kLargoMaximoRegistro + 10, 'x') + "\r\n",
         "pasa de 1048576 caracteres."},
    };
    const QString ruta = m_dir.filePath(QStringLiteral("danado.txt"));
    // An ASSERT inside a lambda leaves only the lambda, which must return void for it to compile.
    // Truncate matters because every case reuses the same path, and a shorter file must not keep
    // the tail of a longer one.
    const auto escribo = [&ruta](const QByteArray &contenido) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    };
    PedidoAlta p = porStock();
    p.porArchivo = true;
    p.archivo = ruta;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        dialogos.olvido();
        // Two sound lines come before the damaged one and one after it. Finding no requisition
        // afterwards proves that the lines already read were held back.
        escribo(buenas[0] + buenas[1] + c.linea + buenas[3]);
        const AltaRequerimientos::Resultado r = AltaRequerimientos::Proceso(p, nullptr);
        EXPECT_FALSE(r.terminado);
        EXPECT_TRUE(requerimientos().isEmpty());
        ASSERT_EQ(dialogos.mostrados().size(), 2) << dialogos.textos().join(u'|').toStdString();
        const QString dicho = dialogos.mostrados()[0].texto;
        // Compared from the start and not as a whole, since some of the reasons in the table are
        // only beginnings. The count in the message is singular here; the case of two lines
        // further down checks the plural.
        EXPECT_TRUE(dicho.startsWith(QStringLiteral("El archivo ") + ruta +
                                     QStringLiteral(" tiene 1 línea dañada; no se grabó nada de "
                                                    "él:\nLínea 3: ") +
                                     QString::fromUtf8(c.motivo)))
            << dicho.left(300).toStdString();
        EXPECT_TRUE(
            dialogos.mostrados()[1].texto.startsWith(QLatin1String("Proceso Interrumpido")));
    }

    // Cut inside a quoted field of its last line: the lines before it are not written either.
    dialogos.olvido();
    escribo(buenas[0] + buenas[1] + buenas[2] + "D01,A4,1,4,,,,,\"Pere");
    EXPECT_FALSE(AltaRequerimientos::Proceso(p, nullptr).terminado);
    EXPECT_TRUE(requerimientos().isEmpty());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados()[0].texto.endsWith(
        QStringLiteral("Línea 4: las comillas que abre no se cierran en la línea.")));

    // Every damaged line is named, each with its reason; the file mended is written whole.
    dialogos.olvido();
    escribo(buenas[0] + "D01,A2,1,uno,,,,,\r\n" + buenas[2] + "D01,\"A4,1,4,,,,,\r\n");
    EXPECT_FALSE(AltaRequerimientos::Proceso(p, nullptr).terminado);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El archivo ") + ruta +
                  QStringLiteral(" tiene 2 líneas dañadas; no se grabó nada de él:\nLínea 2: la "
                                 "cantidad \"uno\" no es un número.\nLínea 4: las comillas que "
                                 "abre no se cierran en la línea."));
    // The DOS end-of-file mark after the last line is no line of the file.
    escribo(buenas[0] + buenas[1] + buenas[2] + buenas[3] + "\x1A");
    EXPECT_TRUE(AltaRequerimientos::Proceso(p, nullptr).terminado);
    // Number 00000001 also shows that none of the rejected attempts before it used up a number.
    EXPECT_EQ(requerimientos(), QStringList{QStringLiteral("D01-00000001:4:S")});
}

// Cancelling asks for confirmation. Answering No lets the run reach its end, and answering Yes
// stops it but keeps what was gathered so far.
TEST_P(AltaDeRequerimientos, UnaCancelacionNoConfirmadaSigueYUnaConfirmadaGrabaLoReunido)
{
    for (int i = 1; i <= 5; ++i)
        articulo(QStringLiteral("A%1").arg(i), 10, 50);
    int preguntas = 0;
    // Asks to cancel on exactly the third call. After a No the count moves past 3, so the question
    // does not come back in that run.
    const auto cancelo = [&preguntas] { return ++preguntas == 3; };
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_TRUE(AltaRequerimientos::Proceso(porStock(), nullptr, {{}, cancelo}).terminado);
    const auto &m = dialogos.mostrados();
    ASSERT_GE(m.size(), 2);
    EXPECT_EQ(m[0].texto, QStringLiteral("Está seguro que desea cancelar el proceso ?."));
    // The default answer is No, so that pressing Enter by accident does not stop a run.
    EXPECT_EQ(m[0].porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(requerimientos(), QStringList{QStringLiteral("D01-00000001:5:S")});

    // Confirmed at the third article: the two gathered before stay written, and the end says
    // the run was interrupted.
    dialogos.olvido();
    // The count went past 3 in the first run. Without setting it back it would never equal 3
    // again, and the second run would not be cancelled.
    preguntas = 0;
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(AltaRequerimientos::Proceso(porStock(), nullptr, {{}, cancelo}).terminado);
    // The first run's requisition is still there, so the second takes 00000002. It holds two items
    // because the question comes at the third article, before that one is added.
    EXPECT_EQ(requerimientos(), (QStringList{"D01-00000001:5:S", "D01-00000002:2:S"}));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Proceso Interrumpido\n\nRequerimientos grabados: "
                                              "1\nItems rechazados: 0"));
}

// 200 articles make requisitions of 99, 99 and 2 items. The second is made to fail, once at its
// header and once in the middle of its items, and either way the first and third must come out
// whole.
TEST_P(AltaDeRequerimientos, UnRequerimientoQueFallaNoDejaNadaYLaCorridaSigue)
{
    for (int i = 1; i <= 200; ++i)
        articulo(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), 10, 50);
    const PedidoAlta p = porStock();
    // A run with no listing, given to LugarDeSentencia so that it can find the place of a chosen
    // statement among those the run executes.
    const auto corrida = [&p] { AltaRequerimientos::Proceso(p, nullptr); };
    // The 150th item insert falls inside the second requisition, as its 51st item (99 + 51). By
    // then its header and 50 items have been written, and these have to disappear too.
    const struct
    {
        const char *donde;
        int lugar;
    } casos[] = {
        {"the second header",
         LugarDeSentencia(*ConexionGestion, corrida, QStringLiteral("INSERT INTO REQCABEZA"), 2)},
        {"an item of the second",
         LugarDeSentencia(*ConexionGestion, corrida, QStringLiteral("INSERT INTO REQITEMS"), 150)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.donde);
        // A place of 0 or less would mean the statement was not found, and the failure below would
        // then be set nowhere useful.
        ASSERT_GT(c.lugar, 0);
        // Items, headers and the numbering rows are all cleared, so that this run executes its
        // statements in the sequence in which the place was counted, and starts at 00000001.
        ejecuto(QStringLiteral("DELETE FROM REQITEMS"));
        ejecuto(QStringLiteral("DELETE FROM REQCABEZA"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091RQ%'"));
        AltaRequerimientos::Resultado r;
        {
            // The failing connection lasts only for this block. The reads that follow have to go
            // through the ordinary one.
            ConexionQueFalla falla(*ConexionGestion, c.lugar);
            r = AltaRequerimientos::Proceso(p, nullptr);
            // Confirms that the failure really happened; otherwise a run with nothing wrong in it
            // could be mistaken for a recovery.
            EXPECT_TRUE(falla.fallo());
        }
        // Losing one requisition does not count as an interruption: the run goes to its end and
        // reports the loss as rejected items.
        EXPECT_TRUE(r.terminado);
        // The failed one gave its number back with the rest of it.
        EXPECT_EQ(requerimientos(), (QStringList{"D01-00000001:99:S", "D01-00000002:2:S"}));
        // 99 items of the first and 2 of the last. The 99 of the failed requisition are the
        // rejected items in the message.
        EXPECT_EQ(items().size(), 101);
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("Proceso Terminado\n\nRequerimientos grabados: "
                                                  "2\nItems rechazados: 99"));
    }
}

// A workstation killed while it writes 300 articles' requisitions (99, 99, 99 and 3 items):
// every requisition it leaves is whole, and no item is left without its header.
TEST_P(AltaDeRequerimientos, UnPuestoMatadoMientrasGrabaDejaCadaRequerimientoEnteroOAusente)
{
    for (int i = 1; i <= 300; ++i)
        articulo(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), 10, 50);
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    // Set up before the other process starts, since its Mato() is what ends that process further
    // down.
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    QProcess p;
    p.start(
        RutasDePrueba::ProgramaVecino(QStringLiteral("alta_requerimientos_de_prueba")),
        {postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"), base->archivoSqlite()});
    ASSERT_TRUE(p.waitForStarted());
    // Killed once the first requisition is there, while the next ones are being written.
    const bool alguno = QTest::qWaitFor(
        [&] {
            return p.state() == QProcess::NotRunning ||
                   CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM REQCABEZA")) > 0;
        },
        60000);
    // The process is killed before "alguno" is looked at, so a wait that ran out does not leave it
    // running when the test stops.
    ASSERT_TRUE(sesiones.Mato(p));
    ASSERT_TRUE(alguno) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(BaseIntegra(GetParam()));
    const QStringList escritos = requerimientos();
    ASSERT_FALSE(escritos.isEmpty());
    // The four requisitions in the order they are written: 99 + 99 + 99 + 3 = 300. How many are
    // there depends on the moment of the kill, so the list is compared with as many of the first
    // ones as were found. A partly written one would show another item count.
    const QStringList enteros{"D01-00000001:99:S", "D01-00000002:99:S", "D01-00000003:99:S",
                              "D01-00000004:3:S"};
    EXPECT_EQ(escritos, enteros.mid(0, escritos.size()));
    // requerimientos() starts from the headers and cannot see items that have none, so those are
    // looked for separately.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM REQITEMS I WHERE NOT EXISTS (SELECT 1 "
                                      "FROM REQCABEZA C WHERE C.DEPARTAMENTO=I.DEPARTAMENTO AND "
                                      "C.NUMERO=I.NUMERO)")),
              0);
}

// Drives the window as a user would, through one sequence of attempts. Most of them must write
// nothing, and the count of requisitions stays at 1 after the only one that runs.
TEST_P(AltaDeRequerimientos, LaVentanaAbrePorStockYNoCorreSinDepartamentoNiArchivo)
{
    PerfilUsuario = QStringLiteral("JEFE");
    filaTablas(QStringLiteral("SI781D01"), QStringLiteral("Compras"));
    filaTablas(QStringLiteral("SI781D02"), QStringLiteral("Taller"));
    filaTablas(QStringLiteral("SI751S01"), QStringLiteral("Mantenimiento"));
    // JEFE may ask only for sector S01 of department D02. D01 exists too, so the sector list has
    // to follow the department chosen and the user's permissions.
    ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES "
                           "('JEFE','D02','S01')"));
    articulo(QStringLiteral("A1"), 10, 50);
    FRMAltaReq v;
    // The window must be active, because the checks below ask which widget has the focus and an
    // inactive window gives no answer.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    auto *proceso = v.findChild<ListaOpciones *>(QStringLiteral("OPTProceso"));
    auto *condicion = v.findChild<ListaOpciones *>(QStringLiteral("OPTCondicion"));
    auto *listar = v.findChild<QCheckBox *>(QStringLiteral("CHKListar"));
    auto *generar = v.findChild<QCheckBox *>(QStringLiteral("CHKGenerar"));
    auto *departamento = v.findChild<ComboMultiColumna *>(QStringLiteral("COMDepartamento"));
    auto *sector = v.findChild<ComboMultiColumna *>(QStringLiteral("COMSector"));
    auto *archivo = v.findChild<QLineEdit *>(QStringLiteral("TXTArchivo"));
    // A control renamed in the window would give a null pointer, so all are checked once here
    // before any is used.
    ASSERT_TRUE(proceso && condicion && listar && generar && departamento && sector && archivo);
    // The window opens on a run by stock, with the first condition, listing on and generation off,
    // so accepting it untouched would list without writing requisitions.
    EXPECT_EQ(proceso->ListIndex(), 0);
    EXPECT_EQ(condicion->ListIndex(), 0);
    EXPECT_TRUE(listar->isChecked());
    EXPECT_FALSE(generar->isChecked());
    EXPECT_TRUE(condicion->isEnabled());
    EXPECT_FALSE(archivo->isEnabled());

    // Generation with no department: nothing runs, the department is asked for.
    listar->setChecked(false);
    generar->setChecked(true);
    v.Acepto();
    // A missing department is pointed out by moving the focus to it, with no message, unlike the
    // invalid date further down.
    EXPECT_EQ(QApplication::focusWidget(), departamento);
    EXPECT_TRUE(requerimientos().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // A department shows the sectors the user may ask for in it.
    departamento->setListIndex(1);
    ASSERT_EQ(departamento->Valor().trimmed(), QStringLiteral("D02"));
    // A single sector is listed, the one granted to JEFE, and it is already chosen without a
    // setListIndex.
    ASSERT_EQ(sector->ListCount(), 1);
    EXPECT_EQ(sector->Valor().trimmed(), QStringLiteral("S01"));
    v.Acepto();
    EXPECT_EQ(requerimientos(), QStringList{QStringLiteral("D02-00000001:1:S")});
    // Only the first six words are compared, up to the sector, which leaves out the buyer and the
    // requester. The due date is today's because the window proposes it and nobody changed it.
    EXPECT_EQ(items().value(0).section(u' ', 0, 5),
              QStringLiteral("D02-00000001-01 A1 500/500 %1 0000042 S01")
                  .arg(QDate::currentDate().toString(Qt::ISODate)));

    // A due date that is no day of the calendar: told, and nothing runs.
    auto *vencimiento = v.findChild<EditFecha *>(QStringLiteral("TXTFechaVencimiento"));
    ASSERT_TRUE(vencimiento);
    // The valid date is kept and put back after the check. Left invalid, it could be the reason
    // the later attempts write nothing, and they would prove nothing about the file or the output
    // options.
    const QDate hoy = vencimiento->Valor();
    vencimiento->setText(QStringLiteral("31/02/2026"));
    dialogos.olvido();
    v.Acepto();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(requerimientos().size(), 1);
    vencimiento->setValor(hoy);

    // From a file with no file named: nothing runs, the file is asked for.
    proceso->setListIndex(1);
    // Choosing the file run swaps the two controls: the stock condition no longer applies, and the
    // file name becomes necessary.
    EXPECT_FALSE(condicion->isEnabled());
    EXPECT_TRUE(archivo->isEnabled());
    v.Acepto();
    EXPECT_EQ(QApplication::focusWidget(), archivo);
    EXPECT_EQ(requerimientos().size(), 1);

    // The output options given up: nothing runs either.
    proceso->setListIndex(0);
    listar->setChecked(true);
    // The answer is prepared before Acepto(), which asks for the output. An empty optional stands
    // for giving the options up.
    ListadoDePrueba::RespondoSalida(std::nullopt);
    v.Acepto();
    // Generation is still ticked, so this shows that giving up the output stops the whole run and
    // not just the listing.
    EXPECT_EQ(requerimientos().size(), 1);
    EXPECT_FALSE(v.EnProceso());
    // The user is a global that the fixture's own TearDown does not clear, so the test does it.
    PerfilUsuario.clear();
}

// The TEST_P bodies run only with the values an instantiation gives them. Here the parameter is a
// MotorDePrueba, which GetParam() returns in the test that starts a second process on the same
// engine.
TMOX_MOTORES_DE_PRUEBA(AltaDeRequerimientos);

} // namespace
