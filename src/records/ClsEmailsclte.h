#pragma once

#include "RegistroBase.h"

// The e-mail addresses of a customer by purpose (table EMAILSCLTE): "PD" orders, "CO"
// vouchers, "PR" quotations, "FE" electronic vouchers, "RC" receipts. Several addresses are
// parted by ";"; one held on several lines reads as those lines joined by ";".
class ClsEmailsclte final : public RegistroBase
{
public:
    ClsEmailsclte();

    // The addresses of the customer for the purpose, both used as given.
    QString LeerEmail(const QString &CLIENTE, const QString &TIPO);

    QString CLIENTE() const { return textoDe(0); }
    void setCLIENTE(const QString &v) { asigno(0, v); }
    QString TIPO() const { return textoDe(1); }
    void setTIPO(const QString &v) { asigno(1, v); }
    QString EMAIL() const { return textoDe(2); }
    // Its line breaks become ";" (through Propiedad the text is kept as given).
    void setEMAIL(const QString &v) { asigno(2, EnUnaLinea(v)); }

    bool Leer(const QString &IDCliente = {}, const QString &IDTipo = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDCliente = {}, const QString &IDTipo = {},
                bool MensajeExistente = false);
    // Every address of the customer when no purpose is given (argument and property empty).
    bool Eliminar(const QString &IDCliente = {}, const QString &IDTipo = {});

    // The text with each line break (CR LF, CR or LF) turned into ";".
    static QString EnUnaLinea(const QString &texto);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
    QString TextoLeido(int columna, const QString &texto) const override;
};
