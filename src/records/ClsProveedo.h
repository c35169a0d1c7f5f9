#pragma once

#include "Esquema.h"
#include "RegistroAuditado.h"
#include "RegistroParte.h"

// A supplier of the company (table PROVEEDO): what every purchasing, payment, withholding and
// treasury document reads of it, and the supplier window writes. The counter accounts
// IMPUTACRML and IMPUTACRME are reached by name only.
class ClsProveedo final : public RegistroAuditado<40, RegistroParte>
{
public:
    ClsProveedo();
    // The table in its own column order.
    static Esquema::Tabla Descripcion();

    // Typed properties, in the order of the table's columns, after those of every party.
    QString CALCPIBPR() const { return textoDe(10); }
    void setCALCPIBPR(const QString &v) { asigno(10, v); }
    QString TELEFONOS() const { return textoDe(11); }
    void setTELEFONOS(const QString &v) { asigno(11, v); }
    float DESCUENTO() const { return valor(12).toFloat(); }
    void setDESCUENTO(float v) { asigno(12, v); }
    QString CODFACT() const { return textoDe(13); }
    void setCODFACT(const QString &v) { asigno(13, v); }
    QString CONDCPA() const { return textoDe(14); }
    void setCONDCPA(const QString &v) { asigno(14, v); }
    QString TRANSPORTE() const { return textoDe(15); }
    void setTRANSPORTE(const QString &v) { asigno(15, v); }
    QDate FECULTVTA() const { return fechaDe(16); }
    void setFECULTVTA(const QDate &v) { asigno(16, v); }
    QString IMPUTACML() const { return textoDe(17); }
    void setIMPUTACML(const QString &v) { asigno(17, v); }
    QString IMPUTACME() const { return textoDe(18); }
    void setIMPUTACME(const QString &v) { asigno(18, v); }
    QString Agrupa() const { return textoDe(19); }
    void setAgrupa(const QString &v) { asigno(19, v); }
    QString CONSTANCIA() const { return textoDe(20); }
    void setCONSTANCIA(const QString &v) { asigno(20, v); }
    QString RETIVA() const { return textoDe(21); }
    void setRETIVA(const QString &v) { asigno(21, v); }
    QString RETGAN() const { return textoDe(22); }
    void setRETGAN(const QString &v) { asigno(22, v); }
    QString RETSUS() const { return textoDe(23); }
    void setRETSUS(const QString &v) { asigno(23, v); }
    QString RetSUSS() const { return textoDe(24); }
    void setRetSUSS(const QString &v) { asigno(24, v); }
    QString RETSEGUR() const { return textoDe(25); }
    void setRETSEGUR(const QString &v) { asigno(25, v); }
    QString RETCONSTRU() const { return textoDe(26); }
    void setRETCONSTRU(const QString &v) { asigno(26, v); }
    QString ORDENCHEQ() const { return textoDe(27); }
    void setORDENCHEQ(const QString &v) { asigno(27, v); }
    QString OrdenBono() const { return textoDe(28); }
    void setOrdenBono(const QString &v) { asigno(28, v); }
    QString GENERAEST() const { return textoDe(29); }
    void setGENERAEST(const QString &v) { asigno(29, v); }
    QString CodigoCUIT() const { return textoDe(30); }
    void setCodigoCUIT(const QString &v) { asigno(30, v); }
    QString AUXILIAR1() const { return textoDe(31); }
    void setAUXILIAR1(const QString &v) { asigno(31, v); }
    QString AUXILIAR2() const { return textoDe(32); }
    void setAUXILIAR2(const QString &v) { asigno(32, v); }
    QString AUXILIAR3() const { return textoDe(33); }
    void setAUXILIAR3(const QString &v) { asigno(33, v); }
    QString AUXILIAR4() const { return textoDe(34); }
    void setAUXILIAR4(const QString &v) { asigno(34, v); }
    QString EMAIL() const { return textoDe(35); }
    void setEMAIL(const QString &v) { asigno(35, v); }
    QString WEB() const { return textoDe(36); }
    void setWEB(const QString &v) { asigno(36, v); }
    QDate FECVTOGAN() const { return fechaDe(37); }
    void setFECVTOGAN(const QDate &v) { asigno(37, v); }
    QDate FECVTOIVA() const { return fechaDe(38); }
    void setFECVTOIVA(const QDate &v) { asigno(38, v); }
    QDate FECVTOSUSS() const { return fechaDe(39); }
    void setFECVTOSUSS(const QDate &v) { asigno(39, v); }
    float EXCLUSIONIVA() const { return valor(44).toFloat(); }
    void setEXCLUSIONIVA(float v) { asigno(44, v); }
    QDate FECVTOEXI() const { return fechaDe(45); }
    void setFECVTOEXI(const QDate &v) { asigno(45, v); }
    float EXCLUSIONGAN() const { return valor(46).toFloat(); }
    void setEXCLUSIONGAN(float v) { asigno(46, v); }
    QDate FECVTOEXG() const { return fechaDe(47); }
    void setFECVTOEXG(const QDate &v) { asigno(47, v); }
    QDate FECINFBCO() const { return fechaDe(48); }
    void setFECINFBCO(const QDate &v) { asigno(48, v); }
    QString FORMAPAGO() const { return textoDe(49); }
    void setFORMAPAGO(const QString &v) { asigno(49, v); }
    QString Cuenta() const { return textoDe(50); }
    void setCuenta(const QString &v) { asigno(50, v); }
    QString JURISDICCION1() const { return textoDe(51); }
    void setJURISDICCION1(const QString &v) { asigno(51, v); }
    QString CODIGOIB1() const { return textoDe(52); }
    void setCODIGOIB1(const QString &v) { asigno(52, v); }
    QString JURISDICCION2() const { return textoDe(53); }
    void setJURISDICCION2(const QString &v) { asigno(53, v); }
    QString CODIGOIB2() const { return textoDe(54); }
    void setCODIGOIB2(const QString &v) { asigno(54, v); }
    QString JURISDICCION3() const { return textoDe(55); }
    void setJURISDICCION3(const QString &v) { asigno(55, v); }
    QString CODIGOIB3() const { return textoDe(56); }
    void setCODIGOIB3(const QString &v) { asigno(56, v); }
    QString JURISDICCION4() const { return textoDe(57); }
    void setJURISDICCION4(const QString &v) { asigno(57, v); }
    QString CODIGOIB4() const { return textoDe(58); }
    void setCODIGOIB4(const QString &v) { asigno(58, v); }
    QString JURISDICCION5() const { return textoDe(59); }
    void setJURISDICCION5(const QString &v) { asigno(59, v); }
    QString CODIGOIB5() const { return textoDe(60); }
    void setCODIGOIB5(const QString &v) { asigno(60, v); }
    QString JURISDICCION6() const { return textoDe(61); }
    void setJURISDICCION6(const QString &v) { asigno(61, v); }
    QString CODIGOIB6() const { return textoDe(62); }
    void setCODIGOIB6(const QString &v) { asigno(62, v); }
    QString SERVICIOS() const { return textoDe(63); }
    void setSERVICIOS(const QString &v) { asigno(63, v); }
    QDate VTOCAI() const { return fechaDe(64); }
    void setVTOCAI(const QDate &v) { asigno(64, v); }
    QString Cai() const { return textoDe(65); }
    void setCai(const QString &v) { asigno(65, v); }
    QString FISCAL() const { return textoDe(66); }
    void setFISCAL(const QString &v) { asigno(66, v); }
    QString RETLIM() const { return textoDe(67); }
    void setRETLIM(const QString &v) { asigno(67, v); }
    QDate FECVTOIB1() const { return fechaDe(68); }
    void setFECVTOIB1(const QDate &v) { asigno(68, v); }
    QDate FECVTOIB2() const { return fechaDe(69); }
    void setFECVTOIB2(const QDate &v) { asigno(69, v); }
    QDate FECVTOIB3() const { return fechaDe(70); }
    void setFECVTOIB3(const QDate &v) { asigno(70, v); }
    QDate FECVTOIB4() const { return fechaDe(71); }
    void setFECVTOIB4(const QDate &v) { asigno(71, v); }
    QDate FECVTOIB5() const { return fechaDe(72); }
    void setFECVTOIB5(const QDate &v) { asigno(72, v); }
    QDate FECVTOIB6() const { return fechaDe(73); }
    void setFECVTOIB6(const QDate &v) { asigno(73, v); }
    QDate FECINHAB() const { return fechaDe(74); }
    void setFECINHAB(const QDate &v) { asigno(74, v); }
    QString CCOSTOSML() const { return textoDe(75); }
    void setCCOSTOSML(const QString &v) { asigno(75, v); }
    QString CCOSTOSME() const { return textoDe(76); }
    void setCCOSTOSME(const QString &v) { asigno(76, v); }
    QString ANEGOCIOML() const { return textoDe(77); }
    void setANEGOCIOML(const QString &v) { asigno(77, v); }
    QString ANEGOCIOME() const { return textoDe(78); }
    void setANEGOCIOME(const QString &v) { asigno(78, v); }
    QString CCOSTOSRML() const { return textoDe(81); }
    void setCCOSTOSRML(const QString &v) { asigno(81, v); }
    QString CCOSTOSRME() const { return textoDe(82); }
    void setCCOSTOSRME(const QString &v) { asigno(82, v); }
    QString ANEGOCIORML() const { return textoDe(83); }
    void setANEGOCIORML(const QString &v) { asigno(83, v); }
    QString ANEGOCIORME() const { return textoDe(84); }
    void setANEGOCIORME(const QString &v) { asigno(84, v); }
    QString TERCERMONEDA() const { return textoDe(85); }
    void setTERCERMONEDA(const QString &v) { asigno(85, v); }
    QString CODOTRSIS() const { return textoDe(86); }
    void setCODOTRSIS(const QString &v) { asigno(86, v); }
    float RETIIBBBA() const { return valor(87).toFloat(); }
    void setRETIIBBBA(float v) { asigno(87, v); }
    float RETIIBBCF() const { return valor(88).toFloat(); }
    void setRETIIBBCF(float v) { asigno(88, v); }

