#pragma once

#include "VentanaCorrida.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class EditFecha;
class QLabel;
class QPushButton;

namespace Consolidador {

// The window every consolidator step shares, on the run windows' behaviour: the step's
// selection or options in `Panel`, the progress labels, "&Aceptar" and "&Cancelar". "&Aceptar"
// checks the selection, opens the intermediate database (to write it in an export, to read it
// in an import) and runs the step, then closes the window, finished or interrupted, unless the
// step keeps it open; "&Cancelar" closes it while idle and asks the run to stop while it runs.
class VentanaPaso : public VentanaCorrida
{
    Q_OBJECT

public:
    QLabel *Etiqueta(int indice) const { return m_etiquetas.value(indice); }
    QPushButton *BotonAceptar() const { return m_aceptar; }
    QPushButton *BotonCancelar() const { return m_cancelar; }

protected:
    // `modo` "G" for an export, "A" for an import; `etiquetas` progress labels.
    VentanaPaso(const QString &nombre, const QString &titulo, const QString &modo, int etiquetas,
                QWidget *padre);

    // The captions of the progress labels, before the window is laid out: as many labels as
    // captions, each beside its caption in the frame "En Proceso".
    void Rotulos(const QStringList &rotulos);
    // Lays out the panel (which the step has filled) over `debajo` (what the run shows as it
    // goes; none when null), the labels and buttons.
    void Armo(QWidget *debajo = nullptr);
    // The window stays open after a run, ready for another one.
    void QuedaAbierta() { m_quedaAbierta = true; }
    void Muestro(int etiqueta, const QString &texto);
    // A date of the step's selection: an impossible date, or an empty one unless the field may
    // stay empty (`vaciaValida`), says "Fecha Invalida" as the field is left (unless for
    // "&Cancelar") and keeps "&Aceptar" from running; a double click puts today's date and a
    // right click opens the calendar.
    void PreparoFecha(EditFecha &fecha, bool vaciaValida = false);

    // The step's own check of its selection; false leaves the window as it is.
    virtual bool Valido() { return true; }
    // The run, the intermediate database opened if it could be; `pedida` tells between rows
    // whether "&Cancelar" was pressed meanwhile.
    virtual void Ejecuto(const std::function<bool()> &pedida) = 0;

    QWidget *const Panel;

private:
    void Acepto();
    bool fechasValidas();

    QString m_modo;
    QList<QLabel *> m_etiquetas;
    QStringList m_rotulos;
    bool m_quedaAbierta = false;
    std::vector<std::pair<QPointer<EditFecha>, bool>> m_fechas; // and whether it may stay empty
};

} // namespace Consolidador
