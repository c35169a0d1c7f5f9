#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

class ClsItitems;

// The stock of an article in one deposit, dispatch and lot: units, packages and the fifteen
// sizes. A blank dispatch or lot is kept as "0".
class ClsStock final : public RegistroBase
{
public:
    ClsStock();
    static Esquema::Tabla Descripcion();

    // Applies one goods-voucher item: its sign for "A", the opposite for any other option; an
    // item of sign 0 writes nothing. Quantities change by one arithmetic update in the
    // database, so postings of several workstations to one row add up; a missing row is
    // inserted, and an insert that meets the row another workstation has just inserted becomes
    // the update. A row left with no units and no packages is deleted. False after the class's
    // message when a statement fails.
    bool ActualizarStock(const QString &opcion, const ClsItitems &item, qint16 decimales);

    // The key of the row an item moves: dispatch and lot trimmed, blank ones as "0".
    static QStringList ClaveDe(const ClsItitems &item);
};
