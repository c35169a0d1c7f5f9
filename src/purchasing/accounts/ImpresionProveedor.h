#pragma once

#include <QString>
#include <QStringList>

// The printing of a supplier voucher apart from its window: the voucher on the copies its
// print format defines, each on its own logical printer, through the print-format engine; and
// the 79-column sheet of its imputation entry. "Impresión Correcta ?" answered No prints every
// copy of the voucher again. A voucher printed is already saved: an output that cannot be
// opened, or is cancelled, only ends the printing.
namespace CtaCteProveedores {

struct AsientoProveedor;
struct ComprobanteProveedor;
class ImportesProveedor;

// The legend's lines as the voucher prints them: split at its line breaks, right-trimmed, up to
// 100.
QStringList LineasLeyenda(const QString &concepto);

// The voucher on each copy row of its kind and print format. Nothing without a format or copy
// rows; a modification ("M") or a reprint ("7") asks first whether to print again.
void Impresion(const ComprobanteProveedor &c, const ImportesProveedor &importes,
               const QString &titulo);

// How a sheet printed for another document departs from a voucher's own: a goods reception
// prints on the copy rows of its fixed format, names a copy without a name by its movement
// code's description and asks first whether to print it at all.
struct OpcionesHoja
{
    QString formato;     // empty: the voucher type's
    QString descripcion; // the name of a copy row without one
    bool preguntoImpresion = false;
    // The goods reception's head: its numbers one column further right, and the income-tax
    // line installation ZOBE's alone, with the supplier's regime code in place of the
    // voucher's regime.
    bool cabezaRecepcion = false;
};

// The imputation entry sheet on the copy rows of kind "IM" of the print format, carried over
// from page to page with a "TRANSPORTE" line; the same conditions as the voucher.
void AsientoImprime(const ComprobanteProveedor &c, const ImportesProveedor &importes,
                    const AsientoProveedor &asiento, const QString &titulo,
                    const OpcionesHoja &opciones = {});

// Whether a voucher of the type prints anything: a print format with copy rows for the voucher,
// or for its entry sheet when its type posts the entry.
bool SeImprime(const TipoComprobante &tipo);

// Whether a new voucher about to take its number may take it: false, told, when its type prints
// with a format that has no copy rows for the voucher (nor for an entry sheet its type posts),
// so that it would be numbered with nothing printed.
bool NumeraConCopias(const ComprobanteProveedor &c, const QString &titulo);

// What a voucher saved or reprinted prints: its entry sheet first when its type posts the entry
// ("P"), then the voucher.
void ImprimoComprobante(const ComprobanteProveedor &c, const ImportesProveedor &importes,
                        const AsientoProveedor &asiento, const QString &titulo);

} // namespace CtaCteProveedores
