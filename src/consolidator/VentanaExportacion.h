#pragma once

#include "PasoExportacion.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Consolidador {

// The window every export step shares: the step's selection in `Panel`, the three progress
// labels, "&Aceptar" and "&Cancelar". "&Aceptar" checks the selection, opens the intermediate
// database and runs the step, then closes the window, finished or interrupted; "&Cancelar"
// closes it while idle and asks the run to stop while it runs.
class VentanaExportacion : public QDialog
{
    Q_OBJECT

public:
    QLabel *Etiqueta(int indice) const { return Label1[indice]; }
    QPushButton *BotonAceptar() const { return CMDAceptar; }
    QPushButton *BotonCancelar() const { return CMDCancelar; }
    // How the last run ended; SinTemporaria before any.
    PasoExportacion::Fin Final() const { return m_final; }

protected:
    VentanaExportacion(const QString &nombre, const QString &titulo, QWidget *padre);

    // Lays out the panel (which the step has filled) over the labels and buttons.
    void Armo();
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

    // The step's own check of its selection; false leaves the window as it is.
    virtual bool Valido() { return true; }
    // The step's run, on the frame's run (the intermediate database is open).
    virtual PasoExportacion::Fin Corro(PasoExportacion &paso) = 0;

    QWidget *Panel;

private:
    void Acepto();

    QLabel *Label1[3];
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    PasoExportacion m_paso;
    bool m_corriendo = false;
    PasoExportacion::Fin m_final = PasoExportacion::Fin::SinTemporaria;
};

} // namespace Consolidador
