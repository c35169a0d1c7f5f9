#pragma once

#include "Esquema.h"
#include "RegistroOrdenImportacion.h"

// A version of an import order (table OICABEZA), keyed by the order number, its sequence and
// the version within the sequence. The items, containers and expenses of a version live in
// OIITEMS, OICONT and OIGASTOS under the same key, and go with it when it is deleted. The
// approving user is written only by AprobarDesaprobar: an insert leaves a new version
// unapproved, whatever the record it was copied from held, and no update writes it.
class ClsOicabeza final : public RegistroOrdenImportacion
{
public:
    ClsOicabeza();
    static Esquema::Tabla Descripcion();

    QDate FECEMISION() const { return fechaDe(3); }
    void setFECEMISION(const QDate &v) { asigno(3, v); }
    QString Proveedor() const { return textoDe(4); }
    void setProveedor(const QString &v) { asigno(4, v); }
    QString PEDIDOPROV() const { return textoDe(5); }
    void setPEDIDOPROV(const QString &v) { asigno(5, v); }
    QString PAISORIG() const { return textoDe(6); }
    void setPAISORIG(const QString &v) { asigno(6, v); }
    QString ORIGENMERC() const { return textoDe(7); }
    void setORIGENMERC(const QString &v) { asigno(7, v); }
    QString MONEDA() const { return textoDe(8); }
    void setMONEDA(const QString &v) { asigno(8, v); }
    QString TIPOPRECIO() const { return textoDe(9); }
    void setTIPOPRECIO(const QString &v) { asigno(9, v); }
    QString BANCO() const { return textoDe(10); }
    void setBANCO(const QString &v) { asigno(10, v); }
    QString CARTACRED() const { return textoDe(11); }
    void setCARTACRED(const QString &v) { asigno(11, v); }
    QString OBLIGACION() const { return textoDe(12); }
    void setOBLIGACION(const QString &v) { asigno(12, v); }
    QString CONDCOMPRA() const { return textoDe(13); }
    void setCONDCOMPRA(const QString &v) { asigno(13, v); }
    QDate FECEMBEST() const { return fechaDe(14); }
    void setFECEMBEST(const QDate &v) { asigno(14, v); }
    QDate FECEMBREAL() const { return fechaDe(15); }
    void setFECEMBREAL(const QDate &v) { asigno(15, v); }
    QDate FECARREST() const { return fechaDe(16); }
    void setFECARREST(const QDate &v) { asigno(16, v); }
    QDate FECARRREAL() const { return fechaDe(17); }
    void setFECARRREAL(const QDate &v) { asigno(17, v); }
    QDate FECHAVTO() const { return fechaDe(18); }
    void setFECHAVTO(const QDate &v) { asigno(18, v); }
    QString DESPACHO() const { return textoDe(19); }
    void setDESPACHO(const QString &v) { asigno(19, v); }
    QString ADUANA() const { return textoDe(20); }
    void setADUANA(const QString &v) { asigno(20, v); }
    QDate FECHADESP() const { return fechaDe(21); }
    void setFECHADESP(const QDate &v) { asigno(21, v); }
    QString EMBARQUE() const { return textoDe(22); }
    void setEMBARQUE(const QString &v) { asigno(22, v); }
    QString CIANAVIERA() const { return textoDe(23); }
    void setCIANAVIERA(const QString &v) { asigno(23, v); }
    QString BARCOEMB() const { return textoDe(24); }
    void setBARCOEMB(const QString &v) { asigno(24, v); }
    QString BARCOLLEG() const { return textoDe(25); }
    void setBARCOLLEG(const QString &v) { asigno(25, v); }
    QString PUERTOEMB() const { return textoDe(26); }
    void setPUERTOEMB(const QString &v) { asigno(26, v); }
    QString PUERTODEST() const { return textoDe(27); }
    void setPUERTODEST(const QString &v) { asigno(27, v); }
    QString CONOCTOBL() const { return textoDe(28); }
    void setCONOCTOBL(const QString &v) { asigno(28, v); }
    QString DESPACHANTE() const { return textoDe(29); }
    void setDESPACHANTE(const QString &v) { asigno(29, v); }
    QString FACTURA() const { return textoDe(30); }
    void setFACTURA(const QString &v) { asigno(30, v); }
    QDate FECHAFAC() const { return fechaDe(31); }
    void setFECHAFAC(const QDate &v) { asigno(31, v); }
    QString TRANSPORTE() const { return textoDe(32); }
    void setTRANSPORTE(const QString &v) { asigno(32, v); }
    QString Estado() const { return textoDe(33); }
    void setEstado(const QString &v) { asigno(33, v); }
    QDate FECHAEST() const { return fechaDe(34); }
    void setFECHAEST(const QDate &v) { asigno(34, v); }
    QString OBSERVACION() const { return textoDe(35); }
    void setOBSERVACION(const QString &v) { asigno(35, v); }
    QString CIASEGURO() const { return textoDe(36); }
    void setCIASEGURO(const QString &v) { asigno(36, v); }
    QString POLIZA() const { return textoDe(37); }
    void setPOLIZA(const QString &v) { asigno(37, v); }
    QString FOLIO() const { return textoDe(38); }
    void setFOLIO(const QString &v) { asigno(38, v); }
    QString CLIENTE() const { return textoDe(39); }
    void setCLIENTE(const QString &v) { asigno(39, v); }
    QString PEDIDO() const { return textoDe(40); }
    void setPEDIDO(const QString &v) { asigno(40, v); }
    double COTIZ1() const { return numeroDe(41); }
    void setCOTIZ1(double v) { asigno(41, v); }
    double COTIZ2() const { return numeroDe(42); }
    void setCOTIZ2(double v) { asigno(42, v); }
    QString AGRUPACION() const { return textoDe(43); }
    void setAGRUPACION(const QString &v) { asigno(43, v); }
    QDate FECHAREC() const { return fechaDe(44); }
    void setFECHAREC(const QDate &v) { asigno(44, v); }
    QString COMPREC() const { return textoDe(45); }
    void setCOMPREC(const QString &v) { asigno(45, v); }
    QString APROBADA() const { return textoDe(46); }
    QString IMPUTACION() const { return textoDe(47); }
    void setIMPUTACION(const QString &v) { asigno(47, v); }
    QString CCOSTOS() const { return textoDe(48); }
    void setCCOSTOS(const QString &v) { asigno(48, v); }
    QString ANEGOCIO() const { return textoDe(49); }
    void setANEGOCIO(const QString &v) { asigno(49, v); }

