#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// One row of a transitory payment order (table OPITEMS), keyed by supplier, number and item
// ("1000", "1001", ...): a voucher paid, with the amount, its income-tax base and its VAT, or,
// for the occasional supplier, a line of the imputation with its account and amounts. An order
// holds rows of one kind only.
class ClsOpitems final : public RegistroBase
{
public:
    ClsOpitems();
    static Esquema::Tabla Descripcion();

    QString Proveedor() const { return textoDe(0); }
    void setProveedor(const QString &v) { asigno(0, v); }
    QString NUMERO() const { return textoDe(1); }
    void setNUMERO(const QString &v) { asigno(1, v); }
    QString ITEM() const { return textoDe(2); }
    void setITEM(const QString &v) { asigno(2, v); }
    QString CodMov() const { return textoDe(3); }
    void setCodMov(const QString &v) { asigno(3, v); }
    QString NROCOMP() const { return textoDe(4); }
    void setNROCOMP(const QString &v) { asigno(4, v); }
    QString CodComp() const { return textoDe(5); }
    void setCodComp(const QString &v) { asigno(5, v); }
    QString MONEDA() const { return textoDe(6); }
    void setMONEDA(const QString &v) { asigno(6, v); }
    double Importe() const { return numeroDe(7); }
    void setImporte(double v) { asigno(7, v); }
    double BASEIMP() const { return numeroDe(8); }
    void setBASEIMP(double v) { asigno(8, v); }
    double IMPUESTOS() const { return numeroDe(9); }
    void setIMPUESTOS(double v) { asigno(9, v); }
    QString Cuenta() const { return textoDe(10); }
    void setCuenta(const QString &v) { asigno(10, v); }
    // Written only: the cost centre is read through Propiedad("CCOSTO").
    void setCCOSTO(const QString &v) { asigno(11, v); }
    QString ANEGOCIO() const { return textoDe(12); }
    void setANEGOCIO(const QString &v) { asigno(12, v); }
    QString DH() const { return textoDe(13); }
    void setDH(const QString &v) { asigno(13, v); }
    double IMPORTEML() const { return numeroDe(14); }
    void setIMPORTEML(double v) { asigno(14, v); }
    double IMPORTEME() const { return numeroDe(15); }
    void setIMPORTEME(double v) { asigno(15, v); }
    QString Concepto() const { return textoDe(16); }
    void setConcepto(const QString &v) { asigno(16, v); }
    QString FILLER() const { return textoDe(17); }
    void setFILLER(const QString &v) { asigno(17, v); }

    // The item of the zero-based row position: "1000" for the first.
    static QString ItemDeFila(int fila);

    bool Leer(const QString &IDProveedor = {}, const QString &IDNumero = {},
              const QString &IDItem = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDProveedor = {}, const QString &IDNumero = {},
                const QString &IDItem = {}, bool MensajeExistente = false);
    // Loads the current row of a recordset that reads OPITEMS.
    void LeerDeRecordset(const Recordset &rst) { CargoDe(rst); }
    bool Eliminar(const QString &IDProveedor = {}, const QString &IDNumero = {},
                  const QString &IDItem = {});
    // Every row of the order; an order with no rows is no error.
    bool EliminarItems(const QString &IDProveedor = {}, const QString &IDNumero = {});

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
    QString Titulo(Operacion operacion) const override;
};
