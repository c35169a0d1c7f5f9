#pragma once

#include <QString>
#include <QStringList>

class ControlDeLista;

// The voucher-kind table built at company open (rows from index 1: the name padded to 30
// characters, "| ", the two-letter kind at 33-34, one mark per usage column at 38, 42 and 46).
extern QStringList TablaTiposComprobante;

// The list of voucher kinds that the callers of the kind-list modes of CargoComboTablas put
// here before the call ("FC/FO/NC/"). Lookups answer through CodigoConsulta, never here.
extern QString RespuestaConsulta;

namespace RutinasDorsel {

// Fills a drop-down or a list box with the rows of a coded-table family that the mode keeps.
void CargoComboTablas(ControlDeLista &control, const QString &familia, int largoCodigo,
                      int largoDescripcion, const QString &modo);
// Whether the filler would add any row of the family by the mode (one that keeps rows one by
// one, not a grouping one), telling nothing when it would not.
bool HayFilasTablas(const QString &familia, int largoCodigo, const QString &modo);

} // namespace RutinasDorsel

namespace RutinasSarvel {

void CargoListaTablas(ControlDeLista &lista, const QString &familia, int largoCodigo,
                      int largoDescripcion);
void CargoListaDepositos(ControlDeLista &lista, const QString &uso, bool seleccionados);
void CargoComboListas(ControlDeLista &combo);
// The deposits as "name;code", the name of 20 characters.
void CargoComboDepositos(ControlDeLista &combo);
void CargoComboTiposComprobante(ControlDeLista &combo, int columnaUso);
void CargoComboVendedores(ControlDeLista &combo);
void CargoListaVendedores(ControlDeLista &lista);

} // namespace RutinasSarvel
