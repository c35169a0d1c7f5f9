#pragma once

#include <QString>

class QWidget;

// The accounting lookup of cost centres and business areas, opened by its form name: the tax
// folder registers it.
namespace RutinasPemrin {

inline const QString kConsultaContable = QStringLiteral("FRMConsultaCtaCC");

// Shows the lookup of the kind ("CC" cost centres, "AN" business areas) modally with the
// control disabled meanwhile, then gives the control the focus again; the code chosen, padded
// to 12, or empty when none was chosen. Nothing opens while the lookup is not part of the
// program, when the company keeps no accounting ("N"), or for business areas unless the
// accounts come from the accounting program ("C").
QString ConsultoCuentasContables(const QString &clase, QWidget *control);

} // namespace RutinasPemrin
