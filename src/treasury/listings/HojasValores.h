#pragma once

#include "PaginasListado.h"
#include "ProyeccionSaldos.h"

#include <QDate>
#include <QString>

#include <array>

// What the values and card coupon listings print alike: their pages' heading (the listing date,
// the currency at the title's margin, a centred line under the title), dates on their lines,
// and the projection's six columns of an analysis type.
namespace HojasValores {

QString Blancos(int n);
// DDMMYY, DD/MM/YY and DD/MM/YYYY; blanks for no date.
QString Corta(const QDate &d);
QString Media(const QDate &d);
QString Larga(const QDate &d);

// The pages of `ancho` columns headed by `moneda` at the title's margin and `bajoTitulo`.
FormaPagina Forma(const QString &moneda, const QString &bajoTitulo, int ancho = 131);

using Columnas = std::array<double, 7>; // from 1
// The analysis type as the projections read it: two digits, "00" taken as "01".
QString Analisis(const QString &analisis);
// Whether the analysis type has its head row.
bool ExisteAnalisis(const QString &analisis);
// The columns of the analysis type, counted from `referencia` as `opciones` say; a 999 is no
// "all the rest" here.
ProyeccionSaldos::Cubetas LeoColumnas(const QString &analisis, const QDate &referencia,
                                      ProyeccionSaldos::OpcionesCubetas opciones = {});
// The amount in the first column whose limit is on or after `vence` (an overdue one in the
// first); none after the last.
Columnas EnColumna(double importe, const QDate &vence, const ProyeccionSaldos::Cubetas &c,
                   int decimales);
// A line of the projection: `izquierda` in 29 columns, then each column's text right-aligned in
// 16 after a blank.
QString Fila(const QString &izquierda, const std::array<QString, 7> &textos);
// The amounts under their columns, blank when zero.
QString Cifras(const QString &izquierda, const Columnas &c, int decimales);
// The columns' titles, and their limit dates ending where the columns end.
QString Titulos(const QString &izquierda, const ProyeccionSaldos::Cubetas &c);
QString Limites(const QString &izquierda, const ProyeccionSaldos::Cubetas &c);

} // namespace HojasValores
