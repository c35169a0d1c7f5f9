#pragma once

#include "Esquema.h"
#include "RegistroAuditado.h"
#include "RegistroBase.h"

#include <QDate>

#include <utility>
#include <vector>

// The current accounts of customers and suppliers, twins that differ in the party column
// (CLIENTE or PROVEEDOR) and in what each side records of its vouchers: one row per voucher
// (CTACLICOMP, CTAPROCOMP) and the application ledger (CTACLI, CTAPRO), a head row per voucher
// with APLICADO "000000000000" and one row per voucher applied to it.
//
// Every method of the customer side that writes more than one statement runs them in a
// transaction level of its own (a savepoint inside the caller's transaction): it leaves all of
// them or none, so that a caller that goes on after a refusal never keeps half a renumbering or
// a row whose head balance was not recomputed.

// A voucher of either side's account (CTACLICOMP, CTAPROCOMP): the party, the internal number
// and the code as its key, then its letter, printed number, terms and currencies in the same
// places, and further on its rate, name, tax number and stamps; the warnings name no key
// ("Comprobante  Inexistente.").
class ComprobanteDeCuenta : public RegistroAuditado<53, RegistroBase>
{
public:
    bool Leer(const QString &IDParte, const QString &IDNroInterno, const QString &IDCodigo,
              bool MensajeInexistente = false, const QString &Clausula = {});
    bool Existe(const QString &IDParte, const QString &IDNroInterno, const QString &IDCodigo,
                bool MensajeExistente = false);
    // The voucher of the key with the columns named only (its key besides).
    bool LeerColumnas(const QString &IDParte, const QString &IDNroInterno, const QString &IDCodigo,
                      const QStringList &columnas);

    QString NROINTERNO() const { return textoDe(1); }
    void setNROINTERNO(const QString &v) { asigno(1, v); }
    QString CODIGO() const { return textoDe(2); }
    void setCODIGO(const QString &v) { asigno(2, v); }
    QString Letra() const { return textoDe(3); }
    void setLetra(const QString &v) { asigno(3, v); }
    QString NroReal() const { return textoDe(4); }
    void setNroReal(const QString &v) { asigno(4, v); }
    QString CONDCOMPRA() const { return textoDe(5); }
    void setCONDCOMPRA(const QString &v) { asigno(5, v); }
    QString MONEDAIMP() const { return textoDe(6); }
    void setMONEDAIMP(const QString &v) { asigno(6, v); }
    QString MONEDAORIG() const { return textoDe(7); }
    void setMONEDAORIG(const QString &v) { asigno(7, v); }
    // The rate, the party's name and tax number, and the stamps, which both sides keep in the
    // same places after their amounts.
    double Cotizacion() const { return numeroDe(48); }
    void setCotizacion(double v) { asigno(48, v); }
    QString RAZSOCIAL() const { return textoDe(49); }
    void setRAZSOCIAL(const QString &v) { asigno(49, v); }
    QString Cuit() const { return textoDe(50); }
    void setCuit(const QString &v) { asigno(50, v); }

protected:
    ComprobanteDeCuenta(QString tabla, std::shared_ptr<const Descripcion> descripcion);
    QString TextoDeClave(const QStringList &claves) const override;
};

// A customer voucher (CTACLICOMP): its header with the amounts by tax concept in both
// currencies. CONTROL is inserted only in country "B"; KURVELCOMEN and the four gross-income
// amounts are read and written only in their installations.
class ClsCtaclicomp final : public ComprobanteDeCuenta
{
public:
    ClsCtaclicomp();
    // The table in its own column order, every column of every installation.
    static Esquema::Tabla Descripcion();
    // The voucher's perceptions by jurisdiction (CTACLIPERCEP), which the tax routines write and
    // this class deletes and renumbers with the voucher.
    static Esquema::Tabla TablaPercepciones();

    // "I" inserts (a blank NROREALCLI takes CLIENTE, NROREAL the internal number, HASTAFAC the
    // last 8 characters of NROREAL), "U" writes the columns changed since the read; a clause
    // given is run instead.
    bool Grabar(const QString &opcion, const QString &clausula = {});
    // Cancels the voucher row: stamped, signs 0, amounts kept. False when no row has that key.
    bool Anular(const QString &cliente = {}, const QString &nroInterno = {},
                const QString &codigo = {});
    // The voucher with its rate, retention and perception rows; its ledger rows are the
    // caller's.
    bool Eliminar(const QString &cliente = {}, const QString &nroInterno = {},
                  const QString &codigo = {});
    // Gives the voucher its printed number in every account table, and its concept when one is
    // given. Rows of other vouchers under its head keep their own numbers: only their CABEZA
    // follows.
    bool ActualizaNroreal(const QString &cliente, const QString &nroInterno, const QString &codigo,
                          const QString &nuevoNumero, const QString &concepto);
    // Those statements of the new number, in order, with their values and titles, for the
    // renumbering that runs them among its own in one transaction: the voucher's own row must
    // be touched once (`unaFila`); the others may rightly find none.
    struct Sentencia
    {
        QString texto;
        QVariantList valores;
        QString titulo;
        bool unaFila = false;
    };
    static std::vector<Sentencia> SentenciasRenumerar(const QString &cliente,
                                                      const QString &nroInterno,
                                                      const QString &codigo,
                                                      const QString &nuevoNumero);
    // Stores the control code (country "B" only; elsewhere nothing, and true).
    bool ActualizaControl(const QString &cliente, const QString &nroInterno, const QString &codigo,
                          const QString &control);

