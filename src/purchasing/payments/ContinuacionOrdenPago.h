#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class ClsProveedo;
struct EstadoOrdenPago;

// The header of a payment order and what "Co&ntinuar" does with it, without a window: the
// supplier, voucher code and income-tax regime read into the window's state, each check in its
// order with its message and the field the user must correct, the cost centre and business area
// of the order's funds account, the automatic conversion's choices, and the tabs the mode opens.
namespace ContinuacionOrdenPago {

enum class Campo {
    Ninguno,
    Proveedor,
    CodMov,
    Sucursal,
    Cotizacion,
    FecEmision,
    CodRetGan,
    EFE,
    Partida,
    Imputacion
};

// What the header shows: the window fills it from its fields and takes back what changes.
struct Cabecera
{
    QString proveedor;
    QString codMov;
    QString sucursal;
    QString codRetGan;
    bool codRetGanHabilitado = true;
    QString efe;
    QString imputacion;
    QString partida;
    QString concepto;
    double cotizacion = 0;
    QDate emision;
    bool enviarPorMail = false;
    bool enviarPorMailHabilitado = false;
};

// The pickers and questions "Co&ntinuar" needs of the windows around it.
struct Consultas
{
    // The supplier's tax identifier on the provincial seizure register: true to go on.
    std::function<bool(const QString &cuit, const QDate &emision)> embargos;
    // The cost centre ("CC") or business area ("AN") chosen; empty when none was, no value
    // when no lookup can open.
    std::function<std::optional<QString>(const QString &clase)> centroOArea;
    // The automatic conversion's value code, bank and funds account; empty cancels.
    std::function<QString()> valor;
    std::function<QString()> banco;
    std::function<QString()> cuentaFondos;
};

// What the withholding preparation ended in: the tabs may open, the entry is cancelled (the
// deductions were), or the supplier must be corrected (a gross-income validity date is past
// the issue date; its message has been shown).
enum class Preparacion { Lista, Cancelada, CorrigeProveedor };

// What the window's tabs hook in; a hook left empty skips the step it stands for.
struct Ganchos
{
    // The gross-income deductions, the withholding settings and the month's and year's
    // accumulations of the supplier.
    std::function<Preparacion(Cabecera &, EstadoOrdenPago &)> preparoRetenciones;
    // The amount to pay, assigned and balance shown under the tabs.
    std::function<void()> labelApagar;
    // The cheque of an automatic conversion entered among the means of payment.
    std::function<void()> altaChequeAutomatico;
};

// The tabs a mode opens for the supplier and the voucher code's imputation kind, the caption of
// the last one and the one selected.
struct Pestanias
{
    std::array<bool, 5> abiertas{};
    QString tituloImputaciones;
    int seleccionada = 0;
};
Pestanias PestaniasDe(const EstadoOrdenPago &estado);

// Reads the supplier of the header into the state; with `reemplazo` the header also takes the
// supplier's regime, jurisdictions, concept and mail check. False when it does not exist.
bool LeoProveedor(Cabecera &cabecera, ClsProveedo &proveedor, EstadoOrdenPago &estado,
                  bool reemplazo);
// The voucher code's settings; true with no code, false for a code that does not exist.
bool LeoCodMovimiento(const QString &codigo, EstadoOrdenPago &estado);
// The income-tax regime's scale and minimums; a blank code gives the defaults.
void CargaImpuestos(const QString &codigo, EstadoOrdenPago &estado);

// What "Co&ntinuar" ended in: the tabs to open, the entry cancelled, or the field to correct
// (after its message, when it has one).
struct Resultado
{
    bool abre = false;
    bool cancela = false;
    Campo foco = Campo::Ninguno;
    Pestanias pestanias;
};
Resultado Continuo(Cabecera &cabecera, ClsProveedo &proveedor, EstadoOrdenPago &estado,
                   const Consultas &consultas, const Ganchos &ganchos);

} // namespace ContinuacionOrdenPago
