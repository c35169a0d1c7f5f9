#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A row of a composed product's bill of materials (table COMPOSIC): a raw material, its
// substitute and the quantity of it that `UNIDADES` units of the product take. A composition is
// always written whole: its rows are deleted and inserted again, numbered from "001", so the
// class reads nothing (its users read compositions with queries of their own) and an update
// writes nothing. No stamps; an empty substitute is stored as NULL.
class ClsComposic final : public RegistroBase
{
public:
    ClsComposic();
    static Esquema::Tabla Descripcion();

    QString Producto() const { return textoDe(0); }
    void setProducto(const QString &v) { asigno(0, v); }
    QString SECUENCIA() const { return textoDe(1); }
    void setSECUENCIA(const QString &v) { asigno(1, v); }
    double UNIDADES() const { return numeroDe(2); }
    void setUNIDADES(double v) { asigno(2, v); }
    QString MATPRIMA() const { return textoDe(3); }
    void setMATPRIMA(const QString &v) { asigno(3, v); }
    double Cantidad() const { return numeroDe(4); }
    void setCantidad(double v) { asigno(4, v); }
    QString SUSTITUTO() const { return textoDe(5); }
    void setSUSTITUTO(const QString &v) { asigno(5, v); }

    // A blank product stands for the record's own.
    bool Existe(const QString &producto = {}, bool mensajeExistente = false);
    // Every row of the product.
    bool Eliminar(const QString &producto = {});
    // "I" inserts the row; any other option writes nothing. There is no clause to run: every
    // statement on the table is one of the class's own, its values bound.
    bool Grabar(const QString &opcion);

private:
    QString productoDe(const QString &producto) const;
};
