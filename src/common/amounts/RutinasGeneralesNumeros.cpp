/*
 * Writes numbers as text with the regional marks, by decimals, pattern, mask or fixed width. The
 * digits come from NumerosConMarcas, which splits or writes the value, while the code here decides
 * on decimals, padding and signs. The fixed-width pair works in two steps: ArmoNumeroFijo answers
 * nothing when the value does not fit, and FormateoNumeroFijo turns that into a message and an
 * empty text.
 */
#include "RutinasGeneralesNumeros.h"

#include "Dialogos.h"
#include "NumerosConMarcas.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesRedondeo.h"

#include <QVariant>

// Set once when the program's globals are initialised. Where the comma marks decimals it cannot
// also part the items of a list, hence the semicolon.
QString SeparadorLista = RutinasGenerales::MarcasRegionales().decimal == QLatin1Char(',')
                             ? QStringLiteral(";")
                             : QStringLiteral(",");

namespace RutinasGenerales {

QString FormateoNumero(double valor, qint16 decimales)
{
    return NumerosConMarcas::Escribo(valor, decimales, MarcasRegionales().decimal);
}

QString TextoNumero(double valor)
{
    // Fifteen significant digits are what a double holds; the decimals beyond them are noise.
    const NumerosConMarcas::Partes p = NumerosConMarcas::Descompongo(valor, 15);
    QString decimales = p.decimales;
    // The final zeros go, and with no decimals left the mark is not written either: 1.50 ends in
    // "5" and 2.00 becomes "2".
    while (decimales.endsWith(QLatin1Char('0')))
        decimales.chop(1);
    QString texto = p.negativo ? QStringLiteral("-") + p.enteros : p.enteros;
    if (!decimales.isEmpty())
        texto += MarcasRegionales().decimal + decimales;
    return texto;
}

double Maximo(double a, double b)
{
    return a > b ? a : b;
}

double Minimo(double a, double b)
{
    return a < b ? a : b;
}

// The pattern is written with "." for decimals and "," for thousands whatever the regional marks
// are. "#,##0.00" asks for two decimals, the thousands mark and at least one whole digit. After
// the point "#" counts like "0".
QString FormateoPatron(double valor, const QString &patron)
{
    const qsizetype punto = patron.indexOf(QLatin1Char('.'));
    const QString enteros = punto < 0 ? patron : patron.left(punto);
    const QString decimales = punto < 0 ? QString() : patron.mid(punto + 1);
    const int cuantosDecimales =
        int(decimales.count(QLatin1Char('0')) + decimales.count(QLatin1Char('#')));
    const Marcas marcas = MarcasRegionales();
    return NumerosConMarcas::Escribo(valor, cuantosDecimales, marcas.decimal,
                                     enteros.contains(QLatin1Char(',')) ? marcas.miles : QChar(),
                                     int(enteros.count(QLatin1Char('0'))));
}

// Fills the mask from right to left, so a short text leaves its gaps at the left. "123" in "@@-@@"
// gives " 1-23", and in "&&-&&" it gives "1-23".
QString FormateoMascara(const QString &texto, const QString &mascara)
{
    QString salida;
    qsizetype quedan = texto.size();
    for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
        const QChar c = mascara.at(i);
        if (c == QLatin1Char('&') || c == QLatin1Char('@')) {
            if (quedan > 0)
                salida.prepend(texto.at(--quedan));
            else if (c == QLatin1Char('@'))
                salida.prepend(QLatin1Char(' '));
        } else {
            salida.prepend(c);
        }
    }
    // Characters the mask has no room for are kept in front: "12345" in "@@-@@" gives "123-45".
    return texto.left(quedan) + salida;
}

bool EsMascaraDeTexto(const QString &formato)
{
    return formato.contains(QLatin1Char('&')) || formato.contains(QLatin1Char('@'));
}

bool EsNumero(const QVariant &valor)
{
    // The stored type decides and not the content, so a text made of digits is no number.
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace RutinasGenerales

namespace RutinasDorsel {

// Builds a field of exactly the places asked for, or nothing at all, so that digits are never cut
// off.
std::optional<QString> ArmoNumeroFijo(double valor, qint16 enteros, qint16 decimales,
                                      const QString &marca)
{
    enteros = std::max<qint16>(enteros, 0);
    decimales = std::max<qint16>(decimales, 0);
    // Rounding comes before the fit is judged, because it can add a digit: 9.999 with two decimals
    // becomes 10.00 and needs two whole places.
    const double redondeado = RutinasGenerales::RedondeoDecimales(valor, decimales);
    const NumerosConMarcas::Partes p = NumerosConMarcas::Descompongo(redondeado, decimales);
    // A zero whole part takes no place of its own, so 0.5 fits a field with no whole places.
    QString digitos = p.enteros == QLatin1String("0") ? QString() : p.enteros;
    // A negative value needs one place to spare for its sign: -12 fits in three places, -123 does
    // not.
    const bool cabe = digitos.size() < enteros || (digitos.size() == enteros && !p.negativo);
    if (!cabe)
        return std::nullopt;
    digitos.prepend(QString(enteros - digitos.size(), QLatin1Char('0')));
    // The sign replaces the first padding zero, which the fit test guarantees: -12 in five places
    // goes from "00012" to "-0012".
    if (p.negativo)
        digitos[0] = QLatin1Char('-');
    if (decimales == 0)
        return digitos;
    // "CR" stands for the regional decimal mark; any other text is used as it is, and an empty one
    // joins both parts.
    const QString separador = marca == QLatin1String("CR")
                                  ? QString(RutinasGenerales::MarcasRegionales().decimal)
                                  : marca;
    return digitos + separador + p.decimales;
}

QString FormateoNumeroFijo(double valor, qint16 enteros, qint16 decimales, const QString &marca)
{
    const std::optional<QString> numero = ArmoNumeroFijo(valor, enteros, decimales, marca);
    if (!numero) {
        // Rounded as in ArmoNumeroFijo, so the message shows the very value that did not fit.
        const qint16 lugares = std::max<qint16>(decimales, 0);
        Dialogos::MsgBox(QStringLiteral("El valor ") +
                             RutinasGenerales::FormateoNumero(
                                 RutinasGenerales::RedondeoDecimales(valor, lugares), lugares) +
                             QStringLiteral(" no cabe en un campo de ") + QString::number(enteros) +
                             QStringLiteral(" enteros y ") + QString::number(decimales) +
                             QStringLiteral(" decimales; no se escribe el dato."),
                         Dialogos::Icono::Critico, QStringLiteral("Formato de Número"));
        return {};
    }
    return *numero;
}

} // namespace RutinasDorsel
