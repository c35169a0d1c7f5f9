#pragma once

#include "ListadoComposiciones.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct RegistroListado;

// The composition listings laid out on the listing output: under a page header that repeats
// the run's options, for each product a header, a line per component with the kind's columns,
// and its totals, with the spreadsheet titles on the first page only.
namespace ImpresionComposiciones {

inline const QString kTitulo = QStringLiteral("Listados de Composiciones");

// The kind's caption, the listing's title.
QString Caption(ListadoComposiciones::Tipo tipo);

struct Pedido
{
    ListadoComposiciones::Opciones opciones;
    // Kind 2: the product range as typed; kinds 3 to 6: the one product in `desde`.
    QString desde, hasta;
    bool salto = false;     // kind 2: each product on a new page
    bool excepcion = false; // kind 3: only the lines short against the minimum
    // The valuation's caption (a price list's name).
    QString nombreValorizacion;
    // The selected deposits' list texts.
    QStringList nombresDepositos;
    QString texto;
    // The order the run writes (kind 4); empty when none.
    QString orden;
    // Kind 4: the size quantities entered for the order.
    std::array<double, 15> talles{};
};

struct Resultado
{
    // What was printed stands: the run reached its end and printed something.
    bool bien = false;
    ListadoComposiciones::Fin fin = ListadoComposiciones::Fin::Terminada;
    // The last product's table, kept for the order the run writes.
    ListadoComposiciones::Explosion ultima;
    QStringList sinUnidades;
};

// The run over the products on the opened output, asking `cancelo` after every composition row
// and before every line; the listing is closed (given up when nothing was printed or the run was
// stopped; kept with what it holds when a table overflowed, the user told).
Resultado Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ImpresionComposiciones
