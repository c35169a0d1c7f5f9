#pragma once

#include "GrabacionRegistro.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class ClsRetencio;

// The withholdings register kept by hand, apart from its window: the rows listed by kind and
// supplier range, a partnership's partner checked against the supplier's composition, a new
// row numbered from the same numbering rows as the posting, and each write or delete in one
// transaction on the main connection, audited ("RT") only once committed.
namespace MantenimientoRetenciones {

inline const QString kTitulo = QStringLiteral("Retenciones");

// The where part of the register's list: the kind (none for an empty one, "Todas"), the
// supplier range with the "to" code padded to the code length, and the join with the supplier
// table; every value bound.
struct Consulta
{
    QString where;
    QVariantList valores;
};
Consulta CondicionListado(const QString &tipo, const QString &desde, const QString &hasta);

// Whether the partner belongs to the supplier: itself (share 100), or a row of its
// composition (that row's share). A partner outside it is told and refused. `participacion`
// receives the share when given.
bool ControlIntegrante(const QString &proveedor, const QString &integrante,
                       double *participacion = nullptr);
// A share above 0 and at most 100; any other is told and refused.
bool ParticipacionValida(double participacion);

// The counter slot a movement code numbers its withholdings in.
int CasillaMovimiento(const QString &codigoMovimiento);

// Writes the row: a new one (`nuevo`) first takes its number from "SI091R" + kind + `sucursal`
// and, when its certificate is empty, the next certificate of the kind, both inside the save's
// transaction, so that a refused write gives them back. Audited once committed. A refused
// write leaves the record as typed; after another workstation's change the user is told.
GrabacionRegistro::Resultado Grabo(ClsRetencio &r, bool nuevo, const QString &sucursal);

// Reads the row by its key, asks "Está seguro ..." naming the supplier, and deletes it as it
// was read in one transaction, audited once committed. False when it was not deleted.
bool Elimino(ClsRetencio &r, const QString &tipo, const QString &proveedor, const QDate &fecha,
             const QString &numero, const QString &razonSocial);

} // namespace MantenimientoRetenciones
