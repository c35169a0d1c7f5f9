#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ClsProveedo;

// The header of a supplier voucher being entered, apart from the movements window: the voucher
// type its code names, the authorisation bar code, the purchase condition and the due date it
// gives, the day's exchange rate, the letter of the supplier's tax code and what "C&ontinuar"
// opens for the kind and the supplier.
namespace CtaCteProveedores {

// The attributes of a voucher code, from FUNCION of "SI121" + code.
struct TipoComprobante
{
    QString descripcion;      // 1-15
    QString tipo;             // 16-17, "RF" held as "FP"
    QString tipoOriginal;     // 16-17 as stored, for the real-number duplicate check
    int contador = 0;         // 19
    QString formato;          // 21, blank for the payment-like kinds
    QString mercaderia;       // 22: "E", "S" or blank; non-blank brings received goods
    QString actualizaCosto;   // 23
    QString actualizaPrecio;  // 24
    QString libroIva;         // 26
    QString moneda;           // 48: "L", "E" or free
    QString opcionAsiento;    // 50: "P" (from "O" or "P") or blank
    QString modeloAsiento;    // 51-52, blank without an entry option
    int signo = 1;            // 60
    QString cuentaImputacion; // 71-82

    // "OP", "DA" and "FD": no condition, letter, number, fiscal kind, CAI or retentions.
    bool PagoSimilar() const;
    // "FP", "CP" and "DP": the vouchers that carry amounts by rate.
    bool ConImportes() const;
};

// Reads the type of the voucher code and sets the found flag; a code without its row says
// "Codigo de Movimiento Inexistente".
bool LeoCodMovimiento(const QString &codigo, TipoComprobante &tipo);

// What the supplier typed in the header gives the voucher.
struct LecturaProveedor
{
    QString nombre; // trimmed RAZONSOC, beside the box
    // The supplier's defaults, given when asked to overwrite: voucher code, purchase
    // condition, income-tax regime and classification.
    bool conDefectos = false;
    QString codigoMovimiento, condicionCompra, retencionGanancias, clasificacion;
    QString direccion, localidad, codigoPostal, cuit, ingresosBrutos, provincia;
    // The CAI and its due date (DD/MM/YYYY, empty for none); an occasional supplier (a number
    // beginning "99") brings neither and clears the control code too.
    QString cai, vencimientoCAI;
    bool ocasional = false;
    QString fiscal;
    std::array<double, 5> tasas{}; // the purchase slot of the tax code, fractions
    QString letras;
    QString letra; // the voucher letter, position 18 of the tax code
};
// Resolves the code typed (alternate codes first, then the code structure) into the record and
// the code into the supplier's number. Not found, or above the user's level under KEMA
// ("Proveedor Inexistente", titled with the caller's window): false. A missing tax code is said
// and leaves the profile empty.
bool LeoProveedor(ClsProveedo &proveedor, QString &codigo, bool sobreescribo,
                  LecturaProveedor &lectura,
                  const QString &titulo = QStringLiteral("Movimientos de Proveedores"));

// A text longer than 35 characters in the CAI box is the bar code printed on the supplier's
// voucher: the CAI (characters 18-31), its due date (32-39, year, month and day) and the branch
// (14-17). A shorter text keeps its first 22 characters as the CAI.
struct CodigoBarrasCAI
{
    QString cai;
    bool leido = false;  // the text was a bar code
    QString vencimiento; // DD/MM/YYYY, as the box shows it
    QString sucursal;
};
CodigoBarrasCAI LeoCodigoBarrasCAI(const QString &texto);

// A number box left: the text padded with leading zeros to the width; an empty text stays
// empty unless `vacioTambien`.
QString RellenoCeros(const QString &texto, int largo, bool vacioTambien);

// A purchase condition (family 08): its name, the zero-balance flag, the due date typed being
// the base, its days and three instalments of days and percentage.
struct CondicionCompra
{
    QString nombre;
    QString saldoCero = QStringLiteral("N");
    QString vencimientoBase = QStringLiteral("N");
    int dias = 0;
    std::array<int, 3> diasPlazo{};
    std::array<double, 3> porcentajePlazo{};
};
// An empty code gives the reset condition.
CondicionCompra LeoCondCompra(const QString &codigo);
// The due date: as typed with a condition whose flag is "S", else the issue date plus its days
// (the issue date without a condition).
QDate CalculaFecVto(const CondicionCompra &condicion, bool conCondicion, const QDate &emision,
                    const QDate &vencimiento);
// The CAI due date that an electronic voucher ("E") takes from its issue date; empty for any
// other fiscal kind, which leaves the box as it is.
QDate VencimientoCAIElectronico(const QString &fiscal, const QDate &emision);

// Whether the voucher takes the day's exchange rate: the kinds "OP" and "DA" and a head voucher
// (applied number "00000000").
bool TomaCotizacion(const QString &tipo, const QString &aplicado);
// Installation "KEMA"'s aid for a head voucher (applied number "00000000") of code "03": an
// amount and a VAT percentage asked give the VAT, rounded to the amount decimals, and the taxed
// net is that VAT over the supplier's first rate (a fraction), rounded again; 0 without a first
// rate. Nothing for another voucher, or when either question is cancelled.
std::optional<double> NetoGravadoAsistido(const QString &codigo, const QString &aplicado,
                                          double primeraTasa);
// The day's exchange rate on or before the issue date: the second rate of its row, or the first
// when the second is 0; 0 without a row.
double CotizacionDelDia(const QDate &emision);

// The letter option (0 "A" to 5 "M") of a tax code's letter.
int IndiceLetra(const QString &letra);
QString LetraDeIndice(int indice);

// What "C&ontinuar" opens for the kind, the action, the country and the supplier, or the
// refusal that ends it (`barrado`: the user may not enter the kind; `fondoFijo`: petty cash).
struct Continuacion
{
    bool barrado = false;
    bool fondoFijo = false;
    bool retenciones = false;
    bool servicios = false, constructoras = false, limpieza = false;
    bool imputaciones = false;
    bool despacho = false;
    bool importeComprobante = false; // the total typed as one figure
    bool importes = false;           // the amount fields and both rate grids
    bool percepcionIB = false;       // amount 6 in both currencies
    bool items = false;              // "Items Recibidos"
    bool monedaFija = false;         // the code names the currency
};
struct DatosProveedorContinuo
{
    QString retServicios, retConstructoras, retLimpieza; // RETSUS, RETCONSTRU, RETLIMP
    QString calculoPercepciones;                         // CALCPIBPR
};
// Installation VORP: the supplier whose tax number is the text typed; none says "Proveedor
// Inexistente para el R.U.C. " and the text, and answers empty.
QString ProveedorPorCuit(const QString &cuit);
// Installation ZALK: the balance of the supplier's order note as its box shows it; empty when
// the note is not there.
QString SaldoNotaPedido(const QString &proveedor, const QString &nota);

// What the panel opens for the kind, the action, the country and the supplier, with no refusal:
// a stored voucher is opened whatever a new one of its kind may do.
Continuacion DisposicionContinuo(const TipoComprobante &tipo, const QString &accion,
                                 const QString &pais, const DatosProveedorContinuo &proveedor);
// `bloqueos` the user's barred-operation string of form "CP"; a refusal is said.
Continuacion Continuo(const TipoComprobante &tipo, const QString &accion, const QString &pais,
                      const DatosProveedorContinuo &proveedor, const QString &bloqueos);

} // namespace CtaCteProveedores
