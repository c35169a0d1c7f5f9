/*
 * Turns invoice data into a short code through check digits, a stream cipher and base 64. Three
 * data and the converted amount gain two check digits each and are added as decimal text; five
 * check digits of that sum decide how the dosage key is sliced between the data. The resulting
 * string is encrypted, its character codes are reduced to one number, and that number is encrypted
 * again under the same extended key. No state survives a call, but the order of the steps and data
 * shapes the result.
 */
#include "RutinasGeneralesCodigoControl.h"

#include "CodePage.h"
#include "RutinasGeneralesTextos.h"

#include <QStringList>

#include <array>
#include <numeric>
#include <utility>

namespace RutinasGenerales {

namespace {

// The published Verhoeff tables: the multiplication of the dihedral group D5, the permutation
// applied by position, and the inverse.
constexpr std::array<std::array<int, 10>, 10> kMultiplicacion = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 4, 0, 6, 7, 8, 9, 5},
    {2, 3, 4, 0, 1, 7, 8, 9, 5, 6},
    {3, 4, 0, 1, 2, 8, 9, 5, 6, 7},
    {4, 0, 1, 2, 3, 9, 5, 6, 7, 8},
    {5, 9, 8, 7, 6, 0, 4, 3, 2, 1},
    {6, 5, 9, 8, 7, 1, 0, 4, 3, 2},
    {7, 6, 5, 9, 8, 2, 1, 0, 4, 3},
    {8, 7, 6, 5, 9, 3, 2, 1, 0, 4},
    {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
}};
constexpr std::array<std::array<int, 10>, 8> kPermutacion = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 5, 7, 6, 2, 8, 3, 0, 9, 4},
    {5, 8, 0, 3, 7, 9, 6, 1, 4, 2},
    {8, 9, 1, 6, 0, 4, 3, 5, 2, 7},
    {9, 4, 5, 3, 1, 2, 7, 8, 6, 0},
    {4, 2, 8, 6, 5, 7, 3, 9, 0, 1},
    {2, 7, 9, 3, 8, 0, 6, 4, 1, 5},
    {7, 0, 4, 6, 9, 1, 3, 2, 5, 8},
}};
constexpr std::array<int, 10> kInverso = {0, 4, 3, 2, 1, 5, 6, 7, 8, 9};

constexpr char kAlfabeto64[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

// Each digit is computed over the number with the earlier ones already appended, so they cannot be
// worked out separately: "0" with two digits becomes "04" and then "047".
QString conVerhoeff(QString numero, int cantidad)
{
    for (int i = 0; i < cantidad; ++i)
        numero += DigitoVerhoeff(numero);
    return numero;
}

// The digits as a whole number written in decimal: no leading zeros, "0" for none.
QString enteroDecimal(const QString &texto)
{
    const QString digitos = DejoSoloDigitos(texto, {});
    qsizetype primero = 0;
    while (primero < digitos.size() && digitos[primero] == QLatin1Char('0'))
        ++primero;
    // Zero must remain as a digit, because two check digits turn "0" into "047" but an empty text
    // into "04".
    return primero == digitos.size() ? QStringLiteral("0") : digitos.mid(primero);
}

// The sum of two whole numbers written in decimal, digit by digit, so that numbers of any
// length stay exact.
QString sumoDecimales(const QString &a, const QString &b)
{
    QString suma;
    int acarreo = 0;
    // A pending carry keeps the loop going after both numbers run out, and the shorter one reads
    // as zeros: "95" and "7" give 2, 0 and 1, so "102". Both texts must hold digits only.
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0 || j >= 0 || acarreo; --i, --j) {
        const int digito =
            (i >= 0 ? a[i].digitValue() : 0) + (j >= 0 ? b[j].digitValue() : 0) + acarreo;
        suma.prepend(QChar(u'0' + digito % 10));
        acarreo = digito / 10;
    }
    return suma;
}

QStringList paresRC4(const QString &texto, const QString &llave)
{
    const QByteArray clave = CodePage::aWindows1252(llave);
    // The key schedule takes i modulo the key's length, which would divide by zero here.
    if (clave.isEmpty())
        return {};
    std::array<unsigned char, 256> estado;
    std::iota(estado.begin(), estado.end(), 0);
    for (int i = 0, j = 0; i < 256; ++i) {
        // Where char is signed, a key byte above 127 would be negative without the cast and could
        // push j below 0.
        j = (j + estado[i] + static_cast<unsigned char>(clave[i % clave.size()])) % 256;
        std::swap(estado[i], estado[j]);
    }
    QStringList pares;
    int i = 0;
    int j = 0;
    for (char byte : CodePage::aWindows1252(texto)) {
        i = (i + 1) % 256;
        j = (j + estado[i]) % 256;
        std::swap(estado[i], estado[j]);
        const int flujo = estado[(estado[i] + estado[j]) % 256];
        // Padding gives exactly two characters per byte (10 becomes "0A"); the sums by position in
        // GeneroCodigoControl depend on that width.
        pares << QStringLiteral("%1")
                     .arg(static_cast<unsigned char>(byte) ^ flujo, 2, 16, QLatin1Char('0'))
                     .toUpper();
    }
    return pares;
}

qint64 sumoCodigos(const QString &texto, qsizetype desde, qsizetype paso)
{
    qint64 suma = 0;
    for (qsizetype i = desde; i < texto.size(); i += paso)
        suma += texto[i].unicode();
    return suma;
}

// The amount that enters the code: the total in the printing currency, as a whole number.
QString montoDelCodigo(double total, double cotizacion, const QString &monedaComprobante,
                       const QString &monedaImpresion, const DecimalesEmpresa &decimales)
{
    // Printing in "L" multiplies a total in another currency by the rate; otherwise a total not in
    // "E" is divided by it, so 700 at 7 becomes 100. A zero rate yields 0 instead of a division by
    // zero.
    double monto = total;
    if (monedaImpresion == QLatin1String("L")) {
        if (monedaComprobante != QLatin1String("L"))
            monto = RedondeoImportes(total * cotizacion, decimales);
    } else if (monedaComprobante != QLatin1String("E")) {
        monto = cotizacion == 0 ? 0 : RedondeoDosDecimales(total / cotizacion);
    }
    // Already a whole number: the text only writes its digits.
    return QString::number(RedondeoEnUnidades(monto, 0), 'f', 0);
}

} // namespace

QString DigitoVerhoeff(const QString &digitos)
{
    int c = 0;
    int posicion = 1;
    // Positions count from the right and start at 1, as position 0 belongs to the check digit
    // itself. For "236" c goes through 3, 1 and 2, whose inverse gives "3". A character that is no
    // digit counts as 0 but still takes a position.
    for (qsizetype i = digitos.size() - 1; i >= 0; --i, ++posicion) {
        const int digito = digitos[i].isDigit() ? digitos[i].digitValue() : 0;
        c = kMultiplicacion[c][kPermutacion[posicion % 8][digito]];
    }
    return QString::number(kInverso[c]);
}

QString CifroRC4(const QString &texto, const QString &llave)
{
    return paresRC4(texto, llave).join(QString());
}

QString CifroRC4Guiones(const QString &texto, const QString &llave)
{
    return paresRC4(texto, llave).join(QLatin1Char('-'));
}

QString ConviertoBase64(quint64 numero)
{
    QString digitos;
    // The body runs once even for 0, which gives "0" and not an empty text; 100 leaves remainder
    // 36 and then 1, so "1a".
    do {
        digitos.prepend(QLatin1Char(kAlfabeto64[numero % 64]));
        numero /= 64;
    } while (numero != 0);
    return digitos;
}

QString GeneroCodigoControl(const QString &autorizacion, const QString &numeroComprobante,
                            const QString &nitComprador, const QString &fecha, double total,
                            double cotizacion, const QString &monedaComprobante,
                            const QString &monedaImpresion, const QString &llaveDosificacion,
                            const DecimalesEmpresa &decimales)
{
    const QString llave = llaveDosificacion.trimmed();
    if (llave.isEmpty())
        return {};
    const std::array<QString, 4> datos = {
        conVerhoeff(enteroDecimal(numeroComprobante), 2),
        conVerhoeff(enteroDecimal(nitComprador), 2),
        conVerhoeff(enteroDecimal(fecha), 2),
        conVerhoeff(enteroDecimal(montoDelCodigo(total, cotizacion, monedaComprobante,
                                                 monedaImpresion, decimales)),
                    2),
    };
    QString suma = QStringLiteral("0");
    for (const QString &dato : datos)
        suma = sumoDecimales(suma, dato);
    const QString control = conVerhoeff(suma, 5).right(5);

    // Each control digit says how much of the dosage key follows each datum.
    QString cadena;
    qsizetype desde = 0;
    for (int k = 0; k < 5; ++k) {
        // The digit plus one gives slices of 1 to 10 characters, so even a 0 consumes some key.
        // Once the key is used up, mid returns what is left or nothing, and the datum stands
        // alone.
        const int largo = control[k].digitValue() + 1;
        cadena +=
            (k == 0 ? DejoSoloDigitos(autorizacion, {}) : datos[k - 1]) + llave.mid(desde, largo);
        desde += largo;
    }
    const QString clave = llave + control;
    const QString cifrado = CifroRC4(cadena, clave);

    const qint64 sumaTotal = sumoCodigos(cifrado, 0, 1);
    quint64 acumulado = 0;
    // Sum k takes the characters at k, k+5, k+10 and so on. Multiplying before the integer
    // division matters: 100 * 25 / 7 is 357, while dividing first would give 300. Each quotient is
    // truncated before it is added.
    for (int k = 0; k < 5; ++k)
        acumulado += static_cast<quint64>(sumaTotal * sumoCodigos(cifrado, k, 5) /
                                          (control[k].digitValue() + 1));
    return CifroRC4Guiones(ConviertoBase64(acumulado), clave);
}

} // namespace RutinasGenerales