    bool Leer(const QString &IDOrden = {}, const QString &IDSecuencia = {},
              const QString &IDHistorico = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDOrden = {}, const QString &IDSecuencia = {},
                const QString &IDHistorico = {}, bool MensajeExistente = false);
    // "A" stamps the user logged in on the connection, any other option clears the stamp; the
    // record's values stay as they are.
    bool AprobarDesaprobar(const QString &opcion, const QString &IDOrden = {},
                           const QString &IDSecuencia = {}, const QString &IDHistorico = {});
    // The items, containers, expenses and headers of the versions named: a blank order stands
    // for the record's, a blank sequence for every sequence of the order and a blank version
    // for every version of the sequence. All four tables in one transaction (nested in the
    // caller's when one is open): a statement that fails leaves every table as it was.
    bool Eliminar(const QString &IDOrden, const QString &IDSecuencia, const QString &IDHistorico);
    // The same, for a caller inside a whole transaction (see clsConexion::Entera), lost with
    // everything it wrote at its first failure: a level of their own would only add a savepoint
    // per version to a long run.
    bool EliminarEnTransaccionEntera(const QString &IDOrden, const QString &IDSecuencia,
                                     const QString &IDHistorico);

    // A reception voucher deleted: the version is received no more.
    bool AnuloRecepcion(const QString &IDOrden, const QString &IDSecuencia,
                        const QString &IDHistorico);
};
