#pragma once

#include "RegistroBase.h"

// A concept line of a service contract (table SERVICIOIT), "01" to "20" within it: the text
// printed on the invoice ("//" the instalment, "@" the months covered), its tax code, whether the
// amount includes the taxes, its currency and the amount of each invoice.
class ClsServicioit final : public RegistroBase
{
public:
    ClsServicioit();

    QString CLIENTE() const { return textoDe(0); }
    void setCLIENTE(const QString &v) { asigno(0, v); }
    QString ITEM() const { return textoDe(1); }
    void setITEM(const QString &v) { asigno(1, v); }
    QString RENGLON() const { return textoDe(2); }
    void setRENGLON(const QString &v) { asigno(2, v); }
    QString Concepto() const { return textoDe(3); }
    void setConcepto(const QString &v) { asigno(3, v); }
    QString CODIMP() const { return textoDe(4); }
    void setCODIMP(const QString &v) { asigno(4, v); }
    QString INCIMP() const { return textoDe(5); }
    void setINCIMP(const QString &v) { asigno(5, v); }
    QString MONORIG() const { return textoDe(6); }
    void setMONORIG(const QString &v) { asigno(6, v); }
    double Importe() const { return numeroDe(7); }
    void setImporte(double v) { asigno(7, v); }

    bool Leer(const QString &IDCliente = {}, const QString &IDItem = {},
              const QString &IDRenglon = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDCliente = {}, const QString &IDItem = {},
                const QString &IDRenglon = {}, bool MensajeExistente = false);
    // Only that line, or every line of the contract when the line is blank, whatever line the
    // record holds.
    bool Eliminar(const QString &IDCliente = {}, const QString &IDItem = {},
                  const QString &IDRenglon = {});

    // Every line of a contract deleted, reported under the title given.
    bool EliminoLineas(const QString &cliente, const QString &item, const QString &titulo);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
};
