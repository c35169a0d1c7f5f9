#pragma once

#include <QString>

#include <array>

// The cheques and card coupons an invoice paid at once takes, as the payment dialog of
// invoicing leaves them for the invoice's fund posting: nine lines, a line in use while its
// value code is not blank. One line travels between the payment windows and the line dialog
// in RenglonCobro.
struct RenglonDeCobro
{
    QString codigo{};       // the value code (2)
    QString nombre{};       // its name (15)
    QString numero{};       // a cheque's or coupon's number (8)
    QString talon{};        // a cheque's stub, a card's coupon (12)
    QString clearing{};     // a cheque's clearing days, a card's instalments (2)
    QString tarjeta{};      // the card number (16)
    QString autorizacion{}; // (6)
    QString banco{};        // the bank or card issuer (3)
    QString vencimiento{};  // the due date as typed, day first (10)
    QString moneda = QStringLiteral("L");
    double local = 0, extranjero = 0;
    QString tipo{}; // "C" cheque, "T" card
    double cotizacion = 0;
    QString sucursal{}; // the document's branch (4)

    bool Vacio() const { return codigo.trimmed().isEmpty(); }
};

inline constexpr int kRenglonesCobro = 9;
using RenglonesDeCobro = std::array<RenglonDeCobro, kRenglonesCobro>;

extern RenglonesDeCobro MatrizCobros;
extern RenglonDeCobro RenglonCobro;
