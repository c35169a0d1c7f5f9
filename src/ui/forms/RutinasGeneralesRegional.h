#pragma once

// The start-up check of the workstation's regional settings.
namespace RutinasGenerales {

// Takes the regional marks (RutinasGenerales::LeoMarcasDelPuesto) and the list separator.
// When the decimal and the thousands marks are one character, or the workstation's settings
// say that decimals are written without a leading zero (section "Intl", value "iLZero" "0"),
// shows the notice FRMResolucion and ends the program; false then (when the end has been
// replaced, the caller stops instead).
bool ControloConfiguracionRegional();

} // namespace RutinasGenerales