    // The supplier whose gross-income number, else tax number, else code in another system is
    // the text given, read without message; false when none is.
    bool Buscar(const QString &IDNumero);
    // True when no account movement, purchase order, transitory payment order, withholding
    // (as the supplier or as a member of a partnership), import order or partnership that
    // counts the supplier among its members names it.
    bool VerificarEliminacion(const QString &IDNumero = {}, bool MensajeEliminacion = false);
    // Deletes its e-mail addresses, own descriptions, perception jurisdictions and partners,
    // then the supplier, each only after the one before succeeded; in the caller's transaction.
    bool Eliminar(const QString &IDNumero = {});
    // The addresses of the current supplier for one purpose, joined by ";".
    QString LeerEmail(const QString &IDTipo);

    // The condition that hides from a user the suppliers above the user's confidentiality
    // level (the first character of AUXILIAR1; a blank one is level 0), with its one value
    // added to `valores`. `alias` names the supplier table in the caller's statement.
    static QString CondicionNivel(const QString &nivel, QVariantList &valores,
                                  const QString &alias = {});
    // Whether a user of that confidentiality level may see the current supplier, by the same
    // rule as the condition.
    bool VisibleParaNivel(const QString &nivel) const;
    // The same rule for a supplier's AUXILIAR1 read elsewhere.
    static bool NivelVisible(const QString &auxiliar1, const QString &nivel);
};
