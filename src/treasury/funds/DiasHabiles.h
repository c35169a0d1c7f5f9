#pragma once

#include <QDate>
#include <QSet>
#include <QString>

// The company's business days: Monday to Friday, less the holidays of the coded table (family
// SI701, the month and day "MMDD" in positions 6 to 9 of the key), which fall on that day of
// every year.
class DiasHabiles
{
public:
    // The holidays read from the company's coded table.
    static DiasHabiles DeLaEmpresa();
    explicit DiasHabiles(QSet<QString> feriados = {}) : m_feriados(std::move(feriados)) {}

    bool EsHabil(const QDate &fecha) const;
    // The first business day on or after the date.
    QDate DesdeEl(const QDate &fecha) const;
    // The business day that many business days after the date (itself a business day or not).
    QDate Siguiente(const QDate &fecha, int dias = 1) const;

private:
    QSet<QString> m_feriados;
};