    QString CLIENTE() const { return textoDe(0); }
    void setCLIENTE(const QString &v) { asigno(0, v); }
    QDate FECEMISION() const { return fechaDe(8); }
    void setFECEMISION(const QDate &v) { asigno(8, v); }
    QDate FECVENC() const { return fechaDe(9); }
    void setFECVENC(const QDate &v) { asigno(9, v); }
    QDate FECENTREGA() const { return fechaDe(10); }
    void setFECENTREGA(const QDate &v) { asigno(10, v); }
    QDate FECLIQCOM() const { return fechaDe(11); }
    void setFECLIQCOM(const QDate &v) { asigno(11, v); }
    QString Vendedor() const { return textoDe(12); }
    void setVendedor(const QString &v) { asigno(12, v); }
    QString IMPUTACION() const { return textoDe(13); }
    void setIMPUTACION(const QString &v) { asigno(13, v); }
    QString CCOSTOS() const { return textoDe(14); }
    void setCCOSTOS(const QString &v) { asigno(14, v); }
    QString ANEGOCIO() const { return textoDe(15); }
    void setANEGOCIO(const QString &v) { asigno(15, v); }
    QString REFERENCIA() const { return textoDe(16); }
    void setREFERENCIA(const QString &v) { asigno(16, v); }
    QString Comentario() const { return textoDe(17); }
    void setComentario(const QString &v) { asigno(17, v); }
    int Signo() const { return valor(18).toInt(); }
    void setSigno(int v) { asigno(18, v); }
    int SIGNOSALDO() const { return valor(19).toInt(); }
    void setSIGNOSALDO(int v) { asigno(19, v); }
    double TOTALML() const { return numeroDe(20); }
    void setTOTALML(double v) { asigno(20, v); }
    double GRAVT1ML() const { return numeroDe(21); }
    void setGRAVT1ML(double v) { asigno(21, v); }
    double NOGRAVT1ML() const { return numeroDe(22); }
    void setNOGRAVT1ML(double v) { asigno(22, v); }
    double IVAT1ML() const { return numeroDe(23); }
    void setIVAT1ML(double v) { asigno(23, v); }
    double IVANOIT1ML() const { return numeroDe(24); }
    void setIVANOIT1ML(double v) { asigno(24, v); }
    double COMISIONML() const { return numeroDe(25); }
    void setCOMISIONML(double v) { asigno(25, v); }
    double PERCIBML() const { return numeroDe(26); }
    void setPERCIBML(double v) { asigno(26, v); }
    double PERCIVAML() const { return numeroDe(27); }
    void setPERCIVAML(double v) { asigno(27, v); }
    double IMPINTML() const { return numeroDe(28); }
    void setIMPINTML(double v) { asigno(28, v); }
    double RECFINML() const { return numeroDe(29); }
    void setRECFINML(double v) { asigno(29, v); }
    double BONIFICML() const { return numeroDe(30); }
    void setBONIFICML(double v) { asigno(30, v); }
    double DESCARTML() const { return numeroDe(31); }
    void setDESCARTML(double v) { asigno(31, v); }
    double FILLERX1L() const { return numeroDe(32); }
    void setFILLERX1L(double v) { asigno(32, v); }
    double FILLERX2L() const { return numeroDe(33); }
    void setFILLERX2L(double v) { asigno(33, v); }
    double TOTALME() const { return numeroDe(34); }
    void setTOTALME(double v) { asigno(34, v); }
    double GRAVT1ME() const { return numeroDe(35); }
    void setGRAVT1ME(double v) { asigno(35, v); }
    double NOGRAVT1ME() const { return numeroDe(36); }
    void setNOGRAVT1ME(double v) { asigno(36, v); }
    double IVAT1ME() const { return numeroDe(37); }
    void setIVAT1ME(double v) { asigno(37, v); }
    double IVANOIT1ME() const { return numeroDe(38); }
    void setIVANOIT1ME(double v) { asigno(38, v); }
    double COMISIONME() const { return numeroDe(39); }
    void setCOMISIONME(double v) { asigno(39, v); }
    double PERCIBME() const { return numeroDe(40); }
    void setPERCIBME(double v) { asigno(40, v); }
    double PERCIVAME() const { return numeroDe(41); }
    void setPERCIVAME(double v) { asigno(41, v); }
    double IMPINTME() const { return numeroDe(42); }
    void setIMPINTME(double v) { asigno(42, v); }
    double RECFINME() const { return numeroDe(43); }
    void setRECFINME(double v) { asigno(43, v); }
    double BONIFICME() const { return numeroDe(44); }
    void setBONIFICME(double v) { asigno(44, v); }
    double DESCARTME() const { return numeroDe(45); }
    void setDESCARTME(double v) { asigno(45, v); }
    double FILLERX1E() const { return numeroDe(46); }
    void setFILLERX1E(double v) { asigno(46, v); }
    double FILLERX2E() const { return numeroDe(47); }
    void setFILLERX2E(double v) { asigno(47, v); }
    QString INGBRT() const { return textoDe(51); }
    void setINGBRT(const QString &v) { asigno(51, v); }
    QString USOINTERNO() const { return textoDe(52); }
    void setUSOINTERNO(const QString &v) { asigno(52, v); }
    QString HASTAFAC() const { return textoDe(57); }
    void setHASTAFAC(const QString &v) { asigno(57, v); }
    QString NROREALCLI() const { return textoDe(58); }
    void setNROREALCLI(const QString &v) { asigno(58, v); }
    QDate FECTRANS() const { return fechaDe(59); }
    void setFECTRANS(const QDate &v) { asigno(59, v); }
    QString OPERACION() const { return textoDe(60); }
    void setOPERACION(const QString &v) { asigno(60, v); }
    QString IMPUESTO() const { return textoDe(61); }
    void setIMPUESTO(const QString &v) { asigno(61, v); }
    QString PEDIDO() const { return textoDe(62); }
    void setPEDIDO(const QString &v) { asigno(62, v); }
    QString REMITO() const { return textoDe(63); }
    void setREMITO(const QString &v) { asigno(63, v); }
    QString FACTURA() const { return textoDe(64); }
    void setFACTURA(const QString &v) { asigno(64, v); }
    QString CODFACTURA() const { return textoDe(65); }
    void setCODFACTURA(const QString &v) { asigno(65, v); }
    QString CUOTA() const { return textoDe(66); }
    void setCUOTA(const QString &v) { asigno(66, v); }
    QString ESTADOFC() const { return textoDe(67); }
    void setESTADOFC(const QString &v) { asigno(67, v); }
    QDate FECANULACION() const { return fechaDe(68); }
    void setFECANULACION(const QDate &v) { asigno(68, v); }
    QString FISCAL() const { return textoDe(69); }
    void setFISCAL(const QString &v) { asigno(69, v); }
    double TRANSPORTEML() const { return numeroDe(70); }
    void setTRANSPORTEML(double v) { asigno(70, v); }
    QString Concepto() const { return textoDe(71); }
    void setConcepto(const QString &v) { asigno(71, v); }
    QString Cai() const { return textoDe(72); }
    void setCai(const QString &v) { asigno(72, v); }
    QDate VTOCAI() const { return fechaDe(73); }
    void setVTOCAI(const QDate &v) { asigno(73, v); }
    QString XFILLER() const { return textoDe(74); }
    void setXFILLER(const QString &v) { asigno(74, v); }
    QString TIPOEXPORTACION() const { return textoDe(75); }
    void setTIPOEXPORTACION(const QString &v) { asigno(75, v); }
    QString DESPACHO() const { return textoDe(76); }
    void setDESPACHO(const QString &v) { asigno(76, v); }
    QString INCOTERMS() const { return textoDe(77); }
    void setINCOTERMS(const QString &v) { asigno(77, v); }
    QString Control() const { return textoDe(78); }
    void setControl(const QString &v) { asigno(78, v); }
    QString KURVELCOMEN() const { return textoDe(79); }
    void setKURVELCOMEN(const QString &v) { asigno(79, v); }
    double INGBRUTOSML() const { return numeroDe(80); }
    void setINGBRUTOSML(double v) { asigno(80, v); }
    double TINGBRUTOSML() const { return numeroDe(81); }
    void setTINGBRUTOSML(double v) { asigno(81, v); }
    double INGBRUTOSME() const { return numeroDe(82); }
    void setINGBRUTOSME(double v) { asigno(82, v); }
    double TINGBRUTOSME() const { return numeroDe(83); }
    void setTINGBRUTOSME(double v) { asigno(83, v); }

private:
    // The deletion and annulment both sides share.
    friend class LadoCuentaCorriente;
};

