#pragma once

#include "VentanaCorrida.h"

#include <memory>

namespace Campos {
class Tabla;
}

// "Generación Ordenes de Compras": the sheet-date and sheet-number ranges, the branch, deposit,
// movement code (or each supplier's own), operation and print currency of the orders, whether
// equal articles are gathered on the order and on its print and whether each order is printed;
// "&Aceptar" checks them and runs the generation (GeneracionOrdenes::GeneroOrdenes), "&Cancelar"
// during the run asks it to stop.
class FRMAltaOrdCompras final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMAltaOrdCompras(QWidget *padre = nullptr);
    ~FRMAltaOrdCompras() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    void Acepto();

private:
    std::unique_ptr<Campos::Tabla> m_campos;
};
