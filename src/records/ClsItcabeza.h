#pragma once

#include "ClavesDocumento.h"
#include "Esquema.h"

// The header of a goods voucher (table ITCABEZA), keyed by issue date, voucher code, number and
// letter: what every document that moves goods writes once, with the party as it was on the
// day. The columns of one installation (FECHACONTROL, the four of the vehicle, the two of an
// order loaded from a file) are written there, and by an update only when they changed.
// Items and serial-number rows are the callers' to delete.
class ClsItcabeza final : public ClaveComprobanteStock
{
public:
    ClsItcabeza();
    static Esquema::Tabla Descripcion();

    QString CLIENTE() const { return textoDe(4); }
    void setCLIENTE(const QString &v) { asigno(4, v); }
    QString VENDEDOR() const { return textoDe(5); }
    void setVENDEDOR(const QString &v) { asigno(5, v); }
    QString TRANSPORTE() const { return textoDe(6); }
    void setTRANSPORTE(const QString &v) { asigno(6, v); }
    QDate FECVENC() const { return fechaDe(7); }
    void setFECVENC(const QDate &v) { asigno(7, v); }
    QString CONDVENTA() const { return textoDe(8); }
    void setCONDVENTA(const QString &v) { asigno(8, v); }
    float ACTUALIZA() const { return valor(9).toFloat(); }
    void setACTUALIZA(float v) { asigno(9, v); }
    float BONIFICA() const { return valor(10).toFloat(); }
    void setBONIFICA(float v) { asigno(10, v); }
    float RECFINAN() const { return valor(11).toFloat(); }
    void setRECFINAN(float v) { asigno(11, v); }
    QString NROREF() const { return textoDe(12); }
    void setNROREF(const QString &v) { asigno(12, v); }
    QString COMENTARIO() const { return textoDe(13); }
    void setCOMENTARIO(const QString &v) { asigno(13, v); }
    QString ORDENIMP() const { return textoDe(14); }
    void setORDENIMP(const QString &v) { asigno(14, v); }
    QString APLICADO() const { return textoDe(15); }
    void setAPLICADO(const QString &v) { asigno(15, v); }
    double COTIZACION() const { return numeroDe(16); }
    void setCOTIZACION(double v) { asigno(16, v); }
    QString NROORDPRO() const { return textoDe(17); }
    void setNROORDPRO(const QString &v) { asigno(17, v); }
    QString NROPEDIDO() const { return textoDe(18); }
    void setNROPEDIDO(const QString &v) { asigno(18, v); }
    QString NROREMITO() const { return textoDe(19); }
    void setNROREMITO(const QString &v) { asigno(19, v); }
    QString PEDREM() const { return textoDe(20); }
    void setPEDREM(const QString &v) { asigno(20, v); }
    QString USUARIO() const { return textoDe(21); }
    void setUSUARIO(const QString &v) { asigno(21, v); }
    QString OPERACION() const { return textoDe(22); }
    void setOPERACION(const QString &v) { asigno(22, v); }
    QString MONEDAORIG() const { return textoDe(23); }
    void setMONEDAORIG(const QString &v) { asigno(23, v); }
    QString MONEDAIMP() const { return textoDe(24); }
    void setMONEDAIMP(const QString &v) { asigno(24, v); }
    QString LEYENDA() const { return textoDe(25); }
    void setLEYENDA(const QString &v) { asigno(25, v); }
    QString NROCOMPROV() const { return textoDe(26); }
    void setNROCOMPROV(const QString &v) { asigno(26, v); }
    QString CUENTA() const { return textoDe(27); }
    void setCUENTA(const QString &v) { asigno(27, v); }
    QString CCOSTOS() const { return textoDe(28); }
    void setCCOSTOS(const QString &v) { asigno(28, v); }
    QString ANEGOCIO() const { return textoDe(29); }
    void setANEGOCIO(const QString &v) { asigno(29, v); }
    QDate FECTRANS() const { return fechaDe(30); }
    void setFECTRANS(const QDate &v) { asigno(30, v); }
    QDate FECANULACION() const { return fechaDe(31); }
    void setFECANULACION(const QDate &v) { asigno(31, v); }
    QDate FECEMIORIG() const { return fechaDe(32); }
    void setFECEMIORIG(const QDate &v) { asigno(32, v); }
    QString CODMOVORIG() const { return textoDe(33); }
    void setCODMOVORIG(const QString &v) { asigno(33, v); }
    QString NROCOMORIG() const { return textoDe(34); }
    void setNROCOMORIG(const QString &v) { asigno(34, v); }
    QString LETRAORIG() const { return textoDe(35); }
    void setLETRAORIG(const QString &v) { asigno(35, v); }
    QString FILLER() const { return textoDe(36); }
    void setFILLER(const QString &v) { asigno(36, v); }
    QString RAZONSOC() const { return textoDe(37); }
    void setRAZONSOC(const QString &v) { asigno(37, v); }
    QString DIRECCION() const { return textoDe(38); }
    void setDIRECCION(const QString &v) { asigno(38, v); }
    QString LOCALIDAD() const { return textoDe(39); }
    void setLOCALIDAD(const QString &v) { asigno(39, v); }
    QString CODPOSTAL() const { return textoDe(40); }
    void setCODPOSTAL(const QString &v) { asigno(40, v); }
    QString PROVINCIA() const { return textoDe(41); }
    void setPROVINCIA(const QString &v) { asigno(41, v); }
    QString PAIS() const { return textoDe(42); }
    void setPAIS(const QString &v) { asigno(42, v); }
    QString CUIT() const { return textoDe(43); }
    void setCUIT(const QString &v) { asigno(43, v); }
    QString IGRBRT() const { return textoDe(44); }
    void setIGRBRT(const QString &v) { asigno(44, v); }
    QDate FECHACONTROL() const { return fechaDe(45); }
    void setFECHACONTROL(const QDate &v) { asigno(45, v); }
    QString NOMBRE() const { return textoDe(46); }
    void setNOMBRE(const QString &v) { asigno(46, v); }
    QString DOCUMENTO() const { return textoDe(47); }
    void setDOCUMENTO(const QString &v) { asigno(47, v); }
    QString CHASIS() const { return textoDe(48); }
    void setCHASIS(const QString &v) { asigno(48, v); }
    QString SEMI() const { return textoDe(49); }
    void setSEMI(const QString &v) { asigno(49, v); }
    QString NROMOVMAT() const { return textoDe(50); }
    void setNROMOVMAT(const QString &v) { asigno(50, v); }
    QString XMLFILE() const { return textoDe(51); }
    void setXMLFILE(const QString &v) { asigno(51, v); }
    QDateTime FECALTA() const { return valor(52).toDateTime(); }
    void setFECALTA(const QDateTime &v) { asigno(52, v); }
    QDateTime FECMOD() const { return valor(53).toDateTime(); }
    void setFECMOD(const QDateTime &v) { asigno(53, v); }
    QString USRMOD() const { return textoDe(54); }
    void setUSRMOD(const QString &v) { asigno(54, v); }

    bool Leer(const QDate &IDFecemision, const QString &IDCodmov = {},
              const QString &IDNrocomp = {}, const QString &IDLetra = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QDate &IDFecemision, const QString &IDCodmov = {},
                const QString &IDNrocomp = {}, const QString &IDLetra = {},
                bool MensajeExistente = false);
    bool Eliminar(const QDate &IDFecemision, const QString &IDCodmov = {},
                  const QString &IDNrocomp = {}, const QString &IDLetra = {});
    // Stores the comment alone, without the change stamp; nothing when it did not change.
    bool ActualizarComentario();

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
    QString Titulo(Operacion operacion) const override;
    bool EscriboEnActualizacion(int columna) const override;
    bool SelloActualizacion() const override { return !m_soloComentario; }

private:
    bool m_soloComentario = false;
};
