#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class Recordset;
class Transaccion;

// What the document imports read of the intermediate database and write into the company, row
// by row, inside the transaction of the document they belong to.
namespace Consolidador {

// The rows the statement reads of the intermediate database, each handed to `uso`, which
// answers false to stop. False when the file could not be read.
bool LeoDelArchivo(const QString &consulta, const QVariantList &valores,
                   const std::function<bool(const Recordset &)> &uso);

// Whether the statement finds a row of the company (`hay`); false when it could not read.
bool HayEnEmpresa(const QString &consulta, const QVariantList &valores, const QString &titulo,
                  bool &hay);

// A row of the company's `tabla` with every column of `fila` the company has, then what
// `ajusto` sets: a new row, or with `condicion` (" WHERE ..." with its values) the row it finds,
// overwritten, and a new one when it finds none. `escrito` sees the row once saved. Empty when
// written; the reason when refused (a text wider than its column, a value the company would not
// take); "!" when the save itself failed, which the connection has told.
QString EscriboEnEmpresa(const QString &tabla, const QString &titulo, const Recordset &fila,
                         const std::function<void(Recordset &)> &ajusto = {},
                         const QString &condicion = {}, const QVariantList &valores = {},
                         const std::function<void(const Recordset &)> &escrito = {});

// What a document import makes of EscriboEnEmpresa's answer `motivo`: true when the row was
// written; a refusal becomes the document's note "No grabado: <motivo>", which leaves it out;
// `fallo` tells a save that failed, which is the run's failure.
bool Escrito(const QString &motivo, QString &nota, bool &fallo);

// One document imported in a transaction of the company of its own, made again from the start
// while it fails and the user asks to retry (`titulo` names it). `documento` runs inside it: it
// answers false on a failure; otherwise it sets `nota` (why it left the document out, or its
// news) and, when it committed the transaction, `agregado`. The answer is the note; a failure
// the user did not retry answers "No grabado: " and the error, and sets `detengo`.
QString ImportoDocumento(
    const QString &titulo, bool &agregado, bool &detengo,
    const std::function<bool(Transaccion &, QString &nota, bool &agregado)> &documento);

// The articles of the document's items in the file (`consulta` reads their ARTICULO) locked
// in the company in key order, before anything of the document is written, their rows kept to
// answer AltaArticuloConsolidacion's read of each while no write may have changed them; nothing
// is read on an engine that takes no row locks. False on a failure.
bool BloqueoArticulosDelArchivo(const QString &consulta, const QVariantList &valores,
                                const QString &titulo);

} // namespace Consolidador
