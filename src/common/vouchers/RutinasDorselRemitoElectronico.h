#pragma once

#include <QDate>
#include <QString>

namespace RutinasDorsel {

// The provincial transport-document file of a committed voucher that takes goods out of a
// deposit of the province of Buenos Aires to a destination there, written into the folder the
// electronic-voucher settings name, one file per voucher, in Windows-1252 with CR LF. True when
// the file was written or the voucher needs none; false when its customer is missing or the
// file could not be written (each told by a message).
bool GeneroRemitoElectronico(const QDate &emision, const QString &codigo, const QString &numero,
                             const QString &letra);

} // namespace RutinasDorsel
