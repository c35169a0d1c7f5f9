#pragma once

#include <QString>

#include <optional>

// Colours and fonts are chosen in windows alone: here they are only named, so that the routines
// that show messages need no window module (VentanasDelSistema.h asks for them).
class QColor;
class QFont;

// Every message box of the program goes through here, so that tests can answer them and read
// what was asked. Windows never show a message box by other means.
namespace Dialogos {

enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
enum class Botones {
    Aceptar,
    AceptarCancelar,
    SiNo,
    SiNoCancelar,
    ReintentarCancelar,
    AnularReintentarOmitir
};
enum class Respuesta { Aceptar, Cancelar, Si, No, Reintentar, Anular, Omitir };

struct Mensaje
{
    QString texto;
    QString titulo;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    Respuesta porDefecto = Respuesta::Aceptar;
};

// What a file choice asks: its title, the folder it starts in, the name it proposes (may be
// empty) and the filter of the files shown, in the window system's form ("Textos (*.txt);;Todos
// (*)"; empty: every file).
struct Eleccion
{
    QString titulo;
    QString carpeta;
    QString nombre;
    QString filtro;
    bool grabar = false;
};

class Interfaz
{
public:
    virtual ~Interfaz() = default;
    virtual Respuesta mostrar(const Mensaje &mensaje) = 0;
    // The folder the user chose, starting at the one given; nothing when cancelled.
    virtual std::optional<QString> elegirCarpeta(const QString &titulo, const QString &inicial) = 0;
    // The file the user chose, starting in the folder given with the name proposed, among the
    // files the filter shows: an existing one to open, or (`grabar`) the name of one to write;
    // nothing when cancelled.
    virtual std::optional<QString> elegirArchivo(const Eleccion &eleccion) = 0;
    // The colour the user chose, starting at the one given; nothing when cancelled.
    virtual std::optional<QColor> elegirColor(const QColor &inicial) = 0;
    // The font the user chose, starting at the one given; nothing when cancelled. Pure, like the
    // rest: a body here would need QFont whole, and would leave this class's virtual table in
    // the window library, out of reach of a program without windows that answers its boxes.
    virtual std::optional<QFont> elegirFuente(const QFont &inicial) = 0;
};

// Replaces the answerer (a test's); nullptr brings back the window system's message boxes.
void instalar(Interfaz *interfaz);

// The window system's message boxes and dialogs, installed once when a program that opens
// windows starts (VentanasDelSistema::Instalo).
void instalarDelSistema(Interfaz *interfaz);

// The answerer in force: a test's, else the window system's; nothing in a run without windows,
// where a message goes to the standard error. A program with windows that never installed the
// window system's boxes stops here, rather than answer a question nobody saw.
Interfaz *enUso();

// Shows the message, lets pending window events run, and answers the button chosen.
Respuesta MsgBox(const QString &texto, Icono icono, const QString &titulo,
                 Botones botones = Botones::Aceptar, Respuesta porDefecto = Respuesta::Aceptar);

// Asks whether the user really stops the process under way; "No" is the default.
bool ConfirmoCancelarProceso(const QString &titulo);

// Asks for a folder (it comes back ending in "/"); nothing when the user cancels.
std::optional<QString> ElijoCarpeta(const QString &titulo, const QString &inicial);

// Asks for a file to open, or (`grabar`) the name of a file to write; its full path, or
// nothing when the user cancels.
std::optional<QString> ElijoArchivo(const Eleccion &eleccion);

} // namespace Dialogos
