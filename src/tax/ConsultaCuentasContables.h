#pragma once

#include "RutinasGrilla.h"

#include <QString>

// The lists of the accounting lookup apart from its window: the accounts, cost centres or
// business areas of the company's accounting mode, read from the coded tables in mode "T" and
// from the accounting program's tables in mode "C" (those it marks imputable); mode "N" has
// none, and business areas are the accounting program's only.
namespace ConsultaCuentasContables {

enum class Clase { Cuentas, CentrosCosto, AreasNegocio };
// The kind a caller asks for: "CC" cost centres, "AN" business areas, anything else accounts.
Clase ClaseDe(const QString &pedido);
// The window's caption for the kind.
QString Titulo(Clase clase);
// The name of the kind's grid layout and window position.
QString NombreGrilla(Clase clase);

// The statement of the kind in the grid's state, each row a CODIGO and a DESCRIPCION (accounts
// also GENCC and GENAN, "S" when they ask for a cost centre or a business area), ordered by
// the code; false, leaving no statement, when the mode has no such list.
bool Armo(Clase clase, EstadoGrilla &estado);

} // namespace ConsultaCuentasContables
