#pragma once

#include "CalculoRetenciones.h"
#include "ContinuacionOrdenPago.h"

#include <QString>

#include <array>
#include <functional>

class ClsProveedo;
class ConsultasRetenciones;
struct EstadoOrdenPago;

// The withholding computation as the payment-order window runs it, without the window: what
// "Co&ntinuar" reads once for an order, every recomputation of the amount to pay over the
// vouchers arrays, and the captions of the totals tab's fourteen slots.
namespace RetencionesOrdenPago {

// The general data's withholding settings and the simplified regime's limits.
CalculoRetenciones::Ajustes AjustesDeEmpresa();

// What the deductions dialog hands back: the six jurisdictions and their regimes, the amount to
// deduct from the construction withholding; nullopt when it was cancelled.
struct Deducciones
{
    std::array<QString, 6> jurisdicciones, codigos;
    double deduccion = 0;
};
struct Preguntas
{
    // The deductions dialog, opened with the supplier's pairs and its construction flag.
    std::function<std::optional<Deducciones>(const Deducciones &, const QString &retconstru)>
        deducciones;
    // Installation ULMA: whether the general contributions are computed.
    std::function<bool()> calculaSUSS;
};

// The withholding preparation of "Co&ntinuar": the deductions, the gross-income regimes, the
// month's and the year's accumulations. Cancelled with the deductions; the supplier to correct
// when a jurisdiction kept in them is past its validity date on the issue date.
ContinuacionOrdenPago::Preparacion Preparo(EstadoOrdenPago &estado, ClsProveedo &proveedor,
                                           const QString &codRetGan, const QDate &emision,
                                           double cotizacion,
                                           CalculoRetenciones::FuenteRetenciones &fuente,
                                           const Preguntas &preguntas);

// Every withholding recomputed over the vouchers arrays (their supplier-account rows read
// through `consultas`) and the per-voucher columns 10 to 16 written back.
void Recalculo(EstadoOrdenPago &estado, double cotizacion, ConsultasRetenciones &consultas);

// The amount to pay and the totals, after the withholdings: `ajusto` is asked whether a
// construction withholding larger than the payment is adjusted to it.
void Totales(EstadoOrdenPago &estado, double cotizacion, const std::function<bool()> &ajusto);

// The slots' captions for the country, the supplier's condition and gross-income regimes.
std::array<QString, 14> Titulos(const QString &pais, bool rg2682, const QString &condicion,
                                const std::array<CalculoRetenciones::RegimenIIBB, 6> &iibb);

} // namespace RetencionesOrdenPago
