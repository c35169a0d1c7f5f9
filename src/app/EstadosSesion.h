#pragma once

#include <QString>

// The main window's session states, logging out, and the end of the program.
namespace ConstantesInicio {

enum EstadosSesion { SinEmpresa = 1, Conectado = 2, Desconectado = 3 };

// Puts the File menu, the top menus and the status bar into the state given: 1 no company
// open, 2 a user logged in, 3 logged out by the user's own command with the company still open.
void EstadoSesion(int estado);

// The logged-in user as status panel 2 shows it: the user, and "/" and the profile user when
// the profile names one.
QString TextoPanelUsuario();

// Runs when the main window closes: the user logged out and the connections released.
void FinalizoPrograma();

} // namespace ConstantesInicio

namespace RutinasSarvel {

// Logs the current user out (the exit audited and notified in the company being left) and
// closes the four connections. With nobody logged in it only closes them.
void RegistroEgreso();

} // namespace RutinasSarvel
