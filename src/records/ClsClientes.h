/*
 * Gives typed access to a customer's values, which the base classes keep in one list addressed by
 * position. Each getter and setter pair names the same position, and that position must match the
 * entry of columnasClientes() in the implementation file. Positions 0 to 9 are left to
 * RegistroParte, and the four from 49 on are the creation and change stamps that the template
 * argument 49 points at. Reading and writing the row come from the base; what is added here is the
 * search by other codes, the check before a deletion, the deletion with its dependent rows, and
 * the e-mail lookup.
 */
#pragma once

#include "RegistroAuditado.h"
#include "RegistroParte.h"

// A customer of the company (table CLIENTES): what every sales document, receipt and account
// statement reads of it, and the customer window writes. Its six bonus percentages belong to
// the installation "KURV" alone: only there are they read, inserted and rewritten by every
// update. The personal password (CLAVEPERSONAL) has no typed property, and the audit text
// names its change without its values.
class ClsClientes final : public RegistroAuditado<49, RegistroParte>
{
public:
    // Leaves the record without a customer. A connection has to be in place before Eliminar or
    // LeerEmail is called, since both dereference ConexionActiva().
    ClsClientes();

    // Typed properties, in the order of the table's columns, after those of every party.
    QString TELEFONOS() const { return textoDe(10); }
    // Getter and setter must carry the same number, here 10 for TELEFONOS. A mismatch between two
    // text columns compiles and silently puts the value in the wrong column.
    void setTELEFONOS(const QString &v) { asigno(10, v); }
    // The column is declared Tipo::Simple, so the value is converted with toFloat, which gives 0
    // when there is nothing it can convert. A caller cannot tell a missing percentage from a real
    // 0 here.
    float DESCUENTO() const { return valor(11).toFloat(); }
    void setDESCUENTO(float v) { asigno(11, v); }
    QString CODFACT() const { return textoDe(12); }
    void setCODFACT(const QString &v) { asigno(12, v); }
    QString CONDVTA() const { return textoDe(13); }
    void setCONDVTA(const QString &v) { asigno(13, v); }
    QString TRANSPORTE() const { return textoDe(14); }
    void setTRANSPORTE(const QString &v) { asigno(14, v); }
    QDate FECULTVTA() const { return fechaDe(15); }
    void setFECULTVTA(const QDate &v) { asigno(15, v); }
    QString IMPUTACML() const { return textoDe(16); }
    void setIMPUTACML(const QString &v) { asigno(16, v); }
    QString IMPUTACME() const { return textoDe(17); }
    void setIMPUTACME(const QString &v) { asigno(17, v); }
    // The spelling of an accessor need not follow its column (AGRUPA here, and likewise VENDEDOR,
    // MONEMISION, FACTURABLE, CODIGOCUIT and CUENTA), because the link is the position and not the
    // name.
    QString Agrupa() const { return textoDe(18); }
    void setAgrupa(const QString &v) { asigno(18, v); }
    QString CONSTANCIA() const { return textoDe(19); }
    void setCONSTANCIA(const QString &v) { asigno(19, v); }
    QString DOMENTREGA() const { return textoDe(20); }
    void setDOMENTREGA(const QString &v) { asigno(20, v); }
    QString CONTACTO() const { return textoDe(21); }
    void setCONTACTO(const QString &v) { asigno(21, v); }
    QString COBRANZAS() const { return textoDe(22); }
    void setCOBRANZAS(const QString &v) { asigno(22, v); }
    QDate FECCREDITO() const { return fechaDe(23); }
    void setFECCREDITO(const QDate &v) { asigno(23, v); }
    // The one column declared Tipo::Doble, and so the one amount handled as double. A float keeps
    // about seven significant digits: 12345678.91 would come back as 12345679.
    double IMPCREDITO() const { return numeroDe(24); }
    void setIMPCREDITO(double v) { asigno(24, v); }
    QString Vendedor() const { return textoDe(25); }
    void setVendedor(const QString &v) { asigno(25, v); }
    QDate FECINHAB() const { return fechaDe(26); }
    void setFECINHAB(const QDate &v) { asigno(26, v); }
    QString LISTAPREC() const { return textoDe(27); }
    void setLISTAPREC(const QString &v) { asigno(27, v); }
    QString MonEmision() const { return textoDe(28); }
    void setMonEmision(const QString &v) { asigno(28, v); }
    // Kept as text although its default is the digit "1", as with COPIASREM and CONSTANCIA, whose
    // default is "0"; code that needs a number converts it.
    QString COPIASFACT() const { return textoDe(29); }
    void setCOPIASFACT(const QString &v) { asigno(29, v); }
    QString COPIASREM() const { return textoDe(30); }
    void setCOPIASREM(const QString &v) { asigno(30, v); }
    QString CCOSTOSML() const { return textoDe(31); }
    void setCCOSTOSML(const QString &v) { asigno(31, v); }
    QString CCOSTOSME() const { return textoDe(32); }
    void setCCOSTOSME(const QString &v) { asigno(32, v); }
    QString COBRADOR() const { return textoDe(33); }
    void setCOBRADOR(const QString &v) { asigno(33, v); }
    QString COBASIGNADO() const { return textoDe(34); }
    void setCOBASIGNADO(const QString &v) { asigno(34, v); }
    QString LUGARCOB() const { return textoDe(35); }
    void setLUGARCOB(const QString &v) { asigno(35, v); }
    QString LLAMADOS() const { return textoDe(36); }
    void setLLAMADOS(const QString &v) { asigno(36, v); }
    float IVALIBERAD() const { return valor(37).toFloat(); }
    void setIVALIBERAD(float v) { asigno(37, v); }
    // This switch and Facturable default to "S", whereas CALCPIBPR, GENERAFC, AGENTERET, DIFCAMBIO
    // and CONFENT default to "N". They are plain text, so a comparison has to be with the letter.
    QString GENERAEST() const { return textoDe(38); }
    void setGENERAEST(const QString &v) { asigno(38, v); }
    QString Facturable() const { return textoDe(39); }
    void setFacturable(const QString &v) { asigno(39, v); }
    QString CodigoCUIT() const { return textoDe(40); }
    void setCodigoCUIT(const QString &v) { asigno(40, v); }
    QString CALCPIBPR() const { return textoDe(41); }
    void setCALCPIBPR(const QString &v) { asigno(41, v); }
    QString NUMCTACTE() const { return textoDe(42); }
    void setNUMCTACTE(const QString &v) { asigno(42, v); }
    QString AUXILIAR1() const { return textoDe(43); }
    void setAUXILIAR1(const QString &v) { asigno(43, v); }
    QString AUXILIAR2() const { return textoDe(44); }
    void setAUXILIAR2(const QString &v) { asigno(44, v); }
    QString AUXILIAR3() const { return textoDe(45); }
    void setAUXILIAR3(const QString &v) { asigno(45, v); }
    QString AUXILIAR4() const { return textoDe(46); }
    void setAUXILIAR4(const QString &v) { asigno(46, v); }
    QString EMAIL() const { return textoDe(47); }
    void setEMAIL(const QString &v) { asigno(47, v); }
    QString WEB() const { return textoDe(48); }
    void setWEB(const QString &v) { asigno(48, v); }
    // The numbering jumps from 48 to 53 because 49 to 52 are FECALTA, USUARIO, FECMOD and USRMOD,
    // which get no accessor here. They form the block that starts at the 49 given to
    // RegistroAuditado, so moving a column across it means changing that argument too.
    QString Cuenta() const { return textoDe(53); }
    void setCuenta(const QString &v) { asigno(53, v); }
    QString GENERAFC() const { return textoDe(54); }
    void setGENERAFC(const QString &v) { asigno(54, v); }
    QString AGENTERET() const { return textoDe(55); }
    void setAGENTERET(const QString &v) { asigno(55, v); }
    QString DIFCAMBIO() const { return textoDe(56); }
    void setDIFCAMBIO(const QString &v) { asigno(56, v); }
    float PERCEPIVA() const { return valor(57).toFloat(); }
    void setPERCEPIVA(float v) { asigno(57, v); }
    QDate FECVTOIVA() const { return fechaDe(58); }
    void setFECVTOIVA(const QDate &v) { asigno(58, v); }
    QDate FECPROXLLAM() const { return fechaDe(59); }
    void setFECPROXLLAM(const QDate &v) { asigno(59, v); }
    QDate FECCOBRANZA() const { return fechaDe(60); }
    void setFECCOBRANZA(const QDate &v) { asigno(60, v); }
    // Positions 61 to 68 are four pairs, each with its ML column first and its ME column next. The
    // names with an R before the suffix are columns of their own: IMPUTACRML is 63, while
    // IMPUTACML is 16. All are text, so the compiler does not notice a swap.
    QString ANEGOCIOML() const { return textoDe(61); }
    void setANEGOCIOML(const QString &v) { asigno(61, v); }
    QString ANEGOCIOME() const { return textoDe(62); }
    void setANEGOCIOME(const QString &v) { asigno(62, v); }
    QString IMPUTACRML() const { return textoDe(63); }
    void setIMPUTACRML(const QString &v) { asigno(63, v); }
    QString IMPUTACRME() const { return textoDe(64); }
    void setIMPUTACRME(const QString &v) { asigno(64, v); }
    QString CCOSTOSRML() const { return textoDe(65); }
    void setCCOSTOSRML(const QString &v) { asigno(65, v); }
    QString CCOSTOSRME() const { return textoDe(66); }
    void setCCOSTOSRME(const QString &v) { asigno(66, v); }
    QString ANEGOCIORML() const { return textoDe(67); }
    void setANEGOCIORML(const QString &v) { asigno(67, v); }
    QString ANEGOCIORME() const { return textoDe(68); }
    void setANEGOCIORME(const QString &v) { asigno(68, v); }
    // The delivery columns from here to CONFENT have short names in the table and carry a longer
    // label in the column list, such as "DIRECCION ENTREGA" for this one.
    QString DIREENT() const { return textoDe(69); }
    void setDIREENT(const QString &v) { asigno(69, v); }
    QString LOCENT() const { return textoDe(70); }
    void setLOCENT(const QString &v) { asigno(70, v); }
    QString CPOENT() const { return textoDe(71); }
    void setCPOENT(const QString &v) { asigno(71, v); }
    QString PROENT() const { return textoDe(72); }
    void setPROENT(const QString &v) { asigno(72, v); }
    QString CONFENT() const { return textoDe(73); }
    void setCONFENT(const QString &v) { asigno(73, v); }
    // Also the last of the three codes that Buscar compares with its text, after IGRBRT and CUIT.
    QString CODOTRSIS() const { return textoDe(74); }
    void setCODOTRSIS(const QString &v) { asigno(74, v); }
    QString CATEGORIA() const { return textoDe(75); }
    void setCATEGORIA(const QString &v) { asigno(75, v); }
    // Position 76 is passed over because CLAVEPERSONAL occupies it; closing the gap would make
    // this accessor return the password.
    QString CODPAIS() const { return textoDe(77); }
    void setCODPAIS(const QString &v) { asigno(77, v); }
    QString PAISENT() const { return textoDe(78); }
    void setPAISENT(const QString &v) { asigno(78, v); }
    // The four export settings from here to INCOTERMS have defaults in the column list: "1", "E",
    // "DOL" and "FOB".
    QString TIPOEXPORTACION() const { return textoDe(79); }
    void setTIPOEXPORTACION(const QString &v) { asigno(79, v); }
    QString IDIOMACOMP() const { return textoDe(80); }
    void setIDIOMACOMP(const QString &v) { asigno(80, v); }
    QString MONEDAEXPORTACION() const { return textoDe(81); }
    void setMONEDAEXPORTACION(const QString &v) { asigno(81, v); }
    QString INCOTERMS() const { return textoDe(82); }
    void setINCOTERMS(const QString &v) { asigno(82, v); }
    // This column and IDTRIBUTARIA2 are marked Auditoria::Fuera in the column list, unlike the
    // password, which is marked SoloEtiqueta.
    QString IDTRIBUTARIA1() const { return textoDe(83); }
    void setIDTRIBUTARIA1(const QString &v) { asigno(83, v); }
    QString IDTRIBUTARIA2() const { return textoDe(84); }
    void setIDTRIBUTARIA2(const QString &v) { asigno(84, v); }
    // These six accessors exist on every installation, though the columns are tagged "KURV". Their
    // entries close the column list, so they take positions 85 to 90 and no other position depends
    // on them. Where no value was read or set, toFloat yields 0 unless the base supplies a
    // default.
    float KURVELBON01() const { return valor(85).toFloat(); }
    void setKURVELBON01(float v) { asigno(85, v); }
    float KURVELBON02() const { return valor(86).toFloat(); }
    void setKURVELBON02(float v) { asigno(86, v); }
    float KURVELBON03() const { return valor(87).toFloat(); }
    void setKURVELBON03(float v) { asigno(87, v); }
    float KURVELBON04() const { return valor(88).toFloat(); }
    void setKURVELBON04(float v) { asigno(88, v); }
    float KURVELBON05() const { return valor(89).toFloat(); }
    void setKURVELBON05(float v) { asigno(89, v); }
    float KURVELBON06() const { return valor(90).toFloat(); }
    void setKURVELBON06(float v) { asigno(90, v); }

    // The customer whose gross-income number, else tax number, else code in another system is
    // the text given, read without message; false when none is.
    bool Buscar(const QString &texto);
    // True when no account voucher, order or delivery note names the customer.
    bool VerificarEliminacion(const QString &IDNumero = {}, bool MensajeEliminacion = false);
    // Deletes its e-mail addresses, own descriptions, prices, perception jurisdictions and
    // then the customer, each only after the one before succeeded.
    bool Eliminar(const QString &IDNumero = {});
    // The addresses of the current customer for one purpose, joined by ";".
    QString LeerEmail(const QString &tipo);
};
