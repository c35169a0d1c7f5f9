#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <array>
#include <functional>

struct RegistroListado;

// The deferred cheques ITAU issues to suppliers at its head office or branches: a file named by
// the user with the extension ".CD1", a header with the count, then one record of 168
// characters per payment line, numbered by a running number that goes on from run to run in
// positions 55-66 of the tab's "TITA101" row.
namespace SoporteItau {

struct Parametros
{
    QString archivo;    // the name, without its extension
    QString nroCliente; // the firm's number at the bank
    int firmantes = 1;
    std::array<QString, 3> codigosFirmante;
};

inline const QString kClave = QStringLiteral("TITA101");

const RegistroFijo::Tabla &Cabecera();
const RegistroFijo::Tabla &Registro();

// The last running number used: positions 55-66 of the row, 0 without a row.
qint64 UltimoNumero();

// The run of the tab: the request's one value code, the bank's forms CB and SB; the listing
// opened on `r`. A completed run stores its last number with the marks.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteItau
