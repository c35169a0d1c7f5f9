#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// The current accounts of customers and suppliers, twins that differ in the party column
// (CLIENTE or PROVEEDOR) and in what each side records of its vouchers: one row per voucher
// (CTACLICOMP, CTAPROCOMP) and the application ledger (CTACLI, CTAPRO), a head row per voucher
// with APLICADO "000000000000" and one row per voucher applied to it. Columns are reached by
// name; only those the shared routines write or read are held.

// A customer voucher.
class ClsCtaclicomp final : public RegistroBase
{
public:
    ClsCtaclicomp();
    static Esquema::Tabla Descripcion();
    // The voucher by its key; a blank key part takes the record's own value. Every column
    // held is read.
    bool Leer(const QString &IDCliente, const QString &IDNroInterno, const QString &IDCodigo,
              bool MensajeInexistente = false, const QString &Clausula = {});
    bool Existe(const QString &IDCliente, const QString &IDNroInterno, const QString &IDCodigo,
                bool MensajeExistente = false);
};

// A supplier voucher.
class ClsCtaprocomp final : public RegistroBase
{
public:
    ClsCtaprocomp();
    static Esquema::Tabla Descripcion();
    bool Existe(const QString &IDProveedor, const QString &IDNroInterno, const QString &IDCodigo,
                bool MensajeExistente = false);
};

// An application row of the customer ledger.
class ClsCtacli final : public RegistroBase
{
public:
    ClsCtacli();
    static Esquema::Tabla Descripcion();
};

// An application row of the supplier ledger.
class ClsCtapro final : public RegistroBase
{
public:
    ClsCtapro();
    static Esquema::Tabla Descripcion();
};
