#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class clsConexion;

// The tables of a company database, described once: a new company database is created from
// here on any engine, and every module adds its tables here.
namespace Esquema {

enum class Tipo { Texto, Entero, Doble, Simple, Fecha, FechaHora, Autonumerico };

struct Columna
{
    QString nombre;
    Tipo tipo = Tipo::Texto;
    int largo = 0; // texts only
};

struct Tabla
{
    QString nombre;
    std::vector<Columna> columnas;
    QStringList clave;                // primary key columns
    std::vector<QStringList> indices; // further indexes, unique or not
};

const std::vector<Tabla> &Tablas();
const Tabla *Busco(const QString &nombre);

// The statements that create the table, its indexes and (where the engine needs them) the
// sequence or generator of its generated column, for the engine named as in the base ini.
QStringList Sentencias(const Tabla &tabla, const QString &tipoDeBase);

// Creates on the open connection every described table it does not have yet; false (after the
// connection has reported why) when a statement fails.
bool CreoTablasFaltantes(clsConexion &cn);

} // namespace Esquema
