#include "CorreoEventos.h"

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "ConstantesPrograma.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FormatoFecha.h"
#include "RutinasBaseDatos.h"
#include "TablaEventos.h"
#include "TablasFilas.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>

namespace {

// The mail rules' rows of the coded table: the server, and one rule per event code.
inline constexpr QLatin1String kFilaServidor("SI1710000000");
inline constexpr QLatin1String kPrefijoRegla("SI171");
inline constexpr int kLargoDestinatarios = 99;
// Profile positions 33 to 62 (1-based) hold the logged-in user's mail address.
inline constexpr int kInicioEmailPerfil = 32;

QString tituloEnvio()
{
    return QStringLiteral("Enviando E-Mail via WinSock");
}

QString prioridadDe(const QString &prioridad)
{
    const QString p = prioridad.trimmed();
    return p.isEmpty() ? QStringLiteral("3") : p;
}

// One conversation per recipient; a failed one does not stop the others. Every failure is
// shown; the success of each mail only with `muestroResultado`. An address that is not one
// address sends nothing at all: it could not be told apart from a text made to add commands.
void envio(const QString &de, const QStringList &destinatarios, const QString &asunto,
           const QString &texto, const QString &servidor, const QString &prioridad,
           bool muestroResultado)
{
    for (const QString &d : QStringList{de} + destinatarios)
        if (const std::optional<QString> fallo =
                Correo::ControloDireccion(RutinasSarvel::CompletoDominio(d))) {
            Dialogos::MsgBox(*fallo, Dialogos::Icono::Exclamacion, tituloEnvio());
            return;
        }
    const FRMMailWinsock::Servidor s = FRMMailWinsock::LeoServidor(servidor);
    if (!s.fallo.isEmpty()) {
        Dialogos::MsgBox(s.fallo, Dialogos::Icono::Exclamacion, tituloEnvio());
        return;
    }
    Correo::MensajeSmtp mensaje;
    mensaje.de = de;
    mensaje.asunto = asunto;
    mensaje.texto = texto;
    mensaje.servidor = s.host;
    mensaje.puerto = s.puerto;
    mensaje.prioridad = prioridadDe(prioridad);
    for (const QString &para : destinatarios) {
        mensaje.para = para;
        const std::optional<QString> fallo = Correo::EnvioSmtp(mensaje);
        if (fallo)
            Dialogos::MsgBox(*fallo, Dialogos::Icono::Exclamacion, tituloEnvio());
        else if (muestroResultado)
            Dialogos::MsgBox(QStringLiteral("El mensaje fue enviado correctamente."),
                             Dialogos::Icono::Informacion, tituloEnvio());
    }
}

// The users of the open company, read once for every user code of a rule; nothing when no
// company folder is known (the file would otherwise be created wherever the program runs).
std::optional<QList<ArchivoUsuarios::Usuario>> leoUsuarios()
{
    if (DirectorioEmpresaActual.isEmpty())
        return std::nullopt;
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    if (!ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                              ConstantesInicio::TituloPrograma()))
        return std::nullopt;
    return usuarios;
}

QString emailEntre(const QList<ArchivoUsuarios::Usuario> &usuarios, const QString &usuario)
{
    const QString nombre = usuario.trimmed();
    const QDate hoy = QDate::currentDate();
    for (const ArchivoUsuarios::Usuario &u : usuarios) {
        if (u.Nombre.trimmed() != nombre)
            continue;
        return ArchivoUsuarios::Activo(u, hoy) ? u.Email.trimmed() : QString();
    }
    return {};
}

std::optional<QString> textoDelEvento(const QString &codigo)
{
    const QString buscado = codigo.trimmed();
    // The unused entries of the table have an empty code: an empty code names no event.
    if (buscado.isEmpty())
        return std::nullopt;
    for (const ConstantesInicio::Evento &e : ConstantesInicio::TablaEventos)
        if (e.Codigo.trimmed() == buscado)
            return e.Texto;
    return std::nullopt;
}

} // namespace

