#pragma once

#include <QString>

#include <optional>

// The company's base ini, in the company folder: how to reach the company's databases and, per
// user, the main window's background colour. Reading applies the defaults and corrections of
// the company opening, opens no connection and never writes the file.
namespace BaseIni {

// Where one database is and who connects to it, as RutinasBaseDatos::AbroBaseDatos takes it.
struct DatosConexion
{
    QString Provider;
    QString DataSource;
    QString InitialCatalog;
    QString UserID;
    QString Password; // unscrambled: never shown nor logged
    QString ConnectionString;
    QString SystemMdw;
};

// The SQL dialect of a pair of connections.
struct DialectoConexion
{
    QString WildCard;
    QString EntrecomilladorFecha;
    QString Concatenacion;
    QString FormatoFecha;
};

struct Configuracion
{
    // Not kept in the file: static cursors on the main connections, keyset ones on the grids.
    static constexpr qint16 TipoDeCursor = 3;
    static constexpr qint16 TipoDeCursorData = 1;

    QString TipoDeBase; // the engine, upper-cased: the same on all four connections
    QString VersionBaseDeDatos;
    bool Transacciones = false;
    QString DeleteFrom;
    // DAO (Engine 1) on ConexionGestion and ConexionContabilidad; the grids always use ADO.
    bool UsarDao = false;
    // ConexionGestion and ConexionContabilidad.
    DialectoConexion DialectoGestion;
    qint16 UbicacionCursor = 2; // 2 server, 3 client
    // ConexionGestionData and ConexionContabilidadData.
    DialectoConexion DialectoData;
    qint16 UbicacionCursorData = 2;
    // Of ConexionGestion only.
    bool TrazaSelect = false;
    bool TrazaInsert = false;
    bool TrazaUpdate = false;
    bool TrazaDelete = false;

    DatosConexion Gestion;
    // Nothing when the company has no accounting database.
    std::optional<DatosConexion> Contabilidad;
};

// A database file as the base ini names it (key "ARCHIVO"), as the file system reaches it: a
// bare name, or a path relative to the company folder, lies in that folder; an absolute path
// (of this computer, of a drive or of a share) is used as written. A "\" between folders reads as
// "/".
QString RutaDeArchivo(const QString &archivo, const QString &directorioEmpresa);
// Whether that file may lie outside the company folder: an absolute path, or a relative one
// that climbs out of the folder.
bool FueraDeLaCarpeta(const QString &archivo);

// The settings of the company in that folder. When the file names no engine the program
// knows, the message that asks for one is shown and nothing is answered: the opening stops.
std::optional<Configuracion> LeoBaseIni(const QString &directorioEmpresa);

// The user's background colour of the main window (a signed platform colour value); nothing
// when it is blank or not a number, and the window keeps the system's workspace colour.
std::optional<qint32> LeoColorDeFondo(const QString &directorioEmpresa, const QString &usuario);
// Adds or replaces the user's line, leaving the rest of the file as it was; false when the
// user is blank or the file cannot be written.
bool GraboColorDeFondo(const QString &directorioEmpresa, const QString &usuario, qint32 color);

} // namespace BaseIni
