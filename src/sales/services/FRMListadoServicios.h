#pragma once

#include "ListadoServicios.h"
#include "VentanaListado.h"

// "Listado Maestro de Servicios": the customer and seller ranges, the contract, expiry and start
// date ranges, the periodicity and type filters, the level and the concept lines; "&Aceptar"
// checks the dates, asks where the listing goes and prints it (ListadoServicios), "&Cancelar"
// during the listing asks whether to stop it.
class FRMListadoServicios final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoServicios(QWidget *padre = nullptr);
    ~FRMListadoServicios() override;

    ListadoServicios::Pedido Pedido() const;
    void Acepto();
};
