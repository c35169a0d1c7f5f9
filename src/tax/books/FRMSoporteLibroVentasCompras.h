#pragma once

#include "VentanaArchivosPeriodo.h"

// "Soportes Magnéticos Libro de Ventas/Compras": Paraguay's sales and purchase book files of a
// month, original or rectification, the generic sales consolidated when asked.
class FRMSoporteLibroVentasCompras final : public VentanaArchivosPeriodo
{
    Q_OBJECT
public:
    explicit FRMSoporteLibroVentasCompras(QWidget *padre = nullptr);

private:
    bool Genero(const Corrida &corrida, ResumenArchivos &resumen) override;
};
