#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// The number and description under which one customer or supplier knows an article (table
// DESCRIPCIONES). Party "0" of a type stands for every customer, or every supplier, without a
// row of its own. The description holds at most five lines of 50 characters, joined by CR LF.
class ClsDescripciones final : public RegistroBase
{
public:
    // The two kinds of party.
    static constexpr const char *kCliente = "C";
    static constexpr const char *kProveedor = "P";

    ClsDescripciones();
    // The table, for the schema. (Its name is not Descripcion, which is a column's.)
    static Esquema::Tabla Tabla();

    QString Articulo() const { return textoDe(0); }
    void setArticulo(const QString &v) { asigno(0, v); }
    QString TIPO() const { return textoDe(1); }
    void setTIPO(const QString &v) { asigno(1, v); }
    QString CLIPROV() const { return textoDe(2); }
    void setCLIPROV(const QString &v) { asigno(2, v); }
    QString NUMERO() const { return textoDe(3); }
    void setNUMERO(const QString &v) { asigno(3, v); }
    QString Descripcion() const { return textoDe(4); }
    void setDescripcion(const QString &v) { asigno(4, v); }

    // A blank key part stands for the one the record holds.
    bool Leer(const QString &IDArticulo = {}, const QString &IDTipo = {},
              const QString &IDCliprov = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDArticulo = {}, const QString &IDTipo = {},
                const QString &IDCliprov = {}, bool MensajeExistente = false);
    // Every row that matches the parts given, a blank part matching any value: the three parts
    // delete one row, type and party every article of that party, the article alone every
    // party's row of it. Three blank parts delete nothing and answer false, so that no call
    // empties the table. The row the record read is deleted only as it was read (see
    // RegistroBase::EliminarPorClave); the rows of several are whatever the table holds then,
    // and `eliminadas` takes how many they were.
    bool Eliminar(const QString &IDArticulo, const QString &IDTipo, const QString &IDCliprov,
                  qint32 *eliminadas = nullptr);
};
