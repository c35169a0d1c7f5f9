#pragma once

#include "AsientoProveedor.h"
#include "CabeceraProveedor.h"
#include "ClsCuentaCorriente.h"
#include "ImportesProveedor.h"
#include "ItemsRecibidos.h"
#include "NumeracionSugerida.h"
#include "RegistroBase.h"
#include "RutinasSarvelDiferenciaCambio.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ComprobantePendiente;

// "&Aceptar" of the supplier voucher entry panel apart from its widgets: the checks of the
// voucher in their order, its legend and number, and its posting in one real transaction. A
// posting that fails leaves nothing written and the voucher as typed, so that the next Accept
// tries it again; the notice mail goes only after the commit.
namespace CtaCteProveedores {

inline const QString kSinAplicar = QStringLiteral("000000000000");

// The goods voucher (ITCABEZA) behind a supplier voucher: its number, letter and issue date;
// an invalid date when there is none.
struct ClaveItems
{
    QString numero, letra;
    QDate fecha;
};

// The voucher as the entry panel holds it.
struct ComprobanteProveedor
{
    QString accion = QStringLiteral("N"); // "N" new, "A" applied to another, "M" modify
    QString proveedor, razonSocial, cuit;
    QString codigo; // the voucher code
    TipoComprobante tipo;
    QString letra, fiscal;
    QString numeroS, numero;                        // internal number: branch (4) and number (8)
    QString aplicado = kSinAplicar, codigoAplicado; // the voucher applied to
    QString nroRealAplicado;                        // its real number, which the voucher prints
    QString nroRealS, nroReal;                      // the supplier's own number
    QString condicion;
    bool saldoCero = false; // the purchase condition leaves no balance
    QDate contable, emision, vencimiento, vencimientoCAI;
    QString referencia, concepto, monedaOrigen = QStringLiteral("L"),
                                  monedaImpresion = QStringLiteral("L");
    QString ordenCompraS, ordenCompra, remitoS, remito;
    QString retencionGanancias, operacion, clasificacion;
    QString cai, nroOrden;
    int hojas = 0;
    QString despacho, origen, aduana, destinacion;
    QDate fechaDespacho;
    QString anioDespacho;
    double impAduanera = 0;
    QString obra;         // XFILLER in the installations that keep it
    QString destinatario; // with the work, installation BOMU
    QDate devengamiento;  // the accrual date, installation YELB
    ClaveItems items; // the goods voucher a stored voucher stands on, found when it was opened
    // The supplier's authorisation code and its due date as read, and the update the checks
    // decided on.
    QString caiProveedor;
    QDate vencimientoCaiProveedor;
    bool actualizoProveedor = false;
    bool fechaContableCambiada = false; // a modification's accounting date was changed
    QDate inhabilitado;                 // the supplier's FECINHAB, invalid for none
    QString bloqueos;                   // the user's barred operations ("CP")
    // The supplier's withholding flags (RETSUS, RETCONSTRU, RETLIM).
    QString retieneServicios, retieneConstruccion, retieneLimpieza;
    // What the panel offers: the operation and classification combos, the withholding and
    // dispatch tabs.
    bool conOperacion = false, conClasificacion = false;
    bool conRetenciones = false, conDespacho = false;
    // A modification's CTAPROCOMP row as it was read when the voucher was opened: the save
    // compares against it, so that what another workstation changed since is not overwritten.
    std::optional<RegistroBase::Conocido> comprobanteLeido;
    // The pending row that holds the internal number taken for a new voucher until its posting
    // deletes it, so that a number abandoned, or left by a workstation that ended, is given
    // back instead of leaving a gap.
    std::shared_ptr<ComprobantePendiente> pendiente;

