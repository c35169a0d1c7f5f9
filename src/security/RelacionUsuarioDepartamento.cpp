/*
 * Keeps the sectors linked to a user and department pair, one RUDITEMS row per sector. For an
 * edit, the caller gets a FilasHijas from Filas, loads it with Leo and hands the same object to
 * Grabo, which writes the new list through it. Sectores is the plain query for readers that will
 * not save, and Elimino removes the whole pair. Both writing functions leave an audit entry under
 * "UD".
 */
#include "RelacionUsuarioDepartamento.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

namespace {

const QString kTablaRelacion = QStringLiteral("RUDITEMS");

// Removes all sectors of the pair at once. It opens no transaction itself; Elimino does that
// around it.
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
    // A recordset that did not open ends the loop at once, so an empty list can mean a failed
    // query as well as a pair without sectors.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        sectores << rst.Texto(QStringLiteral("SECTOR")).trimmed();
    return sectores;
}

FilasHijas Filas()
{
    // The key values passed in Leo and Grabo must follow this column order, user and then
    // department. SECTOR is the single value column, which is why Leo takes value 0 of each row.
    return FilasHijas(kTablaRelacion,
                      {{QStringLiteral("USUARIO")}, {QStringLiteral("DEPARTAMENTO")}},
                      {{QStringLiteral("SECTOR")}});
}

QStringList Leo(FilasHijas &leidas, const QString &usuario, const QString &departamento)
{
    leidas.Leo(Gestion(),
               {RutinasBaseDatos::ValorTexto(usuario), RutinasBaseDatos::ValorTexto(departamento)});
    QStringList sectores;
    for (const FilasHijas::Fila &f : leidas.Leidas())
        sectores << f.value(0).toString().trimmed();
    return sectores;
}

GrabacionRegistro::Resultado Grabo(const QString &usuario, const QString &departamento,
                                   const QStringList &sectores, const QString &operacion,
                                   FilasHijas &leidas)
{
    QList<FilasHijas::Fila> filas;
    // Sectors are cut to five characters, so "ABCDEF" is written as "ABCDE".
    for (const QString &sector : sectores)
        filas.append({RutinasBaseDatos::ValorTexto(sector.left(5))});
    GrabacionRegistro grabacion(Gestion(),
                                QStringLiteral("la Relación del Usuario ") + usuario +
                                    QStringLiteral(" con el Departamento ") + departamento,
                                QStringLiteral("Relación Usuario/Departamento"));
    grabacion.Sigo(leidas);
    // If the transaction did not start, the write is skipped and Termino receives false.
    const GrabacionRegistro::Resultado resultado = grabacion.Termino(
        grabacion.Iniciada() && leidas.Grabo(Gestion(),
                                             {RutinasBaseDatos::ValorTexto(usuario),
                                              RutinasBaseDatos::ValorTexto(departamento)},
                                             filas, QStringLiteral("Grabando Relacion")));
    // The audit entry is made only once the save has succeeded, with the operation code the caller
    // gave.
    if (resultado)
        RutinasSarvel::GraboAuditoria(QStringLiteral("UD"), operacion, usuario + departamento, {},
                                      kTablaRelacion);
    return resultado;
}

bool Elimino(const QString &usuario, const QString &departamento)
{
    Transaccion transaccion(Gestion());
    if (!transaccion.Iniciada())
        return false;
    // Here the audit call comes before the delete, inside the open transaction, whereas Grabo
    // makes it after the result is known.
    RutinasSarvel::GraboAuditoria(QStringLiteral("UD"), QStringLiteral("E"), usuario + departamento,
                                  {}, kTablaRelacion);
    // The commit is reached only when the delete succeeded; a failure of either gives false.
    return borroRelacion(usuario, departamento) && transaccion.commit();
}

} // namespace RelacionUsuarioDepartamento
