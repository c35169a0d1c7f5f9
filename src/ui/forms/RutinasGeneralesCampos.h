#pragma once

#include "Dialogos.h"

#include <QDate>

#include <functional>
#include <initializer_list>

class EditFecha;
class EditNumero;
class QTabWidget;
class QWidget;

namespace Campos {
class Tabla;
}

// The mouse and keyboard conventions that a window's fields share.
namespace RutinasGenerales {

// The date and amount fields of the table: a right click on a date opens the calendar, on a
// number or an amount the calculator; a double click on a date puts today's date and moves on;
// a date left not empty and not valid says "Fecha inválida" (titled with the window's caption)
// and takes the focus back, unless the focus went to the window's cancel button. `icono` is the
// icon the window tells an invalid date with.
void PreparoFechasYNumeros(QWidget &ventana, const Campos::Tabla &tabla, const QWidget *cancelar,
                           Dialogos::Icono icono = Dialogos::Icono::Informacion);
// What an invalid date left becomes once it was told: it stays as typed, or it is replaced by
// the field's default date.
enum class AlInvalidar { SeQueda, VuelveAlDefecto };
// How a window tells an invalid date: its words and its title (the window's caption when none).
struct AvisoFecha
{
    QString texto = QStringLiteral("Fecha inválida");
    QString titulo = {};
    // An empty date is told too, as a date the field must hold.
    bool vaciaInvalida = false;
};
// One date field of the window by the same conventions, with the icon and the warning
// (`aviso`) its window tells an invalid date with and the date a double click puts
// (`porDefecto`; today when none). A field prepared so keeps its rule when the window's table
// is prepared afterwards.
void PreparoFecha(QWidget &ventana, EditFecha &fecha, const QWidget *cancelar,
                  Dialogos::Icono icono, std::function<QDate()> porDefecto = {},
                  AlInvalidar invalida = AlInvalidar::SeQueda, const AvisoFecha &aviso = {});

// Every one of the fields holds a date: false, after "Fecha inválida" under the window's caption
// with the exclamation icon, the focus on the first that does not.
bool FechasValidas(QWidget &ventana, std::initializer_list<EditFecha *> fechas);

// A date field of the window's own layout: a date left not empty and not valid says "Fecha
// inválida" (titled with the window's caption, with the icon given) and takes the focus back,
// unless the focus went to `cancelar`.
void ControloFechaAlDejar(QWidget &ventana, EditFecha &fecha, const QWidget *cancelar,
                          Dialogos::Icono icono);
// The same, told with the exclamation icon, and the calendar opened by a right click.
void FechaConCalendario(QWidget &ventana, EditFecha &fecha, const QWidget *cancelar);

// The text fields of the table bound to a column of that database table take no more
// characters than the column holds, as they are typed: a longer text would be cut when saved,
// and nobody would know. A field's own lower limit stays.
void LimitoAColumnas(const Campos::Tabla &campos, const QString &tabla);

// The pages of the tab control follow the keyboard: Tab, Shift+Tab and Enter go on to the
// controls of the other pages as if all were on one page, and the page of a control that takes
// the focus comes forward. `permitida` (every page when empty) says which pages the keyboard
// may enter at the moment; the controls of the others are passed over.
void PestaniasSiguenAlFoco(QTabWidget &pestanias, std::function<bool(int)> permitida = {});

// Runs `regla` whenever the user leaves the field: on every focus-out he causes, also when he
// passes over the field without typing (a line edit tells of its leaving only when its text
// changed). A box or popup taking the focus is no leaving, nor is the focus a disabled field
// loses, nor the focus another field's rule of the same window moves while it runs.
void AlDejarCampo(QWidget &campo, std::function<void()> regla);
// The focus went to a control tagged "EXIT" (its property "Tag"), the window's way out: a field
// left for it is checked no further.
bool FocoEnSalida();

// Brings forward the pages of every tab control that holds the control, so that it can take
// the focus.
void MuestroPaginaDe(QWidget *control);

// A figure left outside `minimo` to `maximo` says "Valor fuera de rango" (error icon, titled
// with the window's caption) where it was typed, and the field keeps the focus, unless the
// focus went to the window's cancel button.
void ControloRango(QWidget &ventana, EditNumero &campo, double minimo, double maximo,
                   const QWidget *cancelar);

} // namespace RutinasGenerales
