/*
 * Computes the numbered foot slots of a voucher from its tax amounts and rates. `CargoMoneda`
 * fills one currency's block after its base slot; `CargoTasas` reads slots such as 5, 6, 7 and 11,
 * so they must be filled before it runs. Both write by index without growing the list, which must
 * already reach slot 60 for the rates.
 */
#include "PieImpresion.h"

#include "ArregloLineas.h"
#include "DatosGenerales.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesRedondeo.h"

#include <QString>

#include <utility>

namespace PieImpresion {

void CargoTasas(QList<double> &importes, const ArregloLineas &tasas, double factor)
{
    using RutinasDorsel::CalculoTasa;
    using RutinasDorsel::SumoTasa;
    QList<double> &n = importes;
    n[45] = CalculoTasa(n[6], n[11]);
    n[46] = CalculoTasa(n[7], n[11]);
    for (const auto &[tasa, base] :
         {std::pair<qint16, int>{1, 51}, std::pair<qint16, int>{2, 56}}) {
        n[base] = SumoTasa(tasa, tasas, QStringLiteral("GR")) * factor;
        n[base + 1] = SumoTasa(tasa, tasas, QStringLiteral("IV")) * factor;
        n[base + 2] = SumoTasa(tasa, tasas, QStringLiteral("NI")) * factor;
        n[base + 3] = CalculoTasa(n[base + 1], n[base]);
        n[base + 4] = CalculoTasa(n[base + 2], n[base]);
    }
    // No VAT: no breakdown by rate either.
    if (n[6] == 0)
        for (const int k : {51, 52, 53, 56, 57, 58})
            n[k] = 0;
    // Comes last because it replaces values already set: slot 45 above, and slot 9, where
    // `CargoMoneda` with base 0 puts the VAT perception.
    if (DatosGenerales.PAIS == QLatin1String("U")) {
        // "Subtotal + C.O.F.I." and its twin.
        n[9] = n[5] + n[7];
        n[21] = n[17] + n[19];
        n[45] = CalculoTasa(n[6], n[9]);
    }
}

void CargoMoneda(QList<double> &importes, int base, std::span<const double> v, double subtotal,
                 double factor, const PosicionesMoneda &posiciones)
{
    using enum RecorridoImpuestos::Posicion;
    QList<double> &n = importes;
    const auto en = [&v](int posicion) { return v[std::size_t(posicion)]; };
    // Later slots build on earlier ones, so the order matters: subtotal 100, surcharge 10 and
    // bonus 5 give 110 in slot 3 and 105 in slot 5.
    n[base + 1] = RutinasGenerales::RedondeoImportes(subtotal);
    n[base + 2] = en(posiciones.recargo);
    n[base + 3] = n[base + 1] + n[base + 2];
    n[base + 4] = en(posiciones.bonificacion);
    n[base + 5] = n[base + 3] - n[base + 4];
    n[base + 6] = en(kIva) * factor;
    n[base + 7] = en(kNoInscripto) * factor;
    n[base + 8] = en(kInternos) * factor;
    n[base + 9] = en(kPercepcionIva) * factor;
    n[base + 10] = en(posiciones.total);
    n[base + 11] = en(kGravado);
    n[base + 12] = en(kNoGravado);
}

} // namespace PieImpresion
