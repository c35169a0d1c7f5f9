#pragma once

#include "clsConexion.h"

#include <QString>

#include <memory>

// What the consolidator keeps for its whole run. The company's two connections ("Gestión" and
// "Gestion") are the program's ConexionGestion and ConexionGestionData, so that the shared
// routines read the opened company as they do in the main program; these two are its own.
namespace Consolidador {

// The intermediate database, "Temporaria".
extern std::unique_ptr<clsConexion> ConexionTemporaria;
// The model company's database, "Modelo".
extern std::unique_ptr<clsConexion> ConexionModelo;

// Folder of the intermediate database; empty until the user chooses one.
extern QString DirectorioTemporaria;

// Creates the four connections in their order (main, data, intermediate, model), named and
// stamped with this program, workstation and user; none is opened.
void CreoConexiones();

// Closes the four connections, ignoring every error.
void CierroConexiones();

} // namespace Consolidador