// A supplier voucher (CTAPROCOMP): its header with the amounts by tax concept in both
// currencies and its total in a third. NROORDEN is written only in country "B", FECDEVENG only
// in the installation YELB; both are read everywhere. Annulling it deletes its rate and
// imputation rows and zeroes its amounts; deleting it takes its perceptions too.
class ClsCtaprocomp final : public ComprobanteDeCuenta
{
public:
    ClsCtaprocomp();
    // The table in its own column order, with the columns other windows keep.
    static Esquema::Tabla Descripcion();
    // The perceptions a supplier charged on the voucher, by jurisdiction (CTAPROPERCEP), which
    // the tax routines write and this class deletes with the voucher.
    static Esquema::Tabla TablaPercepciones();

    // "I" inserts (a voucher with SIGNOSALDO 0 takes its accounting date as its subledger
    // date), "U" writes the columns changed since the read; a clause given is run instead.
    bool Grabar(const QString &opcion, const QString &clausula = {});
    // Deletes the voucher's rate and imputation rows, then stamps the voucher and puts its
    // amounts, rates and signs at 0. False when no voucher has that key.
    bool Anular(const QString &proveedor = {}, const QString &nroInterno = {},
                const QString &codigo = {});
    // The voucher with its rate, imputation and perception rows; its ledger rows are the
    // caller's.
    bool Eliminar(const QString &proveedor = {}, const QString &nroInterno = {},
                  const QString &codigo = {});

