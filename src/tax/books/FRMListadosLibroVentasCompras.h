#pragma once

#include "VentanaListado.h"

// "Libro de Ventas" or "Libro de Compras", by the side the menu gave ("V" sales, else
// purchases): Chile's printed VAT book of a month.
class FRMListadosLibroVentasCompras final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosLibroVentasCompras(QWidget *padre = nullptr);

    QString Lado() const { return m_lado; }
    void Acepto();

private:
    QString m_lado;
};
