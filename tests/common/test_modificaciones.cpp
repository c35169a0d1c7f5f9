// The installation features: the client texts of purchase items, contracts, overdue vouchers,
// film numbering, blocked brands and quantity brackets. On SQLite and on PostgreSQL.

#include "ArchivoIni.h"
#include "CodePage.h"
#include "ConexionQueFalla.h"
#include "ModificacionesControles.h"
#include "ModificacionesShopping.h"
#include "ModificacionesTextos.h"
#include "NumerosYParametros.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "PosteoDePrueba.h"
#include "TablasFilas.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace Modificaciones;

// The routines under test take most of their input from globals and leave their results there: the
// key in ParametrosTexto, the lines of one item in LineasTexto and the rows of a document in
// TextosItems. The fixture fills them through its helpers and empties them after each test.
class Instalaciones : public PosteoDePrueba
{
protected:
    void TearDown() override
    {
        PerfilUsuario.clear();
        TextosItems.clear();
        LineasTexto = {};
        // The supervisor callback of one test captures a local counter by reference, so it must
        // not stay installed once that test has returned.
        InstaloAprobacionSupervisor({});
        PosteoDePrueba::TearDown();
    }
    // Sets the document and item for the routines that take no arguments, such as GraboTextosItem
    // and BorroTextos. The values stay until the next call, so a test that goes on to another item
    // has to call it again.
    void claves(const QString &tipo, const QString &proveedor, const QString &numero,
                const QString &item)
    {
        RutinasGenerales::ParametrosTexto[1] = tipo;
        RutinasGenerales::ParametrosTexto[2] = proveedor;
        RutinasGenerales::ParametrosTexto[3] = numero;
        RutinasGenerales::ParametrosTexto[4] = item;
    }
    // Counts the whole SULD table and not one document, so a row written under a wrong key would
    // be noticed as well.
    int textos() { return FilasDe(*ConexionGestion, QStringLiteral("SULD")); }
    // Position 1 the kind, 2-8 the supplier, 9-20 the number, 21-24 the item.
    static QString compuesta(const QString &item = {})
    {
        // Every part is padded to its width, 1 + 7 + 12 + 4 = 24 characters. Without an item the
        // last four stay blank and the key means the whole document.
        return QStringLiteral("O") + QStringLiteral("P01").leftJustified(7) +
               QStringLiteral("000100000007").leftJustified(12) + item.leftJustified(4);
    }
};