    QString Interno() const { return numeroS + numero; }
    QString NroReal() const { return nroRealS + nroReal; }
    bool Nuevo() const { return accion == QLatin1String("N") || accion == QLatin1String("A"); }
};

// By the voucher's own number, code, letter and date, else the latest of the supplier's goods
// vouchers of the code that name the voucher's number.
ClaveItems BuscoClaveItems(const QString &proveedor, const QString &nroReal,
                           const QString &codigo, const QString &letra, const QDate &fecha);
// A modified voucher of a goods type carries its real number and reference to its goods
// voucher, inside the caller's transaction. True when there is nothing to carry.
bool CorrijoITCabeza(const ComprobanteProveedor &c);

// Where a refused check sends the user: the tab (-1 none) and the control (empty: none).
struct ParadaProveedor
{
    int ficha = -1;
    QString foco;
    bool operator==(const ParadaProveedor &) const = default;
};

// The checks of the voucher before it is numbered, in their order; the first that refuses has
// said why (when it has something to say) and answers where to go. Questions answered Yes go
// on; the supplier-update flag is raised when the user asks for it.
std::optional<ParadaProveedor> ControloComprobante(ComprobanteProveedor &c,
                                                   const ImportesProveedor &importes,
                                                   const AsientoProveedor &asiento,
                                                   const QString &titulo);

// Installations GUXO and WELO: the film code typed in the work box (its first 8 characters, in
// capitals) must have its numbering predefined; false after telling the user. True elsewhere.
bool ControloPelicula(const QString &obra, const QString &titulo);

// Whether the received items' prices and the average cost are to be updated: with items of
// another month than the accounting date's the user is asked, and No leaves the receptions
// alone (the voucher is still posted).
bool ConfirmoRecepciones(const ComprobanteProveedor &c, const std::vector<ItemRecibido> &items,
                         bool actualizaRecepciones, const QString &titulo);

// What posting asks the user; an empty one asks nothing.
struct DialogosPosteo
{
    // The legend lines proposed, the line count and its title; the lines accepted, or nothing
    // when cancelled.
    std::function<std::optional<QStringList>(const QStringList &lineas, int cantidad,
                                             const QString &titulo)>
        PidoLeyenda;
    // The internal number chosen for the voucher, the supplier's number proposed, with the
    // counter not raised yet (the posting takes it); nothing when cancelled.
    std::function<std::optional<NumeracionSugerida::Eleccion>(const ComprobanteProveedor &c)>
        PidoNumero;
    // An occasional supplier's data (name and tax id) shown for editing; what comes back is
    // what the voucher carries.
    std::function<void(ComprobanteProveedor &c)> PidoOcasional;
};

// How a voucher that another document records differs from one entered here: a goods
// reception writes the ledger row before the voucher row, gives the voucher the goods voucher's
// comment and keeps its own audit row instead of this one.
struct OpcionesMovimiento
{
    bool cuentaPrimero = false;
    std::optional<QString> comentario;
    bool auditoria = true;
    // The answers about the exchange note of an applied payment, asked before the transaction;
    // none asks the user.
    RutinasSarvel::RespuestasDiferencia *respuestas = nullptr;
};

// The voucher's rows inside the caller's transaction: CTAPROCOMP, its CTAPRO head or
// application row, the rates, the perceptions, the audit row, the exchange note of an applied
// payment. False at the first failure.
bool GrabaMovimiento(const ComprobanteProveedor &c, const ImportesProveedor &importes,
                     const OpcionesMovimiento &opciones = {});

// Installation ZALK: the order note the voucher names (its XFILLER) takes the voucher's net
// amount in its origin currency off its balance, or gives it back (`devuelvo`).
bool ActualizoSaldoNotaPedido(const ClsCtaprocomp &k, bool devuelvo);

// The supplier's authorisation code brought in line with the voucher, by country.
bool ActualizoCaiProveedor(const ComprobanteProveedor &c);

// A modified accounting date carried to every ledger row that stands for the voucher.
bool ActualizoFechaContable(const ComprobanteProveedor &c);

// The reception items the voucher was built from: marked invoiced with their prices, the
// reception header, then the average cost of each article walked from its reception on.
bool ActualizoItems(const ComprobanteProveedor &c, double cotizacion,
                    const std::vector<ItemRecibido> &items, bool actualizaRecepciones);

// `Ajeno`: stopped because a row was no longer as read, another workstation having changed it.
enum class FinPosteo { Detenido, Registrado, Ajeno };

// The legend, the number and the posting in one transaction, the duplicate number checked
// again inside it; the notice mail after the commit. Detenido keeps the voucher as typed.
FinPosteo Posteo(ComprobanteProveedor &c, const ImportesProveedor &importes,
                 const AsientoProveedor &asiento, const std::vector<ItemRecibido> &items,
                 bool actualizaRecepciones, const DialogosPosteo &dialogos, const QString &titulo);

// The number taken for a new voucher that is abandoned given back to its counter (while the
// counter still holds it), with its pending row, in one transaction; the voucher is left
// without a number. False when it could not be done (told).
bool DevuelvoNumero(ComprobanteProveedor &c, const QString &titulo);

// The numbers this computer's supplier vouchers took and no live window holds any more (its
// window, program or process gone before posting) given back, with their pending rows.
void DevuelvoHuerfanos(const QString &titulo);

} // namespace CtaCteProveedores
