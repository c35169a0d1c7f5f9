#pragma once

#include <QList>
#include <QString>

#include <optional>

// The work behind the password prompt: which users it offers in each mode, what its window
// reads, whether a typed password is accepted and what it answers to its caller.
namespace Contrasenia {

// One user the prompt offers.
struct Entrada
{
    int Indice = 0;   // the number the combo item carries
    QString Nombre;   // trimmed, upper case
    QString Clave;    // the stored verifier; empty when none
    QString Vendedor; // the fixed seller, trimmed; empty when none
};

// How the window looks in a mode.
struct Presentacion
{
    QString Titulo;
    QString Leyenda;          // the line at the top
    bool PideClave = true;    // the password label and box are shown
    bool UsuarioFijo = false; // the only user is chosen and cannot be changed
};

Presentacion PresentacionDe(const QString &modo);

// The users offered in the mode, read from the users file of the company in the folder (and,
// for the modes that ask an operation, from the lock rows of the open company), in the order
// of the combo. A file that cannot be read has been reported and offers nobody.
QList<Entrada> CargaUsuarios(const QString &modo, const QString &auxiliar, const QString &carpeta);

// The combo item of an entry: the name filled with blanks to 8, ";" and the entry's number.
QString ItemDeCombo(const Entrada &entrada);

enum class Resultado { Aceptado, ClaveEnBlanco, ClaveIncorrecta };

// Whether the entry is accepted with the password typed (ignored when the mode asks none): the
// entry's own password, or the installation's master password for every entry offered.
Resultado Acepto(const Entrada &entrada, bool pideClave, const QString &tecleada);
// The message of a refusal.
QString MensajeDe(Resultado resultado);

// What the caller reads in the first text parameter after an acceptance; nothing when the
// mode answers only with the found flag.
std::optional<QString> RespuestaDe(const QString &modo, const Entrada &entrada);

} // namespace Contrasenia
