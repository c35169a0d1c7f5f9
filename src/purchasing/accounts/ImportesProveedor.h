#pragma once

#include "ArregloLineas.h"
#include "RecorridoImpuestos.h"

#include <QDate>
#include <QString>

#include <array>

class ClsCtaprocomp;

// The amounts of a supplier voucher being entered, apart from the movements window: seventeen
// amounts per currency, the rate lines of each currency, the perception lines and the
// retention bases and percentages, with the rules that derive each amount from the others and
// one currency from the other. Nothing here reads or writes the voucher's own rows except the
// scaled copy of the voucher a new one is applied to. The window copies what the user typed
// into these members, runs the rule of the event and shows the members back.
namespace CtaCteProveedores {

inline constexpr int kImportes = 17;
// Amounts 0 to 6 (the nets, the taxes, the VAT and gross-income perceptions) are those of the
// tax walk.
using enum RecorridoImpuestos::Posicion;
enum Importe : int {
    kPercepcionAduana = 7,
    kPercepcionVales = 8,
    kPercepcionOtras = 9,
    kTotal = 10,
    kGravadoGanancias = 11,
    kRecargo = 12,
    kDescuento = 13,
    kBonificacion = 14,
    kExtra1 = 15, // installation SOVU only
    kExtra2 = 16
};

// The stored columns of the amounts 0 to 14, without their currency ("ML", "ME").
inline constexpr const char *kColumnasImporte[kImportes] = {
    "GRAVT1", "NOGRAVT1", "IVAT1",   "IVANOIT1", "IMPINT", "PERCIVA",
    "PERCIB", "PERCADU",  "PERCVA",  "PERCOTR",  "TOTAL",  "GRAVGAN",
    "RECFIN", "DESCART",  "BONIFIC", "",         ""};

using Moneda = RecorridoImpuestos::Moneda;

// The tabs of the entry panel that the amounts care about.
inline constexpr int kFichaDatos = 0;
inline constexpr int kFichaLocal = 1;
inline constexpr int kFichaExtranjera = 2;
inline constexpr int kFichaImputaciones = 4;

// What the amounts depend on besides themselves.
struct DatosImportes
{
    QString accion = QStringLiteral("N"); // the window's action code: "N", "A", "M"
    QString tipo;                         // voucher kind, "RF" held as "FP"
    // The purchase slot of the supplier's tax code: rates 1 to 5 as fractions (1 the VAT that
    // splits a gross total, 2 the non-registered surcharge, 3 internal taxes, 4 the VAT
    // perception) and their letters, a "C" switching the matching amount off.
    std::array<double, 5> tasas{};
    QString letras;
    QString calculoPercepciones;      // the supplier's CALCPIBPR: "N" computes no lines
    double percepcionIvaAplicada = 0; // PERCIVAML of the voucher applied to
    bool habilitadoML = true;         // amount 0 of each currency open to typing
    bool habilitadoME = true;
};

// What a change of tab asks of the window.
struct CambioFicha
{
    bool cierroMonedaOrigen = false; // the origin currency can no longer change
    bool aceptado = true;            // false: back to tab 0, on the due date
    bool sugieroAsiento = false;     // the imputations tab: the entry suggestion runs
};

class ImportesProveedor : public RecorridoImpuestos
{
public:
    ImportesProveedor();

    std::array<double, kImportes> ml{};
    std::array<double, kImportes> me{};
    // Raised by typing into an amount (or the rate column that feeds it); cleared when the
    // field is left, so that the derived amounts are computed once per edit.
    std::array<bool, kImportes> modificadoML{};
    std::array<bool, kImportes> modificadoME{};
    // TXTOtrasRet(0..3): services, construction, cleaning and the second construction base;
    // TXTPorcRet(0..2) their percentages.
    std::array<double, 4> basesRetencion{};
    std::array<double, 3> porcentajesRetencion{};
    // The other currency was derived (or the voucher was read): a tab change leaves it alone.
    bool otraMonedaRecalculada = false;
    DatosImportes datos;

    // A blank voucher: every amount, flag and line cleared, the rate lines rebuilt from the
    // article tax codes.
    void Limpio();

    void Modifico(Moneda moneda, int importe);
    // An amount field left: internal taxes, perceptions and total as it asks, then every
    // changed flag cleared.
    void SalgoDeImporte(Moneda moneda, int importe);

    void CalculoS(Moneda moneda);
    void Calculo(Moneda moneda);
    void CalculoP(Moneda moneda);
    void CalculoT(Moneda moneda);

    // The voucher total of a currency left: the other currency's total derived when this is
    // the origin, then ProporcionaValores. True when the entry suggestion is due.
    bool SalgoDeTotalComprobante(Moneda moneda, const ClsCtaprocomp &aplicado);
    // The voucher total spread: into the first rate line of a new invoice in "P" and "B", onto
    // the total of a new voucher, or as a copy of the applied voucher (`aplicado`) scaled by
    // the totals' ratio. True when the entry suggestion is due.
    bool ProporcionaValores(const ClsCtaprocomp &aplicado);

    // A stored voucher's amounts, retentions, exchange rate, rate lines and perception lines
    // (the supplier's defaults, `calculoPercepciones` its CALCPIBPR, with the voucher's laid
    // over them); the other currency stands as read.
    void CargoComprobante(const ClsCtaprocomp &k, const QString &calculoPercepciones);

    // "R&ecalcular" of the foreign tab (foreign amounts from the local ones) and of the local
    // tab. An empty cell stays empty in the other currency.
    void RecalculoME();
    void RecalculoML();
    // Before a voucher is checked: the other currency derived from the origin one unless it
    // was derived (or read) already.
    void RecalculoOtraMoneda();
    // Before a voucher is checked: the nets and the VAT of the origin currency typed into their
    // fields while no rate line holds an amount become the line of their VAT rate (a free line
    // when none is within two points), in both currencies, so that the voucher is stored with
    // its amounts by rate. Rate lines already holding amounts are left as typed.
    void TasasDeImportes();

    // Tab `nueva` chosen; `monedaHabilitada` whether the currency frame of tab 0 is open.
    CambioFicha CambioDeFicha(int nueva, bool monedaHabilitada, const QDate &emision,
                              const QDate &vencimiento);

    // The perceptions dialog's hand-over in the shared parameters, and its answer once
    // accepted: each line's rate and amount in the currency, and position 6 the total.
    void EntregoPercepciones(Moneda moneda) const;
    void TomoPercepciones(Moneda moneda);

    // Double click on a retention base (0 to 3) or on the cleaning services' percentage.
    void BaseRetencionPorDefecto(int base);
    void PorcentajeLimpiezaPorDefecto();

    std::array<double, kImportes> &importes(Moneda moneda)
    {
        return moneda == Moneda::Local ? ml : me;
    }

private:
    std::array<bool, kImportes> &modificados(Moneda moneda)
    {
        return moneda == Moneda::Local ? modificadoML : modificadoME;
    }
    std::span<double> Valores(Moneda moneda) override { return importes(moneda); }
    Figuras FigurasDelTercero() const override;
    void CambioPorTasa(Moneda moneda, int importe) override;
    void copioAplicado(Moneda moneda, const ClsCtaprocomp &aplicado, double factor);
};

} // namespace CtaCteProveedores
