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

// The mark's class among the program's advisory locks ("TMIV" in its bytes); its second key is
// the company's schema, since an advisory lock spans the whole database and several companies
// may share one.
constexpr qint32 kClaveCorrida = 0x544D4956;

// The connections of this program whose run holds the mark.
QSet<QString> &conexionesConMarca()
{
    static QSet<QString> conexiones;
    return conexiones;
}

} // namespace

Marca::Marca(clsConexion &cn, const QString &titulo)
    : m_cn(cn), m_conexion(cn.ConexionActiva().connectionName())
{
    m_servidor = Dialecto::Motor(cn.TipoDeBase) == QLatin1String("POSTGRESQL");
    if (conexionesConMarca().contains(m_conexion)) {
        // This workstation's own run holds it: the lock would be taken again without a word.
    } else if (m_servidor) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT pg_try_advisory_lock(?, hashtext(current_schema()))"),
            {kClaveCorrida}, 0, 0, cn);
        m_tomada = rst.Abierto() && !rst.Eof() && rst.Fields(0).toBool();
    } else {
        // A run may last longer than any age: only a process that has gone leaves it.
        m_archivo = CerrojoDeArchivo::Tomo(cn.ConexionActiva().databaseName() +
                                           QStringLiteral("-corrida.lck"));
        m_tomada = m_archivo != nullptr;
    }
    if (m_tomada)
        conexionesConMarca().insert(m_conexion);
    else
        Dialogos::MsgBox(kOcupada, Dialogos::Icono::Exclamacion, titulo);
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
            {kClaveCorrida}, 0, 0, m_cn);
    }
}

} // namespace CorridaExclusiva
