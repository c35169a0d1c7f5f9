#pragma once

#include <QString>

class ArregloLineas;
class GrillaArreglo;
class QWidget;

// The line dialog of an entry's imputation grid, as every purchasing window with one hands it
// a line: FRMImputacionCarga, opened by form name, gets the row's account, names, side,
// concept and amounts with the document's rate and the entry's balance, and the line it accepts
// is written back with its not-found marks cleared and the entry's rounding absorbed.
namespace RenglonImputacion {

struct Pedido
{
    QString moneda;               // the document's currency of origin
    bool cuentasDeFondos = false; // the account is looked up among the funds accounts
    double cotizacion = 0;
    double saldoML = 0, saldoME = 0; // the entry's balance as last totalled
};

// "N" on the first row whose account is blank, "M" on the grid's current row: the dialog shown
// modally and, when accepted, the row written, the grid refreshed and, after "N", the next row
// made current. False when there is no such row or the dialog was cancelled.
bool Cargo(QWidget &padre, GrillaArreglo &grilla, ArregloLineas &lineas, const QString &comando,
           const Pedido &pedido);

} // namespace RenglonImputacion
