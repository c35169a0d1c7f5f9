#pragma once

#include <QString>

class clsConexion;

// The order catalog that the companion order-taking program reads: an SQLite file in the
// company folder, opened as the program opens every Jet database (engine "ACCESS"), under the
// names the companion looks for. The password is an installation setting that must equal the
// companion's; it is handed to the connection and never shown nor logged.
namespace ArchivosCatalogo {

inline const QString kCatalogo = QStringLiteral("Kpar7Cat.mdb");
inline const QString kCompactado = QStringLiteral("Kpar7CatCmp.mdb");
inline const QString kRespaldo = QStringLiteral("Kpar7CatBk.mdb");
inline const QString kNombreConexion = QStringLiteral("Catálogo de Productos y Precios");

// The file of that name in the folder, found whatever the case of its letters, as the
// companion's installers copy it; the folder followed by the name when there is none.
QString Ruta(const QString &carpeta, const QString &nombre);
bool Existe(const QString &carpeta, const QString &nombre);

// Readies the catalog's own connection: its engine, user, password, name and error log, the
// workstation's names and the company folder. Opening it is the step's business.
void PreparoConexion(clsConexion &cn, const QString &carpeta, const QString &archivoDeLog,
                     const QString &usuarioRed, const QString &computadora);
// Opens the catalog of the folder the connection was readied for; a failure has been shown
// under the connection's name.
bool Abro(clsConexion &cn);

} // namespace ArchivosCatalogo
