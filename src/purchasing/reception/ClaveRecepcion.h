#pragma once

#include "Conexiones.h"

#include <QDate>
#include <QString>

namespace Recepcion {

// A new row of a reception's goods voucher (its header or one of its items), as both receptions
// (the goods reception and the import order's) post them: on the company connection, empty,
// with the voucher's key of date, code, number and letter.
template <class Fila>
void EmpiezoFila(Fila &fila, const QDate &fecha, const QString &codigo, const QString &numero,
                 const QString &letra)
{
    fila.setConexionActiva(*ConexionGestion);
    fila.Limpiar();
    fila.setFECEMISION(fecha);
    fila.setCODMOV(codigo);
    fila.setNROCOMP(numero);
    fila.setLETRA(letra);
}

} // namespace Recepcion
