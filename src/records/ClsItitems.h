#pragma once

#include "ClavesDocumento.h"
#include "Esquema.h"

class Recordset;

// One item of a goods voucher (table ITITEMS): what every document that moves goods writes per
// article, and what the stock and cost postings read of it and write back onto it. SIGNO is the
// sign stock applies to its quantities: setting ES to "E" makes it 1 and "S" makes it -1, and an
// item whose operation is "FR" or "DPR", which moves no stock, is inserted with 0. The
// columns of one installation are written there by every update, whether they changed or not,
// and never listed among the changes.
class ClsItitems final : public ClaveComprobanteStock
{
public:
    static constexpr int kTalles = 15;

    ClsItitems();
    static Esquema::Tabla Descripcion();

    QString ITEM() const { return textoDe(4); }
    void setITEM(const QString &v) { asigno(4, v); }
    QString ARTICULO() const { return textoDe(5); }
    void setARTICULO(const QString &v) { asigno(5, v); }
    QString REGISTRO() const { return textoDe(6); }
    void setREGISTRO(const QString &v) { asigno(6, v); }
    QString PRESENTA() const { return textoDe(9); }
    void setPRESENTA(const QString &v) { asigno(9, v); }
    float DESCUENTO() const { return valor(10).toFloat(); }
    void setDESCUENTO(float v) { asigno(10, v); }
    QString LISTAPRE() const { return textoDe(11); }
    void setLISTAPRE(const QString &v) { asigno(11, v); }
    float COMISION() const { return valor(12).toFloat(); }
    void setCOMISION(float v) { asigno(12, v); }
    double BULTOS() const { return numeroDe(13); }
    void setBULTOS(double v) { asigno(13, v); }
    double UNIDADES() const { return numeroDe(14); }
    void setUNIDADES(double v) { asigno(14, v); }
    double PIEZAS() const { return numeroDe(15); }
    void setPIEZAS(double v) { asigno(15, v); }
    QString OPERACION() const { return textoDe(16); }
    void setOPERACION(const QString &v) { asigno(16, v); }
    QString DESPACHO() const { return textoDe(17); }
    void setDESPACHO(const QString &v) { asigno(17, v); }
    QString TASA() const { return textoDe(18); }
    void setTASA(const QString &v) { asigno(18, v); }
    double PRECIOML() const { return numeroDe(19); }
    void setPRECIOML(double v) { asigno(19, v); }
    double PRECIOIMML() const { return numeroDe(20); }
    void setPRECIOIMML(double v) { asigno(20, v); }
    double TOTALML() const { return numeroDe(21); }
    void setTOTALML(double v) { asigno(21, v); }
    double GRAVT1ML() const { return numeroDe(22); }
    void setGRAVT1ML(double v) { asigno(22, v); }
    double NOGRAVT1ML() const { return numeroDe(23); }
    void setNOGRAVT1ML(double v) { asigno(23, v); }
    double IVAT1ML() const { return numeroDe(24); }
    void setIVAT1ML(double v) { asigno(24, v); }
    double IVANOIT1ML() const { return numeroDe(25); }
    void setIVANOIT1ML(double v) { asigno(25, v); }
    double BONIFICML() const { return numeroDe(26); }
    void setBONIFICML(double v) { asigno(26, v); }
    double PPPML() const { return numeroDe(27); }
    void setPPPML(double v) { asigno(27, v); }
    double PUCML() const { return numeroDe(28); }
    void setPUCML(double v) { asigno(28, v); }
    double COMISIONML() const { return numeroDe(29); }
    void setCOMISIONML(double v) { asigno(29, v); }
    double PERCIBML() const { return numeroDe(30); }
    void setPERCIBML(double v) { asigno(30, v); }
    double PERCIVAML() const { return numeroDe(31); }
    void setPERCIVAML(double v) { asigno(31, v); }
    double IMPINTML() const { return numeroDe(32); }
    void setIMPINTML(double v) { asigno(32, v); }
    double DESCARTML() const { return numeroDe(33); }
    void setDESCARTML(double v) { asigno(33, v); }
    double PRECVTAML() const { return numeroDe(34); }
    void setPRECVTAML(double v) { asigno(34, v); }
    double RECFINML() const { return numeroDe(35); }
    void setRECFINML(double v) { asigno(35, v); }
    QString FILLER1() const { return textoDe(36); }
    void setFILLER1(const QString &v) { asigno(36, v); }
    double PRECIOME() const { return numeroDe(37); }
    void setPRECIOME(double v) { asigno(37, v); }
    double PRECIOIMME() const { return numeroDe(38); }
    void setPRECIOIMME(double v) { asigno(38, v); }
    double TOTALME() const { return numeroDe(39); }
    void setTOTALME(double v) { asigno(39, v); }
    double GRAVT1ME() const { return numeroDe(40); }
    void setGRAVT1ME(double v) { asigno(40, v); }
    double NOGRAVT1ME() const { return numeroDe(41); }
    void setNOGRAVT1ME(double v) { asigno(41, v); }
    double IVAT1ME() const { return numeroDe(42); }
    void setIVAT1ME(double v) { asigno(42, v); }
    double IVANOIT1ME() const { return numeroDe(43); }
    void setIVANOIT1ME(double v) { asigno(43, v); }
    double BONIFICME() const { return numeroDe(44); }
    void setBONIFICME(double v) { asigno(44, v); }
    double PPPME() const { return numeroDe(45); }
    void setPPPME(double v) { asigno(45, v); }
    double PUCME() const { return numeroDe(46); }
    void setPUCME(double v) { asigno(46, v); }
    double COMISIONME() const { return numeroDe(47); }
    void setCOMISIONME(double v) { asigno(47, v); }
    double PERCIBME() const { return numeroDe(48); }
    void setPERCIBME(double v) { asigno(48, v); }
    double PERCIVAME() const { return numeroDe(49); }
    void setPERCIVAME(double v) { asigno(49, v); }
    double IMPINTME() const { return numeroDe(50); }
    void setIMPINTME(double v) { asigno(50, v); }
    double DESCARTME() const { return numeroDe(51); }
    void setDESCARTME(double v) { asigno(51, v); }
    double PRECVTAME() const { return numeroDe(52); }
    void setPRECVTAME(double v) { asigno(52, v); }
    double RECFINME() const { return numeroDe(53); }
    void setRECFINME(double v) { asigno(53, v); }
    QString ITEMPED() const { return textoDe(54); }
    void setITEMPED(const QString &v) { asigno(54, v); }
    QString PARTIDA() const { return textoDe(55); }
    void setPARTIDA(const QString &v) { asigno(55, v); }
    QDate FECTRANS() const { return fechaDe(56); }
    void setFECTRANS(const QDate &v) { asigno(56, v); }
    QString DESCART() const { return textoDe(57); }
    void setDESCART(const QString &v) { asigno(57, v); }
    QDate FECANULACION() const { return fechaDe(58); }
    void setFECANULACION(const QDate &v) { asigno(58, v); }
    QString DEPARTAMENTO() const { return textoDe(59); }
    void setDEPARTAMENTO(const QString &v) { asigno(59, v); }
    QString NROREQ() const { return textoDe(60); }
    void setNROREQ(const QString &v) { asigno(60, v); }
    QString ITEMREQ() const { return textoDe(61); }
    void setITEMREQ(const QString &v) { asigno(61, v); }
    QString PLANILLA() const { return textoDe(62); }
    void setPLANILLA(const QString &v) { asigno(62, v); }
    QString FILLER() const { return textoDe(63); }
    void setFILLER(const QString &v) { asigno(63, v); }
    QDateTime FECALTA() const { return valor(64).toDateTime(); }
    void setFECALTA(const QDateTime &v) { asigno(64, v); }
    QString USUARIO() const { return textoDe(65); }
    void setUSUARIO(const QString &v) { asigno(65, v); }
    QString FACTURA() const { return textoDe(66); }
    void setFACTURA(const QString &v) { asigno(66, v); }
    QString NROMOVMAT() const { return textoDe(90); }
    void setNROMOVMAT(const QString &v) { asigno(90, v); }
    QString NPI() const { return textoDe(91); }
    void setNPI(const QString &v) { asigno(91, v); }
    QString ES() const { return textoDe(kEs); }
    void setES(const QString &v);
    int SIGNO() const { return valor(kSigno).toInt(); }
    void setSIGNO(int v) { asigno(kSigno, v); }
    // The quantity of size 0 to 14 (CANTALLE00 to CANTALLE14).
    double CANTALLE(int talle) const;
    void setCANTALLE(int talle, double v);

