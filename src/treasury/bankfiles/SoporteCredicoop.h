#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

class ResumenArchivos;
struct RegistroListado;

// Banco Credicoop's transfers to suppliers: to accounts at the bank itself (form "AC") in
// "TRANSFER.TXT" (192-character records), to accounts at other banks (form "AB") by their CBU in
// "INTERDEP.TXT" (220); each record ends in a carriage return and carries the supplier's e-mail
// addresses, so that the bank tells him of the transfer.
namespace SoporteCredicoop {

const RegistroFijo::Tabla &Interdepositos();
const RegistroFijo::Tabla &Transferencias();

inline const QString kTransferencias = QStringLiteral("TRANSFER.TXT");
inline const QString kInterdepositos = QStringLiteral("INTERDEP.TXT");

// The run of the tab: the request's one value code, the bank's forms AC and AB; the listing
// opened on `r`. A run whose total is not above zero writes and marks nothing. A completed run
// puts in `resumen` the files it wrote, and removes the one of the two it had nothing for, so
// that an earlier run's file is not sent again.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, RegistroListado &r,
                                const std::function<bool()> &cancelacionPedida,
                                ResumenArchivos &resumen);

} // namespace SoporteCredicoop
