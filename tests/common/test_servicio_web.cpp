// The client web service against a stand-in service on 127.0.0.1: what each operation sends,
// how each kind of answer (accepted, refused, duplicate, garbage, silence, an untrusted
// certificate) is taken, and which documents concern the service. On SQLite and on PostgreSQL.

#include "ArchivoIni.h"
#include "EmpresaActual.h"
#include "ModificacionesServicioWeb.h"
#include "PosteoDePrueba.h"
#include "ServicioWebZuv.h"
#include "ServidorSoapDePrueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace Modificaciones;

// Sends articles, movements and receptions to a local SOAP server and checks both the request it
// received and how its answer is turned into a result and a dialog. The fixture prepares the
// settings, one brand that belongs to the service and one that does not, and a sample movement;
// tests choose the server's next answer with respondo and read what arrived with pedidos.
// Functions that find nothing for the service report success without sending. The plain tests at
// the end need no database: they check certificates, dates, numbers and the full text of a
// purchase.
class ServicioWeb : public PosteoDePrueba
{
protected:
    void SetUp() override
    {
        PosteoDePrueba::SetUp();
        // The steps below write to the company's database and folder, which exist only if the base
        // got through its own SetUp.
        if (IsSkipped() || HasFatalFailure())
            return;
        servidor = std::make_unique<ServidorSoap>(base->carpeta(), false);
        ASSERT_FALSE(servidor->direccion().isEmpty());
        ApuntoAlServicio(base->carpeta(), servidor->direccion(),
                         {QStringLiteral("WSARTICULOS"), QStringLiteral("WSMOVIMIENTOS"),
                          QStringLiteral("WSMOVIMIENTOSVALIDACION")});
        // Movement code SA is sent as operation OP5. A code without an entry here does not concern
        // the service.
        ini(QStringLiteral("WSCODIGOSMOVIMIENTOS"), QStringLiteral("SA"), QStringLiteral("OP5"));
        // The S after thirty blanks, the 31st character of FUNCION, makes ZU a brand of the
        // service. OT gets a text without it, so its articles are left out.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401ZU','") +
                QString(30, QLatin1Char(' ')) + QStringLiteral("S')"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401OT','x')"));
        articulo(QStringLiteral("Z1"), {{QStringLiteral("MARCA"), QStringLiteral("ZU")}});
        articulo(QStringLiteral("Z2"), {{QStringLiteral("MARCA"), QStringLiteral("ZU")},
                                        {QStringLiteral("NROSERIE"), QStringLiteral("S")}});
        articulo(QStringLiteral("O1"), {{QStringLiteral("MARCA"), QStringLiteral("OT")}});
    }
    // The environment variable and DirectorioEmpresaActual belong to the whole process, so they
    // are cleared or the next test would start with this one's folder. The server goes first
    // because it was given that folder by the base.
    void TearDown() override
    {
        servidor.reset();
        qunsetenv("TMOX_INSTALACION");
        DirectorioEmpresaActual.clear();
        PosteoDePrueba::TearDown();
    }
    // Writes to the company's own settings file. Tests also call it after SetUp, and the next send
    // already follows the new value.
    void ini(const QString &seccion, const QString &clave, const QString &valor)
    {
        ASSERT_TRUE(ArchivoIni::grabo(base->carpeta() + QStringLiteral("Tmo7Base.ini"), seccion,
                                      clave, valor));
    }
    // Three lines in three parallel lists, matched by position: items, extras with dispatch and
    // lot, and series. In an item, column 1 is the article, 5 the quantity and 6 the price. Z1 has
    // no serials, O1 is of a foreign brand and Z2 has two serials, so each line takes a different
    // path.
    static ItemsServicioWeb movimiento()
    {
        ItemsServicioWeb d;
        d.items = {{{},
                    QStringLiteral("Z1"),
                    {},
                    QStringLiteral("02"),
                    QStringLiteral("01"),
                    QStringLiteral("3"),
                    QStringLiteral("12,345")},
                   {{},
                    QStringLiteral("O1"),
                    {},
                    {},
                    QStringLiteral("01"),
                    QStringLiteral("1"),
                    QStringLiteral("1")},
                   {{},
                    QStringLiteral("Z2"),
                    {},
                    {},
                    QStringLiteral("01"),
                    QStringLiteral("2"),
                    QStringLiteral("5")}};
        d.extras = {{QStringLiteral("000000000000"), QStringLiteral("L7")}, {}, {}};
        d.series = {{}, {}, {QStringLiteral("S-1"), QStringLiteral("S-2")}};
        return d;
    }
    // Made anew for each test, so the list of requests starts empty.
    std::unique_ptr<ServidorSoap> servidor;
};

TEST_P(ServicioWeb, UnMovimientoLlevaUnDetallePorSerieYSoloMarcasDelServicio)
{
    // The number is given with a hyphen and the remarks with outer blanks and XML characters, to
    // show that each is cleaned before it is written.
    ASSERT_TRUE(EnvioMovimientoServicioWeb(
        QDate(2026, 6, 15), QStringLiteral("SA"), QStringLiteral("0001-00000042"),
        QStringLiteral("X"), QStringLiteral("  Salida <&> de prueba "), movimiento()));
    const QStringList pedidos = servidor->pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    const QString p = pedidos[0];
    EXPECT_TRUE(p.contains(QStringLiteral("Content-Type: text/xml; charset=utf-8")));
    EXPECT_TRUE(p.contains(QStringLiteral("SOAPAction: http://ZUV/SavePurchase")));
    EXPECT_TRUE(p.contains(QStringLiteral("<OperationCodeID>OP5</OperationCodeID>")));
    // Of the twelve digits left without the hyphen, 000100000042, the first four are the prefix
    // and the other eight the number, leading zeros included.
    EXPECT_TRUE(p.contains(QStringLiteral("<DocumentPrefix>0001</DocumentPrefix>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<DocumentNumber>00000042</DocumentNumber>")))
        << "digits only";
    EXPECT_TRUE(p.contains(QStringLiteral("<Remarks>Salida &lt;&amp;&gt; de prueba</Remarks>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<OtherSystemCode>77</OtherSystemCode>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<TransferDate>2026-06-15T")));
    // Z1 gives one detail for its quantity of 3, O1 none, and Z2 one for each of its two serials:
    // 1 + 0 + 2 = 3.
    EXPECT_EQ(p.count(QStringLiteral("<Detail diffgr:id=")), 3) << "Z1 and one per serial of Z2";
    // Identifiers count from 1 and rowOrder from 0, over the details written and not over the
    // lines given, so leaving out O1 makes no gap.
    EXPECT_TRUE(p.contains(QStringLiteral("<Detail diffgr:id=\"Detail3\" msdata:rowOrder=\"2\"")));
    EXPECT_FALSE(p.contains(QStringLiteral("<Product>O1</Product>")));
    // The decimal comma of 12,345 becomes a point and the price is rounded to two decimals.
    EXPECT_TRUE(p.contains(QStringLiteral("<Price>12.35</Price>")));
    // A dispatch of twelve zeros counts as none and goes out empty. Both spellings of an empty
    // element mean the same in XML.
    EXPECT_TRUE(p.contains(QStringLiteral("<DeliveryNumber></DeliveryNumber>")) ||
                p.contains(QStringLiteral("<DeliveryNumber/>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<LotNumber>L7</LotNumber>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<SerialNumber>S-2</SerialNumber>")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(ServicioWeb, UnaRecepcionLlevaLoteYDespachoSoloDeLosArticulosQueLosGuardan)
{
    // Receptions have their own address and their own section of codes, neither of which SetUp
    // writes.
    ini(QStringLiteral("DATABASE"), QStringLiteral("WSRECEPCION"), servidor->direccion());
    ini(QStringLiteral("WSCODIGOSRECEPCION"), QStringLiteral("RM"), QStringLiteral("OP9"));
    // Z3 keeps serials, lots and dispatches, while Z1 keeps none of them.
    articulo(QStringLiteral("Z3"), {{QStringLiteral("MARCA"), QStringLiteral("ZU")},
                                    {QStringLiteral("NROSERIE"), QStringLiteral("S")},
                                    {QStringLiteral("PARTIDA"), QStringLiteral("S")},
                                    {QStringLiteral("DESPACHO"), QStringLiteral("S")}});
    ItemsServicioWeb d;
    d.items = {{{},
                QStringLiteral("Z1"),
                {},
                QStringLiteral("02"),
                QStringLiteral("01"),
                QStringLiteral("3"),
                QStringLiteral("1")},
               {{},
                QStringLiteral("Z3"),
                {},
                QStringLiteral("02"),
                QStringLiteral("01"),
                QStringLiteral("7"),
                QStringLiteral("2")}};
    // Both lines carry a dispatch and a lot, so what is missing from the request can only be due
    // to the article's own flags.
    d.extras = {{QStringLiteral("D-9"), QStringLiteral("L0")},
                {QStringLiteral("D-9"), QStringLiteral("L1")}};
    // Here the serials of a line come as one string of fifteen-character slots, 45 in all, where
    // the sample movement gives them as separate entries. The last slot is blank and must not
    // become a detail.
    d.series = {{},
                {QStringLiteral("SER-A").leftJustified(15) +
                 QStringLiteral("SER-B").leftJustified(15) + QString(15, u' ')}};
    ASSERT_TRUE(EnvioRecepcionServicioWeb(QDate(2026, 6, 15), QStringLiteral("RM"),
                                          QStringLiteral("000100000043"), QStringLiteral("X"),
                                          QStringLiteral("Muelle 2"), d));
    const QString p = servidor->pedidos().last();
    EXPECT_TRUE(p.contains(QStringLiteral("<OperationCodeID>OP9</OperationCodeID>")));
    // Z3 has a quantity of 7 but two serials: the serials decide how many details there are.
    EXPECT_EQ(p.count(QStringLiteral("<Detail diffgr:id=")), 3) << "Z1 and the two serials of Z3";
    // The lines do name deposits, but in a reception the origin goes out empty in all three
    // details.
    EXPECT_EQ(p.count(QStringLiteral("<WarehouseFromID></WarehouseFromID>")), 3);
    // In the sample movement the lot L7 of Z1 does travel; the article's flag is what holds it
    // back in a reception.
    EXPECT_FALSE(p.contains(QStringLiteral("L0"))) << "Z1 keeps no lots";
    EXPECT_EQ(p.count(QStringLiteral("<LotNumber>L1</LotNumber>")), 2);
    EXPECT_EQ(p.count(QStringLiteral("<DeliveryNumber>D-9</DeliveryNumber>")), 2);
    EXPECT_TRUE(p.contains(QStringLiteral("<SerialNumber>SER-B</SerialNumber>")));
}

TEST_P(ServicioWeb, CadaRespuestaDaSuResultado)
{
    // Forgets the earlier dialogs before each call, so that the first one recorded belongs to the
    // answer under test. The result is 0 for accepted, 1 for refused or failed and 2 for a
    // duplicate.
    const auto valido = [this] {
        dialogos.olvido();
        return ValidoMovimientoServicioWeb(QDate(2026, 6, 15), QStringLiteral("SA"),
                                           QStringLiteral("000100000042"), QStringLiteral("X"), {},
                                           movimiento());
    };
    EXPECT_EQ(valido(), 0);
    // The request is kept beside the company before it is sent.
    QFile copia(base->carpeta() + QStringLiteral("M20260615OP5000100000042.xml"));
    // The name joins M, the date as year, month and day, the operation code and the document
    // number: M, 20260615, OP5 and 000100000042.
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray copiado = copia.readAll();
    // Validation sends the document under its own operation, ValidatePurchase, where the real
    // posting uses SavePurchase.
    EXPECT_TRUE(copiado.contains("<ValidatePurchase xmlns=\"http://ZUV/\">"))
        << copiado.toStdString();
    // The two UTF-8 bytes of ó, C3 and B3, read as Windows-1252 give two characters. The answer
    // contains those two, encoded again, and the dialog must show a single ó without the outer
    // blanks.
    servidor->respondo(QStringLiteral(" Descripci\u00c3\u00b3n del dep\u00c3\u00b3sito ").toUtf8());
    EXPECT_EQ(valido(), 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Descripción del depósito"))
        << "a text read as Windows-1252 is put back";
    // The angle brackets are part of the message and must be neither taken as markup nor left
    // escaped.
    servidor->respondo("Deposito <inexistente>");
    EXPECT_EQ(valido(), 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Deposito <inexistente>"))
        << "the service's text shown as it came";
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Web Service ZUV - Validación"));
    // A duplicate is known by the code E0001 in one answer and by its wording alone in the next.
    // Both give 2, so the caller can tell it from a plain refusal.
    servidor->respondo("E0001: remito repetido");
    EXPECT_EQ(valido(), 2);
    servidor->respondo("Número de remito duplicado para este proveedor");
    EXPECT_EQ(valido(), 2);
    // An answer that is not XML is a failure and not a refusal by the service, which the different
    // dialog title tells the user.
    servidor->respondo("CRUDO:esto no es XML");
    EXPECT_EQ(valido(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo,
              QStringLiteral("Interface Brenfold-ZUV - Validación"));
    servidor->respondo("SILENCIO");
    // The client has to give up by itself; the 20 seconds are only an upper bound for the test,
    // not the timeout it uses.
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(valido(), 1) << "a silent service times out";
    EXPECT_LT(reloj.elapsed(), 20000);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Error Nº: ")));

    servidor->respondo("Marca desconocida");
    EXPECT_FALSE(EnvioArticuloServicioWeb(
        QStringLiteral("Z1"), QStringLiteral("Tornillo"), QStringLiteral("UN"),
        QStringLiteral("ARG"), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("ZU"),
        QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N")));
    // The dialog of the silent call is still in the list, since only valido clears it, hence
    // last().
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Web Service ZUV"));
    const QString articulo = servidor->pedidos().last();
    EXPECT_TRUE(articulo.contains(QStringLiteral("SOAPAction: http://ZUV/SaveProduct")));
    EXPECT_TRUE(articulo.contains(QStringLiteral("<TrackingTypeID>2</TrackingTypeID>")));
    EXPECT_TRUE(articulo.contains(QStringLiteral("<AllowLotNumber>true</AllowLotNumber>")));
    EXPECT_TRUE(articulo.contains(QStringLiteral("<StockCount>true</StockCount>")));
    // The system code goes with purchases, not with articles.
    EXPECT_FALSE(articulo.contains(QStringLiteral("OtherSystemCode")));
    // The article is written with a line break after each element, while the purchase is one
    // unbroken text, as the last test shows. The breaks are checked too.
    EXPECT_TRUE(articulo.contains(QStringLiteral("<product>\r\n<Product>Z1</Product>\r\n")));
    // An empty answer is the service's acceptance. The optional data of the article may be empty
    // as well.
    servidor->respondo({});
    EXPECT_TRUE(EnvioArticuloServicioWeb(QStringLiteral("Z1"), QStringLiteral("Tornillo"), {}, {},
                                         {}, {}, QStringLiteral("ZU"), {}, {}, {}));
}

TEST_P(ServicioWeb, LoQueNoConciernealServicioNoSeEnvia)
{
    // Each call below reports success although nothing goes out, so the results alone prove
    // little; the count of requests, taken here and compared at the end, does.
    const int antes = servidor->pedidos().size();
    EXPECT_TRUE(EnvioArticuloServicioWeb(QStringLiteral("O1"), {}, {}, {}, {}, {},
                                         QStringLiteral("OT"), {}, {}, {}));
    ItemsServicioWeb ceros = movimiento();
    // Column 5 is the quantity. With every line at zero no detail is left, and a document without
    // details is valid as it stands.
    for (QStringList &fila : ceros.items)
        fila[5] = QStringLiteral("0");
    EXPECT_EQ(ValidoMovimientoServicioWeb(QDate(2026, 6, 15), QStringLiteral("SA"),
                                          QStringLiteral("000100000042"), {}, {}, ceros),
              0);
    EXPECT_TRUE(EnvioMovimientoServicioWeb(QDate(2026, 6, 15), QStringLiteral("ZZ"),
                                           QStringLiteral("000100000042"), {}, {}, movimiento()))
        << "a movement code without an operation code";
    EXPECT_EQ(servidor->pedidos().size(), antes);
}

TEST_P(ServicioWeb, UnComprobanteConMasDeCuarentaSeriesSeRechaza)
{
    filaGeneral({{75, QLatin1Char('S')}});
    ClsItitems item;
    // An item of 41 units, one more than the service takes in serials. The rows inserted below
    // repeat its date, number and article, so that they are found as its serials.
    escriboItem(item, {QStringLiteral("Z2"), 41, QStringLiteral("S"), 0, QStringLiteral("01"),
                       QDate(2026, 6, 20), QStringLiteral("000100000050")});
    // Numbers run from N001 to N041, filled with zeros to three digits.
    for (int n = 1; n <= 41; ++n)
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,"
                           "ARTICULO) VALUES (?,'EN','000100000050','X','0001',?,'Z2')"),
            {QDate(2026, 6, 20), QStringLiteral("N%1").arg(n, 3, 10, QLatin1Char('0'))}));
    // SetUp only knows SA. Without a code for EN the document would not concern the service, and
    // the call would return true before counting any serial.
    ini(QStringLiteral("WSCODIGOSMOVIMIENTOS"), QStringLiteral("EN"), QStringLiteral("OP1"));
    const int antes = servidor->pedidos().size();
    EXPECT_FALSE(EnvioComprobanteServicioWeb(QDate(2026, 6, 20), QStringLiteral("EN"),
                                             QStringLiteral("000100000050"), QStringLiteral("X"),
                                             QStringLiteral("Actualizacion Materia Prima")));
    // The refusal comes before sending: no part of the document reaches the service, and the user
    // gets one dialog with the number found.
    EXPECT_EQ(servidor->pedidos().size(), antes);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("41 números de serie")));
    // With 40 serials left the same document passes, so the limit itself is allowed. The item
    // still says 41 units, but the details follow the serials.
    ejecuto(QStringLiteral("DELETE FROM ITSERIE WHERE NROSERIE = 'N041'"));
    EXPECT_TRUE(EnvioComprobanteServicioWeb(QDate(2026, 6, 20), QStringLiteral("EN"),
                                            QStringLiteral("000100000050"), QStringLiteral("X"),
                                            QStringLiteral("Actualizacion Materia Prima")));
    EXPECT_EQ(servidor->pedidos().last().count(QStringLiteral("<Detail diffgr:id=")), 40);
}

TMOX_MOTORES_DE_PRUEBA(ServicioWeb);

// A certificate that nobody the workstation trusts has signed is refused, never ignored.
TEST(ServicioWebSeguro, UnCertificadoNoConfiableSeRechaza)
{
    QTemporaryDir carpeta;
    // The folder is declared before the server and so outlives it. The true makes the server speak
    // https with a certificate of its own.
    ServidorSoap servidor(carpeta.path() + QLatin1Char('/'), true);
    ASSERT_TRUE(servidor.direccion().startsWith(QStringLiteral("https://")));
    DialogosDePrueba dialogos;
    ServicioWebZuv::Articulo articulo;
    articulo.codigo = QStringLiteral("A");
    EXPECT_FALSE(
        ServicioWebZuv::QuarlinArticulos(servidor.direccion(), QStringLiteral("1"), articulo));
    // The TLS handshake fails before any HTTP is written, so the server must not have seen even
    // the headers.
    EXPECT_TRUE(servidor.pedidos().isEmpty()) << "nothing was sent over the untrusted link";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Interface Brenfold-ZUV"));
}

TEST(ServicioWebFecha, LaFechaDeTransferenciaLlevaElHusoLocal)
{
    // The day comes from the document, and the time and the offset from the moment of sending. The
    // zone is built from seconds, -3 * 3600, so the result does not depend on the machine running
    // the test.
    const QDateTime ahora(QDate(2026, 1, 2), QTime(10, 20, 30), QTimeZone(-3 * 3600));
    EXPECT_EQ(ServicioWebZuv::FechaTransferencia(QDate(2026, 6, 15), ahora),
              QStringLiteral("2026-06-15T10:20:30-03:00"));
    // A positive offset needs its plus sign, and hours and minutes below ten their zero. The
    // offset is that of the sending moment, even for a document dated in summer.
    const QDateTime madrid(QDate(2026, 1, 2), QTime(8, 5, 0), QTimeZone(3600));
    EXPECT_EQ(ServicioWebZuv::FechaTransferencia(QDate(2026, 6, 15), madrid),
              QStringLiteral("2026-06-15T08:05:00+01:00"));
}

} // namespace

namespace {

TEST(ServicioWebNumeros, LosNumerosVanConPuntoYSinCerosDeMas)
{
    // Each case guards one trait: 0.5 keeps its leading zero, 12 gets no decimals, and 1234567.5
    // must not turn into an exponent, as Qt's default of six significant digits would make it.
    const struct
    {
        double numero;
        const char *texto;
    } casos[] = {{0.5, "0.5"},   {12, "12"},       {0, "0"},
                 {0.46, "0.46"}, {-3.25, "-3.25"}, {1234567.5, "1234567.5"}};
    for (const auto &c : casos)
        EXPECT_EQ(ServicioWebZuv::ConvierteAString(c.numero), QLatin1String(c.texto)) << c.texto;
    // Ñ and Ó are the telling cases: their second bytes, 91 and 93, are quotation marks in
    // Windows-1252 but control characters in Latin-1. Text without such pairs must come through
    // unchanged.
    EXPECT_EQ(ServicioWebZuv::ReparoRespuesta(QStringLiteral("Ã³ Ã± Ã‘ Ã“ Â° sin cambio")),
              QStringLiteral("ó ñ Ñ Ó ° sin cambio"));
}

} // namespace

namespace {

// The purchase of one line as the service reads it, byte for byte but for the time of day of
// the transfer, which is the workstation's.
TEST(ServicioWebConjunto, LaCompraVaComoConjuntoDeDatosConEsquemaYDiffgram)
{
    QTemporaryDir carpeta;
    const QString c = carpeta.path() + QLatin1Char('/');
    ServidorSoap servidor(c, false);
    // No settings keys are needed, because the address is passed directly to the call below.
    ApuntoAlServicio(c, servidor.direccion(), {});
    DialogosDePrueba dialogos;
    ServicioWebZuv::Documento d;
    d.fecha = QDate(2026, 6, 15);
    d.operacion = QStringLiteral("OP5");
    d.numero = QStringLiteral("000100000042");
    d.comentario = QStringLiteral(" a & b ");
    d.empresa = QStringLiteral("77");
    // The fields follow the order of the Detail element in the schema: product, brand, quantity,
    // price, origin, destination, serial, lot and dispatch.
    d.detalles = {{QStringLiteral("Z1"),
                   QStringLiteral("7"),
                   0.5,
                   0.46,
                   QStringLiteral("01"),
                   QStringLiteral("02"),
                   {},
                   QStringLiteral("L7"),
                   {}}};
    ASSERT_TRUE(ServicioWebZuv::QuarlinArticulosMovimientos(servidor.direccion(), d));
    // A plain TEST has no TearDown, so the process-wide settings are undone here, once the request
    // has been sent.
    qunsetenv("TMOX_INSTALACION");
    DirectorioEmpresaActual.clear();
    // Takes all that follows the first blank line, the body without the headers. If no request
    // arrived, value(0) gives an empty text and the comparison fails without reading past the
    // list.
    QString cuerpo = servidor.pedidos().value(0).section(QStringLiteral("\n\n"), 1);
    // Hides the time and the offset, which change with each run and workstation. The day before
    // the T stays and is still compared.
    cuerpo.replace(QRegularExpression(QStringLiteral("T\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d<")),
                   QStringLiteral("Thh:mm:ss+zz:zz<"));
    // The name fills %1 first and the maximum length then fills %2, so the two chained arg calls
    // below must keep that order.
    const QString cadena = QStringLiteral(
        "<xs:element name=\"%1\" minOccurs=\"0\"><xs:simpleType><xs:restriction "
        "base=\"xs:string\"><xs:maxLength value=\"%2\"/></xs:restriction></xs:simpleType>"
        "</xs:element>");
    const QString tipo = QStringLiteral("<xs:element name=\"%1\" type=\"xs:%2\" minOccurs=\"0\"/>");
    // The order of elements, the empty ones written as a pair of tags and the namespaces are all
    // part of the comparison. The empty xmlns takes the schema and the data out of the service's
    // namespace. DocumentNumber keeps its leading zeros although its type is int, which XML Schema
    // allows.
    const QString esperado =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body><SavePurchase "
            "xmlns=\"http://ZUV/\"><purchase><xs:schema id=\"PurchasedProductsDS\" xmlns=\"\" "
            "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\"><xs:element "
            "name=\"PurchasedProductsDS\" msdata:IsDataSet=\"true\" msdata:Locale=\"es-AR\">"
            "<xs:complexType><xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\"><xs:element "
            "name=\"Header\"><xs:complexType><xs:sequence>") +
        cadena.arg(QStringLiteral("OperationCodeID")).arg(10) +
        tipo.arg(QStringLiteral("TransferDate"), QStringLiteral("dateTime")) +
        cadena.arg(QStringLiteral("SupplierID")).arg(30) +
        cadena.arg(QStringLiteral("OperationBaseID")).arg(30) +
        cadena.arg(QStringLiteral("Remarks")).arg(300) +
        cadena.arg(QStringLiteral("DocumentPrefix")).arg(6) +
        tipo.arg(QStringLiteral("DocumentNumber"), QStringLiteral("int")) +
        cadena.arg(QStringLiteral("OtherSystemCode")).arg(30) +
        QStringLiteral("</xs:sequence></xs:complexType></xs:element><xs:element "
                       "name=\"Detail\"><xs:complexType><xs:sequence>") +
        cadena.arg(QStringLiteral("Product")).arg(50) +
        tipo.arg(QStringLiteral("Brand"), QStringLiteral("int")) +
        tipo.arg(QStringLiteral("Quantity"), QStringLiteral("decimal")) +
        tipo.arg(QStringLiteral("Price"), QStringLiteral("decimal")) +
        cadena.arg(QStringLiteral("WarehouseFromID")).arg(20) +
        cadena.arg(QStringLiteral("WarehouseToID")).arg(20) +
        cadena.arg(QStringLiteral("SerialNumber")).arg(20) +
        cadena.arg(QStringLiteral("LotNumber")).arg(20) +
        cadena.arg(QStringLiteral("DeliveryNumber")).arg(20) +
        QStringLiteral(
            "</xs:sequence></xs:complexType></xs:element></xs:choice></xs:complexType>"
            "</xs:element></xs:schema><diffgr:diffgram "
            "xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\" "
            "xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\"><PurchasedProductsDS "
            "xmlns=\"\"><Header diffgr:id=\"Header1\" msdata:rowOrder=\"0\" "
            "diffgr:hasChanges=\"inserted\"><OperationCodeID>OP5</OperationCodeID>"
            "<TransferDate>2026-06-15Thh:mm:ss+zz:zz</TransferDate><SupplierID></SupplierID>"
            "<OperationBaseID>0001</OperationBaseID><Remarks>a &amp; b</Remarks>"
            "<DocumentPrefix>0001</DocumentPrefix><DocumentNumber>00000042</DocumentNumber>"
            "<OtherSystemCode>77</OtherSystemCode></Header><Detail diffgr:id=\"Detail1\" "
            "msdata:rowOrder=\"0\" diffgr:hasChanges=\"inserted\"><Product>Z1</Product>"
            "<Brand>7</Brand><Quantity>0.5</Quantity><Price>0.46</Price><WarehouseFromID>01"
            "</WarehouseFromID><WarehouseToID>02</WarehouseToID><SerialNumber></SerialNumber>"
            "<LotNumber>L7</LotNumber><DeliveryNumber></DeliveryNumber></Detail>"
            "</PurchasedProductsDS></diffgr:diffgram></purchase></SavePurchase></soap:Body>"
            "</soap:Envelope>");
    // Compared as standard strings so that a failure prints readable text.
    EXPECT_EQ(cuerpo.toStdString(), esperado.toStdString());
}

} // namespace
