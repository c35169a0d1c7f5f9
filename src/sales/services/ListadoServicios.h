#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

struct RegistroListado;

// The master listing of the service contracts, without its window: one line per contract with
// its codes, dates and the amount it represents per month, optionally its concept lines, and the
// totals per currency of origin.
namespace ListadoServicios {

inline const QString kTitulo = QStringLiteral("Listado Maestro de Servicios");

struct Pedido
{
    QString desdeCliente, hastaCliente;   // a blank upper bound: none
    QString desdeVendedor, hastaVendedor; // likewise
    QDate desdeContrato, hastaContrato;
    QDate desdeVencimiento, hastaVencimiento;
    QDate desdeInicio, hastaInicio;
    QString periodicidad; // blank or "0": every periodicity
    QString tipos;        // blank: every type (the type's first character)
    int nivel = 1;        // 1 each contract, 2 and above the totals only
    bool conceptos = false;
};

// The amount a contract represents per month: its lines' amounts with the sign of its voucher
// code (0 for a code that no longer exists), those of the other currency converted at the day's
// rate, over its periodicity, rounded to the amount decimals.
struct Linea
{
    QString moneda;
    double importe = 0;
};
double ImporteMensual(const std::vector<Linea> &lineas, bool contratoExtranjero, int signo,
                      double cotizacion, int periodicidad);

// Prints the listing on the opened output; `cancelo` is asked before each contract. Ends the
// output (marked as stopped when nothing was listed or it was cancelled). True when it listed a
// contract and ran to its end.
bool ListoServicios(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoServicios
