#pragma once

#include <QString>

class clsConexion;

// A database of a test's own on the MariaDB server that TMOX_TEST_MYSQL names ("host=...
// port=... user=... password=...", as scripts/test starts it), so that the MySQL family's
// statements run on the engine they are written for. Made when built; dropped with the object,
// which the connections on it must not outlive (the server holds a dropped table's sessions).
class BaseMariaDB final
{
public:
    BaseMariaDB();
    ~BaseMariaDB();
    BaseMariaDB(const BaseMariaDB &) = delete;
    BaseMariaDB &operator=(const BaseMariaDB &) = delete;

    // Why the database could not be made (no server named, or the server refused); empty when
    // it was.
    QString motivo() const { return m_motivo; }
    // Points a company connection at the database, its log and trace in the folder given.
    void configuro(clsConexion &cn, const QString &carpeta) const;

private:
    QString m_base;
    QString m_motivo;
};
