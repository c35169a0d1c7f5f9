#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// A customs dispatch and lot of an article, with where and when it came in. A blank dispatch or
// lot is kept, and looked up, read and deleted, as "000000000000".
class ClsDespacho final : public RegistroBase
{
public:
    ClsDespacho();
    static Esquema::Tabla Descripcion();

    static constexpr const char *kSinDato = "000000000000";

    void setClave(const QString &articulo, const QString &despacho, const QString &partida);

    QString Articulo() const { return textoDe(0); }
    void setArticulo(const QString &v) { asigno(0, v); }
    QString DESPACHO() const { return textoDe(1); }
    void setDESPACHO(const QString &v) { asigno(1, v); }
    QString Partida() const { return textoDe(2); }
    void setPartida(const QString &v) { asigno(2, v); }
    QString Origen() const { return textoDe(3); }
    void setOrigen(const QString &v) { asigno(3, v); }
    QString ADUANA() const { return textoDe(4); }
    void setADUANA(const QString &v) { asigno(4, v); }
    QString EMBARQUE() const { return textoDe(5); }
    void setEMBARQUE(const QString &v) { asigno(5, v); }
    QDate FECHAVTO() const { return fechaDe(6); }
    void setFECHAVTO(const QDate &v) { asigno(6, v); }
    QDate FECENTRADA() const { return fechaDe(7); }
    void setFECENTRADA(const QDate &v) { asigno(7, v); }
    QString COMENTRADA() const { return textoDe(8); }
    void setCOMENTRADA(const QString &v) { asigno(8, v); }
    QString Proveedor() const { return textoDe(9); }
    void setProveedor(const QString &v) { asigno(9, v); }
    QString RAZSOCPROV() const { return textoDe(10); }
    void setRAZSOCPROV(const QString &v) { asigno(10, v); }
    QString OBSER() const { return textoDe(11); }
    void setOBSER(const QString &v) { asigno(11, v); }
    QDate FECHADESP() const { return fechaDe(12); }
    void setFECHADESP(const QDate &v) { asigno(12, v); }
    QString ANIODESP() const { return textoDe(13); }
    void setANIODESP(const QString &v) { asigno(13, v); }
    QString FILLER() const { return textoDe(14); }
    void setFILLER(const QString &v) { asigno(14, v); }

    bool Existe(const QString &IDArticulo, const QString &IDDespacho, const QString &IDPartida,
                bool MensajeExistente = false);
    bool Leer(const QString &IDArticulo, const QString &IDDespacho, const QString &IDPartida,
              bool MensajeInexistente = false, const QString &poClausula = {});
    // An insert first gives a blank dispatch or lot its "000000000000", which the record keeps.
    bool Grabar(const QString &opcion, const QString &poClausula = {});
    // Whether no goods-voucher item names the dispatch and lot (stock rows and serial numbers
    // do not keep it from being deleted); with the message, the refusal is shown.
    bool VerificarEliminacion(const QString &IDArticulo, const QString &IDDespacho,
                              const QString &IDPartida, bool Mensaje = false);
    // Deletes the row as it stands; the caller checks VerificarEliminacion first.
    bool Eliminar(const QString &IDArticulo, const QString &IDDespacho, const QString &IDPartida);

protected:
    QString TextoDeClave(const QStringList &claves) const override;

private:
    QStringList clave(const QString &articulo, const QString &despacho,
                      const QString &partida) const;
};
