#include "Sistema.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>
#include <QVersionNumber>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Sistema {

QString nombreComputadora()
{
    return QSysInfo::machineHostName();
}

QString nombreUsuario()
{
    if (const passwd *pw = getpwuid(geteuid()); pw != nullptr && pw->pw_name != nullptr)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

void DejoProcesarEventos()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
}

RelojDeArena::RelojDeArena()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

RelojDeArena::~RelojDeArena()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

Aplicacion aplicacionActual()
{
    Aplicacion app;
    app.Path = QCoreApplication::applicationDirPath();
    app.EXEName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    app.Major = version.majorVersion();
    app.Minor = version.minorVersion();
    app.Revision = version.microVersion();
    return app;
}

namespace {
std::function<void(int)> &finDelPrograma()
{
    static std::function<void(int)> fin;
    return fin;
}
} // namespace

void TerminoPrograma(int codigo)
{
    if (finDelPrograma()) {
        finDelPrograma()(codigo);
        return;
    }
    std::exit(codigo);
}

void reemplazoFinDelPrograma(std::function<void(int)> fin)
{
    finDelPrograma() = std::move(fin);
}

namespace {
std::function<void(const QString &)> &editorDeTexto()
{
    static std::function<void(const QString &)> editor;
    return editor;
}
} // namespace

void AbroEnEditorDeTexto(const QString &archivo)
{
    if (editorDeTexto()) {
        editorDeTexto()(archivo);
        return;
    }
    // The desktop's own choice for the file comes first; the editor the user names in the
    // environment is the fall-back. Either starts straight, never through a shell, so a path
    // with blanks or quotes stays one argument.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(archivo)))
        return;
    for (const char *variable : {"VISUAL", "EDITOR"}) {
        QStringList orden = QProcess::splitCommand(qEnvironmentVariable(variable));
        if (orden.isEmpty())
            continue;
        const QString programa = orden.takeFirst();
        orden.append(archivo);
        if (QProcess::startDetached(programa, orden))
            return;
    }
}

void reemplazoEditorDeTexto(std::function<void(const QString &)> editor)
{
    editorDeTexto() = std::move(editor);
}

} // namespace Sistema
