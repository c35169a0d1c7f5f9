#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// Citibank's payments to suppliers in one file, "CITIBANK.DAT": a beneficiary record ("BEN",
// 400 characters) for each supplier new to the bank or changed since it was last sent, a payment
// record ("PAY", 250) per payment line, the vouchers each payment settles ("VOI", 250) and the
// trailer with the counts and the total ("TRL", 250); every record ends with a ".".
namespace SoporteCitibank {

struct Parametros
{
    QString nroCliente; // the firm's number at the bank
};

const RegistroFijo::Tabla &Beneficiario();
const RegistroFijo::Tabla &Pago();
const RegistroFijo::Tabla &Comprobante();
const RegistroFijo::Tabla &Pie();

inline const QString kArchivo = QStringLiteral("CITIBANK.DAT");

// The run of the tab: the request's normal and deferred value codes, the bank's forms CB, SB and
// AC; the listing opened on `r`. A completed run stamps the suppliers it sent beneficiary
// records of with the request's last day.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteCitibank
