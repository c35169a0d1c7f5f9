#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QMdiArea;
class QWidget;

// The windows that the main window's menus open. The business windows live in folders above
// this one, so each of them registers how it is built under its form name, and the menu opens
// it by that name; an item whose window is not registered stays unavailable.
namespace Ventanas {

// Builds the window, with the parent it will open over; nullptr when it cannot be built.
using Fabrica = std::function<QWidget *(QWidget *padre)>;

// Registers (or replaces) the window of a form name, such as "FRMClientes". The main window
// decides which items work when it is built, so registering comes before that.
void Registro(const QString &formulario, Fabrica fabrica);
// Takes a form name out of the registry again.
void Retiro(const QString &formulario);
bool Registrado(const QString &formulario);

// Every form registered, with how it is built; putting such a set back leaves the registry as it
// was when it was taken, whatever was registered or taken out since.
using Registros = QHash<QString, Fabrica>;
Registros Registrados();
void Repongo(Registros registros);

// How a child window opens: the variant it is asked for (the `ParametroFormulario` of the
// item, empty when the item gives none), with the hourglass while it loads, and an open window
// that is minimized comes back in normal state.
struct ComoHija
{
    QString variante;
    bool relojDeArena = true;
    bool restauroMinimizada = true;
};

// Shows the form non-modally as a child of the area and returns at once; a variant given is
// the new form's "Tag" property when it first shows. A form already open
// in the same variant is brought forward instead of built again; one opened in another variant
// is another window (the same form serves orders, delivery notes and quotations). False when
// the form is not registered or could not be built.
bool AbroHija(QMdiArea *area, const QString &formulario, ComoHija como = {});

// Shows the form modally over `padre` and returns once it has closed; the window is gone by
// then. False when the form is not registered or could not be built.
bool AbroDialogo(QWidget *padre, const QString &formulario);

} // namespace Ventanas
