#pragma once

#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

// What Enter does on a window's control: the focus moves on (the field passed its check),
// stays (the window did what Enter means there, or the check failed), or the control handles
// the key itself (a grid, a text of several lines).
enum class EfectoEnter { Siguiente, Queda, DelControl };

// A window that checks the field Enter leaves, or gives Enter a meaning of its own on some
// fields; the keyboard behaviour that every window is prepared with asks it first.
class VentanaConEnter
{
public:
    virtual ~VentanaConEnter() = default;
    virtual EfectoEnter AlEnter(QWidget *control) = 0;
};

// What every window does as it loads, and the warnings shown while the administrator has locked
// the entry to the system.
namespace RutinasGenerales {

// The standard first step of a window's load: the system-lock check, then the window centred
// (a child window in the main window's client area, any other over its parent window, or the
// screen when it has none), by the size its layout asks for when it was given none, then the
// installed preparation. The caller goes on with its own load.
void InicializoFormulario(QWidget *ventana);

// The preparation that the interface folder gives every window (the formatting of its controls
// and its keyboard behaviour), installed once at start-up. Windows that skip the rest of the
// standard load (the password prompt, which the lock check itself opens) call PreparoVentana;
// until something is installed it does nothing.
void InstaloPreparacion(std::function<void(QWidget *)> preparacion);
void PreparoVentana(QWidget *ventana);

// Whether the event is a press of Enter (of either key), which the windows handle themselves.
bool EsEnter(const QEvent *evento);

// Moves the focus to the window's next control, as a Tab key would (to the previous one, as
// Shift and Tab, when asked), skipping hidden and disabled controls and wrapping around.
void PasoSiguienteControl(QWidget *ventana, bool haciaAtras = false);

// The keys of an entry dialog: Enter moves to its next control, Escape runs `cancelo`. True when
// the key was one of them; the dialog lets any other go on.
bool TeclaDeCarga(QWidget *dialogo, const QKeyEvent *evento, const std::function<void()> &cancelo);

// While the users file's system-lock flag is on, warns the logged-in user (never ADMIN) at
// every window load, and from the fourth warning on asks for the administrator's password
// (the prompt in mode "I") until it is given. Nothing happens without password control or
// while nobody is logged in; the first load after the lock is lifted starts the count over.
// The first text parameter that the loading window was handed is kept across the prompt.
void ControloBloqueoSistema();

} // namespace RutinasGenerales
