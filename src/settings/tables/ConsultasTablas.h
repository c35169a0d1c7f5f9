#pragma once

#include <QString>

#include <functional>
#include <span>

class QLineEdit;
class QWidget;

// The account lookups that the master-table editors open with the right button on a box. The
// lookups belong to other parts of the program and are opened by their form names; while one
// is not part of the program, the button says so.
namespace ConsultasTablas {

inline const QString kNoDisponible = QStringLiteral("Esta opción aún no está disponible.");

// The funds-account lookup; its answer, when any, replaces the box's text.
void ConConsultaFondos(QLineEdit *caja);
// The accounting lookup of accounts ("CTA"), cost centres ("CC") or business areas ("AN").
// Nothing opens when the company keeps no accounting (mode "N"), nor for business areas
// outside the outside accounting database (mode other than "C"). A code chosen moves the focus
// on, once `leo` (when given) has read and accepted it; a code it refuses keeps the focus.
void ConConsultaContable(QLineEdit *caja, const QString &tipo, std::function<bool()> leo = {});
// One run of that lookup, for a box whose right button opens one lookup or another: true when
// a code was chosen and accepted, and the focus moved on.
bool ConsultoContable(QLineEdit *caja, const QString &tipo, const std::function<bool()> &leo);
// The funds-account lookup on the box: the account chosen replaces its text and, once `leo` has
// read and accepted it, the focus moves on (true).
bool ConsultoFondos(QLineEdit *caja, const std::function<bool()> &leo);
// The accounting boxes of a master, each local one beside its foreign one, and the kind of
// their lookup.
struct ParContable
{
    const char *local, *extranjera, *tipo;
};
// Both boxes of each pair (`caja` finds them by name) get the accounting lookup of their kind,
// and a double click on the foreign one copies the local one into it.
void ConConsultasContables(std::span<const ParContable> pares,
                           const std::function<QLineEdit *(const QString &)> &caja);
// The form of that name shown modally; false after saying so when it is not available.
bool AbroSiDisponible(QWidget *padre, const QString &formulario);

} // namespace ConsultasTablas
