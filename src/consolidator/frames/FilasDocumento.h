#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class Recordset;

// The reads and writes a document import makes of one document's rows, inside the document's
// transaction of the company.
namespace Consolidador::FilasDocumento {

// "C1=? AND C2=? ..." for the key columns given.
QString CondicionClave(const QStringList &columnas);
// The values of those columns in `fila`, texts trimmed; with `fechas` a date-time as its date,
// to find in the company the row of a key whose date the file may hold with a time.
QVariantList ValoresClave(const Recordset &fila, const QStringList &columnas, bool fechas);

// A company row of `tabla` with every column of `fila` the company has, then what `ajusto`
// sets: a new row, or with `clave` the row with the same values in those columns when there is
// one. Empty when written; the reason when refused (a text wider than its column, a value the
// company would not take); "!" when the save itself failed, which the connection has told.
QString Escribo(const QString &tabla, const QString &titulo, const Recordset &fila,
                const std::function<void(Recordset &)> &ajusto = {}, const QStringList &clave = {});

// The same inside a document that stands or falls whole: a row the company refuses sets `nota`
// to "No grabado: " and the reason, a save that failed sets `fallo`. True when written.
bool EscriboEnDocumento(const QString &tabla, const QString &titulo, const Recordset &fila,
                        QString &nota, bool &fallo,
                        const std::function<void(Recordset &)> &ajusto = {},
                        const QStringList &clave = {});

// The checks of a supplier's document inside its transaction, before anything of it is written:
// "Alta Duplicada" in `nota` when the company's `tabla` holds a row of its key (`clave`, with
// `valores`), else with `proveedor` given "Proveedor Inexistente" when the company lacks that
// supplier; `nota` stays empty when it passes. False when a read failed (told).
bool ControloDocumento(const QString &tabla, const QStringList &clave, const QVariantList &valores,
                       const std::optional<QString> &proveedor, QString &nota);

// A document's head written as EscriboEnDocumento writes it, stamped with the time it arrived.
bool EscriboCabezaLlegada(const QString &tabla, const QString &titulo, const Recordset &fila,
                          QString &nota, bool &fallo);

// One document of an import in its own transaction of the company, tried again by the bounded
// retry while `cuerpo` fails (answers false). `cuerpo` leaves the document's note in `nota` and
// sets `guardo` when the document is to stay: it is then committed and counted in `altas`.
// Declined after a failure, nothing of it stays and `detengo` stops the run. The answer is the
// note.
QString ImportoDocumento(const QString &titulo, int &altas, bool &detengo,
                         const std::function<bool(QString &nota, bool &guardo)> &cuerpo);

// An exported source row stamped as transferred, when it has no stamp yet: its FECTRANS now,
// on the company inside the caller's transaction. False when the statement failed (told).
bool Sello(const QString &tabla, const QStringList &clave, const Recordset &fila,
           const QString &titulo);

} // namespace Consolidador::FilasDocumento
