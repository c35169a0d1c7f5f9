#pragma once

#include "ListadoNumerosSerie.h"
#include "VentanaListado.h"

// "Listado Maestro de Números de Serie": the article, description, brand and serial-number
// ranges, the deposits, the condition (in stock, gone out or both) and the order of the serial
// master listing (ListadoNumerosSerie), through the output options and the listing output.
class FRMListadoNumerosSerie final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoNumerosSerie(QWidget *padre = nullptr);
    ~FRMListadoNumerosSerie() override;

    void Aceptar();
    // The request as the fields stand.
    ListadoNumerosSerie::Pedido Pedido() const;
};
