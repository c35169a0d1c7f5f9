#pragma once

#include "GrabacionComprobante.h"
#include "ImpresionFiscalFactura.h"

#include <QDate>
#include <QString>

#include <functional>

// Cancel on the wholesale and the counter invoice windows, apart from their widgets: what a click
// does by what the window shows, another user's password when cancelling is barred, the annulment
// of a voucher left open on the fiscal printer with the record of the number it consumed, and the
// trace and event mail of an entry that reached a total. The window then resets itself for the next
// voucher, as it does after every confirmation.
namespace SesionFacturacion {

// What a click on Cancel does.
enum class AccionCancelar {
    Ninguna,       // the header is being accepted, or the window is disabled
    VacioCliente,  // the quick customer search is open: the customer box is emptied, nothing else
    CierroVentana, // no customer typed
    Cancelo        // the voucher in hand is cancelled
};
AccionCancelar QueHaceCancelar(bool procesando, bool ventanaHabilitada, bool busquedaVisible,
                               const QString &cliente);

// What the cancel asks of the windows it cannot open itself.
struct ServiciosCancelacion
{
    // Another user's password for the barred operation (the password prompt in mode "C" for
    // the wholesale area "MA"): true when one was accepted. Empty: refused.
    std::function<bool()> autorizo;
    // The authorisation-code dialog on the shared parameters (side "C", the kind, letter and
    // fiscal kind given, an empty code and the expiry given): `cai` and `vencimiento` take what
    // it answers. Empty: they keep what they were handed.
    std::function<void(const QString &tipo, const QString &letra, const QString &fiscal,
                       QString &cai, QDate &vencimiento)>
        pidoCai;
};

// Whether the cancel goes on: with items entered and the user barred from "Cancelar
// Comprobante" (position 33 of the options of area "FC", 19 of the counter's "FM"), and in
// wholesale a voucher code that prints, only when another user's password is accepted. False
// leaves the entry as it was.
bool AutorizoCancelacion(const DatosPosteo &datos, const ServiciosCancelacion &servicios);

// What the cancel did.
struct ResultadoCancelacion
{
    bool anulado = false;      // the printer annulled an open voucher or delivery note
    bool registrado = false;   // the voucher's number was recorded in the customer's account
    bool sigueAbierto = false; // the printer refused the annulment: the voucher is still open
    QString numeroControl;     // the control row of the trace; empty when none was written
};

// The cancel once authorised. With a fiscal printer at this workstation and a voucher code
// that prints: an open voucher is annulled on the printer and, when the printer reports the
// number it consumed, the voucher takes that number, its amounts become 0, its authorisation
// code is asked where the rules call for one, it is recorded in the customer's account (in one
// transaction, whose failure stops nothing else), the numbering row rises to it and, with
// installation "ZIRM", the mall file takes it; an annulled delivery note of installation
// "HOLV" records nothing. With nothing open the buffers are emptied. Then, for an entry that
// reached a total, the control row "Facturacion Mayorista Cancelar" (at the counter
// "Facturacion Mostrador Cancelar") and the event mail
// "4010116". Nothing stays noted as open on the printer, unless the printer refused the
// annulment: then the cancel stops there, with neither trace nor mail, and the voucher stays
// noted as open for the next Cancel to annul.
ResultadoCancelacion CanceloComprobante(DatosPosteo &datos, BuffersFiscales &buffers,
                                        const ImpresoraFiscal &impresora,
                                        const ServiciosCancelacion &servicios);

} // namespace SesionFacturacion
