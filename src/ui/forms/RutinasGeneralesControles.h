#pragma once

#include "NumerosYParametros.h"

#include <QList>
#include <QString>

#include <initializer_list>

class EditFecha;
class EditNumero;
class ListaOpciones;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QWidget;

// How every window's controls look and take the focus.
namespace RutinasGenerales {

// A label whose access key (the letter after "&") takes the user to the control; without its
// control a label shows the "&" as it is.
QLabel *Rotulo(const QString &texto, QWidget *control, QWidget *padre = nullptr);
// An option list of that name with its items, the first one chosen.
ListaOpciones *ListaDeOpciones(const char *nombre, std::initializer_list<const char *> items,
                               QWidget *padre = nullptr);
// A text field of that name taking `largo` characters at most, with its tip when given.
QLineEdit *CampoTexto(const char *nombre, int largo, const char *pista = nullptr);
// A date field of that name.
EditFecha *CampoFecha(const char *nombre);

// The workstation's decimal and thousands marks: the home country's ("," and "."), unless the
// workstation's settings name others (section "Varios", values "SimboloDecimal" and
// "SimboloMiles"); the machine's locale does not count.
Marcas LeoMarcasDelPuesto();

// Takes the regional marks again and formats every control of the window by its kind: number
// and currency fields with the marks and the text selected on entry, date fields typed from
// the first position, spins with their arrows, grids with the program's colours, fonts and
// selection and their voucher-number and branch columns in the country's masks, labels, panels
// and option lists in the system's face colour. No control's text is bold afterwards.
void FormateoControles(QWidget *ventana);

// Gives the control the focus when it is visible, enabled and takes the focus from the
// keyboard, then lets pending events run; false otherwise, the focus left where it was.
bool DoyFoco(QWidget *control);
// The tab that holds one of the controls comes forward when the control (for a grid, its view
// or the editor of a cell) takes the keyboard focus while another tab is shown, so that the
// user never types into a hidden box. A disabled tab stays behind. It holds as long as the tab
// control lives.
void TraigoFichaConFoco(QTabWidget &fichas, const QList<QWidget *> &controles);
// The row a list shows again after it was filled anew: the one that was current, the last one
// when that one is gone, the first when none was current; -1 when the list is empty.
int FilaTrasRellenar(int anterior, int cantidad);
// Selects the field's trimmed text when it is visible and enabled.
void SeleccionoTexto(QLineEdit *campo);
// The text's number, rounded to a whole number (halves to the even one), when it lies within
// the spin's bounds; else the spin's minimum.
qint16 AjustoValorSpin(const QSpinBox &spin, const QString &texto);
// Lets pending events run, then enables the window again.
void HabilitoFormulario(QWidget *ventana);

// Fills the combo with the users of the open company, in record order.
void CargoComboUsuarios(QComboBox *combo, bool incluyoSuper, bool incluyoInhabilitados,
                        bool incluyoVencidos, bool agregoTodos);

// The file choice (RutinasGenerales.ElijoArchivo) written into the field, within its length.
bool ElijoArchivo(const QString &modo, QLineEdit &campo, const QString &porDefecto,
                  const QString &filtro = {});

} // namespace RutinasGenerales

namespace RutinasSarvel {

// Rewrites the control's code into the full code; false, with a message and the focus back on
// the control, when it is longer than the structure allows.
bool CompletoCodigoNiveles(QLineEdit &control, const QString &tipo);

} // namespace RutinasSarvel

namespace RutinasDorsel {

// The decimals a number field shows: those asked for, but the general data's package decimals
// (kind "B") or quantity decimals (any other) when the request is negative or above them.
void FijoDecimalesControl(EditNumero &campo, qint16 decimales, const QString &tipo);

// The first and the last day of the month before the computer's date (not the working date),
// put into the two fields.
void PropongoMesAnterior(EditFecha &desde, EditFecha &hasta);

} // namespace RutinasDorsel
