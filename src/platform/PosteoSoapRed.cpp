// The network module's entry (PosteoSoap.h).

#include "PosteoSoap.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace {

QSslConfiguration configuracionTls(const QString &autoridades)
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!autoridades.isEmpty()) {
        const auto propios = QSslCertificate::fromPath(autoridades, QSsl::Pem);
        if (!propios.isEmpty())
            c.addCaCertificates(propios);
    }
    return c;
}

} // namespace

extern "C" Q_DECL_EXPORT void tmox_PosteoSoap(const PedidoSoap &p, RespuestaSoap &r)
{
    QNetworkAccessManager red;
    QNetworkRequest pedido{QUrl(p.direccion)};
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    pedido.setRawHeader("SOAPAction", p.accion.isEmpty() ? QByteArray("\"\"") : p.accion);
    if (p.autoridades)
        pedido.setSslConfiguration(configuracionTls(*p.autoridades));
    // The transfer's own time-out restarts with every byte; the timer below bounds the whole.
    pedido.setTransferTimeout(p.esperaMs);
    QNetworkReply *respuesta = red.post(pedido, p.cuerpo);
    // The answer is taken as it arrives, the reply holding no more than this at a time: a
    // service that floods the line is cut off at the limit, not after the network layer has
    // buffered whatever it managed to read in the meantime.
    constexpr qint64 kLectura = 64 * 1024;
    respuesta->setReadBufferSize(kLectura);
    // The network thread takes the bound only once its exchange has begun: told before that,
    // it reads without one. Told again with the answer's headers, it holds the body to it.
    QObject::connect(respuesta, &QNetworkReply::metaDataChanged, respuesta,
                     [respuesta] { respuesta->setReadBufferSize(kLectura); });
    QByteArray datos;
    QString corte;
    QEventLoop espera;
    QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, respuesta, [&] {
        corte = QStringLiteral("El servicio no completó su respuesta en %1 segundos.")
                    .arg(p.esperaMs / 1000.0);
        respuesta->abort();
    });
    const auto demasiado = [&] {
        corte = QStringLiteral("La respuesta del servicio supera los %1 MB que se aceptan.")
                    .arg(kMaximoRespuesta / (1024 * 1024));
        respuesta->abort();
    };
    QObject::connect(respuesta, &QNetworkReply::readyRead, respuesta, [&] {
        if (!corte.isEmpty())
            return;
        datos += respuesta->readAll();
        if (datos.size() > kMaximoRespuesta)
            demasiado();
    });
    // An answer that declares more than the limit is refused before its first byte is read.
    QObject::connect(respuesta, &QNetworkReply::downloadProgress, respuesta,
                     [&](qint64, qint64 total) {
                         if (corte.isEmpty() && total > kMaximoRespuesta)
                             demasiado();
                     });
    if (p.esperaMs > 0)
        plazo.start(p.esperaMs);
    if (p.enviado)
        p.enviado();
    if (!respuesta->isFinished())
        espera.exec(p.sinEntradaDelUsuario ? QEventLoop::ExcludeUserInputEvents
                                           : QEventLoop::AllEvents);
    plazo.stop();
    if (!corte.isEmpty()) {
        r.error = static_cast<int>(QNetworkReply::OperationCanceledError);
        r.descripcion = corte;
    } else {
        r.datos = datos + respuesta->readAll();
        r.error = static_cast<int>(respuesta->error());
        r.deContenido = respuesta->error() >= QNetworkReply::ContentAccessDenied;
        r.descripcion = respuesta->errorString();
    }
    respuesta->deleteLater();
}
