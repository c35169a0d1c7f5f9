#pragma once

#include <QString>

namespace RutinasSarvel {

// Fills the general-data record and its companion values of the open company: its coded-table
// rows, then this workstation's values for it, then what is derived from them. It only reads;
// the forms that save general data call it again so that the program sees what they saved.
void CargoDatosGenerales();

// The name under which the secret store keeps the open company's certificate password.
QString NombreClaveCertificado();

} // namespace RutinasSarvel
