#include "RutinasDorselImpuestos.h"

namespace RutinasDorsel {

double ConviertoPrecioImpuestos(const QString &pais, const QString &direccion, double precio,
                                const QString &internoFijo, double internoValor, double tasa1,
                                double tasa2, double tasa3)
{
    const bool aNeto = direccion == QLatin1String("S");
    if (internoFijo == QLatin1String("S"))
        return aNeto ? (precio - internoValor) / (1 + tasa1) : precio * (1 + tasa1) + internoValor;
    if (pais == QLatin1String("B"))
        return precio;
    const double factor = pais == QLatin1String("P") ? 1 + (1 - tasa2) * tasa1 : 1 + tasa1 + tasa3;
    return aNeto ? precio / factor : precio * factor;
}

void AjustoImpuestosArticulo(const QString &pais, const QString &lado, LetrasImpuestos &letras,
                             TasasImpuestos &tasas)
{
    auto &letraClase = letras[kColumnaClase];
    auto &letraArticulo = letras[kColumnaArticulo];
    auto &tasaClase = tasas[kColumnaClase];
    auto &tasaArticulo = tasas[kColumnaArticulo];
    const bool ventas = lado == QLatin1String("C");
    if (pais != QLatin1String("P")) {
        if (ventas)
            for (int impuesto : {2, 4, 5})
                if (tasaClase[impuesto] != 0)
                    tasaArticulo[impuesto] = tasaClase[impuesto];
        return;
    }
    // In Paraguay tax 2 is the exempt share of the price, which only a class that computes it
    // keeps on a sale.
    if (ventas) {
        if (letraClase[2] != QLatin1String("A"))
            tasaArticulo[2] = 0;
        else if (tasaClase[2] != 0)
            tasaArticulo[2] = tasaClase[2];
    }
    if (letraClase[3] == QLatin1String("A") && letraArticulo[3] == QLatin1String("D"))
        letraArticulo[1] = QStringLiteral("C");
}

} // namespace RutinasDorsel
