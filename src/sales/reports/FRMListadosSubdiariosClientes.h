#pragma once

#include "ListadosSubdiariosClientes.h"
#include "VentanaListado.h"

// "Subdiarios" of the customers: the kind of book, the currency, the customer and date ranges,
// the branch, the voucher codes, the detail level, the date totals, and for the VAT book the
// letters, the run of B invoices and tickets, the voided vouchers' legend and the summaries;
// "&Aceptar" checks the dates, asks where the listing goes, keeps the legend option for every
// workstation and prints it (ListadosSubdiariosClientes), "&Cancelar" during the listing asks
// whether to stop it.
class FRMListadosSubdiariosClientes final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosSubdiariosClientes(QWidget *padre = nullptr);
    ~FRMListadosSubdiariosClientes() override;

    // The request as the fields hold it; the "to" customer completed and written back.
    ListadosSubdiariosClientes::Pedido Pedido();
    void Acepto();

private:
    void CambioTipo();
};
