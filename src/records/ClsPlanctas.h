#pragma once

#include "RegistroBase.h"

// A funds account (table PLANCTAS): bank "B", cash "E", values "V", card coupons "T",
// withholdings "R", other funds "W" or contra account "Y". Every fund-movement line names one.
class ClsPlanctas final : public RegistroBase
{
public:
    ClsPlanctas();

    QString NroCuenta() const { return textoDe(0); }
    void setNroCuenta(const QString &v) { asigno(0, v); }
    QString TIPOCUENTA() const { return textoDe(1); }
    void setTIPOCUENTA(const QString &v) { asigno(1, v); }
    QString NOMCUENTA() const { return textoDe(2); }
    void setNOMCUENTA(const QString &v) { asigno(2, v); }
    QString CTCONTABLE() const { return textoDe(3); }
    void setCTCONTABLE(const QString &v) { asigno(3, v); }
    QString CODMONEDA() const { return textoDe(4); }
    void setCODMONEDA(const QString &v) { asigno(4, v); }
    QString GENCCOSTO() const { return textoDe(5); }
    void setGENCCOSTO(const QString &v) { asigno(5, v); }
    QString MODELOCHEQ() const { return textoDe(6); }
    void setMODELOCHEQ(const QString &v) { asigno(6, v); }
    QString EQUIVALENC() const { return textoDe(7); }
    void setEQUIVALENC(const QString &v) { asigno(7, v); }
    QString IMPUTABLE() const { return textoDe(8); }
    void setIMPUTABLE(const QString &v) { asigno(8, v); }
    QString CHKCCosto() const { return textoDe(9); }
    void setCHKCCosto(const QString &v) { asigno(9, v); }
    QString DATANET() const { return textoDe(10); }
    void setDATANET(const QString &v) { asigno(10, v); }
    QDateTime FECALTA() const { return valor(11).toDateTime(); }
    void setFECALTA(const QDateTime &v) { asigno(11, v); }
    QString USUARIO() const { return textoDe(12); }
    void setUSUARIO(const QString &v) { asigno(12, v); }
    QDateTime FECMODI() const { return valor(13).toDateTime(); }
    void setFECMODI(const QDateTime &v) { asigno(13, v); }
    QString USRMODI() const { return textoDe(14); }
    void setUSRMODI(const QString &v) { asigno(14, v); }
    QString GENANEGOC() const { return textoDe(15); }
    void setGENANEGOC(const QString &v) { asigno(15, v); }
    QString CHKANegoc() const { return textoDe(16); }
    void setCHKANegoc(const QString &v) { asigno(16, v); }
    QString CTAEFE() const { return textoDe(17); }
    void setCTAEFE(const QString &v) { asigno(17, v); }
    QString FILLER() const { return textoDe(18); }
    void setFILLER(const QString &v) { asigno(18, v); }

    // By number, or by equivalence when the text is "=" followed by the code.
    bool Leer(const QString &IDNrocuenta = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    // The same, but only what a fund movement line takes of its account: its number, type,
    // currency and cash-flow mark (the other columns stay at their defaults). Read once per
    // line written, where converting the whole row and its stamps cost a quarter of the line.
    bool LeerParaRenglon(const QString &IDNrocuenta);
    bool Existe(const QString &IDNrocuenta = {}, bool MensajeExistente = false);
    bool Eliminar(const QString &IDNrocuenta = {});
    // True when no fund-movement line names the account.
    bool VerificarEliminacion(const QString &IDNrocuenta = {}, bool MensajeEliminacion = false);
    // Gives the account a new number everywhere the company names it: its movement lines,
    // bank statements, chequebooks and statement codes, and the account fields of voucher
    // codes, banks, funds postings and account groups; then its own row. Within the caller's
    // transaction.
    bool Renumerar(const QString &IDNroCuentaAnterior, const QString &IDNrocuenta = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
    QString Titulo(Operacion operacion) const override;

private:
    bool renumeroTablas(const QString &anterior, const QString &nueva);
};
