#pragma once

#include "CorridaListado.h"

#include <array>

class EditTexto;
class QWidget;

// The party ranges of the listing windows of both sides (number, name, grouping code, seller:
// fields 0 to 7 in pairs): a right click on a number or seller bound opens its look-up and a
// code typed is completed to its levels; a right click on a name or grouping bound opens the
// side's look-up, the name field taking the party's name and the grouping field its code; a
// double click on an upper bound copies the lower one.
namespace CamposPartes {

void Preparo(QWidget &ventana, const std::array<EditTexto *, 8> &campos,
             const CorridaListado::ClaseDeCodigo &partes);

} // namespace CamposPartes
