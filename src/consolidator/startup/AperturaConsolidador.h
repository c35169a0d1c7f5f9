#pragma once

#include <QString>

class QWidget;

// Choosing and opening the company that the consolidator's steps read and write.
namespace Consolidador {

// "&Seleccionar Empresa": the session in course ended (the user logged out, the four
// connections closed, the steps disabled), the company chosen in the selection window, then
// opened.
void SeleccionoYAbroEmpresa(QWidget *padre);

// Opens the company named by EmpresaActual in DirectorioEmpresaActual: its two connections
// from the base ini's database section, its general data, the login, and for a logged-in user
// the status bar and the step menus. Without a company folder it does nothing; a failure to
// open has been reported and has ended the program; a failed login leaves the connections
// open and the steps disabled.
void AbroEmpresaElegida();

// Whether the open company may be updated: only one whose users file has an administrator
// password, so that every import is made by a user who logged in.
bool PermiteActualizar();

// The step menus for the user logged in (the first 8 characters of the profile): each item as
// the user's options bar it, and "&Actualizar" closed to a company that may not be updated.
// After the login, and again whenever a shared window has the program's menus set anew.
void HabilitoMenusDeLaSesion(const QString &usuario);

// When the main window closes: the user logged out (the exit audited) and the four
// connections closed.
void LiberoConexionesSalida();

} // namespace Consolidador
