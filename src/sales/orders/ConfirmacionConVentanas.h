#pragma once

#include "ConfirmacionPedido.h"

class QWidget;

// The orders window's confirmation with its dialogs: the comment dialog, the numbering dialog
// only choosing and the print run, installed as what the document panel's "&Aceptar" runs.
namespace SesionPedidos {

ServiciosConfirmacion ServiciosConVentanas(QWidget *ventana);
void InstaloConfirmacionConVentanas();

} // namespace SesionPedidos
