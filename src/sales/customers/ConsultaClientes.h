#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The statements and the answer of the customer lookup, apart from its window: the customer
// list (invoiceable customers only with the filter "F"), a customer's account vouchers and
// values by their filters, and the codes chosen as the callers read them.
namespace ConsultaClientes {

// The customer list's where part.
QString WhereClientes(const QString &filtro);
// A where part with the values of its "?" placeholders.
struct Parte
{
    QString where;
    QVariantList valores;
};

// The where part of a range of codes (the upper bound open to every code beginning with it),
// its bounds bound.
Parte WhereRango(const QString &desde, const QString &hasta, const QString &filtro);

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
// The voucher heads of the customer issued in the period, by the balance filter.
Parte WhereCuenta(const QString &cliente, const QDate &desde, const QDate &hasta,
                  const FiltroCuenta &filtro);

// The values tab's filter: the kinds (none chosen: every kind), the date compared (issue or due
// date) and whether only the values in portfolio are shown.
struct FiltroValores
{
    bool cheques = true;
    bool documentos = true;
    bool tarjetas = true;
    bool porVencimiento = false;
    bool enCartera = true;
};
Parte WhereValores(const QString &cliente, const QDate &desde, const QDate &hasta,
                   const FiltroValores &filtro);

// The sums of the local and foreign balances of a where part: account vouchers ("CTACLI") or
// values ("VALOR"). Read on the connection of the grids.
struct Saldos
{
    double local = 0;
    double extranjero = 0;
};
Saldos SumoCuenta(const Parte &parte);
Saldos SumoValores(const Parte &parte);

// The answer of several customers chosen: "/" + each code trimmed + "/", in the order given;
// "/" alone for none.
QString RespuestaMultiple(const QStringList &codigos);

} // namespace ConsultaClientes
