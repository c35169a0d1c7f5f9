/*
 * Checks the final digit of tax and gross-income numbers and returns 1 to go on or 2 to cancel. A
 * mismatch is not refused outright: the user is warned in a dialog, and that answer becomes the
 * result, so a call may wait for input. An empty country counts as Argentina, and a country
 * without a rule here is accepted unasked.
 */
#include "RutinasSarvelIdentificadores.h"

#include "Dialogos.h"
#include "RutinasDorselIdentificadores.h"
#include "RutinasGeneralesTextos.h"

namespace RutinasSarvel {

namespace {

constexpr qint16 kAceptado = 1;
constexpr qint16 kCancelado = 2;

qint16 preguntoIdentificador(const QString &texto, const QString &titulo)
{
    const auto respuesta =
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo,
                         Dialogos::Botones::AceptarCancelar, Dialogos::Respuesta::Cancelar);
    // Any answer other than Cancelar counts as acceptance.
    return respuesta == Dialogos::Respuesta::Cancelar ? kCancelado : kAceptado;
}

qint16 advierto(const QString &titulo)
{
    return preguntoIdentificador(
        QStringLiteral("Dígito Verificador Incorrecto.\n\n"
                       "Si debe informar al fisco mediante soportes magnéticos y el "
                       "digito verificador\n"
                       "no es correcto la información enviada será rechazada."),
        titulo);
}

bool esArgentina(const QString &pais)
{
    return pais.isEmpty() || pais == QLatin1String("A");
}

// The value of a digit character; any other character counts as 0.
int valorDigito(QChar c)
{
    return c.isDigit() ? c.digitValue() : 0;
}

// The C.U.I.T. weights from the left: 5, 4, 3, 2, then 7 down to 2 over and over.
int pesoCuit(qsizetype posicion)
{
    return posicion < 4 ? int(5 - posicion) : int(7 - (posicion - 4) % 6);
}

// Needs a non-empty identifier, since it takes the last character; ValidoDigitoCuit returns
// earlier for a blank one.
qint16 validoCuitArgentina(const QString &identificador)
{
    // The last character is cut off before the separators are dropped, so the check digit must
    // stand at the very end.
    const QString digitos = RutinasGenerales::DejoSoloDigitos(identificador.chopped(1), {});
    // For the digits 2012345678 the sum is 10+0+3+4+21+24+25+24+21+16 = 148, the remainder 5 and
    // the expected digit 6.
    int suma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i)
        suma += digitos[i].digitValue() * pesoCuit(i);
    const int resto = suma % 11;
    // A remainder of 1 asks for the digit 10, which no identifier can carry.
    const int esperado = resto == 0 ? 0 : 11 - resto;
    if (valorDigito(identificador.back()) == esperado)
        return kAceptado;
    return advierto(QStringLiteral("Número de C.U.I.T."));
}

qint16 validoRucParaguay(const QString &identificador)
{
    const QString digitos = RutinasGenerales::DejoSoloDigitos(identificador, QStringLiteral("P"));
    // One digit or none leaves no number to weigh against a check digit, so it passes without a
    // question.
    if (digitos.size() < 2)
        return kAceptado;
    if (RutinasDorsel::CalculoDigitoRuc(digitos.chopped(1), 11) == digitos.right(1))
        return kAceptado;
    return advierto(QStringLiteral("Número de R.U.C."));
}

} // namespace

qint16 ValidoDigitoCuit(const QString &identificador, const QString &pais)
{
    const QString id = identificador.trimmed();
    if (id.isEmpty())
        return kAceptado;
    if (esArgentina(pais))
        return validoCuitArgentina(id);
    if (pais == QLatin1String("P"))
        return validoRucParaguay(id);
    return kAceptado;
}

qint16 ValidoNumeroIIBB(const QString &lado, const QString &numero, const QString &formaCalculo,
                        const QString &pais)
{
    if (!esArgentina(pais) || (lado != QLatin1String("C") && lado != QLatin1String("P")))
        return kAceptado;
    const QString n = numero.trimmed();
    if (n.isEmpty()) {
        // The length test is needed because contains would also match an empty text or a run such
        // as "12"; a missing number is questioned for the single forms "1" to "4" alone.
        if (formaCalculo.size() != 1 || !QStringLiteral("1234").contains(formaCalculo))
            return kAceptado;
        return preguntoIdentificador(
            QStringLiteral("No se ha ingresado el Número de IIBB.\n\n"
                           "Si debe informar al fisco mediante soportes magnéticos y "
                           "el Número de IIBB\n"
                           "no es correcto la información enviada será rechazada."),
            QStringLiteral("Número de IIBB"));
    }
    // Only multilateral-agreement numbers carry a check digit: they begin with 9.
    const QString digitos = RutinasGenerales::DejoSoloDigitos(n, {});
    // Form "2" has the digit checked at any length; the other forms check ten-digit numbers and
    // accept the rest.
    if (!digitos.startsWith(QLatin1Char('9')) ||
        (digitos.size() != 10 && formaCalculo != QLatin1String("2")))
        return kAceptado;
    constexpr int kPesos[] = {1, 3, 9, 7, 1, 3};
    int suma = 0;
    // Weighs the fourth to ninth digits, a missing one counting as 0. For 9011234563 the sum is
    // 1+6+27+28+5+18 = 85, the remainder 8 and the expected digit 3.
    for (int i = 0; i < 6; ++i)
        suma += valorDigito(digitos.size() > 3 + i ? digitos[3 + i] : QChar()) * kPesos[i];
    // Keeping the last character maps 11 to "1" (remainder 0) and 10 to "0" (remainder 1).
    const QString esperado = QString::number(11 - suma % 11).right(1);
    if (esperado == digitos.right(1))
        return kAceptado;
    return advierto(QStringLiteral("Número de IIBB"));
}

} // namespace RutinasSarvel
