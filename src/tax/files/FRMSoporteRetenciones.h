#pragma once

#include "VentanaArchivosPeriodo.h"

// "Soportes Magnéticos Retenciones en la Fuente": Paraguay's file of the withholdings made in a
// month, original or rectification.
class FRMSoporteRetenciones final : public VentanaArchivosPeriodo
{
    Q_OBJECT
public:
    explicit FRMSoporteRetenciones(QWidget *padre = nullptr);

private:
    bool Genero(const Corrida &corrida, ResumenArchivos &resumen) override;
};
