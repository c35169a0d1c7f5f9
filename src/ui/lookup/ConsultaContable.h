#pragma once

#include <QString>

class QWidget;

// The accounting lookup of cost centres and business areas, opened by its form name: the tax
// folder registers it.
namespace RutinasPemrin {

inline const QString kConsultaContable = QStringLiteral("FRMConsultaCtaCC");

// Whether the lookup of the kind can open: it is part of the program, the company keeps
// accounting ("N" keeps none), and business areas only when the accounts come from the
// accounting program ("C").
bool ConsultaContableAbre(const QString &clase);

// Shows the lookup of the kind ("CC" cost centres, "AN" business areas) modally with the
// control disabled meanwhile, then gives the control the focus again; the code chosen, padded
// to 12, or empty when none was chosen; nothing opens when ConsultaContableAbre says no.
QString ConsultoCuentasContables(const QString &clase, QWidget *control);

} // namespace RutinasPemrin
