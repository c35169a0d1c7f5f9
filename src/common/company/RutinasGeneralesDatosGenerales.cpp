/*
 * Answers questions about the company's settings from two sources. The switches and decimals come
 * from the DatosGenerales record in memory, so they follow changes made to it during a run, while
 * the rest is read from TABLAS at each call and ignores such changes.
 */
#include "RutinasGeneralesDatosGenerales.h"

#include "DatosGenerales.h"
#include "RutinasGeneralesTextos.h"
#include "TablasFilas.h"

namespace RutinasGenerales {

namespace {

// One character of a general-data row; a missing row reads as blanks.
QString caracter(const QString &fila, int posicion)
{
    // Positions count from 1 and mid from 0. A blank result equals neither "S" nor "N", so each
    // caller's comparison decides its own default.
    return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI001") + fila).mid(posicion - 1, 1);
}

QDate fechaAnioPrimero(const QString &texto)
{
    // Blank or malformed text gives a null QDate, which stands for no limit.
    return QDate::fromString(texto.trimmed(), QStringLiteral("yyyyMMdd"));
}

} // namespace

QString PaisNormalizado(const QString &pais)
{
    static const QStringList conservados = {
        QStringLiteral("P"), QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("U"),
        QStringLiteral("Z"), QStringLiteral("M"), QStringLiteral("C")};
    const QString p = pais.trimmed().toUpper();
    return conservados.contains(p) ? p : QString();
}

DecimalesEmpresa DecimalesDeLaEmpresa()
{
    DecimalesEmpresa d;
    d.DecimalImporte = DatosGenerales.DecimalImporte;
    d.DecimalPrecios = DatosGenerales.DecimalPrecios;
    d.DecimalPreciosME = DatosGenerales.DecimalPreciosME;
    d.DecimalCantidades = DatosGenerales.DecimalCantidades;
    d.DecimalBultos = DatosGenerales.DecimalBultos;
    return d;
}

bool EsAutoImpresor()
{
    return DatosGenerales.Autoimpresor == QLatin1String("S");
}

bool EsNumeracionUnica()
{
    return DatosGenerales.VariosUnica == QLatin1String("S");
}

bool ControlaDuplicacion()
{
    return caracter(QStringLiteral("06"), 79) == QLatin1String("S");
}

bool GeneraArchivoControl()
{
    // Compared against "N", so a missing row leaves the control file on, whereas
    // ControlaDuplicacion needs an explicit "S" and is off then.
    return caracter(QStringLiteral("06"), 68) != QLatin1String("N");
}

QString NumeroFiscalEmpresa(const QString &pais)
{
    const QString numero = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00104")).mid(2, 15);
    const QString digitos = DejoSoloDigitos(numero, PaisNormalizado(pais));
    // Nine digits gain two leading zeros; none at all give eleven zeros, not an empty text; more
    // than eleven are kept uncut.
    return PaisNormalizado(pais).isEmpty() ? digitos.rightJustified(11, QLatin1Char('0')) : digitos;
}

QString LlaveDosificacion()
{
    return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00127")).trimmed();
}

RangoFechas LeoRangoFechas(const QString &fila)
{
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI001") + fila);
    return {fechaAnioPrimero(f.mid(2, 8)), fechaAnioPrimero(f.mid(10, 8))};
}

} // namespace RutinasGenerales
