#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// The transfers to suppliers' accounts by CBU (forms "AB" and "AC") sent through DataNet: one
// file, named whole by the tab, of 240-character records: a header ("*U*") and a record per
// payment line ("*M*").
namespace SoporteDataNet {

struct Parametros
{
    QString cuenta;        // the firm's account at the bank, 17 characters
    QString banco;         // bank code, 3 digits
    QString tipoCuenta;    // 2 digits
    QString cuentaDataNet; // 2 digits
    bool loteConsolidado = false;
};

const RegistroFijo::Tabla &Cabecera();
const RegistroFijo::Tabla &Pago();

// The run of the tab: the request's one value code, the forms AB and AC; the request's folder is
// the file's whole path. The listing opened on `r`.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteDataNet
