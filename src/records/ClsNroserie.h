#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A serial number of an article (NROSERIE, key ARTICULO and NUMERO): where and when the unit
// came in, and, once it has left, when, on which voucher and to whom. No stamps: the window
// audits its own changes with Diferencias.
class ClsNroserie final : public RegistroBase
{
public:
    ClsNroserie();
    static Esquema::Tabla Descripcion();

    bool Leer(const QString &IDArticulo, const QString &IDNumero, bool MensajeInexistente = false,
              const QString &Clausula = {});
    bool Existe(const QString &IDArticulo, const QString &IDNumero, bool MensajeExistente = false);
    // Whether the serial may be deleted: no goods-voucher item ever carried it (ITSERIE).
    bool VerificarEliminacion(const QString &IDArticulo, const QString &IDNumero,
                              bool MensajeEliminacion = false);
    bool Eliminar(const QString &IDArticulo = {}, const QString &IDNumero = {});

    QString Articulo() const { return textoDe(0); }
    void setArticulo(const QString &v) { asigno(0, v); }
    QString NUMERO() const { return textoDe(1); }
    void setNUMERO(const QString &v) { asigno(1, v); }
    QDate FECENTRADA() const { return fechaDe(2); }
    void setFECENTRADA(const QDate &v) { asigno(2, v); }
    QString COMENTRADA() const { return textoDe(3); }
    void setCOMENTRADA(const QString &v) { asigno(3, v); }
    QString Proveedor() const { return textoDe(4); }
    void setProveedor(const QString &v) { asigno(4, v); }
    QString RAZSOCPROV() const { return textoDe(5); }
    void setRAZSOCPROV(const QString &v) { asigno(5, v); }
    QDate FECSALIDA() const { return fechaDe(6); }
    void setFECSALIDA(const QDate &v) { asigno(6, v); }
    QString COMSALIDA() const { return textoDe(7); }
    void setCOMSALIDA(const QString &v) { asigno(7, v); }
    QString CLIENTE() const { return textoDe(8); }
    void setCLIENTE(const QString &v) { asigno(8, v); }
    QString RAZSOCCLI() const { return textoDe(9); }
    void setRAZSOCCLI(const QString &v) { asigno(9, v); }
    QString Deposito() const { return textoDe(10); }
    void setDeposito(const QString &v) { asigno(10, v); }
    QDate FECHAVTO() const { return fechaDe(11); }
    void setFECHAVTO(const QDate &v) { asigno(11, v); }
    QString DESPACHO() const { return textoDe(12); }
    void setDESPACHO(const QString &v) { asigno(12, v); }
    QString Partida() const { return textoDe(13); }
    void setPartida(const QString &v) { asigno(13, v); }
    QString OBSER() const { return textoDe(14); }
    void setOBSER(const QString &v) { asigno(14, v); }

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
};
