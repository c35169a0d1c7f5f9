#include "ResumenArchivos.h"

#include "NumerosYParametros.h"

#include <QFileInfo>

bool ResumenArchivos::Agrego(const QString &ruta, const QString &descripcion, qint32 registros)
{
    if (m_archivos.size() >= kMaximo)
        return false;
    m_archivos.push_back({QFileInfo(ruta).fileName(), descripcion, registros});
    return true;
}

void ResumenArchivos::LlenoParametros() const
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    RutinasGenerales::LimpioParametros();
    std::size_t k = 1;
    for (const Archivo &a : m_archivos) {
        ParametrosTexto[k] = a.nombre;
        ParametrosTexto[k + kMaximo] = a.descripcion;
        ParametrosEntero[k] = a.registros;
        ++k;
    }
}
