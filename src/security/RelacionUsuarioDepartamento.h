#pragma once

#include <QString>
#include <QStringList>

// Which sectors of which departments each user may request purchases for: the rows of
// RUDITEMS of one user and one department make a relation, and saving one replaces its rows.
// Every user, department and sector reaches SQL as a bound value.
namespace RelacionUsuarioDepartamento {

// The sectors of the relation, in order; empty when it has none.
QStringList Sectores(const QString &usuario, const QString &departamento);

// Replaces the relation's rows by one per sector (its first five characters), in one
// transaction, then records the audit row with the operation given ("N" or "M"). False when a
// statement failed; the relation then keeps its former rows.
bool Grabo(const QString &usuario, const QString &departamento, const QStringList &sectores,
           const QString &operacion);

// Records the audit row and deletes the relation's rows, in one transaction.
bool Elimino(const QString &usuario, const QString &departamento);

} // namespace RelacionUsuarioDepartamento