TEST_P(Instalaciones, LosTextosDeUnDocumentoIdaYVuelta)
{
    claves(QStringLiteral("O"), QStringLiteral("P01"), QStringLiteral("000100000007"),
           QStringLiteral("07"));
    // Index 0 and index 29 are the first and last of the thirty text lines, so both ends of the
    // row are checked on the way back.
    LineasTexto[0] = QStringLiteral("Primera línea");
    LineasTexto[29] = QStringLiteral("Última");
    GraboTextosItem();
    // The key has not changed since the first save, so this one has to find the row and change it.
    LineasTexto[0] = QStringLiteral("Corregida");
    GraboTextosItem();
    EXPECT_EQ(textos(), 1) << "saving twice updates the row";
    claves(QStringLiteral("O"), QStringLiteral("P01"), QStringLiteral("000100000007"),
           QStringLiteral("02"));
    LineasTexto = {};
    GraboTextosItem();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SULD WHERE TEXTO01 IS NULL")).toInt(), 1)
        << "an item without lines is stored with NULL lines";

    // This read places each item at the index of its number: item 07 lands in row 7, and the
    // numbers without texts, such as 3, stay as empty rows among the 100.
    LeoTextosPorItem(compuesta());
    ASSERT_EQ(TextosItems.size(), 100u);
    EXPECT_EQ(TextosItems[7][0], QStringLiteral("Corregida"));
    EXPECT_EQ(TextosItems[7][29], QStringLiteral("Última"));
    EXPECT_TRUE(TextosItems[3][0].isEmpty());

    TextosItems.assign(101, FilaTextos{});
    // The read by document fills the rows one after another in item order instead, and puts the
    // item's number in column 31: item 02 in row 0 and 07 in row 1.
    LeoTextosDocumento(compuesta());
    EXPECT_EQ(TextosItems[0][31], QStringLiteral("02"));
    EXPECT_EQ(TextosItems[1][31], QStringLiteral("07"));
    // The item is asked for with four digits, 0007, and must find the row stored as 07.
    LeoTextosItem(compuesta(QStringLiteral("0007")));
    EXPECT_EQ(LineasTexto[0], QStringLiteral("Corregida"));

    // Replacing the document: the rows of the table with an item number, nothing else.
    TextosItems.assign(3, FilaTextos{});
    // Only this row gets an item number; the other two stay without one and must not be stored.
    // The 3 is written as 03, the same two digits as the other items.
    TextosItems[0][31] = QStringLiteral("3");
    TextosItems[0][0] = QStringLiteral("Nueva");
    // Replacing works on the whole document: items 02 and 07 disappear although the last key set
    // names only item 02.
    GraboTextosDocumento();
    EXPECT_EQ(textos(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ITEM FROM SULD")).toString(), QStringLiteral("03"));
    claves(QStringLiteral("O"), QStringLiteral("P01"), QStringLiteral("000100000007"), {});
    BorroTextos();
    EXPECT_EQ(textos(), 0) << "a blank item deletes the whole document";
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// The delete and the inserts of a replacement are one transaction: an insert that fails leaves
// the document's texts as they were.

// The item's text another workstation deletes between this one's read and its update is told
// as gone: nothing is written, and the item is not reported saved.
TEST_P(Instalaciones, ElTextoDeUnItemQueOtroPuestoBorraAlGrabarLoDice)
{
    claves(QStringLiteral("O"), QStringLiteral("P01"), QStringLiteral("000100000007"),
           QStringLiteral("07"));
    LineasTexto[0] = QStringLiteral("Primera");
    GraboTextosItem();
    ASSERT_EQ(textos(), 1);
    // A second connection to the same database plays the other workstation.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Runs just before the UPDATE is sent, when the item has already been read and found. The
    // other connection deletes the row at that moment, and returning nullopt lets the UPDATE go
    // ahead and find nothing to change.
    ConexionGestion->setInterceptor([&otro](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QStringLiteral("UPDATE SULD"))) {
            EXPECT_TRUE(otro.conexion().Execute(QStringLiteral("DELETE FROM SULD")));
        }
        return std::nullopt;
    });
    LineasTexto[0] = QStringLiteral("Corregida");
    // Forgets earlier dialogs, so that the single one counted below belongs to this save.
    dialogos.olvido();
    GraboTextosItem();
    // The interceptor refers to the local connection of the other workstation and has to go before
    // that object does.
    ConexionGestion->setInterceptor({});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("El registro ya no existe"));
    // The text must not come back either: a save that found its row gone may not turn into an
    // insert.
    EXPECT_EQ(textos(), 0);
}

