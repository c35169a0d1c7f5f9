/*
 * Reshapes account numbers, telephones, paths and amounts into the text that bank files take. The
 * functions share no state; their input is the argument, plus the company settings in
 * DatosGenerales for telephones and amounts. The two zero-filling functions answer nullopt on
 * overflow, so a caller must test the result before writing it.
 */
#include "RutinasSoporte.h"

#include "DatosGenerales.h"
#include "RutinasGeneralesTextos.h"

#include <QDir>

#include <cmath>

namespace RutinasSoporte {

QString CBUa26Carateres(const QString &cbu)
{
    const QString t = cbu.trimmed();
    if (t.size() < 22 || t.size() > 26)
        return t;
    // For 22 digits this gives 1 + 8 + 3 + 14 = 26 characters.
    return QLatin1Char('0') + t.left(8) + QStringLiteral("000") + t.mid(8);
}

QString CBUDeLaEmpresa(const QString &cbu)
{
    const QString t = cbu.trimmed();
    if (t.size() == 26 && t.startsWith(QStringLiteral("0000")))
        return CBUa26Carateres(t.right(22));
    return t.size() == 26 ? t : CBUa26Carateres(t);
}

QString CuentaGalicia(const QString &cbu26)
{
    // Filling and cutting to 26 makes each position below exist; a short account yields blanks
    // there.
    const QString c = cbu26.leftJustified(26, u' ', true);
    const auto en = [&c](int posicion, int largo = 1) { return c.mid(posicion - 1, largo); };
    return (en(13) == u'2' ? QStringLiteral("C") : QStringLiteral("A")) +
           (en(14) == u'2' ? QStringLiteral("2") : QStringLiteral("1")) + en(17, 7) + en(24) +
           en(6, 3) + en(25);
}

namespace {

// 10 minus the units of the sum of the units of each digit times its weight (0 for 10).
int digitoModulo10(const QString &texto, QLatin1StringView pesos)
{
    int suma = 0;
    for (qsizetype i = 0; i < pesos.size(); ++i) {
        const QChar c = i < texto.size() ? texto.at(i) : QChar();
        const int valor = c.isDigit() ? c.digitValue() : 0;
        // Only the units of each product count: digits 2 and 9 with weights 7 and 1 give 4 + 9 =
        // 13, whose units 3 make the check digit 7.
        suma += (valor * (pesos.at(i).toLatin1() - '0')) % 10;
    }
    const int unidades = suma % 10;
    return unidades == 0 ? 0 : 10 - unidades;
}

} // namespace

int Modulo9713(const QString &cuenta, const QString &importe)
{
    return digitoModulo10(cuenta, QLatin1StringView("713971397139713")) +
           digitoModulo10(importe, QLatin1StringView("3971397139713"));
}

QString PrimerTelefono(const QString &texto)
{
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    const qsizetype contra = texto.indexOf(QLatin1Char('\\'));
    qsizetype corte = -1;
    // The earlier separator wins when both appear.
    if (barra >= 0 && (contra < 0 || barra < contra))
        corte = barra;
    else if (contra >= 0)
        corte = contra;
    return RutinasGenerales::DejoSoloDigitos(corte >= 0 ? texto.left(corte) : texto,
                                             DatosGenerales.PAIS);
}

QString ControloPath(const QString &ruta, bool esArchivo)
{
    QString t = ruta.trimmed();
    if (t.isEmpty() || esArchivo || t.endsWith(QLatin1Char('/')) || t.endsWith(QLatin1Char('\\')))
        return t;
    return t + QLatin1Char('/');
}

std::optional<QString> Ceros(const QString &texto, int ancho)
{
    const QString t = texto.trimmed();
    if (t.size() > ancho)
        return std::nullopt;
    return t.rightJustified(ancho, QLatin1Char('0'));
}

std::optional<QString> ImporteDecimal(double importe, int ancho)
{
    // The company's decimals at most, so that a binary fraction's tail never reaches the file.
    QString t =
        QString::number(std::abs(importe), 'f', qMax(2, int(DatosGenerales.DecimalImporte)));
    // At least two decimals were printed, so a point stops this loop before the whole part: 100.00
    // becomes "100", not "1", and 1500.50 becomes "1500.5".
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    if (t.size() > ancho)
        return std::nullopt;
    return t.rightJustified(ancho, QLatin1Char('0'));
}

} // namespace RutinasSoporte
