#pragma once

#include "GrabacionRegistro.h"

#include <QString>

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
// Deletes one row and records it ("E") in the same transaction: either both stay or neither.
bool Elimino(ClsDescripciones &descripcion, const QString &articulo, const QString &tipo,
             const QString &parte);
// Deletes every article's row of one customer ("C") or supplier ("P"), audited ("6") once the
// deletion is committed.
bool EliminoDeParte(ClsDescripciones &descripcion, const QString &tipo, const QString &parte);
// Deletes every party's row of one article, audited ("7") in the same transaction.
bool EliminoDeArticulo(ClsDescripciones &descripcion, const QString &articulo);

} // namespace DescripcionesArticulos