TEST_P(Instalaciones, UnReemplazoQueFallaNoPierdeLosTextos)
{
    claves(QStringLiteral("O"), QStringLiteral("P01"), QStringLiteral("000100000007"),
           QStringLiteral("01"));
    LineasTexto[0] = QStringLiteral("Original");
    GraboTextosItem();
    // Two items are needed so that the failure comes after one insert has already succeeded, with
    // the old row deleted and half of the new ones in place.
    TextosItems.assign(2, FilaTextos{});
    TextosItems[0][31] = QStringLiteral("1");
    TextosItems[1][31] = QStringLiteral("2");
    {
        // The block ends the simulated failure before the queries below, which need the connection
        // to answer normally again.
        ConexionQueFalla falla(*ConexionGestion, 3); // delete, first insert, second insert
        GraboTextosDocumento();
        EXPECT_TRUE(falla.fallo());
    }
    // One row with the original text means that the delete and the first insert were both undone.
    EXPECT_EQ(textos(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT TEXTO01 FROM SULD")).toString(),
              QStringLiteral("Original"));
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Textos de los Items")));
}

TEST_P(Instalaciones, LaDescripcionAdicionalDeUnArticulo)
{
    for (int linea : {0, 1, 30, 31})
        ejecuto(QStringLiteral("INSERT INTO DESCRIP (ARTICULO,ITEM,DESCRIPCION) VALUES "
                               "('A1',%1,'linea %1')")
                    .arg(linea));
    // Text of the article shown before, at a line this one does not have: the read has to empty it
    // and not only write over the lines it finds.
    LineasTexto[5] = QStringLiteral("vieja");
    LeoDescripcionArticulo(QStringLiteral("A1"));
    EXPECT_EQ(LineasTexto[0], QStringLiteral("linea 1"));
    EXPECT_EQ(LineasTexto[29], QStringLiteral("linea 30"));
    EXPECT_TRUE(LineasTexto[5].isEmpty());
    EXPECT_TRUE(LineasTexto[30].isEmpty()) << "lines 0 and 31 are ignored";
}

TEST_P(Instalaciones, VencidasImpagasYLaExcepcionDeSuper)
{
    // The customer account's folder describes its tables; these are the columns read here.
    ejecuto(QStringLiteral("CREATE TABLE CTACLI (CLIENTE VARCHAR(7),CABEZA VARCHAR(12),CODCABEZA "
                           "VARCHAR(2),APLICADO VARCHAR(12),CODAPLICAD VARCHAR(2),MONEDAORIG "
                           "VARCHAR(1),SALDOML DOUBLE PRECISION,SALDOME DOUBLE PRECISION,FECVENC "
                           "DATE)"));
    // One invoice with an open balance of 10, due on 9 March. All the checks below turn on that
    // date.
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "MONEDAORIG,SALDOML,SALDOME,FECVENC) VALUES ('C1','1','FC',"
                           "'000000000000','FC','L',10,0,'2026-03-09')"));
    // One day after the due date, the first day on which the invoice counts as overdue.
    const QDate factura(2026, 3, 10);
    PerfilUsuario = QStringLiteral("SUPERVIS");
    EXPECT_FALSE(ControloVencidasImpagas(QStringLiteral("C1"), factura, QStringLiteral("FC")))
        << "a user whose name begins with SUPER is not SUPER";
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El Cliente Tiene Facturas Vencidas Impagas, NO se puede Facturar."));
    // The user's name takes the first eight characters, padded with blanks, and other data
    // follows. SUPER must therefore match that whole field, which SUPERVIS fills with something
    // else.
    PerfilUsuario = QStringLiteral("SUPER   9");
    EXPECT_TRUE(ControloVencidasImpagas(QStringLiteral("C1"), factura, QStringLiteral("FC")));
    PerfilUsuario = QStringLiteral("JUAN");
    EXPECT_TRUE(
        ControloVencidasImpagas(QStringLiteral("C1"), QDate(2026, 3, 9), QStringLiteral("FC")))
        << "due on the invoice date itself is not overdue";
    // The same client, user and date that an invoice would be refused for: a credit note is let
    // through.
    EXPECT_TRUE(ControloVencidasImpagas(QStringLiteral("C1"), factura, QStringLiteral("NC")));

    int pedidas = 0;
    // Refuses the first time and accepts from the second on, and the counter shows how often the
    // password was really asked for.
    InstaloAprobacionSupervisor([&pedidas] { return ++pedidas > 1; });
    // Answers yes to the question that comes before the password. One answer is given for each
    // call that is expected to ask.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(PidoAprobacionVencidas(QStringLiteral("C1"), factura, 0, QStringLiteral("FC")))
        << "the supervisor's password refused";
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(PidoAprobacionVencidas(QStringLiteral("C1"), factura, 0, QStringLiteral("FC")));
    EXPECT_EQ(pedidas, 2);
    // Due on 9 March plus 30 days of grace is 8 April, the date of this invoice, so the last day
    // of grace still counts as within it.
    EXPECT_TRUE(
        PidoAprobacionVencidas(QStringLiteral("C1"), QDate(2026, 4, 8), 30, QStringLiteral("FC")))
        << "within the grace days nothing is asked";
    // The count has not moved, so the supervisor was not called for.
    EXPECT_EQ(pedidas, 2);
}

