#pragma once

#include "clsConexion.h"

#include <QString>

#include <memory>

// The four connections of the program, created at start-up and opened with each company:
// the company database, a second connection to it for grids and browse lists, and the two
// connections to the accounting database.
extern std::unique_ptr<clsConexion> ConexionGestion;
extern std::unique_ptr<clsConexion> ConexionGestionData;
extern std::unique_ptr<clsConexion> ConexionContabilidad;
extern std::unique_ptr<clsConexion> ConexionContabilidadData;

// The company connection, as the module routines reach it.
inline clsConexion &Gestion()
{
    return *ConexionGestion;
}

// The operation under way, set by windows for shared routines; "ConsultaSQL" while the SQL
// console runs what the user typed.
extern QString ModoOperacion;

// The console-mode marker while it lives: the wrappers send statements untranslated, offer no
// error mail and answer a failed query to its caller. What the marker held before comes back
// when it goes, however the run under it ended.
class ModoConsultaSQL final
{
public:
    ModoConsultaSQL();
    ~ModoConsultaSQL();
    ModoConsultaSQL(const ModoConsultaSQL &) = delete;
    ModoConsultaSQL &operator=(const ModoConsultaSQL &) = delete;

private:
    QString m_anterior;
};

namespace ConstantesInicio {

// Creates the four connection objects with their names (none is opened). They are the
// program's connections from then on (AgregoConexion).
void CreoConexiones();

// Makes the connection held there one of the program's: closed with the others at the fatal end
// and, however the program ends, closed and released before the application object goes, which
// takes the database drivers with it (Sistema::LiberoAlTerminar). The four are the program's as
// they are created; a program adds its own (the consolidator's intermediate and model ones).
void AgregoConexion(std::unique_ptr<clsConexion> &conexion);

// Closes the four connections, ignoring every error. It belongs to the start-up routines but
// lives beside the connections because the fatal end of the database wrappers needs it.
void CierroConexiones();

// Closes every connection of the program (the four and those added), ignoring every error.
void CierroTodasLasConexiones();

} // namespace ConstantesInicio