    QString Proveedor() const { return textoDe(0); }
    void setProveedor(const QString &v) { asigno(0, v); }
    QDate FECCONTAB() const { return fechaDe(8); }
    void setFECCONTAB(const QDate &v) { asigno(8, v); }
    QDate FECEMISION() const { return fechaDe(9); }
    void setFECEMISION(const QDate &v) { asigno(9, v); }
    QDate FECVENC() const { return fechaDe(10); }
    void setFECVENC(const QDate &v) { asigno(10, v); }
    int Signo() const { return valor(11).toInt(); }
    void setSigno(int v) { asigno(11, v); }
    int SIGNOSALDO() const { return valor(12).toInt(); }
    void setSIGNOSALDO(int v) { asigno(12, v); }
    double TOTALML() const { return numeroDe(13); }
    void setTOTALML(double v) { asigno(13, v); }
    double GRAVT1ML() const { return numeroDe(14); }
    void setGRAVT1ML(double v) { asigno(14, v); }
    double NOGRAVT1ML() const { return numeroDe(15); }
    void setNOGRAVT1ML(double v) { asigno(15, v); }
    double IVAT1ML() const { return numeroDe(16); }
    void setIVAT1ML(double v) { asigno(16, v); }
    double IVANOIT1ML() const { return numeroDe(17); }
    void setIVANOIT1ML(double v) { asigno(17, v); }
    double GRAVGANML() const { return numeroDe(18); }
    void setGRAVGANML(double v) { asigno(18, v); }
    double PERCIBML() const { return numeroDe(19); }
    void setPERCIBML(double v) { asigno(19, v); }
    double PERCIVAML() const { return numeroDe(20); }
    void setPERCIVAML(double v) { asigno(20, v); }
    double IMPINTML() const { return numeroDe(21); }
    void setIMPINTML(double v) { asigno(21, v); }
    double RECFINML() const { return numeroDe(22); }
    void setRECFINML(double v) { asigno(22, v); }
    double BONIFICML() const { return numeroDe(23); }
    void setBONIFICML(double v) { asigno(23, v); }
    double DESCARTML() const { return numeroDe(24); }
    void setDESCARTML(double v) { asigno(24, v); }
    double FILLERX1L() const { return numeroDe(25); }
    void setFILLERX1L(double v) { asigno(25, v); }
    double FILLERX2L() const { return numeroDe(26); }
    void setFILLERX2L(double v) { asigno(26, v); }
    double PERCADUML() const { return numeroDe(27); }
    void setPERCADUML(double v) { asigno(27, v); }
    double TOTALME() const { return numeroDe(28); }
    void setTOTALME(double v) { asigno(28, v); }
    double GRAVT1ME() const { return numeroDe(29); }
    void setGRAVT1ME(double v) { asigno(29, v); }
    double NOGRAVT1ME() const { return numeroDe(30); }
    void setNOGRAVT1ME(double v) { asigno(30, v); }
    double IVAT1ME() const { return numeroDe(31); }
    void setIVAT1ME(double v) { asigno(31, v); }
    double IVANOIT1ME() const { return numeroDe(32); }
    void setIVANOIT1ME(double v) { asigno(32, v); }
    double GRAVGANME() const { return numeroDe(33); }
    void setGRAVGANME(double v) { asigno(33, v); }
    double PERCIBME() const { return numeroDe(34); }
    void setPERCIBME(double v) { asigno(34, v); }
    double PERCIVAME() const { return numeroDe(35); }
    void setPERCIVAME(double v) { asigno(35, v); }
    double IMPINTME() const { return numeroDe(36); }
    void setIMPINTME(double v) { asigno(36, v); }
    double RECFINME() const { return numeroDe(37); }
    void setRECFINME(double v) { asigno(37, v); }
    double BONIFICME() const { return numeroDe(38); }
    void setBONIFICME(double v) { asigno(38, v); }
    double DESCARTME() const { return numeroDe(39); }
    void setDESCARTME(double v) { asigno(39, v); }
    double FILLERX1E() const { return numeroDe(40); }
    void setFILLERX1E(double v) { asigno(40, v); }
    double FILLERX2E() const { return numeroDe(41); }
    void setFILLERX2E(double v) { asigno(41, v); }
    double PERCADUME() const { return numeroDe(42); }
    void setPERCADUME(double v) { asigno(42, v); }
    float RETSERVPOR() const { return valor(43).toFloat(); }
    void setRETSERVPOR(float v) { asigno(43, v); }
    double RETSERV() const { return numeroDe(44); }
    void setRETSERV(double v) { asigno(44, v); }
    float RETCONSPOR() const { return valor(45).toFloat(); }
    void setRETCONSPOR(float v) { asigno(45, v); }
    double RETCONS() const { return numeroDe(46); }
    void setRETCONS(double v) { asigno(46, v); }
    double RETCONSARQ() const { return numeroDe(47); }
    void setRETCONSARQ(double v) { asigno(47, v); }
    QString USOINTERNO() const { return textoDe(51); }
    void setUSOINTERNO(const QString &v) { asigno(51, v); }
    QString CODRETGAN() const { return textoDe(52); }
    void setCODRETGAN(const QString &v) { asigno(52, v); }
    QDate FECTRANS() const { return fechaDe(57); }
    void setFECTRANS(const QDate &v) { asigno(57, v); }
    QString OPERACION() const { return textoDe(58); }
    void setOPERACION(const QString &v) { asigno(58, v); }
    QString ORDENCPRA() const { return textoDe(59); }
    void setORDENCPRA(const QString &v) { asigno(59, v); }
    QString REMITO() const { return textoDe(60); }
    void setREMITO(const QString &v) { asigno(60, v); }
    QDate FECSUB() const { return fechaDe(61); }
    void setFECSUB(const QDate &v) { asigno(61, v); }
    QDate FechaFC() const { return fechaDe(62); }
    void setFechaFC(const QDate &v) { asigno(62, v); }
    QString NRORECFC() const { return textoDe(63); }
    void setNRORECFC(const QString &v) { asigno(63, v); }
    QString LETRAFC() const { return textoDe(64); }
    void setLETRAFC(const QString &v) { asigno(64, v); }
    QString CAIFC() const { return textoDe(65); }
    void setCAIFC(const QString &v) { asigno(65, v); }
    QString REFERENCIA() const { return textoDe(66); }
    void setREFERENCIA(const QString &v) { asigno(66, v); }
    QString Comentario() const { return textoDe(67); }
    void setComentario(const QString &v) { asigno(67, v); }
    QString FACTURA() const { return textoDe(68); }
    void setFACTURA(const QString &v) { asigno(68, v); }
    QString CODFACTURA() const { return textoDe(69); }
    void setCODFACTURA(const QString &v) { asigno(69, v); }
    QDate VTOCAI() const { return fechaDe(70); }
    void setVTOCAI(const QDate &v) { asigno(70, v); }
    QString FISCAL() const { return textoDe(71); }
    void setFISCAL(const QString &v) { asigno(71, v); }
    int Hojas() const { return valor(72).toInt(); }
    void setHojas(int v) { asigno(72, v); }
    QString Cai() const { return textoDe(73); }
    void setCai(const QString &v) { asigno(73, v); }
    QString Concepto() const { return textoDe(74); }
    void setConcepto(const QString &v) { asigno(74, v); }
    QDate FECANULACION() const { return fechaDe(75); }
    void setFECANULACION(const QDate &v) { asigno(75, v); }
    QString DESPACHO() const { return textoDe(76); }
    void setDESPACHO(const QString &v) { asigno(76, v); }
    QString Origen() const { return textoDe(77); }
    void setOrigen(const QString &v) { asigno(77, v); }
    QString ADUANA() const { return textoDe(78); }
    void setADUANA(const QString &v) { asigno(78, v); }
    QDate FECHADESP() const { return fechaDe(79); }
    void setFECHADESP(const QDate &v) { asigno(79, v); }
    QString ANIODESP() const { return textoDe(80); }
    void setANIODESP(const QString &v) { asigno(80, v); }
    QString DESTINACION() const { return textoDe(81); }
    void setDESTINACION(const QString &v) { asigno(81, v); }
    double IMPADUANERA() const { return numeroDe(82); }
    void setIMPADUANERA(double v) { asigno(82, v); }
    QString OPTRANSITORIA() const { return textoDe(83); }
    void setOPTRANSITORIA(const QString &v) { asigno(83, v); }
    QString USRAUTORIZO() const { return textoDe(84); }
    void setUSRAUTORIZO(const QString &v) { asigno(84, v); }
    QDate FECAUTORIZO() const { return fechaDe(85); }
    void setFECAUTORIZO(const QDate &v) { asigno(85, v); }
    QString XFILLER() const { return textoDe(86); }
    void setXFILLER(const QString &v) { asigno(86, v); }
    double RETLIMP() const { return numeroDe(87); }
    void setRETLIMP(double v) { asigno(87, v); }
    float RETLIMPPOR() const { return valor(88).toFloat(); }
    void setRETLIMPPOR(float v) { asigno(88, v); }
    double PERCVAML() const { return numeroDe(89); }
    void setPERCVAML(double v) { asigno(89, v); }
    double PERCVAME() const { return numeroDe(90); }
    void setPERCVAME(double v) { asigno(90, v); }
    double PERCOTRML() const { return numeroDe(91); }
    void setPERCOTRML(double v) { asigno(91, v); }
    double PERCOTRME() const { return numeroDe(92); }
    void setPERCOTRME(double v) { asigno(92, v); }
    QString NROORDEN() const { return textoDe(93); }
    void setNROORDEN(const QString &v) { asigno(93, v); }
    double Cotizaciont() const { return numeroDe(94); }
    void setCotizaciont(double v) { asigno(94, v); }
    double TOTALMT() const { return numeroDe(95); }
    void setTOTALMT(double v) { asigno(95, v); }
    QString CLASIFICACION() const { return textoDe(96); }
    void setCLASIFICACION(const QString &v) { asigno(96, v); }
    QDate FECDEVENG() const { return fechaDe(97); }
    void setFECDEVENG(const QDate &v) { asigno(97, v); }

protected:
    bool EscriboEnActualizacion(int columna) const override;

private:
    bool conNroOrden() const;
    bool conDevengo() const;
    static int indiceCtaprocomp(const char *nombre);
    friend class LadoCuentaCorriente;
};

