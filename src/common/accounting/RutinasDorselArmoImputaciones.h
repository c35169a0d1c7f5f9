#pragma once

#include "RutinasDorselImputaciones.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class Recordset;

// The suggested accounting entry of a voucher, built from the entry model that its voucher code
// names (coded rows "SI561" + model + sequence): each model row says which account, which side
// and which of the voucher's amounts (its slot, by one index character) goes into a line.
namespace RutinasDorsel {

// An account with the cost centre and business area that go with it.
struct CuentaImputacion
{
    QString cuenta;
    QString centro;
    QString area;
};
// By currency: [0] local, [1] foreign.
using CuentasPorMoneda = std::array<CuentaImputacion, 2>;

// A customer's or supplier's accounts, as their masters hold them (the same columns in both):
// their own account and their result account (sales of a customer, purchases of a supplier).
struct CuentasTercero
{
    CuentasPorMoneda propia;
    CuentasPorMoneda resultado;
};
// The accounts of the current row of a recordset that holds the master's columns.
CuentasTercero LeoCuentasTercero(const Recordset &rst);
// The accounts of a supplier of PROVEEDO; blank ones when it is not there.
CuentasTercero CuentasDeProveedor(const QString &proveedor);

// The amounts a supplier-side entry is made of: [0] local, [1] foreign currency, each by slot
// 1 to 50 (slot 0 reads zero).
inline constexpr int kCasillasModelo = 51;
using CasillasModelo = std::array<std::array<double, kCasillasModelo>, 2>;

// The entry of a stored customer voucher (rows from 1): its own amounts first, then, when its
// voucher code moves goods, every item of its goods voucher. The table is left empty when the
// code has no customer-side entry or the voucher is missing or annulled.
void ArmoImputacionesCliente(const QString &cliente, const QString &nroInterno,
                             const QString &codigo, TablaImputaciones &tabla);

// A stored customer voucher by its key.
struct ComprobanteCliente
{
    QString cliente;
    QString nroInterno;
    QString codigo;
};
// The entries of many such vouchers, each as ArmoImputacionesCliente builds it, handed to
// `porComprobante` with its place among them, in their order; their rows are read by a few
// statements for hundreds of vouchers at a time instead of several for each. False when
// porComprobante answered false, which stops the run.
bool ArmoImputacionesClientes(
    const std::vector<ComprobanteCliente> &comprobantes,
    const std::function<bool(std::size_t, TablaImputaciones &)> &porComprobante);
// The same for a run that hands its vouchers a part at a time: the codes' rows and models, and
// the accounts, centres and areas that the lines name, are read once while it lives.
class ImputacionesClientes final
{
public:
    ImputacionesClientes();
    ~ImputacionesClientes();
    ImputacionesClientes(const ImputacionesClientes &) = delete;
    ImputacionesClientes &operator=(const ImputacionesClientes &) = delete;

    bool Armo(const std::vector<ComprobanteCliente> &comprobantes,
              const std::function<bool(std::size_t, TablaImputaciones &)> &porComprobante);

private:
    struct Leidos;
    std::unique_ptr<Leidos> m_leidos;
};

// Applies the model to amounts the caller has put into the slots (rounded here in place), with
// the supplier's accounts (rows from 0). A "-" sign swaps every side; a default account replaces
// the supplier's result account; with omitoCeros a line whose two amounts are zero is left out.
// The currency is "L" local or "E" foreign.
void ArmoImputacionesModelo(const QString &modelo, const QString &signo,
                            const QString &cuentaDefecto, TablaImputaciones &tabla,
                            CasillasModelo &importes, bool omitoCeros, const QString &moneda,
                            const CuentasTercero &proveedor);

// One received item of a supplier voucher as its entry takes it: the article's purchase
// accounts ("*") and cost-of-sales accounts ("&"), and its amounts by slot.
struct ItemModelo
{
    CuentaImputacion compra;
    CuentaImputacion costoVenta;
    CasillasModelo importes{};
};
// The model applied item by item (rows from 0): the lines of equal account, centre, area and
// side at 100 % merged across items (with juntoTodas, whatever their percentage), then the
// rounding absorbed.
void ArmoImputacionesItems(const QString &modelo, const QString &signo, TablaImputaciones &tabla,
                           std::vector<ItemModelo> &items, bool omitoCeros, const QString &moneda,
                           const CuentasTercero &proveedor, bool juntoTodas = false);

} // namespace RutinasDorsel
