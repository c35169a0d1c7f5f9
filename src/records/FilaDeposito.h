#pragma once

#include "RegistroBase.h"

// A row of an article in one deposit, dispatch and lot, as the stock (STOCK) and its count
// (INVENTAR) both keep it: those four lead the key, and the warnings name the entity alone
// ("Stock Inexistente.", "Inventario Existente.").
class FilaDeposito : public RegistroBase
{
public:
    bool Existe(const QString &IDArticulo, const QString &IDDeposito, const QString &IDDespacho,
                const QString &IDPartida, bool MensajeExistente = false);

    QString Articulo() const { return textoDe(0); }
    void setArticulo(const QString &v) { asigno(0, v); }
    QString Deposito() const { return textoDe(1); }
    void setDeposito(const QString &v) { asigno(1, v); }
    QString DESPACHO() const { return textoDe(2); }
    void setDESPACHO(const QString &v) { asigno(2, v); }
    QString Partida() const { return textoDe(3); }
    void setPartida(const QString &v) { asigno(3, v); }

protected:
    using RegistroBase::RegistroBase;
    QString Aviso(bool existente, const QStringList &claves) const override;
};
