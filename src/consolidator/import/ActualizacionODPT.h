#pragma once

#include "ConteoDocumentos.h"
#include "PasoImportacion.h"

#include <QString>
#include <QStringList>

class Recordset;

namespace Consolidador {

// The transitory payment order import: each intermediate order the company lacks and whose
// supplier it knows is added with its items, in one transaction of the company with the
// duplicate check inside it, and counted once committed; nothing else is posted.
class ActualizacionODPT final : public ConteoDocumentos
{
public:
    PasoImportacion::Paso Paso();
    QString Importo(const Recordset &fila, bool &detengo);

    // "Proveedor Numero       Observaciones", and a note's line: the supplier padded or cut to
    // 10, the number, a blank and the note; its cells the supplier, the number and the note.
    static QString Cabecera();
    static QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas);
};

} // namespace Consolidador
