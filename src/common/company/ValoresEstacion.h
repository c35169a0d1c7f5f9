#pragma once

#include <QString>

#include <functional>

// The workstation's own settings (sections and named values), which the start-up folder keeps:
// it installs their reader at start, so that the routines of this folder read them without
// depending on it. With none installed every value reads empty.
namespace ValoresEstacion {

using Lector = std::function<QString(const QString &seccion, const QString &valor)>;

void instalar(Lector lector);
QString leo(const QString &seccion, const QString &valor);

} // namespace ValoresEstacion
