#include "RutinasDorselDescuentos.h"

#include <cmath>

using RutinasGenerales::RedondeoDecimales;

namespace RutinasDorsel {

namespace {

constexpr qsizetype kDescuentoTotal = 4;
constexpr qsizetype kDescuento1 = 63;
constexpr qsizetype kDescuento2 = 64;
constexpr qsizetype kPorcentaje1 = 65;
constexpr qsizetype kPorcentaje2 = 66;

// A percentage as listings write amounts with two decimals: "." between thousands, "," before
// the decimals; zero is the empty text.
QString conDosDecimales(double valor)
{
    if (valor == 0)
        return {};
    const auto centesimos =
        static_cast<qint64>(RutinasGenerales::RedondeoEnUnidades(std::fabs(valor), 2));
    QString entero = QString::number(centesimos / 100);
    for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
        entero.insert(i, QLatin1Char('.'));
    return (valor < 0 ? QStringLiteral("-") : QString()) + entero + QLatin1Char(',') +
           QStringLiteral("%1").arg(centesimos % 100, 2, 10, QLatin1Char('0'));
}

QString porcentajeImpreso(double porcentaje)
{
    QString texto = conDosDecimales(porcentaje);
    if (texto.endsWith(QLatin1String(",00")))
        texto.chop(3);
    return texto;
}

} // namespace

double CalculoDescuento(double importe, double fraccion, qint16 decimales)
{
    return RedondeoDecimales(RedondeoDecimales(importe, decimales) * fraccion, decimales);
}

double AplicoDescuento(double importe, double fraccion, qint16 decimales)
{
    if (fraccion == 0)
        return importe;
    const double redondeado = RedondeoDecimales(importe, decimales);
    return RedondeoDecimales(redondeado - RedondeoDecimales(redondeado * fraccion, decimales),
                             decimales);
}

void DesglosoDescuentos(const QString &monedaImpresion, double factorValorizado,
                        QList<double> &totalesImpresion, double porcentaje1, double porcentaje2,
                        const QString &descuentoUnico,
                        const RutinasGenerales::DecimalesEmpresa &decimales)
{
    QList<double> &t = totalesImpresion;
    if (t.size() <= kPorcentaje2)
        t.resize(kPorcentaje2 + 1);
    for (qsizetype slot : {kDescuento1, kDescuento2, kPorcentaje1, kPorcentaje2})
        t[slot] = 0;
    if (factorValorizado == 0 || t[kDescuentoTotal] == 0)
        return;
    const qint16 d = monedaImpresion == QLatin1String("L") ? decimales.DecimalImporte : qint16(2);
    const double combinado = BonificacionCombinada(porcentaje1, porcentaje2);
    if (descuentoUnico == QLatin1String("S") || combinado == 0) {
        t[kDescuento1] = t[kDescuentoTotal];
        return;
    }
    t[kDescuento1] = RedondeoDecimales(t[kDescuentoTotal] * porcentaje1 / combinado, d);
    t[kDescuento2] = RedondeoDecimales(t[kDescuentoTotal] - t[kDescuento1], d);
    t[kPorcentaje1] = porcentaje1;
    t[kPorcentaje2] = porcentaje2;
}

double BonificacionCombinada(double bonificacion1, double bonificacion2)
{
    return RedondeoDecimales(100 - (100 - bonificacion1) * (100 - bonificacion2) / 100, 2);
}

QString FormateoBonificaciones(double porcentaje1, double porcentaje2)
{
    const QString primero = porcentajeImpreso(porcentaje1);
    const QString segundo = porcentajeImpreso(porcentaje2);
    if (!primero.isEmpty() && !segundo.isEmpty())
        return primero + QLatin1Char('+') + segundo;
    return primero.isEmpty() ? segundo : primero;
}

} // namespace RutinasDorsel