// A row of either side's ledger (CTACLI, CTAPRO): a voucher's head, which carries its open
// balance, or one voucher applied to another's head. The party leads the key, and both keep the
// voucher's columns from the head to its currency, its signs, totals, balances and stamps in the
// same places. Every write recomputes the balance of the head it touches, under the head row's
// lock taken before the write, so that two workstations applying to one head follow each other
// and neither stores a balance without the other's row. A caller that touches several heads in
// one transaction takes them in key order.
class FilaLibroCuenta : public RegistroBase
{
public:
    bool Leer(const QString &IDParte, const QString &IDCabeza, const QString &IDCodCabeza,
              const QString &IDAplicado, const QString &IDCodAplicad,
              bool MensajeInexistente = false, const QString &Clausula = {});
    bool Existe(const QString &IDParte, const QString &IDCabeza, const QString &IDCodCabeza,
                const QString &IDAplicado, const QString &IDCodAplicad,
                bool MensajeExistente = false);
    // "I" inserts (a blank NROINTERNO takes the applied voucher's number, or the head's on a
    // head row, and each side fills in its own columns; an application whose head row is not
    // there is refused with "Aplicación Inexistente."), "U" writes the columns changed since the
    // read, a clause given is run; then the head's balance is recomputed, also when nothing
    // changed.
    bool Grabar(const QString &opcion, const QString &clausula = {});
    // Deleting an application row recomputes its head; a head row goes alone.
    bool Eliminar(const QString &parte = {}, const QString &cabeza = {},
                  const QString &codCabeza = {}, const QString &aplicado = {},
                  const QString &codAplicad = {});
    // The head's balance in each currency: the sum of TOTAL x SIGNO x SIGNOSALDO over its rows,
    // rounded to 2 decimals, stored on the head row (locked first). No head row: nothing, true.
    bool ActualizarSaldo(const QString &parte, const QString &cabeza, const QString &codCabeza);
    // Locks the head rows of the party, in key order, for the rest of the caller's
    // transaction: a document that touches several heads takes them all first, so that two
    // documents crossing the same heads follow each other instead of waiting on each other.
    bool BloqueoCabezas(const QString &parte, std::vector<std::pair<QString, QString>> cabezas);
    // The head's balances in each currency, read under its lock for the rest of the caller's
    // transaction: those stored on the head row, or with `hasta` the sum of TOTAL x SIGNO x
    // SIGNOSALDO over its rows booked up to that date (unrounded). False when the head is not
    // there or the read failed.
    bool SaldosBloqueados(const QString &parte, const QString &cabeza, const QString &codCabeza,
                          double &ml, double &me, const QDate &hasta = {});

