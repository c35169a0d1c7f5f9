#pragma once

#include "PasoExportacion.h"
#include "VentanaPaso.h"

namespace Consolidador {

// The window of an export step, with its three progress labels (key, description, phase).
class VentanaExportacion : public VentanaPaso
{
    Q_OBJECT

public:
    // How the last run ended; SinTemporaria before any.
    PasoExportacion::Fin Final() const { return m_final; }

protected:
    VentanaExportacion(const QString &nombre, const QString &titulo, QWidget *padre);

    // The step's run on the frame's run.
    virtual PasoExportacion::Fin Corro(PasoExportacion &paso) = 0;

private:
    void Ejecuto(const std::function<bool()> &pedida) final
    {
        m_paso.AlPedirCancelacion(pedida);
        m_final = Corro(m_paso);
        m_paso.AlPedirCancelacion({});
    }

    PasoExportacion m_paso;
    PasoExportacion::Fin m_final = PasoExportacion::Fin::SinTemporaria;
};
} // namespace Consolidador
