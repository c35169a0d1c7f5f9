// Installation DAST's order file: the reader's lines, bounds and refusals, and the order made
// from it on each engine, printed and the file deleted, or nothing written and the file kept.

#include "../../common/DatosGeneralesDePrueba.h"
#include "ArchivoPedidoTexto.h"
#include "CodePage.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "PedidoSegunArchivo.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace SesionPedidos;

// Leo takes raw bytes and does the decoding itself, so a case written as a list of strings goes
// through the same path as a file's readAll.
QByteArray texto(const QStringList &lineas)
{
    return CodePage::lineasWindows(lineas);
}

TEST(ArchivoPedidoTexto, ElClienteTomaSusSieteCaracteresConCerosALaIzquierdaYSusUltimosSeis)
{
    // The code is cut in two steps: seven characters after the "=" are taken, then the last six of
    // those, padded with zeros. "12345678" is first cut to "1234567" and then to "234567"; taking
    // the last six of the whole text would give "345678". Blanks around the digits count among the
    // seven and are dropped before the padding, as " 45" shows.
    const struct
    {
        const char *linea, *cliente;
    } casos[] = {{"Nro cliente=123", "000123"},
                 {"  Nro cliente= 45  ", "000045"},
                 {"Nro cliente=1234567", "234567"},
                 {"Nro cliente=12345678", "234567"}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.linea);
        // A file with a customer line and no item reads without error. The reader does not ask for
        // items; an order without any is refused later, by the import.
        const auto p = ArchivoPedidoTexto::Leo(texto({QLatin1String(k.linea)}));
        EXPECT_TRUE(p.error.isEmpty()) << p.error.toStdString();
        EXPECT_EQ(p.cliente, QLatin1String(k.cliente));
    }
}

