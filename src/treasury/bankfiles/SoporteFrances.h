#pragma once

#include "SoporteBancos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// BBVA Francés's "Sistema Siete" payments, in two files named by the company's CUIT (its digits
// 3 to 10): the beneficiaries (".BEN", 532 characters, one per supplier paid) and the payments
// (".PAG"), each payment a batch of its header ("CL", 320), its record ("MI", 311) and one
// record per voucher it settles ("MD", 311), the batches in order of payment date, kind and
// payment number. Payments are numbered by a running number kept in positions 61-68 of the
// coded table's "TFRA102" row.
namespace SoporteFrances {

struct Parametros
{
    QString sucursal; // the branch of the debit account, 4 digits
    QString cuenta;   // the debit account's number: its last 9 characters
    // Sistema Siete: the account's currency, its last character; Siete+: the account's check
    // digits, 2.
    QString digitoCuenta;
    QString tipoCuenta; // 2 digits
    QString codCliente; // Siete+: the client's code at the bank, 5 characters
};

inline const QString kClave = QStringLiteral("TFRA102");

const RegistroFijo::Tabla &Beneficiario();
const RegistroFijo::Tabla &Pago();
const RegistroFijo::Tabla &Documento();
const RegistroFijo::Tabla &Lote();

// The files' name without its extension, from the company's CUIT.
QString NombreBase();

// The last payment number given: positions 61-68 of the row, 0 without a row.
qint64 UltimoPago();

// The "Sistema Siete" run of the tab: the request's normal and deferred value codes, the bank's
// forms SB, AC and AB; the listing opened on `r`. A completed run stamps its suppliers with the
// request's last day and stores the last payment number with the marks; a run whose total is
// not above zero writes nothing.
SoporteBancos::Resultado GeneroSistema7(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                        RegistroListado &r,
                                        const std::function<bool()> &cancelacionPedida);

// The "Sistema Siete+" files: one per payment kind ("2" credits, "6" cheques) and payment date,
// "BF" + the date (YYYYMMDD) + the kind + ".CHE", each a header, for each payment its records
// (payment, beneficiary, name and address, the vouchers it settles and what they leave as
// withholdings) and a trailer, every record of 250 characters beginning "0306".
const RegistroFijo::Tabla &CabeceraPlus();
const RegistroFijo::Tabla &PagoPlus();
const RegistroFijo::Tabla &BeneficiarioPlus();
const RegistroFijo::Tabla &DomicilioPlus();
const RegistroFijo::Tabla &ComprobantePlus();
const RegistroFijo::Tabla &PiePlus();

QString ArchivoPlus(const QDate &pago, const QString &clase);

// The "Sistema Siete+" run of the tab: the request's value codes, the bank's forms SB, AC and AB;
// the listing opened on `r`. Suppliers are not stamped; a run whose total is not above zero
// writes nothing.
SoporteBancos::Resultado GeneroSistema7Plus(SoporteBancos::Pedido pedido,
                                            const Parametros &parametros, RegistroListado &r,
                                            const std::function<bool()> &cancelacionPedida);

// The "BBVA CASH" files, records of 850 characters beginning "0306": one file per run of lines of
// one kind ("AB" transfers, "CH" cheques) and payment date, numbered within its kind
// ("AB0001.txt", "CH0001.txt", ...), each a header, for each payment its record, its vouchers,
// what they leave as withholdings and its beneficiary, and a trailer.
const RegistroFijo::Tabla &CabeceraCash();
const RegistroFijo::Tabla &PagoCash();
const RegistroFijo::Tabla &ComprobanteCash();
const RegistroFijo::Tabla &BeneficiarioCash();
const RegistroFijo::Tabla &PieCash();

// The "BBVA CASH" run of the tab: `parametros.cuenta` the account paying by credit,
// `parametros.codCliente` the one paying by cheque; the bank's forms SB, AC and AB; the listing
// opened on `r`. Suppliers are not stamped; a completed run leaves no numbered file of an
// earlier run beside its own.
SoporteBancos::Resultado GeneroCash(SoporteBancos::Pedido pedido, const Parametros &parametros,
                                    RegistroListado &r,
                                    const std::function<bool()> &cancelacionPedida);

} // namespace SoporteFrances
