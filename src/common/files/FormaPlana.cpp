/*
 * Rounds with QString::number, strips trailing zeros and puts the company's mark in last, because
 * SinCerosFinales looks for a point.
 */
#include "FormaPlana.h"

#include "TablasFilas.h"

namespace FormaPlana {

QChar MarcaDecimalEmpresa()
{
    const QString marca = RutinasGenerales::LeoParametro(QStringLiteral("MARCADECIMAL"));
    return marca == QLatin1String(".") ? QLatin1Char('.') : QLatin1Char(',');
}

QString SinCerosFinales(QString texto)
{
    // Without a point the zeros are part of the integer: "1200" stays whole, "12.00" becomes "12".
    if (texto.contains(QLatin1Char('.'))) {
        while (texto.endsWith(QLatin1Char('0')))
            texto.chop(1);
        if (texto.endsWith(QLatin1Char('.')))
            texto.chop(1);
    }
    if (texto == QLatin1String("-0"))
        texto = QStringLiteral("0");
    return texto;
}

QString Texto(double valor, int decimales, QChar marca)
{
    return SinCerosFinales(QString::number(valor, 'f', decimales)).replace(QLatin1Char('.'), marca);
}

} // namespace FormaPlana
