#pragma once

#include "Esquema.h"
#include "RegistroAuditado.h"

// One row of the withholdings register (table RETENCIO), keyed by kind, supplier, withholding
// date and number: an amount the firm withheld from a payment to a supplier, with the amounts it
// was computed on, its certificate and, for a partnership, the partner it belongs to. Unlike the
// payment-order records it stamps the creating and the modifying user and date-time. Every row
// carries its partner: an empty INTEGRANTE is the supplier itself, with a share of 100.
class ClsRetencio final : public RegistroAuditado<17>
{
public:
    ClsRetencio();
    static Esquema::Tabla Descripcion();

    QString TIPO() const { return textoDe(0); }
    void setTIPO(const QString &v) { asigno(0, v); }
    QString Proveedor() const { return textoDe(1); }
    void setProveedor(const QString &v) { asigno(1, v); }
    QDate FECRETEN() const { return fechaDe(2); }
    void setFECRETEN(const QDate &v) { asigno(2, v); }
    QString NroReten() const { return textoDe(3); }
    void setNroReten(const QString &v) { asigno(3, v); }
    QString CodMov() const { return textoDe(4); }
    void setCodMov(const QString &v) { asigno(4, v); }
    QString NROOP() const { return textoDe(5); }
    void setNROOP(const QString &v) { asigno(5, v); }
    QString Concepto() const { return textoDe(6); }
    void setConcepto(const QString &v) { asigno(6, v); }
    double IMPABONADO() const { return numeroDe(7); }
    void setIMPABONADO(double v) { asigno(7, v); }
    double IMPSUJRET() const { return numeroDe(8); }
    void setIMPSUJRET(double v) { asigno(8, v); }
    double IMPRETEN() const { return numeroDe(9); }
    void setIMPRETEN(double v) { asigno(9, v); }
    QDate FECDEP() const { return fechaDe(10); }
    void setFECDEP(const QDate &v) { asigno(10, v); }
    QString CodRet() const { return textoDe(11); }
    void setCodRet(const QString &v) { asigno(11, v); }
    QString Cabeza() const { return textoDe(12); }
    void setCabeza(const QString &v) { asigno(12, v); }
    QString CODCABEZA() const { return textoDe(13); }
    void setCODCABEZA(const QString &v) { asigno(13, v); }
    QString CARTA() const { return textoDe(14); }
    void setCARTA(const QString &v) { asigno(14, v); }
    QDate FECTRANS() const { return fechaDe(15); }
    void setFECTRANS(const QDate &v) { asigno(15, v); }
    QString Jurisdiccion() const { return textoDe(16); }
    void setJurisdiccion(const QString &v) { asigno(16, v); }
    QDate FECANULACION() const { return fechaDe(21); }
    void setFECANULACION(const QDate &v) { asigno(21, v); }
    QString INTEGRANTE() const { return textoDe(22); }
    void setINTEGRANTE(const QString &v) { asigno(22, v); }
    float PARTICIPACION() const { return valor(23).toFloat(); }
    void setPARTICIPACION(float v) { asigno(23, v); }
    QString FILLER() const { return textoDe(24); }
    void setFILLER(const QString &v) { asigno(24, v); }

    // A blank kind, supplier or number stands for the current value; the date is always the
    // one given, so that no date finds nothing.
    bool Leer(const QString &IDTipo, const QString &IDProveedor, const QDate &IDFecha,
              const QString &IDNumero, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDTipo, const QString &IDProveedor, const QDate &IDFecha,
                const QString &IDNumero, bool MensajeExistente = false);
    // `comoSeLeyo`: only while the row is as this object read it (the register window's
    // delete); another workstation's change or delete meanwhile is refused.
    bool Eliminar(const QString &IDTipo, const QString &IDProveedor, const QDate &IDFecha,
                  const QString &IDNumero, bool comoSeLeyo = false);
    // As every record's, after the partner defaults; a clause given is run as it stands.
    bool Grabar(const QString &opcion, const QString &poClausula = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    void CompletoIntegrante();
};
