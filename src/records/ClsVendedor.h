/*
 * Gives typed access to one VENDEDOR row whose values are kept by the base in column order.
 * Getters convert the stored value on each call and setters go through asigno, so the class has no
 * fields of its own to keep in step. A caller usually fills the record with Leer, or with the
 * setters, and then works through the base's operations.
 */
#pragma once

#include "RegistroAuditado.h"

// A seller or collector (table VENDEDOR, both kinds in one table): its discount limit, price
// permission, commission settings and deposit.
class ClsVendedor final : public RegistroAuditado<17>
{
public:
    ClsVendedor();

    // True when no customer voucher, order or delivery note names the seller, and no customer
    // has it as seller or collector.
    bool VerificarEliminacion(const QString &IDNumero = {}, bool MensajeEliminacion = false);

    // The index in each pair below is the column's position in columnasVendedor(); getter and
    // setter must carry the same number.
    QString NUMERO() const { return textoDe(0); }
    void setNUMERO(const QString &v) { asigno(0, v); }
    QString APEYNOM() const { return textoDe(1); }
    void setAPEYNOM(const QString &v) { asigno(1, v); }
    // A stored value that is null or not numeric converts to 0, so a zero here does not tell an
    // unset limit from a limit of zero.
    float MAXDESC() const { return valor(2).toFloat(); }
    void setMAXDESC(float v) { asigno(2, v); }
    QString MODIFPREC() const { return textoDe(3); }
    void setMODIFPREC(const QString &v) { asigno(3, v); }
    QString CALCVTAS() const { return textoDe(4); }
    void setCALCVTAS(const QString &v) { asigno(4, v); }
    QString CALCCOB() const { return textoDe(5); }
    void setCALCCOB(const QString &v) { asigno(5, v); }
    float COMISVTA() const { return valor(6).toFloat(); }
    void setCOMISVTA(float v) { asigno(6, v); }
    float COMISCOB() const { return valor(7).toFloat(); }
    void setCOMISCOB(float v) { asigno(7, v); }
    // GRUPOn sits at index 7 + n, so GRUPO9 is at 16.
    float GRUPO1() const { return valor(8).toFloat(); }
    void setGRUPO1(float v) { asigno(8, v); }
    float GRUPO2() const { return valor(9).toFloat(); }
    void setGRUPO2(float v) { asigno(9, v); }
    float GRUPO3() const { return valor(10).toFloat(); }
    void setGRUPO3(float v) { asigno(10, v); }
    float GRUPO4() const { return valor(11).toFloat(); }
    void setGRUPO4(float v) { asigno(11, v); }
    float GRUPO5() const { return valor(12).toFloat(); }
    void setGRUPO5(float v) { asigno(12, v); }
    float GRUPO6() const { return valor(13).toFloat(); }
    void setGRUPO6(float v) { asigno(13, v); }
    float GRUPO7() const { return valor(14).toFloat(); }
    void setGRUPO7(float v) { asigno(14, v); }
    float GRUPO8() const { return valor(15).toFloat(); }
    void setGRUPO8(float v) { asigno(15, v); }
    float GRUPO9() const { return valor(16).toFloat(); }
    void setGRUPO9(float v) { asigno(16, v); }
    // The jump from 16 to 21 passes over FECALTA, USUARIO, FECMOD and USRMOD, at 17 to 20, which
    // get no accessor in this class.
    QString Deposito() const { return textoDe(21); }
    void setDeposito(const QString &v) { asigno(21, v); }

    bool Leer(const QString &IDNumero = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDNumero = {}, bool MensajeExistente = false);
    // The seller's row only.
    bool Eliminar(const QString &IDNumero = {});
};
