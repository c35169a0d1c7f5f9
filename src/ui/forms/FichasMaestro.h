#pragma once

#include "GrabacionRegistro.h"
#include "RutinasGrilla.h"

#include <QString>
#include <QWidget>

#include <functional>

class BrowseGrid;
class QGroupBox;
class QPushButton;
class QTabWidget;

// The two tabs of a master window over a browse grid (the sellers', the approvers'): the grid's
// first, which the window browses on, and the properties of the record shown, which a new or
// modified record keeps while the grid's tab is locked.
namespace FichasMaestro {

// The window's actions from its grid: "V" as the row moves while browsing, "M" on a double
// click, the list windows' keys (MenuABM::Tecla), and the code the menu answers on a right
// click (`menu`, which shows it; empty for nothing chosen). The grid's own menu goes with Shift.
void Conecto(QWidget &ventana, BrowseGrid &grilla, QTabWidget &fichas,
             const std::function<QString()> &menu,
             const std::function<void(const QString &)> &proceso);

// A record being entered: its properties shown, the grid's tab locked, Accept enabled.
void Edito(QTabWidget &fichas, QPushButton &aceptar);

// Back to browsing: Accept disabled, the grid's tab unlocked and shown, the grid read again.
void Vuelvo(QTabWidget &fichas, QPushButton &aceptar, EstadoGrilla &estado);

// What a save of the properties leaves: a save refused keeps what was typed and the mode, but
// after another workstation's change the user may have asked to read the record again, which
// `releo` does and shows; a new record saved leaves the entry empty for the next (`otro`), a
// changed one goes back to the grid (`vuelvo`).
void TrasGrabar(const GrabacionRegistro::Resultado &grabado, bool nuevo,
                const std::function<void()> &releo, const std::function<void()> &otro,
                const std::function<void()> &vuelvo);

// "&Cancelar": closes the window while browsing, else drops the entry by `vuelvo`.
void Cancelo(QWidget &ventana, const QTabWidget &fichas, const std::function<void()> &vuelvo);

} // namespace FichasMaestro

// A master window on the two tabs: the tabs ("TABDatos"), the browse grid ("Tabla") on the first,
// the frames of the record's key and of its data for the second, the grid's state and the
// options barred to the user. The window makes its other controls after these.
class VentanaFichas : public QWidget
{
    Q_OBJECT

public:
    BrowseGrid *Tabla() const { return m_grilla; }
    QTabWidget *TABDatos() const { return m_tabs; }

protected:
    explicit VentanaFichas(QWidget *padre);

    EstadoGrilla m_estado;
    QString m_bloqueos;
    QTabWidget *m_tabs;
    BrowseGrid *m_grilla;
    QGroupBox *m_cabeza;
    QGroupBox *m_datos;
};
