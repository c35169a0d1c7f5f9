#pragma once

#include "RangoComprobantesProveedor.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The supplier vouchers of a period by accounting date, in one of four ways: by date and code
// ("F") or code and date ("C"), each voucher a debit or a credit in local and foreign currency,
// from the vouchers or, detailed, from every row of the account ledger, with the voucher's
// imputation lines under it when asked (only the unbalanced ones, if so asked); by imputation
// line, grouped by account, cost centre or business area and date ("I", annulled vouchers left
// out); or the gross-income perceptions suffered by date with a closing summary per jurisdiction
// ("P"). Suppliers above the user's confidentiality level under KEMA are left out of all four.
// Nothing is written.
namespace ListadosNovedades {

inline const QString kTitulo = QStringLiteral("Novedades");

// Its level goes from 1, the detail, up to 9, the general totals only.
struct Pedido : RangoComprobantesProveedor
{
    QString tipo = QStringLiteral("F");     // "F", "C", "I" or "P"
    bool detallado = false;                 // F and C: from the account ledger's rows
    QString orden = QStringLiteral("I");    // I: "I", "C", "M" or "A" (account first or not)
    QString moneda = QStringLiteral("1");   // "1" the voucher's own currency, "2" both
    QString desdeCuenta, hastaCuenta;       // I only
    QString desdeCentro, hastaCentro;       // I only: cost centres, or business areas (M, A)
    bool listaImputaciones = false; // F and C: each voucher's imputation lines under it
    bool sinBalanceo = false;       // with them: only vouchers whose imputations do not balance
    QString pelicula;               // GUXO, WELO: the film listed; empty every one
};

// The caption of each type, as the window offers it.
QString Caption(const QString &tipo);
// Whether the installation lists one film at a time (its vouchers carry the film's name).
bool ConPelicula();

// Prints on the opened output, asking `cancelo` before each row, and ends the output (dropped
// when no row was listed, it was cancelled or aborted). True when it printed anything and ran
// to its end or to the last page asked for.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo = {});

} // namespace ListadosNovedades
