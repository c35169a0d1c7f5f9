#include "RutinasImpresionImportes.h"

#include <cmath>

namespace RutinasImpresion {

QString FormateoImporte(qint16 decimales, double importe, qint16 ancho, qint16 grupos, bool forzar,
                        bool *excedido)
{
    if (excedido != nullptr)
        *excedido = false;
    const int largo = ancho == 0 ? 16 : ancho;
    const int marcas = grupos == 0 ? 3 : grupos;
    const double escalado = std::trunc(std::fabs(importe * std::pow(10.0, decimales)) + 0.50000025);
    if (escalado == 0 && !forzar)
        return QString(largo, QLatin1Char(' '));

    QString cifras = QString::number(static_cast<qint64>(escalado));
    if (cifras.size() <= decimales)
        cifras = cifras.rightJustified(decimales + 1, QLatin1Char('0'));
    QString entera = cifras.left(cifras.size() - decimales);
    const QString fraccion = cifras.right(decimales);
    for (qsizetype corte = entera.size() - 3, puestas = 0; corte > 0 && puestas < marcas;
         corte -= 3, ++puestas)
        entera.insert(corte, QLatin1Char('.'));

    QString texto = entera;
    if (decimales > 0)
        texto += QLatin1Char(',') + fraccion;
    if (importe < 0 && escalado != 0)
        texto.prepend(QLatin1Char('-'));
    if (texto.size() > largo) {
        // Cutting the left digits would print a different amount.
        if (excedido != nullptr)
            *excedido = true;
        return QString(largo, QLatin1Char('*'));
    }
    return texto.rightJustified(largo, QLatin1Char(' '));
}

QString QuitoAcentos(const QString &texto)
{
    QString limpio = texto;
    static constexpr std::pair<char16_t, char16_t> cambios[] = {
        {u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}};
    for (const auto &[con, sin] : cambios)
        limpio.replace(QChar(con), QChar(sin));
    return limpio;
}

} // namespace RutinasImpresion
