#pragma once

#include "Conexiones.h"
#include "RutinasBaseDatos.h"

namespace RutinasBaseDatos {

// AbroRecordset on the company connection with its own cursor settings: whether it has rows.
inline bool AbroRecordsetGestion(Recordset &rst, const QString &sentencia,
                                 const QVariantList &valores)
{
    clsConexion &cn = Gestion();
    return AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0;
}

} // namespace RutinasBaseDatos
