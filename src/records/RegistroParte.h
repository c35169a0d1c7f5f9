#pragma once

#include "RegistroBase.h"

// A customer or a supplier (CLIENTES, PROVEEDO): keyed by its number, its name, address, tax
// condition and numbers first in the same places, and stamped when a window saves what hangs
// from it.
class RegistroParte : public RegistroBase
{
public:
    bool Leer(const QString &IDNumero = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDNumero = {}, bool MensajeExistente = false);
    // Stamps the row as changed now by the logged-in user. A party another workstation deleted
    // meanwhile takes nothing and answers false (see RutinasBaseDatos::EjecutoUnRegistro), so
    // that no child row is saved for it.
    bool ActualizarFechaUltModificacion(const QString &IDNumero = {});

    QString NUMERO() const { return textoDe(0); }
    void setNUMERO(const QString &v) { asigno(0, v); }
    QString RAZONSOC() const { return textoDe(1); }
    void setRAZONSOC(const QString &v) { asigno(1, v); }
    QString DIRECCION() const { return textoDe(2); }
    void setDIRECCION(const QString &v) { asigno(2, v); }
    QString LOCALIDAD() const { return textoDe(3); }
    void setLOCALIDAD(const QString &v) { asigno(3, v); }
    QString CODPOSTAL() const { return textoDe(4); }
    void setCODPOSTAL(const QString &v) { asigno(4, v); }
    QString PROVINCIA() const { return textoDe(5); }
    void setPROVINCIA(const QString &v) { asigno(5, v); }
    QString PAIS() const { return textoDe(6); }
    void setPAIS(const QString &v) { asigno(6, v); }
    QString IMPUESTO() const { return textoDe(7); }
    void setIMPUESTO(const QString &v) { asigno(7, v); }
    QString Cuit() const { return textoDe(8); }
    void setCuit(const QString &v) { asigno(8, v); }
    QString IGRBRT() const { return textoDe(9); }
    void setIGRBRT(const QString &v) { asigno(9, v); }

protected:
    RegistroParte(QString tabla, QString entidad, std::vector<Columna> columnas);
};
