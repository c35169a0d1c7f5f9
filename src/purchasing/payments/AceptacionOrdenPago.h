#pragma once

#include "ComprobantePendiente.h"
#include "ImpresionOrdenPago.h"
#include "NumeracionSugerida.h"
#include "PosteoOrdenPago.h"
#include "RegistroListado.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ClsOpcabeza;
class ClsProveedo;
struct DatosOcasional;
struct EstadoOrdenPago;

// "&Aceptar" of the payment-order window apart from its widgets. A transitory order is numbered
// and saved; a definitive one is checked in its order, numbered, checked for a number already
// used, printed with its certificates (whose numbers are all taken before the first prints)
// and then posted in one transaction, the payment advice and the certificates' PDF files mailed
// only after the commit. A definitive posting that rolls back keeps the order with its
// number and certificate numbers: the user is told that what was printed is void, and the next
// Accept posts the same order under the same numbers, taking none. From its number to its
// posting a definitive order is held by a pending row of its own, written in the one short
// transaction that takes the order's number and its certificates' numbers, so that an order let
// go (by Cancel, by closing the window or by a crash) never leaves a number unaccounted for: one
// not yet printed gives them back; one printed keeps them issued, void.
namespace AceptacionOrdenPago {

// What the order-number dialog hands back: branch, number and the certificate copies, one digit
// per kind (income tax, VAT, the S.U.S.S. family, -, jurisdictions 1 to 6). A definitive
// order's number is only chosen: `eleccion` is what taking it raises, in the transaction that
// writes the row holding it (an empty key raises nothing).
struct NumeroElegido
{
    QString sucursal, numero, copias;
    NumeracionSugerida::Eleccion eleccion = {};
};

// What the acceptance asks or hands to others; the window fills them (a test, its own). An
// empty one asks nothing.
struct Servicios
{
    // The number dialog for the numbering code ("PT" or "OP"); nothing when cancelled.
    std::function<std::optional<NumeroElegido>(const QString &codigo)> PidoNumero;
    // The occasional-party dialog (context "P").
    std::function<void(DatosOcasional &)> PidoDatosOcasional;
    // Installation QUOR: the reference typed, asked until one is given.
    std::function<QString()> PidoReferencia;
    // The order's printout, which registers its control row in the order; empty: the
    // movement code's print format (ImpresionOrdenPago::Listado).
    std::function<void(PosteoOrdenPago::OrdenAceptada &)> Imprimo;
    // What the printout takes from the window, asked at each print.
    std::function<ImpresionOrdenPago::TextosVentana()> TextosImpresion;
    // The output of the certificates, chosen once for the order when some copy is to print.
    std::function<RegistroListado()> SalidaCertificados;
    // The payment advice, after the commit.
    std::function<void(const PosteoOrdenPago::OrdenAceptada &)> Aviso;
};

// Where a refused check sends the user: the tab, the control and, on the vouchers grid, the row.
struct Parada
{
    int ficha = -1;
    QString foco;
    int fila = -1;
    bool operator==(const Parada &) const = default;
};

enum class Fin {
    Detenido,   // a check, a question or the number stopped it: nothing was taken or written
    Registrado, // saved: the window clears itself
    Retenido,   // numbered and printed, the posting rolled back: the order stays for a retry
    Releer      // another workstation changed the transitory order being modified and the
                // user asked to read it again: nothing was written, what was typed is dropped
};

// What a transfer without its value code is refused with, and where such codes are defined.
QString FaltaValorTransferencia();

class Aceptacion final
{
public:
    explicit Aceptacion(Servicios servicios);

    // The save of the window's mode: "N", "M" transitory, "C", "7" definitive. `leida` is the
    // transitory order as loaded (modes "M" and "C"), `proveedor` the supplier as read.
    Fin Acepto(PosteoOrdenPago::OrdenAceptada &o, EstadoOrdenPago &e, ClsOpcabeza &leida,
               const ClsProveedo &proveedor, const QString &titulo);

    // Whether an order is held numbered after a rolled-back posting.
    bool Retenida() const { return m_retenida; }
    // Lets the order held go (the user cancelled it, the window closes): its pending row is
    // deleted and its number given back unless something was printed under it.
    void Suelto(const QString &titulo);

    // The definitive orders that windows of this computer now gone held and never posted,
    // let go as `Suelto` lets them go; the user is told of each printed one that it is void.
    static void SueltoHuerfanas(const QString &titulo);
    const Parada &Detencion() const { return m_parada; }

    // The checks of a definitive order before it is numbered, in their order; the first that
    // refuses has said why (when it has something to say) and leaves where to go in Detencion.
    bool Controlo(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                  const QString &titulo);

private:
    Fin transitoria(PosteoOrdenPago::OrdenAceptada &o, EstadoOrdenPago &e, ClsOpcabeza &leida,
                    const ClsProveedo &proveedor, const QString &titulo);
    Fin definitiva(PosteoOrdenPago::OrdenAceptada &o, EstadoOrdenPago &e, ClsOpcabeza &leida,
                   const ClsProveedo &proveedor, const QString &titulo);
    bool asientoCheck(const EstadoOrdenPago &e, const QString &titulo);
    void imprimo(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                 const ClsProveedo &proveedor, const QString &titulo);
    bool detengo(int ficha, const char *foco, int fila = -1);
    // What taking a new order's number came to.
    enum class Numeracion {
        Tomado,   // the counter raised and what holds the number written, committed
        Detenido, // cancelled, or the number already used (told): nothing taken
        Fallido   // a statement failed (reported): nothing taken, the choice kept
    };
    // A new order's number, chosen in the dialog for `codigo` (or the choice kept from a failed
    // attempt of the same code), taken in one short transaction with what holds it: `usado`
    // refuses silently a number already used, told by `avisoUsado` once the transaction has
    // ended; `escribo` writes what holds the number. Another workstation's raise meanwhile is
    // told and the dialog asked again.
    Numeracion numeroNuevo(const QString &codigo, PosteoOrdenPago::OrdenAceptada &o,
                           const std::function<bool()> &usado,
                           const std::function<void()> &avisoUsado,
                           const std::function<bool()> &escribo);
    // The definitive order's number, its certificates' numbers and the pending row that holds
    // them ("N": numbered) taken in one transaction; false when nothing was taken (told).
    bool numero(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e, const QString &titulo);
    // What the pending row holds of the order in the state given, with the certificate numbers
    // as its session text.
    ComprobantePendiente::Datos datosPendiente(const PosteoOrdenPago::OrdenAceptada &o,
                                               const EstadoOrdenPago &e, const QString &estado,
                                               const QByteArray &cartas) const;
    // The pending row rewritten ("I": printing begun, or the control row noted) in its own
    // transaction.
    bool retengo(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                 const QString &estado, const QString &titulo);

    Servicios m_servicios;
    Parada m_parada;
    bool m_retenida = false;
    QString m_copias;
    // The number chosen for a new order whose taking failed, taken again by the next Accept of
    // an order of the same numbering code (`m_codigoElegido`).
    std::optional<NumeroElegido> m_elegido;
    QString m_codigoElegido;
    std::unique_ptr<ComprobantePendiente> m_pendiente;
    // The certificate numbers the row holds, as its session text.
    QByteArray m_cartas;
    // The order's own PDF files the printout left to mail once the order stands.
    std::vector<RegistroListado> m_correosOrden;
};

} // namespace AceptacionOrdenPago
