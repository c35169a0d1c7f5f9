#pragma once

#include "CorridaComprobante.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The fields of a printed credit invoice, whoever prints it: invoicing with the invoice it
// documents, the issue run with the voucher it splits. Each caller gathers the values from its
// own source; the slots they fill, the words of the amount, the authorisation code and the
// blanks of a withholding agent are the same for all.
namespace CamposFacturaCredito {

struct Valores
{
    // The customer.
    QString cliente, razonSocial, direccion, codPostal, localidad, provincia, telefono;
    // The tax identifier, or what stands for it, and the tax condition's name.
    QString cuit, ingresosBrutos, condicionIva;
    QStringList auxiliares;
    // A withholding agent is shown no net amounts and no amount in words.
    bool agenteRetencion = false;

    // The credit invoice: its number without the branch, its dates and its place among the
    // invoice's instalments ("01" of "03").
    QString numero;
    QDate emision, vencimiento;
    QString cuotas, cuota;
    // Its currency and the other one, by name.
    QString moneda, otraMoneda;

    // The invoice it documents: its number as stored, for its authorisation code too.
    QString letra, factura, descripcionFactura, condicionVenta, monedaFactura;
    QDate emisionFactura;

    // N01 to N07, in the credit invoice's currency but the second.
    double total = 0, totalOtraMoneda = 0, cotizacion = 0, importeFactura = 0, importe = 0,
           anticipo = 0, totalRepetido = 0;
};

// The header's slots of one copy of `fila`.
void Lleno(const Valores &v, const CorridaComprobante::FilaCopia &fila, QStringList &textos,
           QList<double> &numeros);

} // namespace CamposFacturaCredito
