#include "Conexiones.h"

#include <utility>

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
}

void CierroConexiones()
{
    for (auto *cn :
         {&ConexionGestion, &ConexionGestionData, &ConexionContabilidad, &ConexionContabilidadData})
        if (*cn)
            (*cn)->CloseDB();
}

} // namespace ConstantesInicio
