/*
 * Holds the values that windows and routines share, and turns written numbers into doubles. Both
 * fixed-mark readers go through conMarcas, which rewrites the text with the marks of
 * MarcasRegionales and passes it to ConviertoNumero. That one strips currency and sign, rebuilds
 * the digits in C form and parses them, answering 0 for what it cannot read.
 */
#include "NumerosYParametros.h"

#include <QLocale>

#include <cmath>

bool Encontrado = false;
QDate FechaDesdeParametro;
QString ContextoConsultaMov;
QDate FechaHastaParametro;
QString ParametroFormulario;
int OperacionArchivo = 0;

namespace RutinasGenerales {

std::array<QString, kParametros> ParametrosTexto;
std::array<double, kParametros> ParametrosNumero{};
std::array<float, kParametros> ParametrosSimple{};
std::array<qint32, kParametros> ParametrosEntero{};

void LimpioParametros()
{
    ParametrosTexto.fill(QString());
    ParametrosNumero.fill(0);
    ParametrosSimple.fill(0);
    ParametrosEntero.fill(0);
}

Marcas &MarcasRegionales()
{
    // Built on the first call and shared afterwards: a change made through the returned reference
    // affects every later conversion.
    static Marcas marcas = kMarcasDelPais;
    return marcas;
}

double ConviertoNumero(const QString &texto)
{
    bool valido = false;
    return ConviertoNumero(texto, valido);
}

double ConviertoNumero(const QString &texto, bool &valido)
{
    valido = false;
    QString t = texto.trimmed();
    if (t.isEmpty()) {
        valido = true;
        return 0;
    }
    const QString moneda = QLocale::system().currencySymbol();
    // Taken out before parentheses and signs are looked for, since a symbol written outside them
    // would hide them from the tests at the ends of the text.
    if (!moneda.isEmpty())
        t.remove(moneda);
    t = t.trimmed();
    bool negativo = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negativo = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (t.endsWith(QLatin1Char('-')) || t.endsWith(QLatin1Char('+'))) {
        // A sign inside parentheses combines with them: "(5-)" gives 5, while "(5+)" gives -5.
        negativo = negativo != t.endsWith(QLatin1Char('-'));
        t.chop(1);
        t = t.trimmed();
    } else if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negativo = negativo != t.startsWith(QLatin1Char('-'));
        t = t.mid(1).trimmed();
    }
    const Marcas marcas = MarcasRegionales();
    // Rewritten in the C form, which is read without regard to the process locale (the window
    // system sets the process locale from the user's, where "." may not be the decimal mark).
    QByteArray c;
    bool enDecimales = false;
    bool enExponente = false;
    bool digitos = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch.isDigit()) {
            c += static_cast<char>(ch.unicode());
            digitos = true;
        } else if (!enExponente && ch == marcas.decimal && !enDecimales) {
            c += '.';
            enDecimales = true;
        } else if (!enExponente && !enDecimales && ch == marcas.miles) {
            // Grouping is not checked: under the home marks "1.5" reads as 15. Once the decimal
            // mark has passed, a thousands mark reaches the last branch, so "1,5.0" is refused.
            continue;
        } else if (!enExponente && digitos && (ch == QLatin1Char('E') || ch == QLatin1Char('e'))) {
            c += 'e';
            enExponente = true;
            if (i + 1 < t.size() && (t[i + 1] == QLatin1Char('-') || t[i + 1] == QLatin1Char('+')))
                c += static_cast<char>(t[++i].unicode());
        } else {
            return 0;
        }
    }
    if (!digitos)
        return 0;
    bool ok = false;
    const double valor = QLocale::c().toDouble(QString::fromLatin1(c), &ok);
    // Refuses what the loop let through but is no usable double, such as "12E" or the overflowing
    // "1E999".
    if (!ok || !std::isfinite(valor))
        return 0;
    valido = true;
    return negativo ? -valor : valor;
}

namespace {
double conMarcas(const QString &texto, QChar decimalEscrito, QChar milesEscrito)
{
    const Marcas marcas = MarcasRegionales();
    QString t = texto.trimmed();
    for (QChar &c : t) {
        // Each character is swapped at most once, so exchanged marks do not turn back: under the
        // home marks, ConviertoNumeroPunto makes "1,234.50" into "1.234,50", read as 1234.5.
        if (c == milesEscrito)
            c = marcas.miles;
        else if (c == decimalEscrito)
            c = marcas.decimal;
    }
    return ConviertoNumero(t);
}
} // namespace

double ConviertoNumeroPunto(const QString &texto)
{
    return conMarcas(texto, QLatin1Char('.'), QLatin1Char(','));
}

double ConviertoNumeroComa(const QString &texto)
{
    return conMarcas(texto, QLatin1Char(','), QLatin1Char('.'));
}

} // namespace RutinasGenerales
