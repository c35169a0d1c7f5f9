#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// An item of a purchase order (table OCITEMS), keyed by the order and its item number. The
// ordered and received units per size are columns only of a company that works with sizes;
// the requisition's NPI number only of installation "ZAPU", rewritten there by every update
// and never listed among the changes. The approval stamp is the header's to write.
class ClsOcitems final : public RegistroBase
{
public:
    static constexpr int kTalles = 15;

    ClsOcitems();
    static Esquema::Tabla Descripcion();

    QString PROVEEDOR() const { return textoDe(0); }
    void setPROVEEDOR(const QString &v) { asigno(0, v); }
    QString NUMERO() const { return textoDe(1); }
    void setNUMERO(const QString &v) { asigno(1, v); }
    QString ITEM() const { return textoDe(2); }
    void setITEM(const QString &v) { asigno(2, v); }
    QString ARTICULO() const { return textoDe(3); }
    void setARTICULO(const QString &v) { asigno(3, v); }
    QString DESCART() const { return textoDe(4); }
    void setDESCART(const QString &v) { asigno(4, v); }
    QString PRESENTA() const { return textoDe(5); }
    void setPRESENTA(const QString &v) { asigno(5, v); }
    float DESCUENTO() const { return valor(6).toFloat(); }
    void setDESCUENTO(float v) { asigno(6, v); }
    QString LISTA() const { return textoDe(7); }
    void setLISTA(const QString &v) { asigno(7, v); }
    double PRECIO() const { return numeroDe(8); }
    void setPRECIO(double v) { asigno(8, v); }
    double CANTPED() const { return numeroDe(9); }
    void setCANTPED(double v) { asigno(9, v); }
    double BULTPED() const { return numeroDe(10); }
    void setBULTPED(double v) { asigno(10, v); }
    // Sizes 0 to 14; another size number throws std::out_of_range.
    double CANTPEDT(int talle) const { return deTalle(kPedidas, talle); }
    void setCANTPEDT(int talle, double v) { aTalle(kPedidas, talle, v); }
    double CANTRECT(int talle) const { return deTalle(kRecibidas, talle); }
    void setCANTRECT(int talle, double v) { aTalle(kRecibidas, talle, v); }
    double CANTREC() const { return numeroDe(41); }
    void setCANTREC(double v) { asigno(41, v); }
    double BULTREC() const { return numeroDe(42); }
    void setBULTREC(double v) { asigno(42, v); }
    QString DEPENTRADA() const { return textoDe(43); }
    void setDEPENTRADA(const QString &v) { asigno(43, v); }
    QDate FECRECEP() const { return fechaDe(44); }
    void setFECRECEP(const QDate &v) { asigno(44, v); }
    QString CUMPLIDO() const { return textoDe(45); }
    void setCUMPLIDO(const QString &v) { asigno(45, v); }
    QString DEPARTAMENTO() const { return textoDe(46); }
    void setDEPARTAMENTO(const QString &v) { asigno(46, v); }
    QString NROREQ() const { return textoDe(47); }
    void setNROREQ(const QString &v) { asigno(47, v); }
    QString ITEMREQ() const { return textoDe(48); }
    void setITEMREQ(const QString &v) { asigno(48, v); }
    QString PLANILLA() const { return textoDe(49); }
    void setPLANILLA(const QString &v) { asigno(49, v); }
    QString FILLER() const { return textoDe(50); }
    void setFILLER(const QString &v) { asigno(50, v); }
    QString USRANULACION() const { return textoDe(51); }
    void setUSRANULACION(const QString &v) { asigno(51, v); }
    QDate FECANULACION() const { return fechaDe(52); }
    void setFECANULACION(const QDate &v) { asigno(52, v); }
    QString DESADIC() const { return textoDe(53); }
    void setDESADIC(const QString &v) { asigno(53, v); }
    QString NPI() const { return textoDe(56); }
    void setNPI(const QString &v) { asigno(56, v); }

    bool Leer(const QString &IDProveedor = {}, const QString &IDNumero = {},
              const QString &IDItem = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDProveedor = {}, const QString &IDNumero = {},
                const QString &IDItem = {}, bool MensajeExistente = false);
    // Loads the current row of a recordset that reads OCITEMS.
    void LeerDeRecordset(const Recordset &rst) { CargoDe(rst); }
    // A blank item deletes every item of the order (the item never stands for the current one
    // here).
    bool Eliminar(const QString &IDProveedor, const QString &IDNumero, const QString &IDItem);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    static constexpr int kPedidas = 11;
    static constexpr int kRecibidas = 26;
    double deTalle(int primera, int talle) const;
    void aTalle(int primera, int talle, double v);
};
