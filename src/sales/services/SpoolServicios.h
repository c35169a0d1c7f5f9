#pragma once

#include "RegistroSpool.h"

#include <QString>
#include <QStringList>

namespace CorridaComprobante {
class Documento;
}

// The print spool of the service vouchers that a run posts without printing: "SERFAC.TXT" in
// the company folder, one record a printed line (a key of 32 characters, a comma, the line with
// its font markers), Windows-1252 with CR LF, printed later by the spool printing. Each voucher
// spooled is recorded with its printed mark in the company table SERFACIMP, so that a run does
// not replace a spool whose vouchers are not all printed yet, and a printing does not number a
// voucher twice.
namespace SpoolServicios {

inline const QString kArchivo = QStringLiteral("SERFAC.TXT");
inline const QString kTabla = QStringLiteral("SERFACIMP");

// The spool's path: the company folder's.
QString Ruta();

using RegistroSpool::Clave;

// The records of every copy the voucher prints on paper, in the order of its copy rows, each
// copy as many times as the customer's and the row's copies ask, its counter from 0.
QStringList Registros(const Clave &clave, CorridaComprobante::Documento &documento);

// The table of the vouchers spooled, registered with the company tables.
void RegistroTablas();

// The spool made ready for a run that writes it: refused (told, naming how many) while a voucher
// spooled before is not printed, else emptied; false when it cannot be, told.
bool Empiezo(const QString &titulo);
// The voucher's row, unprinted, written inside its posting.
bool Anoto(const Clave &clave, const QString &cuenta, const QString &titulo);
// The voucher's records added to the spool once it is posted; false when they could not be
// written, told.
bool Agrego(const QStringList &registros, const QString &titulo);
// The row of a voucher whose records could not be added taken away, so that it does not keep
// the next runs from spooling; the user told which voucher to print again by hand.
void Olvido(const Clave &clave, const QString &titulo);

} // namespace SpoolServicios
