/*
 * Holds the two global work arrays of a reconciliation run and closes the gaps in them in place,
 * by moving later entries down.
 */
#include "RutinasPemrinConciliacion.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace RutinasPemrin {

ArregloConciliacion<RenglonExtracto, 7000> RenglonesExtracto;
ArregloConciliacion<RenglonMovimiento, 9999> RenglonesMovimientos;

template <class Renglon, qint16 Maximo> void ArregloConciliacion<Renglon, Maximo>::Compacto()
{
    const auto vacio = [this](qint16 i) { return (*this)[i].Fecha.trimmed().isEmpty(); };
    qint16 ocupadas = 0;
    qint16 busco = 0;
    for (qint16 i = 0; i < Cantidad; ++i) {
        QCoreApplication::processEvents();
        if (!vacio(i)) {
            ocupadas = static_cast<qint16>(i + 1);
            continue;
        }
        // The search never goes back behind i or behind an entry already moved. From A, blank, B,
        // blank, C, B moves to 1 and C to 2, and Cantidad ends at 3.
        busco = std::max(busco, static_cast<qint16>(i + 1));
        while (busco < Cantidad && vacio(busco))
            ++busco;
        if (busco >= Cantidad)
            continue;
        (*this)[i] = std::exchange((*this)[busco], Renglon{});
        ocupadas = static_cast<qint16>(i + 1);
        ++busco;
    }
    Cantidad = ocupadas;
}

// The body of Compacto is in this source, so both sizes are instantiated here for other sources to
// link.
template class ArregloConciliacion<RenglonExtracto, 7000>;
template class ArregloConciliacion<RenglonMovimiento, 9999>;

void CompactoExtracto()
{
    RenglonesExtracto.Compacto();
}

void CompactoMovimientos()
{
    RenglonesMovimientos.Compacto();
}

} // namespace RutinasPemrin
