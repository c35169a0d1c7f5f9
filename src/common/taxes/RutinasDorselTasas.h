#pragma once

#include "ArregloLineas.h"

#include <QString>

class ControlDeLista;
class Recordset;

// The rate table of a voucher: its amounts broken down by tax rate, built in memory while the
// items are entered or typed line by line, and stored per voucher in CTACLITASAS (customers)
// or CTAPROTASAS (suppliers). A window keeps two tables of the same shape, one of local and
// one of foreign-currency amounts; a row is one rate and is found by its rate number, never by
// its place. Cells hold numbers as texts in the regional format; an empty cell reads 0.
//
// The side of the storage routines is "P" for a supplier voucher and anything else for a
// customer voucher. Every routine runs on the main connection and leaves the transaction to
// its caller.
namespace RutinasDorsel {

inline constexpr int kFilasTasas = 5;
inline constexpr int kColumnasTasas = 7;

// The columns of a rate table.
enum ColumnaTasa : int {
    kTasaNumero = 0,     // the rate number of the article tax codes; empty: a free row
    kTasaAlicuota = 1,   // the value-added tax percentage
    kTasaGravado = 2,    // taxed base
    kTasaNoGravado = 3,  // untaxed amount
    kTasaIva = 4,        // value-added tax
    kTasaNoInscripto = 5 // surcharge on non-registered parties
};

// An empty table of the shape every window gives it.
ArregloLineas TablaTasasVacia();

// Fills the rate numbers and percentages of rows 0 onward from the article tax codes, in
// rate-number order; codes that give one number two percentages are reported once each.
void ArmoTablaTasas(ArregloLineas &tabla);
// Empties the amounts of every row of both tables; rate numbers and percentages stay.
void LimpioImportesTasas(ArregloLineas &local, ArregloLineas &extranjera);

// The four amounts of a rate row, in column order.
struct ImportesTasa
{
    double gravado = 0;
    double noGravado = 0;
    double iva = 0;
    double noInscripto = 0;
};

// Adds the amounts to the row of the rate number (local ones rounded to the amount decimals,
// foreign ones to two); an unknown number adds nothing.
void AcumuloTasa(const QString &tasa, ArregloLineas &local, ArregloLineas &extranjera,
                 const ImportesTasa &importesML, const ImportesTasa &importesME);

// Number 0 with kind "SI": the taxed bases that bear no tax; number 0 otherwise: every
// untaxed amount; another number: its column "GR", "NG", "IV" or "NI". Not rounded.
double SumoTasa(qint16 numero, const ArregloLineas &tabla, const QString &tipo);
// The four column totals, each rounded to the decimals.
ImportesTasa TotalizoTasas(const ArregloLineas &tabla, qint16 decimales);
double SumoColumnaTabla(const ArregloLineas &tabla, qint16 columna);

// The percentage of the first row of that rate number; 0 when none.
double BuscoAlicuotaTasa(const QString &tasa, const ArregloLineas &tabla);
double BuscoAlicuotaNumero(qint16 numero, const ArregloLineas &tabla);
// The percentage of the rate number as the article tax codes give it, as text; empty when no
// code has it.
QString LeoAlicuotaTasa(const QString &tasa);

// What a voucher's total is made of, in one currency.
struct ComponentesComprobante
{
    double total = 0;
    double gravado = 0;
    double noGravado = 0;
    double iva = 0;
    double noInscripto = 0;
    double impuestoInterno = 0;
    double percepcionIva = 0;
    double percepcionIngresosBrutos = 0;
    double cuartoComponente = 0; // 0 for invoices; the customs perception of a reception
};

// Makes the taxed base (the untaxed amount when there is none) absorb what the per-item
// rounding left over, in the voucher's components and in the row with the largest amount.
void AjustoRedondeoTasas(ArregloLineas &local, ArregloLineas &extranjera,
                         ComponentesComprobante &ml, ComponentesComprobante &me);
// Adds the difference to the row with the largest amount in the column.
void AjustoDiferenciaTasa(ArregloLineas &tabla, qint16 decimales, qint16 columna,
                          double diferencia);
// Adds one group of amounts, given in local ("L") or foreign currency, to the row whose
// percentage lies within 2 points of theirs, or to a free row that takes rate number "4".
void AcumuloTasaPorAlicuota(ArregloLineas &local, ArregloLineas &extranjera, const QString &moneda,
                            double cotizacion, const ImportesTasa &importes);

// The manual account-voucher windows' rate grid, on the row being edited (the window refreshes
// its grid afterwards). The tax and surcharge of the row after its base was edited, with the
// party class's letter and rate (a fraction) for tax 2.
void RecalculoIvaTasa(ArregloLineas &tabla, const QString &letraClase, double tasaClase,
                      qint16 decimales, int fila);
// Splits a tax-included amount typed in the row into base and tax; answers the base, for the
// cell being typed in.
QString DesglosoTotalTasa(ArregloLineas &tabla, qint16 decimales, int fila,
                          const QString &tecleado);
// True when every row's tax matches its base at its percentage, or the user accepted each
// that does not; the captions are those of the grid's tax and base columns.
bool ControloIvaTasas(const ArregloLineas &tabla, qint16 decimales, const QString &tituloColumnaIva,
                      const QString &tituloColumnaGravado);

bool EliminoTasasComprobante(const QString &lado, const QString &tercero, const QString &nroInterno,
                             const QString &codigo);
// Replaces the voucher's stored rows by the tables' rows; rows all zero are left out unless
// their rate number is among the kept numbers (rate numbers joined together). False after the
// first statement that fails, which the caller's transaction then undoes.
bool GraboTasasComprobante(const QString &lado, const QString &tercero, const QString &nroInterno,
                           const QString &codigo, const ArregloLineas &local,
                           const ArregloLineas &extranjera, const QString &tasasConservadas);
// Loads the voucher's stored rows; the tables grow to hold them all.
void LeoTasasComprobante(const QString &lado, const QString &tercero, const QString &nroInterno,
                         const QString &codigo, ArregloLineas &local, ArregloLineas &extranjera);
// The rows of one voucher among those of many read together: from the recordset's current row up
// to the row whose bookmark is `hasta` (left out), or to the end when it is negative.
struct TramoRecordset
{
    Recordset &rst;
    qint32 hasta = -1;
    bool Hay() const;
};
// The same from the voucher's rows read beforehand (the columns ColumnasTasasComprobante names,
// in rate order).
void LeoTasasComprobante(TramoRecordset filas, ArregloLineas &local, ArregloLineas &extranjera);
// The columns of the stored rate rows that LeoTasasComprobante reads, joined by commas.
QString ColumnasTasasComprobante();
// The same with every amount multiplied by the factor of its currency; a voucher without
// stored rows gives the rate list of the tax codes with empty amounts.
void CargoTasasConFactor(const QString &lado, const QString &tercero, const QString &nroInterno,
                         const QString &codigo, ArregloLineas &local, ArregloLineas &extranjera,
                         double factorML, double factorME);

// The printed percentage of a tax on its base: the rate in force within one point, or the
// percentage itself rounded to two decimals.
double CalculoTasa(double impuesto, double base);

// The purchase classifications, as code;description, in their fixed order.
void CargoComboClasificacionCompra(ControlDeLista &combo);

} // namespace RutinasDorsel
