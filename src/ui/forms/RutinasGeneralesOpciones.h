#pragma once

#include <QString>

class EditFecha;
class QDate;
class QCheckBox;
class QWidget;

// The choices of a user that the workstation keeps, and the shared dialogs that windows open
// on a field or a record.
namespace RutinasGenerales {

// Picks the field's date on the calendar, starting on the field's date (today while the field
// is empty or incomplete). An accepted date goes into the field and the focus moves past it; a
// cancel leaves it as it was, with the focus on it.
void AbroCalendario(QWidget *ventana, EditFecha &campo);

// Opens the images and attachments of the record with that key (FRMSeleccionarImagen, when it
// is part of the program).
void AbroImagenesAdjuntos(const QString &clave);

// Opens what stands behind a voucher of an account browser: with `items` its goods voucher (date,
// code, number and letter) in FRMConsultaItems, else its fund movement (code + number + letter,
// on that date) in FRMConsMov. The shared texts, date, range and movement context it hands over
// are clear again afterwards, so that no window opened later reads them as its own.
void AbroDetalleComprobante(QWidget *ventana, bool items, const QDate &fecha, const QString &codigo,
                            const QString &numero, const QString &letra);

// Opens the web page at the address in the workstation's browser. An address without a scheme
// opens as "http://" and the address; one beginning "http:" or "https:" opens as written. A
// blank address opens nothing, and one of any other scheme (a file, a script) is refused with a
// message, so that no field's text can make the browser run or open something else. True when
// the page was handed to the browser.
bool AbroPaginaWeb(const QString &direccion);

// An option of the logged-in user, kept under the section (ended by "\") and the user's name:
// false when the section or the name is blank or the value kept is "N"; true otherwise, and
// for an option never kept.
bool LeoOpcionUsuario(const QString &seccion, const QString &opcion);
// Keeps "S" or "N"; nothing for a blank section or name.
void GraboOpcionUsuario(const QString &seccion, const QString &opcion, bool valor);

// The "Solicitud Rango" box of a window, kept under the section followed by the user's name:
// checked when "S" is kept, cleared otherwise; kept as "S" unless it is cleared (a greyed box
// counts as checked). Nothing for a blank section.
void LeoSolicitudRango(QCheckBox &casilla, const QString &seccion);
void GraboSolicitudRango(const QCheckBox &casilla, const QString &seccion);

// The full name of a user of the open company's users file, right-trimmed; "" for a blank
// code or one that is not there.
QString LeoNombreCompletoUsuario(const QString &codigo);

} // namespace RutinasGenerales
