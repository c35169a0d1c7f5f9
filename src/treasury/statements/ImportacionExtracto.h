#pragma once

#include "RegistroExtractoBanco.h"

#include <QDate>
#include <QString>

#include <functional>

// The lines of a statement loaded from the download file of the account's electronic-banking
// system, without the window: the fields the import starts from, the checks before it, and the
// import itself. The file's movements of the account within the dates become new lines, each
// bank transaction code mapped to one of the account's statement codes; all of them are written
// in one transaction or none is, and the statement's balances follow from the file's latest
// balance record and the net of the lines written. Messages are titled "Extracto Automático"
// unless said otherwise.
namespace ImportacionExtracto {

inline const QString kTitulo = QStringLiteral("Extracto Automático");

// What a new line of the statement proposes to import: the account's code in the field of the
// system its length names (2 Datacash, 3 Newnet, 5 Datanet), the window from the day after the
// latest line (none for a statement without lines) to the statement date.
struct Preparacion
{
    QString datanet, newnet, datacash;
    QDate desde, hasta;
    QDate ultimaFecha; // the latest line date; invalid when there is none
};
Preparacion PreparoImportacion(const QDate &fecha, const QString &cuenta);

struct Pedido
{
    QDate fecha; // the statement's
    QString cuenta;
    RegistroExtractoBanco::Sistema sistema = RegistroExtractoBanco::Sistema::Datanet;
    QString codigo; // the account code typed for the system
    QDate desde;    // invalid: from the first record
    QDate hasta;
    QDate ultimaFecha; // as prepared
};

// The field the first failed check points at, after its message; Ninguno when the import may
// run (the user answered Yes when lines dated from the from date on exist already).
enum class Campo { Ninguno, Codigo, Desde, Hasta };
Campo VerificoImportacion(const Pedido &pedido);

enum class Fin {
    Terminado,      // lines written and committed, balances changed
    SinMovimientos, // "No existen Movimientos": nothing written, balances unchanged
    Cancelado,      // a code missing or a write failed: nothing of this import stays
    Nada,           // no codes, no file or no bank mapping: nothing read or written
};

// Runs the import into the statement of `pedido` (whose header exists), given its previous
// and current balances, which it changes only when it ends Terminado. `avance` hears how far
// the import went, 0 to 10000: the first half reading the file, the second writing its lines.
Fin ImportoExtracto(const Pedido &pedido, double &saldoAnterior, double &saldoActual,
                    const std::function<void(int)> &avance = {});

} // namespace ImportacionExtracto
