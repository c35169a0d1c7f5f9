/*
 * Tells business days from weekends and holidays and walks forward between them, using a set of
 * "MMdd" texts loaded once.
 */
#include "DiasHabiles.h"

#include "Recordset.h"
#include "TablasFilas.h"

DiasHabiles DiasHabiles::DeLaEmpresa()
{
    QSet<QString> feriados;
    Recordset rst;
    if (RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), QStringLiteral("SI701")))
        for (; !rst.Eof(); rst.MoveNext())
            feriados.insert(rst.Texto(QStringLiteral("CLAVE")).mid(5, 4));
    return DiasHabiles(std::move(feriados));
}

bool DiasHabiles::EsHabil(const QDate &fecha) const
{
    return fecha.dayOfWeek() <= 5 && !m_feriados.contains(fecha.toString(QStringLiteral("MMdd")));
}

QDate DiasHabiles::DesdeEl(const QDate &fecha) const
{
    QDate d = fecha;
    // A year holds far fewer holidays than days: the walk always ends.
    while (d.isValid() && !EsHabil(d))
        d = d.addDays(1);
    return d;
}

QDate DiasHabiles::Siguiente(const QDate &fecha, int dias) const
{
    QDate d = fecha;
    // From a Friday, one day gives Monday, or Tuesday if Monday is a holiday.
    for (int i = 0; i < dias; ++i)
        d = DesdeEl(d.addDays(1));
    return d;
}
