#pragma once

// What the interface folder puts in place when the program starts, before the main window is
// built: the preparation of every window (its controls' formatting and its keyboard) and the
// main window's check of the regional settings; the columns its lookups read of other folders'
// tables.
void RegistroInterfaz();
