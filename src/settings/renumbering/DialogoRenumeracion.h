#pragma once

#include "Renumeracion.h"

#include <QDialog>

class QKeyEvent;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What both renumbering dialogs share: their data `Panel` over "&Aceptar" and "&Cancelar" at the
// right (Enter presses neither by itself: it moves to the next control), Cancel leaving
// Encontrado false, nothing to type or press while the renumbering runs (the cancel key closes
// nothing then), and the run's outcome told.
class DialogoRenumeracion : public QDialog
{
protected:
    DialogoRenumeracion(QWidget *padre, const QString &nombre);

    // The buttons' row added under what `todo` holds, the window prepared and its buttons
    // connected.
    void Armo(QVBoxLayout &todo);
    // "&Aceptar": the renumbering asked for.
    virtual void Acepto() = 0;
    // The renumbering begun: nothing can be typed or pressed until it ends.
    void Empiezo();
    // The run's outcome: refused, the dialog is ready again with the focus on `campo`;
    // otherwise Encontrado says whether it was committed, the user is told and the dialog
    // closes.
    void Termino(Renumeracion::Resultado resultado, QWidget &campo);
    void keyPressEvent(QKeyEvent *evento) override;

    QWidget *Panel;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;

private:
    void habilito(bool si);

    bool m_enProceso = false;
};
