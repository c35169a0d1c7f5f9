#pragma once

#include "PasoImportacion.h"
#include "TipoPedido.h"

#include <QStringList>

class Recordset;

namespace Consolidador {

// The import of the orders or delivery notes of the intermediate database: each document the
// company lacks (a delivery note also with its customer and sale condition) is added with its
// items and the articles it lacks, in one transaction of its own, and counted once committed.
class ActualizacionPedidos final
{
public:
    explicit ActualizacionPedidos(const TipoPedido &tipo) : m_tipo(tipo) {}

    PasoImportacion::Paso Paso();
    // The document's note: the articles it added ("Alta de Articulo [...]", joined with "; "),
    // or why it was left out; a delivery note whose code the company lacks and that has no
    // items says so.
    QString Importo(const Recordset &fila, bool &detengo);

    int Leidos() const { return m_leidos; }
    int Altas() const { return m_altas; }

    QString Cabecera() const { return m_tipo.cabecera; }
    // The customer padded or cut to its column, the number, the blanks of the kind and the
    // note; its cells the customer, the number and the note.
    QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas) const;
    QString Totales() const;

private:
    const TipoPedido &m_tipo;
    int m_leidos = 0;
    int m_altas = 0;
};

} // namespace Consolidador
