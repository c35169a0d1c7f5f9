#pragma once

#include "ProyeccionProveedores.h"
#include "VentanaProyeccion.h"

// "Proyección/Antiguedad Cuentas Corrientes de Proveedores": the request of both sides
// (VentanaProyeccion) and, under VORP, the voucher codes; "&Aceptar" asks where the listing goes
// and prints it (ProyeccionProveedores), "&Cancelar" during the listing asks whether to stop it.
class FRMProyeccionCtaCteProveedores final : public VentanaProyeccion
{
    Q_OBJECT
public:
    explicit FRMProyeccionCtaCteProveedores(QWidget *padre = nullptr);
    ~FRMProyeccionCtaCteProveedores() override;

    void Acepto();

private:
    ProyeccionProveedores::Pedido pedido() const;
};
