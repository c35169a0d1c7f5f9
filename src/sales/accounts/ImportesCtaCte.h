#pragma once

#include "ArregloLineas.h"
#include "RecorridoImpuestos.h"

#include <QString>

#include <array>

class ClsCtaclicomp;

// The amounts of a customer voucher entered by hand, apart from the movements window: sixteen
// amounts per currency (taxed net, untaxed net, VAT, non-registered VAT, internal taxes, VAT
// perception, gross-income perceptions, total, financial surcharge, article discount, bonus,
// commission and four installation amounts), the rate lines of each currency, the perception
// lines and the retention lines, with the rules that derive each amount from the others and
// one currency from the other. The window copies what the user typed into these members, runs
// the rule of the event, and shows the members back.
namespace CtaCteClientes {

inline constexpr int kCamposImporte = 16;
// Boxes 0 to 6 (the nets, the taxes and the two perceptions) are those of the tax walk.
using enum RecorridoImpuestos::Posicion;
enum CampoImporte : int {
    kTotal = 7,
    kRecargo = 8,
    kDescuento = 9,
    kBonificacion = 10,
    kComision = 11,
    kExtra1 = 12,
    kExtra2 = 13,
    kIngresosBrutos = 14,
    kTasaIngresosBrutos = 15
};

using Moneda = RecorridoImpuestos::Moneda;

// The retention lines: 8 columns, a line is in use when its type code (column 6) is not blank.
enum ColumnaRetencion : int {
    kRetNombre = 0,
    kRetJurisdiccionNombre = 1,
    kRetCertificado = 2,
    kRetRegimen = 3,
    kRetImporteML = 4,
    kRetImporteME = 5,
    kRetTipo = 6,
    kRetJurisdiccion = 7
};

// What the amounts depend on besides themselves: the voucher's kind and mode, the customer's
// tax figures and the commission of the seller (or collector) of the voucher.
struct DatosImportes
{
    QString tipo;                       // voucher kind: FC, NC, ND, RC, RR, DC, TQ, FR, FO
    QString modo = QStringLiteral("N"); // ModoOperacion
    QString calculaComision;            // the code's commission setting; blank: none
    double tasa1 = 0;                   // VAT rate, a fraction
    double tasa2 = 0;                   // non-registered surcharge
    double tasa3 = 0;                   // internal taxes
    double tasa4 = 0;                   // VAT perception
    QString letra2, letra4;             // letters 2 and 4 of the customer's tax code
    QString condicionIvaAfip;           // "07" takes the second minimum
    QString calculoPercepciones;        // CALCPIBPR: "N" computes no perception lines
    double percepcionIvaAplicado = 0;   // PERCIVAML of the voucher applied to
    double porcentajeComision = 0;      // COMISVTA, or COMISCOB for RC and RR
    QString modoComision;               // CALCVTAS, or CALCCOB: "C", "S", "F", "N"
    bool habilitadoML = true;           // amount box 0 of each currency open to typing
    bool habilitadoME = true;
};

class ImportesCtaCte : public RecorridoImpuestos
{
public:
    // Empty lines, without reading anything: Limpio prepares them for a voucher.
    ImportesCtaCte();

    std::array<double, kCamposImporte> ml{};
    std::array<double, kCamposImporte> me{};
    // Raised by typing into a box (or an edit of its rate column); cleared after each
    // lost-focus chain, so the derived amounts are computed once per edit.
    std::array<bool, kCamposImporte> modificado{};
    ArregloLineas retenciones;
    // The second currency has been derived (or the voucher was read): see the window.
    bool comprobanteLeido = false;
    DatosImportes datos;

    // Every amount, line and flag back to a blank voucher, the rate lines rebuilt from the
    // tax-rate table and the retention lines sized for the country.
    void Limpio();

    // The lost focus of amount box i of a currency: internal taxes, perceptions, the total
    // and the commission as the box asks, then every modified flag cleared.
    void SalgoDeCampo(Moneda moneda, int campo);
    void CalculoSML() { calculoSubtotales(Moneda::Local); }
    void CalculoSME() { calculoSubtotales(Moneda::Extranjera); }
    void CalculoML() { calculoInternos(Moneda::Local); }
    void CalculoME() { calculoInternos(Moneda::Extranjera); }
    void CalculoPML() { calculoPercepciones(Moneda::Local); }
    void CalculoPME() { calculoPercepciones(Moneda::Extranjera); }
    void CalculoTML() { calculoTotal(Moneda::Local); }
    void CalculoTME() { calculoTotal(Moneda::Extranjera); }
    void CalculoComision(Moneda moneda);

    // The lost focus of "&Importe" of a currency: the other currency derived when the origin is
    // this one, then the amount spread.
    void SalgoDeImporte(Moneda moneda);
    // Spreads the tab-0 amount over the components; in mode "A" in proportion to the voucher
    // applied to (`aplicado`, whose customer, number and code name its rate and perception
    // rows), in mode "N" onto the total.
    void ProporcionaValores(const ClsCtaclicomp *aplicado, const QString &clienteAplicado);

    // "R&ecalcular" of the foreign tab (foreign amounts from local) and of the local tab.
    void RecalculoME();
    void RecalculoML();

    // The perception dialog's hand-over in the shared parameters: per line (from 0 to the last,
    // in ParametrosEntero[0]) its name, situation, rate, coefficient and amount in the currency,
    // then the currency, the base (taxed plus untaxed net) and whether a stored voucher is
    // being changed. Its answer, once accepted: the rate and amount of each line it showed (a
    // line without a name is not shown), and the gross-income perception its total.
    void EntregoPercepciones(Moneda moneda, bool modificando) const;
    void TomoPercepciones(Moneda moneda);

    // The sum of the perception lines' amounts of a currency.
    double SumaPercepciones(Moneda moneda) const;

    // The retention typed into a line, refused with its message when another line in use has
    // the same type and jurisdiction: the voucher's retentions are kept one per type and
    // jurisdiction, whatever the certificate.
    struct Retencion
    {
        QString tipo, tipoNombre, jurisdiccion, jurisdiccionNombre, certificado, regimen;
        double importeML = 0, importeME = 0;
    };
    bool PongoRetencion(int fila, const Retencion &retencion);
    // The first line not in use; -1 when every line is.
    int PrimeraRetencionLibre() const;

private:
    std::array<double, kCamposImporte> &campos(Moneda moneda)
    {
        return moneda == Moneda::Local ? ml : me;
    }
    std::span<double> Valores(Moneda moneda) override { return campos(moneda); }
    Figuras FigurasDelTercero() const override;
    void CambioPorTasa(Moneda moneda, int campo) override;
    void calculoSubtotales(Moneda moneda);
    void calculoInternos(Moneda moneda);
    void calculoPercepciones(Moneda moneda);
    void calculoTotal(Moneda moneda);
};

} // namespace CtaCteClientes
