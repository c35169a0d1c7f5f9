#pragma once

#include "RangoComprobantesProveedor.h"

#include <QString>

#include <functional>

struct RegistroListado;

// The supplier vouchers of a period as books: the purchase VAT book ("I", by accounting date),
// the supplier subledger ("P", each voucher in a debit or a credit column, annulled ones too)
// and the VAT credit book ("C", the VAT book's layout by subledger date). The VAT books take
// the layout, captions and columns of the company's country and of a few installations; every
// book adds date and general totals, and the VAT books the summaries asked for. Suppliers above
// the user's confidentiality level under KEMA are left out. Nothing is written.
namespace ListadosSubdiarios {

inline const QString kTitulo = QStringLiteral("Subdiarios");

// Its level: 1 detail, 2 totals, 3 general totals only.
struct Pedido : RangoComprobantesProveedor
{
    QString tipo = QStringLiteral("I");       // "I", "P" or "C"
    QString moneda = QStringLiteral("1");     // "1" local, "2" foreign
    QString fechaOrden = QStringLiteral("C"); // VAT books: "C" accounting, "E" issue date
    bool totalesFecha = false;
    // The VAT books' summaries after the general totals: the amounts per operation, rate and
    // supplier tax condition, and a page of totals per voucher class and code.
    bool resumenOperacion = false;
    bool resumenComprobante = false;
};

// The title of the book of that type in the company's country.
QString Titulo(const QString &tipo);

// Prints on the opened output, asking `cancelo` before each voucher, and ends the output
// (dropped when nothing was printed, it was cancelled or aborted). True when it printed anything
// and ran to its end or to the last page asked for.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo = {});

} // namespace ListadosSubdiarios
