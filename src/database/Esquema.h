#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class clsConexion;

// The tables of a company database, described once: each folder describes its own and
// registers them here, and a company database is created or completed from the description on
// any engine. Texts compare without regard to case on every engine.
namespace Esquema {

enum class Tipo { Texto, Entero, Doble, Simple, Fecha, FechaHora, Autonumerico };

struct Columna
{
    QString nombre;
    Tipo tipo = Tipo::Texto;
    int largo = 0;          // texts only
    QString porDefecto;     // the SQL literal of the column's default, empty for none
    bool requerida = false; // NOT NULL (key columns always are)
};

struct Tabla
{
    QString nombre;
    std::vector<Columna> columnas;
    QStringList clave;                // primary key columns
    std::vector<QStringList> indices; // further indexes, unique or not
};

// The builders every folder writes its tables with; names written in the code are ASCII.
Columna Texto(const QString &nombre, int largo);
Columna Texto(const char *nombre, int largo);
// A column of any other type.
Columna De(const QString &nombre, Tipo tipo);
Columna De(const char *nombre, Tipo tipo);
// Column names, for a key or an index.
QStringList Nombres(std::initializer_list<const char *> nombres);
// The first columns followed by the rest.
std::vector<Columna> Con(std::vector<Columna> primeras, const std::vector<Columna> &resto);

// Adds tables to the description: a table not described yet is added whole; one described
// already gains the columns and indexes it lacks, so that a folder may describe the columns it
// reads of another folder's table.
void Registro(std::vector<Tabla> tablas);
// Registers a folder's tables to be described when the description is first read: the function
// registers them (through Registro) then, in the place among the registered tables where it was
// registered itself. A function registered more than once describes its tables once when they
// are merged.
void RegistroDiferido(void (*describo)());

const std::vector<Tabla> &Tablas();
const Tabla *Busco(const QString &nombre);
// The characters a text column holds as described, without regard to case of either name; 0
// for a column not described or not a text.
int LargoDe(const QString &tabla, const QString &columna);

// The statements that create the table, its indexes and (where the engine needs them) the
// sequence or generator of its generated column, for the engine named as in the base ini.
QStringList Sentencias(const Tabla &tabla, const QString &tipoDeBase);
// The type a column is declared with on the engine, as the statements here write it.
QString TipoSql(const Columna &columna, const QString &tipoDeBase);
// The statement that adds a described column to a table that lacks it.
QString SentenciaColumna(const Tabla &tabla, const Columna &columna, const QString &tipoDeBase);

// Creates on the open connection every described table it does not have yet, and adds to the
// tables it has the described columns they lack and, on SQLite, PostgreSQL and MySQL, the
// described indexes that none of theirs covers; false (after the connection has reported why)
// when a statement fails.
bool CreoTablasFaltantes(clsConexion &cn);
// The same for tables described apart from the company's, such as those of the accounting
// database, which lives on a connection of its own.
bool CreoTablasFaltantes(clsConexion &cn, const std::vector<Tabla> &tablas);

} // namespace Esquema
