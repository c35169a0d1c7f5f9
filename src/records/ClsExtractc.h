#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// The header of a bank statement (table EXTRACTC), one per funds account and statement date,
// and the operations on a whole statement: its lines go with it when it is deleted, purged or
// given another date or account, and a new date carries the reconciliation stamps of the
// account's fund-movement lines with it.
class ClsExtractc final : public RegistroBase
{
public:
    ClsExtractc();
    static Esquema::Tabla Tabla();

    QDate Fecha() const { return fechaDe(0); }
    void setFecha(const QDate &v) { asigno(0, v); }
    QString Cuenta() const { return textoDe(1); }
    void setCuenta(const QString &v) { asigno(1, v); }
    double SALDOANT() const { return numeroDe(2); }
    void setSALDOANT(double v) { asigno(2, v); }
    double SALDOACT() const { return numeroDe(3); }
    void setSALDOACT(double v) { asigno(3, v); }
    QString Texto() const { return textoDe(4); }
    void setTexto(const QString &v) { asigno(4, v); }
    QString FILLER() const { return textoDe(5); }
    void setFILLER(const QString &v) { asigno(5, v); }

    // "I" inserts every column, "U" updates the changed ones; no statement of the caller's
    // own is run on these tables.
    bool Grabar(const QString &opcion) { return RegistroBase::Grabar(opcion); }

    // A blank account stands for the record's own.
    bool Leer(const QDate &IDFecha, const QString &IDCuenta = {}, bool MensajeInexistente = false);
    bool Existe(const QDate &IDFecha, const QString &IDCuenta = {}, bool MensajeExistente = false);
    // The header alone.
    bool Eliminar(const QDate &IDFecha, const QString &IDCuenta = {});
    // The statement's lines and then, once they are gone, its header; both parts of the key
    // are needed. Stops at the first failure, for the caller's transaction to roll back.
    bool BorrarExtracto(const QDate &IDFecha, const QString &IDCuenta);
    // The lines and headers of every statement dated from `desde` to `hasta`, both included,
    // of every account.
    bool Depurar(const QDate &desde, const QDate &hasta);
    // Moves lines and header to the new date and account; a new date on the same account
    // moves the account's reconciliation stamps of the old date with it. A header that is no
    // longer there (another workstation moved or deleted it) is refused.
    bool Renumerar(const QDate &IDFechaAnterior, const QString &IDCuentaAnterior,
                   const QDate &IDFecha, const QString &IDCuenta);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
};
