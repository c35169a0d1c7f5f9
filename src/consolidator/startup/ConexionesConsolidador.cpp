/*
 * Holds the intermediate and model connections and completes the program's set of four, stamping
 * them all with the same program, workstation and user.
 */
#include "ConexionesConsolidador.h"

#include "Conexiones.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"

namespace Consolidador {

std::unique_ptr<clsConexion> ConexionTemporaria;
std::unique_ptr<clsConexion> ConexionModelo;
QString DirectorioTemporaria;

void CreoConexiones()
{
    // The shared pair has to exist first, since the loop below dereferences ConexionGestion and
    // ConexionGestionData.
    ConstantesInicio::CreoConexiones();
    ConexionTemporaria = std::make_unique<clsConexion>();
    ConexionTemporaria->Nombre = QStringLiteral("Temporaria");
    ConexionModelo = std::make_unique<clsConexion>();
    ConexionModelo->Nombre = QStringLiteral("Modelo");
    // Joining the shared list is what lets CierroConexiones close these two along with the
    // company's pair, through one call.
    ConstantesInicio::AgregoConexion(ConexionTemporaria);
    ConstantesInicio::AgregoConexion(ConexionModelo);
    const Sistema::Aplicacion aplicacion = Sistema::aplicacionActual();
    const QString computadora = RutinasBaseDatos::NombreComputadora();
    const QString usuario = RutinasBaseDatos::NombreUsuarioRed();
    for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get(),
                            ConexionTemporaria.get(), ConexionModelo.get()}) {
        cn->setAppLlamadora(aplicacion);
        cn->ComputerName = computadora;
        cn->UserName = usuario;
    }
}

void CierroConexiones()
{
    ConstantesInicio::CierroTodasLasConexiones();
}

} // namespace Consolidador
