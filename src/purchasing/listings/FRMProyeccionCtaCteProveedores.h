#pragma once

#include "ProyeccionProveedores.h"
#include "VentanaListado.h"

// "Proyección/Antiguedad Cuentas Corrientes de Proveedores": the supplier, name and grouping
// ranges, the reference date, projection or aging with its analysis, the currency, the kind of
// account, the order, the detail level, the minimum balance, the branch, the page break and,
// under VORP, the voucher codes; "&Aceptar" asks where the listing goes and prints it
// (ProyeccionProveedores), "&Cancelar" during the listing asks whether to stop it.
class FRMProyeccionCtaCteProveedores final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMProyeccionCtaCteProveedores(QWidget *padre = nullptr);
    ~FRMProyeccionCtaCteProveedores() override;

    void Acepto();

private:
    void CargoAnalisis();
    void PreparoNombresYAgrupaciones();
    ProyeccionProveedores::Pedido pedido() const;
};