namespace FRMMailWinsock {

Servidor LeoServidor(const QString &texto)
{
    Servidor s;
    const qsizetype dosPuntos = texto.indexOf(QLatin1Char(':'));
    s.host = (dosPuntos < 0 ? texto : texto.left(dosPuntos)).trimmed();
    const QString puerto = dosPuntos < 0 ? QString() : texto.mid(dosPuntos + 1).trimmed();
    if (s.host.isEmpty()) {
        s.fallo = QStringLiteral("No se indicó el servidor de correo (SMTP).\n\n"
                                 "El E-Mail no fue enviado.");
        return s;
    }
    if (puerto.isEmpty())
        return s;
    bool soloCifras = puerto.size() <= 5;
    for (const QChar c : puerto)
        soloCifras = soloCifras && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int numero = soloCifras ? puerto.toInt() : 0;
    // A port that is not a number would have the transport dial port 0 and fail somewhere
    // less clear; it is refused here.
    if (numero < 1 || numero > 65535)
        s.fallo = QStringLiteral("El puerto del servidor de correo (SMTP) no es válido.\n\n"
                                 "El E-Mail no fue enviado.");
    else
        s.puerto = numero;
    return s;
}

void SendMail(const QString &codigo, const QString &texto)
{
    const QString de = PerfilUsuario.mid(kInicioEmailPerfil).trimmed();
    if (de.isEmpty())
        return;
    const std::optional<QString> asunto = textoDelEvento(codigo);
    if (!asunto || !ConexionGestion)
        return;
    const QString servidor = RutinasPemrin::LeoFuncionTablas(kFilaServidor).trimmed();
    if (servidor.isEmpty())
        return;
    // The row comes padded to 100: recipients in 1-99, the priority in 100.
    const QString regla = RutinasPemrin::LeoFuncionTablas(kPrefijoRegla + codigo.trimmed());
    const QString lista = regla.left(kLargoDestinatarios).trimmed();
    if (lista.isEmpty())
        return;
    const QString prioridad = regla.right(1);

    std::optional<QList<ArchivoUsuarios::Usuario>> usuarios;
    bool usuariosLeidos = false;
    QStringList destinatarios;
    for (const QString &entrada : lista.split(QLatin1Char(';'))) {
        QString para = entrada.trimmed();
        if (para.isEmpty())
            continue;
        if (!para.contains(QLatin1Char('@'))) {
            if (!usuariosLeidos) {
                usuarios = leoUsuarios();
                usuariosLeidos = true;
            }
            para = usuarios ? emailEntre(*usuarios, para) : QString();
        }
        // The user who did it knows already; only the very same address is theirs.
        if (para.isEmpty() || para == de)
            continue;
        destinatarios << para;
    }
    if (destinatarios.isEmpty())
        return;

    const QString crlf = QStringLiteral("\r\n");
    const QString cuerpo =
        crlf + QStringLiteral("Fecha y Hora: ") +
        FormatoFecha::Texto(QDateTime::currentDateTime()) + crlf + QStringLiteral("Empresa: ") +
        DatosGenerales.NombreEmpresa.trimmed().left(40) + crlf + QStringLiteral("Usuario: ") +
        ArchivoUsuarios::UsuarioConectado().trimmed() + crlf + QStringLiteral("Usuario Windows: ") +
        RutinasBaseDatos::NombreUsuarioRed() + crlf + QStringLiteral("Nombre PC: ") +
        RutinasBaseDatos::NombreComputadora() + crlf + QStringLiteral("Codigo de Accion: ") +
        codigo + crlf + crlf + texto;
    envio(de, destinatarios, *asunto, cuerpo, servidor, prioridad, false);
}

void SendMailGenerico(const QString &de, const QString &para, const QString &asunto,
                      const QString &texto, const QString &servidor, const QString &prioridad,
                      bool muestroResultado)
{
    if (de.trimmed().isEmpty() || servidor.trimmed().isEmpty() || para.trimmed().isEmpty())
        return;
    QStringList destinatarios;
    for (const QString &entrada : para.split(QLatin1Char(';')))
        if (!entrada.trimmed().isEmpty())
            destinatarios << entrada.trimmed();
    envio(de.trimmed(), destinatarios, asunto, texto, servidor, prioridad, muestroResultado);
}

QString EmailUsuario(const QString &usuario)
{
    const std::optional<QList<ArchivoUsuarios::Usuario>> usuarios = leoUsuarios();
    return usuarios ? emailEntre(*usuarios, usuario) : QString();
}

} // namespace FRMMailWinsock
