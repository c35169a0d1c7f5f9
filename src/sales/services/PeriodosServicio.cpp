/*
 * Decides by plain calculation, with no database access, which months a contract is invoiced in
 * and whether a given period is due. Periods are compared as the number year * 100 + month, so
 * days play no part, and typed or stored texts pass through one lenient conversion that gives 0
 * for what is not a number.
 */
#include "PeriodosServicio.h"

#include "ClsServicio.h"

#include <algorithm>

namespace PeriodosServicio {

namespace {

// A period as "YYYYMM" compared as a number; 0 for none.
int Periodo(const QDate &fecha)
{
    return fecha.isValid() ? fecha.year() * 100 + fecha.month() : 0;
}

} // namespace

bool PeriodicidadValida(int periodicidad)
{
    // The range test comes first, so that a periodicity of 0 does not reach the division. 1, 2, 3,
    // 4, 6 and 12 pass.
    return periodicidad >= 1 && periodicidad <= 12 && 12 % periodicidad == 0;
}

int Periodicidad(const QString &texto)
{
    bool numero = false;
    const int p = texto.trimmed().toInt(&numero);
    return numero ? p : 0;
}

std::vector<int> MesesFacturados(int mesReferencia, int periodicidad)
{
    std::vector<int> meses;
    if (!PeriodicidadValida(periodicidad) || mesReferencia < 1 || mesReferencia > 12)
        return meses;
    // Wraps past December: reference month 11 with periodicity 3 gives 11, 2, 5, 8, sorted
    // afterwards to 2, 5, 8, 11.
    for (int n = 0; n < 12 / periodicidad; ++n)
        meses.push_back((mesReferencia - 1 + n * periodicidad) % 12 + 1);
    std::sort(meses.begin(), meses.end());
    return meses;
}

Contrato DeServicio(const ClsServicio &s)
{
    return {s.MESREF(),  s.PERIODICID(), s.FECCONTRAT(), s.FECINICIO(),
            s.FECVENC(), s.MESULTLIQ(),  s.ANOULTLIQ()};
}

bool VenceEnPeriodo(const Contrato &c, int mes, int anio)
{
    const std::vector<int> meses =
        MesesFacturados(Periodicidad(c.mesReferencia), Periodicidad(c.periodicidad));
    if (std::find(meses.begin(), meses.end(), mes) == meses.end())
        return false;
    // Tested apart because a missing start would count as period 0 and pass the comparison below;
    // a missing contract date is meant to pass that way.
    if (!c.inicio.isValid() || !c.vencimiento.isValid())
        return false;
    const int periodo = anio * 100 + mes;
    if (Periodo(c.contrato) > periodo || Periodo(c.inicio) > periodo ||
        Periodo(c.vencimiento) < periodo)
        return false;
    // Never invoiced: blanks, which come before any period.
    const int ultimo = Periodicidad(c.anioUltimo) * 100 + Periodicidad(c.mesUltimo);
    // Last invoiced 03/2024 is 202403: asking for 202403 again gives false, for 202404 true.
    return ultimo < periodo;
}

bool TipoAdmitido(const QString &tiposTipeados, const QString &tipoServicio)
{
    if (tiposTipeados.trimmed().isEmpty())
        return true;
    const QChar primero = tipoServicio.isEmpty() ? QLatin1Char(' ') : tipoServicio.at(0);
    return tiposTipeados.contains(primero, Qt::CaseInsensitive);
}

bool PeriodicidadAdmitida(const QString &tipeada, const QString &delContrato)
{
    const int p = Periodicidad(tipeada);
    return p == 0 || p == Periodicidad(delContrato);
}

} // namespace PeriodosServicio
