/*
 * Works out an import order's costs in place, on the vectors it is handed. CostoOrden may first
 * put an estimate into the additional amounts of two concepts, then adds up the bases over the
 * filled items, turns the FOB base into each concept's amounts, and last charges each item its
 * share. The order matters: concept totals need the complete FOB, and item shares need the concept
 * totals. A concept's position in the vector has meaning, since freight, insurance, duty and
 * statistics are found by index.
 */
#include "CostoOrdenImportacion.h"

namespace RutinasImportacion {

namespace {

constexpr std::size_t kFlete = 1;
constexpr std::size_t kSeguro = 2;
constexpr std::size_t kDerecho = 3;
constexpr std::size_t kEstadisticas = 4;

// A zero divisor gives 0, so an empty base hands out no share instead of an infinity or NaN that
// would spread through the totals.
double dividido(double a, double b)
{
    return b != 0 ? a / b : 0;
}

// The items' duty and statistics over their CIF values (FOB in local currency with their share
// of freight and insurance), into the additional amounts of the concepts that have no local
// total.
void estimoDerechosYEstadisticas(VectorGastos &gastos, const VectorArticulos &articulos, double r1,
                                 double r2)
{
    GastoImportacion &derecho = gastos[kDerecho];
    GastoImportacion &estadisticas = gastos[kEstadisticas];
    // Each concept is decided by itself: one that already has a local total keeps its amounts even
    // when the other is estimated.
    const bool estimoDerecho = derecho.totalML == 0;
    const bool estimoEstadisticas = estadisticas.totalML == 0;
    double fob = 0;
    for (const ArticuloImportacion &a : articulos)
        if (!a.Vacio())
            fob = Redondeo(fob + a.cantidadARecibir * a.precio * r1 * r2, Clase::ImportesImp);
    // Percentage of the FOB plus the additional local amount: a FOB of 1000 at 5 percent with 20
    // additional gives 70. It is worked out here because CostoOrden fills the concept totals only
    // after the estimate.
    const auto sobreFob = [fob](const GastoImportacion &g) {
        return Redondeo(fob * (g.porcentaje / 100) + g.adicionalML, Clase::Importes);
    };
    const double fleteYSeguro = sobreFob(gastos[kFlete]) + sobreFob(gastos[kSeguro]);
    double estimadoDerecho = 0;
    double estimadoEstadisticas = 0;
    for (const ArticuloImportacion &a : articulos) {
        if (a.Vacio())
            continue;
        const double fobItem = Redondeo(a.cantidadARecibir * a.precio * r1 * r2, Clase::Importes);
        // An item of 600 in a FOB of 1000, with freight and insurance of 100, has a CIF of 660; a
        // duty rate of 10 then adds 66.
        const double cif = fobItem + fleteYSeguro * dividido(fobItem, fob);
        if (estimoDerecho)
            estimadoDerecho = Redondeo(estimadoDerecho + cif * a.derecho / 100, Clase::Importes);
        if (estimoEstadisticas)
            estimadoEstadisticas =
                Redondeo(estimadoEstadisticas + cif * a.estadistica / 100, Clase::Importes);
    }
    const auto dejo = [r2](GastoImportacion &g, bool estimo, double estimado) {
        // An estimate of 0 leaves the additional amounts as they were.
        if (!estimo || estimado == 0)
            return;
        g.adicionalML = Redondeo(estimado, Clase::Importes);
        g.adicionalME = Redondeo(dividido(estimado, r2), Clase::ImportesME);
    };
    dejo(derecho, estimoDerecho, estimadoDerecho);
    dejo(estadisticas, estimoEstadisticas, estimadoEstadisticas);
}

} // namespace

bool OfrezcoEstimarDerechos(const VectorGastos &gastos)
{
    // The size test comes first because positions 3 and 4 are read next; CostoOrden relies on it
    // too before estimating.
    return gastos.size() > kEstadisticas &&
           (gastos[kDerecho].totalML == 0 || gastos[kEstadisticas].totalML == 0);
}

QString PreguntaEstimoDerechos()
{
    return QStringLiteral("Desea calcular los Derechos Aduaneros y Estadísticas ?\r\n\r\n"
                          "Si elige SI le permitira simular los gastos de dichos conceptos\r\n"
                          "los valores calculados quedaran en la columna Adicional.\r\n"
                          "Cuando tenga los valores definitivos ingreselos y vuelva realizar\r\n"
                          "este calculo para obtener el costo real de los articulos.");
}

TotalesOrden CostoOrden(VectorGastos &gastos, VectorArticulos &articulos, double cotizacion1,
                        double cotizacion2, bool estimoDerechos)
{
    const double r1 = cotizacion1;
    const double r2 = cotizacion2;
    if (estimoDerechos && OfrezcoEstimarDerechos(gastos))
        estimoDerechosYEstadisticas(gastos, articulos, r1, r2);

    // The bases the concepts are spread by, unrounded.
    double fob = 0;
    std::array<double, 4> atribuibles{};
    double derechos = 0;
    double estadisticas = 0;
    for (ArticuloImportacion &a : articulos) {
        if (a.Vacio())
            continue;
        a.total = Redondeo(a.cantidadARecibir * a.precio, Clase::ImportesImp);
        fob += a.total;
        for (std::size_t v = 0; v < atribuibles.size(); ++v)
            atribuibles[v] += a.valorAtribuible[v];
        derechos += a.total * a.derecho / 100;
        estadisticas += a.total * a.estadistica / 100;
    }

    for (GastoImportacion &g : gastos) {
        // In foreign currency: a FOB of 1000 at 5 percent and a first rate of 1.5 gives 75. The
        // local amount is taken from this unrounded figure.
        const double parte = fob * g.porcentaje / 100 * r1;
        g.calculadoME = Redondeo(parte, Clase::ImportesME);
        g.totalME = Redondeo(g.calculadoME + g.adicionalME, Clase::ImportesME);
        g.calculadoML = Redondeo(parte * r2, Clase::Importes);
        g.totalML = Redondeo(g.calculadoML + g.adicionalML, Clase::Importes);
    }

    for (ArticuloImportacion &a : articulos) {
        // Cleared before the empty test, so an empty row keeps no earlier cost.
        a.calculado = 0;
        if (a.Vacio())
            continue;
        double costo = a.total;
        for (std::size_t c = 0; c < gastos.size(); ++c) {
            const GastoImportacion &g = gastos[c];
            const QString &atributo = g.atributo;
            // The length test is needed because the comparison is by text, where "15" also falls
            // between "1" and "5".
            if (g.distribuible != QLatin1String("S") || atributo.size() != 1 ||
                atributo < QLatin1String("1") || atributo > QLatin1String("5"))
                continue;
            const int base = atributo.toInt();
            double parte = a.total;
            double todo = fob;
            // Attributes "2" to "5" read slots 0 to 3, for duty and statistics as well; "1" means
            // FOB, except that those two go by the items' own rates.
            if (base > 1) {
                parte = a.valorAtribuible[static_cast<std::size_t>(base - 2)];
                todo = atribuibles[static_cast<std::size_t>(base - 2)];
            } else if (c == kDerecho) {
                parte = a.total * a.derecho / 100;
                todo = derechos;
            } else if (c == kEstadisticas) {
                parte = a.total * a.estadistica / 100;
                todo = estadisticas;
            }
            // Dividing by the first rate returns to the order's currency: an item with 400 of 1000
            // takes 30 of a 75 total, which at 1.5 adds 20.
            costo += dividido(g.totalME * dividido(parte, todo), r1);
        }
        a.calculado = Redondeo(costo, Clase::ImportesImp);
        CalculoCostoItem(a);
    }
    return {TotalizoItems(articulos), TotalizoGastos(gastos)};
}

} // namespace RutinasImportacion
