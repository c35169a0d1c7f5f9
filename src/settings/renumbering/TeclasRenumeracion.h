#pragma once

#include "RutinasGeneralesFormularios.h"

#include <QDialog>
#include <QKeyEvent>

// The keys both renumbering dialogs share: Enter moves to the next control, and while the
// renumbering runs the cancel key closes nothing. True when the key was taken.
inline bool TeclaDeRenumeracion(QDialog &dialogo, const QKeyEvent &evento, bool enProceso)
{
    if (evento.key() == Qt::Key_Return || evento.key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(&dialogo);
        return true;
    }
    return evento.key() == Qt::Key_Escape && enProceso;
}
