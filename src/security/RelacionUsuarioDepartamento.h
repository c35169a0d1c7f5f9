#pragma once

#include "FilasHijas.h"
#include "GrabacionRegistro.h"

#include <QString>
#include <QStringList>

// Which sectors of which departments each user may request purchases for: the rows of
// RUDITEMS of one user and one department make a relation, and saving one makes its rows the
// sectors chosen. Every user, department and sector reaches SQL as a bound value.
namespace RelacionUsuarioDepartamento {

// The sectors of the relation, in order; empty when it has none.
QStringList Sectores(const QString &usuario, const QString &departamento);

// The relation's rows as a window knows them: read with the relation (`Leo`), or none for a
// new one.
FilasHijas Filas();
// The sectors of the relation, in order, read into `leidas`.
QStringList Leo(FilasHijas &leidas, const QString &usuario, const QString &departamento);

// Makes the relation's rows one per sector (its first five characters), writing in one
// transaction only what differs from the rows read, then records the audit row with the
// operation given ("N" or "M"). A sector another workstation added or removed meanwhile stays
// as it left it unless this save changes it too; then the save is refused with the message that
// offers to read the relation again (the answer in the result). Refused, the relation keeps its
// rows and `leidas` what it knew.
GrabacionRegistro::Resultado Grabo(const QString &usuario, const QString &departamento,
                                   const QStringList &sectores, const QString &operacion,
                                   FilasHijas &leidas);

// Records the audit row and deletes the relation's rows, in one transaction.
bool Elimino(const QString &usuario, const QString &departamento);

} // namespace RelacionUsuarioDepartamento
