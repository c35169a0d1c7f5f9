#include "RelacionUsuarioDepartamento.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

namespace {

const QString kTablaRelacion = QStringLiteral("RUDITEMS");

bool borroRelacion(const QString &usuario, const QString &departamento)
{
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("DELETE FROM RUDITEMS WHERE USUARIO=? AND DEPARTAMENTO=?"),
        {RutinasBaseDatos::ValorTexto(usuario), RutinasBaseDatos::ValorTexto(departamento)},
        Gestion(), QStringLiteral("Eliminación Relacion"));
}

} // namespace

namespace RelacionUsuarioDepartamento {

QStringList Sectores(const QString &usuario, const QString &departamento)
{
    QStringList sectores;
    Recordset rst;
    Gestion().OpenRecordset(
        QStringLiteral("SELECT SECTOR FROM RUDITEMS WHERE USUARIO=? AND DEPARTAMENTO=? ORDER BY "
                       "SECTOR"),
        {RutinasBaseDatos::ValorTexto(usuario), RutinasBaseDatos::ValorTexto(departamento)}, rst, 3,
        2);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        sectores << rst.Texto(QStringLiteral("SECTOR")).trimmed();
    return sectores;
}

bool Grabo(const QString &usuario, const QString &departamento, const QStringList &sectores,
           const QString &operacion)
{
    Transaccion transaccion(Gestion());
    if (!transaccion.Iniciada() || !borroRelacion(usuario, departamento))
        return false;
    for (const QString &sector : sectores)
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral(
                    " INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES (?,?,?)"),
                {RutinasBaseDatos::ValorTexto(usuario), RutinasBaseDatos::ValorTexto(departamento),
                 RutinasBaseDatos::ValorTexto(sector.left(5))},
                Gestion(), QStringLiteral("Grabando Relacion")))
            return false;
    if (!transaccion.commit())
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("UD"), operacion, usuario + departamento, {},
                                  kTablaRelacion);
    return true;
}

bool Elimino(const QString &usuario, const QString &departamento)
{
    Transaccion transaccion(Gestion());
    return transaccion.Iniciada() &&
           RutinasSarvel::GraboAuditoria(QStringLiteral("UD"), QStringLiteral("E"),
                                         usuario + departamento, {}, kTablaRelacion) &&
           borroRelacion(usuario, departamento) && transaccion.commit();
}

} // namespace RelacionUsuarioDepartamento
