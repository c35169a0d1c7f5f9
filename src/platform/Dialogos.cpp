/*
 * Sends every question to the user through one answerer, chosen anew at each call by enUso from
 * two shared pointers. With no answerer, choices come back as cancelled and messages get their
 * default answer.
 */
#include "Dialogos.h"

#include "Sistema.h"

#include <QCoreApplication>
#include <QTextStream>

namespace Dialogos {

namespace {

Interfaz *g_interfaz = nullptr;
Interfaz *g_delSistema = nullptr;

} // namespace

void instalar(Interfaz *interfaz)
{
    g_interfaz = interfaz;
}

void instalarDelSistema(Interfaz *interfaz)
{
    g_delSistema = interfaz;
}

Interfaz *enUso()
{
    // Tested before the application, so an installed answerer also works without windows.
    if (g_interfaz != nullptr)
        return g_interfaz;
    // The class is compared by name, which needs no link to the widgets library; a bare
    // QCoreApplication counts as running without windows.
    const QCoreApplication *aplicacion = QCoreApplication::instance();
    if (aplicacion == nullptr || !aplicacion->inherits("QApplication"))
        return nullptr;
    if (g_delSistema == nullptr)
        qFatal("Las cajas de mensajes de las ventanas no se instalaron al iniciar el programa "
               "(VentanasDelSistema::Instalo).");
    return g_delSistema;
}

std::optional<QString> ElijoCarpeta(const QString &titulo, const QString &inicial)
{
    Interfaz *destino = enUso();
    if (destino == nullptr)
        return std::nullopt;
    std::optional<QString> carpeta = destino->elegirCarpeta(titulo, inicial);
    // Callers can append a file name directly: "/tmp" becomes "/tmp/", while "/" stays as it is.
    if (carpeta && !carpeta->endsWith(QLatin1Char('/')))
        carpeta->append(QLatin1Char('/'));
    return carpeta;
}

std::optional<QString> ElijoArchivo(const Eleccion &eleccion)
{
    Interfaz *destino = enUso();
    if (destino == nullptr)
        return std::nullopt;
    return destino->elegirArchivo(eleccion);
}

Respuesta MsgBox(const QString &texto, Icono icono, const QString &titulo, Botones botones,
                 Respuesta porDefecto)
{
    Respuesta r = porDefecto;
    // Without windows (a batch run) the message goes to the standard error and the default
    // button is the answer.
    if (Interfaz *destino = enUso(); destino != nullptr)
        r = destino->mostrar({texto, titulo, icono, botones, porDefecto});
    else
        QTextStream(stderr) << titulo << ": " << texto << '\n';
    // Pending events run before the answer is returned, so their handlers may change state the
    // caller holds.
    Sistema::DejoProcesarEventos();
    return r;
}

bool ConfirmoCancelarProceso(const QString &titulo)
{
    // Without windows the default "No" is the answer, so the process goes on.
    return MsgBox(QStringLiteral("Está seguro que desea cancelar el Proceso ?"), Icono::Pregunta,
                  titulo, Botones::SiNo, Respuesta::No) == Respuesta::Si;
}

} // namespace Dialogos
