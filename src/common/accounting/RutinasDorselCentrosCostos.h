#pragma once

#include <QString>

// The pairs of an imputation line that the accounting database restricts: an account may ask
// its cost centres (business areas) to begin with a prefix, and a cost centre (business area)
// may ask its accounts to. Only in accounting mode "C", where those tables are read.
namespace RutinasDorsel {

// True when the pair is allowed or cannot be tested; False after a message.
bool ControloCuentaCentroCostos(const QString &cuenta, const QString &centroCostos);
bool ControloCuentaAreaNegocio(const QString &cuenta, const QString &areaNegocio);

} // namespace RutinasDorsel
