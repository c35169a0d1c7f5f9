// The network module's entry (PosteoSoap.h).

#include "PosteoSoap.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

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
    pedido.setRawHeader("SOAPAction", p.accion);
    if (p.autoridades)
        pedido.setSslConfiguration(configuracionTls(*p.autoridades));
    pedido.setTransferTimeout(p.esperaMs);
    QNetworkReply *respuesta = red.post(pedido, p.cuerpo);
    QEventLoop espera;
    QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    if (p.enviado)
        p.enviado();
    if (!respuesta->isFinished())
        espera.exec(p.sinEntradaDelUsuario ? QEventLoop::ExcludeUserInputEvents
                                           : QEventLoop::AllEvents);
    r.datos = respuesta->readAll();
    r.error = static_cast<int>(respuesta->error());
    r.deContenido = respuesta->error() >= QNetworkReply::ContentAccessDenied;
    r.descripcion = respuesta->errorString();
    respuesta->deleteLater();
}
