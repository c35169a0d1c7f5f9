#pragma once

// The consolidator's start.
namespace Consolidador {

// The program's name among the user's running programs: the lock and socket of its one copy.
inline constexpr char kNombreInstancia[] = "Tmo7Tmo7";

// The tables of the folders the consolidator stands on, described for every company it opens.
void RegistroTablas();

// The windows the consolidator opens by form name.
void RegistroVentanas();

// Everything before the event loop: the described tables, the workstation's services, the
// company-list folder, the four connections (none opened), then the main window, shown
// maximised. False when another copy of the program runs for this user: it has been asked to
// come forward, nothing was shown, and this copy ends.
bool Main();

} // namespace Consolidador
