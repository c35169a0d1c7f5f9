#include "NumerosConMarcas.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace NumerosConMarcas {

Partes Descompongo(double valor, int decimales)
{
    decimales = std::max(decimales, 0);
    Partes p;
    if (!std::isfinite(valor))
        valor = 0;
    // Zero, most of a fixed record's amounts, has no digits to work out.
    if (valor == 0) {
        p.enteros = QStringLiteral("0");
        p.decimales = QString(decimales, QLatin1Char('0'));
        return p;
    }
    // Fifteen significant digits: a double holds no more that a person typed.
    // Written as the C library's "%.14e" writes it, correctly rounded, without its formatting
    // machinery: every amount of every record passes here.
    char buffer[40];
    const std::to_chars_result escrito = std::to_chars(
        buffer, buffer + sizeof buffer - 1, std::fabs(valor), std::chars_format::scientific, 14);
    *escrito.ptr = '\0';
    char cifras[sizeof buffer];
    qsizetype largo = 0;
    const char *c = buffer;
    for (; *c != '\0' && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            cifras[largo++] = *c;
    const QString mantisa = QString::fromLatin1(cifras, largo);
    const int exponente = *c == 'e' ? std::atoi(c + 1) : 0;

    QString digitos;
    int enteros = 0;
    if (exponente >= 0) {
        digitos = mantisa;
        enteros = exponente + 1;
    } else {
        digitos = QString(-exponente - 1, QLatin1Char('0')) + mantisa;
    }
    const int guardo = enteros + decimales;
    if (digitos.size() < guardo + 1)
        digitos.append(QString(guardo + 1 - digitos.size(), QLatin1Char('0')));
    const bool sube = digitos.at(guardo) >= QLatin1Char('5');
    digitos.truncate(guardo);
    if (sube) {
        int i = guardo - 1;
        for (; i >= 0; --i) {
            if (digitos.at(i) == QLatin1Char('9')) {
                digitos[i] = QLatin1Char('0');
                continue;
            }
            digitos[i] = QChar(digitos.at(i).unicode() + 1);
            break;
        }
        if (i < 0) {
            digitos.prepend(QLatin1Char('1'));
            ++enteros;
        }
    }
    p.enteros = digitos.left(enteros);
    p.decimales = digitos.mid(enteros);
    while (p.enteros.size() > 1 && p.enteros.startsWith(QLatin1Char('0')))
        p.enteros.remove(0, 1);
    if (p.enteros.isEmpty())
        p.enteros = QStringLiteral("0");
    const bool cero = p.enteros == QLatin1String("0") &&
                      p.decimales.count(QLatin1Char('0')) == p.decimales.size();
    p.negativo = valor < 0 && !cero;
    return p;
}

QString Escribo(double valor, int decimales, QChar decimal, QChar miles, int enterosMinimos)
{
    const Partes p = Descompongo(valor, decimales);
    QString enteros = p.enteros;
    if (enteros == QLatin1String("0") && enterosMinimos <= 0)
        enteros.clear();
    if (enteros.size() < enterosMinimos)
        enteros.prepend(QString(enterosMinimos - enteros.size(), QLatin1Char('0')));
    if (!miles.isNull())
        for (qsizetype i = enteros.size() - 3; i > 0; i -= 3)
            enteros.insert(i, miles);
    QString texto = p.negativo ? QStringLiteral("-") + enteros : enteros;
    if (!p.decimales.isEmpty())
        texto += decimal + p.decimales;
    return texto;
}

Revision Reviso(const QString &texto, QChar decimal, QChar miles)
{
    const QString t = texto.trimmed();
    Revision r;
    bool enDecimales = false;
    bool conMiles = false;
    int grupo = 0; // integer digits since the last thousands mark, or since the start
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch.isDigit()) {
            ++(enDecimales ? r.decimales : r.enteros);
            if (!enDecimales)
                ++grupo;
        } else if (i == 0 && (ch == QLatin1Char('-') || ch == QLatin1Char('+'))) {
            continue;
        } else if (ch == decimal && !enDecimales) {
            // "1.23,5" cannot become a number by typing on.
            if (conMiles && grupo != 3)
                return {Revision::Estado::Invalido};
            enDecimales = true;
        } else if (ch == miles && !enDecimales) {
            // A thousands mark only between groups of three: "12,5" under a "," thousands mark
            // is no number, never 125.
            if (grupo == 0 || grupo > 3 || (conMiles && grupo != 3))
                return {Revision::Estado::Invalido};
            conMiles = true;
            grupo = 0;
        } else {
            return {Revision::Estado::Invalido};
        }
    }
    const bool gruposAbiertos = conMiles && !enDecimales;
    if (gruposAbiertos && grupo > 3)
        return {Revision::Estado::Invalido};
    // No digit yet, or a group of thousands still short: typing on may complete it.
    if (r.enteros + r.decimales == 0 || (gruposAbiertos && grupo < 3)) {
        r.estado = Revision::Estado::Incompleto;
        return r;
    }
    r.estado = Revision::Estado::Numero;
    return r;
}

std::optional<double> Leo(const QString &texto, QChar decimal, QChar miles)
{
    if (Reviso(texto, decimal, miles).estado != Revision::Estado::Numero)
        return std::nullopt;
    QByteArray c;
    for (const QChar ch : texto.trimmed()) {
        if (ch.isDigit() || ch == QLatin1Char('-') || ch == QLatin1Char('+'))
            c += static_cast<char>(ch.unicode());
        else if (ch == decimal)
            c += '.';
    }
    // Read in the C form, which does not depend on the process locale.
    bool ok = false;
    const double v = QLocale::c().toDouble(QString::fromLatin1(c), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace NumerosConMarcas
