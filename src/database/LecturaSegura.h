#pragma once

#include <QString>

class Recordset;
class clsConexion;

// A query that comes from outside the program (what a user typed in the console, a statement
// kept in a report) runs so that it cannot change the database, whatever it holds: inside a
// read-only transaction (SQLite: the connection made query-only meanwhile) that is rolled back
// once its rows are read. It is run outside any transaction of the connection. It runs under the
// console-mode marker, as written: a failure (a statement that would write among them) is reported
// on the connection and answers -1 with the engine's description in `error`; else 1 with rows, 0
// without.
namespace LecturaSegura {

// The connection refuses every write while it lives: on a server, its transactions (also each
// statement's own) begin read-only; SQLite refuses writes outright. Made outside any
// transaction, or (as AbroSoloLectura does) in two steps: a server's before the transaction
// begins, since the statements of a transaction run under savepoints that would undo a
// setting made inside it; SQLite's inside it, since its begin takes the write lock.
class SoloLectura final
{
public:
    enum class Momento { FueraDeTransaccion, AntesDeLaTransaccion, EnLaTransaccion };
    explicit SoloLectura(clsConexion &cn, Momento momento = Momento::FueraDeTransaccion);
    ~SoloLectura();
    SoloLectura(const SoloLectura &) = delete;
    SoloLectura &operator=(const SoloLectura &) = delete;
    // False when the engine refused the setting (reported on the connection).
    bool Listo() const { return m_listo; }

private:
    clsConexion &m_cn;
    QString m_pongo, m_quito;
    bool m_listo = false;
};

qint16 AbroSoloLectura(Recordset &rst, const QString &sentencia, clsConexion &cn, QString &error);

} // namespace LecturaSegura
