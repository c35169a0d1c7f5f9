#pragma once

#include <QList>
#include <QString>

class QProgressBar;
class QWidget;

// The standard confirmations, the progress bars of long runs and the calculator.
namespace RutinasGenerales {

// Value 0; the maximum given when it is above 0, else the bar's minimum plus one.
void InicioBarraProgreso(QProgressBar &barra, qint32 maximo);
// Adds the step to the value when the sum does not pass the maximum; otherwise nothing.
void AvanzoBarraProgreso(QProgressBar &barra, qint16 paso);

// Starts the installation's calculator ("Programas/Calculadora": the program and its arguments,
// split as a command line but never run through a shell) and does not wait for it. A missing
// or failing calculator is ignored.
void AbroCalculadora();
// The right mouse button on each of the boxes starts the calculator, in place of the box's own
// menu.
void CalculadoraConClicDerecho(const QList<QWidget *> &campos);

} // namespace RutinasGenerales

namespace RutinasDorsel {

// The whole percentage done (0 when the total is 0 or less), kept within the bar's bounds.
void AvanzoProgreso(QProgressBar &barra, qint32 total, qint32 hecho);

// Ask Yes/No (No the default) and answer 6 for Yes, 7 for No. An empty prompt or title is
// replaced, in the caller's variable too, by the purge's or the update's own.
int ConfirmoDepuracion(QString &pregunta, QString &titulo);
int ConfirmoActualizacion(QString &pregunta, QString &titulo);

} // namespace RutinasDorsel
