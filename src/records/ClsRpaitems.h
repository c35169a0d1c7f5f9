#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A purchase of an article from a supplier (table RPAITEMS): its date, unit price, quantity and
// currency, numbered by the database as it is inserted (SECUENCIA, which the record does not
// read back: after an insert it keeps the number it held). A supplier-article pair may have
// several rows. No stamps.
class ClsRpaitems final : public RegistroBase
{
public:
    ClsRpaitems();
    static Esquema::Tabla Descripcion();

    qint32 SECUENCIA() const { return valor(0).toInt(); }
    QString Proveedor() const { return textoDe(1); }
    void setProveedor(const QString &v) { asigno(1, v); }
    QString Articulo() const { return textoDe(2); }
    void setArticulo(const QString &v) { asigno(2, v); }
    QDate FECULTCPRA() const { return fechaDe(3); }
    void setFECULTCPRA(const QDate &v) { asigno(3, v); }
    double Precio() const { return numeroDe(4); }
    void setPrecio(double v) { asigno(4, v); }
    double CANULTCPRA() const { return numeroDe(5); }
    void setCANULTCPRA(double v) { asigno(5, v); }
    QString MONEDA() const { return textoDe(6); }
    void setMONEDA(const QString &v) { asigno(6, v); }

    // A clause is a statement of the program's own making, never a text typed or read from
    // outside.
    bool Leer(qint32 IDSecuencia, bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(qint32 IDSecuencia, bool MensajeExistente = false);
    // Whether the pair has any row; no message, the record untouched.
    bool ExisteArtProv(const QString &IDArticulo, const QString &IDProveedor);
    bool Eliminar(qint32 IDSecuencia);

    // The order that puts a pair's last purchase first: latest date, then latest row. A row
    // without a date comes last on every engine (PostgreSQL would put it first by itself).
    static QString OrdenUltimaCompra();
};
