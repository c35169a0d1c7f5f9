#pragma once

#include "CamposServicios.h"
#include "FacturacionServicios.h"

#include <QObject>

class QTableWidget;

// "Facturación e Impresión": the customer range, the issue date, the period invoiced, the
// periodicity and type filters, the letters issued, the exchange rate, the branch, whether the
// account is updated and the vouchers printed, and the four comment lines of every voucher;
// "&Aceptar" checks them in order and runs the invoicing (FacturacionServicios), or only lists
// what it would invoice, showing each contract.
class FRMFacturacionServicios final : public VentanaServicios
{
    Q_OBJECT
public:
    explicit FRMFacturacionServicios(QWidget *padre = nullptr);

    void Acepto();
    // The run's request as the window's options stand.
    FacturacionServicios::Pedido Pedido() const;

private:
    void CambioGenera();
    void ReglaConfirmacion();
    void BuscoCotizacion();

    QTableWidget *m_conceptos;
};
