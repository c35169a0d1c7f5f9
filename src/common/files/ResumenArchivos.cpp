/*
 * Keeps one row per file, up to kMaximo, and copies them to the shared parameter arrays.
 */
#include "ResumenArchivos.h"

#include "NumerosYParametros.h"

#include <QFileInfo>

bool ResumenArchivos::Agrego(const QString &ruta, const QString &descripcion, qint32 registros,
                             qint32 omitidos)
{
    if (m_archivos.size() >= kMaximo)
        return false;
    m_archivos.push_back({QFileInfo(ruta).fileName(), descripcion, registros, omitidos});
    return true;
}

void ResumenArchivos::LlenoParametros() const
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    RutinasGenerales::LimpioParametros();
    std::size_t k = 1;
    for (const Archivo &a : m_archivos) {
        // Rows count from 1. Descriptions and omitted counts lie kMaximo places further on;
        // Agrego's limit keeps both halves from overlapping.
        ParametrosTexto[k] = a.nombre;
        ParametrosTexto[k + kMaximo] = a.descripcion;
        ParametrosEntero[k] = a.registros;
        ParametrosEntero[k + kMaximo] = a.omitidos;
        ++k;
    }
}
