#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// Banco Río's supplier-payment service, which pays by cheque or transfer and tells each supplier
// the vouchers a payment settles, in one file, "RIOPIRYP.TXT": a supplier record ("P", 499
// characters) for each supplier never reported to the bank or changed since, a record per
// payment line ("A", 499), after each payment's lines the vouchers it applied and what it
// withheld ("D", 501), and the trailer with the counts and the total ("T", 499).
namespace SoporteRioPIRyP {

const RegistroFijo::Tabla &Proveedor();
const RegistroFijo::Tabla &Pago();
const RegistroFijo::Tabla &Documento();
const RegistroFijo::Tabla &Pie();

inline const QString kArchivo = QStringLiteral("RIOPIRYP.TXT");

// The run of the tab: the request's normal and deferred value codes, the bank's forms CB, SB
// (cheques), AC and AB (transfers); the listing opened on `r`. A completed run stamps the
// suppliers it reported with the request's last day.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, RegistroListado &r,
                                const std::function<bool()> &cancelacionPedida);

} // namespace SoporteRioPIRyP
