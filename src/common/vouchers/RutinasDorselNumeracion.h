#pragma once

#include <QString>
#include <QStringList>

class Recordset;

// The letters that numbering keys of delivery notes and credit-invoice receipts use, worked
// out when a company is opened ("R" or "X").
extern QString LetraRemito;
extern QString LetraEmpresa;

// Voucher numbers taken from the numbering rows of the coded table: key "SI091" + kind (2) +
// branch (4) + letter, FUNCION holding the last number issued in each of nine eight-digit slots.
namespace RutinasDorsel {

// Takes the next number of a slot (out-of-range slots become 1), resolving the key as each
// kind asks (the resolved key is written back). Workstations that take numbers from one row at
// the same time never get the same number. Empty when no number can be taken: a supplier
// voucher without numbering, a counter that has run out, a row that cannot be written. Why a
// counter that has run out or cannot be written gives none is told, or written to `motivo` when
// given, for a caller inside a transaction to tell once it has let the row go.
QString ObtengoProximoNumero(QString &clave, int &casilla, int mostrarConflicto,
                             QString *motivo = nullptr);

// Gives a number back while it is still the last one issued in its slot. False when the slot
// has moved on (or its row cannot be read or written): the number then stays issued.
bool DevuelvoNumero(QString &clave, int casilla, const QString &numero, int mostrarConflicto);

// Raises a slot to the greater of two numbers issued outside the routine.
void ActualizoNumeroMayor(QString &clave, int casilla, const QString &numero1,
                          const QString &numero2, int mostrarConflicto);

// The two-step form: reads the next number of a slot, leaving the row open in the recordset,
// and writes the number chosen.
QString LeoProximoNumero(const QString &clave, int &casilla, Recordset &rst);
bool GraboProximoNumero(const QString &numero, int &casilla, int mostrarConflicto, Recordset &rst);

// The captions of the next invoice numbers of a branch: letters A or C, B and E.
QStringList MuestroProximosNumeros(const QString &sucursal);

// The branch the workstation suggests for a voucher code (its setting under the open
// company), else the workstation's branch of the general data.
QString LeoSucursalSugerida(const QString &codigo);

bool VerificoSucursalElectronica(const QString &sucursal, const QString &letra);
QString ObtengoLetraRemito();
QString ObtengoLetraEmpresa();

} // namespace RutinasDorsel
