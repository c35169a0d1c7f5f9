/*
 * Supplies reading, existence and a change stamp to record classes keyed by a single NUMERO, whose
 * table and columns come from the derived class.
 */
#include "RegistroParte.h"

#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QDateTime>

#include <utility>

RegistroParte::RegistroParte(QString tabla, QString entidad, std::vector<Columna> columnas)
    : RegistroBase(std::move(tabla), std::move(entidad), std::move(columnas), Sellos{})
{
}

bool RegistroParte::Leer(const QString &IDNumero, bool MensajeInexistente,
                         const QString &poClausula)
{
    return LeerPorClave({IDNumero}, MensajeInexistente, poClausula);
}

bool RegistroParte::Existe(const QString &IDNumero, bool MensajeExistente)
{
    return ExistePorClave({IDNumero}, MensajeExistente);
}

// Writes USRMOD and FECMOD straight to the table without saving the other columns; the values held
// in this object are not updated here. The time is that of the machine running the program, not
// the database server's.
bool RegistroParte::ActualizarFechaUltModificacion(const QString &IDNumero)
{
    return RutinasBaseDatos::EjecutoUnRegistro(
        QStringLiteral("UPDATE ") + tabla() +
            QStringLiteral(" SET USRMOD=?,FECMOD=? WHERE NUMERO = ?"),
        {RutinasBaseDatos::ValorTexto(ConexionActiva()->AppUserLoggin),
         QDateTime::currentDateTime(),
         RutinasBaseDatos::ValorTexto(clavesEfectivas({IDNumero}).value(0))},
        *ConexionActiva(), Titulo(Operacion::Actualizar));
}
