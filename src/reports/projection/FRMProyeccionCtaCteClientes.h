#pragma once

#include "ProyeccionClientes.h"
#include "VentanaProyeccion.h"

// "Proyección/Antiguedad Cuentas Corrientes de Clientes": the request of both sides
// (VentanaProyeccion) with the seller or collector range and "Fecha de &Entrega"; "&Aceptar"
// asks where the listing goes and prints it (ProyeccionClientes), "&Cancelar" during the
// listing asks whether to stop it.
class FRMProyeccionCtaCteClientes final : public VentanaProyeccion
{
    Q_OBJECT
public:
    explicit FRMProyeccionCtaCteClientes(QWidget *padre = nullptr);
    ~FRMProyeccionCtaCteClientes() override;

    void Acepto();

private:
    ProyeccionClientes::Pedido pedido() const;
};
