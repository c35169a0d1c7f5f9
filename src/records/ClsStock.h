#pragma once

#include "Esquema.h"
#include "FilaDeposito.h"

class ClsItitems;

// The stock of an article in one deposit, dispatch and lot: units, packages and, where the
// installation keeps quantities per size (the connection's Talle), the fifteen sizes. A blank
// dispatch or lot is kept as "0". Rows are only created, changed and deleted by ActualizarStock.
class ClsStock final : public FilaDeposito
{
public:
    ClsStock();
    static Esquema::Tabla Descripcion();

    bool Leer(const QString &IDArticulo, const QString &IDDeposito, const QString &IDDespacho,
              const QString &IDPartida, bool MensajeInexistente = false,
              const QString &Sentencia = {});

    // Applies one goods-voucher item: its sign for "A", the opposite for any other option; an
    // item of sign 0 writes nothing. Quantities change by one arithmetic update in the
    // database, so postings of several workstations to one row add up; a missing row is
    // inserted with the quantities as they are, and an insert that meets the row another
    // workstation has just inserted becomes the update. A row left with nothing (no units, no
    // packages and, with sizes, nothing in any size) is deleted. False after the class's
    // message when a statement fails.
    bool ActualizarStock(const QString &opcion, const ClsItitems &item, qint16 decimales);

    // The key of the row an item moves: dispatch and lot trimmed, blank ones as "0".
    static QStringList ClaveDe(const ClsItitems &item);

    double UNIDADES() const { return numeroDe(4); }
    void setUNIDADES(double v) { asigno(4, v); }
    double BULTOS() const { return numeroDe(5); }
    void setBULTOS(double v) { asigno(5, v); }
    // Size 0 to 14.
    double Talle(int indice) const { return numeroDe(6 + indice); }
    void setTalle(int indice, double v) { asigno(6 + indice, v); }
};
