/*
 * Carries a renumbering dialog through its run. Armo finishes the window once the derived
 * constructor has laid out its own controls, a click on Aceptar reaches the derived Acepto, and
 * that calls Empiezo before the work and Termino with its result. Empiezo and a refused Termino
 * change m_enProceso together with the enabled state of the controls.
 */
#include "DialogoRenumeracion.h"

#include "Botonera.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

DialogoRenumeracion::DialogoRenumeracion(QWidget *padre, const QString &nombre)
    : QDialog(padre), Panel(new QWidget), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(nombre);
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);
}

void DialogoRenumeracion::Armo(QVBoxLayout &todo)
{
    todo.addLayout(FilaALaDerecha({CMDAceptar, CMDCancelar}));
    RutinasGenerales::InicializoFormulario(this);
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        Encontrado = false;
        reject();
    });
}

void DialogoRenumeracion::habilito(bool si)
{
    for (QWidget *w :
         {static_cast<QWidget *>(CMDAceptar), static_cast<QWidget *>(CMDCancelar), Panel})
        w->setEnabled(si);
}

void DialogoRenumeracion::Empiezo()
{
    // Disabling the controls does not stop QDialog from answering Escape with reject(), so
    // keyPressEvent needs this flag as well.
    m_enProceso = true;
    habilito(false);
}

void DialogoRenumeracion::Termino(Renumeracion::Resultado resultado, QWidget &campo)
{
    if (resultado == Renumeracion::Resultado::Rechazado) {
        m_enProceso = false;
        // Enabled before the focus is set, because a disabled widget cannot take it.
        habilito(true);
        campo.setFocus();
        return;
    }
    // A cancelled run also closes through accept(), so Encontrado, not the dialog's result code,
    // tells the caller whether anything was changed.
    Encontrado = resultado == Renumeracion::Resultado::Terminado;
    Dialogos::MsgBox(Encontrado ? QStringLiteral("Proceso Terminado.")
                                : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, windowTitle());
    accept();
}

void DialogoRenumeracion::keyPressEvent(QKeyEvent *evento)
{
    // Enter moves to the next control; while the renumbering runs the cancel key closes nothing.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    if (evento->key() == Qt::Key_Escape && m_enProceso)
        return;
    QDialog::keyPressEvent(evento);
}
