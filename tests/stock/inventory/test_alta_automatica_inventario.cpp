// The load of inventory counts from files on SQLite and on PostgreSQL: the same counts as text,
// .xls and .xlsx give the same rows; new and existing counts as the switches allow; the sizes
// make the units; a line that cannot be loaded is skipped or stops the load, which then leaves
// nothing behind.

#include "AltaAutomaticaInventario.h"
#include "ArchivoDelimitado.h"
#include "ClsArticulo.h"
#include "ClsInventar.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "Transaccion.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace AI = AltaAutomaticaInventario;

// Runs whole files through AI::ProcesoAlta and judges the result by the rows left in INVENTAR and
// AUDITA and by the dialogs shown. The fixture prepares two deposits and two articles, and the
// tests write their text files with texto(), start from the request pedido() gives and read the
// counts back with conteos(). Answers to questions are set through dialogos before the load runs,
// because the load asks while it is working. The connection's size switch and DatosGenerales are
// shared by the whole program, so a test that changes them affects whatever runs next unless they
// are put back.
class AltaInventario : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy is taken before the decimals are changed, so that it holds the earlier values.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalBultos = 2;
        // Only deposits 01 and 02 get a row, under the keys SI15101 and SI15102. The tests count
        // on 77 being absent, so a deposit added here must not use that number.
        for (const char *d : {"01", "02"})
            filaTablas(QStringLiteral("SI151") + QLatin1String(d),
                       QStringLiteral("DEPOSITO ") + QLatin1String(d));
        // The rejected-line cases rely on article A9 and bar code 0000000 not existing.
        articulo(QStringLiteral("A1"), QStringLiteral("7790001"));
        articulo(QStringLiteral("A2"), QStringLiteral("7790002"));
    }
    void TearDown() override
    {
        ConexionGestion->Talle = false;
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    // The assertion inside leaves only this helper when it fails, not the test that called it, and
    // it requires the helper to return void.
    void articulo(const QString &numero, const QString &barras)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        a.setCODBARRAS(barras);
        a.setINVENTARIO(QStringLiteral("S"));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    // Each call overwrites the same tomas.txt, so a path returned earlier then leads to the new
    // contents. The file is closed when f goes out of scope, which puts the bytes on disk before
    // the load opens it. It checks with EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    QString texto(const QByteArray &contenido)
    {
        const QString ruta = m_carpeta.filePath(QStringLiteral("tomas.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    // "article/deposit/dispatch/lot/date/units/packages" of every count, in key order.
    QStringList conteos()
    {
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT ARTICULO, DEPOSITO, DESPACHO, PARTIDA, "
                                                 "FECHA, STOCK, BULTOS FROM INVENTAR ORDER BY "
                                                 "ARTICULO, DEPOSITO"));
        QStringList filas;
        // Text is trimmed, dates are written in ISO form and numbers go through double, so that
        // one expected string serves both engines: five units read "5" and two and a half read
        // "2.5", whatever the column's decimals.
        for (; !rst.Eof(); rst.MoveNext())
            filas << QStringList{rst.Fields(0).toString().trimmed(),
                                 rst.Fields(1).toString().trimmed(),
                                 rst.Fields(2).toString().trimmed(),
                                 rst.Fields(3).toString().trimmed(),
                                 rst.Fields(4).toDate().toString(Qt::ISODate),
                                 QString::number(rst.Fields(5).toDouble()),
                                 QString::number(rst.Fields(6).toDouble())}
                         .join(QLatin1Char('/'));
        return filas;
    }
    // Starts with both switches on, so new counts are added and existing ones updated; each test
    // then changes only the fields it is about.
    static AI::Pedido pedido(const QString &archivo)
    {
        AI::Pedido p;
        p.archivo = archivo;
        p.agregoNuevos = true;
        p.actualizo = true;
        return p;
    }

    // The word struct is needed because the global variable DatosGenerales hides the type of the
    // same name.
    struct DatosGenerales m_datos;
    QTemporaryDir m_carpeta;
};

TEST_P(AltaInventario, TextoXlsYXlsxDanLosMismosConteos)
{
    // Dispatch and lot are empty in the text lines and are expected as twelve zeros in the stored
    // key.
    const QStringList esperados{QStringLiteral("A1/01/000000000000/000000000000/2026-06-30/5/0"),
                                QStringLiteral("A2/02/000000000000/000000000000/2026-06-29/2.5/1")};
    // The text writes one date with slashes and the other as its eight digits.
    const QString txt =
        texto("A1,01,,,30/06/2026,5,0\r\n\"A2\",\"02\",\"\",\"\",29062026,2.5,1\r\n");
    for (const QString &archivo :
         {txt, RutasDePrueba::Fixture(QStringLiteral("planillas/tomas.xls")),
          RutasDePrueba::Fixture(QStringLiteral("planillas/tomas.xlsx"))}) {
        SCOPED_TRACE(archivo.toStdString());
        // Emptying the table makes both lines new for each file; otherwise the second file would
        // find the first one's counts and altas would not be 2.
        ejecuto(QStringLiteral("DELETE FROM INVENTAR"));
        const AI::Resultado r = AI::ProcesoAlta(pedido(archivo), nullptr);
        EXPECT_TRUE(r.terminado);
        EXPECT_EQ(r.altas, 2);
        EXPECT_EQ(conteos(), esperados);
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    }
    // Three files with two new counts each leave 3 x 2 = 6 audit rows. The DELETE between files
    // clears INVENTAR alone, so the audit rows add up over the loop.
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE "
                                                        "MENU = 'TI' AND OPERACION = 'A'")),
              6);
}

