#pragma once

#include <QString>

class QWidget;

// The funds-account lookup, opened by its form name: the funds folder registers it.
namespace RutinasPemrin {

inline const QString kConsultaCuentasFondos = QStringLiteral("FRMConsultaCtaFondos");

// Whether the lookup is part of the program (registered).
bool HayConsultaCuentasFondos();

// Shows the lookup modally with the control disabled meanwhile, then gives the control the
// focus again; the mode the caller left in RespuestaConsulta ("SV": several accounts) goes to
// the lookup, and the accounts chosen come back there (empty when none). False, with nothing
// shown and RespuestaConsulta emptied, while the lookup is not part of the program.
bool ConsultoCuentasFondos(QWidget *control);

} // namespace RutinasPemrin
