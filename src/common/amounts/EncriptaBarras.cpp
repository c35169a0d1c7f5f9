#include "EncriptaBarras.h"

#include "CodePage.h"
#include "RutinasGeneralesTextos.h"

namespace EncriptaBarras {

QString FuenteBarrasActual;

namespace {

// The digits of the value, with a "0" appended to make their count even.
QString digitosPares(const QString &valor)
{
    QString digitos = RutinasGenerales::DejoSoloDigitos(valor, {});
    if (digitos.size() % 2 != 0)
        digitos += QLatin1Char('0');
    return digitos;
}

// Each pair of digits turned into the character code the font draws it with.
QByteArray porPares(const QString &digitos, int (*codigo)(int))
{
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < digitos.size(); i += 2)
        bytes.append(
            static_cast<char>(codigo(digitos[i].digitValue() * 10 + digitos[i + 1].digitValue())));
    return bytes;
}

QString texto(const QByteArray &bytes)
{
    return CodePage::desdeWindows1252(bytes);
}

// The number that a group of characters begins with; 0 when it does not begin with a digit.
int valorInicial(QStringView grupo)
{
    int n = 0;
    for (QChar c : grupo) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QString interleavedPF(const QString &valor)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < valor.size(); i += 2) {
        const int n = valorInicial(QStringView(valor).mid(i, 2));
        bytes.append(static_cast<char>(n < 50 ? n + 48 : n + 142));
    }
    return QLatin1Char('(') + texto(bytes) + QLatin1Char(')');
}

QString veldrana(const QString &valor)
{
    return QLatin1Char('<') + texto(porPares(digitosPares(valor), [](int n) { return 140 + n; })) +
           QLatin1Char('>');
}

QString interleavedGeneral(const QString &valor)
{
    const QByteArray pares =
        porPares(digitosPares(valor), [](int n) { return n < 80 ? n + 34 : n + 83; });
    return texto(QByteArray("\xBB\xB9\xBA") + pares + QByteArray("\xB8"));
}

bool esVeldrana(const QString &fuente)
{
    return fuente.size() == 12 && fuente.startsWith(QLatin1String("IIIVELDRANA")) &&
           fuente.back() >= QLatin1Char('1') && fuente.back() <= QLatin1Char('9');
}

} // namespace

QString ArmoTextoBarras(const QString &valor, const QString &fuenteBarras, const QString &pais,
                        const QString &nmod)
{
    const QString v = valor.trimmed();
    if (v.isEmpty() || !pais.isEmpty())
        return v;
    const QString fuente = fuenteBarras.trimmed().toUpper();
    if (fuente == QLatin1String("128AB"))
        return QLatin1Char('{') + v + QStringLiteral("~ ");
    if (fuente == QLatin1String("PF INTERLEAVED 2 OF 5") ||
        fuente == QLatin1String("PF INTERLEAVED 2 OF 5 WIDE") ||
        fuente == QLatin1String("PF INTERLEAVEV 2 OF 5 TEXT"))
        return interleavedPF(v);
    if (esVeldrana(fuente))
        return veldrana(v);
    if (nmod == QLatin1String("KOFN") || nmod == QLatin1String("BOTP"))
        return interleavedGeneral(v.mid(10));
    return interleavedGeneral(v);
}

QString CodificoParesDigitos(QString &valor)
{
    valor = valor.trimmed();
    return QLatin1Char('{') +
           texto(porPares(digitosPares(valor), [](int n) { return n < 90 ? n + 33 : n + 71; })) +
           QStringLiteral("} ");
}

} // namespace EncriptaBarras
