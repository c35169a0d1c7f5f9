#pragma once

#include "RutinasGeneralesRedondeo.h"

#include <QDate>
#include <QString>

class ControlDeLista;
class Recordset;

// Printing authorisations granted by the tax authority for ranges of numbers (the C.A.I. in
// Argentina, the timbrado in Paraguay, the authorisation number in Bolivia), kept in the rows
// "SI271" + kind + branch + letter + sequence of TABLAS, and what is printed from them under the
// voucher. Branch "8888" marks internal vouchers, which never carry an authorisation. Credit and
// debit notes use the invoices' authorisations under "Numeración Unica".
namespace RutinasDorsel {

// The code and expiry of the range that holds the number; true whenever the kind, branch and
// letter have authorisation rows, whether a range matched or not. With an issue date the expiry
// is checked against it, and a missing or past expiry is shown. With the flag on, only
// self-printing companies are looked up.
bool BuscoCAIComprobante(const QString &tipo, const QString &numero, const QString &letra,
                         QString &cai, QString &vencimiento, const QDate &fechaEmision,
                         bool soloAutoImpresor, const QString &pais);

// The same in authorisation rows (CLAVE, FUNCION) the caller keeps open; false only when there
// are none. The expiry is not checked.
bool BuscoCAIEnLista(const QString &tipo, const QString &numero, const QString &letra, QString &cai,
                     QString &vencimiento, Recordset &autorizaciones);

// Paraguay's timbrado of a company that does not print its own vouchers, when none is known
// yet: the range that holds the number, or without a number the last row of the form's branch.
void BuscoTimbrado(const QString &tipo, const QString &numero, const QString &letra,
                   QString &timbrado, QString &vencimiento, const QString &sucursalFormulario,
                   const QString &pais);

// Before a self-printing company issues vouchers of a branch: every kind and letter of the
// branch without an authorisation valid after the issue date asks whether to go on. 6 yes (also
// when nothing was asked), 7 no.
int ControloVencimientoCAI(const QString &sucursal, const QDate &fechaEmision, const QString &pais);

// The string printed under an invoice or note: the tax authority's 40-digit barcode in
// Argentina, the invoice control code in Bolivia; empty when the voucher carries none. An
// authorisation code given is used with its expiry instead of the authorisation rows.
QString ArmoCodigoBarrasFiscal(const QString &codigo, const QString &letra, const QString &numero,
                               const QDate &fechaEmision, const QString &cuitCliente,
                               double totalML, double cotizacion, const QString &monedaComprobante,
                               const QString &monedaImpresion, const QString &cai,
                               const QString &vencimiento, const QString &pais,
                               const RutinasGenerales::DecimalesEmpresa &decimales);
// The same with the code's expiry as a date (an electronic authorisation's), passed on day first
// as the authorisation rows keep it; an invalid date is no expiry.
QString ArmoCodigoBarrasFiscal(const QString &codigo, const QString &letra, const QString &numero,
                               const QDate &fechaEmision, const QString &cuitCliente,
                               double totalML, double cotizacion, const QString &monedaComprobante,
                               const QString &monedaImpresion, const QString &cai,
                               const QDate &vencimiento, const QString &pais,
                               const RutinasGenerales::DecimalesEmpresa &decimales);

// The fiscal kinds of the country as caption;mode letter, the second group only with the full
// list; the first entry selected.
void CargoComboTipoFiscal(ControlDeLista &combo, bool listaCompleta, const QString &pais);

} // namespace RutinasDorsel
