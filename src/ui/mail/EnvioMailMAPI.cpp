#include "EnvioMailMAPI.h"

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "Correo.h"
#include "CorreoEventos.h"
#include "CorreoSmtp.h"
#include "DatosGenerales.h"
#include "MensajeCorreo.h"
#include "TablasFilas.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct Destinatarios
{
    QStringList para, cc, cco;
};

// Entries trimmed, empty ones skipped (a stray ";" is no recipient).
Destinatarios separo(const QString &lista)
{
    static const QRegularExpression separadores(QStringLiteral("[;\r\n]"));
    Destinatarios d;
    for (const QString &crudo : lista.split(separadores, Qt::SkipEmptyParts)) {
        const QString entrada = RutinasSarvel::CompletoDominio(crudo.trimmed());
        if (entrada.left(4).toUpper() == QLatin1String("CCO:"))
            d.cco << entrada.mid(4).trimmed();
        else if (entrada.left(3).toUpper() == QLatin1String("CC:"))
            d.cc << entrada.mid(3).trimmed();
        else
            d.para << entrada;
    }
    for (QStringList *l : {&d.para, &d.cc, &d.cco})
        l->removeAll(QString());
    return d;
}

std::optional<Correo::Fallo> porEscritorio(const Destinatarios &d, const QString &asunto,
                                           const QString &texto, const QStringList &adjuntos)
{
    // The desktop's xdg-email takes no "--" that would end its options: a recipient or an
    // attachment that began with "-" would be read as one of them, and so none is handed over.
    for (const QString &valor : d.para + d.cc + d.cco + adjuntos)
        if (valor.startsWith(QLatin1Char('-')))
            return Correo::Fallo{
                -1, QStringLiteral("\"") + valor +
                        QStringLiteral("\" no puede entregarse al programa de correo: empieza con "
                                       "\"-\".\n\nEl E-Mail no fue enviado.")};
    QStringList argumentos;
    for (const QString &c : d.cc)
        argumentos << QStringLiteral("--cc") << c;
    for (const QString &c : d.cco)
        argumentos << QStringLiteral("--bcc") << c;
    if (!asunto.isEmpty())
        argumentos << QStringLiteral("--subject") << asunto;
    if (!texto.isEmpty())
        argumentos << QStringLiteral("--body") << texto;
    for (const QString &a : adjuntos)
        argumentos << QStringLiteral("--attach") << a;
    argumentos << d.para;
    QProcess programa;
    programa.start(QStringLiteral("xdg-email"), argumentos);
    if (!programa.waitForStarted(10000))
        return Correo::Fallo{
            programa.error() + 1,
            QStringLiteral("No se pudo iniciar el programa de correo (xdg-email).")};
    if (!programa.waitForFinished(60000) || programa.exitStatus() != QProcess::NormalExit ||
        programa.exitCode() != 0)
        return Correo::Fallo{programa.exitCode() != 0 ? programa.exitCode() : -1,
                             QStringLiteral("El programa de correo no aceptó el mensaje. ") +
                                 QString::fromLocal8Bit(programa.readAllStandardError()).trimmed()};
    return std::nullopt;
}

std::optional<Correo::Fallo> envio(const Correo::Envio &e)
{
    const Destinatarios d = separo(e.destinatarios);
    for (const QString &direccion : d.para + d.cc + d.cco)
        if (const std::optional<QString> error = Correo::ControloDireccion(direccion))
            return Correo::Fallo{-1, *error};
    // Only a path that names its folder says which file is meant.
    for (const QString &ruta : e.adjuntos) {
        if (!QFileInfo(ruta).isAbsolute())
            return Correo::Fallo{2, QStringLiteral("El archivo adjunto ") + ruta +
                                        QStringLiteral(" no indica su carpeta.")};
        if (!QFileInfo(ruta).isFile())
            return Correo::Fallo{2, QStringLiteral("No existe el archivo adjunto ") + ruta};
    }
    const QString servidor =
        ConexionGestion && ConexionGestion->State() == 1
            ? RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI1710000000")).trimmed()
            : QString();
    const QString de = PerfilUsuario.mid(32, 30).trimmed();
    if (e.mostrar || d.para.isEmpty() || servidor.isEmpty() || de.isEmpty())
        return porEscritorio(d, e.asunto, e.cuerpo, e.adjuntos);

    const FRMMailWinsock::Servidor s = FRMMailWinsock::LeoServidor(servidor);
    if (!s.fallo.isEmpty())
        return Correo::Fallo{-1, s.fallo};
    MensajeCorreo::Mensaje m;
    m.de = RutinasSarvel::CompletoDominio(de);
    if (const std::optional<QString> error = Correo::ControloDireccion(m.de))
        return Correo::Fallo{-1, *error};
    m.para = d.para;
    m.conCopia = d.cc;
    m.asunto = e.asunto;
    m.texto = e.cuerpo;
    m.adjuntos = e.adjuntos;
    QString faltante;
    const std::optional<QByteArray> texto = MensajeCorreo::Armo(m, faltante);
    if (!texto)
        return Correo::Fallo{2, QStringLiteral("No se pudo leer el archivo adjunto ") + faltante};
    const std::optional<QString> error = CorreoSmtp::Envio(
        s.host, s.puerto, m.de, d.para + d.cc + d.cco, *texto, CorreoSmtp::OpcionesDeEstacion());
    if (error)
        return Correo::Fallo{-1, *error};
    return std::nullopt;
}

class CorreoDelPrograma final : public Correo::Interfaz
{
public:
    std::optional<Correo::Fallo> enviar(const Correo::Envio &e) override { return envio(e); }
};

} // namespace

namespace RutinasGenerales {

qint32 EnvioMailMAPI(const QString &ListName, const QString &Subject, const QString &Body,
                     bool ShowOutlook, QString &MsgError, const QStringList &Attachment)
{
    return Correo::Send({ListName, Subject, Body, ShowOutlook, Attachment}, MsgError);
}

} // namespace RutinasGenerales

namespace CorreoUsuario {

void InstaloCorreo()
{
    static CorreoDelPrograma correo;
    static CorreoSmtp::Transporte transporte;
    Correo::instalar(&correo);
    Correo::instalarTransporte(&transporte);
}

} // namespace CorreoUsuario
