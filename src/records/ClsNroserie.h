#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A serial number of an article: where and when the unit came in, and, once it has left, when,
// on which voucher and to whom.
class ClsNroserie final : public RegistroBase
{
public:
    ClsNroserie();
    static Esquema::Tabla Descripcion();

    bool Leer(const QString &IDArticulo, const QString &IDNumero, bool MensajeInexistente = false);
    bool Eliminar();
};
