#pragma once

#include "GrabacionRegistro.h"

#include <QString>

#include <optional>

class ClsDescripciones;

// The work behind the window of the article numbers and descriptions of customers and suppliers:
// the description's line check, and the saves and deletions, each in one transaction with its
// audit row (menu "DA").
namespace DescripcionesArticulos {

// The statement parts of the window's grid for the engine named as in the base ini: the rows
// with their article's description and image and the party's name.
struct SentenciaGrilla
{
    QString select;
    QString where;
    QString orden;
};
SentenciaGrilla Grilla(const QString &tipoDeBase);

// At most five lines of at most 50 characters, split at CR LF (a last line ended by Enter
// counts as one more): empty when the text passes, else the message that says why not.
QString ControloLineas(const QString &descripcion);

// Writes the record ("I" for a new row, else "U" of the columns changed, over the row as read)
// and audits it with its differences once committed. A failure rolls back and answers false;
// a row another workstation changed or deleted meanwhile is refused with the message that names
// the row and offers to read it again (the answer in the result).
GrabacionRegistro::Resultado Grabo(ClsDescripciones &descripcion, bool nueva);
// Deletes one row, as the record read it, and records it ("E") in the same transaction: either
// both stay or neither. A row another workstation changed meanwhile is refused with the message
// that offers to read it again (the answer in the result); one it deleted is "El registro ya no
// existe".
GrabacionRegistro::Resultado Elimino(ClsDescripciones &descripcion, const QString &articulo,
                                     const QString &tipo, const QString &parte);
// Deletes every article's row of one customer ("C") or supplier ("P"), and records it ("6") in
// the same transaction: how many rows went (none, when another workstation took them first),
// nothing when it failed and nothing was done.
std::optional<qint32> EliminoDeParte(ClsDescripciones &descripcion, const QString &tipo,
                                     const QString &parte);
// Deletes every party's row of one article and records it ("7") in the same transaction, as the
// deletion by party does.
std::optional<qint32> EliminoDeArticulo(ClsDescripciones &descripcion, const QString &articulo);

} // namespace DescripcionesArticulos
