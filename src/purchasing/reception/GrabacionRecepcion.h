#pragma once

#include "ComprobantePendiente.h"
#include "ModificacionesServicioWeb.h"
#include "PosteoDocumento.h"
#include "PosteoProveedor.h"
#include "SesionRecepcion.h"

#include <QString>

// The posting of a goods reception: in one real transaction of the posting frame, the goods
// voucher with its items, the purchase order's received quantities (its rows held in key order
// before the first write, the order read again under them), the stock and costs, the serial
// numbers, what installation GISP is told, the audit row and the supplier's voucher. All of it
// or nothing; a posting that fails leaves the session as it was, to be confirmed again.
namespace Recepcion {

// The supplier-account numbers of the voucher a reception records (branch 4 + number 8 each).
struct NumerosCtaCte
{
    QString propio;       // the supplier's number, or the reception's own when it has none
    QString cabeza;       // the head: the own number, or the voucher applied to
    QString codigoCabeza; // the movement code, or the applied voucher's code
    QString aplicado;     // "000000000000", or the own number
    QString codigoAplicado;
};
NumerosCtaCte ArmoNumerosCtaCte(const Cabecera &c);

// The writers, in their order, inside the caller's transaction, on the session given (a copy:
// the posting changes its decimals and converts its items). False at the first failure, told.
bool GraboRecepcion(SesionRecepcion &copia, const QString &titulo);
// The order row the row received (or, for a row added by hand, the first still open row of its
// article) given the row's quantities; a row of the order that is gone or has changed article
// refuses. False at a failure, told.
bool ActualizoItemOrden(const SesionRecepcion &s, const FilaRecepcion &fila, const QString &titulo);
// Installations KOFN and BOTP: what a reception without order receives spread over the
// supplier's open order rows of the article, in supplier, number and item order.
bool DistribuyoRecepcion(const SesionRecepcion &s, const FilaRecepcion &fila,
                         const QString &titulo);
// The supplier voucher the reception records, as the supplier movements write and print it.
CtaCteProveedores::ComprobanteProveedor ComprobanteDe(const SesionRecepcion &s);
// The supplier's voucher, its rates, perceptions and last purchase, inside the transaction,
// from the items' amounts in both currencies and their rate lines.
bool GraboCtaCte(const SesionRecepcion &s, const SesionFacturacion::AcumuladosComprobante &a,
                 const ArregloLineas &tasasML, const ArregloLineas &tasasME);

// The rows' items and serials as installation GISP's web service takes a reception.
Modificaciones::ItemsServicioWeb ItemsServicio(const SesionRecepcion &s);

// The pending row that keeps the reception from its number to its posting.
ComprobantePendiente::Datos Pendiente(const SesionRecepcion &s, const QString &estado);
// The posting through the frame: the articles the reception names held first, every attempt
// made on a fresh copy of the session.
PosteoDocumento::Posteo PosteoDe(const SesionRecepcion &s, const QString &titulo);
PosteoDocumento::Fin Registro(const SesionRecepcion &s, ComprobantePendiente *pendiente,
                              const QString &titulo);
// The receptions whose workstation left them numbered and not posted, posted as they were
// left; how many were posted.
int ReanudoPendientes(const QString &titulo);

} // namespace Recepcion
