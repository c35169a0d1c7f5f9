// The post of a web service's request through the network module that the first request loads:
// without the module there is no answer and the user is told which module is missing and why.

#include "PosteoSoap.h"
#include "ServidorSoapDePrueba.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Where the build wrote the network module and a library of the project that is not it.
extern const char kRedDePrueba[];
extern const char kPlataformaDePrueba[];

namespace {

PedidoSoap pedido(const QString &direccion)
{
    PedidoSoap p;
    p.direccion = direccion;
    p.accion = "urn:Prueba";
    p.cuerpo = "<Envelope>pedido</Envelope>";
    p.esperaMs = 30000;
    return p;
}

TEST(PosteoSoap, SinElModuloDeRedNoHayRespuestaYSeDicePorQue)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QFile texto(carpeta.filePath(QStringLiteral("texto.so")));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("no es una biblioteca\n");
    texto.close();
    const QString prefijo = QStringLiteral("No se pudo cargar el módulo de red: ");
    const struct
    {
        const char *caso;
        QString ruta;
    } casos[] = {
        {"no file", carpeta.filePath(QStringLiteral("ausente.so"))},
        {"not a library", texto.fileName()},
        {"a library without the entry", QString::fromUtf8(kPlataformaDePrueba)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QString error;
        const std::optional<RespuestaSoap> respuesta =
            PosteoSoap::Posteo(pedido(QStringLiteral("http://127.0.0.1:9/")), error, c.ruta);
        EXPECT_FALSE(respuesta.has_value());
        EXPECT_TRUE(error.startsWith(prefijo)) << error.toStdString();
        EXPECT_GT(error.size(), prefijo.size()) << "the reason is told";
    }
}

TEST(PosteoSoap, ElModuloDeRedPosteaElPedidoYDevuelveLaRespuesta)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    ServidorSoap servidor(carpeta.path() + QLatin1Char('/'), false);
    ASSERT_FALSE(servidor.direccion().isEmpty());
    servidor.respondo("CRUDO:<Envelope>respuesta</Envelope>"); // these bytes as they are
    QString error;
    const std::optional<RespuestaSoap> respuesta =
        PosteoSoap::Posteo(pedido(servidor.direccion()), error, QString::fromUtf8(kRedDePrueba));
    ASSERT_TRUE(respuesta.has_value()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(respuesta->error, 0) << respuesta->descripcion.toStdString();
    EXPECT_EQ(respuesta->datos, QByteArray("<Envelope>respuesta</Envelope>"));
    ASSERT_EQ(servidor.pedidos().size(), 1);
    EXPECT_TRUE(servidor.pedidos()[0].contains(QStringLiteral("<Envelope>pedido</Envelope>")));
    EXPECT_TRUE(servidor.pedidos()[0].contains(QStringLiteral("urn:Prueba")));
}

} // namespace