TEST_P(Instalaciones, PeliculasContratosYMarcas)
{
    // The last number used is kept in the first eight characters of FUNCION; the x after it is
    // there to see what a new number does to the rest.
    ejecuto(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SIPA1ROLLO','00000041 x')"));
    // The code is trimmed and put in capitals before the search, so " rollo" finds ROLLO.
    EXPECT_TRUE(ExisteNumeracionPelicula(QStringLiteral(" rollo")));
    EXPECT_FALSE(ExisteNumeracionPelicula(QStringLiteral("OTRA")));
    // Taking a number also stores it: 00000041 becomes 00000042 with its leading zeros, and the
    // next request would go on from there.
    EXPECT_EQ(ObtengoNumeroPelicula(QStringLiteral("rollo")), QStringLiteral("00000042"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SIPA1ROLLO")).trimmed(),
              QStringLiteral("00000042"))
        << "exactly the number is stored";
    // A film without numbering gives this text in place of a number, so a caller must not take
    // every result for digits.
    EXPECT_EQ(ObtengoNumeroPelicula(QStringLiteral("OTRA")), QStringLiteral("SIN NUMERO"));

    ejecuto(QStringLiteral("INSERT INTO CONTRATOS (NUMERO) VALUES ('K-1')"));
    // The trailing blank must not keep the contract K-1 from being found.
    EXPECT_TRUE(ValidoContrato(QStringLiteral("K-1 "), true));
    EXPECT_FALSE(ValidoContrato(QStringLiteral("K-2"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("No se encontró el Contrato K-2."));
    // An empty number gets a message of its own, asking for one, and not the one for a contract
    // that was not found.
    EXPECT_FALSE(ValidoContrato({}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Ingrese el Número de Contrato."));

    // The key joins the three codes, SA, MAR1 and 0001. A combination is enabled because its row
    // exists; no content is needed, and 0002 is refused for lack of a row.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE) VALUES ('SIWS1SAMAR10001')"));
    EXPECT_TRUE(ControloArticuloHabilitado(QStringLiteral("SA"), QStringLiteral("MAR1"),
                                           QStringLiteral("0001")));
    EXPECT_FALSE(ControloArticuloHabilitado(QStringLiteral("SA"), QStringLiteral("MAR1"),
                                            QStringLiteral("0002")));
}

TEST_P(Instalaciones, LaEscalaDeCantidadesPorTemporada)
{
    // The discount is both input and output: the routine writes over it or leaves it, so its value
    // before each call matters.
    double valorDescuento = 7;
    BuscoEscalaCantidad(QStringLiteral("C1"), QStringLiteral("A1"), valorDescuento,
                        QDate(2026, 4, 30), 5);
    EXPECT_DOUBLE_EQ(valorDescuento, 7) << "no brackets: the caller's value stays";
    // A bracket is stored by position: the lower limit in ten characters, the upper one in the
    // next ten, and then the discount.
    const auto escala = [this](const QString &clave, const QString &desde, const QString &hasta,
                               const QString &valor) {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('%1','%2%3%4')")
                    .arg(clave, desde.leftJustified(10), hasta.leftJustified(10), valor));
    };
    escala(QStringLiteral("SI9811"), QStringLiteral("10"), QStringLiteral("19"),
           QStringLiteral("5"));
    escala(QStringLiteral("SI9812"), QStringLiteral("20"), QStringLiteral("99"),
           QStringLiteral("12.5"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,ALFA02) VALUES ('SI121FC','FC')"));
    ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) "
                           "VALUES ('2025-06-01','FC','000100000001','A','C1')"));
    // The client bought 25 units of the article in June 2025. These count towards the bracket only
    // while the season of that purchase lasts.
    ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "UNIDADES) VALUES ('2025-06-01','FC','000100000001','A','0001','A1',"
                           "25)"));
    // The 25 units already bought and the 5 of this sale make 30, which falls in the bracket from
    // 20 to 99.
    BuscoEscalaCantidad(QStringLiteral("C1"), QStringLiteral("A1"), valorDescuento,
                        QDate(2026, 4, 30), 5);
    EXPECT_DOUBLE_EQ(valorDescuento, 12.5) << "30 April belongs to the season begun in May 2025";
    // In the new season only the 5 units of the sale count. Once brackets exist, falling below
    // them sets the discount to 0 and does not keep the 12.5 from before.
    BuscoEscalaCantidad(QStringLiteral("C1"), QStringLiteral("A1"), valorDescuento,
                        QDate(2026, 5, 1), 5);
    EXPECT_DOUBLE_EQ(valorDescuento, 0) << "1 May begins a new season: 5 is below every bracket";
    // 12 units reach the bracket from 10 to 19 by themselves, without earlier purchases.
    BuscoEscalaCantidad(QStringLiteral("C1"), QStringLiteral("A1"), valorDescuento,
                        QDate(2026, 5, 1), 12);
    EXPECT_DOUBLE_EQ(valorDescuento, 5);
}

TEST_P(Instalaciones, ElArchivoDelShoppingLineaPorLinea)
{
    // The voucher and its fund lines, as their folders will describe them.
    ejecuto(QStringLiteral("CREATE TABLE CTACLICOMP (CLIENTE VARCHAR(7),NROINTERNO VARCHAR(12),"
                           "CODIGO VARCHAR(2),FECEMISION DATE,FECALTA TIMESTAMP,LETRA VARCHAR(1),"
                           "NROREAL VARCHAR(12),FECANULACION DATE,VENDEDOR VARCHAR(3),GRAVT1ML "
                           "DOUBLE PRECISION,NOGRAVT1ML DOUBLE PRECISION,IVAT1ML DOUBLE PRECISION,"
                           "IVANOIT1ML DOUBLE PRECISION,TOTALML DOUBLE PRECISION)"));
    ejecuto(
        QStringLiteral("CREATE TABLE MOVFDOSI (FECHA DATE,CODIGO VARCHAR(2),CASA VARCHAR(4),"
                       "NUMERO VARCHAR(8),LETRA VARCHAR(1),RNG VARCHAR(4),DH VARCHAR(1),"
                       "CODCOMP VARCHAR(2),BANCO VARCHAR(3),NUMTARJ VARCHAR(16),IMPLOCAL DOUBLE "
                       "PRECISION)"));
    const QString ini = base->carpeta() + QStringLiteral("ShopTmox.ini");
    const QString archivo = base->carpeta() + QStringLiteral("shopping.txt");
    // The same call is made three times in different states: without the ini, with an ini that
    // does not name the output file, and at the end with everything in place. The first two have
    // to write nothing and stay silent.
    GraboInterfaceShopping(QStringLiteral("C1"), QStringLiteral("000200000015"),
                           QStringLiteral("FC"), ini);
    EXPECT_FALSE(QFile::exists(archivo)) << "without the ini nothing is written";
    for (const auto &[clave, valor] :
         {std::pair{"LOCAL", "LOCAL01"}, std::pair{"CONTRATO", "123456789012"},
          std::pair{"POS", "3"}})
        ASSERT_TRUE(ArchivoIni::grabo(ini, QStringLiteral("REZI"), QString::fromLatin1(clave),
                                      QString::fromLatin1(valor)));
    GraboInterfaceShopping(QStringLiteral("C1"), QStringLiteral("000200000015"),
                           QStringLiteral("FC"), ini);
    EXPECT_FALSE(QFile::exists(archivo)) << "without the file's name nothing is written";
    ASSERT_TRUE(
        ArchivoIni::grabo(ini, QStringLiteral("REZI"), QStringLiteral("ARCHIVOLOCAL"), archivo));

    // The sign sits at position 60, after 15 blanks, the two letters of the code and 42 more
    // blanks. A + makes the file's lines carry D, and the - of NC below makes them carry C.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FC','") +
            QString(15, QLatin1Char(' ')) + QStringLiteral("FC") + QString(42, QLatin1Char(' ')) +
            QStringLiteral("+')"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121NC','") +
            QString(15, QLatin1Char(' ')) + QStringLiteral("NC") + QString(42, QLatin1Char(' ')) +
            QStringLiteral("-')"));
    // Position 18 holds the kind of value, which becomes the second letter of the payment line: C
    // gives PC for CH, and T gives PT for TJ.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','") +
            QString(17, QLatin1Char(' ')) + QStringLiteral("C')"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341TJ','") +
            QString(17, QLatin1Char(' ')) + QStringLiteral("T')"));
    // Stores a voucher whose total is net plus tax. The cancellation date is placed in the
    // statement as it comes, so the caller passes either NULL or a date with its own quotes.
    const auto comprobante = [this](const QString &numero, const QString &codigo,
                                    const QString &anulado, double neto, double iva) {
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION,"
                               "FECALTA,LETRA,NROREAL,FECANULACION,VENDEDOR,GRAVT1ML,NOGRAVT1ML,"
                               "IVAT1ML,IVANOIT1ML,TOTALML) VALUES ('C1','%1','%2','2026-09-02',"
                               "'2026-09-02 14:05:09','B','%1',%3,'7',%4,0,%5,0,%6)")
                    .arg(numero, codigo, anulado)
                    .arg(neto)
                    .arg(iva)
                    .arg(neto + iva));
    };
    // Stores one payment line. The voucher number is kept in two parts, the house 0002 and the
    // last eight digits, so 000200000015 gives 00000015 through mid(4).
    const auto pago = [this](const QString &numero, const QString &codigo, int renglon,
                             const QString &valor, const QString &banco, const QString &tarjeta,
                             double importe) {
        ejecuto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,DH,"
                               "CODCOMP,BANCO,NUMTARJ,IMPLOCAL) VALUES ('2026-09-02','%1','0002',"
                               "'%2','B','%3','D',%4,%5,%6,%7)")
                    .arg(codigo, numero.mid(4))
                    .arg(renglon)
                    .arg(ConexionGestion->Comillas(valor), ConexionGestion->Comillas(banco),
                         ConexionGestion->Comillas(tarjeta))
                    .arg(importe));
    };
    // The first voucher is paid in two parts, 1000 + 210 = 1210. The second part has no value code
    // and is told in the file as PE.
    comprobante(QStringLiteral("000200000015"), QStringLiteral("FC"), QStringLiteral("NULL"), 1000,
                210);
    pago(QStringLiteral("000200000015"), QStringLiteral("FC"), 1, QStringLiteral("CH"),
         QStringLiteral("011"), {}, 1000);
    pago(QStringLiteral("000200000015"), QStringLiteral("FC"), 2, {}, {}, {}, 210);
    // The date of cancellation changes the state letter from N to A; the voucher and its payment
    // are still written.
    comprobante(QStringLiteral("000200000016"), QStringLiteral("NC"),
                QStringLiteral("'2026-09-03'"), 100, 21);
    pago(QStringLiteral("000200000016"), QStringLiteral("NC"), 1, QStringLiteral("TJ"),
         QStringLiteral("VI"), QStringLiteral("4509 1234-5678"), 121);
    // This voucher has no payment lines on purpose: the file then gets one PK line for its whole
    // total, 50 + 10.5 = 60.50.
    comprobante(QStringLiteral("000200000017"), QStringLiteral("FC"), QStringLiteral("NULL"), 50,
                10.5);
    // One million is just above 999999.99, the largest amount that fits in nine characters with
    // two decimals.
    comprobante(QStringLiteral("000200000018"), QStringLiteral("FC"), QStringLiteral("NULL"),
                1000000, 0);
    for (const char *numero : {"000200000015", "000200000016", "000200000017", "000200000018"})
        GraboInterfaceShopping(QStringLiteral("C1"), QString::fromLatin1(numero),
                               QString::fromLatin1(numero) == QLatin1String("000200000016")
                                   ? QStringLiteral("NC")
                                   : QStringLiteral("FC"),
                               ini);

    // Builds the part that every line shares. The contract 123456789012 is cut to its last ten
    // digits, 3456789012, and the point of sale 3 becomes 03. Date and time come from the moment
    // the voucher was entered, and the seller 7 is written as 07.
    const auto linea = [](const QString &signo, const QString &numero, const QString &estado,
                          const QString &resto) -> QString {
        return QStringLiteral("LOCAL01   34567890120320260902140509B") + signo + numero + estado +
               QStringLiteral("07DNI000000000") + resto;
    };
    // Each voucher gives one C line and then its payment lines. The amounts take nine characters
    // each, with zeros in front: 001000.00, 000210.00 and 000000.00. A payment keeps 24 characters
    // for bank and card, filled only for the card: VI and the digits of 4509 1234-5678 without
    // blank and hyphen. The cheque leaves them blank although it has a bank.
    const QStringList esperadas{
        linea(QStringLiteral("D"), QStringLiteral("000200000015"), QStringLiteral("N"),
              QStringLiteral("C0000001000.00000210.00000000.00")),
        linea(QStringLiteral("D"), QStringLiteral("000200000015"), QStringLiteral("N"),
              QStringLiteral("PC") + QString(24, QLatin1Char(' ')) + QStringLiteral("001000.00")),
        linea(QStringLiteral("D"), QStringLiteral("000200000015"), QStringLiteral("N"),
              QStringLiteral("PE") + QString(24, QLatin1Char(' ')) + QStringLiteral("000210.00")),
        linea(QStringLiteral("C"), QStringLiteral("000200000016"), QStringLiteral("A"),
              QStringLiteral("C0000000100.00000021.00000000.00")),
        linea(QStringLiteral("C"), QStringLiteral("000200000016"), QStringLiteral("A"),
              QStringLiteral("PTVI450912345678          000121.00")),
        linea(QStringLiteral("D"), QStringLiteral("000200000017"), QStringLiteral("N"),
              QStringLiteral("C0000000050.00000010.50000000.00")),
        linea(QStringLiteral("D"), QStringLiteral("000200000017"), QStringLiteral("N"),
              QStringLiteral("PK") + QString(24, QLatin1Char(' ')) + QStringLiteral("000060.50"))};
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The comparison is by bytes, so encoding and line ends count too. It also shows that each
    // call adds to the file, since the vouchers were written by separate calls.
    EXPECT_EQ(f.readAll(), CodePage::lineasWindows(esperadas));
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions{})
        << "the file holds card numbers";
    // Covers every call of the test: neither the missing ini nor the voucher without payments may
    // show a dialog. The refused voucher leaves no line in the file either, as the comparison
    // above shows.
    ASSERT_EQ(dialogos.mostrados().size(), 1) << "the voucher of a million is refused";
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El comprobante 000200000018 no se informa al Shopping: el importe "
                             "1000000.00 no entra en el archivo (de 0 a 999999.99)."));
}

TMOX_MOTORES_DE_PRUEBA(Instalaciones);

} // namespace
