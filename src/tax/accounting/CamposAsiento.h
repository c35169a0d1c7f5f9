#pragma once

#include "TablaDeCampos.h"

#include <QDate>
#include <QString>

#include <vector>

class ComboMultiColumna;
class EditTexto;
struct PeriodoArea;

// What the windows that write an accounting entry file share of their fields.
namespace CamposAsiento {

inline const QString kMarcoRenglones = QStringLiteral("Renglones");

// The accounting program's versions, "text;code", bound by the code; the one stored last
// (SI00113) chosen, version 6 when it is none of them.
void CargoFormatos(ComboMultiColumna &combo);
// The next free entry number of the prefix up to `fecha`, as much of its right as the field
// takes (the prefix is not typed).
void ProponoNumero(EditTexto &campo, const QDate &fecha, const QString &prefijo);
// The entry text (`TXTTextoAsiento`) and a path of the company's folder (`TXTArchivo`) seen
// whole.
void MuestroEnteros(Campos::Tabla &campos);
// The period `TXTDesdeFecha` to `TXTHastaFecha` at the area's last entry period, which an
// emptied date takes again, and the entry date `TXTFechaAsiento` today.
void PreparoFechas(QWidget &ventana, const Campos::Tabla &campos, const QWidget *cancelar,
                   const PeriodoArea &periodo);
// The voucher reference of a summarised entry's lines in the frame `kMarcoRenglones`: code, branch
// and number, captioned `codigo` and `numero`.
std::vector<Campos::Campo> CamposRenglones(const QString &codigo, const QString &numero);

} // namespace CamposAsiento
