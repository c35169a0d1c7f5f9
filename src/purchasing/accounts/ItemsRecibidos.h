#pragma once

#include "ClsItitems.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// The goods received from a supplier and not yet invoiced (or those of one reception), as a
// supplier voucher takes them, apart from their dialog: each item with the price, discounts and
// internal tax the user completes, the taxes and totals they give in the voucher's origin
// currency, and what the voucher takes back once they are accepted.
namespace CtaCteProveedores {

struct ItemRecibido
{
    // The reception line, its amounts computed here written back on it.
    std::unique_ptr<ClsItitems> item = std::make_unique<ClsItitems>();
    QString nroRemito, nroCompProv, nroPedido, pedRem, nroRef;
    double bonificaCabeza = 0; // the reception header's discount
    QString descripcion, impuestos, internoFijo;
    double internoValor = 0;
    // Work columns: unit price and internal tax per unit in the origin currency, the line
    // total shown, the header discounts and the surcharge in percent, the order's converted
    // price, the line discount in percent.
    double precio = 0, interno = 0, total = 0;
    double bonif1 = 0, bonif2 = 0, recFinan = 0, precioOC = 0, descuento = 0;
    bool seleccionado = false;
};

// The internal tax per unit of a reception line that holds it as a line amount: the amount
// over the units, 0 for no units.
double InternoPorUnidad(double importeLinea, double unidades);

// The items of the supplier's receptions under the voucher code: those of the reception
// typed (not empty nor "00000000"), else those not invoiced yet, with the prices and
// discounts of their purchase orders where the reception has none. The origin currency is "L"
// or "E"; installation DAVR takes every voucher code.
std::vector<ItemRecibido> LeoItemsRecibidos(const QString &proveedor, const QString &codigo,
                                            const QString &remito, const QString &monedaOrigen,
                                            double cotizacion);
// Whether a reception number was typed, and the message when nothing was found.
bool HayRemito(const QString &remito);
QString MensajeSinItems(const QString &remito);

// The two header discounts as one percentage, to 2 decimals.
double DescuentoCombinado(double bonif1, double bonif2);
// The surcharge as a fraction: the monthly rate over the days between issue and due date.
double FraccionRecargo(double tasaMensual, const QDate &emision, const QDate &vencimiento);

// What the dialog works with, from its opener.
struct DatosItems
{
    QString impuestoProveedor; // the supplier's IMPUESTO
    QString provincia;         // the supplier's PROVINCIA
    QString moneda = QStringLiteral("L");
    QString aplicado = QStringLiteral("00000000");
    QDate emision, vencimiento;
    double cotizacion = 1;
    double percepcionIvaAplicada = 0;
    double percepcionAduana = 0;
};

// The totals of the selected items: [0] subtotal, [1] article discounts, [2] surcharge,
// [3] bonification, [4] to [7] the taxes of positions 1 to 4 (VAT, non-registered, internal,
// VAT perception), [8] customs perception, [9] gross-income perception, [10] total, [11]
// packages, [12] units, [13] the total in the other currency; and per rate number 1 to 7 the
// taxed base, untaxed, VAT and non-registered VAT.
struct TotalesItems
{
    std::array<double, 14> totales{};
    std::array<std::array<double, 4>, 8> porTasa{};
};

class CalculoItems
{
public:
    explicit CalculoItems(const DatosItems &datos);

    // The line total of an item: its price less its discount plus its internal tax, by units.
    double TotalLinea(const ItemRecibido &i) const;
    // A cell edited: the line total again, the item selected exactly when it is not 0; the
    // selection column toggled: 0 when unselected, recomputed when selected.
    void CambioItem(ItemRecibido &i, bool columnaSeleccion) const;

    // Every selected item with a price: its taxes, its amounts stored on it (installation QELM
    // stores nothing, not even the totals per rate), and the totals.
    TotalesItems Calcular(std::vector<ItemRecibido> &items, double bonif1, double bonif2);

    // "&Aceptar": none selected is said and refused; a selected item without price asks
    // whether to go on. Then the totals, the perceptions dropped from every item when their
    // total fell under its minimum, and the hand-back into the shared number parameters.
    bool Acepto(std::vector<ItemRecibido> &items, double bonif1, double bonif2,
                const QString &titulo);

    qint16 DecimalesPrecio() const { return m_decPrecio; }
    qint16 DecimalesImporte() const { return m_decImporte; }
    double Recargo() const { return m_recargo; }

private:
    void calculoImpuestos(ItemRecibido &i, TotalesItems &t);
    double rp(double v) const;
    double ri(double v) const;

    DatosItems m_datos;
    qint16 m_decPrecio, m_decImporte;
    double m_recargo;
    double m_minimoProvincia = 0;
    double m_bonificacion = 0; // combined, as a fraction
    // Letters and rates of the three codes (internal 08, the supplier's, the article's).
    std::array<std::array<QString, 6>, 4> m_letras{};
    std::array<std::array<double, 6>, 4> m_tasas{};
    // Accumulators of one calculation.
    std::array<double, 6> m_acumulado{};
    double m_subtotal = 0, m_percIB = 0, m_descuentos = 0, m_recargos = 0, m_bonificaciones = 0,
           m_percIva = 0;
};

} // namespace CtaCteProveedores
