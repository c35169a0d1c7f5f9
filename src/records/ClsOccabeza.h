#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// The header of a purchase order (table OCCABEZA), keyed by supplier and number, with the
// operations on a whole order: its items are deleted, approved, cancelled and restored with it.
// None of them opens a transaction; the caller wraps them in its own and rolls back on False.
// The acceptance percentage is a column of installation "TOLN" only, written there when it
// changed and never listed among the changes.
class ClsOccabeza final : public RegistroBase
{
public:
    ClsOccabeza();
    static Esquema::Tabla Descripcion();

    QString PROVEEDOR() const { return textoDe(0); }
    void setPROVEEDOR(const QString &v) { asigno(0, v); }
    QString NUMERO() const { return textoDe(1); }
    void setNUMERO(const QString &v) { asigno(1, v); }
    QString CODIGO() const { return textoDe(2); }
    void setCODIGO(const QString &v) { asigno(2, v); }
    QDate FECEMISION() const { return fechaDe(3); }
    void setFECEMISION(const QDate &v) { asigno(3, v); }
    QDate FECRECEP() const { return fechaDe(4); }
    void setFECRECEP(const QDate &v) { asigno(4, v); }
    QString CONDCOMPRA() const { return textoDe(5); }
    void setCONDCOMPRA(const QString &v) { asigno(5, v); }
    float ACTUALIZA() const { return valor(6).toFloat(); }
    void setACTUALIZA(float v) { asigno(6, v); }
    float BONIFICA1() const { return valor(7).toFloat(); }
    void setBONIFICA1(float v) { asigno(7, v); }
    float BONIFICA2() const { return valor(8).toFloat(); }
    void setBONIFICA2(float v) { asigno(8, v); }
    QString TRANSPORTE() const { return textoDe(9); }
    void setTRANSPORTE(const QString &v) { asigno(9, v); }
    QString REFERENCIA() const { return textoDe(10); }
    void setREFERENCIA(const QString &v) { asigno(10, v); }
    QString COMENTARIO() const { return textoDe(11); }
    void setCOMENTARIO(const QString &v) { asigno(11, v); }
    QString CONGELA() const { return textoDe(12); }
    void setCONGELA(const QString &v) { asigno(12, v); }
    QString ENTREGA() const { return textoDe(13); }
    void setENTREGA(const QString &v) { asigno(13, v); }
    QString MONEDAINGR() const { return textoDe(14); }
    void setMONEDAINGR(const QString &v) { asigno(14, v); }
    QString MONEDAEMIS() const { return textoDe(15); }
    void setMONEDAEMIS(const QString &v) { asigno(15, v); }
    QDate FECTRANS() const { return fechaDe(16); }
    void setFECTRANS(const QDate &v) { asigno(16, v); }
    QString OPERACION() const { return textoDe(17); }
    void setOPERACION(const QString &v) { asigno(17, v); }
    QString REMITO() const { return textoDe(18); }
    void setREMITO(const QString &v) { asigno(18, v); }
    QString FACTURA() const { return textoDe(19); }
    void setFACTURA(const QString &v) { asigno(19, v); }
    QString RAZONSOC() const { return textoDe(20); }
    void setRAZONSOC(const QString &v) { asigno(20, v); }
    QString DIRECCION() const { return textoDe(21); }
    void setDIRECCION(const QString &v) { asigno(21, v); }
    QString LOCALIDAD() const { return textoDe(22); }
    void setLOCALIDAD(const QString &v) { asigno(22, v); }
    QString CODPOSTAL() const { return textoDe(23); }
    void setCODPOSTAL(const QString &v) { asigno(23, v); }
    QString PROVINCIA() const { return textoDe(24); }
    void setPROVINCIA(const QString &v) { asigno(24, v); }
    QString PAIS() const { return textoDe(25); }
    void setPAIS(const QString &v) { asigno(25, v); }
    QString CUIT() const { return textoDe(26); }
    void setCUIT(const QString &v) { asigno(26, v); }
    QString IGRBRT() const { return textoDe(27); }
    void setIGRBRT(const QString &v) { asigno(27, v); }
    QString CONGELACOT() const { return textoDe(28); }
    void setCONGELACOT(const QString &v) { asigno(28, v); }
    double COTIZACION() const { return numeroDe(29); }
    void setCOTIZACION(double v) { asigno(29, v); }
    QString FILLER() const { return textoDe(30); }
    void setFILLER(const QString &v) { asigno(30, v); }
    QDateTime FECALTA() const { return valor(31).toDateTime(); }
    QString USUARIO() const { return textoDe(32); }
    QDateTime FECMOD() const { return valor(33).toDateTime(); }
    QString USRMOD() const { return textoDe(34); }
    QString USRANULACION() const { return textoDe(35); }
    void setUSRANULACION(const QString &v) { asigno(35, v); }
    QDate FECANULACION() const { return fechaDe(36); }
    void setFECANULACION(const QDate &v) { asigno(36, v); }
    QDate FECAPROB() const { return fechaDe(37); }
    void setFECAPROB(const QDate &v) { asigno(37, v); }
    QString USRAPROB() const { return textoDe(38); }
    void setUSRAPROB(const QString &v) { asigno(38, v); }
    float PORACEP() const { return valor(39).toFloat(); }
    void setPORACEP(float v) { asigno(39, v); }

    bool Leer(const QString &IDProveedor = {}, const QString &IDNumero = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDProveedor = {}, const QString &IDNumero = {},
                bool MensajeExistente = false);
    // The items, then the header; when the items' statement fails the header stays.
    bool Eliminar(const QString &IDProveedor = {}, const QString &IDNumero = {});
    // Stamp the items and then the header, each only from the state it changes: an order
    // approved only while neither approved nor cancelled, disapproved only while approved,
    // cancelled only while not cancelled, restored only while cancelled. False, with nothing
    // written, when the order is missing or not in that state (another workstation may just
    // have stamped it), so that the caller rolls back. A stamp undone for `duenio` is undone
    // only while it holds that user. The record's values do not change.
    bool Aprobar(const QString &IDProveedor = {}, const QString &IDNumero = {});
    bool Desaprobar(const QString &IDProveedor = {}, const QString &IDNumero = {},
                    const QString &duenio = {});
    bool Anular(const QString &IDProveedor = {}, const QString &IDNumero = {});
    bool DesAnular(const QString &IDProveedor = {}, const QString &IDNumero = {},
                   const QString &duenio = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    struct Sello;
    bool sello(const QStringList &ids, const Sello &s);
};
