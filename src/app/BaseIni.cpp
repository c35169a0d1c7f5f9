/*
 * Turns a company folder's base ini into one checked Configuracion, and reads and writes a user's
 * background colour in the same file. LeoBaseIni goes first through the engine name, which can
 * stop the reading, then the main connection and dialect, then the grids' dialect, which falls
 * back on the main one, and last the accounting connection. Both connections pass through
 * leoConexion, which uses RutaDeArchivo to place a database file in the company folder. No state
 * is kept between calls: the file is read again each time.
 */
#include "BaseIni.h"

#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "Instalacion.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesIni.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <utility>

namespace BaseIni {

namespace {

constexpr QLatin1String kDatabase("DATABASE");
constexpr QLatin1String kContabilidad("CONTABILIDAD");
constexpr QLatin1String kColorDeFondo("COLORDEFONDO");

// Matched whole against the upper-cased BASE value, so "sqlite" is accepted and "SQLITE3" is not.
// A new engine has to be added here or LeoBaseIni refuses it, and it gets the Jet defaults unless
// the choice there is extended too.
constexpr std::array kMotores = {QLatin1String("ACCESS"),
                                 QLatin1String("ACCESS ATACHADO"),
                                 QLatin1String("SQL SERVER"),
                                 QLatin1String("ORACLE"),
                                 QLatin1String("ORACLE 10G"),
                                 QLatin1String("SYBASE ANYWHERE"),
                                 QLatin1String("SYBASE ENTERPRISE"),
                                 QLatin1String("MYSQL"),
                                 QLatin1String("MYSQL UNIX"),
                                 QLatin1String("POSTGRESQL"),
                                 QLatin1String("INTERBASE"),
                                 QLatin1String("DB2 EXPRESS"),
                                 QLatin1String("SQLITE")};

// What an empty dialect key stands for. The file's own defaults are Jet's; the embedded
// engine, which a new company gets, would reject them.
struct Defectos
{
    QLatin1String wildCard;
    QLatin1String fecha;
    QLatin1String deleteFrom;
    QLatin1String concatenacion;
    QLatin1String formatoFecha;
};
// Fills the empty keys of every engine but SQLITE, not just those of the two ACCESS ones.
constexpr Defectos kDefectosJet{QLatin1String("%"), QLatin1String("#"),
                                QLatin1String("DELETE * FROM"), QLatin1String("&"),
                                QLatin1String("MM/DD/YYYY")};
constexpr Defectos kDefectosSqlite{QLatin1String("%"), QLatin1String("'"),
                                   QLatin1String("DELETE FROM"), QLatin1String("||"),
                                   QLatin1String("YYYY-MM-DD")};

// The folder as every per-company file is put after it.
QString carpeta(const QString &directorio)
{
    QString c = directorio;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty folder stays empty: adding "/" to it would turn a relative file name into one at
    // the root of the disk.
    if (!c.isEmpty() && !c.endsWith(QLatin1Char('/')))
        c += QLatin1Char('/');
    return c;
}

QString rutaBaseIni(const QString &directorioEmpresa)
{
    return carpeta(directorioEmpresa) + ConstantesInicio::ArchivoBaseIni;
}

// Files written on Windows name their folders with "\".
QString comoRuta(QString valor)
{
    return valor.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString oDefecto(const QString &valor, const QString &porDefecto)
{
    // Just an empty value takes the default; anything else written in the file wins, even if it
    // does not suit the engine.
    return valor.isEmpty() ? porDefecto : valor;
}

bool esS(const QString &valor)
{
    return valor.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// Not a number, or outside 2 (server) and 3 (client), is the server.
qint16 ubicacionDeCursor(const QString &valor)
{
    bool ok = false;
    // "3" gives 3, while "1", "abc" and an empty key all give 2.
    const int n = valor.toInt(&ok);
    return ok && (n == 2 || n == 3) ? static_cast<qint16>(n) : qint16(2);
}

// Binds a file and a section so that a setting is read by its key alone. The section name is a
// view that does not own its characters, so it must come from something that outlives the object,
// as the constants above do.
class Seccion final
{
public:
    Seccion(QString ruta, QLatin1String nombre) : m_ruta(std::move(ruta)), m_nombre(nombre) {}
    QString operator()(const char *clave) const
    {
        return RutinasGenerales::LeoIni(m_nombre, QLatin1String(clave), m_ruta);
    }

private:
    QString m_ruta;
    QLatin1String m_nombre;
};

DatosConexion leoConexion(const Seccion &leo, const QString &directorioEmpresa)
{
    DatosConexion d;
    d.Password = RutinasBaseDatos::CodificoClave(leo("PWD"), false);
    d.ConnectionString = leo("CONEXION");
    d.Provider = leo("PROVEEDOR");
    d.UserID = leo("USUARIO");
    // Just the separators change here: unlike ARCHIVO, a relative path is not placed in the
    // company folder.
    d.SystemMdw = comoRuta(leo("SYSTEMMDW"));
    const QString archivo = leo("ARCHIVO");
    const QString servidor = leo("SERVER");
    if (servidor.isEmpty() && !archivo.isEmpty()) {
        // With no server the file is the data source.
        d.DataSource = RutaDeArchivo(archivo, directorioEmpresa);
    } else {
        // With a server, ARCHIVO is the name of a database on it and is not resolved as a path:
        // SERVER "srv" and ARCHIVO "gestion" give source "srv" and catalog "gestion". When both
        // keys are empty, both fields end up empty.
        d.DataSource = servidor;
        d.InitialCatalog = archivo;
    }
    return d;
}

void avisoSinMotor()
{
    const QString archivo = ConstantesInicio::ArchivoBaseIni;
    const QString fabricante = Instalacion::Fabricante();
    Dialogos::MsgBox(QStringLiteral("No se ha definido el Tipo de Base de Datos en el archivo ") +
                         archivo + QStringLiteral(".\nIngrese a configuración ") + archivo +
                         QStringLiteral(" y actualice ese dato, si el valor mostrado es correcto "
                                        "oprima Aceptar para actualizar el valor."),
                     Dialogos::Icono::Informacion,
                     fabricante.toUpper() + QStringLiteral(" - ") +
                         ConstantesInicio::TituloPrograma());
}

// Reading and writing the colour both take their key from here, so they meet on the same line.
// Trimming comes before the cut, so leading blanks do not use up the eight characters: "
// ADMINISTRADOR" becomes "ADMINIST".
QString claveDeUsuario(const QString &usuario)
{
    return usuario.trimmed().left(8);
}

// An absolute path: this computer's ("/..."), a share's (which begins with two "\") or a
// drive's ("C:" and what follows), the last two as Windows workstations write them.
bool esAbsoluta(const QString &ruta)
{
    // Expects a path that has been through comoRuta: a share's two leading "\" are "/" by then, so
    // the first test covers it.
    return ruta.startsWith(QLatin1Char('/')) ||
           (ruta.size() >= 2 && ruta.at(1) == QLatin1Char(':') && ruta.at(0).isLetter());
}

} // namespace

QString RutaDeArchivo(const QString &archivo, const QString &directorioEmpresa)
{
    // Only the file's part is cleaned, and its leading ".." survive: "..\comun\g.mdb" in "C:\Emp"
    // gives "C:/Emp/../comun/g.mdb". An empty name gives the folder itself.
    const QString ruta = comoRuta(archivo.trimmed());
    // Read beside the program's working folder, a relative path would reach a file that
    // depends on where the program was started: it is the company's own, in its folder.
    return esAbsoluta(ruta) ? ruta : carpeta(directorioEmpresa) + QDir::cleanPath(ruta);
}

bool FueraDeLaCarpeta(const QString &archivo)
{
    const QString ruta = comoRuta(archivo.trimmed());
    if (esAbsoluta(ruta))
        return true;
    // Cleaning first exposes a climb hidden in the middle: "a/../../g.mdb" becomes "../g.mdb" and
    // is outside, "a/../g.mdb" becomes "g.mdb" and is inside. Testing for "../" rather than ".."
    // keeps a file called "..g.mdb" inside.
    const QString limpia = QDir::cleanPath(ruta);
    return limpia == QLatin1String("..") || limpia.startsWith(QLatin1String("../"));
}

std::optional<Configuracion> LeoBaseIni(const QString &directorioEmpresa)
{
    const QString ruta = rutaBaseIni(directorioEmpresa);
    const Seccion base(ruta, kDatabase);

    Configuracion c;
    c.TipoDeBase = base("BASE").toUpper();
    // A name outside the engine list reaches no database: it is asked for as a missing one.
    if (std::find(kMotores.begin(), kMotores.end(), c.TipoDeBase) == kMotores.end()) {
        avisoSinMotor();
        return std::nullopt;
    }
    // "ACCESS ATACHADO" does not count: it keeps the cursors its file asks for, and UsarDao stays
    // false.
    const bool access = c.TipoDeBase == QLatin1String("ACCESS");
    const Defectos &defectos =
        c.TipoDeBase == QLatin1String("SQLITE") ? kDefectosSqlite : kDefectosJet;

    c.Gestion = leoConexion(base, directorioEmpresa);
    c.VersionBaseDeDatos = base("VERSIONBASE");
    c.Transacciones = esS(base("TRANSACCIONES"));
    c.DeleteFrom = oDefecto(base("DELETE_FROM"), defectos.deleteFrom);

    // Must be filled before the grids' dialect, which copies it or falls back on it.
    DialectoConexion &gestion = c.DialectoGestion;
    gestion.WildCard = oDefecto(base("WILDCAR"), defectos.wildCard);
    gestion.EntrecomilladorFecha = oDefecto(base("FECHA"), defectos.fecha);
    gestion.Concatenacion = oDefecto(base("CONCATENACION"), defectos.concatenacion);
    gestion.FormatoFecha = oDefecto(base("FORMATOFECHA"), defectos.formatoFecha);

    c.UbicacionCursor = ubicacionDeCursor(base("CURSOR"));
    c.UbicacionCursorData = ubicacionDeCursor(base("CURSORDATA"));
    // With equal cursor locations the keys ending in DATA are not even read. With CURSOR 2 and
    // CURSORDATA 3 they are, and an empty one takes the main connection's value, not the engine's
    // default.
    if (c.UbicacionCursor == c.UbicacionCursorData) {
        c.DialectoData = gestion;
    } else {
        c.DialectoData.WildCard = oDefecto(base("WILDCARDATA"), gestion.WildCard);
        c.DialectoData.EntrecomilladorFecha =
            oDefecto(base("FECHADATA"), gestion.EntrecomilladorFecha);
        c.DialectoData.Concatenacion = oDefecto(base("CONCATENACIONDATA"), gestion.Concatenacion);
        c.DialectoData.FormatoFecha = oDefecto(base("FORMATOFECHADATA"), gestion.FormatoFecha);
    }
    // Jet runs on server cursors only, decided after the grid dialect.
    if (access) {
        // Forcing these before the comparison above would make them equal and ignore the DATA
        // keys: an ACCESS file with cursors 2 and 3 ends with 2 and 2 but keeps its own grid
        // dialect.
        c.UbicacionCursor = 2;
        c.UbicacionCursorData = 2;
        c.UsarDao = base("USARDAO") == QLatin1String("S");
    }

    c.TrazaSelect = esS(base("TRAZASELECT"));
    c.TrazaInsert = esS(base("TRAZAINSERT"));
    c.TrazaUpdate = esS(base("TRAZAUPDATE"));
    c.TrazaDelete = esS(base("TRAZADELETE"));

    const Seccion contabilidad(ruta, kContabilidad);
    // This value just decides whether there is an accounting database; it is neither checked
    // against the engine list nor stored, as TipoDeBase serves all the connections. Without one,
    // CargoDatosGenerales changes an ImpProv of "C" to "T".
    const QString motorContable = contabilidad("BASE").toUpper();
    if (!motorContable.isEmpty() && motorContable != QLatin1String("SIN CONEXION"))
        c.Contabilidad = leoConexion(contabilidad, directorioEmpresa);
    return c;
}

std::optional<qint32> LeoColorDeFondo(const QString &directorioEmpresa, const QString &usuario)
{
    bool ok = false;
    const qint32 color = RutinasGenerales::LeoIni(kColorDeFondo, claveDeUsuario(usuario),
                                                  rutaBaseIni(directorioEmpresa))
                             .toInt(&ok);
    // The flag, not the number, tells a missing colour apart, since "0" is a valid one.
    return ok ? std::optional<qint32>(color) : std::nullopt;
}

bool GraboColorDeFondo(const QString &directorioEmpresa, const QString &usuario, qint32 color)
{
    const QString clave = claveDeUsuario(usuario);
    // Refused before writing, as the colour would otherwise be stored under an empty key.
    if (clave.isEmpty())
        return false;
    return RutinasGenerales::GraboIni(kColorDeFondo, clave, QString::number(color),
                                      rutaBaseIni(directorioEmpresa));
}

} // namespace BaseIni
