/*
 * Reduces typed text to its digits, and builds dates from those digits by position, so any
 * separators are accepted.
 */
#include "RutinasGeneralesTextos.h"

namespace RutinasGenerales {

QString DejoSoloDigitos(const QString &texto, const QString &pais)
{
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
    // Any length but 8 is cut as six digits, so parts need leading zeros: "5/3/2024" becomes
    // "532024", read as day 53, month 20, year 24.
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
    // The century must be settled before the date arithmetic: "310224" with order "D" starts at 1
    // January 2024, moves one month and 30 days, and gives 2 March.
    if (anio < 30)
        anio += 2000;
    else if (anio < 100)
        anio += 1900;
    // Month and day may be out of range (a zero too): they count on from the year's start.
    return QDate(anio, 1, 1).addMonths(mes - 1).addDays(dia - 1);
}

} // namespace RutinasGenerales
