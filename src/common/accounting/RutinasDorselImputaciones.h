#pragma once

#include "ArregloLineas.h"

#include <QString>

#include <array>

// The accounting lines of a supplier voucher: held in memory in the imputation table while the
// voucher is edited and stored with it as IMPUTAC rows.
namespace RutinasDorsel {

// Cells of a row of the imputation table; a row whose account is blank is no line.
namespace Imputacion {
enum Celda {
    Cuenta = 0,
    NombreCuenta = 1,
    CCosto = 2,
    ANegocio = 3,
    DH = 4,
    ImporteML = 5,
    ImporteME = 6,
    Concepto = 7,
    MarcaCuenta = 10, // "CI": the account is not valid
    MarcaCentro = 11  // "CI": the cost centre or the business area is not valid
};
constexpr int kFilas = 301;
constexpr int kCeldas = 12;
} // namespace Imputacion

using TablaImputaciones = std::array<std::array<QString, Imputacion::kCeldas>, Imputacion::kFilas>;

// Whether the accounting database marks the account not postable, in installation LODO with
// the chart of accounts there; false everywhere else.
bool CuentaNoImputableLodo(const QString &cuenta);

// Debits minus credits of the lines of an entry (rows of the table's cells), in local currency
// at the company's amount decimals and in foreign currency at two.
void SaldosImputaciones(const ArregloLineas &lineas, double &saldoLocal, double &saldoExtranjero);

// Loads the stored lines of the voucher, marking those whose codes are not valid; the rows
// beyond the table's last are not loaded (after saying so).
void LeoImputaciones(const QString &proveedor, const QString &nroInterno, const QString &codigo,
                     TablaImputaciones &tabla);

// Replaces the voucher's stored lines with the table's (lines without amounts are left out),
// inside the caller's transaction; False at the first statement that fails.
bool GraboImputaciones(const QString &proveedor, const QString &nroInterno, const QString &codigo,
                       const TablaImputaciones &tabla);
bool EliminoImputaciones(const QString &proveedor, const QString &nroInterno,
                         const QString &codigo);

// Whether the debits match the voucher's totals (always, with the company's control off);
// False after a message.
bool ControloImputaciones(const TablaImputaciones &tabla, double totalML, double totalME);

// Absorbs a small debit/credit difference into the largest line of the side with more lines.
void AjustoRedondeoImputaciones(TablaImputaciones &tabla);

} // namespace RutinasDorsel
