#pragma once

#include <QString>

#include <optional>

// The demonstration company: a company in a folder of its own, with its base ini, its tables
// (an SQLite file in the folder, or a PostgreSQL database), the general-data rows that name it
// and give its code structures, and a users file with password control on.
namespace EmpresaDemo {

// A PostgreSQL server to hold the demo's tables instead of the folder's SQLite file; the tables
// go where the server's connection puts them (its search path).
struct Servidor
{
    // The host, and ":port" when not the default one.
    QString direccion, base, usuario, clave;
};

inline constexpr QLatin1String kNombre("Empresa Demo");
// The administrator's password, and the one user with every right and its password.
inline constexpr QLatin1String kClaveAdmin("1111");
inline constexpr QLatin1String kUsuario("DEMO");
inline constexpr QLatin1String kClaveUsuario("1234");
// The company's mail server until the user sets another (its mail rules show it).
inline constexpr QLatin1String kServidorCorreo("127.0.0.1:2525");

// Creates the company in the folder (ending in "/"), which must hold no company yet, with its
// tables on the server given or else in the folder, and lists it in the company file of the
// list folder. False, with the reason in `error`, when a step fails.
bool Creo(const QString &carpeta, const QString &carpetaLista, QString &error,
          const std::optional<Servidor> &servidor = std::nullopt);

// Enables the demo's PDF printer "PD" on this workstation (its settings file), writing each
// voucher to the folder given (ending in "/"); a workstation that does not say which spreadsheet
// program it has is offered the listings' workbook, saved to a file it asks for.
void HabilitoEstacion(const QString &carpetaPdf);

} // namespace EmpresaDemo
