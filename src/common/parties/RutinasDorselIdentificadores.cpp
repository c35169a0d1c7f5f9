/*
 * Computes check digits as weighted sums and lays identifiers out against a mask. The two digit
 * functions work on their arguments alone, while the layout first looks up the document type's
 * class to choose the mask.
 */
#include "RutinasDorselIdentificadores.h"

#include "CodePage.h"
#include "TablasFilas.h"

namespace RutinasDorsel {

namespace {

// Position 21 of the document type's row; "C" when the type has no row.
QString claseDocumento(const QString &tipoDocumento)
{
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI211") + tipoDocumento);
    // A non-empty row shorter than 21 characters gives an empty class, not "C", and the identifier
    // is then left unmasked.
    return funcion.isEmpty() ? QStringLiteral("C") : funcion.mid(20, 1);
}

QString conMascara(const QString &texto, QStringView mascara)
{
    QString salida;
    qsizetype resto = texto.size();
    // Ends when the text runs out, so no separator is left in front: with the company mask "1234"
    // gives "12-34" and "12" stays "12".
    for (qsizetype i = mascara.size() - 1; i >= 0 && resto > 0; --i)
        salida.prepend(mascara[i] == QLatin1Char('&') ? texto[--resto] : mascara[i]);
    return texto.left(resto) + salida;
}

} // namespace

QString CalculoDigitoRuc(const QString &identificador, int pesoMaximo)
{
    QString digitos;
    for (QChar c : identificador) {
        // A letter adds several digits, each with its own weight: "a" counts as "65".
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
        else
            digitos += QString::number(
                static_cast<unsigned char>(CodePage::aWindows1252(QString(c).toUpper()).at(0)));
    }
    int suma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        suma += digitos[i].digitValue() * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    // For "12" with highest weight 11 the sum is 2*2 + 1*3 = 7, giving 4.
    const int resto = suma % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString CalculoDigitoVerificador(const QString &digitos)
{
    const QString d = digitos.trimmed();
    int suma = 0;
    // A character that is not a digit adds nothing but keeps its place, so the weights after it do
    // not shift.
    for (qsizetype i = 0; i < d.size(); ++i)
        suma += (d[i].isDigit() ? d[i].digitValue() : 0) * (i % 2 == 0 ? 1 : 3);
    // The outer modulus turns 10 into 0 when the sum is a multiple of 10.
    return QString::number((10 - suma % 10) % 10);
}

QString FormateoCuit(const QString &identificador, const QString &tipoDocumento)
{
    const QString clase = claseDocumento(tipoDocumento);
    if (clase == QLatin1String("C"))
        return conMascara(identificador.trimmed(), u"&&.&&&.&&&/&&&&-&&");
    if (clase == QLatin1String("P"))
        return conMascara(identificador.trimmed(), u"&&&.&&&.&&&-&&");
    return identificador;
}

} // namespace RutinasDorsel
