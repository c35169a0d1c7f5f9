#pragma once

#include <QLatin1String>
#include <QString>

// The program constants that the workstation settings, the company files and the central tables
// are found by. They never change while the program runs.
namespace ConstantesInicio {

// The product's place among the workstation settings.
inline constexpr QLatin1String RaizRegistro("SOFTWARE\\Brenfold Software\\Tmox7\\");
// Names the help file and tells the consolidator's shared code that it runs inside this program.
inline constexpr QLatin1String CodigoProducto("Tmox7");
// The main window's caption and the title of many messages: an installation setting, with the
// title the program has always had.
QString TituloPrograma();
// In the company folder.
inline constexpr QLatin1String ArchivoBaseIni("Tmo7Base.ini");
inline constexpr QLatin1String ArchivoUsuarios("Tmo7Pas.dat");
// The users' password verifiers, beside the users file.
inline constexpr QLatin1String ArchivoClavesUsuarios("Tmo7Pas.clv");
inline constexpr QLatin1String ArchivoLog("Tmox7.log");
// In the company-list folder.
inline constexpr QLatin1String ArchivoEmpresas("Tmo7Emp.dat");
// The consolidator's own file.
inline constexpr QLatin1String ArchivoConsolidador("Tmo7Tmo7.dat");
// The coded table, the key prefix of its system families, and the audit table.
inline constexpr QLatin1String TablaTablas("TABLAS");
inline constexpr QLatin1String PrefijoSistema("SI");
inline constexpr QLatin1String TablaAuditoria("AUDITA");

} // namespace ConstantesInicio
