#pragma once

#include "PosteoFondoFijo.h"
#include "RenglonesFondoFijo.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// One line of a petty-cash rendering as the voucher tab enters it, without the tab: the split
// of an amount that includes its VAT, the VAT control, the authorisation-code rules by country,
// the duplicate checks of its supplier voucher, its place in the line table and the tax lines a
// new voucher line adds on the accounts its code's accounting mapping names. Messages go
// through the platform's dialogs under the window's title.
namespace FondoFijo {

// The amounts of the line by index: 0 the line amount; with a voucher 1 taxed net at rate 1,
// 2 untaxed net, 3 VAT at rate 1, 4 VAT of non-registered parties, 5 VAT perception, 6
// gross-income perception, 7 taxed net at rate 2, 8 VAT at rate 2.
using Importes = std::array<double, 9>;

struct Linea
{
    QString cuenta, nombreCuenta, ccosto, anegoc, concepto;
    QString dh = QStringLiteral("D");
    Importes ml{}, me{};
    double cotizacion = 0;
    bool genera = false; // the line carries a supplier voucher
    QString proveedor, razonSocial, cuit;
    QString codigo, letra, sucursal, numero, real;
    QDate emision;
    QString operacion;
    QString moneda = QStringLiteral("L");
    QString cai;
    QDate vencimientoCai;
    QString fiscal = QStringLiteral("N");
    QString tasa1, tasa2; // rate codes; an empty rate 2 is none
    QString clasificacion, control, referencia;
    // What the supplier read gave: its services class and its CAI expiry.
    QString servicios;
    QDate vencimientoCaiProveedor;
};

// Where a refusal puts the focus.
enum class Campo {
    Ninguno,
    Cai,
    VencimientoCai,
    Control,
    Proveedor,
    Tasa2,
    Sucursal,
    Numero,
    Emision,
};

// Key "I" on an amount that includes its VAT (indexes 1 and 3 at rate 1, 7 and 8 at rate 2 when
// one is chosen): taxed net = gross / (1 + rate) and VAT the rest, both to the amount
// decimals (country "B": VAT = gross x rate, the net the rest); then the line amount is the
// nets without VAT and, with an exchange rate, the foreign twins follow. On the untaxed net
// (index 2) only the line amount is recomputed.
void SeparoIvaIncluido(Linea &l, int indice, const Tasas &tasas);

// What starting a line does on the table.
struct InicioRenglon
{
    bool inicia = false;    // the voucher tab opens, showing `numero`
    bool eliminado = false; // the row was deleted: the totals are to be computed again
    QString numero;
};
// Mode "N", "M" or "E" of the lines grid on row `fila`: "M" and "E" only on a row that is a
// line, and not on one with a supplier while the vouchers are locked (told). "N" shows the next
// line number, "M" the row's; "E" asks to confirm and deletes the row.
InicioRenglon IniciarRenglon(const QString &modo, Renglones &renglones, int fila,
                             bool habilitaIvaProveedores);

// The voucher of a line before it is accepted, once its supplier is read: an issue date after
// the rendering's (told, as on leaving the field); then, for a line with a voucher, rate 2
// amounts without a rate 2, a missing branch or number, a missing issue date ("Falta la Fecha
// de Emisión."), a CAI without its expiry ("Falta la Fecha de Vto.") and both rates alike ("Las
// 2 Tasas no pueden ser iguales."). The first found gives the field to focus.
Campo ControlComprobante(const Linea &l, const QDate &fechaRendicion);

// The VAT control before a voucher line is accepted, for countries other than "Z" and "B":
// the first rate (1 or 2) whose VAT differs from its taxed net times its percentage (rate 1
// rounded to the amount decimals, rate 2 to 2); 0 when both agree. Exact: the user decides.
int IvaNoCorresponde(const Linea &l, const Tasas &tasas, const QString &pais);

// The authorisation-code rules of the country (blank and "A", "P", "B"; others none), which
// may empty the code, its expiry, the fiscal kind or the control number of the line. The
// first rule broken is told and gives the field to focus.
Campo ControlCai(Linea &l, const QString &pais);

// The duplicate checks of the line's voucher (supplier, code, branch and number): in another
// row of the table (`fila`, the row being modified, or -1 for a new line), in a line of another
// rendering, and for a new voucher or one whose four values changed (`cambiado`) among the
// supplier's vouchers. The first found is told: true, and the focus goes to the supplier.
bool Duplicado(const Linea &l, const Renglones &renglones, int fila, const Clave &rendicion,
               bool cambiado);

// The line into a row of the table (`nueva`: a line just entered, which takes its creation
// stamp); without a voucher, the voucher's columns are emptied.
void PoneCampos(const Linea &l, Fila &f, int indice, bool nueva, const Tasas &tasas);

// The supplier's tax code as the automatic VAT takes it: its rates as fractions, the first the
// default of rate 1 and the second that of VAT of non-registered parties.
using TasasProveedor = std::array<double, 5>;

// A row of the table back into the line to modify it, the reverse of `PoneCampos`: a row with a
// supplier carries its voucher. The supplier's own data (services class, CAI expiry) is not in
// the row: the window reads the supplier for it.
void LeeCampos(const Fila &f, Linea &l);

// The supplier typed on the line (`alEntrar`, the code the field held when it was entered), as
// the field is left and before the line is accepted. Not found (or above the user's level under
// "KEMA"): its name, tax id and classification emptied, false. Found: the code is its number;
// but for an occasional supplier (a code beginning "99", whose name and tax id are typed) its
// name and tax id; for countries blank, "A", "P" and "B", unless it is the supplier the field
// held and a CAI is typed, an empty CAI takes the supplier's with its fiscal kind and an empty
// expiry the supplier's, and a supplier of services class "SP" keeps no CAI (fiscal kind "N");
// its tax code's letter fills an empty letter and its rates go to `tasas`.
bool LeoProveedor(Linea &l, const QString &alEntrar, TasasProveedor &tasas);

// Which amounts (by index) the user typed since the field was entered.
using Editados = std::array<bool, 9>;

// An amount left. Of the voucher (index 1-8): unless the country is "B", the automatic VAT of a
// typed taxed net (VAT and VAT of non-registered from it at rate 1, or the supplier's first rate
// without one, and the supplier's second; VAT 2 from taxed net 2 when a rate 2 is chosen), to
// the amount decimals, and the typed flags cleared. Then, for the line amount (0) too, with an
// exchange rate the foreign twins still 0 of the amount left and of those it feeds (VAT and VAT
// of non-registered after the taxed net, VAT 2 after taxed net 2) filled from the local ones.
void DejoImporte(Linea &l, int indice, Editados &editados, const Tasas &tasas,
                 const TasasProveedor &proveedor);

// Double-click on a local amount: with an exchange rate, it and those it feeds (as above) from
// their foreign twins (x rate, to the amount decimals).
void LocalDeExtranjero(Linea &l, int indice);

// The exchange rate left, not 0, with an account given: on an account in local currency ("L")
// every foreign amount still 0 from its local twin (/ rate, to 2), otherwise every local amount
// still 0 from its foreign twin (x rate, to the amount decimals).
void DejoCotizacion(Linea &l, const QString &monedaCuenta);

// A CAI expiry before the voucher's issue date, told (by the country's name of the code) as
// the expiry or the issue date is left: true.
bool VenceAntesDeEmitido(const Linea &l, const QString &pais);

// The voucher total the tab shows: the sum of amounts 1-8, local to the amount decimals and
// foreign to 2.
struct TotalComprobante
{
    double local = 0;
    double extranjero = 0;
};
TotalComprobante TotalDe(const Linea &l);

// The tax lines of a new voucher line: for each tax amount (VAT, VAT of non-registered,
// perceptions, VAT 2) a row on the account its code's accounting mapping gives ("SI581F" +
// code + "00", else the default "SI581F0000"; cost centres and business areas in sub-rows "03"
// and "06"), with the side, concept and rate of the line. None without a mapping; none, told,
// when a mapped account is not one a line may take: the taxes then stay on the voucher. The
// rows added.
int LineasImpuestos(const Linea &l, Renglones &renglones, const Tasas &tasas);

} // namespace FondoFijo
