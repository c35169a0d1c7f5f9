#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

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
    // The font the user chose, starting at the one given; nothing when cancelled (what an
    // answerer that offers no fonts answers).
    virtual std::optional<QFont> elegirFuente(const QFont &inicial)
    {
        Q_UNUSED(inicial)
        return std::nullopt;
    }
};

// Replaces the answerer (a test's); nullptr brings back the window system's message boxes.
void instalar(Interfaz *interfaz);

// Shows the message, lets pending window events run, and answers the button chosen.
Respuesta MsgBox(const QString &texto, Icono icono, const QString &titulo,
                 Botones botones = Botones::Aceptar, Respuesta porDefecto = Respuesta::Aceptar);

// Asks for a folder (it comes back ending in "/"); nothing when the user cancels.
std::optional<QString> ElijoCarpeta(const QString &titulo, const QString &inicial);

// Asks for a file to open, or (`grabar`) the name of a file to write; its full path, or
// nothing when the user cancels.
std::optional<QString> ElijoArchivo(const Eleccion &eleccion);

// Asks for a colour in the colour dialog; nothing when the user cancels.
std::optional<QColor> ElijoColor(const QColor &inicial);
// Asks for a font (screen fonts) in the font dialog; nothing when the user cancels.
std::optional<QFont> ElijoFuente(const QFont &inicial);

} // namespace Dialogos
