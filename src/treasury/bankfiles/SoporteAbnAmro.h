#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// ABN-AMRO's cheques paid at its branches, in four files of tab-separated fields the bank
// uploads: the suppliers ("ABNAMRO.PRV") and beneficiaries ("ABNAMRO.BNF") new to the bank or
// changed since they were last sent, the payment orders ("ABNAMRO.ODP", one line per payment
// line) and the vouchers each payment settles ("ABNAMRO.CMP").
namespace SoporteAbnAmro {

inline const QString kProveedores = QStringLiteral("ABNAMRO.PRV");
inline const QString kBeneficiarios = QStringLiteral("ABNAMRO.BNF");
inline const QString kOrdenes = QStringLiteral("ABNAMRO.ODP");
inline const QString kComprobantes = QStringLiteral("ABNAMRO.CMP");

const RegistroFijo::Tabla &Proveedor();
const RegistroFijo::Tabla &Beneficiario();
const RegistroFijo::Tabla &Orden();
const RegistroFijo::Tabla &Comprobante();

// The run of the tab with the branch of the account: the request's normal and deferred value
// codes, the bank's form SB; the listing opened on `r`. A completed run stamps the suppliers it
// sent with the request's last day.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const QString &sucursal,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida);

} // namespace SoporteAbnAmro
