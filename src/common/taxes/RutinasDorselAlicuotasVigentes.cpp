#include "RutinasDorselAlicuotasVigentes.h"

#include "Conexiones.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

#include <algorithm>

std::array<AlicuotaVigente, kAlicuotasVigentes> AlicuotasVigentes;

namespace RutinasDorsel {

void CargoAlicuotasVigentes()
{
    AlicuotasVigentes.fill({});
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI021"));
    int llenas = 0;
    for (; !rst.Eof() && llenas < kAlicuotasVigentes; rst.MoveNext()) {
        const QString clase = rst.Texto(QStringLiteral("CLAVE")).mid(5, 1);
        if (clase != QLatin1String("A") && clase != QLatin1String("C") &&
            clase != QLatin1String("P"))
            continue;
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        for (int posicion : {26, 33}) {
            const QString texto = funcion.mid(posicion - 1, 7).trimmed();
            const double valor = RutinasGenerales::RedondeoDecimales(
                RutinasGenerales::ConviertoNumeroPunto(texto), 2);
            const auto repetida = [&texto](const AlicuotaVigente &a) { return a.texto == texto; };
            if (valor == 0 || llenas == kAlicuotasVigentes ||
                std::any_of(AlicuotasVigentes.begin(), AlicuotasVigentes.begin() + llenas,
                            repetida))
                continue;
            AlicuotasVigentes[llenas++] = {texto.left(6), valor};
        }
    }
}

} // namespace RutinasDorsel
