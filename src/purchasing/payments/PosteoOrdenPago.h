#pragma once

#include "RegistroRetenciones.h"
#include "RutinasDorselImputaciones.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class ComprobantePendiente;
struct EstadoOrdenPago;
namespace RutinasSarvel {
class RespuestasDiferencia;
}

// The posting of a definitive payment order apart from its window: the duplicate checks of its
// number, the single paid voucher it names, and one real transaction that writes the supplier
// account voucher with its applications, the withholdings register, the fund movement with the
// values it hands over, removes the print's control row and, for a conversion, the transitory
// order. The paid heads are locked first, in key order, and what the order pays is checked
// again under those locks, so that two workstations paying one voucher follow each other and
// the second finds it paid. A posting that fails leaves nothing written and the order as it
// was, with its number and certificate numbers, for the next Accept.
namespace PosteoOrdenPago {

// The certificate numbers the certificates took before the posting, by kind.
struct Certificados
{
    QString ganancias, iva, eventual, limpieza, seguridad, contribuciones;
    std::array<QString, 6> iibb;
    // Construction: by partner (0 the supplier itself) and rate element.
    std::array<std::array<QString, 2>, RegistroRetenciones::kSociosConstruccion> construccion;
    // The partners the construction numbers were taken for, as read once for the order:
    // partner p's rows are posted with `construccion[p]`, whatever the supplier's partners are
    // by the time it posts. Empty until read.
    std::optional<std::vector<RegistroRetenciones::Socio>> socios;
};

// The order as the window's header and cash tab hold it when Accept posts it.
struct OrdenAceptada
{
    QString proveedor, codMov, sucursal, numero, letra, concepto, codRetGan;
    QDate emision;
    double cotizacion = 1;
    // The party data of the order (the supplier's, or those typed for an occasional party).
    QString razonSocial, direccion, localidad, codigoPostal, cuit, numeroIB;
    QString imputacion; // the order's funds account
    QString codEfe;     // the cash-flow item
    QString partida;    // the film or text code of the installations that keep one
    QString referencia; // installation QUOR
    QString control;    // the control row the printout registered
    // The cash tab.
    double difML = 0, difME = 0, bonoNac = 0, bonoProv = 0, transfML = 0;
    double cotizacionMoneda1 = 0, cotizacionMoneda2 = 0;
    QString moneda1, moneda2;
    bool monedaDeposito = false;
    QString banco, valorTransferencia, comprobanteTransferencia;
    QDate fechaTransferencia;
    Certificados cartas;
    // Set by LeoFactura: the single paid voucher's real number and code.
    QString facturaPagada, codigoFacturaPagada;

    QString Interno() const { return sucursal + numero; }
};

// The order's imputation lines as the imputation routines take them.
RutinasDorsel::TablaImputaciones TablaDeImputacion(const EstadoOrdenPago &e);

// Whether the order's number may be used: no supplier row it would write, no voucher of that
// number and no fund movement of that key exists. Refusals are told titled `titulo`, unless
// `informo` is off (inside a transaction, to be told once it has ended).
bool VerificaDup(const OrdenAceptada &o, const EstadoOrdenPago &e, const QString &titulo,
                 bool informo = true);

// The first voucher the order pays whose head is gone or whose balance is no longer the one its
// row was loaded with (another workstation paid it meanwhile); empty when there is none. Read
// without locks, for the checks to refuse before anything is numbered; the posting checks it
// again under its locks. What the order pays may exceed the balance.
QString ComprobantePagadoPorOtro(const OrdenAceptada &o, const EstadoOrdenPago &e);
// What the user is told of such a voucher, `cuando` saying when it was paid.
QString AvisoPagadoPorOtro(const QString &cabeza, const QString &cuando);

// An order whose number was printed and that is let go unposted, recorded as annulled in the
// supplier's account so that the printed number is accounted for: its voucher row and its own
// head row, written as the posting writes an order on account but with no amounts, then
// annulled (stamped, amounts and signs 0). Nothing is written when a voucher of the order's code
// already stands under that number (another workstation posted it meanwhile). Inside the
// caller's transaction; false when a row cannot be written (told by the record class).
bool GraboOrdenAnulada(const OrdenAceptada &o);

// The real number and code of the paid voucher when the order pays exactly one with a number.
void LeoFactura(OrdenAceptada &o, const EstadoOrdenPago &e);

// The order's voucher, one CTAPRO row per voucher row (an application, or the order's own head
// for an amount on account), the exchange notes, the subledger dates, the imputation and the
// audit row, inside the caller's transaction. The voucher-data columns 3 and 4 receive each
// exchange note, whose question takes the answer given before the transaction (`respuestas`).
// False at the first failure; a voucher found without its balance leaves in `aviso` what to
// tell once the transaction has let go its rows.
bool GraboComprobanteProveedor(OrdenAceptada &o, EstadoOrdenPago &e, QString &aviso,
                               RutinasSarvel::RespuestasDiferencia &respuestas);

// The posting transaction. True when committed. `pendiente`, the row that holds the order's
// number while it is not posted, goes with the posting.
bool Posteo(OrdenAceptada &o, EstadoOrdenPago &e, const QString &titulo,
            ComprobantePendiente *pendiente = nullptr);

} // namespace PosteoOrdenPago
