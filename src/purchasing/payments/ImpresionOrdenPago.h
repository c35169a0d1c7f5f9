#pragma once

#include "PosteoOrdenPago.h"
#include "RegistroListado.h"

#include <QString>

#include <array>
#include <vector>

class ClsProveedo;
struct EstadoOrdenPago;

// The printed payment order: the copies of its movement code's format, each laid out by its
// print format with the header, a line per paid voucher (or imputation line of the occasional
// party) beside a line per means of payment (the cash tab's cash, bonds and transfer after the
// rows), a "Transporte" line between pages, and the foot with the totals, the withholdings and
// the amounts in words; printed again with a reprint counter until the user says it came out
// right.
namespace ImpresionOrdenPago {

// What only the window shows: the captions of the six gross-income jurisdictions.
struct TextosVentana
{
    std::array<QString, 6> jurisdicciones;
};

// The printout: the control row registered once per number (its number left in the order; mode
// "M" registers none), every copy printed, "Impresión Correcta ?" asked, and everything printed
// again while the user answers No. A listing refused or a line not written ends the print at
// once, without the question. A PDF that would be mailed is not: the records of the last pass
// are left in `correos`, to be mailed by the caller once the order stands.
void Listado(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
             const ClsProveedo &proveedor, const TextosVentana &t, const QString &titulo,
             std::vector<RegistroListado> &correos);

// What refuses the order before its number when its code has a print format without copy rows
// for the order's kind; empty when it prints, or has no format.
QString SinCopias(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e);

} // namespace ImpresionOrdenPago
