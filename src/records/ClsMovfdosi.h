#pragma once

#include "ClavesDocumento.h"

// A line of a fund movement (table MOVFDOSI): one funds account debited "D" or credited "H",
// in both currencies, and what it settles: on a values or card-coupon account the value it
// brings in or takes out, named by CODCOMP, SUCCOMP (blank: the movement's branch) and NROCOMP.
class ClsMovfdosi final : public ClaveMovimientoFondos
{
public:
    ClsMovfdosi();

    QString Letra() const { return textoDe(4); }
    void setLetra(const QString &v) { asigno(4, v); }
    QString RNG() const { return textoDe(5); }
    void setRNG(const QString &v) { asigno(5, v); }
    QString Cuenta() const { return textoDe(6); }
    void setCuenta(const QString &v) { asigno(6, v); }
    QString CCOSTO() const { return textoDe(7); }
    void setCCOSTO(const QString &v) { asigno(7, v); }
    QString DH() const { return textoDe(8); }
    void setDH(const QString &v) { asigno(8, v); }
    double IMPLOCAL() const { return numeroDe(9); }
    void setIMPLOCAL(double v) { asigno(9, v); }
    double IMPEXTR() const { return numeroDe(10); }
    void setIMPEXTR(double v) { asigno(10, v); }
    double Cotizacion() const { return numeroDe(11); }
    void setCotizacion(double v) { asigno(11, v); }
    double IMPSLOCAL() const { return numeroDe(12); }
    void setIMPSLOCAL(double v) { asigno(12, v); }
    double IMPSEXTR() const { return numeroDe(13); }
    void setIMPSEXTR(double v) { asigno(13, v); }
    QString CodComp() const { return textoDe(14); }
    void setCodComp(const QString &v) { asigno(14, v); }
    QString SUCCOMP() const { return textoDe(15); }
    void setSUCCOMP(const QString &v) { asigno(15, v); }
    QString NROCOMP() const { return textoDe(16); }
    void setNROCOMP(const QString &v) { asigno(16, v); }
    QString COPASOC() const { return textoDe(17); }
    void setCOPASOC(const QString &v) { asigno(17, v); }
    QString CTAASOC() const { return textoDe(18); }
    void setCTAASOC(const QString &v) { asigno(18, v); }
    QString TALON() const { return textoDe(19); }
    void setTALON(const QString &v) { asigno(19, v); }
    QString BANCO() const { return textoDe(20); }
    void setBANCO(const QString &v) { asigno(20, v); }
    QString CLEARING() const { return textoDe(21); }
    void setCLEARING(const QString &v) { asigno(21, v); }
    QDate FECEMISION() const { return fechaDe(22); }
    void setFECEMISION(const QDate &v) { asigno(22, v); }
    QDate FVto() const { return fechaDe(23); }
    void setFVto(const QDate &v) { asigno(23, v); }
    QString CANTCUOTAS() const { return textoDe(24); }
    void setCANTCUOTAS(const QString &v) { asigno(24, v); }
    QString AUTORIZ() const { return textoDe(25); }
    void setAUTORIZ(const QString &v) { asigno(25, v); }
    QString ORIGDEST() const { return textoDe(26); }
    void setORIGDEST(const QString &v) { asigno(26, v); }
    QString Concepto() const { return textoDe(27); }
    void setConcepto(const QString &v) { asigno(27, v); }
    QDate FECCONCIL() const { return fechaDe(28); }
    void setFECCONCIL(const QDate &v) { asigno(28, v); }
    QString NUMTARJ() const { return textoDe(29); }
    void setNUMTARJ(const QString &v) { asigno(29, v); }
    QDateTime FECMODI() const { return valor(30).toDateTime(); }
    void setFECMODI(const QDateTime &v) { asigno(30, v); }
    QString USUARIO() const { return textoDe(31); }
    void setUSUARIO(const QString &v) { asigno(31, v); }
    QString ORDENCHEQ() const { return textoDe(32); }
    void setORDENCHEQ(const QString &v) { asigno(32, v); }
    QDateTime FECALTA() const { return valor(33).toDateTime(); }
    void setFECALTA(const QDateTime &v) { asigno(33, v); }
    QString USRMODI() const { return textoDe(34); }
    void setUSRMODI(const QString &v) { asigno(34, v); }
    QString ANEGOC() const { return textoDe(35); }
    void setANEGOC(const QString &v) { asigno(35, v); }
    QString FILLER() const { return textoDe(36); }
    void setFILLER(const QString &v) { asigno(36, v); }
    QDate FECBANCO() const { return fechaDe(37); }
    void setFECBANCO(const QDate &v) { asigno(37, v); }
    QString CUITFIRM() const { return textoDe(38); }
    void setCUITFIRM(const QString &v) { asigno(38, v); }
    QString CODEFE() const { return textoDe(39); }
    void setCODEFE(const QString &v) { asigno(39, v); }

