#pragma once

#include "GrabacionFilas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QAbstractButton;
class QEvent;
class QListWidget;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;

// What the coded-table windows share around their Courier list of rows: their layout, the refill
// that shows again the row that was current, the keys of the list, and the question that opens a
// new code to every user or keeps it closed.
namespace ListasTablas {

// The tabs, the Courier list of rows and the three buttons of a coded-table window, made as the
// window's children in that order (the order the focus takes them) and named as the program's
// windows name them. A window derives from it after its QWidget and lays them out with Armo.
class Controles
{
public:
    QListWidget *LSTDatos() const { return m_lista; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDEliminar() const { return m_eliminar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    Controles(QWidget *ventana, const QString &nombreTabs);
    // ArmoVentana over these controls, with the window's own buttons `propios`.
    void Armo(QWidget &ventana, std::initializer_list<QPushButton *> propios = {});

    QTabWidget *const m_tabs;
    QListWidget *const m_lista;
    QPushButton *const m_aceptar;
    QPushButton *const m_eliminar;
    QPushButton *const m_cancelar;
};

// Lays `ventana` out as a coded-table window: the tabs over the list over a row of buttons,
// `propios` at its left and Aceptar, Eliminar and Cancelar at its right, none of them taking
// Enter for itself; the window watches the list's events (for TeclaDeLista).
void ArmoVentana(QWidget &ventana, QWidget &tabs, QListWidget &lista,
                 std::initializer_list<QPushButton *> propios, QPushButton &aceptar,
                 QPushButton &eliminar, QPushButton &cancelar);

// Fills the list with the lines (the list's signals held meanwhile), then shows through
// `muestro` the row that was current, the last one when that one is gone, the first when none
// was, and gives the list the focus.
void Relleno(QListWidget &lista, const QStringList &lineas,
             const std::function<void(int)> &muestro);

// The listed rows (CLAVE and FUNCION as the list read them) as the rows a save composes over,
// by right-trimmed key, so that another workstation's change since is not undone.
GrabacionFilas::Leidas Leidas(const QList<std::pair<QString, QString>> &filas);
// What the list read of the row of that key: its FUNCION, empty when it was not listed.
QString Leida(const QList<std::pair<QString, QString>> &filas, const QString &clave);

// A listed row as a window shows it: its key, its FUNCION and its code (the key after the
// family's five characters).
struct FilaListada
{
    QString clave, funcion, codigo;
};
// The row at that place of the list (`filas` as the list was filled); nothing past its rows.
std::optional<FilaListada> FilaDe(const QList<std::pair<QString, QString>> &filas, int fila);

// Makes the listed row of that key (`filas` as the list was filled) the list's current one and
// shows it through `muestro`; nothing when it is not listed.
void MuestroClave(QListWidget &lista, const QList<std::pair<QString, QString>> &filas,
                  const QString &clave, const std::function<void(int)> &muestro);

// On the list, Delete and the right button press `eliminar`, Insert moves to the next control
// of `ventana`. True when the event was one of them.
bool TeclaDeLista(QObject *objeto, QEvent *evento, QListWidget &lista, QAbstractButton &eliminar,
                  QWidget *ventana);

// Whether a new code of the restriction kind is open to every user: with per-user restrictions
// in use, asks `pregunta` and, on Yes, the administrator's password, and answers whether it was
// given; with none in use, true. Nothing is written.
bool AbiertoATodos(QWidget *ventana, const QString &tipo, const QString &pregunta,
                   const QString &titulo);

// After a new code of the restriction kind was stored: open to every user when AbiertoATodos
// says so, else closed to every user but SUPER.
void RestrinjoCodigoNuevo(QWidget *ventana, const QString &tipo, const QString &codigo,
                          const QString &pregunta, const QString &titulo);

} // namespace ListasTablas
