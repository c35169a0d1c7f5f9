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
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace Modificaciones;

class ServicioWeb : public PosteoDePrueba
{
protected:
    void SetUp() override
    {
        PosteoDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        servidor = std::make_unique<ServidorSoap>(base->carpeta(), false);
        ASSERT_FALSE(servidor->direccion().isEmpty());
        ApuntoAlServicio(base->carpeta(), servidor->direccion(),
                         {QStringLiteral("WSARTICULOS"), QStringLiteral("WSMOVIMIENTOS"),
                          QStringLiteral("WSMOVIMIENTOSVALIDACION")});
        ini(QStringLiteral("WSCODIGOSMOVIMIENTOS"), QStringLiteral("SA"), QStringLiteral("OP5"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401ZU','") +
                QString(30, QLatin1Char(' ')) + QStringLiteral("S')"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401OT','x')"));
        articulo(QStringLiteral("Z1"), {{QStringLiteral("MARCA"), QStringLiteral("ZU")}});
        articulo(QStringLiteral("Z2"), {{QStringLiteral("MARCA"), QStringLiteral("ZU")},
                                        {QStringLiteral("NROSERIE"), QStringLiteral("S")}});
        articulo(QStringLiteral("O1"), {{QStringLiteral("MARCA"), QStringLiteral("OT")}});
    }
    void TearDown() override
    {
        servidor.reset();
        qunsetenv("TMOX_INSTALACION");
        DirectorioEmpresaActual.clear();
        PosteoDePrueba::TearDown();
    }
    void ini(const QString &seccion, const QString &clave, const QString &valor)
    {
        ASSERT_TRUE(ArchivoIni::grabo(base->carpeta() + QStringLiteral("Tmo7Base.ini"), seccion,
                                      clave, valor));
    }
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
    std::unique_ptr<ServidorSoap> servidor;
};

TEST_P(ServicioWeb, UnMovimientoLlevaUnDetallePorSerieYSoloMarcasDelServicio)
{
    ASSERT_TRUE(EnvioMovimientoServicioWeb(
        QDate(2026, 6, 15), QStringLiteral("SA"), QStringLiteral("0001-00000042"),
        QStringLiteral("X"), QStringLiteral("  Salida <&> de prueba "), movimiento()));
    const QStringList pedidos = servidor->pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    const QString p = pedidos[0];
    EXPECT_TRUE(p.contains(QStringLiteral("Content-Type: text/xml; charset=utf-8")));
    EXPECT_TRUE(p.contains(QStringLiteral("SOAPAction: http://tempuri.org/SavePurchase")));
    EXPECT_TRUE(p.contains(QStringLiteral("<OperationCodeID>OP5</OperationCodeID>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<DocumentPrefix>0001</DocumentPrefix>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<DocumentNumber>00000042</DocumentNumber>")))
        << "digits only";
    EXPECT_TRUE(p.contains(QStringLiteral("<Remarks>Salida &lt;&amp;&gt; de prueba</Remarks>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<OtherSystemCode>77</OtherSystemCode>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<TransferDate>2026-06-15T")));
    EXPECT_EQ(p.count(QStringLiteral("<PurchaseDetail>")), 3) << "Z1 and one per serial of Z2";
    EXPECT_FALSE(p.contains(QStringLiteral("<Product>O1</Product>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<Price>12.35</Price>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<DeliveryNumber></DeliveryNumber>")) ||
                p.contains(QStringLiteral("<DeliveryNumber/>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<LotNumber>L7</LotNumber>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<SerialNumber>S-2</SerialNumber>")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(ServicioWeb, CadaRespuestaDaSuResultado)
{
    const auto valido = [this] {
        dialogos.olvido();
        return ValidoMovimientoServicioWeb(QDate(2026, 6, 15), QStringLiteral("SA"),
                                           QStringLiteral("000100000042"), QStringLiteral("X"), {},
                                           movimiento());
    };
    EXPECT_EQ(valido(), 0);
    servidor->respondo("Deposito <inexistente>");
    EXPECT_EQ(valido(), 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Deposito <inexistente>"))
        << "the service's text shown as it came";
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Web Service ZUV - Validación"));
    servidor->respondo("E0001: remito repetido");
    EXPECT_EQ(valido(), 2);
    servidor->respondo("Número de remito duplicado para este proveedor");
    EXPECT_EQ(valido(), 2);
    servidor->respondo("CRUDO:esto no es XML");
    EXPECT_EQ(valido(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo,
              QStringLiteral("Interface Brenfold-ZUV - Validación"));
    servidor->respondo("SILENCIO");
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
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Web Service ZUV"));
    const QString articulo = servidor->pedidos().last();
    EXPECT_TRUE(articulo.contains(QStringLiteral("SOAPAction: http://tempuri.org/SaveProduct")));
    EXPECT_TRUE(articulo.contains(QStringLiteral("<TrackingTypeID>2</TrackingTypeID>")));
    EXPECT_TRUE(articulo.contains(QStringLiteral("<AllowLotNumber>true</AllowLotNumber>")));
    EXPECT_TRUE(articulo.contains(QStringLiteral("<StockCount>true</StockCount>")));
    servidor->respondo({});
    EXPECT_TRUE(EnvioArticuloServicioWeb(QStringLiteral("Z1"), QStringLiteral("Tornillo"), {}, {},
                                         {}, {}, QStringLiteral("ZU"), {}, {}, {}));
}

TEST_P(ServicioWeb, LoQueNoConciernealServicioNoSeEnvia)
{
    const int antes = servidor->pedidos().size();
    EXPECT_TRUE(EnvioArticuloServicioWeb(QStringLiteral("O1"), {}, {}, {}, {}, {},
                                         QStringLiteral("OT"), {}, {}, {}));
    ItemsServicioWeb ceros = movimiento();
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
    escriboItem(item, {QStringLiteral("Z2"), 41, QStringLiteral("S"), 0, QStringLiteral("01"),
                       QDate(2026, 6, 20), QStringLiteral("000100000050")});
    for (int n = 1; n <= 41; ++n)
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,"
                           "ARTICULO) VALUES (?,'EN','000100000050','X','0001',?,'Z2')"),
            {QDate(2026, 6, 20), QStringLiteral("N%1").arg(n, 3, 10, QLatin1Char('0'))}));
    ini(QStringLiteral("WSCODIGOSMOVIMIENTOS"), QStringLiteral("EN"), QStringLiteral("OP1"));
    const int antes = servidor->pedidos().size();
    EXPECT_FALSE(EnvioComprobanteServicioWeb(QDate(2026, 6, 20), QStringLiteral("EN"),
                                             QStringLiteral("000100000050"), QStringLiteral("X"),
                                             QStringLiteral("Actualizacion Materia Prima")));
    EXPECT_EQ(servidor->pedidos().size(), antes);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("41 números de serie")));
    ejecuto(QStringLiteral("DELETE FROM ITSERIE WHERE NROSERIE = 'N041'"));
    EXPECT_TRUE(EnvioComprobanteServicioWeb(QDate(2026, 6, 20), QStringLiteral("EN"),
                                            QStringLiteral("000100000050"), QStringLiteral("X"),
                                            QStringLiteral("Actualizacion Materia Prima")));
    EXPECT_EQ(servidor->pedidos().last().count(QStringLiteral("<PurchaseDetail>")), 40);
}

TMOX_MOTORES_DE_PRUEBA(ServicioWeb);

// A certificate that nobody the workstation trusts has signed is refused, never ignored.
TEST(ServicioWebSeguro, UnCertificadoNoConfiableSeRechaza)
{
    QTemporaryDir carpeta;
    ServidorSoap servidor(carpeta.path() + QLatin1Char('/'), true);
    ASSERT_TRUE(servidor.direccion().startsWith(QStringLiteral("https://")));
    DialogosDePrueba dialogos;
    ServicioWebZuv::Articulo articulo;
    articulo.codigo = QStringLiteral("A");
    EXPECT_FALSE(
        ServicioWebZuv::QuarlinArticulos(servidor.direccion(), QStringLiteral("1"), articulo));
    EXPECT_TRUE(servidor.pedidos().isEmpty()) << "nothing was sent over the untrusted link";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Interface Brenfold-ZUV"));
}

TEST(ServicioWebFecha, LaFechaDeTransferenciaLlevaElHusoLocal)
{
    const QDateTime ahora(QDate(2026, 1, 2), QTime(10, 20, 30), QTimeZone(-3 * 3600));
    EXPECT_EQ(ServicioWebZuv::FechaTransferencia(QDate(2026, 6, 15), ahora),
              QStringLiteral("2026-06-15T10:20:30-03:00"));
    const QDateTime madrid(QDate(2026, 1, 2), QTime(8, 5, 0), QTimeZone(3600));
    EXPECT_EQ(ServicioWebZuv::FechaTransferencia(QDate(2026, 6, 15), madrid),
              QStringLiteral("2026-06-15T08:05:00+01:00"));
}

} // namespace
