#pragma once

#include <QString>

#include <functional>

class BrowseGrid;
class QPushButton;
class QTabWidget;
class QWidget;
struct EstadoGrilla;
namespace RutinasGrilla {
class ConsultaRapida;
} // namespace RutinasGrilla

// What the list windows with a grid tab and a properties tab share: their layout, the way back
// from an entry to the list, and the list operations of the grid's keys.
namespace VentanaLista {

// The grid on the first tab under its caption, the header and data panels one over the other on
// the "&Propiedades" tab, and the accept and cancel buttons under the tabs, at the right.
void Armo(QWidget &ventana, QTabWidget &tabs, QWidget &grilla, const QString &tituloGrilla,
          QWidget &cabeza, QWidget &datos, QPushButton &aceptar, QPushButton &cancelar);

// Back to the list after an entry: nothing to accept, both panels off, the grid's tab enabled
// and shown, its rows read again.
void VuelvoAGrilla(QTabWidget &tabs, QWidget &cabeza, QWidget &datos, QPushButton &aceptar,
                   EstadoGrilla &estado);

// The panels of an entry: its key being typed (`enClave`: the header open, the data and Accept
// closed), or its data (the header closed, the data and Accept open).
void Paneles(QWidget &cabeza, QWidget &datos, QPushButton &aceptar, bool enClave);
// "&Cancelar" of a list window with a quick lookup: the lookup's list, when shown, closes;
// otherwise from the list the window closes, and from an entry `vuelvo` goes back to the list.
void Cancelo(QWidget &ventana, QTabWidget &tabs, RutinasGrilla::ConsultaRapida &consulta,
             const std::function<void()> &vuelvo);
// An entry begun from the list: the properties tab shown, the grid's locked, the panels as
// Paneles sets them.
void Entrada(QTabWidget &tabs, QWidget &cabeza, QWidget &datos, QPushButton &aceptar, bool enClave);
// Tells that the row the grid shows was deleted by another workstation since it was read
// (`registro` names it: "el Despacho/Partida"), titled as the window.
void AvisoFilaEliminada(const QString &registro, const QWidget &ventana);

// The operation of a key pressed on the grid: Enter "M", Insert "N", Delete "E"; empty for any
// other key.
QString OperacionDeTecla(int tecla);

// The grid's mouse and selection events: a double click runs "M", a row change "V" while the
// grid's tab is enabled, a right click with Shift opens the grid toolkit's menu and one
// without runs `menu` (when given).
void ConectoGrilla(QWidget &ventana, QTabWidget &tabs, EstadoGrilla &estado,
                   std::function<void(const QString &)> procesar, std::function<void()> menu = {});

} // namespace VentanaLista
