#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// The bank's mass-payment service: one file, "<branch><file number>.SHA", with a header, a
// payment record (1024 characters) per payment line followed by the vouchers it settles and up
// to four of its withholdings (150), and a trailer with the counts and the total. Payment records
// and files are numbered on from run to run in the coded-table row "TMPA102"; the last send can
// be generated again under its own numbers.
namespace SoporteMassPayment {

struct Parametros
{
    QString cliente;         // carried by every payment and voucher record, 34 characters
    QString clienteCabecera; // the header's, 10 characters
    QString sucursal;        // the file name's, 4 digits
    bool reproceso = false;  // the last send again
    QString clienteCitibank; // the listing's account line
};

const RegistroFijo::Tabla &Cabecera();
const RegistroFijo::Tabla &Pago();
const RegistroFijo::Tabla &Anexo(); // the vouchers and the withholdings
const RegistroFijo::Tabla &Pie();

inline const QString kContadores = QStringLiteral("TMPA102");

// The run of the tab: the request's normal and deferred value codes, the forms CB, SB, AC and AB;
// the listing opened on `r`. A completed run stores the numbers it used.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteMassPayment
