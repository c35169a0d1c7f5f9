#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A credit invoice (table FACCRED): one document per instalment of a customer invoice sold on
// credit, keyed by customer and number (branch and number). The invoice it belongs to is
// FACTURA and CODFACTURA under the same customer. The insert stamps its creation; an update
// stamps nothing, the table keeping no modification columns.
class ClsFaccred final : public RegistroBase
{
public:
    ClsFaccred();
    static Esquema::Tabla Descripcion();

    QString CLIENTE() const { return textoDe(0); }
    void setCLIENTE(const QString &v) { asigno(0, v); }
    QString NUMERO() const { return textoDe(1); }
    void setNUMERO(const QString &v) { asigno(1, v); }
    QString CODIGO() const { return textoDe(2); }
    void setCODIGO(const QString &v) { asigno(2, v); }
    QString Letra() const { return textoDe(3); }
    void setLetra(const QString &v) { asigno(3, v); }
    QString MONEDAIMP() const { return textoDe(4); }
    void setMONEDAIMP(const QString &v) { asigno(4, v); }
    QString MONEDAORIG() const { return textoDe(5); }
    void setMONEDAORIG(const QString &v) { asigno(5, v); }
    QDate FECEMISION() const { return fechaDe(6); }
    void setFECEMISION(const QDate &v) { asigno(6, v); }
    QDate FECVENC() const { return fechaDe(7); }
    void setFECVENC(const QDate &v) { asigno(7, v); }
    double IMPORTEML() const { return numeroDe(8); }
    void setIMPORTEML(double v) { asigno(8, v); }
    double IMPORTEME() const { return numeroDe(9); }
    void setIMPORTEME(double v) { asigno(9, v); }
    double TOTALML() const { return numeroDe(10); }
    void setTOTALML(double v) { asigno(10, v); }
    double TOTALME() const { return numeroDe(11); }
    void setTOTALME(double v) { asigno(11, v); }
    double ANTICIPOML() const { return numeroDe(12); }
    void setANTICIPOML(double v) { asigno(12, v); }
    double ANTICIPOME() const { return numeroDe(13); }
    void setANTICIPOME(double v) { asigno(13, v); }
    double RETENCIONML() const { return numeroDe(14); }
    void setRETENCIONML(double v) { asigno(14, v); }
    double RETENCIONME() const { return numeroDe(15); }
    void setRETENCIONME(double v) { asigno(15, v); }
    double Cotizacion() const { return numeroDe(16); }
    void setCotizacion(double v) { asigno(16, v); }
    QString RAZSOCIAL() const { return textoDe(17); }
    void setRAZSOCIAL(const QString &v) { asigno(17, v); }
    QDateTime FECALTA() const { return valor(18).toDateTime(); }
    QString USUARIO() const { return textoDe(19); }
    QString NROREALCLI() const { return textoDe(20); }
    void setNROREALCLI(const QString &v) { asigno(20, v); }
    QString FACTURA() const { return textoDe(21); }
    void setFACTURA(const QString &v) { asigno(21, v); }
    QString CODFACTURA() const { return textoDe(22); }
    void setCODFACTURA(const QString &v) { asigno(22, v); }
    QString CUOTA() const { return textoDe(23); }
    void setCUOTA(const QString &v) { asigno(23, v); }
    QString Estado() const { return textoDe(24); }
    void setEstado(const QString &v) { asigno(24, v); }
    QDate FECFACTURA() const { return fechaDe(25); }
    void setFECFACTURA(const QDate &v) { asigno(25, v); }

    // A blank key part stands for the one the record holds.
    bool Leer(const QString &IDCliente = {}, const QString &IDNumero = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDCliente = {}, const QString &IDNumero = {},
                bool MensajeExistente = false);
    bool Eliminar(const QString &IDCliente = {}, const QString &IDNumero = {});
    // "I" inserts (a blank NROREALCLI takes CLIENTE), "U" writes the columns changed since the
    // read; a clause given is run instead.
    bool Grabar(const QString &opcion, const QString &poClausula = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
    bool SelloActualizacion() const override { return false; }
};
