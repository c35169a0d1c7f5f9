#pragma once

#include <functional>
#include <utility>

class QPushButton;
class QString;
class QWidget;

// A window's run over many records: while it goes the entry panel and Accept are off and the
// focus is on Cancel, which then asks the run to stop instead of closing the window; the run
// lets the window's events through at each record, where it hears whether a cancel was asked
// since the last one (and confirms it with the user itself).
class CorridaEnLote final
{
public:
    CorridaEnLote(QWidget *panel, QPushButton *aceptar, QPushButton *cancelar);

    bool EnProceso() const { return m_enProceso; }
    // The run, handed what it asks at each record: whether a cancel was asked since.
    void Corro(const std::function<void(const std::function<bool()> &cancelacionPedida)> &corrida);
    // Cancel pressed, the close box or Escape: during a run the cancel is noted and false
    // returned; otherwise true, the window may close.
    bool Cancelo();
    // Runs whose cancel is confirmed when it is asked, not at the next record: `confirmo` is
    // asked at once and only its true notes the cancel.
    void ConfirmoAlPedir(std::function<bool()> confirmo)
    {
        m_confirmoAlPedir = std::move(confirmo);
    }

    // Whether a cancel asked since the last record (`cancelacionPedida`, which may be empty)
    // is confirmed: "Está seguro que desea cancelar el proceso ?" with the warning that every
    // change is discarded, answered Yes under the title, No by default.
    static bool CancelacionConfirmada(const std::function<bool()> &cancelacionPedida,
                                      const QString &titulo);
    // The same asked with the question of a run that changes no data but its own files.
    static bool CancelacionConfirmada(const std::function<bool()> &cancelacionPedida,
                                      const QString &titulo, const QString &pregunta);

private:
    QWidget *m_panel;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    bool m_enProceso = false;
    bool m_cancelacion = false;
    std::function<bool()> m_confirmoAlPedir;
};
