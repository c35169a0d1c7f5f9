#pragma once

#include "SoporteBancos.h"

#include <QDate>
#include <QString>

#include <functional>

class ResumenArchivos;
struct RegistroListado;

// HSBC's supplier-payment service, in two comma-separated files: "HSBC.CSV", a payment record
// ("ID") per payment line, each followed by the vouchers its payment order settles ("DC") and by
// what the order withheld ("RE"); and "HSBCPROV.CSV", a record ("SP") per supplier whose data the
// bank is to receive, written only when there is one. Each file begins with a header ("FH") that
// counts its lines; every record ends with a comma.
namespace SoporteHSBC {

// The records' fields in file order (a text field's width is the most it takes).
const RegistroFijo::Tabla &Cabecera();
const RegistroFijo::Tabla &Proveedor();
const RegistroFijo::Tabla &Pago();
const RegistroFijo::Tabla &Detalle();
const RegistroFijo::Tabla &Retencion();

inline const QString kPagos = QStringLiteral("HSBC.CSV");
inline const QString kProveedores = QStringLiteral("HSBCPROV.CSV");

struct Parametros
{
    QString cuentaBanco; // the firm's account at the bank, as typed
    QDate fechaPago;     // empty: each line's issue date
    bool cruzado = false;
    bool noALaOrden = false;
};

// The date a cheque of the deferred code is paid: its due date, or two days after the payment
// date when it falls due before that.
QDate VencimientoDiferido(const QDate &pago, const QDate &vence);

// The run of the tab: the request's normal and deferred value codes, the bank's forms SB, CB
// (cheques), AC and AB (transfers); the listing opened on `r`. A completed run stamps the
// suppliers it reported with the request's last day and puts its files in `resumen`.
SoporteBancos::Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                RegistroListado &r, const std::function<bool()> &cancelacionPedida,
                                ResumenArchivos &resumen);

} // namespace SoporteHSBC
