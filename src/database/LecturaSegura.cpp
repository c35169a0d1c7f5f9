/*
 * Runs a query between a read-only setting and a rollback. AbroSoloLectura places two SoloLectura
 * guards around the start of one Transaccion, and the momento given to each lets at most one of
 * them send a setting for a given engine. Construction sends m_pongo and destruction sends
 * m_quito, so scope decides when writes are accepted again.
 */
#include "LecturaSegura.h"

#include "Conexiones.h"
#include "Dialecto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace LecturaSegura {

namespace {

const QString kTitulo = QStringLiteral("Abrir Recordset");

} // namespace

SoloLectura::SoloLectura(clsConexion &cn, Momento momento) : m_cn(cn)
{
    const QString motor = Dialecto::Motor(cn.TipoDeBase);
    const bool sqlite =
        motor == QLatin1String("SQLITE") || motor.startsWith(QLatin1String("ACCESS"));
    // The other guard covers this engine: m_listo lets the caller go on, and the empty m_quito
    // keeps the destructor silent.
    if ((momento == Momento::AntesDeLaTransaccion && sqlite) ||
        (momento == Momento::EnLaTransaccion && !sqlite)) {
        m_listo = true;
        return;
    }
    if (sqlite) {
        m_pongo = QStringLiteral("PRAGMA query_only = 1");
        m_quito = QStringLiteral("PRAGMA query_only = 0");
    } else if (motor == QLatin1String("POSTGRESQL")) {
        m_pongo = QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
        m_quito = QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE");
    } else if (motor.startsWith(QLatin1String("MYSQL"))) {
        m_pongo = QStringLiteral("SET SESSION TRANSACTION READ ONLY");
        m_quito = QStringLiteral("SET SESSION TRANSACTION READ WRITE");
    }
    m_listo = m_pongo.isEmpty() || m_cn.Execute(m_pongo, kTitulo);
}

SoloLectura::~SoloLectura()
{
    if (m_listo && !m_quito.isEmpty())
        m_cn.Execute(m_quito, kTitulo);
}

qint16 AbroSoloLectura(Recordset &rst, const QString &sentencia, clsConexion &cn, QString &error)
{
    error.clear();
    // Declared outside the block, so it outlives both guards and the m_quito they send.
    ModoConsultaSQL consola;
    qint16 filas = -1;
    {
        SoloLectura servidor(cn, SoloLectura::Momento::AntesDeLaTransaccion);
        if (!servidor.Listo()) {
            error = cn.ErrDescription();
            return -1;
        }
        Transaccion t(cn);
        if (!t.Iniciada()) {
            error = cn.ErrDescription();
            return -1;
        }
        // Destruction runs in reverse: SQLite's setting is undone first, the server's last, once
        // the transaction object is gone.
        SoloLectura sqlite(cn, SoloLectura::Momento::EnLaTransaccion);
        if (!sqlite.Listo()) {
            error = cn.ErrDescription();
            return -1;
        }
        filas = RutinasBaseDatos::AbroRecordset(rst, sentencia, 3, 3, cn);
        if (cn.Fallo()) {
            filas = -1;
            // Copied before the rollback and the guards' destructors use the connection again.
            error = cn.ErrDescription();
        }
        t.rollback();
    }
    return filas;
}

} // namespace LecturaSegura
