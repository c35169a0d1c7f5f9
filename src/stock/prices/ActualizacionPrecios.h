#pragma once

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The bulk update of one price of a range of articles, apart from its window: a price list (the
// general prices, customer "0", or one customer's) or one of four price fields of the article,
// computed from a base price of the same article by a percentage, the article's own margin or a
// fixed amount, and rounded to the company's price step. The automatic run writes the whole
// range in one transaction; the manual run hands pages of 19 articles for review and writes each
// accepted page in a transaction of its own. Codes and amounts reach SQL as bound values.
namespace ActualizacionPrecios {

struct Parametros
{
    QString articuloDesde;
    QString articuloHasta; // completed with "z" to the code length
    QString proveedorDesde;
    QString proveedorHasta;
    QString marcaDesde;
    QString marcaHasta;
    QString origenDesde;
    QString origenHasta;
    // One-character article list codes; empty: every article.
    QString codigosListas;
    // A price list of family 20, or "A" to "D" for the article's price fields.
    QString lista;
    // A price list, or "A" to "G" for the article's prices and costs.
    QString base;
    QChar forma = QLatin1Char('P'); // "M" margin, "P" percentage, "I" fixed amount
    double valor = 0;               // the percentage or the amount
    QString cliente;                // empty: the general prices
    bool generar = false;
    QDate fecha; // the run's date, for the exchange rate and the rows' last update
};

// Whether the code names one of the article's price fields rather than a price list.
bool EsCampoArticulo(const QString &codigo);

// What the percentage ("P": up to 3 integer digits and 6 decimals) or the amount ("I": up to 12
// integer digits and the price decimals) may hold, as the window's box takes it.
QRegularExpression PatronValor(QChar forma, int decimalesPrecio);
// The percentage or the amount as typed; nothing when it holds anything else.
std::optional<double> LeoValor(const QString &texto, QChar forma, int decimalesPrecio);

// The price rounded up ("+") or down to a whole number of steps, then to the decimals; a step
// of 0 is one unit of the last decimal.
double RedondeoPaso(double precio, double paso, const QString &direccion, int decimales);

// What the run tells its window.
struct Avisos
{
    std::function<void(const QString &articulo, const QString &descripcion)> progreso;
    std::function<bool()> cancelacionPedida;
    std::function<bool()> confirmoCancelacion;
};

// One row of a manual page.
struct Fila
{
    QString articulo;
    QString descripcion;
    QString moneda;        // "L" or "E"
    QString incluyeImp;    // "S" or "N"
    QString actualizacion; // the row's previous update, "DD/MM/YYYY"
    double anterior = 0;
    double nuevo = 0; // what the user may correct before accepting
    // The price to update as the page read it: whether its list row was there, its price and
    // currency. The page writes the row only while it is still so.
    bool existia = false;
    double leido = 0;
    QString monedaLeida;
};

inline constexpr int kFilasPorPagina = 19;

// The automatic run: true when it was committed ("Proceso Terminado"); false when a statement
// failed or the run was cancelled, and nothing of it stays ("Proceso Interrumpido").
bool Automatica(const Parametros &p, const Avisos &avisos = {});

// The manual run: each page (19 rows, and the last one) goes to `pagina`, which shows it, lets
// the user correct the new prices and answers false to end the run. Accepted pages are written
// by the caller through GrabarPagina.
void Manual(const Parametros &p, const std::function<bool(std::vector<Fila> &)> &pagina,
            const Avisos &avisos = {});

// Writes an accepted page in one transaction: true when committed; false when a statement failed
// and the whole page was rolled back. A row whose price another workstation changed, added or
// removed since the page was read is not written (the user's price was decided over the one
// shown, and is the very value the other changed): its article goes to `cambiadas`.
bool GrabarPagina(const Parametros &p, const std::vector<Fila> &filas, QStringList &cambiadas);

} // namespace ActualizacionPrecios
