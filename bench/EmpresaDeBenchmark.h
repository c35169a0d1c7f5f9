#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"

#include <QString>

// The program's two connections on the case's database, opened, with every registered table
// created and the base ini's settings taken from the engine, transactions on; false, with the
// error, when the database cannot be made.
inline bool AbroEmpresaDelMotor(BaseDePrueba &base, QString &error)
{
    ConstantesInicio::CreoConexiones();
    for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()}) {
        base.configuro(*cn);
        cn->MostrarErrores = false;
    }
    DirectorioEmpresaActual = base.carpeta();
    if (!base.lista() || !ConexionGestion->OpenDB() || !ConexionGestionData->OpenDB() ||
        !Esquema::CreoTablasFaltantes(*ConexionGestion)) {
        error = ConexionGestion->ErrDescription();
        return false;
    }
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    return true;
}
