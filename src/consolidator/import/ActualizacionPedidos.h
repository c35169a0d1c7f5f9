#pragma once

#include "ConteoDocumentos.h"
#include "PasoImportacion.h"
#include "TipoPedido.h"

#include <QStringList>

class Recordset;

namespace Consolidador {

// The import of the orders or delivery notes of the intermediate database: each document the
// company lacks (a delivery note also with its customer and sale condition) is added with its
// items and the articles it lacks, in one transaction of its own, and counted once committed.
class ActualizacionPedidos final : public ConteoDocumentos
{
public:
    explicit ActualizacionPedidos(const TipoPedido &tipo) : m_tipo(tipo) {}

    PasoImportacion::Paso Paso();
    // The document's note: the articles it added ("Alta de Articulo [...]", joined with "; "),
    // or why it was left out; a delivery note whose code the company lacks and that has no
    // items says so.
    QString Importo(const Recordset &fila, bool &detengo);

    QString Cabecera() const { return m_tipo.cabecera; }
    // The customer padded or cut to its column, the number, the blanks of the kind and the
    // note; its cells the customer, the number and the note.
    QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas) const;

private:
    const TipoPedido &m_tipo;
};

} // namespace Consolidador
