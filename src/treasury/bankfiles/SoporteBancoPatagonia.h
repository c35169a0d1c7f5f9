#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// Banco Patagonia's payments in two files named by the company's adherent number, each between a
// header "FH" (172 characters) and a trailer "FT" (77): the register of beneficiaries new to the
// bank or changed since they were last sent ("PB" records of 870, file "PB" + adherent +
// "001.TXT") and the payment orders, one "PO" record of 1132 per payment line with the vouchers
// it settles (file "PO" + adherent + "001.TXT").
namespace SoporteBancoPatagonia {

struct Parametros
{
    QString adherente;        // 7 digits
    QString convenio;         // the agreement number, 7 digits
    QString sucursal;         // the company's branch at the bank, 3 digits
    bool pedirRecibo = false; // the beneficiary's official receipt required
    bool noALaOrden = false;  // "NO A LA ORDEN" printed on the cheques
    bool adjuntos = false;    // the withholding certificates go with the payment
};

const RegistroFijo::Tabla &Cabecera();
const RegistroFijo::Tabla &Beneficiario();
const RegistroFijo::Tabla &Orden();
const RegistroFijo::Tabla &Pie();

// The two files of an adherent.
QString Padron(const QString &adherente);
QString Ordenes(const QString &adherente);

// The run of the tab: the request's normal and deferred value codes, the bank's forms SB, CB, AC
// and AB; the listing opened on `r`. A completed run stamps the beneficiaries it sent with the
// request's last day.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteBancoPatagonia
