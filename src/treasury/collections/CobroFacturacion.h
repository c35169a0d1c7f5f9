#pragma once

#include "CobrosFacturacion.h"

#include <QList>
#include <QString>

#include <optional>

// The work behind the payment dialogs of invoicing, without a window: the collected total and
// the balance or change of an invoice paid at once, the amounts the dialog proposes, the lines
// of MatrizCobros, and the checks of one line before it is stored.
namespace CobroFacturacion {

// What the payment dialog holds: the invoice's rate R, total T and currency, the rates of the
// two bond currencies, the cash, the amount settled with a credit note (at the counter) and the
// bonds typed, and the total of the lines (G).
struct Cobro
{
    double cotizacion = 0;
    double total = 0;
    QString moneda = QStringLiteral("L");
    double cotizacion1 = 0, cotizacion2 = 0;
    double efectivoML = 0, efectivoME = 0, bonoNac = 0, bonoProv = 0;
    double importeNC = 0; // in local currency, as the local cash
    double lineas = 0;

    bool Local() const { return moneda != QLatin1String("E"); }
    // The invoice's decimals: the company's for a local invoice, 2 for a foreign one.
    qint16 Decimales() const;
};

// The collected total C and the balance S (negative: change to give back), in the invoice's
// currency.
struct Totales
{
    double cobrado = 0;
    double saldo = 0;
    bool Vuelto() const { return saldo < 0; }
};

// Adds (`signo` 1) or takes out (-1) a line's amounts from the lines' total, then the totals.
Totales Calculo(Cobro &c, double local, double extranjero, int signo);
// A bond's amount in local currency.
double BonoEnLocal(double bono, double cotizacionBono, double cotizacion);

// Bonds are taken in whole units of their currencies.
inline constexpr qint16 kDecimalesBonos = 0;

enum class Campo { EfectivoML, EfectivoME, ImporteNC, BonoNac, BonoProv };
// The amount a double click proposes in the field so that the balance is settled, with the
// field itself counted as 0; 0 for a bond whose currency has no rate.
double Propuesto(Cobro c, Campo campo);
// A sale whose condition settles the balance in local cash: the balance or change goes into
// the local cash.
void SaldoEnEfectivo(Cobro &c);

// The row a new line takes: the first empty one, a line deleted before included; nothing when
// the nine are in use.
std::optional<int> FilaNueva(const RenglonesDeCobro &m);
// Whether another row holds a line with the same value code and number.
bool Duplicado(const RenglonesDeCobro &m, int fila);
// The line a new row starts from: the balance as its amount in the invoice's currency, the
// other currency's amount at the invoice's rate.
RenglonDeCobro RenglonNuevo(const Cobro &c, const Totales &t, const QString &sucursal);

// One value code that pays an invoice: a customer's cheque ("C") or a card ("T"), with its
// numbering.
struct CodigoValor
{
    QString codigo, nombre, tipo, numeracion;
    int casilla = 1;
};
QList<CodigoValor> CodigosValor();
// The next number of the code's numbering row for the branch, taken at once; empty when none.
QString ProximoNumero(const CodigoValor &v, const QString &sucursal);

// A line as typed in the line dialog.
struct Tipeado
{
    CodigoValor valor;
    QString numero, talon, clearing, tarjeta, autorizacion, banco, vencimiento;
    QString moneda = QStringLiteral("L");
    double local = 0, extranjero = 0;
};
enum class CampoRenglon { Valor, ImporteML, Numero, Tarjeta, Talon, Banco };
struct Rechazo
{
    QString mensaje; // empty: no message, the field only takes the focus
    CampoRenglon campo;
};
// Checks the line in the dialog's order and, when it passes, writes it into `r` (numbers padded
// with zeros to 8, clearing or instalments to 2, the amount in the other currency worked out
// at the line's rate from the one in the line's currency, or from the only one typed); `r` is
// untouched when it is refused.
std::optional<Rechazo> AceptoRenglon(const Tipeado &t, RenglonDeCobro &r);

} // namespace CobroFacturacion
