#include "CorridaExclusiva.h"

#include "CerrojoDeArchivo.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QSet>
#include <QSqlDatabase>

namespace CorridaExclusiva {

namespace {

// A mark's second key among the advisory locks is the company's schema, since an advisory lock
// spans the whole database and several companies may share one.

// The connections of this program whose run holds the mark.
QSet<QString> &conexionesConMarca()
{
    static QSet<QString> conexiones;
    return conexiones;
}

} // namespace

Marca::Marca(clsConexion &cn, const QString &titulo, const Clase &clase)
    : m_cn(cn), m_clase(clase), m_conexion(cn.ConexionActiva().connectionName() + QLatin1Char('#') +
                                           QString::number(clase.clave))
{
    m_servidor = Dialecto::Motor(cn.TipoDeBase) == QLatin1String("POSTGRESQL");
    if (conexionesConMarca().contains(m_conexion)) {
        // This workstation's own run holds it: the lock would be taken again without a word.
    } else if (m_servidor) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT pg_try_advisory_lock(?, hashtext(current_schema()))"),
            {clase.clave}, 0, 0, cn);
        m_tomada = rst.Abierto() && !rst.Eof() && rst.Fields(0).toBool();
    } else {
        // A run may last longer than any age: only a process that has gone leaves it.
        m_archivo = CerrojoDeArchivo::Tomo(cn.ConexionActiva().databaseName() +
                                           QLatin1String(clase.archivo));
        m_tomada = m_archivo != nullptr;
    }
    if (m_tomada)
        conexionesConMarca().insert(m_conexion);
    else
        Dialogos::MsgBox(clase.ocupada, Dialogos::Icono::Exclamacion, titulo);
}

Marca::~Marca()
{
    if (!m_tomada)
        return;
    conexionesConMarca().remove(m_conexion);
    if (m_servidor) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT pg_advisory_unlock(?, hashtext(current_schema()))"),
            {m_clase.clave}, 0, 0, m_cn);
    }
}

} // namespace CorridaExclusiva
