#pragma once

#include "ListadoHistorialSerie.h"
#include "VentanaListado.h"

// "Listado Historial de Números de Serie": the article and serial-number ranges, the period, the
// deposits, the movement codes that move stock and the order of the serial history listing
// (ListadoHistorialSerie), through the output options and the listing output.
class FRMListadoHistorialSerie final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoHistorialSerie(QWidget *padre = nullptr);
    ~FRMListadoHistorialSerie() override;

    void Aceptar();
    // The request as the fields stand.
    ListadoHistorialSerie::Pedido Pedido() const;
};
