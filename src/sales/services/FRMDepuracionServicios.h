#pragma once

#include "CamposServicios.h"

#include <QObject>

// "Depuración de Servicios": the customer range, the expiry date up to which contracts are
// purged and the periodicity and type filters; "&Aceptar" asks for the purge's confirmation and
// runs it (DepuracionServicios) showing each contract, and "&Cancelar" during the run asks
// whether to discard it.
class FRMDepuracionServicios final : public VentanaServicios
{
    Q_OBJECT
public:
    explicit FRMDepuracionServicios(QWidget *padre = nullptr);

    void Acepto();
};
