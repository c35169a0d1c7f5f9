#pragma once

#include <QDate>
#include <QString>

#include <vector>

class ClsServicio;

// When a service contract is invoiced, without any window: the months of the year its
// periodicity and reference month give, and whether it is due in a period. The invoicing run,
// the editor's checks and the batch windows' filters share these rules.
namespace PeriodosServicio {

// The periodicities a contract may have: those that divide the year, so that every invoice
// covers as many months as the periodicity says and the year is covered once.
bool PeriodicidadValida(int periodicidad);
// The periodicity as typed ("3", "03"): its number, or 0 when it is not a number.
int Periodicidad(const QString &texto);

// The months (1 to 12, ascending) in which a contract of that reference month and periodicity
// is invoiced; none for a periodicity not valid or a month outside the year.
std::vector<int> MesesFacturados(int mesReferencia, int periodicidad);

// What the due rule reads of a contract.
struct Contrato
{
    QString mesReferencia; // MESREF
    QString periodicidad;  // PERIODICID
    QDate contrato;        // FECCONTRAT, none for no lower bound
    QDate inicio;          // FECINICIO, none: never invoiced
    QDate vencimiento;     // FECVENC, none: never invoiced
    QString mesUltimo;     // MESULTLIQ, blank when never invoiced
    QString anioUltimo;    // ANOULTLIQ
};
Contrato DeServicio(const ClsServicio &servicio);

// Whether the contract is due in the period (month 1 to 12 of the year): the month is one it is
// invoiced in, it has a start and an expiry date, neither its contract nor its start month is
// after the period, its expiry month is not before it, and its last period invoiced is earlier.
bool VenceEnPeriodo(const Contrato &contrato, int mes, int anio);

// The service-type filter of every contract run: nothing typed admits every contract; otherwise
// the contract's first type character (a blank for a contract without type) must be one of those
// typed, a blank among them admitting the contracts without type.
bool TipoAdmitido(const QString &tiposTipeados, const QString &tipoServicio);

// The periodicity filter of the runs: "00" (or blank, or "0") admits every contract; otherwise
// the contract's periodicity must be the same number.
bool PeriodicidadAdmitida(const QString &tipeada, const QString &delContrato);

} // namespace PeriodosServicio
