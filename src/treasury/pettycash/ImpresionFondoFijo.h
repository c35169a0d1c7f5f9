#pragma once

#include "PosteoFondoFijo.h"

#include <QDate>
#include <QString>

struct RegistroListado;

// The printed petty-cash rendering, "RENDICION DE FONDO FIJO": a fixed-width listing of the
// rendering shown in the window, its lines read again from the database, on the listing engine.
namespace ImpresionFondoFijo {

// The header fields of the window.
struct Datos
{
    FondoFijo::Clave clave;
    QString texto;
    QString cuenta, nombreCuenta, ccosto, nombreCCosto;
    QString valorCodigo, valorSucursal, valorNumero;
    QDate valorVencimiento;
};

// One attempt on a listing the caller opened: the lines reloaded, the headings on every page
// (the account and the value on the first only), a line per row and the totals. False when the
// output failed (the attempt stops there).
bool Imprimo(RegistroListado &r, const Datos &d, const FondoFijo::Tasas &tasas);

// The print of the window: the output chosen, printed again from the first page while the user
// answers No to "Impresión correcta ?".
void ListaFF(const Datos &d, const FondoFijo::Tasas &tasas);

} // namespace ImpresionFondoFijo
