#pragma once

#include <QColor>
#include <QString>

#include <initializer_list>
#include <optional>

class QLabel;
class QMainWindow;
class QMenu;
class QWidget;

// The code of the item last chosen in a main window's pop-up menu (the main program's window
// declares it too, for the windows it holds).
extern QString OpcionMenuContextual;

// What the main windows of both programs build the same way.
namespace PiezasVentanaPrincipal {

// An item of a pop-up menu with the code it reports; "-" is a separator.
struct ItemContextual
{
    const char *texto;
    const char *codigo;
};

// A hidden pop-up menu named `nombre`, owned by `duenio`, whose chosen item leaves its code in
// the shared pop-up choice; an item added later by another window reports its position.
QMenu *ArmoMenuContextual(QWidget *duenio, const QString &nombre,
                          std::initializer_list<ItemContextual> items);

// A main window's background from the user's colour as the base ini keeps it (red, green and
// blue from the low byte up); nothing, or a negative value that names a system colour, leaves
// the system's workspace colour.
std::optional<QColor> ColorDeFondo(std::optional<qint32> color);

// The status bar's first two panels: the open company (panel 1), twice as wide as the
// logged-in user (panel 2).
struct PanelesDeSesion
{
    QLabel *empresa = nullptr;
    QLabel *usuario = nullptr;

    // Panel 1 or 2; null for any other.
    QLabel *Panel(int panel) const;
};
PanelesDeSesion ArmoPanelesDeSesion(QMainWindow &ventana);

} // namespace PiezasVentanaPrincipal
