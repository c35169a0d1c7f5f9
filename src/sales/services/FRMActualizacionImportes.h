#pragma once

#include "CamposServicios.h"

#include <QObject>

// "Actualización de Importes": the customer range, the update by percentage or by index, the
// currency of the lines updated, the update date, the periodicity and type filters and the
// percentage; "&Aceptar" runs the update (ActualizacionImportes) showing each contract, and
// "&Cancelar" during the run asks whether to discard it.
class FRMActualizacionImportes final : public VentanaServicios
{
    Q_OBJECT
public:
    explicit FRMActualizacionImportes(QWidget *padre = nullptr);

    void Acepto();

private:
    void CambioForma();
};
