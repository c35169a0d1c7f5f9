/*
 * Assembles the entry panel and the list/entry stack of an account window from widgets the window
 * has made, and watches its date fields for invalid input. The layouts reparent the widgets they
 * are given, so the window's object tree then owns them. FechaInvalida is meant for the window's
 * event filter and does its work later, through timers bound to that window.
 */
#include "EntradaCuenta.h"

#include "EditFecha.h"
#include "RutinasGeneralesCampos.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace EntradaCuenta {

void ArmoPanel(QWidget &ventana, QWidget &panel, QWidget &cabeza, QTabWidget &pestanas,
               QPushButton &aceptar, QPushButton &cancelar, const Campos::Tabla &datos)
{
    panel.setObjectName(QStringLiteral("PNLEntrada"));
    cabeza.setObjectName(QStringLiteral("PNLCabeza"));
    aceptar.setObjectName(QStringLiteral("CMDAceptar2"));
    cancelar.setObjectName(QStringLiteral("CMDCancelar2"));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(&aceptar);
    botones->addWidget(&cancelar);
    auto *todo = new QVBoxLayout(&panel);
    todo->addWidget(&cabeza);
    // The stretch of 1 gives the tabs the height left over by the head and the buttons.
    todo->addWidget(&pestanas, 1);
    todo->addLayout(botones);
    RutinasGenerales::PreparoFechasYNumeros(ventana, datos, &cancelar);
}

// QStackedLayout shows the first widget added to it, so the list is what the window opens on. The
// window must not have a layout yet, as Qt refuses a second one.
void Apilo(QWidget &ventana, QWidget &lista, QWidget &entrada)
{
    lista.setObjectName(QStringLiteral("PNLLista"));
    auto *pila = new QStackedLayout(&ventana);
    pila->addWidget(&lista);
    pila->addWidget(&entrada);
}

bool FechaInvalida(QObject &ventana, QObject *objeto, int tipoEvento,
                   std::function<bool(const QWidget *destino)> cancela,
                   std::function<void(EditFecha &)> repongo)
{
    auto *fecha = qobject_cast<EditFecha *>(objeto);
    if (fecha == nullptr || tipoEvento != QEvent::FocusOut)
        return false;
    // The field may be destroyed before a timer fires, so it is held by a QPointer and tested in
    // both steps.
    QPointer<EditFecha> campo(fecha);
    QTimer::singleShot(
        0, &ventana, [&ventana, campo, cancela = std::move(cancela), repongo = std::move(repongo)] {
            // Read after the focus change has settled, for during the focus-out the new owner is
            // not yet known. It is null when no widget of the application has the focus, so
            // `cancela` has to accept null. A text such as "31/02" has digits but no valid date
            // and goes on to the mend; one with separators alone is left as it is.
            const QWidget *destino = QApplication::focusWidget();
            if (!campo || campo->Valor().isValid() ||
                !campo->Texto().contains(QRegularExpression(QStringLiteral("[0-9]"))) ||
                cancela(destino))
                return;
            // After the shared check has said "Fecha inválida".
            QTimer::singleShot(0, &ventana, [campo, repongo] {
                if (campo)
                    repongo(*campo);
            });
        });
    // Says only that a date field lost the focus; whether its date is valid has not been judged
    // yet.
    return true;
}

} // namespace EntradaCuenta
