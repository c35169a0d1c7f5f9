#pragma once

#include "LadoParte.h"
#include "VentanaExportacion.h"

class QLineEdit;

namespace Consolidador {

// "&Generar" / "&Clientes" and "P&roveedores": the parties of a range of codes, with their
// perceptions and e-mail addresses; FRMGeneracionClientes or FRMGeneracionProveedores as its
// side says.
class FRMGeneracionPartes final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionPartes(const LadoParte &lado, QWidget *padre = nullptr);

    QLineEdit *Campo(int indice) const { return TXTCampo[indice]; }

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    const LadoParte &m_lado;
    QLineEdit *TXTCampo[2];
};

} // namespace Consolidador
