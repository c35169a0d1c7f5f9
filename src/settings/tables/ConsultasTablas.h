#pragma once

#include <QString>

class QLineEdit;

// The account lookups that the master-table editors open with the right button on a box. The
// lookups belong to other parts of the program and are opened by their form names; while one
// is not part of the program, the button says so.
namespace ConsultasTablas {

inline const QString kNoDisponible = QStringLiteral("Esta opción aún no está disponible.");

// The funds-account lookup; its answer, when any, replaces the box's text.
void ConConsultaFondos(QLineEdit *caja);
// The accounting lookup of accounts ("CTA"), cost centres ("CC") or business areas ("AN").
// Nothing opens when the company keeps no accounting (mode "N"), nor for business areas
// outside the outside accounting database (mode other than "C").
void ConConsultaContable(QLineEdit *caja, const QString &tipo);
// The form of that name shown modally; false after saying so when it is not available.
bool AbroSiDisponible(QWidget *padre, const QString &formulario);

} // namespace ConsultasTablas
