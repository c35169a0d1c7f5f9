/*
 * Finds the catalog's files in a folder and opens the catalog through the program's own database
 * routine. PreparoConexion must run before Abro, which takes the folder from the connection it
 * filled in.
 */
#include "ArchivosCatalogo.h"

#include "Instalacion.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QDir>

namespace ArchivosCatalogo {

namespace {

constexpr auto kProveedor = "Microsoft.Jet.OLEDB.4.0";
constexpr auto kUsuario = "Admin";

QString carpetaConSeparador(const QString &carpeta)
{
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

} // namespace

QString Ruta(const QString &carpeta, const QString &nombre)
{
    // QDir matches name filters without regard to case by default, so the listing finds the file
    // even where the file system tells cases apart. The comparison below then demands the whole
    // name.
    const QDir dir(carpeta);
    const QStringList hallados =
        dir.entryList({nombre}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &hallado : hallados)
        if (hallado.compare(nombre, Qt::CaseInsensitive) == 0)
            return dir.filePath(hallado);
    // Still a usable path, so a file about to be created gets the expected name.
    return carpetaConSeparador(carpeta) + nombre;
}

bool Existe(const QString &carpeta, const QString &nombre)
{
    return QFileInfo(Ruta(carpeta, nombre)).isFile();
}

void PreparoConexion(clsConexion &cn, const QString &carpeta, const QString &archivoDeLog,
                     const QString &usuarioRed, const QString &computadora)
{
    cn.TipoDeBase = QStringLiteral("ACCESS");
    cn.Provider = QLatin1String(kProveedor);
    cn.UserID = QLatin1String(kUsuario);
    cn.Nombre = kNombreConexion;
    // Stored with its final separator, added only when lacking.
    cn.DirectorioEmpresa = carpetaConSeparador(carpeta);
    cn.ArchivoDeLog = archivoDeLog;
    cn.UserName = usuarioRed;
    cn.ComputerName = computadora;
}

bool Abro(clsConexion &cn)
{
    // The companion's own password, as shipped unless the installation changed both.
    const QString clave =
        Instalacion::valor(QStringLiteral("Catalogo/Clave"), QStringLiteral("%=47T2R6X=%"));
    // Goes through Ruta, so the catalog opens whatever its case on disk.
    return RutinasBaseDatos::AbroBaseDatos(cn, QLatin1String(kProveedor),
                                           Ruta(cn.DirectorioEmpresa, kCatalogo), {},
                                           QLatin1String(kUsuario), clave, {}, kNombreConexion, {});
}

} // namespace ArchivosCatalogo
