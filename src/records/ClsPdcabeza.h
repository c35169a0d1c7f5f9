#pragma once

#include "ClavesDocumento.h"
#include "Esquema.h"
#include "RegistroAuditado.h"

// The header that customer orders ("P"), quotations ("E") and delivery notes ("R") share (table
// PDCABEZA), keyed by type, customer and number, and the operations on a whole document: its
// items are deleted, voided and restored with it. None of them opens a transaction: a caller
// that wants the items back when the header's statement fails runs them inside its own.
// The comment and the six discounts of the installation "KURV" are rewritten by every update
// there; the file of "GISP" only when it changed; neither is listed among the changes.
class ClsPdcabeza final : public RegistroAuditado<34, ClavePedido>
{
public:
    ClsPdcabeza();
    static Esquema::Tabla Descripcion();

    QString CODIGO() const { return textoDe(3); }
    void setCODIGO(const QString &v) { asigno(3, v); }
    QDate FECEMISION() const { return fechaDe(4); }
    void setFECEMISION(const QDate &v) { asigno(4, v); }
    QDate FECRECEP() const { return fechaDe(5); }
    void setFECRECEP(const QDate &v) { asigno(5, v); }
    QString CONDVENTA() const { return textoDe(6); }
    void setCONDVENTA(const QString &v) { asigno(6, v); }
    float ACTUALIZA() const { return valor(7).toFloat(); }
    void setACTUALIZA(float v) { asigno(7, v); }
    float BONIFICA1() const { return valor(8).toFloat(); }
    void setBONIFICA1(float v) { asigno(8, v); }
    float BONIFICA2() const { return valor(9).toFloat(); }
    void setBONIFICA2(float v) { asigno(9, v); }
    QString VENDEDOR() const { return textoDe(10); }
    void setVENDEDOR(const QString &v) { asigno(10, v); }
    QString TRANSPORTE() const { return textoDe(11); }
    void setTRANSPORTE(const QString &v) { asigno(11, v); }
    QString REFERENCIA() const { return textoDe(12); }
    void setREFERENCIA(const QString &v) { asigno(12, v); }
    QString COMENTARIO() const { return textoDe(13); }
    void setCOMENTARIO(const QString &v) { asigno(13, v); }
    QString CONGELA() const { return textoDe(14); }
    void setCONGELA(const QString &v) { asigno(14, v); }
    QString ENTREGA() const { return textoDe(15); }
    void setENTREGA(const QString &v) { asigno(15, v); }
    QString MONEDAINGR() const { return textoDe(16); }
    void setMONEDAINGR(const QString &v) { asigno(16, v); }
    QString MONEDAEMIS() const { return textoDe(17); }
    void setMONEDAEMIS(const QString &v) { asigno(17, v); }
    QString ESTADO() const { return textoDe(18); }
    void setESTADO(const QString &v) { asigno(18, v); }
    QDate FECTRANS() const { return fechaDe(19); }
    void setFECTRANS(const QDate &v) { asigno(19, v); }
    QString OPERACION() const { return textoDe(20); }
    void setOPERACION(const QString &v) { asigno(20, v); }
    QString PEDREM() const { return textoDe(21); }
    void setPEDREM(const QString &v) { asigno(21, v); }
    QString FACTURA() const { return textoDe(22); }
    void setFACTURA(const QString &v) { asigno(22, v); }
    QString RAZONSOC() const { return textoDe(23); }
    void setRAZONSOC(const QString &v) { asigno(23, v); }
    QString DIRECCION() const { return textoDe(24); }
    void setDIRECCION(const QString &v) { asigno(24, v); }
    QString LOCALIDAD() const { return textoDe(25); }
    void setLOCALIDAD(const QString &v) { asigno(25, v); }
    QString CODPOSTAL() const { return textoDe(26); }
    void setCODPOSTAL(const QString &v) { asigno(26, v); }
    QString PROVINCIA() const { return textoDe(27); }
    void setPROVINCIA(const QString &v) { asigno(27, v); }
    QString PAIS() const { return textoDe(28); }
    void setPAIS(const QString &v) { asigno(28, v); }
    QString CUIT() const { return textoDe(29); }
    void setCUIT(const QString &v) { asigno(29, v); }
    QString IGRBRT() const { return textoDe(30); }
    void setIGRBRT(const QString &v) { asigno(30, v); }
    QString CONGELACOT() const { return textoDe(31); }
    void setCONGELACOT(const QString &v) { asigno(31, v); }
    double COTIZACION() const { return numeroDe(32); }
    void setCOTIZACION(double v) { asigno(32, v); }
    QString FILLER() const { return textoDe(33); }
    void setFILLER(const QString &v) { asigno(33, v); }
    QString USRANULACION() const { return textoDe(38); }
    void setUSRANULACION(const QString &v) { asigno(38, v); }
    QDate FECANULACION() const { return fechaDe(39); }
    void setFECANULACION(const QDate &v) { asigno(39, v); }
    QString DIREENT() const { return textoDe(40); }
    void setDIREENT(const QString &v) { asigno(40, v); }
    QString LOCENT() const { return textoDe(41); }
    void setLOCENT(const QString &v) { asigno(41, v); }
    QString CPOENT() const { return textoDe(42); }
    void setCPOENT(const QString &v) { asigno(42, v); }
    QString PROENT() const { return textoDe(43); }
    void setPROENT(const QString &v) { asigno(43, v); }
    QString KURVELCOMEN() const { return textoDe(44); }
    void setKURVELCOMEN(const QString &v) { asigno(44, v); }
    QString XMLFILE() const { return textoDe(51); }
    void setXMLFILE(const QString &v) { asigno(51, v); }

    bool Leer(const QString &IDTipo = {}, const QString &IDCliente = {},
              const QString &IDNroped = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDTipo = {}, const QString &IDCliente = {},
                const QString &IDNroped = {}, bool MensajeExistente = false);
    // The items, then the header; when the items' statement fails the header stays.
    bool Eliminar(const QString &IDTipo = {}, const QString &IDCliente = {},
                  const QString &IDNroped = {});
    // Stamps (Anular) or clears (DesAnular) the user and date of voiding on the items and then
    // on the header; nothing else of the document changes.
    bool Anular(const QString &IDTipo = {}, const QString &IDCliente = {},
                const QString &IDNroped = {});
    bool DesAnular(const QString &IDTipo = {}, const QString &IDCliente = {},
                   const QString &IDNroped = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    bool marcoAnulacion(const QStringList &ids, bool anulo);
};
