#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// Standard Bank's payments, written twice in one run: the older lists of 296 characters ("PPL"
// for cheques and same-bank credits, "PPT" for credits to other banks, named by the list
// number) and the newer per-kind files (common and deferred cheques, same-bank and interbank
// transfers), a transfer record of 6103 characters and a cheque one of 6176 with its XML tail.
namespace SoporteStandardBank {

const RegistroFijo::Tabla &RegistroPPL();
const RegistroFijo::Tabla &RegistroPPT();
// The per-kind record; a cheque's adds the branch's XML tail.
const RegistroFijo::Tabla &RegistroNuevo(bool cheque);

inline const QString kChequeComun = QStringLiteral("ChequeComun.txt");
inline const QString kChequeDiferido = QStringLiteral("ChequeDiferido.txt");
inline const QString kTransfBancaria = QStringLiteral("TransfBancaria.txt");
inline const QString kTransfInterbancaria = QStringLiteral("TransfInterbancaria.txt");

// The run of the tab with its list number: the request's normal and deferred value codes, the
// bank's forms SB, AC, AB and CB; the listing opened on `r`.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const QString &nroLista,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteStandardBank
