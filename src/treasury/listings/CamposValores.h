#pragma once

#include <QDate>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

class EditFecha;
class QLineEdit;
class QWidget;

// What the values and card coupon listing windows prepare and check alike.
namespace CamposValores {

// Date fields: a right click opens the calendar, a double click puts the funds period's bound
// (`desde`, `hasta`) or today's date, and leaving one checks it.
void PreparoFechas(QWidget &ventana, std::initializer_list<EditFecha *> campos,
                   const EditFecha *desde, const EditFecha *hasta, const QWidget *cancelar);
// A right click opens the lookup of the coded table's family; a code chosen moves the focus on.
void PreparoTabla(QWidget &ventana, QLineEdit &campo, const char *prefijo, int largoCodigo,
                  int largoTexto);
// The analysis type: its lookup, "01" on a double click, and on leaving a code completed to two
// digits, the focus kept on it when the type does not exist.
void PreparoAnalisis(QWidget &ventana, QLineEdit &campo);

// A warning under `titulo`, the focus put on the field.
void Aviso(const QString &texto, const QString &titulo, QWidget *foco);
// The funds family's period: each date on the calendar, the lower one not after the upper one.
std::optional<std::pair<QDate, QDate>> Periodo(EditFecha &desde, EditFecha &hasta,
                                               const QString &titulo);
// The projection's reference date given and its analysis type existing.
bool ControloProyeccion(EditFecha &referencia, QLineEdit &analisis, const QString &titulo);

} // namespace CamposValores
