#include "ConfirmacionPercepciones.h"

#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

namespace ConfirmacionPercepciones {

ArregloLineas &Lineas()
{
    static ArregloLineas lineas;
    return lineas;
}

bool CopioImportes(const ArregloLineas &confirmadas, ArregloLineas &lineas)
{
    if (confirmadas.Filas() != lineas.Filas() || confirmadas.Columnas() <= kImporteME ||
        lineas.Columnas() <= kImporteME)
        return false;
    for (int f = 0; f < lineas.Filas(); ++f) {
        for (const auto &[columna, decimales] :
             {std::pair{kImporteML, DatosGenerales.DecimalImporte},
              std::pair{kImporteME, qint16(2)}}) {
            const double importe = RutinasGenerales::RedondeoDecimales(
                RutinasGenerales::ConviertoNumero(confirmadas(f, columna)), decimales);
            lineas(f, columna) = RutinasGenerales::FormateoNumero(importe, decimales);
        }
    }
    return true;
}

} // namespace ConfirmacionPercepciones
