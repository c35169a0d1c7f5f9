#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

class ResumenArchivos;
struct RegistroListado;

// Banco Mariva's payments: cheques delivered at a branch (form "SB") in "MS1<account>.DAT",
// closed by a trailer, and transfers to other banks by CBU (form "AB") in "SN1<account>.DAT",
// opened by a header with their total; <account> is the firm's branch, account number and check
// digit at the bank.
namespace SoporteMariva {

struct Parametros
{
    QString tipoCuenta; // 1 digit
    QString sucursal;   // 4 digits
    QString cuenta;     // 7 digits
    QString digito;     // 1 digit
};

const RegistroFijo::Tabla &Cheque();
const RegistroFijo::Tabla &PieCheques();
const RegistroFijo::Tabla &CabeceraTransferencias();
const RegistroFijo::Tabla &Transferencia();

// The run of the tab: the request's normal and deferred value codes, the bank's forms SB and AB;
// the listing opened on `r`. A run whose total is not above zero writes and marks nothing. A
// completed run puts in `resumen` the files it wrote.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida,
                                ResumenArchivos &resumen);

} // namespace SoporteMariva
