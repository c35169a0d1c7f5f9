/*
 * Cleans, reads and checks short texts: identifiers, dates, CSV fields, code sums and multi-line
 * comments. The routines keep no state, and ConviertoFecha builds on DejoSoloDigitos. The three
 * sum routines work on the Windows-1252 bytes of a text, and the line check reports to the user
 * itself.
 */
#include "RutinasGeneralesTextos.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "Instalacion.h"
#include "NumerosConMarcas.h"
#include "RegistroFijo.h"

#include <cmath>

namespace RutinasGenerales {

QString SinEspaciosFinales(const QString &texto)
{
    qsizetype fin = texto.size();
    while (fin > 0 && texto.at(fin - 1).isSpace())
        --fin;
    return texto.left(fin);
}

QString DejoSoloDigitos(const QString &texto, const QString &pais)
{
    // Compared exactly, so "p" or a padded code keeps digits only. The ranges below are plain
    // ASCII: digits and letters of other scripts are dropped, and "20-1234-5" gives "2012345".
    const bool conLetras = pais == QLatin1String("P");
    QString digitos;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        const bool letra = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if ((u >= '0' && u <= '9') || (conLetras && letra))
            digitos.append(c);
    }
    return digitos;
}

QDate ConviertoFecha(const QString &texto, const QString &orden)
{
    const QString digitos = DejoSoloDigitos(texto, QString());
    if (digitos.isEmpty())
        return {};
    // Only exactly eight digits mean a four-digit year; any other count is read with two-digit
    // parts from the ends.
    const bool ocho = digitos.size() == 8;
    int anio = 0, mes = 0, dia = 0;
    if (orden == QLatin1String("D")) {
        dia = digitos.left(2).toInt();
        mes = digitos.mid(2, 2).toInt();
        anio = digitos.right(ocho ? 4 : 2).toInt();
    } else {
        anio = digitos.left(ocho ? 4 : 2).toInt();
        mes = digitos.mid(ocho ? 4 : 2, 2).toInt();
        dia = digitos.right(2).toInt();
    }
    // Applies to eight-digit texts too: year-first "00000000" has year 0, taken as 2000, and its
    // zero month and day count back to 30 November 1999.
    if (anio < 30)
        anio += 2000;
    else if (anio < 100)
        anio += 1900;
    // Month and day may be out of range (a zero too): they count on from the year's start.
    return QDate(anio, 1, 1).addMonths(mes - 1).addDays(dia - 1);
}

bool ContieneNoNumericos(const QString &texto)
{
    const QString t = texto.trimmed();
    return std::any_of(t.begin(), t.end(),
                       [](QChar c) { return c.unicode() < '0' || c.unicode() > '9'; });
}

QString EntrecomilloCSV(const QString &texto)
{
    return RegistroFijo::CampoComas(texto.trimmed());
}

QString SegundaLinea(const QString &texto)
{
    // Only the CR LF pair separates lines; a lone LF stays inside its line.
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    return lineas.size() > 1 ? lineas.at(1) : QString();
}

namespace {

std::optional<qint16> sumo(const QByteArray &codigos, qsizetype desde, qsizetype paso)
{
    qint32 suma = 0;
    for (qsizetype i = desde; i < codigos.size(); i += paso) {
        suma += static_cast<unsigned char>(codigos.at(i));
        // Tested at each step, so the 32-bit sum cannot overflow and the cast below keeps the
        // value. Up to 128 characters always fit (128 * 255 = 32640).
        if (suma > 32767)
            return std::nullopt;
    }
    return static_cast<qint16>(suma);
}

} // namespace

std::optional<qint16> SumoCodigos(const QString &texto)
{
    return sumo(CodePage::aWindows1252(texto), 0, 1);
}

std::optional<qint16> SumoCodigosSalteados(const QString &texto, const QString &inicio)
{
    bool ok = false;
    const int posicion = inicio.trimmed().toInt(&ok);
    // An unreadable start answers 0, not the empty result, which is kept for a sum that is too
    // large.
    if (!ok || posicion < 1)
        return 0;
    // Start "3" reads the bytes at indexes 2, 7, 12 and so on.
    return sumo(CodePage::aWindows1252(texto), posicion - 1, 5);
}

double CalculoSumaPonderada(const QString &texto)
{
    // A setting that cannot be read as a number also falls back to 2.7.
    const double factor =
        NumerosConMarcas::Leo(
            Instalacion::valor(QStringLiteral("Claves/FactorSumaPonderada"), QStringLiteral("2.7")),
            QLatin1Char('.'), QChar())
            .value_or(2.7);
    const QByteArray codigos = CodePage::aWindows1252(texto);
    double suma = 0;
    // "AB" gives 1 * 65 + 4 * 66 = 329, and with factor 2.7 the result is 888, cut from 888.3.
    for (qsizetype i = 0; i < codigos.size(); ++i)
        suma += double(i + 1) * double(i + 1) * static_cast<unsigned char>(codigos.at(i));
    return std::trunc(factor * suma);
}

bool ControloLineasTexto(const QString &texto, const QString &caption, qint16 maximoLineas,
                         qint16 maximoCaracteres)
{
    // Both line ends are brought to LF first, so a CR is not counted as a character. An empty text
    // counts as one line.
    const QStringList lineas =
        QString(texto).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    bool bien = true;
    if (maximoLineas > 0 && lineas.size() > maximoLineas) {
        Dialogos::MsgBox(QStringLiteral("El campo ") + caption +
                             QStringLiteral(" NO puede tener mas de ") +
                             QString::number(maximoLineas) + QStringLiteral(" lineas."),
                         Dialogos::Icono::Informacion, caption);
        // No return here: the line lengths are still checked, and a second message may follow.
        bien = false;
    }
    if (maximoCaracteres <= 0)
        return bien;
    for (const QString &linea : lineas)
        if (linea.size() > maximoCaracteres) {
            Dialogos::MsgBox(
                QStringLiteral("El campo ") + caption + QStringLiteral(" NO puede tener mas de ") +
                    QString::number(maximoCaracteres) + QStringLiteral(" caracteres por linea."),
                Dialogos::Icono::Informacion, caption);
            // Stops at the first long line, so the user gets one message however many lines are
            // too long.
            return false;
        }
    return bien;
}

} // namespace RutinasGenerales
