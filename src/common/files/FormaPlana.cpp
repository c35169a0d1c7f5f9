#include "FormaPlana.h"

#include "TablasFilas.h"

namespace FormaPlana {

QChar MarcaDecimalEmpresa()
{
    const QString marca = RutinasGenerales::LeoParametro(QStringLiteral("MARCADECIMAL"));
    return marca == QLatin1String(".") ? QLatin1Char('.') : QLatin1Char(',');
}

QString Texto(double valor, int decimales, QChar marca)
{
    QString texto = QString::number(valor, 'f', decimales);
    if (decimales > 0) {
        while (texto.endsWith(QLatin1Char('0')))
            texto.chop(1);
        if (texto.endsWith(QLatin1Char('.')))
            texto.chop(1);
    }
    // A value that rounds to zero keeps no sign.
    if (texto == QLatin1String("-0"))
        texto = QStringLiteral("0");
    return texto.replace(QLatin1Char('.'), marca);
}

} // namespace FormaPlana
