#pragma once

#include <QString>

// Whether every user logs in under a name: on when the users file holds a password for the
// administrator. The login sets it; the audit trail is written only while it is on.
extern bool ControlDeClaves;

namespace RutinasSarvel {

// The statement that records one audited operation, on the main database's dialect; the user,
// time, menu, operation, key, details, table and computer go as bound values, in that order.
QString SentenciaAuditoria();

// Records an audited operation in AUDITA when the company audits. A modification that changed
// nothing is not recorded, except counter invoicing. The row is no part of the work it records:
// it is written apart (clsConexion::Aparte), inside a posting without being waited for, and a
// database that refuses it has the refusal shown (and offered by mail) where the connection
// sees it, undone alone; the caller's work goes on and stands whatever becomes of the row, so
// nothing is answered to it.
void GraboAuditoria(const QString &menu, const QString &operacion, const QString &clave,
                    const QString &detalles, const QString &tabla);

// Whether an audited operation records its details (what it changed), so that a routine that
// writes many rows works them out only when they are kept.
bool AuditoriaConDetalles();

} // namespace RutinasSarvel
