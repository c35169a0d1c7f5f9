#pragma once

#include <QString>

class clsConexion;

// The runs that turn counts into stock and that purge the goods-voucher history work on the same
// rows: only one of them may be under way on a company at a time, whichever workstation starts
// it. The mark is held by the database itself, inside the run's transaction, so that every
// workstation sees it and it goes when the transaction ends, also when the program that held it
// ends without a word: a PostgreSQL transaction takes an advisory lock, or is told at once that
// another holds it; on SQLite the run's transaction already holds the whole database from its
// begin, so a second run cannot begin before the first one ends.
namespace CorridaExclusiva {

inline const QString kOcupada =
    QStringLiteral("Otro puesto está ejecutando la generación de diferencias de inventario o la "
                   "depuración de movimientos de stock. Intente nuevamente cuando termine.");

// Takes the mark inside the transaction under way on the connection. False, after telling the
// user under the title, when another run holds it.
bool Tomo(clsConexion &cn, const QString &titulo);

} // namespace CorridaExclusiva
