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

// The connection's transactions are read-only while it lives: on a server, those begun meanwhile
// (the statements of a transaction run under savepoints of their own, which would undo a
// setting made inside one), so it is made before the transaction; on SQLite, which has no
// read-only transaction, every write is refused while it is set, so it is made inside the
// transaction, whose begin takes the write lock.
class SoloConsultas final
{
public:
    SoloConsultas(clsConexion &cn, bool enTransaccion) : m_cn(cn)
    {
        const QString motor = Dialecto::Motor(cn.TipoDeBase);
        const bool sqlite =
            motor == QLatin1String("SQLITE") || motor.startsWith(QLatin1String("ACCESS"));
        if (sqlite != enTransaccion) {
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
    ~SoloConsultas()
    {
        if (m_listo && !m_quito.isEmpty())
            m_cn.Execute(m_quito, kTitulo);
    }
    SoloConsultas(const SoloConsultas &) = delete;
    SoloConsultas &operator=(const SoloConsultas &) = delete;
    bool Listo() const { return m_listo; }

private:
    clsConexion &m_cn;
    QString m_pongo, m_quito;
    bool m_listo = false;
};

} // namespace

qint16 AbroSoloLectura(Recordset &rst, const QString &sentencia, clsConexion &cn, QString &error)
{
    error.clear();
    ModoConsultaSQL consola;
    qint16 filas = -1;
    {
        SoloConsultas servidor(cn, false);
        if (!servidor.Listo()) {
            error = cn.ErrDescription();
            return -1;
        }
        Transaccion t(cn);
        if (!t.Iniciada()) {
            error = cn.ErrDescription();
            return -1;
        }
        SoloConsultas sqlite(cn, true);
        if (!sqlite.Listo()) {
            error = cn.ErrDescription();
            return -1;
        }
        filas = RutinasBaseDatos::AbroRecordset(rst, sentencia, 3, 3, cn);
        if (cn.Fallo()) {
            filas = -1;
            error = cn.ErrDescription();
        }
        t.rollback();
    }
    return filas;
}

} // namespace LecturaSegura
