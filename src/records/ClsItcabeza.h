#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// The header of a goods voucher: its key, the party and where the goods go.
class ClsItcabeza final : public RegistroBase
{
public:
    ClsItcabeza();
    static Esquema::Tabla Descripcion();

    QDate FECEMISION() const { return fechaDe(0); }
    QString CODMOV() const { return textoDe(1); }
    QString NROCOMP() const { return textoDe(2); }
    QString LETRA() const { return textoDe(3); }

    bool Leer(const QDate &IDFecha, const QString &IDCodMov, const QString &IDNroComp,
              const QString &IDLetra, bool MensajeInexistente = false);
};
