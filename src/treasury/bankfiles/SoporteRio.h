#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// The cheques Banco Río issues to suppliers and hands over at its head office, its branches, a
// courier's branch or the firm: "RIO.TXT", two header records (the first with the total) and
// two records ("A" and "B") per payment line, 128 characters each.
namespace SoporteRio {

// The tab's own parameters.
struct Parametros
{
    QString tipoCuenta, sucursal, nroCuenta, cliente;
};

// The layouts of the file.
const RegistroFijo::Tabla &Cabecera1();
const RegistroFijo::Tabla &Cabecera2();
const RegistroFijo::Tabla &RegistroA();
const RegistroFijo::Tabla &RegistroB();

inline const QString kArchivo = QStringLiteral("RIO.TXT");

// The run of the tab: the request's normal and deferred value codes, the bank's forms CB, CO,
// SC and SB; the listing opened on `r`.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteRio
