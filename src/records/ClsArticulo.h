#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// An article of the master: what the stock and cost postings, the availability control and the
// files after a voucher read of it, and the costs and last purchase they write back.
class ClsArticulo final : public RegistroBase
{
public:
    ClsArticulo();
    static Esquema::Tabla Descripcion();

    QString NUMERO() const { return textoDe(0); }
    void setNUMERO(const QString &v) { asigno(0, v); }
    QString DESCRIP() const { return textoDe(1); }
    QString INVENTARIO() const { return textoDe(2); }
    QString KIT() const { return textoDe(3); }
    double STKMINIMO() const { return numeroDe(4); }
    double PPPML() const { return numeroDe(5); }
    void setPPPML(double v) { asigno(5, v); }
    double PPPME() const { return numeroDe(6); }
    void setPPPME(double v) { asigno(6, v); }
    QString INTERNOFIJO() const { return textoDe(7); }
    double INTERNOVALOR() const { return numeroDe(8); }
    void setINTERNOVALOR(double v) { asigno(8, v); }
    QString DESPACHO() const { return textoDe(9); }
    QString PARTIDA() const { return textoDe(10); }
    QString NROSERIE() const { return textoDe(11); }
    QString ORIGEN() const { return textoDe(12); }
    QDate FECPPBATCH() const { return fechaDe(13); }
    QString MARCA() const { return textoDe(14); }
    QString MODIFDESCR() const { return textoDe(15); }
    QString DOBLEMED() const { return textoDe(16); }
    QString NOMMERCOSUR() const { return textoDe(17); }
    QDate FECULTCPA() const { return fechaDe(18); }
    void setFECULTCPA(const QDate &v) { asigno(18, v); }
    double CANTULTCPA() const { return numeroDe(19); }
    void setCANTULTCPA(double v) { asigno(19, v); }
    double PRULTCPAML() const { return numeroDe(20); }
    void setPRULTCPAML(double v) { asigno(20, v); }
    double PRULTCPAME() const { return numeroDe(21); }
    void setPRULTCPAME(double v) { asigno(21, v); }
    QString FACTURABLE() const { return textoDe(22); }

    bool Leer(const QString &IDArticulo = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    // Reads the article again inside the caller's transaction, holding its row until the
    // transaction ends (PostgreSQL locks it; SQLite's transaction already holds the database),
    // so that no other workstation changes its costs between this read and the write that
    // follows.
    bool LeerBloqueando(const QString &IDArticulo);
};
