#pragma once

class ArregloLineas;
class Grilla;

// The jurisdiction grid of the customer and supplier windows, over their provinces array.
namespace RutinasDorsel {

// Makes the grid column a list of the gross-income situations.
void CargoSituacionesIIBB(Grilla &grilla, int columna);
// The footers: how many provinces apply, and the sum of their coefficients.
void TotalizoProvincias(Grilla &grilla, const ArregloLineas &provincias);

} // namespace RutinasDorsel
