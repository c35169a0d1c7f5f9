#pragma once

#include "RegistroBase.h"

// A service contract (table SERVICIO): a recurring charge invoiced to a customer every few
// months, numbered "01" to "99" within the customer, its instalments counted in NROCANON. What
// it invoices is its concept lines (ClsServicioit). A contract without start or expiry date is
// never invoiced; one whose expiry is before today counts as expired.
class ClsServicio final : public RegistroBase
{
public:
    ClsServicio();

    QString CLIENTE() const { return textoDe(0); }
    void setCLIENTE(const QString &v) { asigno(0, v); }
    QString ITEM() const { return textoDe(1); }
    void setITEM(const QString &v) { asigno(1, v); }
    QString CodMov() const { return textoDe(2); }
    void setCodMov(const QString &v) { asigno(2, v); }
    QString CONDVTA() const { return textoDe(3); }
    void setCONDVTA(const QString &v) { asigno(3, v); }
    QDate FECCONTRAT() const { return fechaDe(4); }
    void setFECCONTRAT(const QDate &v) { asigno(4, v); }
    QDate FECVENC() const { return fechaDe(5); }
    void setFECVENC(const QDate &v) { asigno(5, v); }
    QString MONEDAORIG() const { return textoDe(6); }
    void setMONEDAORIG(const QString &v) { asigno(6, v); }
    QString MONEDAEMIS() const { return textoDe(7); }
    void setMONEDAEMIS(const QString &v) { asigno(7, v); }
    QString Vendedor() const { return textoDe(8); }
    void setVendedor(const QString &v) { asigno(8, v); }
    QString IMPUTACION() const { return textoDe(9); }
    void setIMPUTACION(const QString &v) { asigno(9, v); }
    QString ANEGOCIO() const { return textoDe(10); }
    void setANEGOCIO(const QString &v) { asigno(10, v); }
    QString NROCANON() const { return textoDe(11); }
    void setNROCANON(const QString &v) { asigno(11, v); }
    QDate FECINICIO() const { return fechaDe(12); }
    void setFECINICIO(const QDate &v) { asigno(12, v); }
    QString PERIODICID() const { return textoDe(13); }
    void setPERIODICID(const QString &v) { asigno(13, v); }
    QString TIPOSERV() const { return textoDe(14); }
    void setTIPOSERV(const QString &v) { asigno(14, v); }
    QDate FECULTFACT() const { return fechaDe(15); }
    void setFECULTFACT(const QDate &v) { asigno(15, v); }
    QDate FECULTACT() const { return fechaDe(16); }
    void setFECULTACT(const QDate &v) { asigno(16, v); }
    QString REFERENCIA() const { return textoDe(17); }
    void setREFERENCIA(const QString &v) { asigno(17, v); }
    QString MESREF() const { return textoDe(18); }
    void setMESREF(const QString &v) { asigno(18, v); }
    QString MESULTLIQ() const { return textoDe(19); }
    void setMESULTLIQ(const QString &v) { asigno(19, v); }
    QString ANOULTLIQ() const { return textoDe(20); }
    void setANOULTLIQ(const QString &v) { asigno(20, v); }
    QString FORMALIQ() const { return textoDe(21); }
    void setFORMALIQ(const QString &v) { asigno(21, v); }
    QString CCOSTOS() const { return textoDe(22); }
    void setCCOSTOS(const QString &v) { asigno(22, v); }
    QString OPERACION() const { return textoDe(23); }
    void setOPERACION(const QString &v) { asigno(23, v); }
    QString FILLER1() const { return textoDe(24); }
    void setFILLER1(const QString &v) { asigno(24, v); }

    // A blank key argument stands for the record's own. A clause is a statement of the
    // program's own making, never a text typed or read from outside.
    bool Leer(const QString &IDCliente = {}, const QString &IDItem = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDCliente = {}, const QString &IDItem = {},
                bool MensajeExistente = false);
    // Its lines first, then the contract; a failed deletion of the lines leaves the contract.
    // A contract this record read is deleted only while it is as it was read. No transaction
    // of its own: the caller's holds both deletions.
    bool Eliminar(const QString &IDCliente = {}, const QString &IDItem = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
};