    QString Cabeza() const { return textoDe(1); }
    void setCabeza(const QString &v) { asigno(1, v); }
    QString CODCABEZA() const { return textoDe(2); }
    void setCODCABEZA(const QString &v) { asigno(2, v); }
    QString APLICADO() const { return textoDe(3); }
    void setAPLICADO(const QString &v) { asigno(3, v); }
    QString CODAPLICAD() const { return textoDe(4); }
    void setCODAPLICAD(const QString &v) { asigno(4, v); }
    QString NROINTERNO() const { return textoDe(5); }
    void setNROINTERNO(const QString &v) { asigno(5, v); }
    QString Letra() const { return textoDe(6); }
    void setLetra(const QString &v) { asigno(6, v); }
    QString NroReal() const { return textoDe(7); }
    void setNroReal(const QString &v) { asigno(7, v); }
    QString CONDCOMPRA() const { return textoDe(8); }
    void setCONDCOMPRA(const QString &v) { asigno(8, v); }
    QString MONEDAORIG() const { return textoDe(9); }
    void setMONEDAORIG(const QString &v) { asigno(9, v); }
    int Signo() const { return valor(13).toInt(); }
    void setSigno(int v) { asigno(13, v); }
    int SIGNOSALDO() const { return valor(14).toInt(); }
    void setSIGNOSALDO(int v) { asigno(14, v); }
    double TOTALML() const { return numeroDe(15); }
    void setTOTALML(double v) { asigno(15, v); }
    double SALDOML() const { return numeroDe(16); }
    void setSALDOML(double v) { asigno(16, v); }
    double TOTALME() const { return numeroDe(17); }
    void setTOTALME(double v) { asigno(17, v); }
    double SALDOME() const { return numeroDe(18); }
    void setSALDOME(double v) { asigno(18, v); }
    double Cotizacion() const { return numeroDe(19); }
    void setCotizacion(double v) { asigno(19, v); }
    QString RAZSOCIAL() const { return textoDe(20); }
    void setRAZSOCIAL(const QString &v) { asigno(20, v); }
    QString USOINTERNO() const { return textoDe(21); }
    void setUSOINTERNO(const QString &v) { asigno(21, v); }
    QDateTime FECALTA() const { return valor(22).toDateTime(); }
    void setFECALTA(const QDateTime &v) { asigno(22, v); }
    QString USUARIO() const { return textoDe(23); }
    void setUSUARIO(const QString &v) { asigno(23, v); }
    QDateTime FECMOD() const { return valor(24).toDateTime(); }
    void setFECMOD(const QDateTime &v) { asigno(24, v); }
    QString USRMOD() const { return textoDe(25); }
    void setUSRMOD(const QString &v) { asigno(25, v); }
    QDate FECTRANS() const { return fechaDe(26); }
    void setFECTRANS(const QDate &v) { asigno(26, v); }
    QDate FECANULACION() const { return fechaDe(27); }
    void setFECANULACION(const QDate &v) { asigno(27, v); }

protected:
    FilaLibroCuenta(bool deProveedores, QString tabla,
                    std::shared_ptr<const Descripcion> descripcion);
    QString TextoDeClave(const QStringList &claves) const override;
    // What a new row of the side fills in before it is inserted.
    virtual void CompletoAlta(bool aplicacion) = 0;

private:
    // The writes, the head's lock and its balance, as both ledgers keep them.
    friend class LadoCuentaCorriente;
    bool m_deProveedores;
};

