/*
 * Gives typed access to the descriptive values of a container line by their position in the field
 * list.
 */
#pragma once

#include "Esquema.h"
#include "RegistroOrdenImportacion.h"

// The containers of an import order version (table OICONT), numbered "01" upwards.
class ClsOicont final : public LineaOrdenImportacion
{
public:
    ClsOicont();
    static Esquema::Tabla Descripcion();

    // Positions 0 to 3 belong to the key; these numbers must follow the order of camposOicont.
    QString DESCRIPCION() const { return textoDe(4); }
    void setDESCRIPCION(const QString &v) { asigno(4, v); }
    QString TIPO() const { return textoDe(5); }
    void setTIPO(const QString &v) { asigno(5, v); }
    QString OBSERVACIONES() const { return textoDe(6); }
    void setOBSERVACIONES(const QString &v) { asigno(6, v); }

protected:
    QString Titulo(Operacion operacion) const override;
};
