#pragma once

#include "CamposServicios.h"
#include "ImpresionSpool.h"

#include <QObject>

// "Impresión de Facturas": the customer range, the range of invoice numbers and the letters of
// the spooled service vouchers to print, and under pre-printed numbering whether each printed
// number is confirmed; "&Aceptar" prints the spool (ImpresionSpool) and "&Cancelar" during the
// printing asks whether to stop it.
class FRMImpresionFacturas final : public VentanaServicios
{
    Q_OBJECT
public:
    explicit FRMImpresionFacturas(QWidget *padre = nullptr);

    void Acepto();
    ImpresionSpool::Pedido Pedido() const;
};
