#pragma once

#include "PasoExportacion.h"
#include "VentanaPaso.h"

class QGroupBox;
class QRadioButton;

namespace Consolidador {

// The window of an export step, with its three progress labels (key, description, phase).
class VentanaExportacion : public VentanaPaso
{
    Q_OBJECT

public:
    // How the last run ended; SinTemporaria before any.
    PasoExportacion::Fin Final() const { return m_final; }
    // A document step's transfer condition: "No Transmitidos", "Transmitidos", "Ambos"; null
    // until the step lays out its frame.
    QRadioButton *Condicion(int indice) const { return OPTCondicion[indice]; }

protected:
    VentanaExportacion(const QString &nombre, const QString &titulo, QWidget *padre);

    // The step's run on the frame's run.
    virtual PasoExportacion::Fin Corro(PasoExportacion &paso) = 0;

    // The frame "Condición" of a document step, "No Transmitidos" chosen.
    QGroupBox *MarcoCondicion();
    // The condition chosen: "S" not transferred, "T" transferred, "A" both.
    QString CondicionElegida() const;

private:
    void Ejecuto(const std::function<bool()> &pedida) final
    {
        m_paso.AlPedirCancelacion(pedida);
        m_final = Corro(m_paso);
        m_paso.AlPedirCancelacion({});
    }

    PasoExportacion m_paso;
    PasoExportacion::Fin m_final = PasoExportacion::Fin::SinTemporaria;
    QRadioButton *OPTCondicion[3] = {};
};
} // namespace Consolidador
