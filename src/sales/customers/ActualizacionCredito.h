#pragma once

#include <QString>

#include <functional>

// The credit-limit update of many customers at once, apart from its window: by a percentage
// ("P"), by an amount added ("I") or to a fixed amount ("F"), over a range of customer codes and
// of grouping codes, barred customers left out. Every customer updated gets today as its credit
// date. The whole run is one transaction: a failed update or a cancel confirmed by the user
// leaves every limit as it was.
namespace ActualizacionCredito {

inline const QString kTitulo = QStringLiteral("Actualización del Monto de Crédito");

struct Pedido
{
    QString clienteDesde{};
    QString clienteHasta{};
    QString grupoDesde{};
    QString grupoHasta{};
    QString tipo = QStringLiteral("P");
    double valor = 0;
};

// The new credit amount of one customer, rounded to the company's amount decimals.
double NuevoImporte(double actual, const QString &tipo, double valor);

// What the window hears and answers while the run goes: each customer before it is updated,
// and whether the user has asked to cancel since the last customer (the window lets its events
// run there and forgets the request once it has answered it).
struct Avance
{
    std::function<void(const QString &codigo, const QString &nombre)> cliente;
    std::function<bool()> cancelacionPedida;
};

// The run: the notice mail first, then the updates in code order and the audit row in one
// transaction; "Proceso Terminado" once committed, "Proceso Interrumpido" when a failure or a
// confirmed cancel rolled it back. True when committed.
bool Proceso(const Pedido &pedido, const Avance &avance = {});

} // namespace ActualizacionCredito
