#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

// The statements of the account and values tabs that the customer and supplier lookups show of
// the party of their list, apart from any window: the party's voucher heads by a balance filter,
// the values received from a customer or delivered to a supplier by kind and date, and the sums
// of their balances in both currencies.
namespace ConsultaCuentaValores {

// Whose account: a customer's (CTACLI, values received in portfolio) or a supplier's (CTAPRO,
// values delivered to him).
enum class Lado { Cliente, Proveedor };

// A where part with the values of its "?" placeholders.
struct Parte
{
    QString where;
    QVariantList valores;
};

// The account tab's balance filter: the last of Saldo < 0, Saldo > 0, Saldo = 0, Saldo <> 0
// that is on narrows the vouchers; Todos alone takes them all.
struct FiltroCuenta
{
    bool todos = true;
    bool menor = false;
    bool mayor = false;
    bool igual = false;
    bool distinto = false;
};
// The popup's rule: the item chosen (0 Todos to 4 Saldo <> 0) is inverted, the other four take
// its previous value.
void ElijoFiltroCuenta(FiltroCuenta &filtro, int item);
// The voucher heads of the party issued in the period, by the balance filter.
Parte WhereCuenta(Lado lado, const QString &codigo, const QDate &desde, const QDate &hasta,
                  const FiltroCuenta &filtro);

// The values tab's filter: the kinds (none chosen: every kind), the date compared (issue or due
// date) and, for a customer, whether only the values still in portfolio are shown.
struct FiltroValores
{
    bool cheques = true;
    bool documentos = true;
    bool tarjetas = true;
    bool porVencimiento = false;
    bool enCartera = true;
};
Parte WhereValores(Lado lado, const QString &codigo, const QDate &desde, const QDate &hasta,
                   const FiltroValores &filtro);

// The sums of the local and foreign balances of a where part of the account (CTACLI or CTAPRO)
// or of the values. Read on the connection of the grids.
struct Saldos
{
    double local = 0;
    double extranjero = 0;
};
Saldos SumoCuenta(Lado lado, const Parte &parte);
Saldos SumoValores(const Parte &parte);

} // namespace ConsultaCuentaValores
