#pragma once

#include "CamposFacturaCredito.h"
#include "GeneracionFacturasCredito.h"

#include <QString>

#include <optional>
#include <vector>

// The print of the credit invoices the issue run has just written, one after the other through
// the copy rows of the credit-invoice code's print group: the rows that follow one another on
// one printer share its document, which is ended after the credit invoice's last row.
namespace ImpresionFacturasEmitidas {

// The print of one run's vouchers: the code's row and its copy rows with their formats, the
// same for every voucher of the run, are read once (and what the copies take of their formats
// once for each), and a customer's fields once for its vouchers, which the run takes one after
// another.
class Emision
{
public:
    explicit Emision(const GeneracionFacturasCredito::Pedido &pedido);

    // Every credit invoice of the voucher once: failed when an output could not be opened or a
    // line could not be written, the user told why. A code without a print group prints
    // nothing.
    GeneracionFacturasCredito::Impresion Imprimo(const GeneracionFacturasCredito::Comprobante &c);

private:
    GeneracionFacturasCredito::Pedido m_pedido;
    CamposFacturaCredito::Documento m_documento;
    std::vector<CorridaComprobante::FilaCopia> m_filas;
    // The last customer's fields, by the number they were read for.
    std::optional<QString> m_cliente;
    CamposFacturaCredito::Valores m_delCliente;
};

// One voucher's credit invoices, printed as a run of one voucher prints them.
GeneracionFacturasCredito::Impresion
Imprimo(const GeneracionFacturasCredito::Pedido &pedido,
        const GeneracionFacturasCredito::Comprobante &comprobante);

} // namespace ImpresionFacturasEmitidas
