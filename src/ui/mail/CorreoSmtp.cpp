#include "CorreoSmtp.h"

#include "DatosGenerales.h"
#include "MensajeCorreo.h"
#include "Registro.h"
#include "Sistema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>

namespace CorreoSmtp {

namespace {

struct Lectura
{
    const QByteArray *datos;
    qsizetype enviado = 0;
};

size_t leo(char *buffer, size_t tamano, size_t cantidad, void *usuario)
{
    auto *l = static_cast<Lectura *>(usuario);
    const auto resto = static_cast<size_t>(l->datos->size() - l->enviado);
    const size_t n = std::min(resto, tamano * cantidad);
    std::memcpy(buffer, l->datos->constData() + l->enviado, n);
    l->enviado += static_cast<qsizetype>(n);
    return n;
}

// Any group or other access lets somebody else read the password.
std::optional<QString> controloNetrc(const QString &archivo)
{
    const QFileInfo info(archivo);
    if (!info.exists())
        return QStringLiteral("No existe el archivo de claves ") + archivo +
               QStringLiteral(" con la clave de la cuenta de correo.");
    const QFileDevice::Permissions ajenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (info.permissions() & ajenos)
        return QStringLiteral("El archivo de claves ") + archivo +
               QStringLiteral(" puede ser leído por otros usuarios: sus permisos deben ser 0600.");
    return std::nullopt;
}

struct Global
{
    Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Global() { curl_global_cleanup(); }
};

} // namespace

Opciones OpcionesDeEstacion()
{
    Opciones o;
    o.usuario =
        Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("UsuarioSMTP")).trimmed();
    o.certificados =
        Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("CertificadosSMTP"))
            .trimmed();
    o.archivoNetrc = QDir::homePath() + QStringLiteral("/.netrc");
    return o;
}

std::optional<QString> Envio(const QString &servidor, int puerto, const QString &de,
                             const QStringList &destinatarios, const QByteArray &mensaje,
                             const Opciones &opciones)
{
    static Global global;
    for (const QString &d : QStringList{de} + destinatarios)
        if (const std::optional<QString> error = Correo::ControloDireccion(d))
            return error;
    if (!opciones.usuario.isEmpty())
        if (const std::optional<QString> error = controloNetrc(opciones.archivoNetrc))
            return error;

    CURL *curl = curl_easy_init();
    if (curl == nullptr)
        return QStringLiteral("SMTP Error: no se pudo preparar la conexión.");
    char error[CURL_ERROR_SIZE] = {};
    // The account goes in the address, so that the password is looked up in the netrc file for
    // that login; the program never holds it.
    const QByteArray cuenta =
        opciones.usuario.isEmpty()
            ? QByteArray()
            : QUrl::toPercentEncoding(opciones.usuario) + QByteArrayLiteral("@");
    const QByteArray url =
        "smtp://" + cuenta + servidor.toUtf8() + ":" + QByteArray::number(puerto);
    const QByteArray desde = "<" + de.toUtf8() + ">";
    curl_slist *para = nullptr;
    for (const QString &d : destinatarios)
        para = curl_slist_append(para, QByteArray("<" + d.toUtf8() + ">").constData());
    Lectura lectura{&mensaje};
    const QByteArray netrc = QFile::encodeName(opciones.archivoNetrc);
    const QByteArray certificados = QFile::encodeName(opciones.certificados);

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, desde.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, para);
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, leo);
    curl_easy_setopt(curl, CURLOPT_READDATA, &lectura);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mensaje.size()));
    // A password never crosses the network in the clear; without one, TLS whenever offered.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     opciones.usuario.isEmpty() ? static_cast<long>(CURLUSESSL_TRY)
                                                : static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!opciones.certificados.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, certificados.constData());
    if (!opciones.usuario.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_REQUIRED));
        curl_easy_setopt(curl, CURLOPT_NETRC_FILE, netrc.constData());
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(opciones.segundos));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(opciones.segundos));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    // The conversation runs in steps, so that windows repaint while the server answers.
    CURLM *multi = curl_multi_init();
    curl_multi_add_handle(multi, curl);
    int activos = 1;
    while (activos > 0) {
        curl_multi_perform(multi, &activos);
        if (activos > 0)
            curl_multi_poll(multi, nullptr, 0, 50, nullptr);
        Sistema::DejoProcesarEventos();
    }
    CURLcode resultado = CURLE_OK;
    int pendientes = 0;
    while (CURLMsg *m = curl_multi_info_read(multi, &pendientes))
        if (m->msg == CURLMSG_DONE)
            resultado = m->data.result;
    long respuesta = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &respuesta);
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(curl);
    curl_slist_free_all(para);
    if (resultado == CURLE_OK)
        return std::nullopt;
    QString texto = QStringLiteral("SMTP Error: ") +
                    QString::fromUtf8(error[0] != 0 ? error : curl_easy_strerror(resultado));
    if (respuesta != 0)
        texto += QStringLiteral(" (") + QString::number(respuesta) + QLatin1Char(')');
    return texto;
}

std::optional<QString> Transporte::enviar(const Correo::MensajeSmtp &m)
{
    MensajeCorreo::Mensaje mensaje;
    mensaje.de = RutinasSarvel::CompletoDominio(m.de);
    mensaje.para = {RutinasSarvel::CompletoDominio(m.para)};
    mensaje.asunto = m.asunto;
    mensaje.texto = m.texto;
    mensaje.prioridad = m.prioridad;
    QString faltante;
    const std::optional<QByteArray> texto = MensajeCorreo::Armo(mensaje, faltante);
    return Envio(m.servidor, m.puerto, mensaje.de, mensaje.para, *texto, m_opciones);
}

} // namespace CorreoSmtp
