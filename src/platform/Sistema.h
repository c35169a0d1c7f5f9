#pragma once

#include <QString>

#include <functional>

// What the program asks of the operating system and of the running process.
namespace Sistema {

// The names as the operating system reports them (empty when it reports none).
QString nombreComputadora();
QString nombreUsuario();

// Lets pending window events run (clicks, repaints, timers).
void DejoProcesarEventos();

// What the desktop does for a program with windows: the pointer and the editing of a text file.
// The window library installs it when such a program starts (VentanasDelSistema::Instalo);
// without it there is no pointer to change, and a file opens in the editor the environment
// names.
class Escritorio
{
public:
    virtual ~Escritorio() = default;
    virtual void ponerRelojDeArena() = 0;
    virtual void quitarRelojDeArena() = 0;
    // Whether the file opened in the program's own text editor window.
    virtual bool editarTexto(const QString &archivo) = 0;
};
void instalarEscritorio(Escritorio *escritorio);

// The hourglass pointer while a long step runs, restored when the object goes.
class RelojDeArena final
{
public:
    RelojDeArena();
    ~RelojDeArena();
    RelojDeArena(const RelojDeArena &) = delete;
    RelojDeArena &operator=(const RelojDeArena &) = delete;
};

// The calling program as logs and mails name it: its folder, executable name and version.
struct Aplicacion
{
    QString Path;
    QString EXEName;
    int Major = 0;
    int Minor = 0;
    int Revision = 0;

    // "major.minor.revision", as logs and mails write it.
    QString Version() const
    {
        return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
    }
};
Aplicacion aplicacionActual();

// Ends the program at once with the code given, once what must be let go before the end has
// been (LiberoAlTerminar). The final step can be replaced (tests put a recorder there); when it
// is replaced, this call returns and nothing is let go.
void TerminoPrograma(int codigo);
void reemplazoFinDelPrograma(std::function<void(int)> fin);

// A routine that lets go of what must not outlive the application object (the database
// connections, whose drivers and registry go with it), run once however the program ends: when
// the application object goes (every return from main) and in TerminoPrograma, before the
// process ends. The routines run in the reverse order of their registration; one registered
// again runs once all the same.
void LiberoAlTerminar(void (*rutina)());

// Opens the file in the workstation's text editor and does not wait for it; an editor that
// cannot be started is ignored. The opening can be replaced (tests put a recorder there).
void AbroEnEditorDeTexto(const QString &archivo);
void reemplazoEditorDeTexto(std::function<void(const QString &)> editor);

} // namespace Sistema
