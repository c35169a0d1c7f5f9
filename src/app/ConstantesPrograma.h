#pragma once

#include <QLatin1String>

// The program constants that the workstation settings and the company files are found by.
namespace ConstantesInicio {

// The product's place among the workstation settings.
inline constexpr QLatin1String RaizRegistro("SOFTWARE\\Brenfold Software\\Tmox7\\");
inline constexpr QLatin1String TituloPrograma("Ormiva");
// In the company folder.
inline constexpr QLatin1String ArchivoBaseIni("Tmo7Base.ini");

} // namespace ConstantesInicio
