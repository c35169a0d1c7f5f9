#pragma once

#include <QString>

#include <functional>

struct RegistroListado;

// The fiscal printer's driver lives in a folder above this one; the printers window reaches
// its single entry through what that folder installs here when the program starts. An
// operation ("S", "P", "L", "B", "M") takes the text of the command's input and the printer's
// record, and answers whether it ran to its end (the driver shows its own messages).
namespace ComandosFiscales {

using Operacion =
    std::function<bool(const QString &operacion, const QString &entrada, RegistroListado &r)>;

// An empty operation removes it.
void Instalo(Operacion operacion);
bool Instalado();
// False, doing nothing, while nothing is installed.
bool Ejecuto(const QString &operacion, const QString &entrada, RegistroListado &r);

} // namespace ComandosFiscales
