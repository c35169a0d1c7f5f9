#pragma once

#include "RegistroBase.h"

// The e-mail addresses of a supplier by purpose (table EMAILSPROV): "AP" payment advice, "OC"
// purchase orders, "PC" requests for quotation. Several addresses are parted by ";"; one held
// on several lines reads as those lines joined by ";". No stamps.
class ClsEmailsprov final : public RegistroBase
{
public:
    ClsEmailsprov();

    // The addresses of the supplier for the purpose, both used as given.
    QString LeerEmail(const QString &IDProveedor, const QString &IDTipo);

    QString Proveedor() const { return textoDe(0); }
    void setProveedor(const QString &v) { asigno(0, v); }
    QString TIPO() const { return textoDe(1); }
    void setTIPO(const QString &v) { asigno(1, v); }
    QString EMAIL() const { return textoDe(2); }
    // Its line breaks become ";".
    void setEMAIL(const QString &v) { asigno(2, EnUnaLinea(v)); }

    bool Leer(const QString &IDProveedor = {}, const QString &IDTipo = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDProveedor = {}, const QString &IDTipo = {},
                bool MensajeExistente = false);
    // Every address of the supplier when no purpose is given (argument and property empty).
    bool Eliminar(const QString &IDProveedor = {}, const QString &IDTipo = {});

    // The text with each line break (CR LF, CR or LF) turned into ";".
    static QString EnUnaLinea(const QString &texto);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
    QString TextoLeido(int columna, const QString &texto) const override;
};
