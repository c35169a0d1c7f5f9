#pragma once

#include "LadoParte.h"
#include "VentanaImportacionMaestro.h"

namespace Consolidador {

// "&Actualizar" / "&Clientes" and "P&roveedores": the intermediate database's parties added to
// the company or brought up to date, as the two options say, with their perceptions and e-mail
// addresses; FRMActualizacionClientes or FRMActualizacionProveedores as its side says.
class FRMActualizacionPartes final : public VentanaImportacionMaestro
{
    Q_OBJECT

public:
    explicit FRMActualizacionPartes(const LadoParte &lado, QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;

    const LadoParte &m_lado;
};

} // namespace Consolidador
