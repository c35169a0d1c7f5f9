#pragma once

#include "ListadoProvCli.h"
#include "VentanaListado.h"

// "Listados de Clientes" or "Listados de Proveedores", by the side its menu puts into
// `ParametroFormulario`: the master listing or the address labels, the order, the number, name,
// grouping and (customers) seller ranges, the certificates, the last sale or purchase dates,
// the customers' state and service-contract invoicing, the lines per party and the labels'
// format; "&Aceptar" checks the dates, asks where the listing goes, keeps the labels' format
// for the next time and prints it (ListadoProvCli).
class FRMListadoProvCli final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoProvCli(QWidget *padre = nullptr);
    ~FRMListadoProvCli() override;

    ListadoProvCli::Pedido Pedido() const;
    void Acepto();

private:
    bool Clientes() const { return m_lado == ListadoProvCli::Lado::Cliente; }
    void CambioTipo();

    ListadoProvCli::Lado m_lado;
};
