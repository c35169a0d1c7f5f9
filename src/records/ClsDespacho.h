#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A customs dispatch and lot of an article, with where and when it came in. A blank dispatch or
// lot is kept, and looked up, as "000000000000".
class ClsDespacho final : public RegistroBase
{
public:
    ClsDespacho();
    static Esquema::Tabla Descripcion();

    static constexpr const char *kSinDato = "000000000000";

    void setClave(const QString &articulo, const QString &despacho, const QString &partida);

    bool Existe(const QString &IDArticulo, const QString &IDDespacho, const QString &IDPartida,
                bool MensajeExistente = false);
    bool Leer(const QString &IDArticulo, const QString &IDDespacho, const QString &IDPartida,
              bool MensajeInexistente = false, const QString &poClausula = {});
};
