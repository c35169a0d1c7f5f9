#include "RutinasImpresionImportes.h"

#include <algorithm>
#include <charconv>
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

    // Written in place from the digits: every figure of every listing line comes here, and
    // building it from texts cut and joined cost several copies a figure.
    char cifras[24];
    const std::to_chars_result fin =
        std::to_chars(cifras, cifras + sizeof cifras, static_cast<qint64>(escalado));
    const int digitos = int(fin.ptr - cifras);
    const int fraccion = std::max(0, int(decimales));
    // The whole part is at least one digit; the fraction is padded with zeros on its left.
    const int enteros = std::max(1, digitos - fraccion);
    const int puntos = marcas < 0 ? 0 : std::min(marcas, (enteros - 1) / 3);
    const bool signo = importe < 0 && escalado != 0;
    const int tamanio = int(signo) + enteros + puntos + (decimales > 0 ? 1 + fraccion : 0);
    if (tamanio > largo) {
        // Cutting the left digits would print a different amount.
        if (excedido != nullptr)
            *excedido = true;
        return QString(largo, QLatin1Char('*'));
    }
    QString texto(largo, QLatin1Char(' '));
    QChar *p = texto.data() + (largo - tamanio);
    if (signo)
        *p++ = QLatin1Char('-');
    // Digit k of the padded figure, from its left: zeros before the digits written.
    const int relleno = enteros + fraccion - digitos;
    const auto digito = [&](int k) {
        return k < relleno ? QLatin1Char('0') : QLatin1Char(cifras[k - relleno]);
    };
    for (int k = 0; k < enteros; ++k) {
        const int restan = enteros - k;
        *p++ = digito(k);
        if (restan > 1 && (restan - 1) % 3 == 0 && (restan - 1) / 3 <= puntos)
            *p++ = QLatin1Char('.');
    }
    if (decimales > 0) {
        *p++ = QLatin1Char(',');
        for (int k = enteros; k < enteros + fraccion; ++k)
            *p++ = digito(k);
    }
    return texto;
}

QString FormateoCotizacion(qint16 decimales, double cotizacion, qint16 ancho)
{
    bool excedido = false;
    for (qint16 d = decimales; d >= 0; --d) {
        QString texto = FormateoImporte(d, cotizacion, ancho, 0, false, &excedido);
        if (!excedido)
            return texto;
    }
    return FormateoImporte(0, cotizacion, ancho);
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
