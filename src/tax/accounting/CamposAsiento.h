#pragma once

#include <QDate>
#include <QString>

class ComboMultiColumna;
class EditTexto;
namespace Campos {
class Tabla;
}

// What the windows that write an accounting entry file share of their fields.
namespace CamposAsiento {

// The accounting program's versions, "text;code", bound by the code; the one stored last
// (SI00113) chosen, version 6 when it is none of them.
void CargoFormatos(ComboMultiColumna &combo);
// The next free entry number of the prefix up to `fecha`, as much of its right as the field
// takes (the prefix is not typed).
void ProponoNumero(EditTexto &campo, const QDate &fecha, const QString &prefijo);
// The entry text (`TXTTextoAsiento`) and a path of the company's folder (`TXTArchivo`) seen
// whole.
void MuestroEnteros(Campos::Tabla &campos);

} // namespace CamposAsiento