// A row of the customer ledger (CTACLI), with the seller, the customer's own number of the
// voucher and the commissions.
class ClsCtacli final : public FilaLibroCuenta
{
public:
    ClsCtacli();
    static Esquema::Tabla Descripcion();
    // The condition of a row with a balance open in its own currency: the local balance to the
    // company's amount decimals, the foreign one to two; `prefijo` qualifies the columns
    // ("CTACLI.").
    static QString CondicionSaldoAbierto(int decimalesImporte, const QString &prefijo = {});

    // The voucher's first row by head and application (its own head before the heads it is
    // applied to when its number is the lowest); NROREALCLI, REFERENCIA and KURVELCOMEN are
    // not read.
    bool LeerPorInterno(const QString &IDCliente, const QString &IDNroInterno,
                        const QString &IDCodigo, bool MensajeInexistente = false);
    // Cancels the row (stamped, totals, balances and signs 0); cancelling an application gives
    // its head the amount back, a head row keeps the rows under it as they are.
    bool Anular(const QString &cliente = {}, const QString &cabeza = {},
                const QString &codCabeza = {}, const QString &aplicado = {},
                const QString &codAplicad = {});

    QString CLIENTE() const { return textoDe(0); }
    void setCLIENTE(const QString &v) { asigno(0, v); }
    QDate FECEMISION() const { return fechaDe(10); }
    void setFECEMISION(const QDate &v) { asigno(10, v); }
    QDate FECVENC() const { return fechaDe(11); }
    void setFECVENC(const QDate &v) { asigno(11, v); }
    QString Vendedor() const { return textoDe(12); }
    void setVendedor(const QString &v) { asigno(12, v); }
    QString NROREALCLI() const { return textoDe(28); }
    void setNROREALCLI(const QString &v) { asigno(28, v); }
    QString REFERENCIA() const { return textoDe(29); }
    void setREFERENCIA(const QString &v) { asigno(29, v); }
    QString XFILLER() const { return textoDe(30); }
    void setXFILLER(const QString &v) { asigno(30, v); }
    QString KURVELCOMEN() const { return textoDe(31); }
    void setKURVELCOMEN(const QString &v) { asigno(31, v); }
    double COMISIONML() const { return numeroDe(32); }
    void setCOMISIONML(double v) { asigno(32, v); }
    double COMISIONME() const { return numeroDe(33); }
    void setCOMISIONME(double v) { asigno(33, v); }

private:
    // NROREAL the internal number, NROREALCLI the customer, no change stamps.
    void CompletoAlta(bool aplicacion) override;
};

// A voucher's amounts at one tax rate, in both currencies, as each side keeps them (CTACLITASAS,
// CTAPROTASAS): the key is the party, the voucher and the rate. No stamps.
class TasasDeComprobante : public RegistroBase
{
public:
    bool Leer(const QString &IDParte, const QString &IDNrointerno, const QString &IDCodigo,
              const QString &IDTasa, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDParte, const QString &IDNrointerno, const QString &IDCodigo,
                const QString &IDTasa, bool MensajeExistente = false);
    bool Eliminar(const QString &IDParte = {}, const QString &IDNrointerno = {},
                  const QString &IDCodigo = {}, const QString &IDTasa = {});

    QString NROINTERNO() const { return textoDe(1); }
    void setNROINTERNO(const QString &v) { asigno(1, v); }
    QString CODIGO() const { return textoDe(2); }
    void setCODIGO(const QString &v) { asigno(2, v); }
    QString TASA() const { return textoDe(3); }
    void setTASA(const QString &v) { asigno(3, v); }
    float Alicuota() const { return valor(4).toFloat(); }
    void setAlicuota(float v) { asigno(4, v); }
    double GRAVADOML() const { return numeroDe(5); }
    void setGRAVADOML(double v) { asigno(5, v); }
    double NOGRAVADOML() const { return numeroDe(6); }
    void setNOGRAVADOML(double v) { asigno(6, v); }
    double IVAML() const { return numeroDe(7); }
    void setIVAML(double v) { asigno(7, v); }
    double IVANOIML() const { return numeroDe(8); }
    void setIVANOIML(double v) { asigno(8, v); }
    double GRAVADOME() const { return numeroDe(9); }
    void setGRAVADOME(double v) { asigno(9, v); }
    double NOGRAVADOME() const { return numeroDe(10); }
    void setNOGRAVADOME(double v) { asigno(10, v); }
    double IVAME() const { return numeroDe(11); }
    void setIVAME(double v) { asigno(11, v); }
    double IVANOIME() const { return numeroDe(12); }
    void setIVANOIME(double v) { asigno(12, v); }

protected:
    TasasDeComprobante(const QString &tabla, std::shared_ptr<const Descripcion> descripcion);
    QString Aviso(bool existente, const QStringList &claves) const override;
};

