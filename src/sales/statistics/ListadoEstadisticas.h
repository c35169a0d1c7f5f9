#pragma once

#include "DefinicionEstadistica.h"

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The listing of one statistic without its window: its rows of a range of periods and keys in
// period and key order, each with its levels, description and five values, totals per key level
// and per period, the formulas marked for totals worked out on the sums, and as much detail as
// asked (1 every row, 2 the level totals, 3 and over fewer levels down to the period totals).
namespace ListadoEstadisticas {

inline const QString kTitulo = QStringLiteral("Listado de Estadísticas");

struct Pedido
{
    QString lado;
    QDate desde, hasta;
    QString desdeClave, hastaClave; // as typed; an empty upper one lists to the end
    int nivel = 1;
};

// The upper key as the listing takes it: trimmed and filled with "z" to the key length.
QString HastaClave(const QString &hasta, int largoClave);

// Prints the listing on the opened output; `cancelo` is asked before each row whether the user
// wants to stop. Ends the output (discarded when nothing was printed or it was cancelled). True
// when it printed anything and ran to its end.
bool Imprimo(RegistroListado &r, const Pedido &p, const DefinicionEstadistica &d,
             const std::function<bool()> &cancelo);

} // namespace ListadoEstadisticas
