#pragma once

#include "ArregloLineas.h"

#include <QDate>
#include <QString>

class ControlDeLista;

// Retentions (withholdings): the one-letter types of each country and the lists that offer
// them, the retentions suffered on a customer voucher, sums by type for printed receipts, the
// number of a retention certificate and the removal of a payment order's withholdings.
namespace RutinasDorsel {

// The retentions table of a customer voucher, one row per retention.
enum ColumnaRetencion : int {
    kRetNombreTipo = 0,
    kRetNombreJurisdiccion = 1,
    kRetCarta = 2,
    kRetRegimen = 3,
    kRetImporte = 4,
    kRetImporteME = 5, // the amount at the voucher's exchange rate
    kRetTipo = 6,
    kRetJurisdiccion = 7
};
inline constexpr int kColumnasRetenciones = 8;

// Loads the voucher's retentions into rows 0 onward (the table grows to hold them all), with
// the payment order and the retention date they were recorded with.
void LeoRetencionesRecibo(const QString &cliente, const QString &nroInterno, const QString &codigo,
                          double cotizacion, ArregloLineas &tabla, QString &nroOP,
                          QDate &fechaRetencion);
// The amounts of a type; Ingresos Brutos ("B") of one jurisdiction, or, with none given, of
// every jurisdiction but the capital ("CF"). Rounded to the amount decimals.
double SumoRetencionesTipo(const ArregloLineas &tabla, const QString &tipo,
                           const QString &jurisdiccion);

// The country's types, every one selected; the table gets name and code per row.
void CargoListaRetenciones(ControlDeLista &lista, ArregloLineas &tabla);
// The summary rows of a receipt's printout: name, jurisdiction "00" (empty on the rows of
// Ingresos Brutos, which the caller fills per jurisdiction), three totals, type code.
void ArmoMatrizRetenciones(ArregloLineas &tabla);
void CargoComboRetencionesSufridas(ControlDeLista &combo);
void CargoComboTiposRetencion(ControlDeLista &combo, bool todas);

// The next number of a certificate: point of sale (4 characters, the one actually used) and
// number. Why none can be taken is told, or written to `motivo` (see ObtengoProximoNumero).
QString ObtengoNumeroCertificado(const QString &tipo, const QString &puntoVenta, int casilla,
                                 const QString &jurisdiccion, QString *motivo = nullptr);

} // namespace RutinasDorsel

namespace RutinasSarvel {

bool EliminoRetenciones(const QString &proveedor, const QDate &fechaRetencion,
                        const QString &nroOP);

} // namespace RutinasSarvel
