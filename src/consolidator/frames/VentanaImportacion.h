#pragma once

#include "PasoImportacion.h"
#include "VentanaPaso.h"

namespace Consolidador {

// The window of an import step, with its two progress labels (key and description).
class VentanaImportacion : public VentanaPaso
{
    Q_OBJECT

public:
    // How the last run ended; Interrumpido before any.
    PasoImportacion::Fin Final() const { return m_final; }

protected:
    VentanaImportacion(const QString &nombre, const QString &titulo, QWidget *padre);

    virtual PasoImportacion::Fin Corro(PasoImportacion &paso) = 0;

private:
    void Ejecuto(const std::function<bool()> &pedida) final
    {
        m_paso.AlPedirCancelacion(pedida);
        m_final = Corro(m_paso);
        m_paso.AlPedirCancelacion({});
    }

    PasoImportacion m_paso;
    PasoImportacion::Fin m_final = PasoImportacion::Fin::Interrumpido;
};

} // namespace Consolidador
