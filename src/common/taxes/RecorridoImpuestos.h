#pragma once

#include "ArregloLineas.h"

#include <QString>

#include <span>

// The tax walk of an account voucher whose amounts are typed by hand, a customer's or a
// supplier's: the rate lines of each currency and their column totals, the internal taxes, the
// VAT perception against its minimum, the gross-income perception lines, the total of the
// components, a tax-included amount split into the first rate line, and one currency derived
// from the other through the exchange rate. Each side's amounts derive from this class and keep
// their own arrays of amounts (the first seven positions mean the same on both sides) and what
// only that side does; the variant gives what the walk itself does differently per side.
class RecorridoImpuestos
{
public:
    enum class Moneda { Local, Extranjera };

    // The positions that both sides give the same amounts.
    enum Posicion : int {
        kGravado = 0,
        kNoGravado = 1,
        kIva = 2,
        kNoInscripto = 3,
        kInternos = 4,
        kPercepcionIva = 5,
        kPercepcionIB = 6
    };

    struct Variante
    {
        int total = 0;          // the position of the total
        int ultimoDelTotal = 0; // the total adds positions 0 to this one (Brazil: 0 and 1)
        // The rate-line columns from the taxed base to this one go to the other currency.
        int ultimaColumnaConvertida = 0;
    };

    // The party's tax figures that the walk reads.
    struct Figuras
    {
        QString letraNoInscripto;     // letter 2: "C" bears no non-registered surcharge
        double tasaNoInscripto = 0;   // rate 2, a fraction
        double tasaInternos = 0;      // rate 3, a fraction
        double tasaPercepcionIva = 0; // rate 4, a fraction
        QString letraPercepcionIva;   // letter 4: "C" bears no VAT perception
        // The customer's authority condition "07": the VAT perception on the taxed net with its
        // VAT, against the second minimum.
        bool segundoMinimo = false;
        double percepcionIvaAplicada = 0; // of the voucher applied to; 0 when none
        QString calculoPercepciones;      // the party's CALCPIBPR: "N" computes no lines
    };

    ArregloLineas tasasML, tasasME;
    ArregloLineas percepciones;
    double cotizacion = 0;
    double importeML = 0, importeME = 0; // the voucher total typed in tab 0
    QString monedaOrigen = QStringLiteral("L");
    // Raised by the gross split of a rate line until the next cell update.
    bool desglosePendiente = false;

    virtual ~RecorridoImpuestos() = default;

    ArregloLineas &tasas(Moneda moneda) { return moneda == Moneda::Local ? tasasML : tasasME; }

    // Local amounts to the company's amount decimals, foreign ones to two.
    static qint16 Decimales(Moneda moneda);
    static double Redondeo(Moneda moneda, double valor);
    // A value taken into the currency `destino`: a local one divided by the rate, a foreign
    // one multiplied, rounded to the destination's decimals.
    static double AOtraMoneda(Moneda destino, double valor, double cotizacion);
    // Whether a VAT perception, in local currency, passes the general data's minimum (the
    // second minimum for the customer's authority condition "07"): it must exceed it.
    static bool PercepcionIvaSobreMinimo(double percepcionLocal, bool segundoMinimo);

    // "I" typed in a rate cell: the number typed so far is a tax-included amount of the line,
    // split into net (answered, for the cell) and VAT.
    QString DesglosoTotal(Moneda moneda, int fila, const QString &tecleado);
    // A rate cell of the column updated: the line's taxes from its net (unless Paraguay's split
    // has just set them), the subtotals, and the lost-focus chain of the amount the column
    // feeds.
    void ActualizoTasa(Moneda moneda, int fila, int columna);

protected:
    explicit RecorridoImpuestos(const Variante &variante);
    RecorridoImpuestos(const RecorridoImpuestos &) = default;
    RecorridoImpuestos &operator=(const RecorridoImpuestos &) = default;

    // The side's amounts of a currency, its party's figures, and the chain of an amount
    // position changed through its rate column.
    virtual std::span<double> Valores(Moneda moneda) = 0;
    virtual Figuras FigurasDelTercero() const = 0;
    virtual void CambioPorTasa(Moneda moneda, int posicion) = 0;

    // Positions 0 to 3 from the column totals of the currency's rate lines.
    void Subtotales(Moneda moneda, std::span<double> v);
    // Position 4 from the taxed net (Bolivia: with its VAT) at the internal-tax rate.
    static void Internos(Moneda moneda, std::span<double> v, double tasa);
    // Position 5, the VAT perception, and the perception lines with their sum in position 6.
    void Percepciones(Moneda moneda, std::span<double> v, const Figuras &figuras);
    // The components that make the total (Brazil: the taxed and untaxed nets), not rounded.
    double SumaComponentes(std::span<const double> v) const;
    // The total into its position, rounded, with what the side adds to it.
    void Totalizo(Moneda moneda, std::span<double> v, double agregado = 0) const;
    // The voucher total of tab 0 left in `moneda`: the other currency's total derived from it
    // when this is the origin currency (a rate of 0 never divides).
    void DerivoImporteOtraMoneda(Moneda moneda);
    // Bolivia and Paraguay: the voucher total of each currency open to typing, as a
    // tax-included amount, into the first rate line (both currencies take the percentage of the
    // VAT rate), Bolivia's VAT charged on it; then the column update of its net.
    void TotalEnPrimeraLinea(bool habilitadoML, bool habilitadoME, double tasaIva);
    // The currency `destino` from the other one: every rate-line cell (an empty one stays
    // empty; Paraguay splits the converted gross again so that net and VAT keep their rate),
    // every amount position, the perception lines and their sum; then the subtotals. The side
    // computes its total afterwards.
    void Convierto(Moneda destino, std::span<const double> origen, std::span<double> hacia);
    // The rate and perception lines of the voucher applied to, scaled by each currency's
    // factor, with the perceptions' sums into position 6; `propiasSiNinguna` keeps the lines in
    // hand when the voucher applied to stored none.
    void CargoAplicado(const QString &lado, const QString &tercero, const QString &nroInterno,
                       const QString &codigo, double factorML, double factorME,
                       bool propiasSiNinguna, std::span<double> ml, std::span<double> me);

private:
    Variante m_variante;
};
