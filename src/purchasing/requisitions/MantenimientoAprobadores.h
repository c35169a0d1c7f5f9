#pragma once

#include "FilasHijas.h"
#include "GrabacionRegistro.h"

#include <QString>
#include <QStringList>

class ClsAprobadores;

// The saving and deleting of an approver apart from the approvers window: the amounts and
// notices each approval type keeps, the approver and its superiors of both kinds in one
// transaction, audited ("AP") once committed.
namespace MantenimientoAprobadores {

inline const QString kTitulo = QStringLiteral("Aprobadores");

// The superiors to tell of an approver's approvals, by kind: "R" requisitions, "P" purchase
// sheets, each list in the order of the users.
struct Superiores
{
    QStringList requerimientos;
    QStringList planillas;
};

// The approver's superior rows as the window knows them, and their reading.
FilasHijas Filas();
Superiores Leo(FilasHijas &leidas, const QString &usuario);

// What an approval type leaves of the amounts and notices: a requisition approver of any type
// but "1" keeps no amount, no second-level condition and no notices; a purchase-sheet approver
// of type "3" or "N" keeps none of its own either.
void AjustoPorTipo(ClsAprobadores &aprobador);

// Inserts or updates the approver and makes its superiors those listed for each kind whose
// notices are on (none for a kind whose notices are off), blanks left out and a superior
// listed twice kept once, in one transaction: a failed write of either undoes both. The
// superiors another workstation wrote meanwhile stay unless this save changes them too; then
// the save is refused with the message that offers to read the approver again.
GrabacionRegistro::Resultado Grabo(ClsAprobadores &aprobador, bool nuevo,
                                   const Superiores &superiores, FilasHijas &leidas);

// Reads the approver, asks, and deletes it with its own superiors (the rows naming it as
// another's superior stay) in one transaction, audited inside it.
bool Elimino(ClsAprobadores &aprobador, const QString &usuario);

} // namespace MantenimientoAprobadores
