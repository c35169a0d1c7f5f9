#pragma once

#include "CorridaEnLote.h"

#include <QDialog>
#include <QString>

#include <initializer_list>

class EditFecha;
class QGroupBox;
class QLayout;
class QProgressBar;
class QPushButton;
class QWidget;

// A window that runs over many records, as the listing and the batch windows do: its entry panel
// over "&Aceptar" and "&Cancelar", Enter moving to the next control, and the run
// (`CorridaEnLote`) during which the panel and "&Aceptar" are off and "&Cancelar", the close box
// and Escape ask to stop it instead of closing the window. Each window lays out its panel and
// connects "&Aceptar" to its own run.
class VentanaCorrida : public QDialog
{
public:
    ~VentanaCorrida() override;

    bool EnProceso() const { return m_corrida.EnProceso(); }
    // "&Cancelar", the close box or Escape: during a run a request to stop it, otherwise the
    // window closes.
    void Cancelo();

protected:
    // `panel` is the object name of the entry panel.
    VentanaCorrida(QWidget *padre, const QString &nombre, const QString &titulo,
                   const QString &panel);

    // The window laid out as the runs that show their progress have it: the entry panel holding
    // `datos`, the frame "En Proceso" with the progress bar ("ProgressBar1", answered) over
    // `proceso` when given, and "&Aceptar" and "&Cancelar" at the foot.
    QProgressBar *DisposicionConAvance(QLayout *datos, QWidget *proceso = nullptr);
    // The window laid out as a run of one table of fields has it: the entry panel holding
    // `datos`, `debajo` under the panel when given (what the run shows as it goes), and
    // "&Aceptar" and "&Cancelar" at the foot.
    void Disposicion(QLayout *datos, QWidget *debajo = nullptr);

    // The window laid out as a purge has it: the entry panel holding `marcos` one under the
    // other, `debajo` under the panel (what the run shows as it goes), and "&Aceptar" and
    // "&Cancelar" at the foot.
    void Disposicion(std::initializer_list<QWidget *> marcos,
                     std::initializer_list<QWidget *> debajo = {});
    // The frame "&Hasta Fecha" around the control of a purge's date.
    static QGroupBox *MarcoHastaFecha(QWidget *fecha);

    // A purge's confirmation, asked under the window's caption: false, the focus on
    // "&Cancelar", when the user does not confirm it.
    bool DepuracionConfirmada();
    // A purge asked for: each of `fechas` a valid date ("Fecha inválida", the focus on the first
    // that is not) and the purge confirmed.
    bool DepuracionPedida(std::initializer_list<EditFecha *> fechas);

    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

    QWidget *m_panel;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    CorridaEnLote m_corrida;
};
