#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A supplier of the company (table PROVEEDO), as far as the windows that name a supplier by its
// number read it: its number and name.
class ClsProveedo final : public RegistroBase
{
public:
    ClsProveedo();
    static Esquema::Tabla Descripcion();

    QString NUMERO() const { return textoDe(0); }
    void setNUMERO(const QString &v) { asigno(0, v); }
    QString RAZONSOC() const { return textoDe(1); }
    void setRAZONSOC(const QString &v) { asigno(1, v); }

    bool Leer(const QString &IDNumero = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
};
