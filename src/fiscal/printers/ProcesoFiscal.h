#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct RegistroListado;

namespace FISCAL {

// The one entry through which a fiscal printer is driven: one operation ("S" prepare, "O" open
// the voucher, "I" one item, "A" totals and close, "C" cancel, "P" release the port, "L" a
// logo line, "B" erase the logo, "M" maximum copies) on the printer the record names, with the
// caller's arrays (totals, item values, texts, voucher data; they are grown to 71, 31, 71 and 11
// slots when shorter). The driver shows its own messages and logs every status error; the
// result tells whether the operation ran to its end. The port's state lives in the record.
bool ProcesoImpresoraFiscal(const QString &operacion, QList<double> &totales,
                            QList<double> &valores, QStringList &textos, QStringList &datos,
                            bool &resultado, RegistroListado &r);

} // namespace FISCAL
