#pragma once

#include "DescripcionTablas.h"

#include <optional>

// The work behind every master-table editor, without a window: the entry's key, its rows
// packed over what they held, the row buffer, the list of a family and the entry of a list
// line; the save and the delete of an entry's rows as one transaction.
namespace TablasCodificadas {

// "SI" + family + "1": the prefix of the family's entries.
QString Prefijo(const Familia &familia);

// The entry's key: the prefix and every part normalised. Empty when a part that may not be
// missing is empty; empty with the reason in `error` when a part is longer than its width.
QString ClaveDe(const Familia &familia, const Valores &valores, QString &error);

// The row's FUNCION: the stored text (100 blanks for a new row) with the family's fields of
// that row written over it; the positions the family does not own keep their characters. An
// empty text with the reason in `error` when a value does not fit its field.
QString ArmoFila(const Familia &familia, int fila, const Valores &valores,
                 const QString &almacenada, QString &error);

// Puts the row's slot values and constants into the shared row buffer (cleared first).
void LlenoRanuras(const Familia &familia, int fila, const Valores &valores);

// The fields of the entry read from its rows' FUNCION (a missing row reads as blanks).
void LeoFilas(const Familia &familia, const QStringList &funciones, Valores &valores);

// An entry as the window showed it: its key, its rows as they were stored, and its fields.
struct Leida
{
    QString clave;
    QStringList filas;
    Valores mostrados;
};
// Reads the stored rows of the entry the fields name, to be kept with what they show.
Leida LeoEntrada(const Familia &familia, const Valores &mostrados);

struct Grabacion
{
    bool grabada = false;
    bool insertada = false; // the first row was inserted, not updated
    bool releer = false;    // another workstation changed it and the user asked to read it again
};

// Writes every row of the entry (each read first, then inserted or updated), then the audit
// when the family is audited. Nothing is written when the key is empty; a value that does not
// fit is refused with a message before any row is written; a write that fails undoes the
// entry's rows written before it and says so. Given the entry as the window showed it, a field
// the user left as shown keeps what the database holds now, so that another workstation's
// change of it stays; a field both changed refuses the save with the message that names the
// entry, and nothing is written.
Grabacion Grabo(const Familia &familia, const Valores &valores, const Leida *leida = nullptr);
// Deletes every row of the entry, keyed as the save keys it, in one transaction; false when
// the key is empty or a delete failed (its rows are then all kept, and the user told). Given
// the entry as the window showed it, a row another workstation changed or made since refuses
// the delete with the message that names the entry, and `releer` says whether the user asked
// to read it again; a row it deleted meanwhile is no obstacle.
bool Elimino(const Familia &familia, const Valores &valores, const Leida *leida = nullptr,
             bool *releer = nullptr);

// The list lines of the family: the code, a blank and FUNCION without trailing blanks.
QStringList Lineas(const Familia &familia);
// The entry of a list line: its key parts and fields, the further rows read by key. Nothing
// for a line that is not an entry's first row in a family that lists every row.
std::optional<Valores> LeoLinea(const Familia &familia, const QString &linea);

} // namespace TablasCodificadas