    bool Leer(const QDate &IDFecha, const QString &IDCodigo = {}, const QString &IDCasa = {},
              const QString &IDNumero = {}, const QString &IDLetra = {}, const QString &IDRng = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QDate &IDFecha, const QString &IDCodigo = {}, const QString &IDCasa = {},
                const QString &IDNumero = {}, const QString &IDLetra = {},
                const QString &IDRng = {}, bool MensajeExistente = false);
    // The line only; its value is the caller's to undo first.
    bool Eliminar(const QDate &IDFecha, const QString &IDCodigo = {}, const QString &IDCasa = {},
                  const QString &IDNumero = {}, const QString &IDLetra = {},
                  const QString &IDRng = {});
    // Writes the reconciliation date of the line of the key held (0 un-reconciles it).
    bool ActualizarConciliacion();
    // The same, only while the line's stamp is still as the caller read it: empty when
    // `abierta`, or the date `sellada` (either, when both are given). `afectados` is 0 when
    // another workstation changed the stamp or removed the line meanwhile, and nothing is
    // written. False when the statement failed (reported).
    bool ActualizarConciliacionSi(bool abierta, const QDate &sellada, qint32 &afectados);
    // Writes the printed cheque number (NROCOMP and TALON) of the line of the key held.
    bool ActualizarNroComp();

    // Applies ("A") or undoes (any other AB) the line's effect on its value: CODEOS "E" the line
    // brings the value in (created in portfolio; undone, deleted), "S" takes it out (deposited on
    // a bank-deposit movement, else delivered; undone, back in portfolio); anything else, no
    // effect. CODCDT is the value's kind, CliPro its side ("C" customers', "P" own), CODMONEDA
    // the account's currency. A value is taken out only from portfolio, an exit is undone only
    // by its own line and an entry only while the value is in portfolio; a value that is gone
    // leaves nothing to undo. False, with the reason shown, when refused or not written.
    bool ActualizarValores(const QString &AB, const QString &CODCDT, const QString &CODEOS,
                           const QString &CliPro, const QString &CODMONEDA);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    bool creoValor(const QString &sucursal, const QString &clase, const QString &moneda);
    bool sacoValor(const QVariantList &clave, const QString &lado);
    bool devuelvoValor(const QVariantList &clave, const QString &lado);
    bool quitoValor(const QVariantList &clave);
    // Runs the statement on the value of that key: true once it touched the value's row.
    // Otherwise the value is looked for: missing, true unless `siFalta` says why not; there,
    // not as the statement wanted it, `siEsta`; each said under the value's title, and then
    // false. A failed statement or lookup is false.
    bool alValor(const QString &sentencia, const QVariantList &valores, const QString &titulo,
                 const QVariantList &clave, const QString &siFalta, const QString &siEsta);
    // Whether a value of the key still exists; nullopt when the read failed (reported).
    std::optional<bool> existeValor(const QVariantList &clave);
};
