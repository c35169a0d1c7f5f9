#pragma once

#include "ConsultaCuentaValores.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

class Recordset;
struct RegistroListado;

// The ranges of the parties' listings as typed: number, name, grouping and seller (or
// collector); an empty upper bound sets none.
struct RangosPartes
{
    QString desdeNumero, hastaNumero;
    QString desdeNombre, hastaNombre;
    QString desdeAgrupa, hastaAgrupa;
    QString desdeVendedor, hastaVendedor;
};

// What the current-account listings are asked, as the request window stands when its listing
// starts: the side, the kind ("F" movements by date, "C" current account), the form ("N" by
// number), the balance condition, the currency mode, the account kind, the order, the branch,
// the ranges as typed, the period, the level of information and the page break.
struct PedidoCuentas : RangosPartes
{
    using Lado = ConsultaCuentaValores::Lado;

    Lado lado = Lado::Cliente;
    QString tipo = QStringLiteral("C");
    QString forma = QStringLiteral("N");
    QString condicion = QStringLiteral("5"); // "1" Todos ... "5" Distinto a Cero
    QString moneda = QStringLiteral("1");    // "1" origen, "2" ambas, "3" convertido
    QString tica = QStringLiteral("A");      // "C" current, "D" documented, "A" both
    QString orden = QStringLiteral("N");     // "N", "R", "A", "V", "C"
    QString ordenTitulo = QStringLiteral("Número");
    QString monedaTitulo = QStringLiteral("Moneda Origen");
    QString sucursal;
    QDate desde, hasta;
    double cotizacion = 0;
    QString textoCotizacion;
    int nivel = 1;
    // The letters' lines per page.
    int lineas = 36;
    bool noAplicados = false;
    bool salto = false;
    // The caption of the window, for its messages.
    QString titulo;
};

// One account row as the listings read it: the amounts rounded, an annulled row's and a rate
// of 0's amounts taken as 0, the voucher code row's short name, kind and sign, the condition's
// cash flag.
struct MovimientoCuenta
{
    QString parte, cabeza, codCabeza, aplicado, codAplicado, condicion, nroReal, vendedor;
    QString moneda, letra, usuario, xfiller, kurvelcomen, referencia;
    QDate emision, vencimiento, fecha;
    double totalML = 0, totalME = 0, saldoML = 0, saldoME = 0, cotizacion = 0;
    QString nombreCorto, clase, descripcionCondicion;
    // +1, -1, or 0 for a voucher that does not move the account (an empty sign is none).
    int signo = 0;
    bool tieneCodigo = false;
    bool contado = false;

    bool EsCabeza() const { return aplicado == QLatin1String("000000000000"); }
    // What the row moves a balance by: its sign, none for a cash condition.
    int Peso() const { return contado ? 0 : signo; }

    // Where a read of the side's ledger holds each column the row is decoded from (-1: the
    // read has none), found once for the read: its rows are then decoded by position, not by
    // name, column by column, row by row.
    struct Columnas
    {
        int parte = -1, cabeza = -1, codCabeza = -1, aplicado = -1, codAplicado = -1;
        int condicion = -1, nroReal = -1, moneda = -1, letra = -1, usuario = -1, xfiller = -1;
        int referencia = -1, kurvelcomen = -1, emision = -1, vencimiento = -1, vendedor = -1;
        int contable = -1, anulacion = -1, totalML = -1, totalME = -1, saldoML = -1;
        int saldoME = -1, cotizacion = -1, codigo = -1, condicionVenta = -1;

        static Columnas De(const Recordset &rst, PedidoCuentas::Lado lado);
    };

    // The row at the recordset's position, of the side's ledger, decoded by the rows of its
    // voucher code and its condition that the read brings (FUNSI12, FUNSI08).
    static MovimientoCuenta Leo(const Recordset &rst, PedidoCuentas::Lado lado);
    // The same by the columns found, the rows of its code and condition left to Codifico when
    // the read does not bring them.
    static MovimientoCuenta Leo(const Recordset &rst, PedidoCuentas::Lado lado,
                                const Columnas &columnas);
    // The short name, kind and sign of the voucher code's row `codigo`, the description and
    // the cash flag of the condition's row `condicion` (each empty when there is none).
    void Codifico(const QString &codigo, const QString &condicion);
};

// The frame of the current-account listings of both sides, told its side: the parties chosen
// by the ranges (only those with account rows), each party's rows decoded and filtered, the
// totals of the party, its code groups, its seller and the whole listing by the level of
// information, the page heading and the export cells.
namespace LadoListado {

// Kind "F": each party's vouchers of the period, each printed with its balance from 0 when the
// voucher's balance meets the condition.
bool ListoMovimientos(RegistroListado &r, const PedidoCuentas &p,
                      const std::function<bool()> &cancelo);
// Kind "C": by number ("N"), every row of each party with its stored balance, the voucher heads
// that fail the condition left out with their applications; by date ("F"), the rows of the
// period with a running balance from the balance before it, the parties whose final balance
// fails the condition left out.
bool ListoCuentaCorriente(RegistroListado &r, const PedidoCuentas &p,
                          const std::function<bool()> &cancelo);

// The letters' lines per page stored for the next run, in the one row of the general data
// that holds them and nothing else of it changed. False when it could not be written.
bool GuardoLineasCarta(int lineas);
// The seller's or collector's name; "Vendedor/Cobrador Inexistente" when there is none.
QString LeoVendedor(const QString &codigo);
// The certification of the customer's voucher printed as `numero` (its digits are the internal
// number) of code `codigo`: the second line of its comment, empty when it has none.
QString Certificacion(const QString &cliente, const QString &numero, const QString &codigo);
// "*" when a payment order holds the supplier's voucher, else a blank.
QString MarcoOrdenPago(const QString &proveedor, const QString &numero, const QString &codigo);

// The range's subtitle: the caption, the bounds as typed.
QString Subtitulo(const char *rotulo, const QString &desde, const QString &hasta);
// The parties' ranges as a WHERE (empty when none bounds), each bound a "?" whose value is
// appended to `valores`: the number between the bounds given, the name up to 20 characters, the
// grouping code up to 7 and, when `vendedor` names its column, the seller up to 3. `tabla`
// prefixes the columns ("CLIENTES." or nothing).
QString CondicionRangos(const QString &tabla, const QString &desdeNumero,
                        const QString &hastaNumero, const RangosPartes &r, const QString &vendedor,
                        QVariantList &valores);

// Whether a balance pair is left out by the condition: with both currencies (or `ambas`) both
// balances are tested, else the one of the head's currency alone.
bool FallaCondicion(const QString &condicion, double ml, double me, bool ambas, bool extranjera);

} // namespace LadoListado
