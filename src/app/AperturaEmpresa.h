#pragma once

#include <functional>

class clsConexion;
class QString;

namespace BaseIni {
struct Configuracion;
}

// Opening a company: from a company chosen by the user to a company open for a logged-in user.
namespace ConstantesInicio {

// Opens the company named by EmpresaActual in DirectorioEmpresaActual: the previous user logged
// out, the databases opened and the company's tables loaded, the login, then the main window
// prepared for that user. Success shows as a logged-in user.
void AbroEmpresa();

// Configures and opens the four connections from the company's base ini and runs the loaders.
// A failure has been reported and the program ended; False then, which a caller only sees when
// the end of the program has been replaced (in tests).
bool AbroBasesDeDatos();

// The company's two connections (ConexionGestion, ConexionGestionData) configured from its
// base ini and opened, the tables the database lacks added. A failure has been reported and
// the program ended; False then, as above.
bool AbroConexionesEmpresa(const BaseIni::Configuracion &c);

// Opens, on a connection of a window's own, the company database of the company in that folder
// as its base ini says, configured as the main connection is; the open company is not touched.
// False when the base ini names no engine or the database does not open (both reported).
bool AbroBaseDeCarpeta(clsConexion &cn, const QString &carpeta);

// What every login leaves ready for its user (the first 8 characters of the profile): the
// workstation's last user, the connections' application user, the user's background colour
// and the menus by the user's rights.
void PreparoSesion(const QString &usuario);

// The installation's menu items and its step at company open live in a later folder, which
// installs them here: the items of the company being left are removed before the next one is
// opened, the new company's added once its general data are loaded, and the step runs last.
struct HooksModificaciones
{
    std::function<void()> quitoMenus;
    std::function<void()> agregoMenus;
    std::function<void()> alAbrirEmpresa;
};
void InstaloModificaciones(HooksModificaciones hooks);

// The electronic vouchers live in a later folder too: their step at company open (the
// authorisations a workstation obtained and could not write to its log before it stopped)
// runs once the general data are loaded. An empty function removes it.
void InstaloAperturaFiscal(std::function<void()> paso);

} // namespace ConstantesInicio

namespace RutinasDorsel {

// Decides password control from the users file's header and logs a user in: Encontrado tells
// whether somebody is logged in, PerfilUsuario then holds the profile.
void InicioSesion();

} // namespace RutinasDorsel