TEST_P(AltaInventario, CadaInterruptorSoloTocaLoSuyo)
{
    // A1 will already have a count and A2 will not, so one file exercises both switches: the first
    // line can only update and the second can only add.
    const QString archivo = texto("A1,01,,,01/07/2026,9,0\r\nA2,01,,,01/07/2026,4,0\r\n");
    struct Caso
    {
        bool nuevos, actualizo;
        QStringList esperados;
    };
    const QString a1Antes = QStringLiteral("A1/01/000000000000/000000000000/2026-06-30/5/0");
    const QString a1Despues = QStringLiteral("A1/01/000000000000/000000000000/2026-07-01/9/0");
    const QString a2 = QStringLiteral("A2/01/000000000000/000000000000/2026-07-01/4/0");
    // All four combinations are covered. With both switches off the file changes nothing, yet the
    // load still has to report that it finished.
    const Caso casos[] = {{false, true, {a1Despues}},
                          {true, false, {a1Antes, a2}},
                          {true, true, {a1Despues, a2}},
                          {false, false, {a1Antes}}};
    for (const Caso &c : casos) {
        ejecuto(QStringLiteral("DELETE FROM INVENTAR"));
        // The starting count differs from the file's line in date and in units, so an update that
        // should not have happened shows in either.
        ejecuto(QStringLiteral("INSERT INTO INVENTAR (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,FECHA,"
                               "STOCK,BULTOS) VALUES ('A1','01','000000000000','000000000000',"
                               "'2026-06-30',5,0)"));
        AI::Pedido p = pedido(archivo);
        p.agregoNuevos = c.nuevos;
        p.actualizo = c.actualizo;
        EXPECT_TRUE(AI::ProcesoAlta(p, nullptr).terminado);
        // The two switches are printed on failure to tell which combination broke.
        EXPECT_EQ(conteos(), c.esperados) << c.nuevos << c.actualizo;
    }
}

TEST_P(AltaInventario, ConTallesLasUnidadesSonSuSumaYElDepositoYLaFechaSeImponen)
{
    // With sizes on, the fields after the date are units by size, not units and packages: 2, 3 and
    // 0 make a stock of 5.
    ConexionGestion->Talle = true;
    // By bar code, a dispatch the untracked article does not keep, no deposit of its own.
    const QString archivo = texto("7790001,,D-9,,30/06/2026,2,3,0\r\n");
    AI::Pedido p = pedido(archivo);
    p.codigoDeBarras = true;
    // The request's deposit and date win over the line's: the empty deposit becomes 02 and
    // 30/06/2026 becomes 2026-07-02.
    p.deposito = QStringLiteral("02");
    p.fecha = QDate(2026, 7, 2);
    ASSERT_TRUE(AI::ProcesoAlta(p, nullptr).terminado);
    EXPECT_EQ(conteos(),
              QStringList{QStringLiteral("A1/02/000000000000/000000000000/2026-07-02/5/0")});
    ClsInventar c;
    c.setConexionActiva(*ConexionGestion);
    // The count is read by its full key, with zeros where the line said D-9. The size checks below
    // mean nothing if it is not found, hence the ASSERT.
    ASSERT_TRUE(c.Leer(QStringLiteral("A1"), QStringLiteral("02"), QStringLiteral("000000000000"),
                       QStringLiteral("000000000000")));
    EXPECT_DOUBLE_EQ(c.STKTALLE(0), 2);
    EXPECT_DOUBLE_EQ(c.STKTALLE(1), 3);
}

