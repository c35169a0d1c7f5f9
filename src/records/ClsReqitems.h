#pragma once

#include "ClavesDocumento.h"
#include "Esquema.h"

// An item of a requisition (table REQITEMS), "01" to "99" within it: the article asked for,
// its quantities, when it is needed, the buyer and the suggested supplier, the estimated price,
// the account, cost centre and business area it is charged to, and its own rejection. Its
// capital-goods and AFE codes are columns only of installation "GISP", written when they
// changed; its NPI reference only of "ZAPU", rewritten there by every update and never listed
// among the changes. No stamps.
class ClsReqitems final : public ClaveItemRequerimiento
{
public:
    ClsReqitems();
    static Esquema::Tabla Descripcion();

    QString Sector() const { return textoDe(3); }
    void setSector(const QString &v) { asigno(3, v); }
    QString Articulo() const { return textoDe(4); }
    void setArticulo(const QString &v) { asigno(4, v); }
    QString PRESENT() const { return textoDe(5); }
    void setPRESENT(const QString &v) { asigno(5, v); }
    QString DESADIC() const { return textoDe(6); }
    void setDESADIC(const QString &v) { asigno(6, v); }
    double BULTOS() const { return numeroDe(7); }
    void setBULTOS(double v) { asigno(7, v); }
    double Cantidad() const { return numeroDe(8); }
    void setCantidad(double v) { asigno(8, v); }
    QDate FECVENC() const { return fechaDe(9); }
    void setFECVENC(const QDate &v) { asigno(9, v); }
    QString Proveedor() const { return textoDe(10); }
    void setProveedor(const QString &v) { asigno(10, v); }
    QString COMPRADOR() const { return textoDe(11); }
    void setCOMPRADOR(const QString &v) { asigno(11, v); }
    double Precio() const { return numeroDe(12); }
    void setPrecio(double v) { asigno(12, v); }
    QString Estado() const { return textoDe(13); }
    void setEstado(const QString &v) { asigno(13, v); }
    QString Solicitante() const { return textoDe(14); }
    void setSolicitante(const QString &v) { asigno(14, v); }
    QString IMPUTACION() const { return textoDe(15); }
    void setIMPUTACION(const QString &v) { asigno(15, v); }
    QString CCOSTOS() const { return textoDe(16); }
    void setCCOSTOS(const QString &v) { asigno(16, v); }
    QString ANEGOCIO() const { return textoDe(17); }
    void setANEGOCIO(const QString &v) { asigno(17, v); }
    QString USRRECHAZO() const { return textoDe(18); }
    void setUSRRECHAZO(const QString &v) { asigno(18, v); }
    QDateTime FECRECHAZO() const { return valor(19).toDateTime(); }
    void setFECRECHAZO(const QDateTime &v) { asigno(19, v); }
    QString BIENUSO() const { return textoDe(20); }
    void setBIENUSO(const QString &v) { asigno(20, v); }
    QString AFE() const { return textoDe(21); }
    void setAFE(const QString &v) { asigno(21, v); }
    QString NPI() const { return textoDe(22); }
    void setNPI(const QString &v) { asigno(22, v); }

    // A blank key argument stands for the record's own. A clause is a statement of the
    // program's own making, never a text typed or read from outside.
    bool Leer(const QString &IDDepartamento = {}, const QString &IDNumero = {},
              const QString &IDItem = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDDepartamento = {}, const QString &IDNumero = {},
                const QString &IDItem = {}, bool MensajeExistente = false);
    bool Eliminar(const QString &IDDepartamento = {}, const QString &IDNumero = {},
                  const QString &IDItem = {});

protected:
    QString TextoDeClave(const QStringList &claves) const override;
};
