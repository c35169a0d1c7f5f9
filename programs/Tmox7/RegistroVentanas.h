#pragma once

// Registers the windows of every folder that holds windows, each through its own
// `Ventanas<Folder>::Registro`, before the main window is built.
void RegistroVentanas();
