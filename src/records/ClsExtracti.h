#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A line of a bank statement (table EXTRACTI), numbered "0001" to "9999" under its header's
// date and account; the numbers keep the gaps that deleted lines leave.
class ClsExtracti final : public RegistroBase
{
public:
    ClsExtracti();
    static Esquema::Tabla Tabla();

    QDate Fecha() const { return fechaDe(0); }
    void setFecha(const QDate &v) { asigno(0, v); }
    QString Cuenta() const { return textoDe(1); }
    void setCuenta(const QString &v) { asigno(1, v); }
    QString RNG() const { return textoDe(2); }
    void setRNG(const QString &v) { asigno(2, v); }
    QDate FECHARNG() const { return fechaDe(3); }
    void setFECHARNG(const QDate &v) { asigno(3, v); }
    QString CODEXT() const { return textoDe(4); }
    void setCODEXT(const QString &v) { asigno(4, v); }
    QString CODCONT() const { return textoDe(5); }
    void setCODCONT(const QString &v) { asigno(5, v); }
    QString NROCOMP() const { return textoDe(6); }
    void setNROCOMP(const QString &v) { asigno(6, v); }
    QString DH() const { return textoDe(7); }
    void setDH(const QString &v) { asigno(7, v); }
    double Importe() const { return numeroDe(8); }
    void setImporte(double v) { asigno(8, v); }
    QString FILLER() const { return textoDe(9); }
    void setFILLER(const QString &v) { asigno(9, v); }

    // "I" inserts every column, "U" updates the changed ones; no statement of the caller's
    // own is run on these tables.
    bool Grabar(const QString &opcion) { return RegistroBase::Grabar(opcion); }

    // A blank account or line number stands for the record's own.
    bool Leer(const QDate &IDFecha, const QString &IDCuenta = {}, const QString &IDRng = {},
              bool MensajeInexistente = false);
    bool Existe(const QDate &IDFecha, const QString &IDCuenta = {}, const QString &IDRng = {},
                bool MensajeExistente = false);
    bool Eliminar(const QDate &IDFecha, const QString &IDCuenta = {}, const QString &IDRng = {});
    // Writes the voucher code and number the reconciliation matched the line with (an empty
    // one as none), on the line of the record's key; the values read stay as they were. A line
    // that is no longer there is refused.
    bool ActualizarConciliacion();
    // The same, only while the line still holds the code and number the caller read (`codigo`,
    // `numero`, empty for none); `afectados` is 0, and nothing is written, when another
    // workstation changed them or removed the line. False when the statement failed (reported).
    bool ActualizarConciliacionSi(const QString &codigo, const QString &numero,
                                  qint32 &afectados);
    // The same for a line the reconciliation found so: a line another workstation matched or
    // booked meanwhile is refused, after saying so.
    bool ActualizarConciliacionDesde(const QString &codigoAnterior, const QString &numeroAnterior);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
};
