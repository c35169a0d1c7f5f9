#pragma once

#include "ClavesDocumento.h"
#include "Esquema.h"

// A supplier line of a requisition item (table REQPROV), one per item and supplier: the
// assignment, the request for quotation, the quotation, the purchase sheet with its three
// approval levels, the purchase decision and the purchase order generated from it. Blanks and
// dates of 0 are stored as NULL, so that the purchasing steps find an empty order number,
// sheet or request with IS NULL. No stamps.
class ClsReqprov final : public ClaveItemRequerimiento
{
public:
    ClsReqprov();
    static Esquema::Tabla Descripcion();

    QString Proveedor() const { return textoDe(3); }
    void setProveedor(const QString &v) { asigno(3, v); }
    QDate FECASIG() const { return fechaDe(4); }
    void setFECASIG(const QDate &v) { asigno(4, v); }
    QString PRESENT() const { return textoDe(5); }
    void setPRESENT(const QString &v) { asigno(5, v); }
    double BULTOS() const { return numeroDe(6); }
    void setBULTOS(double v) { asigno(6, v); }
    double Cantidad() const { return numeroDe(7); }
    void setCantidad(double v) { asigno(7, v); }
    QDate FECINGCOT() const { return fechaDe(8); }
    void setFECINGCOT(const QDate &v) { asigno(8, v); }
    double Precio() const { return numeroDe(9); }
    void setPrecio(double v) { asigno(9, v); }
    double PrecioML() const { return numeroDe(10); }
    void setPrecioML(double v) { asigno(10, v); }
    QString MONEDA() const { return textoDe(11); }
    void setMONEDA(const QString &v) { asigno(11, v); }
    QString CONDCOMPRA() const { return textoDe(12); }
    void setCONDCOMPRA(const QString &v) { asigno(12, v); }
    QString Estado() const { return textoDe(13); }
    void setEstado(const QString &v) { asigno(13, v); }
    QString NroPCO() const { return textoDe(14); }
    void setNroPCO(const QString &v) { asigno(14, v); }
    QDate FECHAPCO() const { return fechaDe(15); }
    void setFECHAPCO(const QDate &v) { asigno(15, v); }
    QString NROOCPRA() const { return textoDe(16); }
    void setNROOCPRA(const QString &v) { asigno(16, v); }
    QString SUGERIDO() const { return textoDe(17); }
    void setSUGERIDO(const QString &v) { asigno(17, v); }
    QString COMPRAR() const { return textoDe(18); }
    void setCOMPRAR(const QString &v) { asigno(18, v); }
    QDate FECAPROB1() const { return fechaDe(19); }
    void setFECAPROB1(const QDate &v) { asigno(19, v); }
    QString USRAPROB1() const { return textoDe(20); }
    void setUSRAPROB1(const QString &v) { asigno(20, v); }
    QString REQAPROB2() const { return textoDe(21); }
    void setREQAPROB2(const QString &v) { asigno(21, v); }
    QDate FECAPROB2() const { return fechaDe(22); }
    void setFECAPROB2(const QDate &v) { asigno(22, v); }
    QString USRAPROB2() const { return textoDe(23); }
    void setUSRAPROB2(const QString &v) { asigno(23, v); }
    QString REQAPROB3() const { return textoDe(24); }
    void setREQAPROB3(const QString &v) { asigno(24, v); }
    QDate FECAPROB3() const { return fechaDe(25); }
    void setFECAPROB3(const QDate &v) { asigno(25, v); }
    QString USRAPROB3() const { return textoDe(26); }
    void setUSRAPROB3(const QString &v) { asigno(26, v); }
    QString Planilla() const { return textoDe(27); }
    void setPlanilla(const QString &v) { asigno(27, v); }
    QDate FECPLANILLA() const { return fechaDe(28); }
    void setFECPLANILLA(const QDate &v) { asigno(28, v); }
    QString MOTIVOSUG() const { return textoDe(29); }
    void setMOTIVOSUG(const QString &v) { asigno(29, v); }
    QString MOTIVOCOM() const { return textoDe(30); }
    void setMOTIVOCOM(const QString &v) { asigno(30, v); }
    QDate FECENTREGA() const { return fechaDe(31); }
    void setFECENTREGA(const QDate &v) { asigno(31, v); }

    // A blank key argument stands for the record's own. A clause is a statement of the
    // program's own making, never a text typed or read from outside.
    bool Leer(const QString &IDDepartamento = {}, const QString &IDNumero = {},
              const QString &IDItem = {}, const QString &IDProveedor = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDDepartamento = {}, const QString &IDNumero = {},
                const QString &IDItem = {}, const QString &IDProveedor = {},
                bool MensajeExistente = false);
    bool Eliminar(const QString &IDDepartamento = {}, const QString &IDNumero = {},
                  const QString &IDItem = {}, const QString &IDProveedor = {});

protected:
    QString TextoDeClave(const QStringList &claves) const override;
};
