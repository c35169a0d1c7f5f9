#pragma once

#include <QString>

class QLineEdit;

// The coded-table lookups of entry fields, over the general lookup.
namespace RutinasPemrin {

// The general lookup of that kind ("C" customers, "P" suppliers, ...) for the field, or the
// lookup window named that takes its kind the same way: the field is disabled while the lookup
// is open and takes the chosen code, trimmed; the answer is emptied. True when a code was
// chosen.
bool ConsultoGeneral(QLineEdit &campo, const QString &tipo,
                     const QString &formulario = QStringLiteral("FRMConsulta"));
// The lookup of a family of the coded table (its key prefix, the length of its codes and of
// the descriptions shown): the field is disabled while the lookup is open and takes the chosen
// code; its description is left in text parameter 0. True when a code was chosen.
bool ConsultoTablas(QLineEdit &campo, const QString &prefijo, int largoCodigo,
                    int largoDescripcion);
// The same for the voucher codes: family "SI121", codes of 2, descriptions of 17.
bool ConsultoCodigosComprobante(QLineEdit &campo);

} // namespace RutinasPemrin
