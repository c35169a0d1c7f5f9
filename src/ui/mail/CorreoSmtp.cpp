/*
 * Sends one mail over SMTP with a libcurl that is loaded at run time. Envio validates the
 * addresses and, when there is an account, the password file; then it configures a transfer,
 * drives it in short steps while the program's events keep running, and turns the outcome into an
 * empty optional or an error text. Transporte is the adapter that builds the message and passes it
 * to Envio with its stored options. The loaded function table is shared by the sends of the
 * process.
 */
#include "CorreoSmtp.h"

#include "CargaDiferida.h"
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
#include <memory>

namespace CorreoSmtp {

namespace {

// Read position over the message, which is borrowed and must outlive the transfer.
struct Lectura
{
    const QByteArray *datos;
    qsizetype enviado = 0;
};

// Copies the smaller of what is left and what fits, then advances. With 100 bytes left and room
// for 64 it hands over 64, then 36, then 0, which libcurl takes as the end of the data.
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
    // Just the group and other bits are tested, so 0600 and 0400 pass, while 0640 is refused for
    // its group read bit. An empty result means the file can be used.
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

// libcurl, and the twenty-odd libraries under it (TLS, Kerberos, LDAP, SSH...), are loaded by
// the first message sent instead of by the program's start, where they doubled the dynamic
// loader's work for a mail that most sessions never send. Loaded once and kept to the end.
struct Curl
{
    CURLcode (*global_init)(long);
    void (*global_cleanup)();
    CURL *(*easy_init)();
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL *, CURLINFO, ...);
    void (*easy_cleanup)(CURL *);
    const char *(*easy_strerror)(CURLcode);
    curl_slist *(*slist_append)(curl_slist *, const char *);
    void (*slist_free_all)(curl_slist *);
    CURLM *(*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM *, CURL *);
    CURLMcode (*multi_perform)(CURLM *, int *);
    CURLMcode (*multi_poll)(CURLM *, curl_waitfd[], unsigned int, int, int *);
    CURLMsg *(*multi_info_read)(CURLM *, int *);
    CURLMcode (*multi_remove_handle)(CURLM *, CURL *);
    CURLMcode (*multi_cleanup)(CURLM *);

    ~Curl()
    {
        // The pointer is set only after global_init has succeeded, so a partly resolved table is
        // destroyed without calling the cleanup.
        if (global_cleanup != nullptr)
            global_cleanup();
    }
};

// Nothing when the library or one of its functions is missing.
const Curl *curl()
{
    // The static runs its initializer once, and a failure is remembered too: if loading fails,
    // later sends in the same session get null without another try.
    static const std::unique_ptr<Curl> cargada = [] {
        using CargaDiferida::Resuelvo;
        QLibrary biblioteca(QStringLiteral("curl"), 4);
        // make_unique value-initializes the struct, so its pointers start as null, which the
        // destructor depends on.
        auto c = std::make_unique<Curl>();
        void (*globalCleanup)() = nullptr;
        // The chain stops at the first function that cannot be resolved, and global_init comes
        // last, when the whole table is ready. The cleanup function waits in a local until then.
        const bool lista =
            biblioteca.load() && Resuelvo(biblioteca, "curl_global_init", c->global_init) &&
            Resuelvo(biblioteca, "curl_global_cleanup", globalCleanup) &&
            Resuelvo(biblioteca, "curl_easy_init", c->easy_init) &&
            Resuelvo(biblioteca, "curl_easy_setopt", c->easy_setopt) &&
            Resuelvo(biblioteca, "curl_easy_getinfo", c->easy_getinfo) &&
            Resuelvo(biblioteca, "curl_easy_cleanup", c->easy_cleanup) &&
            Resuelvo(biblioteca, "curl_easy_strerror", c->easy_strerror) &&
            Resuelvo(biblioteca, "curl_slist_append", c->slist_append) &&
            Resuelvo(biblioteca, "curl_slist_free_all", c->slist_free_all) &&
            Resuelvo(biblioteca, "curl_multi_init", c->multi_init) &&
            Resuelvo(biblioteca, "curl_multi_add_handle", c->multi_add_handle) &&
            Resuelvo(biblioteca, "curl_multi_perform", c->multi_perform) &&
            Resuelvo(biblioteca, "curl_multi_poll", c->multi_poll) &&
            Resuelvo(biblioteca, "curl_multi_info_read", c->multi_info_read) &&
            Resuelvo(biblioteca, "curl_multi_remove_handle", c->multi_remove_handle) &&
            Resuelvo(biblioteca, "curl_multi_cleanup", c->multi_cleanup) &&
            c->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!lista)
            return std::unique_ptr<Curl>();
        c->global_cleanup = globalCleanup;
        return c;
    }();
    return cargada.get();
}

} // namespace

