#pragma once

#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

// Writes "Renglón 1" … "Renglón <lineas>" in pages of `porHoja` lines, as a listing window
// does: a page closes before the line that does not fit, the listing stops when the page's
// closing answers "FIN" or a line is cancelled, and it ends as the caller ends it.
inline void ImprimoRenglones(RegistroListado &r, int lineas, int porHoja)
{
    using namespace RutinasImpresion;
    r.LineaActual = 80;
    for (int n = 1; n <= lineas; ++n) {
        if (r.LineaActual >= porHoja + 1) {
            CierroPagina(r);
            if (CodigoConsulta == QLatin1String("FIN"))
                break;
            ImprimoEncabezado(r);
        }
        r.Linea = QStringLiteral("Renglón ") + QString::number(n);
        ImprimoLinea(r);
        if (r.Cancelado) {
            CodigoConsulta = QStringLiteral("FIN");
            break;
        }
    }
    if (CodigoConsulta != QLatin1String("FIN"))
        CodigoConsulta.clear();
    CierroListado(r);
}
