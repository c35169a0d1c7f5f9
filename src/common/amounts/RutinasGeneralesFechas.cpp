/*
 * Checks typed dates by cutting them at fixed positions, computes month ends with QDate, and
 * compares pairs of dates. The checks warn the user themselves and report the outcome to the
 * caller, who need not show anything more. No state is kept between calls.
 */
#include "RutinasGeneralesFechas.h"

#include "Dialogos.h"

#include <array>

namespace RutinasGenerales {

namespace {

// The number a text starts with, blanks allowed before it, as a typed field reads: "1/" is 1,
// "ab" is 0.
int numeroInicial(const QString &texto)
{
    const QString t = texto.trimmed();
    int n = 0;
    for (QChar c : t) {
        if (c.unicode() < '0' || c.unicode() > '9')
            break;
        // The callers here pass four characters at most, so the number stays below 10000 and
        // cannot overflow.
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

constexpr std::array<const char *, 12> kMeses = {"ENERO",      "FEBRERO", "MARZO",     "ABRIL",
                                                 "MAYO",       "JUNIO",   "JULIO",     "AGOSTO",
                                                 "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

} // namespace

void ValidoFecha(const QString &texto, bool &valida, qint16 &codigo)
{
    valida = false;
    codigo = 0;
    if (texto.size() < 10)
        return;
    // Only the positions count, not the separators: "31-12-2024" reads the same as "31/12/2024".
    const int dia = numeroInicial(texto.left(2));
    const int mes = numeroInicial(texto.mid(3, 2));
    const int anio = numeroInicial(texto.right(4));
    const QString titulo = QStringLiteral("Control de Fecha");
    // A month or a day 0 is no date either, though the program once let them through.
    if (mes < 1 || mes > 12) {
        Dialogos::MsgBox(QStringLiteral("Mes Inválido"), Dialogos::Icono::Exclamacion, titulo);
        codigo = 3;
        return;
    }
    // So 2000 and 2024 are leap years and 1900 is not.
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    constexpr std::array<int, 12> kDias = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month was checked above, so the index stays within the table.
    const int maximo = mes == 2 && bisiesto ? 29 : kDias[std::size_t(mes - 1)];
    if (dia < 1 || dia > maximo) {
        Dialogos::MsgBox(QStringLiteral("Dia inválido para el mes especificado"),
                         Dialogos::Icono::Exclamacion, titulo);
        return;
    }
    valida = true;
}

QString FormateoFechaAMD(const QString &texto)
{
    // "20240315" is cut into "15", "03" and "2024" and gives "15/03/2024".
    return texto.right(2) + QLatin1Char('/') + texto.mid(4, 2) + QLatin1Char('/') + texto.left(4);
}

QDate UltimoDiaMes(int mes, int anio)
{
    // Adding the month to January 1 gives the first day of the month after it, and one day less is
    // the end wanted: month 2 of 2024 reaches March 1 and returns February 29.
    return QDate(anio, 1, 1).addMonths(mes).addDays(-1);
}

qint16 DiasDelMes(qint16 anio, qint16 mes)
{
    return qint16(UltimoDiaMes(mes, anio).day());
}

QString NombreMes(int mes)
{
    if (mes == 13)
        mes = 1;
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromLatin1(kMeses[std::size_t(mes - 1)]);
}

namespace {

// Equal dates are in order, and so are two null ones; a valid first date with a null second is
// not.
bool controloOrden(const QDate &primera, const QDate &segunda, const QString &aviso)
{
    // A null date is the earliest of all, as the day number 0 it stood for.
    const bool bien = !primera.isValid() || (segunda.isValid() && segunda >= primera);
    if (!bien)
        Dialogos::MsgBox(aviso, Dialogos::Icono::Exclamacion, QStringLiteral("Control de Fechas"));
    return bien;
}

} // namespace

bool ControloRangoFechas(const QDate &desde, const QDate &hasta)
{
    return controloOrden(desde, hasta, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
}

bool ControloVencimiento(const QDate &emision, const QDate &vencimiento)
{
    return controloOrden(emision, vencimiento,
                         QStringLiteral("La Fecha de Vencimiento es Menor a la de Emisión."));
}

} // namespace RutinasGenerales

namespace RutinasDorsel {

std::pair<QDate, QDate> MesAnterior(const QDate &hoy)
{
    // QDate shortens a day the earlier month lacks, so March 31 still lands in February. Only the
    // year and month are used: any day of January 2024 gives December 1 to 31, 2023.
    const QDate mes = hoy.addMonths(-1);
    const QDate desde(mes.year(), mes.month(), 1);
    return {desde, desde.addMonths(1).addDays(-1)};
}

} // namespace RutinasDorsel
