#pragma once

#include <functional>

class EditFecha;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;
namespace Campos {
class Tabla;
}

// What the entry panels of the customer and supplier account windows do alike.
namespace EntradaCuenta {

// The panel ("PNLEntrada"): its head ("PNLCabeza") over the tabs, "Aceptar" and "Cancelar"
// ("CMDAceptar2", "CMDCancelar2") at the right of its foot; the dates and numbers of its
// fields by the shared conventions, leaving through "Cancelar" spared.
void ArmoPanel(QWidget &ventana, QWidget &panel, QWidget &cabeza, QTabWidget &pestanas,
               QPushButton &aceptar, QPushButton &cancelar, const Campos::Tabla &datos);

// The window's two panels stacked as its layout, one shown at a time: the list ("PNLLista")
// over the entry panel.
void Apilo(QWidget &ventana, QWidget &lista, QWidget &entrada);

// A date field left with digits but no valid date, the focus gone anywhere but to a cancel
// button (`cancela` says which the widget is): once the shared check has said "Fecha inválida", the
// window's own mend of the field (`repongo`) runs, unless the field has gone meanwhile. True
// when the event is a date field's focus-out, which the window lets go on.
bool FechaInvalida(QObject &ventana, QObject *objeto, int tipoEvento,
                   std::function<bool(const QWidget *destino)> cancela,
                   std::function<void(EditFecha &)> repongo);

} // namespace EntradaCuenta
