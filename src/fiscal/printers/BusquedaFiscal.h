#pragma once

#include <QString>

struct RegistroListado;

// Whether this workstation has a fiscal printer and which kind, whether a voucher's copies go
// to it, and the fiscal error log.
namespace FISCAL {

// The first enabled fiscal logical printer in code order: true when there is one, with the
// slip and credit-note flags (ImpresoraFiscal.h) set by its model. Installed as the finder
// that the opening of a company and the printers window run.
bool BuscadorImpresoraFiscal();

// Before a voucher is printed fiscally: the copy rows of the voucher kind and print code agree
// with this workstation's fiscal printer, which is then loaded into the record with the copies
// of the row. An empty print code has nothing to check. False (with the message) when the
// copies name a fiscal printer this workstation lacks, or none when it has one.
bool ControloCopiasFiscal(const QString &tipo, const QString &impresion, const QString &letra,
                          RegistroListado &r);

// Appends one fiscal error to the company's error log; a log that cannot be written loses
// the entry without a message.
void GraboErrorFiscal(const QString &operacion, const QString &paquete, const QString &respuesta,
                      const QString &descripcion, const RegistroListado &r);

} // namespace FISCAL
