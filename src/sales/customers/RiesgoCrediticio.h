#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

// A customer's credit risk without its window: everything he owes or may owe (open vouchers and
// documents, rejected cheques and cheques in portfolio, delivery notes and orders not yet
// invoiced) aged into due-date columns in one of four currency modes, and the credit panel's
// available balance. It only reads the database.
namespace RiesgoCrediticio {

inline constexpr int kFilas = 9;
inline constexpr int kColumnas = 10;

// The rows of the table and the columns of its amounts (column 0 holds the row names).
enum Fila {
    CuentaCorriente,
    Documentos,
    SubtotalCuenta,
    ChequesRechazados,
    Cheques,
    SubtotalCheques,
    Remitos,
    Pedidos,
    SubtotalPedidos
};
enum Columna { Concepto, Vencido, AVencer, Total, A15, A30, A60, A90, A120, Mas120 };

// The columns of the order lines that the pending deliveries and orders are valued from, and of
// the application ledger that the instalments and the collections' commissions read.
void RegistroTablas();

// The captions of the columns and the names of the rows.
const QStringList &Titulos();
const QStringList &Conceptos();

// What the risk tab asks: the six boxes beside rows 0, 1, 3, 4, 6 and 7 (in that order), the
// currency mode (1 local, 2 foreign, 3 converted to local, 4 converted to foreign), the rate
// typed for modes 3 and 4, and the day the aging counts from.
struct Pedido
{
    QString cliente;
    std::array<bool, 6> casillas{};
    int modo = 1;
    double cotizacion = 0;
    QDate hoy = QDate::currentDate();
};

// The decimals of a mode's amounts: the company's for modes 1 and 3, 2 for the foreign ones.
int Decimales(int modo);

// The table's amounts; `lleno` tells which cells the computation writes (the others stay
// empty on the screen), and `pie` the footer of each amount column: the cheques' subtotal plus
// the orders' subtotal.
struct Tabla
{
    std::array<std::array<double, kColumnas>, kFilas> importe{};
    std::array<std::array<bool, kColumnas>, kFilas> lleno{};
    std::array<double, kColumnas> pie{};
};
Tabla Calculo(const Pedido &p);

// The column an amount due on `vencimiento` is aged into, counted from `hoy`: "Vencido" when
// due by today, else the first of 15, 30, 60, 90, 120 days ahead that reaches it, and "Más de
// 120 Días" for anything later.
Columna ColumnaDe(const QDate &vencimiento, const QDate &hoy);

// The credit limit of the customer in local currency: the stored limit by the company's
// credit-limit factor (the day's rate when the company keeps limits in foreign currency; 1 when
// zero), rounded to the amount decimals.
double LimiteLocal(double impCredito);

// The credit panel: the limit in the mode's currency, the balance still available and the two
// figures of the tip, for the customer's account balances and values at risk in both
// currencies at the day's rate. Without a rate, modes 2 and 4 have no figures (`conImportes`
// false).
struct Disponible
{
    bool conImportes = false;
    double limite = 0;
    double disponible = 0;
    double cuenta = 0;
    double valores = 0;
};
Disponible CalculoDisponible(int modo, double limiteLocal, double saldoML, double saldoME,
                             double valoresML, double valoresME, double cotizacionDia);

} // namespace RiesgoCrediticio
