#pragma once

#include <QString>
#include <QVariantList>

#include <vector>

// What the article window's browse decides apart from its widgets: the where part of a range of
// article numbers, and which items of its pop-up menu are offered for the current row.
namespace NavegacionArticulos {

// The where part and its bound values: a lower bound when "Desde" is given; an upper bound when
// "Hasta" completed with "z" to the full code length is not all "z" (a partial code takes every
// number that begins with it); with the exclusion, only articles without a disabling date. The
// column of the number may be named as a statement of several tables needs it.
struct Where
{
    QString texto;
    QVariantList valores;
};
Where WhereRango(const QString &desde, const QString &hasta, int largoCodigo, bool excluir,
                 const QString &columna = QStringLiteral("NUMERO"));

// Whether the user's option string bars the operation at the position (from 1).
bool Barrada(const QString &opciones, int posicion);

// The current row as the menu sees it.
struct FilaActual
{
    QString numero; // trimmed; empty for no row
    bool existe = false;
    QString despacho;
    QString partida;
};
struct ItemMenu
{
    QString texto;
    bool visible = true;
    bool habilitado = true;
};
// The nine items, in order: the five of every list window, "Renumerar", a separator,
// "Eliminación Incondicional" (not in country "P") and "Asignar Despacho/Partida" (disabled
// while its dialog does not exist here).
std::vector<ItemMenu> ItemsMenu(const FilaActual &fila, const QString &opciones,
                                const QString &pais);
// The operation of an item (from 1): "N", "E", "M", "C", "I" for the first five, otherwise its
// number as text; empty for none.
QString OperacionDeItem(int item);

} // namespace NavegacionArticulos
