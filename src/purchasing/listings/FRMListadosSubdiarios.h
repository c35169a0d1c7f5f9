#pragma once

#include "ListadosSubdiarios.h"
#include "VentanaListado.h"

// "Subdiarios": the kind of book, the currency, the date the VAT books go by, the supplier and
// date ranges, the branch, the voucher codes, the detail level, the date totals and the VAT
// books' summaries; "&Aceptar" checks the dates, asks where the listing goes and prints it
// (ListadosSubdiarios), "&Cancelar" during the listing asks whether to stop it.
class FRMListadosSubdiarios final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosSubdiarios(QWidget *padre = nullptr);
    ~FRMListadosSubdiarios() override;

    ListadosSubdiarios::Pedido Pedido() const;
    void Acepto();

private:
    void CambioTipo();
};
