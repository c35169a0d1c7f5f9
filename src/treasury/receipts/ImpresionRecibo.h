#pragma once

#include "CorridaComprobante.h"
#include "PosteoRecibo.h"

#include <QString>
#include <QStringList>

#include <vector>

class ClsClientes;

// The printed receipt: the copies of its voucher kind, each laid out by its print format with
// the header, a body line per applied voucher and per means of payment (the cash, bonds and
// deposit in the right part of rows without a value, then after the rows), a "Transporte" line
// between pages, and the foot with the totals, the retentions by type, the new account balance
// and the amounts in words; printed again with a reprint counter until the user says it came
// out right.
namespace ImpresionRecibo {

// One copy row as the print reads it.
using CopiaRecibo = CorridaComprobante::FilaCopia;

// A printed line with the printer control strings sent before and after it.
using LineaRecibo = LineaImpresa;

// What one repetition of a copy prints, page after page: the reprint counter and the time the
// print started go into the header (A37, A38), the customer's account balance before the
// receipt into the foot's new balance.
std::vector<LineaRecibo> LineasCopia(const ReciboAceptado &r, const CopiaRecibo &copia,
                                     int reimpresion, const QString &hora, double saldoCuenta);

// The receipt's copy rows, in key order; none when its code prints no copies.
std::vector<CopiaRecibo> Copias(const ReciboAceptado &r);

// What refuses the receipt before its number when its code has a print format without copy
// rows; empty when it prints, or has no format.
QString SinCopias(const ReciboAceptado &r);

// The print of the confirmation: the control row registered (its number left in the receipt),
// every copy printed, the question asked, and every copy printed again while the user answers
// No. A listing cancelled ends the print at once.
void Impresion(ReciboAceptado &r);

// The head texts A1 to A7 of every document a receipt prints (the receipt and its notes): the
// company, the customer as typed, its name, address, postal code, town and province.
void CabeceraCliente(QStringList &a, const QString &empresa, const ReciboAceptado &r,
                     const ClsClientes &cliente);

} // namespace ImpresionRecibo