TEST_P(AltaInventario, UnaLineaQueNoSeCargaSeSaltaOCancelaTodo)
{
    struct Caso
    {
        const char *linea, *observacion;
        bool barras;
    };
    // Each line reads well as text but cannot be loaded, so it raises a question when its turn
    // comes. An empty date belongs here, while a date such as 31/02/2026 counts as damage and
    // refuses the whole file beforehand.
    const Caso casos[] = {{"A9,01,,,30/06/2026,1,0", "Articulo inexistente", false},
                          {"0000000,01,,,30/06/2026,1,0", "Codigo de barras inexistente", true},
                          {"A2,,,,30/06/2026,1,0", "Deposito erroneo", false},
                          {"A2,77,,,30/06/2026,1,0", "Deposito erroneo", false},
                          {"A2,01,,,,1,0", "Fecha erronea", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linea);
        // A good line goes first so there is something to keep or take back. It must name the
        // article the way the case does, by bar code or by number, or it would be rejected as
        // well.
        const QByteArray primera =
            c.barras ? "7790001,01,,,30/06/2026,5,0\r\n" : "A1,01,,,30/06/2026,5,0\r\n";
        const QString archivo = texto(primera + c.linea + "\r\n");
        AI::Pedido p = pedido(archivo);
        p.codigoDeBarras = c.barras;
        for (const Dialogos::Respuesta respuesta :
             {Dialogos::Respuesta::Si, Dialogos::Respuesta::No}) {
            ejecuto(QStringLiteral("DELETE FROM INVENTAR"));
            // Forgetting the earlier dialogs keeps the count of two below exact for each answer,
            // and the reply has to be in place before the load asks.
            dialogos.olvido();
            dialogos.respondo(respuesta);
            const bool sigo = respuesta == Dialogos::Respuesta::Si;
            EXPECT_EQ(AI::ProcesoAlta(p, nullptr).terminado, sigo);
            // Two dialogs are expected, the question about the bad line and the closing notice. It
            // is an ASSERT because first() and last() need a list that is not empty.
            ASSERT_EQ(dialogos.mostrados().size(), 2);
            EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
                QLatin1String(c.observacion) + QStringLiteral("\r\n\r\nDesea continuar")));
            EXPECT_EQ(dialogos.mostrados().last().texto,
                      sigo ? QStringLiteral("Proceso Terminado")
                           : QStringLiteral("Proceso Interrumpido"));
            // Answering yes skips the bad line and keeps the first one, leaving 1 row; answering
            // no leaves 0.
            EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")),
                      sigo ? 1 : 0)
                << "No takes back what was loaded before";
        }
    }
}

TEST_P(AltaInventario, UnArchivoQueFaltaONoEsLibroNoCargaNada)
{
    const QString danado = m_carpeta.filePath(QStringLiteral("danado.xlsx"));
    QFile f(danado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es un libro");
    // Closed explicitly because f stays in scope during the load, and buffered bytes might not yet
    // be on disk.
    f.close();
    // The legacy workbook that makes the workbook library read past its buffer: refused, as any
    // workbook that does not read.
    const QString desborde = RutasDePrueba::Fixture(QStringLiteral("danados/xls_desborde.xls"));
    for (const QString &archivo :
         {m_carpeta.filePath(QStringLiteral("no_existe.txt")), danado, desborde}) {
        SCOPED_TRACE(archivo.toStdString());
        EXPECT_FALSE(AI::ProcesoAlta(pedido(archivo), nullptr).terminado);
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    }
    // One check after the loop is enough: nothing empties the table between files, so a row loaded
    // from any of them would still be here.
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 0);
}

