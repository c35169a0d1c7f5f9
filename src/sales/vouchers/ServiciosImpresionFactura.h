#pragma once

#include "GrabacionComprobante.h"

#include <QString>

#include <functional>

// What the invoice confirmation asks of the printing of a voucher, which lives apart from it:
// the voucher's print run on its logical printers and the fiscal printer's. Each member may be
// left empty; ConImpresionNula fills the empty ones with the behaviour of a workstation that
// prints nothing.
namespace SesionFacturacion {

// What the voucher's print run leaves.
struct ResultadoImpresion
{
    bool impreso = false; // false: cancelled or failed, after its own message
    // The number the run gave the voucher (a code numbered at printing), and the last one
    // when it took several; both empty when it numbered nothing.
    QString numeroComprobante;
    QString numeroHasta;
    // The control number of the row the run wrote for the voucher, deleted by its posting.
    QString control;
};

// What the fiscal printer answers of the voucher it printed.
struct ResultadoFiscal
{
    bool impreso = false;      // false: the printer refused or failed, after its message
    QString numeroComprobante; // branch and number as the printer gave them
    QString numeroHasta;       // the last number when it used more than one; else empty
};

struct ServiciosImpresionFactura
{
    // The voucher's print run through its format; a code numbered at printing is numbered
    // and checked by it.
    std::function<ResultadoImpresion(DatosPosteo &)> Imprimo;
    // Why the print run would print nothing the voucher's code asks of it; empty when it
    // prints. Asked before the voucher takes a number.
    std::function<QString(const DatosPosteo &)> SinCopias;
    // The credit invoices of a sale on credit printed with the voucher, each stored in the
    // confirmation's list; false after its message.
    std::function<bool(DatosPosteo &)> ImprimoFacturasCredito;
    // Installation "HOLV": the client's delivery note printed on the fiscal printer before
    // an invoice.
    std::function<bool(DatosPosteo &)> ImprimoRemitoFiscal;
    // The fiscal document opened and its lines sent (the voucher's own print buffers).
    std::function<bool(DatosPosteo &)> AbroDocumentoFiscal;
    // The fiscal document closed and its number answered.
    std::function<ResultadoFiscal(DatosPosteo &)> ImprimoFiscal;
    // What follows the voucher's posting once committed (the batch invoice's mail copies, which
    // must never reach a customer for a voucher rolled back). Left empty, nothing.
    std::function<void(DatosPosteo &)> Registrado;
};

// The services given, the empty ones filled: the print run prints nothing and answers
// printed, numbering nothing; the credit invoices print none; the fiscal steps answer failed,
// since a workstation without its printer's service cannot number a fiscal voucher.
ServiciosImpresionFactura ConImpresionNula(ServiciosImpresionFactura servicios);

} // namespace SesionFacturacion
