#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A user who takes part in the purchasing approvals (table APROBADORES): name and address for
// the notices and, for requisitions and for purchase sheets apart, the maximum amount, whether
// exceeding it needs the next level, the levels approved ("1", "2", "3" sheets only, "A" both,
// "N" none) and whether the superiors are told. The superiors are rows of RASITEMS (kind "R"
// requisitions, "P" purchase sheets), which the approvers master writes. The amount for
// articles not kept in inventory is a column only of installation "GISP", written when it
// changed. No stamps.
class ClsAprobadores final : public RegistroBase
{
public:
    ClsAprobadores();
    static Esquema::Tabla Descripcion();
    // RASITEMS: kind, approver, superior.
    static Esquema::Tabla TablaSuperiores();

    QString USUARIO() const { return textoDe(0); }
    void setUSUARIO(const QString &v) { asigno(0, v); }
    QString Nombre() const { return textoDe(1); }
    void setNombre(const QString &v) { asigno(1, v); }
    QString EMAIL() const { return textoDe(2); }
    void setEMAIL(const QString &v) { asigno(2, v); }
    double MONTO() const { return numeroDe(3); }
    void setMONTO(double v) { asigno(3, v); }
    QString Condicion() const { return textoDe(4); }
    void setCondicion(const QString &v) { asigno(4, v); }
    QString TIPOAPROB() const { return textoDe(5); }
    void setTIPOAPROB(const QString &v) { asigno(5, v); }
    QString Avisos() const { return textoDe(6); }
    void setAvisos(const QString &v) { asigno(6, v); }
    double MONTOPAC() const { return numeroDe(7); }
    void setMONTOPAC(double v) { asigno(7, v); }
    QString CONDICIONPAC() const { return textoDe(8); }
    void setCONDICIONPAC(const QString &v) { asigno(8, v); }
    QString TIPOAPROBPAC() const { return textoDe(9); }
    void setTIPOAPROBPAC(const QString &v) { asigno(9, v); }
    QString AVISOSPAC() const { return textoDe(10); }
    void setAVISOSPAC(const QString &v) { asigno(10, v); }
    double MONTOPAC2() const { return numeroDe(11); }
    void setMONTOPAC2(double v) { asigno(11, v); }

    // A blank user stands for the record's own. A clause is a statement of the program's own
    // making, never a text typed or read from outside.
    bool Leer(const QString &IDUsuario = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDUsuario = {}, bool MensajeExistente = false);
    // The approver's own superiors first, then the approver; a failed deletion of the superiors
    // leaves the approver. The rows naming the user as another's superior stay. No transaction
    // of its own.
    bool Eliminar(const QString &IDUsuario = {});
    // The approver's superiors of both kinds.
    bool EliminarSuperiores(const QString &IDUsuario = {});

protected:
    QString Titulo(Operacion operacion) const override;
    QString Aviso(bool existente, const QStringList &claves) const override;
};
