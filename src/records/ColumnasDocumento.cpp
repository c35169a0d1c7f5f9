/*
 * Builds the runs of columns that several document tables have in common, so that each table's
 * description is put together from the same pieces. Each function returns a fresh list of campos,
 * which a description joins in order, with Agrego for instance. The order inside a run counts as
 * much as its contents, since records reach their values by column position. Talle guards the
 * index into the per-size columns.
 */
#include "ColumnasDocumento.h"

#include <iterator>
#include <stdexcept>
#include <utility>

namespace ColumnasDocumento {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// Only the name of the last column varies; its place and its width of 15 stay the same. The name
// is read as Latin-1 and copied into the campo, so the pointer need not outlive the call.
std::vector<Campo> DomicilioParte(const char *ingresosBrutos)
{
    return {
        {.nombre = QStringLiteral("DIRECCION"), .largo = 30},
        {.nombre = QStringLiteral("LOCALIDAD"), .largo = 30},
        {.nombre = QStringLiteral("CODPOSTAL"), .largo = 8},
        {.nombre = QStringLiteral("PROVINCIA"), .largo = 2},
        {.nombre = QStringLiteral("PAIS"), .largo = 20},
        {.nombre = QStringLiteral("CUIT"), .largo = 15},
        {.nombre = QLatin1String(ingresosBrutos), .largo = 15},
    };
}

std::vector<Campo> ActualizacionYBonificaciones()
{
    return {
        {.nombre = QStringLiteral("ACTUALIZA"), .tipo = T::Simple},
        {.nombre = QStringLiteral("BONIFICA1"), .tipo = T::Simple},
        {.nombre = QStringLiteral("BONIFICA2"), .tipo = T::Simple},
    };
}

// Three columns have a starting value in a cleared record: the price is not frozen ("N") and both
// currencies are "L". Only the width of ENTREGA depends on the caller.
std::vector<Campo> CondicionesOrden(int entrega)
{
    return {
        {.nombre = QStringLiteral("TRANSPORTE"), .largo = 3},
        {.nombre = QStringLiteral("REFERENCIA"), .largo = 30},
        {.nombre = QStringLiteral("COMENTARIO"), .largo = 60},
        {.nombre = QStringLiteral("CONGELA"), .largo = 1, .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("ENTREGA"), .largo = entrega},
        {.nombre = QStringLiteral("MONEDAINGR"), .largo = 1, .porDefecto = QStringLiteral("L")},
        {.nombre = QStringLiteral("MONEDAEMIS"), .largo = 1, .porDefecto = QStringLiteral("L")},
    };
}

// The stamps are ordinary campos here, so they take positions in the record like any other column.
// FECALTA and FECMOD keep date and time, FECANULACION the date alone.
std::vector<Campo> CotizacionYSellos()
{
    return {
        {.nombre = QStringLiteral("CONGELACOT"), .largo = 1, .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("COTIZACION"), .tipo = T::Doble},
        {.nombre = QStringLiteral("FILLER"), .largo = 100},
        {.nombre = QStringLiteral("FECALTA"), .tipo = T::FechaHora},
        {.nombre = QStringLiteral("USUARIO"), .largo = 8},
        {.nombre = QStringLiteral("FECMOD"), .tipo = T::FechaHora},
        {.nombre = QStringLiteral("USRMOD"), .largo = 8},
        {.nombre = QStringLiteral("USRANULACION"), .largo = 8},
        {.nombre = QStringLiteral("FECANULACION"), .tipo = T::Fecha},
    };
}

// Both columns are tied to one installation and marked A::Fuera instead of the default
// A::ConValores.
std::vector<Campo> RubroYSeccion()
{
    return {
        {.nombre = QStringLiteral("RUBRO"),
         .largo = 10,
         .instalacion = QStringLiteral("NANS"),
         .auditoria = A::Fuera},
        {.nombre = QStringLiteral("SECCION"),
         .largo = 10,
         .instalacion = QStringLiteral("NANS"),
         .auditoria = A::Fuera},
    };
}

// The first four columns belong to SARP and the last to GISP, so the run mixes two installations
// and the condition is carried by each column, not by the list.
std::vector<Campo> GuiaYMovimiento()
{
    return {
        {.nombre = QStringLiteral("NUMEROGUIA"),
         .largo = 20,
         .instalacion = QStringLiteral("SARP"),
         .auditoria = A::Fuera},
        {.nombre = QStringLiteral("FECHAGUIA"),
         .tipo = T::Fecha,
         .instalacion = QStringLiteral("SARP"),
         .auditoria = A::Fuera},
        {.nombre = QStringLiteral("ORIGENGUIA"),
         .largo = 30,
         .instalacion = QStringLiteral("SARP"),
         .auditoria = A::Fuera},
        {.nombre = QStringLiteral("DESTINOGUIA"),
         .largo = 30,
         .instalacion = QStringLiteral("SARP"),
         .auditoria = A::Fuera},
        {.nombre = QStringLiteral("NROMOVMAT"),
         .largo = 20,
         .instalacion = QStringLiteral("GISP"),
         .auditoria = A::Fuera},
    };
}

// `mas` is taken by value, so its strings can be moved out: a temporary costs no copy, and a named
// list passed by the caller is copied first and stays intact. That also makes it valid to pass the
// same list twice.
void Agrego(std::vector<Campo> &campos, std::vector<Campo> mas)
{
    campos.insert(campos.end(), std::make_move_iterator(mas.begin()),
                  std::make_move_iterator(mas.end()));
}

int Talle(int indice)
{
    // 0 and 14 pass, -1 and 15 throw. Without the check, 15 added to the first size's position
    // would land on whichever column follows the sizes. The message spells the range out, so it
    // has to change together with kTalles.
    if (indice < 0 || indice >= kTalles)
        throw std::out_of_range("talle fuera de 0 a 14");
    return indice;
}

} // namespace ColumnasDocumento
