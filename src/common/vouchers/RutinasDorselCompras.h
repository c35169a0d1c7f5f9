#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What printed purchase orders and receptions show of the requisition an order item came from:
// who asked, who buys, who approved, its accounting allocation.
namespace RutinasDorsel {

// The full name of a user of the company's users file, which a higher folder reads: it installs
// the reader at start. With none installed every name reads empty.
using LectorNombreUsuario = std::function<QString(const QString &usuario)>;
void InstaloNombresUsuarios(LectorNombreUsuario lector);

// Text slots 29 to 36 of the print labels of the order item: the requisition's sector and buyer,
// the three approvers and their names. The labels grow to hold them; slots whose rows are
// missing stay as they were.
void CargoAprobadoresOrden(QStringList &etiquetas, const QString &proveedor, const QString &numero,
                           const QString &item);
// Text slots 44 to 47, 49, 51 to 56 and 57 onward: the requisition item, its sector, its
// account, cost centre and business area with their names, and the lines of the additional
// description.
void CargoDatosRequerimiento(QStringList &etiquetas, const QString &proveedor,
                             const QString &numero, const QString &item);
// The requisition item's allocation: with an account, all three become the item's (empty ones
// included); a cost centre or business area of the item replaces the one given in any case.
void LeoImputacionRequerimiento(QString &cuenta, QString &centro, QString &area,
                                const QString &departamento, const QString &numero,
                                const QString &item);

} // namespace RutinasDorsel
