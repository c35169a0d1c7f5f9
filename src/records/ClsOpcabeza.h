#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// The header of a transitory payment order (table OPCABEZA), keyed by supplier and number: what
// the payment-order window saves before an order is posted, with the supplier as it was on the
// day, the order's gross-income jurisdictions and its three approval levels. Only transitory
// orders live here; posting one deletes it. Neither the header nor its rows carry a stamp of
// their own: the approvals are their user and date columns.
class ClsOpcabeza final : public RegistroBase
{
public:
    ClsOpcabeza();
    static Esquema::Tabla Descripcion();

    QString Proveedor() const { return textoDe(0); }
    void setProveedor(const QString &v) { asigno(0, v); }
    QString NUMERO() const { return textoDe(1); }
    void setNUMERO(const QString &v) { asigno(1, v); }
    QString CodMov() const { return textoDe(2); }
    void setCodMov(const QString &v) { asigno(2, v); }
    double Cotizacion() const { return numeroDe(3); }
    void setCotizacion(double v) { asigno(3, v); }
    QDate FECEMISION() const { return fechaDe(4); }
    void setFECEMISION(const QDate &v) { asigno(4, v); }
    QString Concepto() const { return textoDe(5); }
    void setConcepto(const QString &v) { asigno(5, v); }
    QString RETGAN() const { return textoDe(6); }
    void setRETGAN(const QString &v) { asigno(6, v); }
    double Retencion() const { return numeroDe(7); }
    void setRetencion(double v) { asigno(7, v); }
    QString RAZSOC() const { return textoDe(8); }
    void setRAZSOC(const QString &v) { asigno(8, v); }
    QString DIRECCION() const { return textoDe(9); }
    void setDIRECCION(const QString &v) { asigno(9, v); }
    QString LOCALIDAD() const { return textoDe(10); }
    void setLOCALIDAD(const QString &v) { asigno(10, v); }
    QString CODPOSTAL() const { return textoDe(11); }
    void setCODPOSTAL(const QString &v) { asigno(11, v); }
    QString PROVINCIA() const { return textoDe(12); }
    void setPROVINCIA(const QString &v) { asigno(12, v); }
    QString PAIS() const { return textoDe(13); }
    void setPAIS(const QString &v) { asigno(13, v); }
    QString Cuit() const { return textoDe(14); }
    void setCuit(const QString &v) { asigno(14, v); }
    QString INGBRT() const { return textoDe(15); }
    void setINGBRT(const QString &v) { asigno(15, v); }
    QString IMPUTACION() const { return textoDe(16); }
    void setIMPUTACION(const QString &v) { asigno(16, v); }
    QDate FECTRANS() const { return fechaDe(17); }
    void setFECTRANS(const QDate &v) { asigno(17, v); }
    // Pair n (1 to 6) of jurisdiction and gross-income withholding code.
    QString JURISDICCION(int n) const { return textoDe(parIB(n)); }
    void setJURISDICCION(int n, const QString &v) { asigno(parIB(n), v); }
    QString CODIGOIB(int n) const { return textoDe(parIB(n) + 1); }
    void setCODIGOIB(int n, const QString &v) { asigno(parIB(n) + 1, v); }
    QString AUTORIZADA() const { return textoDe(30); }
    void setAUTORIZADA(const QString &v) { asigno(30, v); }
    QString USRAUTORIZO() const { return textoDe(31); }
    void setUSRAUTORIZO(const QString &v) { asigno(31, v); }
    QDate FECAUTORIZO() const { return fechaDe(32); }
    void setFECAUTORIZO(const QDate &v) { asigno(32, v); }
    QString FILLER() const { return textoDe(33); }
    void setFILLER(const QString &v) { asigno(33, v); }
    QString USRAUTORIZO1() const { return textoDe(34); }
    void setUSRAUTORIZO1(const QString &v) { asigno(34, v); }
    QDate FECAUTORIZO1() const { return fechaDe(35); }
    void setFECAUTORIZO1(const QDate &v) { asigno(35, v); }
    QString USRAUTORIZO2() const { return textoDe(36); }
    void setUSRAUTORIZO2(const QString &v) { asigno(36, v); }
    QDate FECAUTORIZO2() const { return fechaDe(37); }
    void setFECAUTORIZO2(const QDate &v) { asigno(37, v); }

    bool Leer(const QString &IDProveedor = {}, const QString &IDNumero = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDProveedor = {}, const QString &IDNumero = {},
                bool MensajeExistente = false);
    // The order's rows, then its header; when the rows' statement fails the header stays. The
    // order this instance read goes only as it was read (one approved or changed meanwhile by
    // another workstation is refused, for the caller to roll back); an order that is not there
    // is deleted all the same.
    bool Eliminar(const QString &IDProveedor = {}, const QString &IDNumero = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
    QString Titulo(Operacion operacion) const override;

private:
    static int parIB(int n) { return 18 + 2 * (qBound(1, n, 6) - 1); }
};
