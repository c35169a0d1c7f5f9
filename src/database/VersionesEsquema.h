#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

class clsConexion;

// The program versions that changed a company database's layout, each with the statements
// that bring an older database to it on every engine family and the conversion of the rows
// that were there, and the stamps in the coded table (family 39) that say which versions a
// company has had and when.
namespace VersionesEsquema {

// The statement families. SQLite and "ACCESS" companies (SQLite files here) run SQLite's own;
// PostgreSQL and MySQL run theirs; the others are kept as text only, since the program does not
// open those engines' databases to change their layout.
enum class Familia { SqlServer, Access, Sqlite, PostgreSql, MySql, Oracle, Db2 };

Familia FamiliaDe(const QString &tipoDeBase);
// Whether the statements of the family are run on a database here.
bool SeEjecuta(Familia familia);

struct Version
{
    QString codigo; // "7.0.082"
    QString fecha;  // "24/08/2006"
};
inline constexpr int kVersiones = 17;
const std::vector<Version> &Catalogo();
// "Versión 7.0.082 del 24/08/2006".
QString LineaVersion(int indice);
// The version code of a line: its characters 9 to 16, trimmed.
QString CodigoDeLinea(const QString &linea);
int IndiceDe(const QString &codigo); // -1 for a code not in the catalogue

// One statement of a version, with what it makes, so that one that fails because its change
// is found made already (a version applied again) does not keep the version from its stamp.
struct Sentencia
{
    enum class Hace { Otra, Columna, Tabla, Indice };
    QString texto; // ends with ";"
    Hace hace = Hace::Otra;
    QString tabla;
    QString nombre; // the column or index
};
// The statements of a version for the family, in the order they run; none when the version
// has none for it. SQLite's rebuild of 7.0.215's key is built from the table as it stands
// (SentenciasClaveCarta) and is not in this list.
std::vector<Sentencia> Sentencias(int indice, Familia familia);
// The same as one text, a statement a line.
QString Texto(int indice, Familia familia);
// SQLite's rebuild of CTACLIRETEN's key by a table copy, from the column definitions the table
// has ("NAME TYPE ...") and the statements of its other indexes: CARTA becomes a required text
// of 16 and the key takes it as its sixth column.
QStringList SentenciasClaveCarta(const QStringList &definiciones, const QStringList &indices);

// The conversion of the rows of a version, run after the versions' own statements: groups of
// statements, each group in a transaction of its own that commits when its last statement
// runs.
struct Paso
{
    QString texto;
    QString titulo;
    QVariantList valores;
};
struct PasoDeDatos
{
    QString mensaje; // empty for a version without conversion
    std::vector<std::vector<Paso>> grupos;
    bool filasPaisesYMonedas = false; // the country and currency rows of 7.0.473 follow
};
PasoDeDatos Datos(int indice, Familia familia, int decimalesBultos, int decimalesUnidades);

// The stamp of a version in the open company: ", ejecutado dd/mm/yyyy - user" or empty.
QString ActualizacionControla(const QString &codigo);
// Writes the stamp when there is none (a later application keeps the first); false when the
// write failed (reported).
bool ActualizacionGraba(const QString &codigo, const QDate &fecha, const QString &usuario);

enum class Resultado { NoConfirmada, Sellada, SinSello };
// One version on the open company, under the console-mode marker: asked first; its
// statements run one by one, a failure shown and the next run; stamped when every change ran
// or is found made already.
Resultado CorroVersion(int indice, const QDate &fecha, const QString &usuario);
// The conversion of the rows of a version, announced, group by group.
void CorroDatos(int indice, int decimalesBultos, int decimalesUnidades);

} // namespace VersionesEsquema
