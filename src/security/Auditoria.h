#pragma once

#include <QString>

// Whether every user logs in under a name: on when the users file holds a password for the
// administrator. The login sets it; the audit trail is written only while it is on.
extern bool ControlDeClaves;

namespace RutinasSarvel {

// The statement that records one audited operation, on the main database's dialect; the user,
// time, menu, operation, key, details, table and computer go as bound values, in that order.
QString SentenciaAuditoria();

// Records an audited operation in AUDITA when the company audits: True when nothing had to be
// written or the row was inserted; False when the insert failed (already shown and offered by
// mail). A modification that changed nothing is not recorded, except counter invoicing.
bool GraboAuditoria(const QString &menu, const QString &operacion, const QString &clave,
                    const QString &detalles, const QString &tabla);
// The same for a caller that goes on whatever becomes of the row: inside a posting it is not
// waited for, and a failure is shown where the connection sees it (clsConexion::Aparte).
void AnotoAuditoria(const QString &menu, const QString &operacion, const QString &clave,
                    const QString &detalles, const QString &tabla);

// Whether an audited operation records its details (what it changed), so that a routine that
// writes many rows works them out only when they are kept.
bool AuditoriaConDetalles();

} // namespace RutinasSarvel
