#pragma once

#include "ArregloLineas.h"
#include "FilasHijas.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

class ControlDeLista;

// Perceptions: the provincial gross-income tax a seller collects on top of the price, one
// amount per jurisdiction in which the customer is registered (purchase vouchers carry those
// their suppliers charged). Per party, the jurisdictions with rate, coefficient and situation
// (CLTESPERCEP, PROVPERCEP); per voucher, the perception table, stored in CTACLIPERCEP or
// CTAPROPERCEP. The side is "P" for a supplier and anything else for a customer. Every routine
// runs on the main connection and leaves the transaction to its caller.
namespace RutinasDorsel {

// The perception table of a voucher: one row per jurisdiction.
enum ColumnaPercepcion : int {
    kPercJurisdiccion = 0, // province code; empty: a free row
    kPercNombre = 1,
    kPercSituacion = 2,
    kPercMinimo = 3,
    kPercAlicuota = 4,
    kPercImporte = 5,   // the voucher's currency while computed; local once posted
    kPercImporteME = 6, // foreign currency
    kPercCoeficiente = 7
};
inline constexpr int kColumnasPercepciones = 8;

// The provinces array behind the jurisdiction grid of the party windows: one row per province.
enum ColumnaProvincia : int {
    kProvMarca = 0, // "1" or "-1" when the province applies to the party
    kProvNombre = 1,
    kProvAlicuota = 2,
    kProvCoeficiente = 3,
    kProvSituacion = 4,
    kProvCodigo = 10
};
inline constexpr int kColumnasProvincias = 11;

void CargoMatrizProvincias(ArregloLineas &provincias);
void CargoComboCalculoPercepcion(ControlDeLista &combo);
// The gross-income situations as code and shown text, "0" to "6".
QList<QPair<QString, QString>> SituacionesIIBB();
// The jurisdictions of the company's country, with the optional rows first: no withholding,
// all provinces, no jurisdiction (the last two only one at a time).
void CargoComboJurisdicciones(ControlDeLista &combo, bool noRetener, bool todas,
                              bool sinJurisdiccion);
// The gross-income regimes of the jurisdiction, the value chosen before kept when it is still
// offered.
void CargoComboRegimenesIIBB(const QString &jurisdiccion, ControlDeLista &combo);

// How many provinces are selected and the sum of their coefficients (to 4 decimals), for the
// footers of the grid.
struct ResumenProvincias
{
    int cantidad = 0;
    double coeficientes = 0;
};
ResumenProvincias ResumoProvincias(const ArregloLineas &provincias);
bool ControloSituacionProvincias(const ArregloLineas &provincias);
bool ControloCoeficientesPercepcion(const ArregloLineas &provincias);
// The party's perception jurisdictions as read ("P" a supplier's, any other side a customer's),
// which the save compares with.
FilasHijas FilasJurisdicciones(const QString &lado);
// Makes the party's jurisdictions the marked provinces (none for the calculation form "N"),
// writing only what changed since they were read into `leidas`.
bool GraboJurisdiccionesPercepcion(const QString &tercero, const ArregloLineas &provincias,
                                   const QString &formaCalculo, FilasHijas &leidas);
// Marks the party's jurisdictions in the provinces, remembering them in `leidas`.
void LeoJurisdiccionesPercepcion(const QString &tercero, ArregloLineas &provincias,
                                 FilasHijas &leidas);
// The upper row bound of a perception table for the party: at least 5.
qint16 CuentoJurisdiccionesPercepcion(const QString &lado, const QString &tercero);

void ArmoPercepcionesTercero(const QString &lado, const QString &tercero,
                             const QString &formaCalculo, ArregloLineas &tabla);
// The perception of the row on the base, with the installation's own rates for the customer's
// tax class and the article's tax code where the installation keeps them. No minimum applies.
double CalculoPercepcion(const QString &lado, int fila, double base, const ArregloLineas &tabla,
                         qint16 decimales, const QString &impuestoCliente,
                         const QString &impuestosArticulo);
// The sum of the rows whose attributed base exceeds their minimum.
double SumoPercepciones(double base, const ArregloLineas &tabla, qint16 decimales);
// Drops the rows whose attributed base does not exceed their minimum and, when one was
// dropped, recomputes each item's perception (items array column 1 the article) and total.
void RecalculoPercepciones(const QString &lado, double base, ArregloLineas &tabla, qint16 decimales,
                           std::vector<double> &totalesItems,
                           std::vector<double> &percepcionesItems,
                           const std::vector<double> &gravadosItems,
                           const std::vector<double> &noGravadosItems, const ArregloLineas &items,
                           const QString &impuestoCliente);
void LimpioImportesPercepciones(ArregloLineas &tabla);
void AcumuloPercepcion(ArregloLineas &tabla, const QString &jurisdiccion, const QString &situacion,
                       double alicuota, double importeML, double importeME, bool &agregada);

// The perceptions dialog, which the customer and supplier voucher windows open by form name,
// is handed its lines in the shared parameter slots: line i's name in text i, its situation in
// text 51 + i, its rate in single i, its coefficient in single 50 + i and its amount in number
// i; the currency ("E" foreign) in text 50, the base and, on return, the total in number 50;
// the last line's index in integer 0 and the read-only switch in integer 1. It answers for the
// lines that have a name, each in its own slots.
inline constexpr int kSlotPercMoneda = 50;
inline constexpr int kSlotPercBase = 50;
inline constexpr int kSlotPercSituacion = 51;
inline constexpr int kSlotPercCoeficiente = 50;
inline constexpr int kPercLineasDialogo = 50;
// The voucher's lines and base into the slots, in the local or the foreign currency.
void EntregoPercepcionesDialogo(const ArregloLineas &tabla, bool local, double base,
                                bool soloLectura);
// The rates and amounts the dialog accepted back into the lines (a rate to four decimals, an
// amount to the currency's), and their total.
double TomoPercepcionesDialogo(ArregloLineas &tabla, bool local);

bool GraboPercepcionesComprobante(const QString &lado, const QString &tercero,
                                  const QString &nroInterno, const QString &codigo,
                                  const ArregloLineas &tabla);
// Loads the voucher's stored lines (the table grows to hold them all); with merge "S" lays
// them over the rows of a table already built for the party.
void LeoPercepcionesComprobante(const QString &lado, const QString &tercero,
                                const QString &nroInterno, const QString &codigo,
                                ArregloLineas &tabla, const QString &junto);
void CargoPercepcionesConFactor(const QString &lado, const QString &tercero,
                                const QString &nroInterno, const QString &codigo,
                                ArregloLineas &tabla, double factorML, double factorME,
                                double &totalML, double &totalME);

// The province's code in a scheme: "A" the tax authority's, "S" the multilateral agreement's,
// "P" the one-letter code; also its annex code and name.
QString TraduzcoCodigoProvincia(const QString &provincia, QString &anexo, QString &nombre,
                                const QString &esquema);

// The perception slots of a document's print arrays (totals 35-38, 47, 48, 61, 62, 67-70;
// labels 32-36), which grow when the caller's are shorter. A zero exchange rate prints the
// converted slots as 0.
void CargoPercepcionesImpresion(const QString &monedaComprobante, const QString &monedaImpresion,
                                const ArregloLineas &tabla, double cotizacion,
                                double factorValorizado, QList<double> &totales,
                                QStringList &etiquetas, const QString &ambasMonedas);

} // namespace RutinasDorsel
