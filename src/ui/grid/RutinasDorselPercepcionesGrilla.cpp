/*
 * Sets up the list and the footers of a jurisdiction grid, leaving the list's items to
 * SituacionesIIBB and the sums to ResumoProvincias. Columns are changed by copy and handed back
 * with setColumna, and a column the grid lacks is skipped.
 */
#include "RutinasDorselPercepcionesGrilla.h"

#include "Grilla.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesNumeros.h"

namespace RutinasDorsel {

void CargoSituacionesIIBB(Grilla &grilla, int columna)
{
    if (columna < 0 || columna >= grilla.CantidadColumnas())
        return;
    ColumnaGrilla c = grilla.Columna(columna);
    c.ValueItems = SituacionesIIBB();
    c.ListaDesplegable = true;
    grilla.setColumna(columna, c);
}

void TotalizoProvincias(Grilla &grilla, const ArregloLineas &provincias)
{
    const ResumenProvincias r = ResumoProvincias(provincias);
    if (grilla.CantidadColumnas() > 1) {
        ColumnaGrilla c = grilla.Columna(1);
        c.FooterText =
            QStringLiteral("Total ") + QString::number(r.cantidad) + QStringLiteral(" Pcia(s)");
        c.FooterAlignment = Qt::AlignHCenter;
        grilla.setColumna(1, c);
    }
    // A sum of zero leaves the footer blank; any other is written in the column's own number
    // format.
    if (grilla.CantidadColumnas() > 3)
        grilla.PongoPie(3, r.coeficientes == 0
                               ? QString()
                               : RutinasGenerales::FormateoPatron(r.coeficientes,
                                                                  grilla.Columna(3).NumberFormat));
}

} // namespace RutinasDorsel