TEST(ArchivoPedidoTexto, LasLineasDeItemsYElComentarioDelArchivoDePrueba)
{
    QFile f(RutasDePrueba::Fixture(QStringLiteral("pedidos/pedido.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto p = ArchivoPedidoTexto::Leo(f.readAll());
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    EXPECT_EQ(p.cliente, QStringLiteral("000001"));
    // Each item becomes "quantity:equivalence@line", so one comparison covers the three fields and
    // their order. The line counts from one through the whole file, skipped lines and comment
    // included, which is why the sixth item kept stands at 12.
    QStringList items;
    for (const auto &i : p.items)
        items << QStringLiteral("%1:%2@%3").arg(i.cantidad).arg(i.equivalencia).arg(i.linea);
    // ";EQ-TORN" is no item; zero and negative quantities are kept for the order to skip; the
    // comment's text with ";" is text alone, its item line an item as well.
    EXPECT_EQ(items, QStringList({"3:EQ-TORN@3", "2.5:EQ-ARAN@4", "0:EQ-TORN@5", "-1:EQ-ARAN@6",
                                  "4:NO-EXISTE@7", "1:EQ-ARAN@12"}));
    // The comment's lines come back joined by CR LF, the form in which the order's COMENTARIO
    // column is expected to hold them further on.
    EXPECT_EQ(p.comentario, QStringLiteral("Entregar por la mañana\r\nPortón trasero; timbre "
                                           "2\r\n1;EQ-ARAN"));
}

TEST(ArchivoPedidoTexto, UnArchivoFueraDeSuFormaSeRechazaEntero)
{
    // "1;" makes the quantity valid and the X's alone reach the limit, so the line is two
    // characters over it and can be refused for its length alone.
    const QString larga = QStringLiteral("1;") + QString(ArchivoPedidoTexto::kMaximoLinea, u'X');
    QStringList muchos{QStringLiteral("Nro cliente=1")};
    // The "<=" is deliberate in its effect: it adds kMaximoItems + 1 items, one more than the
    // reader takes. With the limit of 400 named in the message, that is 401 lines after the
    // customer's.
    for (int i = 0; i <= ArchivoPedidoTexto::kMaximoItems; ++i)
        muchos << QStringLiteral("1;EQ%1").arg(i);
    // Each refusal has a neighbour that must still be read. Letters for a quantity are refused,
    // but the same text after "Observaciones=" is comment; two customers are refused, but "1" and
    // "0001" both become 000001 and count as one. "1e400" has the form of a number and lies beyond
    // the range of a double, so it tests the conversion's failure, not the spelling.
    const struct
    {
        const char *caso;
        QByteArray bytes;
        const char *error; // the start of the refusal; empty: read
    } casos[] = {
        {"letras por cantidad", texto({"Nro cliente=1", "tres;EQ-TORN"}),
         "La cantidad del archivo no es un número (línea 2)"},
        {"cantidad con letras detrás", texto({"Nro cliente=1", "3x;EQ-TORN"}),
         "La cantidad del archivo no es un número"},
        {"cantidad desmesurada", texto({"Nro cliente=1", "1e400;EQ-TORN"}),
         "La cantidad del archivo no es un número"},
        {"letras dentro del comentario", texto({"Nro cliente=1", "Observaciones=", "tres;A"}), ""},
        {"dos clientes", texto({"Nro cliente=1", "1;A", "Nro cliente=2"}),
         "El archivo nombra más de un cliente (línea 3)"},
        {"el mismo cliente dos veces", texto({"Nro cliente=1", "Nro cliente=0001"}), ""},
        {"línea demasiado larga", texto({"Nro cliente=1", larga}),
         "El archivo tiene una línea demasiado larga (línea 2)"},
        {"demasiados items", texto(muchos), "El archivo tiene más de 400 items."},
        {"demasiado grande", QByteArray(ArchivoPedidoTexto::kMaximoBytes + 1, ' '),
         "El archivo es demasiado grande"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        const auto p = ArchivoPedidoTexto::Leo(k.bytes);
        // An empty expected text means the file must be read. The others are compared by their
        // start, so a message may go on after it; the cases that spell out "(línea 2)" or "(línea
        // 3)" also fix that lines are counted from one.
        if (*k.error == 0)
            EXPECT_TRUE(p.error.isEmpty()) << p.error.toStdString();
        else
            EXPECT_TRUE(p.error.startsWith(QString::fromUtf8(k.error))) << p.error.toStdString();
        // A refusal leaves nothing half read. In most of these cases the customer line is good and
        // comes first, yet the customer must be empty too, so a caller cannot go on with part of a
        // file.
        if (*k.error != 0) {
            EXPECT_TRUE(p.items.isEmpty());
            EXPECT_TRUE(p.cliente.isEmpty());
        }
    }
}

// The station for the import cases: one customer, two articles with their prices, an order code
// whose copies are printed on a raw port, and a folder of its own. A case writes the input with
// archivo or archivoDePrueba, runs it through importo, and asks escrito or the tables what was
// stored.
class PedidoSegunArchivo : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // The base may skip the engine or fail to prepare it. A fatal failure there returns from
        // the base's function alone, so without this check the rows below would be inserted on a
        // station that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales is global to the process. It is cleared before this station's values are
        // set and again in TearDown, so that no setting passes from one case to the next.
        LimpioDatosGenerales();
        DatosGenerales.NMOD = QStringLiteral("DAST");
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        // The row is of fixed width and its fields are read by position. Each replace puts in a
        // text exactly as long as the span it takes out (6, 5 and 7 characters); a shorter or
        // longer one would shift every field after it.
        QString iva(100, QLatin1Char(' '));
        iva.replace(0, 6, QStringLiteral("IVA 21"));
        iva.replace(18, 5, QStringLiteral("DCCCC"));
        iva.replace(25, 7, QStringLiteral("  21.00"));
        filaTablas(QStringLiteral("SI021A01"), iva);
        filaTablas(QStringLiteral("SI021C01"), iva);
        // Orders' movement code: counter slot 3, copies code "1", state "07" of its own.
        filaTablas(QStringLiteral("SI121PE"),
                   funcionTablas({{1, "Pedido"}, {16, "PD"}, {19, "3"}, {21, "1"}, {45, "07"}}));
        filaTablas(QStringLiteral("SI20102"), funcionTablas({{1, "Mayorista"}, {17, "L"}}));
        // The number has seven digits while the reader hands over six, so the import has to
        // complete "000001" before it finds this row. The condition 02, carrier 009, seller 005
        // and discount 5 set here are the values expected later in the order's header.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CODFACT,"
                               "CONDVTA,VENDEDOR,TRANSPORTE,AUXILIAR4,DESCUENTO) VALUES "
                               "('0000001','Cliente Uno','01','S','PE','02','005','009','02',5)"));
        // The file names articles by EQUIVALENC, not by NUMERO: EQ-TORN leads to A1 and EQ-ARAN to
        // A2. The two differ in presentation, discount and MODIFDESCR, so an item that took its
        // data from the wrong article would show it.
        ejecuto(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,EQUIVALENC,PRESVENTA,"
            "DESCUENTO,MODIFDESCR) VALUES ('A1','Tornillo','01','S','EQ-TORN','03',10,'S'),"
            "('A2','Arandela','01','S','EQ-ARAN','04',0,'N')"));
        // A2's customer price wins over its list's general one.
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) VALUES "
                               "('A1','0','02',100,0),('A2','0','02',50,0),"
                               "('A2','0000001','02',40,0)"));
        // The port and the formats must exist before a case imports, because the import prints the
        // order as part of its run. They go under "1", the copies code given in the movement code
        // above.
        m_puerto = definoMatricialEnPuerto();
        formatoDePrueba(QStringLiteral("1"), "C", {CampoDeFormato(u'1', 1, "A15", 13)});
        formatoDePrueba(
            QStringLiteral("1"), "I",
            {CampoDeFormato(u'1', 1, "A01", 4), CampoDeFormato(u'1', 6, "N02", 6, u'C')});
        formatoDePrueba(QStringLiteral("1"), "P", {CampoDeFormato(u'1', 1, "N10", 10, u'I')});
        filaTablas(QStringLiteral("SI141PD101"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                                 {16, QStringLiteral("S")},
                                                                 {17, QStringLiteral("00")},
                                                                 {19, QStringLiteral("10")},
                                                                 {21, QStringLiteral("01")},
                                                                 {23, QStringLiteral("1")},
                                                                 {24, QStringLiteral("1")},
                                                                 {25, QStringLiteral("0")},
                                                                 {26, QStringLiteral("S")},
                                                                 {42, QStringLiteral("40")},
                                                                 {72, QStringLiteral("1")}}));
        // Every case writes its file here, so a folder that could not be made ends the case now
        // and not later as a puzzling refusal.
        ASSERT_TRUE(m_carpeta.isValid());
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }
    // The file given, in the code page the other program writes, in the test's folder.
    QString archivo(const QByteArray &bytes)
    {
        // The name is fixed and the file is truncated, so in a loop of cases each one replaces the
        // file the last refusal left. The QFile closes as the function returns, which puts the
        // bytes on disk before the import opens the path.
        const QString ruta = m_carpeta.filePath(QStringLiteral("pedido.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return ruta;
    }
    QString archivoDePrueba()
    {
        // A successful import deletes the file it was given. Working on a copy in the temporary
        // folder keeps the shared fixture for the other cases.
        QFile f(RutasDePrueba::Fixture(QStringLiteral("pedidos/pedido.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return archivo(f.readAll());
    }
    // The import run with the raw printer listening: whether it wrote the order, and the
    // printed lines.
    std::pair<bool, QStringList> importo(const QString &ruta)
    {
        // A new document for each run, so nothing read by a former import, refused or not, can
        // reach this one.
        DocumentoPedido d(*ModoDe(QStringLiteral("P")));
        QByteArray recibido;
        bool hecho = false;
        {
            // The listening end must be open before the import starts to print, and what it
            // received is taken before the block destroys it.
            ExtremoDelPuerto extremo(m_puerto);
            // The date is passed in, not taken from the clock, so the emission and reception dates
            // in the tables can be compared with fixed text.
            hecho = NuevoSegunArchivo(d, ruta, QDate(2026, 3, 10));
            recibido = extremo.recibido();
        }
        // The output is cut at any run of CR, LF and form feed, and lines of blanks are dropped.
        // An empty list therefore means that no visible text was printed, whatever paper movements
        // were sent.
        QStringList lineas;
        for (const QString &l : QString::fromLatin1(recibido).split(
                 QRegularExpression(QStringLiteral("[\\r\\n\\f]+")), Qt::SkipEmptyParts))
            if (!l.trimmed().isEmpty())
                lineas << l.trimmed();
        return {hecho, lineas};
    }
    QStringList escrito()
    {
        // The header and item tables are asked together: an empty list means the order left a row
        // in neither of them.
        return filas(QStringLiteral("SELECT NROPED FROM PDCABEZA")) +
               filas(QStringLiteral("SELECT ITEM FROM PDITEMS"));
    }
    QTemporaryDir m_carpeta;
    QString m_puerto;
};

TEST_P(PedidoSegunArchivo, ElArchivoDePruebaDaUnPedidoNumeradoQueSeImprimeYSeBorraElArchivo)
{
    const QString ruta = archivoDePrueba();
    // The answer has to be given before the run, since the question is asked from inside the
    // import.
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    const auto [hecho, impreso] = importo(ruta);
    ASSERT_TRUE(hecho) << dialogos.textos().join(u'|').toStdString();
    // The notice of the new order is the first dialog, ahead of the question about the printing.
    // The number is shown as branch and number with a hyphen, while the table holds the twelve
    // digits together.
    EXPECT_EQ(dialogos.textos().first(),
              QStringLiteral("Se ha dado de alta correctamente el pedido Nº: 0001-00000001 para "
                             "el cliente: 0000001 Cliente Uno"));
    // Branch 0001 and the first number of its counter make 000100000001. The state 07 of the
    // movement code is not the one stored: the header is expected with 01.
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT TIPO, NROPED, CODIGO, FECEMISION, FECRECEP, CONDVENTA, TRANSPORTE, "
                  "VENDEDOR, ESTADO, OPERACION, MONEDAINGR, MONEDAEMIS, CONGELA, CONGELACOT, "
                  "BONIFICA1, RAZONSOC FROM PDCABEZA")),
              QStringList{QStringLiteral("P|000100000001|PE|2026-03-10|2026-03-10|02|009|005|"
                                         "01|01|L|L|N|N|5|Cliente Uno")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM PDCABEZA")),
              QStringList{QStringLiteral(
                  "Entregar por la mañana\r\nPortón trasero; timbre 2\r\n1;EQ-ARAN")});
    // Zero, negative and unknown lines add nothing; A1 lets its description be changed.
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT ITEM, ARTICULO, PRESENTA, LISTA, DESCUENTO, DEPSALIDA, FECRECEP, PRECIO, "
                  "CANTPED, BULTPED, CUMPLIDO, DESCART FROM PDITEMS ORDER BY ITEM")),
              QStringList({"001|A1|03|02|10|01|2026-03-10|100|3|3|N|Tornillo",
                           "002|A2|04|02|0|01|2026-03-10|40|2.5|2.5|N|",
                           "003|A2|04|02|0|01|2026-03-10|40|1|1|N|"}));
    // The numbering of orders of branch 0001, counter 3, moved on.
    const QString numeracion =
        columna(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091PD0001X'")).value(0);
    // The row holds counters of eight digits one after another, so counter 3 starts at 2 * 8 = 16.
    // After one order it stands at the number just given.
    EXPECT_EQ(numeracion.mid(16, 8), QStringLiteral("00000001"));
    // Checked fatally because first() on an empty list is not allowed.
    ASSERT_FALSE(impreso.isEmpty());
    EXPECT_TRUE(impreso.first().endsWith(QStringLiteral("0001-00000001")))
        << impreso.join(u'|').toStdString();
    EXPECT_TRUE(impreso.indexOf(QRegularExpression(QStringLiteral("^A1 +3[.,]00$"))) >= 0)
        << impreso.join(u'|').toStdString();
    // The file goes once the order is written, so a second run cannot make the same order again
    // from it.
    EXPECT_FALSE(QFile::exists(ruta));
}

