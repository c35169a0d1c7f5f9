/*
 * Gives the coded-table windows their common list behaviour. A window builds its controls through
 * Controles, lays them out with ArmoVentana, fills the list with Relleno and passes the list's
 * events to TeclaDeLista from its own event filter. The list holds only text lines, and the rows
 * behind them stay in a separate `filas` list, so the functions that go from a list position to a
 * row rely on both having the same order. Showing a row is left to the `muestro` callback, which
 * gets the row's index.
 */
#include "ListasTablas.h"

#include "Dialecto.h"
#include "Dialogos.h"
#include "FRMContrasenia.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasFilas.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace ListasTablas {

namespace {

template <class T> T *nombrado(T *control, const QString &nombre)
{
    control->setObjectName(nombre);
    return control;
}

} // namespace

// The members are initialised in the order the class declares them, whatever the order written
// here, so moving those declarations changes the focus order. `ventana` becomes the parent and
// deletes the controls, and it must already be a constructed QWidget, which is why that base comes
// first.
Controles::Controles(QWidget *ventana, const QString &nombreTabs)
    : m_tabs(nombrado(new QTabWidget(ventana), nombreTabs)),
      m_lista(nombrado(new QListWidget(ventana), QStringLiteral("LSTDatos"))),
      m_aceptar(nombrado(new QPushButton(QStringLiteral("&Aceptar"), ventana),
                         QStringLiteral("CMDAceptar"))),
      m_eliminar(nombrado(new QPushButton(QStringLiteral("&Eliminar"), ventana),
                          QStringLiteral("CMDEliminar"))),
      m_cancelar(nombrado(new QPushButton(QStringLiteral("&Cancelar"), ventana),
                          QStringLiteral("CMDCancelar")))
{
    // A fixed-pitch font keeps columns padded with blanks aligned.
    m_lista->setFont(QFont(QStringLiteral("Courier New")));
}

void Controles::Armo(QWidget &ventana, std::initializer_list<QPushButton *> propios)
{
    ArmoVentana(ventana, *m_tabs, *m_lista, propios, *m_aceptar, *m_eliminar, *m_cancelar);
}

void ArmoVentana(QWidget &ventana, QWidget &tabs, QListWidget &lista,
                 std::initializer_list<QPushButton *> propios, QPushButton &aceptar,
                 QPushButton &eliminar, QPushButton &cancelar)
{
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : propios) {
        // In a dialog a push button is auto-default unless told otherwise, and Enter would press
        // it.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    for (QPushButton *b : {&aceptar, &eliminar, &cancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    auto *todo = new QVBoxLayout(&ventana);
    todo->addWidget(&tabs);
    todo->addWidget(&lista);
    todo->addLayout(botones);
    // This only routes the events; the window's eventFilter has to hand them to TeclaDeLista for
    // the keys to work.
    lista.installEventFilter(&ventana);
}

void Relleno(QListWidget &lista, const QStringList &lineas, const std::function<void(int)> &muestro)
{
    // Taken before the refill, because clear() loses the current row.
    const int anterior = lista.currentRow();
    {
        const Sistema::RelojDeArena reloj;
        const QSignalBlocker quieto(&lista);
        lista.clear();
        lista.addItems(lineas);
    }
    const int elegida = RutinasGenerales::FilaTrasRellenar(anterior, lista.count());
    if (elegida >= 0) {
        {
            // With the signals held, a slot connected to the row change does not run, and the row
            // is shown once, by the direct call below. That call also works when the row number
            // has not changed.
            const QSignalBlocker quieto(&lista);
            lista.setCurrentRow(elegida);
        }
        muestro(elegida);
    }
    RutinasGenerales::DoyFoco(&lista);
}

GrabacionFilas::Leidas Leidas(const QList<std::pair<QString, QString>> &filas)
{
    GrabacionFilas::Leidas leidas;
    // The text is completed to 100 characters, so a listed row whose FUNCION is blank still
    // differs from a key that was not listed, whose value is empty; OperacionPara tells update
    // from insert by that.
    for (const auto &[clave, funcion] : filas)
        leidas.insert(Dialecto::SinBlancosFinales(clave),
                      RutinasPemrin::CompletoEspacios(funcion, 100));
    return leidas;
}

QString Leida(const QList<std::pair<QString, QString>> &filas, const QString &clave)
{
    // Builds the whole map for a single lookup; for several keys, call Leidas once and keep the
    // result.
    return Leidas(filas).value(Dialecto::SinBlancosFinales(clave));
}

std::optional<FilaListada> FilaDe(const QList<std::pair<QString, QString>> &filas, int fila)
{
    // A list with no current row gives -1, which ends here as well.
    if (fila < 0 || fila >= filas.size())
        return std::nullopt;
    const auto &[clave, funcion] = filas[fila];
    // The code keeps its padding: key "SI041 5" gives " 5", not "5".
    return FilaListada{clave, funcion, clave.mid(5)};
}

void MuestroClave(QListWidget &lista, const QList<std::pair<QString, QString>> &filas,
                  const QString &clave, const std::function<void(int)> &muestro)
{
    for (int i = 0; i < filas.size(); ++i)
        if (Dialecto::SinBlancosFinales(filas[i].first) == Dialecto::SinBlancosFinales(clave)) {
            {
                const QSignalBlocker quieto(&lista);
                lista.setCurrentRow(i);
            }
            muestro(i);
            return;
        }
}

bool TeclaDeLista(QObject *objeto, QEvent *evento, QListWidget &lista, QAbstractButton &eliminar,
                  QWidget *ventana)
{
    // The window may filter events of other objects too; false lets it go on with its normal
    // handling.
    if (objeto != &lista)
        return false;
    if (evento->type() == QEvent::ContextMenu) {
        // click() does nothing on a disabled button, so the key and the right button obey the same
        // state as the button itself, though the event is still consumed.
        eliminar.click();
        return true;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    if (tecla == Qt::Key_Delete) {
        eliminar.click();
        return true;
    }
    if (tecla == Qt::Key_Insert) {
        RutinasGenerales::PasoSiguienteControl(ventana);
        return true;
    }
    return false;
}

bool AbiertoATodos(QWidget *ventana, const QString &tipo, const QString &pregunta,
                   const QString &titulo)
{
    if (!RutinasDorsel::ExistenRestricciones(tipo))
        return true;
    Encontrado = false;
    if (Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo) !=
        Dialogos::Respuesta::Si)
        return false;
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("A");
    const bool dada = FRMContrasenia::Muestro(ventana);
    // Slot 0 holds "A" only while the password window runs, and is cleared whether or not the
    // password was given.
    RutinasGenerales::ParametrosTexto[0].clear();
    return dada;
}

void RestrinjoCodigoNuevo(QWidget *ventana, const QString &tipo, const QString &codigo,
                          const QString &pregunta, const QString &titulo)
{
    const bool todos = AbiertoATodos(ventana, tipo, pregunta, titulo);
    // A refused question or password does not undo the new code, it only records "A" for closed;
    // with no restrictions in use the call is still made, with "B".
    RutinasDorsel::ActualizoRestriccionesUsuarios(todos ? QStringLiteral("B") : QStringLiteral("A"),
                                                  tipo, codigo);
}

} // namespace ListasTablas
