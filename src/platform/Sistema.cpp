#include "Sistema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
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

namespace {
Escritorio *g_escritorio = nullptr;
} // namespace

void instalarEscritorio(Escritorio *escritorio)
{
    g_escritorio = escritorio;
}

RelojDeArena::RelojDeArena()
{
    if (g_escritorio != nullptr)
        g_escritorio->ponerRelojDeArena();
}

RelojDeArena::~RelojDeArena()
{
    if (g_escritorio != nullptr)
        g_escritorio->quitarRelojDeArena();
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
    // The program's own editor comes first: a desktop's choice for an ini or log file may be
    // nothing at all, and then the item would do nothing. The editor the user names in the
    // environment is the fall-back of a program without windows; it starts straight, never
    // through a shell, so a path with blanks or quotes stays one argument.
    if (g_escritorio != nullptr && g_escritorio->editarTexto(archivo))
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
