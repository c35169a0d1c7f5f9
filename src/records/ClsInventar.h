#pragma once

#include "Esquema.h"
#include "FilaDeposito.h"

// The count of one article in one deposit, dispatch and lot (INVENTAR): the day it was taken and
// the units and packages found, per size where the installation keeps sizes (the connection's
// Talle), in which case the units are the sum of the sizes and the packages 0. At most one count
// per key: a later count replaces the date and quantities of the earlier one. No stamps: the
// count window audits its own changes with Diferencias.
class ClsInventar final : public FilaDeposito
{
public:
    ClsInventar();
    static Esquema::Tabla Descripcion();

    bool Leer(const QString &IDArticulo, const QString &IDDeposito, const QString &IDDespacho,
              const QString &IDPartida, bool MensajeInexistente = false,
              const QString &Clausula = {});
    bool Eliminar(const QString &IDArticulo = {}, const QString &IDDeposito = {},
                  const QString &IDDespacho = {}, const QString &IDPartida = {});

    QDate Fecha() const { return fechaDe(4); }
    void setFecha(const QDate &v) { asigno(4, v); }
    double Stock() const { return numeroDe(5); }
    void setStock(double v) { asigno(5, v); }
    double BULTOS() const { return numeroDe(6); }
    void setBULTOS(double v) { asigno(6, v); }
    // Size 0 to 14.
    double STKTALLE(int indice) const { return numeroDe(7 + indice); }
    void setSTKTALLE(int indice, double v) { asigno(7 + indice, v); }
};