// A customer voucher's amounts at one tax rate (CTACLITASAS).
class ClsCtaclitasas final : public TasasDeComprobante
{
public:
    ClsCtaclitasas();
    static Esquema::Tabla Descripcion();

    QString CLIENTE() const { return textoDe(0); }
    void setCLIENTE(const QString &v) { asigno(0, v); }
};

// A retention a customer withheld on a voucher, by kind and jurisdiction (CTACLIRETEN), with
// the customer's payment order and certificate. No stamps.
class ClsCtaclireten final : public RegistroBase
{
public:
    ClsCtaclireten();
    static Esquema::Tabla Descripcion();

    bool Leer(const QString &IDCliente, const QString &IDNrointerno, const QString &IDCodigo,
              const QString &IDTipo, const QString &IDJurisdiccion, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDCliente, const QString &IDNrointerno, const QString &IDCodigo,
                const QString &IDTipo, const QString &IDJurisdiccion,
                bool MensajeExistente = false);
    // Every retention of the voucher, whatever its kind and jurisdiction.
    bool Eliminar(const QString &IDCliente = {}, const QString &IDNrointerno = {},
                  const QString &IDCodigo = {});

    QString CLIENTE() const { return textoDe(0); }
    void setCLIENTE(const QString &v) { asigno(0, v); }
    QString NROINTERNO() const { return textoDe(1); }
    void setNROINTERNO(const QString &v) { asigno(1, v); }
    QString CODIGO() const { return textoDe(2); }
    void setCODIGO(const QString &v) { asigno(2, v); }
    QString TIPO() const { return textoDe(3); }
    void setTIPO(const QString &v) { asigno(3, v); }
    QString Jurisdiccion() const { return textoDe(4); }
    void setJurisdiccion(const QString &v) { asigno(4, v); }
    QDate FECRETEN() const { return fechaDe(5); }
    void setFECRETEN(const QDate &v) { asigno(5, v); }
    QString NROOP() const { return textoDe(6); }
    void setNROOP(const QString &v) { asigno(6, v); }
    double IMPRETEN() const { return numeroDe(7); }
    void setIMPRETEN(double v) { asigno(7, v); }
    QString CARTA() const { return textoDe(8); }
    void setCARTA(const QString &v) { asigno(8, v); }
    QString REGIMEN() const { return textoDe(9); }
    void setREGIMEN(const QString &v) { asigno(9, v); }

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
};

// A row of the supplier ledger (CTAPRO), with its booking date and a third currency.
class ClsCtapro final : public FilaLibroCuenta
{
public:
    ClsCtapro();
    static Esquema::Tabla Descripcion();

    // The voucher's first row by head and application.
    bool LeerPorInterno(const QString &IDProveedor, const QString &IDNroInterno,
                        const QString &IDCodigo, bool MensajeInexistente = false);
    // Cancels the row (stamped, totals, balances and signs 0); unless the head marker is
    // passed as the applied number the head is recomputed, so that an annulled application
    // gives its head the amount back.
    bool Anular(const QString &proveedor = {}, const QString &cabeza = {},
                const QString &codCabeza = {}, const QString &aplicado = {},
                const QString &codAplicad = {});

    QString Proveedor() const { return textoDe(0); }
    void setProveedor(const QString &v) { asigno(0, v); }
    QDate FECCONTAB() const { return fechaDe(10); }
    void setFECCONTAB(const QDate &v) { asigno(10, v); }
    QDate FECEMISION() const { return fechaDe(11); }
    void setFECEMISION(const QDate &v) { asigno(11, v); }
    QDate FECVENC() const { return fechaDe(12); }
    void setFECVENC(const QDate &v) { asigno(12, v); }
    QString REFERENCIA() const { return textoDe(28); }
    void setREFERENCIA(const QString &v) { asigno(28, v); }
    double Cotizaciont() const { return numeroDe(29); }
    void setCotizaciont(double v) { asigno(29, v); }
    double TOTALMT() const { return numeroDe(30); }
    void setTOTALMT(double v) { asigno(30, v); }
    double SALDOMT() const { return numeroDe(31); }
    void setSALDOMT(double v) { asigno(31, v); }
    QString XFILLER() const { return textoDe(32); }
    void setXFILLER(const QString &v) { asigno(32, v); }

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    // The opening balance of the third currency.
    void CompletoAlta(bool aplicacion) override;
};

// A supplier voucher's amounts at one tax rate (CTAPROTASAS).
class ClsCtaprotasas final : public TasasDeComprobante
{
public:
    ClsCtaprotasas();
    static Esquema::Tabla Descripcion();

    QString Proveedor() const { return textoDe(0); }
    void setProveedor(const QString &v) { asigno(0, v); }
};
