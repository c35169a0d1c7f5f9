#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A requisition (table REQCABEZA): a department's request to buy, numbered within the
// department, with its two approval levels, its rejection and the audit stamps. A new one
// requires the second level (REQAPROB2 "S") until the first-level approval decides otherwise.
// Its items are ClsReqitems.
class ClsReqcabeza final : public RegistroBase
{
public:
    ClsReqcabeza();
    static Esquema::Tabla Descripcion();

    QString Departamento() const { return textoDe(0); }
    void setDepartamento(const QString &v) { asigno(0, v); }
    QString NUMERO() const { return textoDe(1); }
    void setNUMERO(const QString &v) { asigno(1, v); }
    QDate FECEMISION() const { return fechaDe(2); }
    void setFECEMISION(const QDate &v) { asigno(2, v); }
    QDate FECAPROB1() const { return fechaDe(3); }
    void setFECAPROB1(const QDate &v) { asigno(3, v); }
    QString USRAPROB1() const { return textoDe(4); }
    void setUSRAPROB1(const QString &v) { asigno(4, v); }
    QString REQAPROB2() const { return textoDe(5); }
    void setREQAPROB2(const QString &v) { asigno(5, v); }
    QDate FECAPROB2() const { return fechaDe(6); }
    void setFECAPROB2(const QDate &v) { asigno(6, v); }
    QString USRAPROB2() const { return textoDe(7); }
    void setUSRAPROB2(const QString &v) { asigno(7, v); }
    QString USRRECHAZO() const { return textoDe(8); }
    void setUSRRECHAZO(const QString &v) { asigno(8, v); }
    QDate FECRECHAZO() const { return fechaDe(9); }
    void setFECRECHAZO(const QDate &v) { asigno(9, v); }
    QString OBSER() const { return textoDe(10); }
    void setOBSER(const QString &v) { asigno(10, v); }
    QDateTime FECALTA() const { return valor(11).toDateTime(); }
    QString USUARIO() const { return textoDe(12); }
    QDateTime FECMOD() const { return valor(13).toDateTime(); }
    QString USRMOD() const { return textoDe(14); }
    QString NPI() const { return textoDe(15); }
    void setNPI(const QString &v) { asigno(15, v); }

    // A blank key argument stands for the record's own. A clause is a statement of the
    // program's own making, never a text typed or read from outside.
    bool Leer(const QString &IDDepartamento = {}, const QString &IDNumero = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDDepartamento = {}, const QString &IDNumero = {},
                bool MensajeExistente = false);
    // Its items first, then the header; a failed deletion of the items leaves the header. Its
    // supplier lines are not touched. No transaction of its own: the caller's holds both.
    bool Eliminar(const QString &IDDepartamento = {}, const QString &IDNumero = {});

protected:
    QString TextoDeClave(const QStringList &claves) const override;
};
