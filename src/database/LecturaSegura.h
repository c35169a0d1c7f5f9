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

qint16 AbroSoloLectura(Recordset &rst, const QString &sentencia, clsConexion &cn, QString &error);

} // namespace LecturaSegura