Opciones OpcionesDeEstacion()
{
    // Both settings are trimmed, so one holding just blanks counts as empty: no account, or no
    // certificate file of its own.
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
    // The sender is checked along with the recipients, before anything is loaded or connected; the
    // first bad address ends the send.
    for (const QString &d : QStringList{de} + destinatarios)
        if (const std::optional<QString> error = Correo::ControloDireccion(d))
            return error;
    if (!opciones.usuario.isEmpty())
        if (const std::optional<QString> error = controloNetrc(opciones.archivoNetrc))
            return error;

    // The table is fetched before the local handle named curl is declared, since that name hides
    // the function from there on.
    const Curl *api = curl();
    if (api == nullptr)
        return QStringLiteral("SMTP Error: no se pudo cargar la biblioteca de correo (libcurl).");
    CURL *curl = api->easy_init();
    if (curl == nullptr)
        return QStringLiteral("SMTP Error: no se pudo preparar la conexión.");
    // libcurl writes here during the transfer, so the buffer has to live until easy_cleanup. It
    // starts empty so that the error text below can tell whether anything was written.
    char error[CURL_ERROR_SIZE] = {};
    // The account goes in the address, so that the password is looked up in the netrc file for
    // that login; the program never holds it.
    const QByteArray cuenta =
        opciones.usuario.isEmpty()
            ? QByteArray()
            : QUrl::toPercentEncoding(opciones.usuario) + QByteArrayLiteral("@");
    // An @ inside the account was encoded as %40, so the one appended after it is the separator
    // between login and host.
    const QByteArray url =
        "smtp://" + cuenta + servidor.toUtf8() + ":" + QByteArray::number(puerto);
    const QByteArray desde = "<" + de.toUtf8() + ">";
    // libcurl does not copy this list; it is freed at the end, after the handle that uses it.
    curl_slist *para = nullptr;
    for (const QString &d : destinatarios)
        para = api->slist_append(para, QByteArray("<" + d.toUtf8() + ">").constData());
    Lectura lectura{&mensaje};
    const QByteArray netrc = QFile::encodeName(opciones.archivoNetrc);
    const QByteArray certificados = QFile::encodeName(opciones.certificados);

    api->easy_setopt(curl, CURLOPT_URL, url.constData());
    api->easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    api->easy_setopt(curl, CURLOPT_MAIL_FROM, desde.constData());
    api->easy_setopt(curl, CURLOPT_MAIL_RCPT, para);
    // One refused recipient does not stop the delivery to the others; the send fails if none is
    // accepted.
    api->easy_setopt(curl, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    api->easy_setopt(curl, CURLOPT_READFUNCTION, leo);
    api->easy_setopt(curl, CURLOPT_READDATA, &lectura);
    api->easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // The size is the byte count of the built message, the same total that leo delivers.
    api->easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mensaje.size()));
    // A password never crosses the network in the clear; without one, TLS whenever offered.
    api->easy_setopt(curl, CURLOPT_USE_SSL,
                     opciones.usuario.isEmpty() ? static_cast<long>(CURLUSESSL_TRY)
                                                : static_cast<long>(CURLUSESSL_ALL));
    // When TLS is in use, the certificate chain and the host name must both check out, or the send
    // fails, with or without an account.
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a configured file libcurl keeps its default certificate authorities.
    if (!opciones.certificados.isEmpty())
        api->easy_setopt(curl, CURLOPT_CAINFO, certificados.constData());
    if (!opciones.usuario.isEmpty()) {
        // With an account the password must come from the named netrc file, the same one whose
        // permissions were checked above.
        api->easy_setopt(curl, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_REQUIRED));
        api->easy_setopt(curl, CURLOPT_NETRC_FILE, netrc.constData());
    }
    api->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(opciones.segundos));
    // This limit covers the entire transfer, connection included, so a large message over a slow
    // line must also finish within segundos.
    api->easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(opciones.segundos));
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    // The conversation runs in steps, so that windows repaint while the server answers.
    CURLM *multi = api->multi_init();
    api->multi_add_handle(multi, curl);
    int activos = 1;
    // Each turn advances the transfer, waits at most 50 ms for network activity and then lets
    // events run. When perform reports no active transfers the wait is skipped and the loop ends.
    while (activos > 0) {
        api->multi_perform(multi, &activos);
        if (activos > 0)
            api->multi_poll(multi, nullptr, 0, 50, nullptr);
        Sistema::DejoProcesarEventos();
    }
    CURLcode resultado = CURLE_OK;
    int pendientes = 0;
    // The transfer's own result arrives as a message on the multi handle, so it is collected
    // before that handle is released.
    while (CURLMsg *m = api->multi_info_read(multi, &pendientes))
        if (m->msg == CURLMSG_DONE)
            resultado = m->data.result;
    long respuesta = 0;
    // The last server reply code also has to be read while the easy handle still exists.
    api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &respuesta);
    api->multi_remove_handle(multi, curl);
    api->multi_cleanup(multi);
    api->easy_cleanup(curl);
    api->slist_free_all(para);
    if (resultado == CURLE_OK)
        return std::nullopt;
    // The buffer's text is more specific than the generic one for the code, so it is preferred
    // when libcurl wrote something.
    QString texto = QStringLiteral("SMTP Error: ") +
                    QString::fromUtf8(error[0] != 0 ? error : api->easy_strerror(resultado));
    // Zero means no server reply was received; otherwise the code is appended, for example (550).
    if (respuesta != 0)
        texto += QStringLiteral(" (") + QString::number(respuesta) + QLatin1Char(')');
    return texto;
}

std::optional<QString> Transporte::enviar(const Correo::MensajeSmtp &m)
{
    MensajeCorreo::Mensaje mensaje;
    // The completed addresses go into the message and also to Envio, so the headers and the
    // envelope name the same sender and recipient.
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
