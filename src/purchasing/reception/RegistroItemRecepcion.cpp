/*
 * Turns a reception line's serial slots into the item dialogs' four-column grid and back, and its
 * accounting day number into a date and back.
 */
#include "RegistroItemRecepcion.h"

#include "CargaMovimiento.h"

ArregloLineas RegistroItemRecepcion::GrillaSeries() const
{
    ArregloLineas g(kSeries / 2, 4);
    for (int k = 0; k < kSeries; ++k) {
        const int f = CargaMovimiento::FilaDeSlot(k);
        const int c = CargaMovimiento::ColumnaDeSlot(k);
        g(f, c) = Series[std::size_t(k)].trimmed();
        g(f, c + 1) = VtoSeries[std::size_t(k)].trimmed();
    }
    return g;
}

void RegistroItemRecepcion::TomoSeries(const ArregloLineas &grilla)
{
    // A grid with fewer rows than the slots need leaves the rest blank, so no serial of an earlier
    // answer survives.
    for (int k = 0; k < kSeries; ++k) {
        const int f = CargaMovimiento::FilaDeSlot(k);
        const int c = CargaMovimiento::ColumnaDeSlot(k);
        QString serie = f < grilla.Filas() ? grilla(f, c) : QString();
        serie.remove(u'\r').remove(u'\n').remove(u'\t');
        Series[std::size_t(k)] = serie.trimmed();
        VtoSeries[std::size_t(k)] = f < grilla.Filas() ? grilla(f, c + 1).trimmed() : QString();
    }
}

namespace {

// Day zero of the serials: 36526 is 2000-01-01, and this day itself reads back as no date.
const QDate kDiaCero(1899, 12, 30);

} // namespace

QDate RegistroItemRecepcion::DiaContable() const
{
    return FechaContable == 0 ? QDate() : kDiaCero.addDays(FechaContable);
}

void RegistroItemRecepcion::setDiaContable(const QDate &dia)
{
    FechaContable = dia.isValid() ? qint32(kDiaCero.daysTo(dia)) : 0;
}
