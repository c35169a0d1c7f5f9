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
// The focus on the field `nombre`; false, as a check that stops there answers.
bool Enfoco(const Campos::Tabla &campos, const char *nombre);
// The entry's own fields as a run needs them, in order: its number (`TXTNumeroAsiento`) unless
// renumbered (`CHKRenumera`), the file (`TXTArchivo`, its name checked too when `nombreArchivo`)
// and the entry date (`TXTFechaAsiento`, "Fecha inválida"); false with the focus on the first
// that fails.
bool ControloAsiento(QWidget &ventana, const Campos::Tabla &campos, bool nombreArchivo);
// The voucher reference of a summarised entry's lines in the frame `kMarcoRenglones`: code, branch
// and number, captioned `codigo` and `numero`.
std::vector<Campos::Campo> CamposRenglones(const QString &codigo, const QString &numero);

} // namespace CamposAsiento
