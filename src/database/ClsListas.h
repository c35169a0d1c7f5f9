#pragma once

#include "RegistroBase.h"

// The price of an article in a price list, general (customer "0") or agreed with a customer.
class ClsListas final : public RegistroBase
{
public:
    ClsListas();

    QString Articulo() const { return textoDe(0); }
    void setArticulo(const QString &v) { asigno(0, v); }
    QString CLIENTE() const { return textoDe(1); }
    void setCLIENTE(const QString &v) { asigno(1, v); }
    QString Lista() const { return textoDe(2); }
    void setLista(const QString &v) { asigno(2, v); }
    QString MONEDA() const { return textoDe(3); }
    void setMONEDA(const QString &v) { asigno(3, v); }
    QString INCLUYEIMP() const { return textoDe(4); }
    void setINCLUYEIMP(const QString &v) { asigno(4, v); }
    double Precio() const { return numeroDe(5); }
    void setPrecio(double v) { asigno(5, v); }
    QDate FECULTACT() const { return fechaDe(6); }
    void setFECULTACT(const QDate &v) { asigno(6, v); }
    float DESCTO() const { return valor(7).toFloat(); }
    void setDESCTO(float v) { asigno(7, v); }

    bool Leer(const QString &IDArticulo = {}, const QString &IDCliente = {},
              const QString &IDLista = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDArticulo = {}, const QString &IDCliente = {},
                const QString &IDLista = {}, bool MensajeExistente = false);
    // Deletes the rows that match the key parts given; with none given, the row of the current
    // key. Never the whole table.
    bool Eliminar(const QString &IDArticulo, const QString &IDCliente, const QString &IDLista);
    // "A" every row of an article, "C" of a customer, "L" of a list.
    bool EliminarPor(const QString &opcion, const QString &clave);
};
