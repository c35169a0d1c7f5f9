#pragma once

#include <QString>

#include <optional>

// The rows of a voucher print format as the voucher-type editor handles them line by line:
// the format's header row "SI641" + format + "A000" (kind and its name), one row per line
// "SI641" + format + sector + sequence, and the designer's background row "B000", which is
// only copied and deleted with the format.
namespace LineasFormato {

struct Linea
{
    QString formato;   // 1
    QString sector;    // "C" header, "I" items, "P" footer
    QString secuencia; // up to 3 digits
    QString linea;     // one character: "1"-"9", "A"-"Z", "a"-"y"
    int columna = 0;   // 0 and 999 mark printer control lines
    QString dato;      // "A"nn text, "N"nn number, "L" literal
    bool forzar = false;
    int longitud = 0;
    QString decimales = QStringLiteral(" ");
    QString alineacion = QStringLiteral("I"); // text: "I"/"D"
    bool separadores = false;                 // number: thousands, literal: repetition
    QString literal;
};

QString ClaveCabeza(const QString &formato);
// The sequence zero-padded to three digits.
QString ClaveLinea(const QString &formato, const QString &sector, const QString &secuencia);

bool EsLiteral(const QString &dato);
bool EsTexto(const QString &dato);

// Whether "&Continuar" may go on with the kind and sector; the message when not.
std::optional<QString> SectorErroneo(const QString &tipo, const QString &sector);
// Whether force-printing applies: a literal in the footer of the kinds that carry totals over.
bool AdmiteForzar(const QString &tipo, const QString &sector, const QString &dato);

// What a save refuses: the message and the field to go back to.
enum class Campo { Ninguno, Columna, Linea, Longitud, Literal };
struct Rechazo
{
    QString mensaje;
    Campo campo = Campo::Ninguno;
};

// The line's row, with a literal without length taking its text's. Refused when a datum with a legend starts before column 16, when
// an item line of a receipt or payment order is not line 1, or when a value does not fit.
std::optional<QString> ArmoFuncion(Linea &l, const QString &tipo, Rechazo &rechazo);
// The line as its row holds it.
Linea LeoFuncion(const QString &clave, const QString &funcion);
// The header row's FUNCION for the kind and its name.
QString FuncionCabeza(const QString &tipo, const QString &nombre);
// The kind that the format's header row names, "FC" when it has none.
QString TipoDelFormato(const QString &formato);

// Writes the format's header row and the line in one transaction. Nothing (and no message)
// while a datum, line, column, format or sequence is missing; a refusal shows its message
// under `titulo` and leaves `rechazo.campo` to go back to. Given the line's row as the window
// showed it (`leida`, empty for a line it did not list), the line is composed over it and
// another workstation's change or deletion of that row since refuses the save (the message
// offers to read it again; `releer`, when given, tells the answer).
bool Grabo(Linea &l, const QString &tipo, const QString &nombreTipo, const QString &titulo,
           Rechazo &rechazo, const QString *leida = nullptr, bool *releer = nullptr);
// One line, or with `todo` every row of the format.
bool Elimino(const QString &clave, bool todo, const QString &titulo);

// Copies every row of the format under a new code, in key order, all or none: refused with a
// message when the new code has rows already. False when nothing was copied.
bool Copio(const QString &formato, const QString &nuevo, const QString &titulo);

} // namespace LineasFormato
