#pragma once

#include "ArregloLineas.h"
#include "ListadosNovedadesClientes.h"
#include "VentanaNovedades.h"

// "Novedades" of the customers: the kind of listing, the ledger's rows instead of the vouchers,
// the currency, the order of the imputations or of the retentions, the customer, account, cost
// and date ranges, the branch, the user, the voucher codes and retention types, the detail level
// and the entry under each voucher;
// "&Aceptar" checks the dates, writes the completed ranges back, asks where the listing goes and
// prints it (ListadosNovedadesClientes), "&Cancelar" during the listing asks whether to stop it.
class FRMListadosNovedadesClientes final : public VentanaNovedades
{
    Q_OBJECT
public:
    explicit FRMListadosNovedadesClientes(QWidget *padre = nullptr);
    ~FRMListadosNovedadesClientes() override;

    ListadosNovedadesClientes::Pedido Pedido() const;
    void Acepto() override;

private:
    void CambioTipo() override;

    // The retention types of the list, a row each: name and code.
    ArregloLineas m_retenciones;
};
