#pragma once

#include "ConteoDocumentos.h"
#include "PasoImportacion.h"

#include <QStringList>

class Recordset;

namespace Consolidador {

// The values import: each intermediate value the company lacks, whose code it has and, for a
// value received from a customer, whose customer it has, is added.
class ActualizacionValores final : public ConteoDocumentos
{
public:
    PasoImportacion::Paso Paso();
    // The value's note: empty when added, else why it was left out.
    QString Importo(const Recordset &fila, bool &detengo);

    static QString Cabecera();
    // The code, a blank, the branch and number, a blank, the date "DD/MM/YYYY", a blank, the
    // origin account from its second character in 7, a blank, the note; its five cells.
    static QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas);
};

} // namespace Consolidador
