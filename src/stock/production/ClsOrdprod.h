#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

#include <QDate>
#include <QString>

// A row of a production order (table ORDPROD): the header (item "0000") with the product, its
// deposit, the quantity to produce and what was produced, partly produced and planned per size;
// or an item of its materials with the quantity planned and used. The order's state is read
// from the header's dates. NPI is an item identifier only the installation ZAPU keeps: written
// there by every insert and update, never listed among the changes.
class ClsOrdprod final : public RegistroBase
{
public:
    static const QString Cabecera; // "0000"
    static constexpr int kTalles = 15;

    ClsOrdprod();
    // A slip carries the order it was loaded from: a copy holds its values and what it knows of
    // the row it read, so that it writes that row as the original would.
    ClsOrdprod(const ClsOrdprod &otra);
    ClsOrdprod &operator=(const ClsOrdprod &otra);
    ~ClsOrdprod() override = default;

    QString NUMERO() const { return textoDe(0); }
    void setNUMERO(const QString &v) { asigno(0, v); }
    QString ITEM() const { return textoDe(1); }
    void setITEM(const QString &v) { asigno(1, v); }
    QString Articulo() const { return textoDe(2); }
    void setArticulo(const QString &v) { asigno(2, v); }
    double Autilizar() const { return numeroDe(3); }
    void setAutilizar(double v) { asigno(3, v); }
    double UTILIZADO() const { return numeroDe(4); }
    void setUTILIZADO(double v) { asigno(4, v); }
    QString Deposito() const { return textoDe(5); }
    void setDeposito(const QString &v) { asigno(5, v); }
    QDate FECEMISION() const { return fechaDe(6); }
    void setFECEMISION(const QDate &v) { asigno(6, v); }
    QDate FECTERMIN() const { return fechaDe(7); }
    void setFECTERMIN(const QDate &v) { asigno(7, v); }
    double UTILIZADOP() const { return numeroDe(8); }
    void setUTILIZADOP(double v) { asigno(8, v); }
    QDate FECCIERRE() const { return fechaDe(9); }
    void setFECCIERRE(const QDate &v) { asigno(9, v); }
    QString OBSERVACIONES() const { return textoDe(10); }
    void setOBSERVACIONES(const QString &v) { asigno(10, v); }
    QString REFERENCIA() const { return textoDe(11); }
    void setREFERENCIA(const QString &v) { asigno(11, v); }
    QDate FECAPROBADA() const { return fechaDe(12); }
    void setFECAPROBADA(const QDate &v) { asigno(12, v); }
    QDate FECCOMIENZO() const { return fechaDe(13); }
    void setFECCOMIENZO(const QDate &v) { asigno(13, v); }
    double APRODUCIR() const { return numeroDe(14); }
    void setAPRODUCIR(double v) { asigno(14, v); }
    // Sizes 0 to 14 stand for the columns numbered 1 to 15.
    double AUTILT(int talle) const { return numeroDe(kPlaneados + talle); }
    void setAUTILT(int talle, double v) { asigno(kPlaneados + talle, v); }
    double UTILIT(int talle) const { return numeroDe(kUsados + talle); }
    void setUTILIT(int talle, double v) { asigno(kUsados + talle, v); }
    QString NPI() const { return textoDe(kNpi); }
    void setNPI(const QString &v) { asigno(kNpi, v); }

    // Every column by name but NPI, which only its own members reach.
    QVariant Propiedad(const QString &nombre) const;
    bool setPropiedad(const QString &nombre, const QVariant &valor);

    // A blank number or item stands for the record's own. A table without the size columns or
    // NPI is read all the same, those values left at 0 or empty.
    bool Leer(const QString &numero = {}, const QString &item = {}, bool mensaje = false);
    bool Existe(const QString &numero = {}, const QString &item = {}, bool mensaje = false);
    // A blank item deletes the whole order, header and items.
    bool Eliminar(const QString &numero = {}, const QString &item = {});
    // "I" inserts, "U" writes the changed columns (nothing changed: no statement, true); any
    // other option writes nothing. Every statement is the class's own, its values bound.
    bool Grabar(const QString &opcion);

    // The columns of the order table besides those the stock folder describes.
    static void RegistroTablas();

protected:
    QString TextoDeClave(const QStringList &claves) const override;

private:
    // The name as the record looks it up: NPI's as no column's, so that it is told missing.
    static QString porNombre(const QString &nombre);

    static constexpr int kPlaneados = 15;
    static constexpr int kUsados = kPlaneados + kTalles;
    static constexpr int kNpi = kUsados + kTalles;
};
