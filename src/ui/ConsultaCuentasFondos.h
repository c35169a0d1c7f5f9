#pragma once

#include <QString>

class QWidget;

// The funds-account lookup, opened by its form name: the funds folder registers it.
namespace RutinasPemrin {

inline const QString kConsultaCuentasFondos = QStringLiteral("FRMConsultaCtaFondos");

// Whether the lookup is part of the program (registered).
bool HayConsultaCuentasFondos();

// Shows the lookup modally with the control disabled meanwhile, then gives the control the
// focus again; the account chosen comes back in RespuestaConsulta (empty when none). False,
// with nothing shown, while the lookup is not part of the program.
bool ConsultoCuentasFondos(QWidget *control);

} // namespace RutinasPemrin
