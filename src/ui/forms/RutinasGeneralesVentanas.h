#pragma once

#include <QList>
#include <QString>

#include <utility>

class EditFecha;
class QCloseEvent;
class QPushButton;
class QTabWidget;
class QWidget;

// Where windows stand and what they share: their positions per user, the main window's pop-up
// menu of list windows, the preparation every window loads with, and a wait that lets windows
// answer.
namespace RutinasGenerales {

// Installs the preparation of every window (FormateoControles and the keyboard behaviour,
// PreparoTeclado) into the standard load, RutinasGenerales::InicializoFormulario. Called once
// at start-up, before the first window loads.
void InstaloComportamientoVentanas();

// Places the window at the top instead of the centre (a child window at the top of the main
// window's area, any other 660 twips below the main window's top, centred across it), then
// formats its controls; for the find and filter dialogs.
void UbicoFormularioArriba(QWidget *ventana);

// Keeps and restores a window's place for the logged-in user, under a section made of the
// window's text and the user's name: "Left" and "Top", and "Width" and "Height" when its size
// can change, in twips. Nothing is kept for an empty text nor while the window is minimised or
// maximised; values not above 0 are not applied.
void GraboPosicionVentana(QWidget *ventana, const QString &texto);
void LeoPosicionVentana(QWidget *ventana, const QString &texto);

// Puts the main window's pop-up menu of list windows back as it was designed: items 1 to 5
// ("Nuevo", "Eliminar", "Modificar", "Copiar", "Imagenes o Adjuntos") shown, enabled and
// unchecked, item 6 (the separator) hidden, every item a window added removed.
void RestablezcoMenuContextual();
// That menu over a list window's grid, at the pointer: "Eliminar" captioned `eliminar`, it and
// "Modificar" enabled only on a row, "Copiar" and "Imagenes o Adjuntos" hidden, the separator
// shown and the window's own items after it (caption, enabled), which report their position
// from 7 on. The code of the item chosen, empty when none; the menu is restored once closed.
QString MenuDeLista(const QString &eliminar, bool conFila,
                    const QList<std::pair<QString, bool>> &propios);

// Closes the window: the frame of the main window's area that holds it, or the window itself.
void CierroVentana(QWidget &ventana);
// The list tab of a window of dated records, added to its tabs: the date range "D&esde" and
// "&Hasta" (TXTDesde, TXTHasta) with the window's "&Cancelar" (CMDCancelar, its way out) in one
// row over the list's grid, which takes the rest of the page.
struct PestanaLista
{
    EditFecha *desde = nullptr;
    EditFecha *hasta = nullptr;
    QPushButton *cancelar = nullptr;
};
PestanaLista ArmoPestanaLista(QTabWidget &pestanias, const QString &titulo, QWidget &grilla);

// The own exit of a window of a list and its record tabs ("&Cancelar" of the list, Esc there):
// it closes the window only from the list tab; while it closes, `cerrando` tells the window's
// close event that the close is its own.
void CierroDesdeLaLista(QWidget &ventana, const QTabWidget &pestanias, bool &cerrando);
// The close box of such a window: it closes it from the list with no operation under way
// (`sinOperacion`), as "&Cancelar" would, or when the window's own exit is closing it; any other
// close is refused.
void AlCerrarDesdeLaLista(QCloseEvent &evento, const QTabWidget &pestanias, bool cerrando,
                          bool sinOperacion);

// Waits the seconds, letting pending events run; measured on a clock that a change of day or
// of the time of day does not move.
void EsperoSegundos(qint16 segundos);

} // namespace RutinasGenerales