// The file is read through before the first count is loaded: a line that does not read, of any
// kind of damage, loads none of the others, and each such line is named with why.
TEST_P(AltaInventario, UnaLineaDanadaNoDejaCargarNadaYSeNombra)
{
    // The damaged line goes between these two, so a load that wrote as it read would leave the
    // first one behind.
    const QByteArray buenas[] = {"A1,01,,,30/06/2026,5,0\r\n", "A2,01,,,30/06/2026,4,0\r\n"};
    // The reason is compared as the beginning of the message, so a case may give only its opening
    // words, as the random bytes do. Fields are counted from 1: in "A2,02,,,30/06/2026,uno,0" the
    // units are field 6 and the packages field 7.
    const struct
    {
        const char *que;
        QByteArray linea;
        const char *motivo;
    } casos[] = {
        {"random bytes", QByteArray::fromHex("8f01d3a7001bff3e2c9a0c7f") + "\r\n", "tiene "},
        {"a quote its line does not close", "\"A1,02,,,30/06/2026,1,0\r\n",
         "las comillas que abre no se cierran en la línea."},
        {"a date that is no day", "A2,02,,,31/02/2026,1,0\r\n",
         "la fecha \"31/02/2026\" no es un día del calendario."},
        {"a date of too few digits", "A2,02,,,3006,1,0\r\n",
         "la fecha \"3006\" no es un día del calendario."},
        {"units that are no number", "A2,02,,,30/06/2026,uno,0\r\n",
         "la cantidad del campo 6 \"uno\" no es un número."},
        {"packages that are no number", "A2,02,,,30/06/2026,1,x\r\n",
         "la cantidad del campo 7 \"x\" no es un número."},
        {"a NUL", QByteArray("A2,02,\0,,30/06/2026,1,0\r\n", 24), "tiene un carácter nulo."},
        {"cut short", "A2,02,,\r\n", "tiene 4 campos y el registro lleva al menos 5."},
        {"too many fields", "A2,02,,,30/06/2026,1,0,9\r\n",
         "tiene 8 campos y el registro lleva a lo sumo 7."},
        {"one endless line", QByteArray(ArchivoDelimitado::kLargoMaximoRegistro + 5, 'A') + "\r\n",
         "pasa de 1048576 caracteres."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        dialogos.olvido();
        const QString archivo = texto(buenas[0] + c.linea + buenas[1]);
        qint64 ultimo = 0, total = 0;
        AI::Avance avance;
        // Progress may repeat a value but must not go back. The total is kept to be compared with
        // the file's size in bytes once the load returns.
        avance.linea = [&](const QString &, qint64 hecho, qint64 de) {
            EXPECT_GE(hecho, ultimo);
            ultimo = hecho;
            total = de;
        };
        EXPECT_FALSE(AI::ProcesoAlta(pedido(archivo), nullptr, avance).terminado);
        // One dialog lists the damage and the other closes the run; no question is asked about
        // going on, unlike with a line that reads but cannot be loaded.
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
            QStringLiteral("El archivo ") + archivo +
            QStringLiteral(" tiene 1 línea dañada; no se grabó nada de él:\nLínea 2: ") +
            QString::fromUtf8(c.motivo)))
            << dialogos.mostrados().first().texto.left(300).toStdString();
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 0);
        EXPECT_EQ(total, QFileInfo(archivo).size()) << "the reading's progress is shown";
    }
    // The date the window gives stands for every line's: a line's own that does not read is
    // then no damage.
    dialogos.olvido();
    AI::Pedido p = pedido(texto(buenas[0] + "A2,01,,,31/02/2026,1,0\r\n"));
    // With this date set, the 31/02/2026 on the second line no longer matters and both counts are
    // loaded.
    p.fecha = QDate(2026, 7, 1);
    EXPECT_TRUE(AI::ProcesoAlta(p, nullptr).terminado);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 2);
}

TEST_P(AltaInventario, UnaCancelacionOUnaEscrituraQueFallaDeshaceTodaLaCarga)
{
    const QString archivo = texto("A1,01,,,30/06/2026,5,0\r\nA2,01,,,30/06/2026,4,0\r\n");
    // A cancel confirmed at the second line takes back the first.
    int lineas = 0;
    AI::Avance avance;
    avance.linea = [&lineas](const QString &, qint64, qint64) { ++lineas; };
    // True only while the counter stands at exactly one, so the request to cancel comes after the
    // first call to linea and not before it.
    avance.cancelacionPedida = [&lineas] { return lineas == 1; };
    // This is the answer to the confirmation that a requested cancel brings up.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(AI::ProcesoAlta(pedido(archivo), nullptr, avance).terminado);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 0);
    // The second line's insert refused: nothing of the first stays, nor its audit row.
    int segunda = 0;
    {
        // The limit of 1 << 30 is far beyond what this load issues, so here the object only
        // records the statements, to find out which one is the second insert.
        ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
        // This outer transaction is never committed, so the counts of the measuring run are undone
        // at the end of the block and the next run finds both articles new again.
        Transaccion t(*ConexionGestion);
        ASSERT_TRUE(AI::ProcesoAlta(pedido(archivo), nullptr).terminado);
        // Statements are numbered from 1 and the list from 0, hence n + 1. The counter vistas
        // advances only on inserts into INVENTAR, because the && skips it for every other
        // statement.
        for (int n = 0, vistas = 0; n < cuenta.sentencias().size(); ++n)
            if (cuenta.sentencias().at(n).trimmed().startsWith(QLatin1String("INSERT INTO "
                                                                             "INVENTAR")) &&
                ++vistas == 2)
                segunda = n + 1;
    }
    // Zero would mean no second insert was seen, and the run below would then have no statement to
    // refuse.
    ASSERT_GT(segunda, 0);
    {
        ConexionQueFalla falla(*ConexionGestion, segunda);
        EXPECT_FALSE(AI::ProcesoAlta(pedido(archivo), nullptr).terminado);
        // Confirms that the refusal really took place, so that the load did not stop for some
        // other reason.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 0);
    // No audit row may remain from any of the three runs: the cancelled one, the measuring one and
    // the one with the refused insert.
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
}

// The TEST_P bodies above run only through this instantiation, once for each engine.
TMOX_MOTORES_DE_PRUEBA(AltaInventario);

} // namespace
