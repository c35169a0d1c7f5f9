#pragma once

#include "SeguimientoCierre.h"

#include <QDate>
#include <QString>

// Fund movements carried between company databases through the transfer file of 440-byte
// records: the export writes a period's lines with their headers; the import checks the file
// (asking before it creates missing accounts or passes over movements that exist) and then
// writes every new movement, its lines and the accounts they need in one transaction.
namespace Cierres {

// What the closings window hands both runs.
struct ParametrosTransferencia
{
    QDate desde, hasta;
    QString archivo;  // the file's name (export) or path (import), without ".DAT"
    QString sucursal; // the branch filter; blank takes every branch
    // The export's movement range: code, branch and number from and to; blank ends are open.
    QString codigoDesde, casaDesde, numeroDesde;
    QString codigoHasta, casaHasta, numeroHasta;
    // The import takes only lines dated within the funds entry period (a user barred from
    // entering outside it).
    bool soloPeriodoFondos = false;
};

// The new movements one import takes at most.
inline constexpr int kTopeMovimientos = 10000;

// The export into the company folder; the file is put in place only when the run ends well.
// True when it did; false when it stopped (told, or asked by the user).
bool ExportoMovimientos(const ParametrosTransferencia &p, const Seguimiento &s);

// The import of the file; true when it ended well, false when it stopped: nothing of the
// import pass is left then.
bool ImportoMovimientos(const ParametrosTransferencia &p, const Seguimiento &s);

} // namespace Cierres
