#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// One item of a goods voucher: what every document that moves goods writes per article, and
// what the stock and cost postings read of it and write back onto it.
class ClsItitems final : public RegistroBase
{
public:
    ClsItitems();
    static Esquema::Tabla Descripcion();

    QDate FECEMISION() const { return fechaDe(0); }
    void setFECEMISION(const QDate &v) { asigno(0, v); }
    QString CODMOV() const { return textoDe(1); }
    void setCODMOV(const QString &v) { asigno(1, v); }
    QString NROCOMP() const { return textoDe(2); }
    void setNROCOMP(const QString &v) { asigno(2, v); }
    QString LETRA() const { return textoDe(3); }
    void setLETRA(const QString &v) { asigno(3, v); }
    QString ITEM() const { return textoDe(4); }
    void setITEM(const QString &v) { asigno(4, v); }
    QString ARTICULO() const { return textoDe(5); }
    void setARTICULO(const QString &v) { asigno(5, v); }
    QString DESCART() const { return textoDe(6); }
    void setDESCART(const QString &v) { asigno(6, v); }
    QString REGISTRO() const { return textoDe(7); }
    void setREGISTRO(const QString &v) { asigno(7, v); }
    QString DESPACHO() const { return textoDe(8); }
    void setDESPACHO(const QString &v) { asigno(8, v); }
    QString PARTIDA() const { return textoDe(9); }
    void setPARTIDA(const QString &v) { asigno(9, v); }
    int SIGNO() const { return static_cast<int>(numeroDe(10)); }
    void setSIGNO(int v) { asigno(10, v); }
    QString ES() const { return textoDe(11); }
    // "E" makes the item an entry (sign +1) and "S" an exit (sign -1); other values leave the
    // sign as it is.
    void setES(const QString &v);
    double UNIDADES() const { return numeroDe(12); }
    void setUNIDADES(double v) { asigno(12, v); }
    double PIEZAS() const { return numeroDe(13); }
    void setPIEZAS(double v) { asigno(13, v); }
    double BULTOS() const { return numeroDe(14); }
    void setBULTOS(double v) { asigno(14, v); }
    // The quantity of size 0 to 14.
    double CANTALLE(int talle) const { return numeroDe(kPrimerTalle + talle); }
    void setCANTALLE(int talle, double v) { asigno(kPrimerTalle + talle, v); }

    // The amounts and costs, local (ML) and foreign (ME) currency, by column name.
    double Importe(const QString &columna) const { return Propiedad(columna).toDouble(); }
    void setImporte(const QString &columna, double v) { setPropiedad(columna, v); }

    bool Leer(const QDate &IDFecha, const QString &IDCodMov, const QString &IDNroComp,
              const QString &IDLetra, const QString &IDItem, bool MensajeInexistente = false);

private:
    static constexpr int kPrimerTalle = 15;
};
