#pragma once

#include <QString>

// The statement that answers the key the database generated for this connection's last insert
// into the table, as one column named after the key column. Each engine answers it for the
// session alone, so a row another workstation inserted meanwhile (the same second, user and
// code) is never taken for ours.
namespace ClaveGenerada {

QString Consulta(const QString &motor, const QString &tabla, const QString &columna);

} // namespace ClaveGenerada
