/*
 * Offers small helpers to the dialogs: progress bars, a calculator opened by right click and
 * Yes/No confirmations that default to No. AvanzoBarraProgreso adds steps up to the maximum set by
 * InicioBarraProgreso, while AvanzoProgreso sets a percentage within the bar's existing range. The
 * two confirmations differ only in their default texts.
 */
#include "RutinasGeneralesDialogos.h"

#include "ClicDerecho.h"
#include "Dialogos.h"
#include "Instalacion.h"
#include "Sistema.h"

#include <QProcess>
#include <QProgressBar>
#include <QWidget>

namespace RutinasGenerales {

void InicioBarraProgreso(QProgressBar &barra, qint32 maximo)
{
    barra.setValue(0);
    // QProgressBar shows a busy animation when minimum and maximum are both 0; minimum + 1 gives a
    // run with nothing to do an ordinary bar instead.
    barra.setMaximum(maximo > 0 ? maximo : barra.minimum() + 1);
}

void AvanzoBarraProgreso(QProgressBar &barra, qint16 paso)
{
    // Summed in 64 bits so that it cannot overflow. A step that would pass the maximum is dropped,
    // not shortened: at 95 of 100, a step of 10 leaves 95.
    const qint64 suma = qint64(barra.value()) + paso;
    if (suma <= barra.maximum())
        barra.setValue(int(suma));
}

void AbroCalculadora()
{
    QStringList orden = QProcess::splitCommand(Instalacion::valor(
        QStringLiteral("Programas/Calculadora"), QStringLiteral("gnome-calculator")));
    if (orden.isEmpty())
        return;
    const QString programa = orden.takeFirst();
    QProcess::startDetached(programa, orden);
}

void CalculadoraConClicDerecho(const QList<QWidget *> &campos)
{
    for (QWidget *campo : campos) {
        if (campo == nullptr)
            continue;
        // Turns off the field's own context menu, which would otherwise compete with the
        // calculator for the same click.
        campo->setContextMenuPolicy(Qt::NoContextMenu);
        AlClicDerecho(campo, [](Qt::KeyboardModifiers) { AbroCalculadora(); });
    }
}

} // namespace RutinasGenerales

namespace RutinasDorsel {

void AvanzoProgreso(QProgressBar &barra, qint32 total, qint32 hecho)
{
    // The product is taken in 64 bits because hecho * 100 leaves the 32-bit range above about 21.4
    // million. Division drops the fraction, so 2 of 3 gives 66, and a total of 0 or less gives 0
    // instead of dividing by zero.
    const qint64 porciento = total <= 0 ? 0 : qint64(hecho) * 100 / total;
    // 120 done of 100 is held at the bar's maximum.
    barra.setValue(int(std::clamp<qint64>(porciento, barra.minimum(), barra.maximum())));
}

namespace {

int confirmo(QString &pregunta, QString &titulo, const QString &preguntaPropia,
             const QString &tituloPropio)
{
    // pregunta and titulo are references, so the default texts are written back to the caller and
    // count as its own if it passes the same variables again.
    if (pregunta.isEmpty())
        pregunta = preguntaPropia;
    if (titulo.isEmpty())
        titulo = tituloPropio;
    const Dialogos::Respuesta r =
        Dialogos::MsgBox(pregunta, Dialogos::Icono::Informacion, titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No);
    // Only Yes gives 6; any other answer gives 7.
    return r == Dialogos::Respuesta::Si ? 6 : 7;
}

} // namespace

int ConfirmoDepuracion(QString &pregunta, QString &titulo)
{
    return confirmo(pregunta, titulo,
                    QStringLiteral("Está seguro que desea Depurar ?.\n\nSi ejecuta el proceso de "
                                   "Depuración no podrá emitir los listados correspondientes ya "
                                   "que la información será Eliminada de la base de datos."),
                    QStringLiteral("Depuración"));
}

int ConfirmoActualizacion(QString &pregunta, QString &titulo)
{
    return confirmo(pregunta, titulo,
                    QStringLiteral("Está seguro que desea Ejecutar el Proceso de Actualización "
                                   "?.\n\nEs recomendable hacer una copia de seguridad de la base "
                                   "de datos antes de Ejecutar este Proceso ya que la información "
                                   "será actualizada y no podrá volver a sus valores anteriores."),
                    QStringLiteral("Actualización"));
}

} // namespace RutinasDorsel
