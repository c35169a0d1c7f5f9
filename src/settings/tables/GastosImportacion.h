#pragma once

#include <QString>

#include <vector>

// The expense concepts of import orders.
namespace RutinasImportacion {

inline constexpr int kConceptos = 40;

// A concept's amounts, ML in local currency and ME in foreign currency: calculated from its
// percentage, additional as typed or estimated, and their total.
struct ImportesConcepto
{
    double calculadoML = 0;
    double adicionalML = 0;
    double totalML = 0;
    double calculadoME = 0;
    double adicionalME = 0;
    double totalME = 0;
};

// One expense concept of an import order: concept "01" is the FOB or CIF value itself, "02" to
// "13" the named concepts, "14" to "40" further expenses.
struct GastoImportacion : ImportesConcepto
{
    QString item;        // "01" to "40"
    QString descripcion; // the default name, or the concept's legend
    // The proration base: "0" none, "1" the items' FOB totals (the duty and statistics by each
    // item's own duty and statistics), "2" to "5" the items' attributable values.
    QString atributo = QStringLiteral("1");
    double porcentaje = 0; // of the order's FOB total
    double sobreTotal = 0; // the local total as a percentage of every concept's
    QString distribuible = QStringLiteral("S"); // "S" spread over the items' costs
    QString observaciones;
    double sobreFob = 0; // the local total as a percentage of concept 01's
};

// The 40 concepts, "01" first, concept n at n - 1.
using VectorGastos = std::vector<GastoImportacion>;

// The 40 concepts with their defaults ("01" at 100 percent, not prorated), each named by its
// legend of the expense-legend family when it has one (its first 20 characters, trimmed; a
// legend of blanks leaves the name empty). Legends of codes outside "01" to "40" are ignored.
VectorGastos CargoGastosImportacion();

} // namespace RutinasImportacion
