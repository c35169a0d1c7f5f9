#pragma once

// The texts of the system are Spanish, so the texts that Qt draws itself (the buttons of a
// message box, the context menu of a text field, the print dialog) are Spanish too, whatever
// language the workstation speaks.
namespace Traducciones {

// Installs Qt's own Spanish translations in the running application; false when they are not
// there (Qt's texts then stay in English).
bool InstaloQt();

} // namespace Traducciones
