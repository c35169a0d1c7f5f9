#pragma once

class QEvent;
class QWidget;

// What every window does as it loads, and the warnings shown while the administrator has locked
// the entry to the system.
namespace RutinasGenerales {

// The standard first step of a window's load: the system-lock check, then the window centred
// (a child window in the main window's client area, any other over its parent window, or the
// screen when it has none), by the size its layout asks for when it was given none. The caller
// goes on with its own load.
void InicializoFormulario(QWidget *ventana);

// Whether the event is a press of Enter (of either key), which the windows handle themselves.
bool EsEnter(const QEvent *evento);

// Moves the focus to the window's next control, as a Tab key would.
void PasoSiguienteControl(QWidget *ventana);

// While the users file's system-lock flag is on, warns the logged-in user (never ADMIN) at
// every window load, and from the fourth warning on asks for the administrator's password
// (the prompt in mode "I") until it is given. Nothing happens without password control or
// while nobody is logged in; the first load after the lock is lifted starts the count over.
// The first text parameter that the loading window was handed is kept across the prompt.
void ControloBloqueoSistema();

} // namespace RutinasGenerales
