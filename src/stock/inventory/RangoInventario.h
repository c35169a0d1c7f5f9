#pragma once

#include "RangoDeCodigos.h"

class QEvent;
class QLineEdit;
class QObject;
class QWidget;

// The article range of the inventory runs ("&Desde", "&Hasta"): a right click on either box
// opens the general lookup over the articles counted in inventory, and a code chosen goes into
// the box and the focus moves on; a code left is completed to the articles' level structure,
// and a double click on "&Hasta" copies "&Desde" (RangoDeCodigos).
class RangoInventario final
{
public:
    RangoInventario(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta, const QWidget &cancelar);

    // Watches the two boxes through the window's event filter: true when the event was taken.
    bool Evento(QObject *objeto, QEvent *evento) { return m_rango.Evento(objeto, evento); }

private:
    RangoDeCodigos m_rango;
};
