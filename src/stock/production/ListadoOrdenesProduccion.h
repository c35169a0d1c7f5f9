#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The production order listings: the orders with their raw materials by number, emission or
// termination date, the orders by product, their raw materials by article, valued by one of the
// production price bases, and the availability of the raw materials the open orders still
// reserve; each at a level of detail, with totals per order, date, article and in general.
// Widget-free: the window reads its fields into a request and runs it on the opened output.
namespace ListadoOrdenesProduccion {

inline const QString kTitulo = QStringLiteral("Listados de Ordenes de Producción");

// The listing kinds (there is no kind 1).
enum class Tipo {
    Numero = 2,
    Emision = 3,
    Terminacion = 4,
    Producto = 5,
    MateriaPrima = 6,
    Disponibilidad = 7,
};

// The kind's caption, as the window offers it and as the page title ends.
QString Caption(Tipo tipo);
// Whether the kind values its raw materials, lists item rows (the article range is then that of
// the raw materials), and takes the state and quantity options.
bool Valorizado(Tipo tipo);
bool PorMateriaPrima(Tipo tipo);
bool ConOpciones(Tipo tipo);

struct Pedido
{
    Tipo tipo = Tipo::Numero;
    // As typed: an empty lower number is the first, an empty upper one the last.
    QString desdeNumero, hastaNumero;
    QString desdeArticulo, hastaArticulo;
    QDate desde, hasta;
    // The date range on the termination date instead of the emission date (never for kind 3).
    bool porTerminacion = false;
    // 1 the most detailed.
    int nivel = 1;
    // "A" to "H" or a price list's code, with its caption; `indiceCierre` the closing month's
    // index of the updated last purchase ("G").
    QString valorizacion = QStringLiteral("A");
    QString nombreValorizacion;
    double indiceCierre = 0;
    // "S" open orders, "C" closed, "A" both.
    QChar condicion = u'S';
    // The first quantity: what was to be produced (or planned), else what corresponds to the
    // quantity produced.
    bool aProducir = true;
    // The used quantity: since the last partial closing, else accumulated.
    bool parcial = false;
    // Kind 7: the deposits' 2-character codes run together.
    QString depositos;
};

// The run on the opened output, asking `cancelo` before every row; the listing is closed, kept
// only when it printed something and was neither cancelled nor cut short by its output. True
// when it is kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoOrdenesProduccion
