#pragma once

#include "RegistroBase.h"

// One row of the coded table TABLAS: the key, the fixed-position record FUNCION, fifteen
// free texts and ten free numbers.
class ClsTablas final : public RegistroBase
{
public:
    ClsTablas();

    QString Clave() const { return textoDe(0); }
    void setClave(const QString &v) { asigno(0, v); }
    QString Funcion() const { return textoDe(1); }
    void setFuncion(const QString &v) { asigno(1, v); }
    // ALFA01 to ALFA15 and NUME01 to NUME10, by their number.
    QString ALFA(int n) const { return textoDe(1 + n); }
    void setALFA(int n, const QString &v) { asigno(1 + n, v); }
    double NUME(int n) const { return numeroDe(16 + n); }
    void setNUME(int n, double v) { asigno(16 + n, v); }

    bool Leer(const QString &IDClave = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDClave = {}, bool MensajeExistente = false);
    bool Eliminar(const QString &IDClave = {});

protected:
    QString TextoDeClave(const QStringList &claves) const override;
};