// The listings add an item's sizes up to its units: with sizes on, the first size holds the
// quantity, the others nothing.
TEST_P(PedidoSegunArchivo, ConTallesLaCantidadQuedaTambienEnElPrimero)
{
    // The flag lives in the shared connection. The guard puts the old value back on every way out,
    // including the early return of a failed ASSERT.
    const bool talle = std::exchange(ConexionGestion->Talle, true);
    const auto vuelvo = qScopeGuard([&] { ConexionGestion->Talle = talle; });
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(importo(archivo(texto({"Nro cliente=1", "4;EQ-TORN"}))).first);
    EXPECT_EQ(filas(QStringLiteral("SELECT CANTPED, CANTPEDT00, CANTPEDT01, CANTFRET00 FROM "
                                   "PDITEMS")),
              QStringList{QStringLiteral("4|4|0|0")});
}

TEST_P(PedidoSegunArchivo, UnArchivoQueNoDaPedidoNoEscribeNadaYQuedaParaOtroIntento)
{
    // The customer in the failure message is as far as the import got with it: six digits as read
    // when no such customer exists, seven once it was found, and nothing when the file was refused
    // or named none.
    const struct
    {
        const char *caso;
        QStringList lineas;
        const char *cliente;  // of the failure's message
        const char *motivo;   // the message before it; empty: none of its own
        bool agotada = false; // the order numbering's counter has run out
    } casos[] = {
        {"cliente inexistente", {"Nro cliente=77", "1;EQ-TORN"}, "000077", ""},
        {"letras por cantidad", {"Nro cliente=1", "1;EQ-TORN", "dos;EQ-ARAN"}, "", "La cantidad"},
        {"ningún artículo encontrado",
         {"Nro cliente=1", "1;NO-EXISTE", "0;EQ-TORN"},
         "0000001",
         ""},
        {"sin cliente", {"1;EQ-TORN"}, "", "El archivo no indica el cliente."},
        {"numeración agotada",
         {"Nro cliente=1", "1;EQ-TORN"},
         "0000001",
         "La numeración SI091PD0001X (contador 3) llegó al número 99999999",
         true},
    };
    // A picture of all order counters, taken before and after each run to show that a refused
    // order uses up no number.
    const auto numeracion = [] {
        return filas(QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        dialogos.olvido();
        // Counter 3 is set to its last value: two counters of zeros, then 99999999 at position 16,
        // then six more. This is the last case of the list, so the exhausted row disturbs no
        // other.
        if (k.agotada)
            filaTablas(QStringLiteral("SI091PD0001X"), QStringLiteral("00000000").repeated(2) +
                                                           QStringLiteral("99999999") +
                                                           QStringLiteral("00000000").repeated(6));
        // Taken after the exhausted row is in place, so that row counts as the state to be kept.
        const QStringList antes = numeracion();
        const QString ruta = archivo(texto(k.lineas));
        const auto [hecho, impreso] = importo(ruta);
        EXPECT_FALSE(hecho);
        EXPECT_TRUE(impreso.isEmpty());
        EXPECT_TRUE(escrito().isEmpty());
        EXPECT_TRUE(QFile::exists(ruta));
        ASSERT_FALSE(dialogos.textos().isEmpty());
        // The general failure message closes every refusal. A reason, where there is one, comes
        // before it and is looked for as the first text.
        EXPECT_EQ(dialogos.textos().last(),
                  QStringLiteral("No se ha podido dar de alta el pedido para el cliente: ") +
                      QLatin1String(k.cliente));
        if (*k.motivo != 0)
            EXPECT_TRUE(dialogos.textos().first().startsWith(QString::fromUtf8(k.motivo)))
                << dialogos.textos().first().toStdString();
        EXPECT_EQ(numeracion(), antes);
    }
}

// Each write of the import refused in turn: the header and each item. Nothing
// of the order stays, the counter is not moved and the file is kept.
// Each write of the import refused in turn: the header and each item. Nothing
// of the order stays, the counter is not moved and the file is kept.
TEST_P(PedidoSegunArchivo, CadaEscrituraQueFallaDejaTodoComoEstabaYElArchivo)
{
    // Deleting the counter row too makes each run start from the same point and take the number 1
    // again, so the list of statements recorded stays valid for the runs that follow.
    const auto limpio = [this] {
        ejecuto(QStringLiteral("DELETE FROM PDITEMS"));
        ejecuto(QStringLiteral("DELETE FROM PDCABEZA"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
    };
    // A first run fills what the program keeps read; the second gives the statements every
    // later run makes.
    QStringList sentencias;
    for (int vez = 0; vez < 2; ++vez) {
        // The limit is far beyond what an import executes, so here the object lets everything
        // through and serves as a recorder. The list is copied before limpio, which keeps the
        // clean-up's own deletes out of it.
        const ConexionQueFalla registro(*ConexionGestion, 1000000);
        dialogos.respondo(Dialogos::Respuesta::Si);
        ASSERT_TRUE(importo(archivoDePrueba()).first);
        sentencias = registro.sentencias();
        limpio();
    }
    int escrituras = 0;
    for (int n = 0; n < sentencias.size(); ++n) {
        const QString s = sentencias.at(n).trimmed().toUpper();
        const bool escritura = s.startsWith(QLatin1String("INSERT INTO PDCABEZA")) ||
                               s.startsWith(QLatin1String("INSERT INTO PDITEMS"));
        if (!escritura)
            continue;
        SCOPED_TRACE(sentencias.at(n).toStdString());
        ++escrituras;
        dialogos.olvido();
        const QString ruta = archivoDePrueba();
        // Starts as true so that the false expected below can only come from the import.
        bool hecho = true;
        {
            // Statements are counted from one and the list from zero, hence n + 1. The block ends
            // before the tables are read, so the checks run on a connection that no longer refuses
            // anything; fallo() proves the chosen statement was really reached.
            const ConexionQueFalla falla(*ConexionGestion, n + 1);
            hecho = importo(ruta).first;
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_FALSE(hecho);
        EXPECT_TRUE(escrito().isEmpty());
        // limpio removed the counter row before this run, so finding none means the failed
        // import's numbering was undone as well.
        EXPECT_TRUE(
            filas(QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE LIKE 'SI091%'")).isEmpty());
        EXPECT_TRUE(QFile::exists(ruta));
        ASSERT_FALSE(dialogos.textos().isEmpty());
        EXPECT_EQ(dialogos.textos().last(),
                  QStringLiteral("No se ha podido dar de alta el pedido para el cliente: 0000001"));
        limpio();
    }
    // The header and three items.
    EXPECT_EQ(escrituras, 4);
}

// The TEST_P cases run only through this instantiation, which gives them their engines.
TMOX_MOTORES_DE_PRUEBA(PedidoSegunArchivo);

} // namespace
