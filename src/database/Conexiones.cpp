/*
 * Holds the program's connections and a list of where each one is kept, so that closing and
 * releasing can reach them all. Creating the four also adds them to that list, and every addition
 * registers the release routine with Sistema.
 */
#include "Conexiones.h"

#include "Sistema.h"

#include <algorithm>
#include <utility>
#include <vector>

std::unique_ptr<clsConexion> ConexionGestion;
std::unique_ptr<clsConexion> ConexionGestionData;
std::unique_ptr<clsConexion> ConexionContabilidad;
std::unique_ptr<clsConexion> ConexionContabilidadData;
QString ModoOperacion;

ModoConsultaSQL::ModoConsultaSQL()
    : m_anterior(std::exchange(ModoOperacion, QStringLiteral("ConsultaSQL")))
{
}

ModoConsultaSQL::~ModoConsultaSQL()
{
    ModoOperacion = m_anterior;
}

namespace ConstantesInicio {

namespace {

std::vector<std::unique_ptr<clsConexion> *> &delPrograma()
{
    // The list keeps the addresses of the owning pointers, not of the connections, so a connection
    // replaced later is still found. Each pointer added must outlive the release at the end.
    static std::vector<std::unique_ptr<clsConexion> *> conexiones;
    return conexiones;
}

void liberoConexiones()
{
    CierroTodasLasConexiones();
    for (std::unique_ptr<clsConexion> *cn : delPrograma())
        cn->reset();
}

} // namespace

void AgregoConexion(std::unique_ptr<clsConexion> &conexion)
{
    std::vector<std::unique_ptr<clsConexion> *> &conexiones = delPrograma();
    // Adding the same pointer twice, as a second CreoConexiones would, leaves one entry.
    if (std::find(conexiones.begin(), conexiones.end(), &conexion) == conexiones.end())
        conexiones.push_back(&conexion);
    Sistema::LiberoAlTerminar(&liberoConexiones);
}

void CreoConexiones()
{
    const auto creo = [](std::unique_ptr<clsConexion> &cn, const QString &nombre) {
        cn = std::make_unique<clsConexion>();
        cn->Nombre = nombre;
    };
    creo(ConexionGestion, QStringLiteral("Gestión"));
    creo(ConexionGestionData, QStringLiteral("Gestion"));
    creo(ConexionContabilidad, QStringLiteral("Contabilidad"));
    creo(ConexionContabilidadData, QStringLiteral("Contabilidad"));
    for (auto *cn :
         {&ConexionGestion, &ConexionGestionData, &ConexionContabilidad, &ConexionContabilidadData})
        AgregoConexion(*cn);
}

void CierroConexiones()
{
    for (auto *cn :
         {&ConexionGestion, &ConexionGestionData, &ConexionContabilidad, &ConexionContabilidadData})
        if (*cn)
            (*cn)->CloseDB();
}

void CierroTodasLasConexiones()
{
    for (std::unique_ptr<clsConexion> *cn : delPrograma())
        if (*cn)
            (*cn)->CloseDB();
}

} // namespace ConstantesInicio
