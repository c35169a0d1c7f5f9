#pragma once

#include <QDate>
#include <QString>

class ClsArticulo;

// The last-sale dates stamped after a sales or purchase voucher is posted, and the
// average-cost date control that item dialogs run before accepting an item.
namespace RutinasDorsel {

// Invoices ("FC", "TQ", "FO") stamp the article's last sale; a date never moves backwards.
bool ActualizoUltVentaArticulo(const QString &codigo, const QString &articulo, const QDate &fecha);
// Kind "C": invoices stamp the customer and, when it differs, the second customer; kind "P":
// purchase vouchers ("FP", "RF") stamp the supplier. Any other kind or code does nothing.
bool ActualizoUltVentaCliProv(const QString &tipo, const QString &codigo, const QString &parte,
                              const QString &segundoCliente, const QDate &fecha);

// Whether an item of the article may be dated so: after the article's average-cost closing, and
// with strict control, not before any movement of the article already recorded.
bool ControloFechaPPP(const ClsArticulo &articulo, const QDate &emision);

} // namespace RutinasDorsel
