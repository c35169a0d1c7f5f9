#pragma once

#include <QString>

namespace RutinasSarvel {

// Fills the general-data record and its companion values of the open company: its coded-table
// rows, then this workstation's values for it, then what is derived from them. It only reads;
// the forms that save general data call it again so that the program sees what they saved.
void CargoDatosGenerales();

} // namespace RutinasSarvel

namespace RutinasDorsel {

// The branch this workstation suggests for a voucher code of the open company: its value
// "Sucursal" under "Varios\SucursalSugerida\" + company + "\" + code, trimmed, or else the
// workstation's branch of the general data.
QString LeoSucursalSugerida(const QString &codigo);

} // namespace RutinasDorsel
