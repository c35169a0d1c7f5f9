#pragma once

#include "GrabacionRegistro.h"

#include <QString>

class ClsRpaitems;

// The saving and deleting of a supplier-article relation row, apart from its window: each in
// one transaction on the main connection with its audit row (menu "PA", key the supplier
// followed by the article, table "RPAITEMS").
namespace MantenimientoRelacionProvArt {

inline const QString kTitulo = QString::fromUtf8("Relación Proveedor/Artículos");

// Inserts (`nuevo`) or updates the row; the audit carries the columns it changed. A refused
// write leaves the record as the user left it; after another workstation's change the user is
// told and may ask to read the row again.
GrabacionRegistro::Resultado Grabo(ClsRpaitems &relacion, bool nuevo);

// Reads the row of the sequence (told when gone), asks, and deletes it. False when gone, not
// confirmed or the delete failed.
bool Elimino(ClsRpaitems &relacion, qint32 secuencia);

} // namespace MantenimientoRelacionProvArt
