#pragma once

#include "Esquema.h"
#include "RegistroOrdenImportacion.h"

// The expense concepts of an import order version (table OIGASTOS), one row per concept "01"
// to "40" with its amounts in each currency and how it is spread over the items.
class ClsOigastos final : public LineaOrdenImportacion
{
public:
    ClsOigastos();
    static Esquema::Tabla Descripcion();

    QString DESCRIPCION() const { return textoDe(4); }
    void setDESCRIPCION(const QString &v) { asigno(4, v); }
    QString ATRIBUTO() const { return textoDe(5); }
    void setATRIBUTO(const QString &v) { asigno(5, v); }
    float PORCENTAJE() const { return valor(6).toFloat(); }
    void setPORCENTAJE(float v) { asigno(6, v); }
    double CALCULADOML() const { return numeroDe(7); }
    void setCALCULADOML(double v) { asigno(7, v); }
    double ADICIONALML() const { return numeroDe(8); }
    void setADICIONALML(double v) { asigno(8, v); }
    double TOTALML() const { return numeroDe(9); }
    void setTOTALML(double v) { asigno(9, v); }
    double CALCULADOME() const { return numeroDe(10); }
    void setCALCULADOME(double v) { asigno(10, v); }
    double ADICIONALME() const { return numeroDe(11); }
    void setADICIONALME(double v) { asigno(11, v); }
    double TOTALME() const { return numeroDe(12); }
    void setTOTALME(double v) { asigno(12, v); }
    QString OBSERVACIONES() const { return textoDe(13); }
    void setOBSERVACIONES(const QString &v) { asigno(13, v); }
    QString DISTRIBUIBLE() const { return textoDe(14); }
    void setDISTRIBUIBLE(const QString &v) { asigno(14, v); }
};
