#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// What the statistics of both sides share, without a window: the period key of a date, the
// grouping key each statistic letter builds from a voucher or an item, the values a value code
// names, and the formulas of a definition. A statistic is its side ("V" sales, "C" purchases),
// its periodicity and its letter; ESTADIST keeps five running sums per statistic, period and key.
namespace Estadisticas {

// The kinds of record the statistics are built from.
enum class Origen { ComprobanteCliente, ComprobanteProveedor, Item };

// "YYYYPPSS": the year, then two parts that depend on the periodicity ("D", "W", "Q", "M", "T",
// "S", "A"), so that the keys of one periodicity sort as texts in time order. Empty for an
// invalid date or an unknown periodicity.
QString ClavePeriodo(const QDate &fecha, QChar periodicidad);

// The texts a grouping key is made of, as the record gives them; the party and the article
// already padded to their code lengths.
struct Componentes
{
    QString parte, vendedor, condicion, codigo, tipo;
    QString provincia, codigoPostal, provinciaEntrega, codigoPostalEntrega;
    QString sucursal; // the first 4 characters of the number
    QString articulo, deposito, tipoArticulo, marca, auxiliarArticulo, presentacion;
    QString auxiliarComprobante; // customer vouchers only
};

// The key of the letter for the record, right-trimmed as it is stored; nothing when the letter
// has no key for that kind of record (or, for "Z", for that installation), and the record is
// then left out of the statistic. `ventas` tells a sales item from a purchase one.
std::optional<QString> ClaveAgrupacion(QChar letra, Origen origen, bool ventas,
                                       const Componentes &c, const QString &instalacion);

// The values of a record, 1 to 30 by the place of their code in kCodigosValor; place 0 is the
// value of a blank code, always 0.
inline constexpr QLatin1StringView kCodigosValor("123456789ABCDEFGHIJKLMNOPQRSTU");
using Valores = std::array<double, 31>;

// The place of a value code; 0 for a blank code or one that names no value.
int IndiceValor(QChar codigo);

// The number in a column of the record; one that does not read as a number is 0.
using Columna = std::function<double(const QString &nombre)>;

struct ReglasValores
{
    bool diferenciaPrecio = false; // a price-difference note: no quantities nor costs
    bool paisZ = false;            // the net values lose their VAT
    int decimalesImporte = 2;      // of the costs in local currency
};

// The values of a voucher or an item from its columns: the counter 1, the quantities (items
// only), the local and foreign amounts and, for items, the costs of the units.
Valores ValoresDe(Origen origen, const Columna &columna, const ReglasValores &reglas);

// A formula of a definition, as its row keeps it: result, operands and operation, and whether
// it is worked out again on the totals.
struct Formula
{
    int resultado = 0, operando1 = 0, operando2 = 0;
    QChar operacion = u' ';
    bool porTotales = false;
};
using Formulas = std::array<Formula, 5>;

// The five formulas of the definition's row 3 (5 characters each).
Formulas LeoFormulas(const QString &fila);
// The formulas in order over the five values (1-based fields), each seeing the results of the
// ones before; the first that names a field outside 1 to 5 ends them. On totals only those
// marked for totals are worked out, so that a ratio is the ratio of the sums.
void AplicoFormulas(std::array<double, 5> &valores, const Formulas &formulas, bool totales);

} // namespace Estadisticas
