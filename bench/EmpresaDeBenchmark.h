#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"

#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <utility>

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

// A FUNCION of the coded table: 100 blanks with each text written from its position (from 1).
inline QString FilaDeTablas(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
    return f;
}

// The coded rows (key and FUNCION) written on the connection; false at the first that fails.
template <class Filas> bool GraboFilasTablas(clsConexion &cn, const Filas &filas)
{
    for (const auto &[clave, funcion] : filas)
        if (!cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                        QVariantList{QString::fromLatin1(clave), funcion}))
            return false;
    return true;
}

// The program's connections closed, before the application their drivers belong to ends.
inline void CierroConexionesDelPrograma()
{
    ConexionGestion.reset();
    ConexionGestionData.reset();
    ConexionContabilidad.reset();
    ConexionContabilidadData.reset();
}
