#include "Sistema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QVersionNumber>

#include <algorithm>
#include <cstdlib>
#include <vector>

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

std::vector<void (*)()> &liberaciones()
{
    static std::vector<void (*)()> rutinas;
    return rutinas;
}

// Each routine is taken off the list before it runs: one that ends the program itself, or
// registers another, finds the list as it stands.
void corroLiberaciones()
{
    std::vector<void (*)()> &rutinas = liberaciones();
    while (!rutinas.empty()) {
        void (*rutina)() = rutinas.back();
        rutinas.pop_back();
        rutina();
    }
}
} // namespace

void TerminoPrograma(int codigo)
{
    if (finDelPrograma()) {
        finDelPrograma()(codigo);
        return;
    }
    // The process ends without the application object's own end: what it would let go is let go
    // here, before the static objects are destroyed.
    corroLiberaciones();
    std::exit(codigo);
}

void LiberoAlTerminar(void (*rutina)())
{
    std::vector<void (*)()> &rutinas = liberaciones();
    if (std::find(rutinas.begin(), rutinas.end(), rutina) != rutinas.end())
        return;
    rutinas.push_back(rutina);
    // Once in the application object's list, however many routines come.
    qRemovePostRoutine(&corroLiberaciones);
    qAddPostRoutine(&corroLiberaciones);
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