    // The amounts and costs, local (ML) and foreign (ME) currency, by column name.
    double Importe(const QString &columna) const { return Propiedad(columna).toDouble(); }
    void setImporte(const QString &columna, double v) { setPropiedad(columna, v); }

    // By name, as RegistroBase's; ES sets the sign as setES does.
    bool setPropiedad(const QString &nombre, const QVariant &valor);

    // The current row of a query of items, whatever columns it selected.
    void LeerDeRecordset(const Recordset &rst) { CargoDe(rst); }

    bool Leer(const QDate &IDFecemision, const QString &IDCodmov = {},
              const QString &IDNrocomp = {}, const QString &IDLetra = {},
              const QString &IDItem = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QDate &IDFecemision, const QString &IDCodmov = {},
                const QString &IDNrocomp = {}, const QString &IDLetra = {},
                const QString &IDItem = {}, bool MensajeExistente = false);
    bool Eliminar(const QDate &IDFecemision, const QString &IDCodmov = {},
                  const QString &IDNrocomp = {}, const QString &IDLetra = {},
                  const QString &IDItem = {});
    bool Grabar(const QString &opcion, const QString &poClausula = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    static constexpr int kEs = 7;
    static constexpr int kSigno = 8;
    static constexpr int kPrimerTalle = 67;
};
