#pragma once

#include <QList>

class ArregloLineas;
class GrillaArreglo;
namespace RutinasGenerales {
struct Empresa;
}

// The company list as the windows that choose from it show it: a read-only grid of names and
// folders over the window's lines, one row chosen at a time, its headings clicked to sort.
namespace GrillaEmpresas {

void Armo(GrillaArreglo &grilla, ArregloLineas &filas);
// The companies into the lines, in the list's order; the window refreshes the grid.
void Lleno(ArregloLineas &filas, const QList<RutinasGenerales::Empresa> &empresas);

} // namespace GrillaEmpresas
