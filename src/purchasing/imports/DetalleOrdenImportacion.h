#pragma once

#include "ArregloLineas.h"

#include <QString>

class GrillaArreglo;
class QTabWidget;
class QWidget;

// The three read-only detail tabs of an import order version, as the windows that list the
// versions show them under the list: its containers, its items with their totals and its expense
// concepts with theirs, each read when its tab is chosen. Each grid keeps its user layout and the
// toolkit menu under the window's name followed by "/Contenedores", "/Articulos" or "/Gastos".
class DetalleOrdenImportacion final
{
public:
    DetalleOrdenImportacion(QWidget &ventana, const QString &diseno);

    GrillaArreglo *Contenedores() const { return m_contenedores; }
    GrillaArreglo *Articulos() const { return m_articulos; }
    GrillaArreglo *Gastos() const { return m_gastos; }

    // "Co&ntenedores", "A&rtículos" and "&Gastos" after the tabs already there.
    void AgregoPestanias(QTabWidget &pestanias) const;
    // The tab's grid filled with the version's rows: 1 containers, 2 items, 3 expenses; any
    // other tab shows no detail.
    void Cargo(int pestania, const QString &orden, const QString &secuencia,
               const QString &historico);

private:
    // The lines first: each grid is bound to its lines as it is made.
    ArregloLineas m_lineasContenedores, m_lineasArticulos, m_lineasGastos;
    GrillaArreglo *m_contenedores;
    GrillaArreglo *m_articulos;
    GrillaArreglo *m_gastos;
};
