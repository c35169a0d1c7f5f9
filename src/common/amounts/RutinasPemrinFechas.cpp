/*
 * Rewrites, checks and turns around dates held as plain text. ControloFecha first completes the
 * year through ConviertoFormatoFecha and then tests the parts against the calendar;
 * FormateoFechaCorta works alone and checks nothing.
 */
#include "RutinasPemrinFechas.h"

#include <QDate>

namespace RutinasPemrin {

namespace {

const QString kMascaraVacia = QStringLiteral("________");

// The number a part of the date stands for; one that does not start with a digit counts 0.
int parte(const QString &texto, qsizetype desde, qsizetype largo)
{
    // Digits are read up to the first other character, so "1_" counts as 1.
    const QString p = texto.mid(desde, largo);
    if (p.isEmpty() || !p.at(0).isDigit())
        return 0;
    qsizetype fin = 0;
    while (fin < p.size() && p.at(fin).isDigit())
        ++fin;
    return p.left(fin).toInt();
}

} // namespace

QString ConviertoFormatoFecha(const QString &texto, const QString &formato)
{
    QString t = texto;
    // Completes six typed digits, with or without the "__" of the mask: "150324__" becomes
    // "15032024".
    if ((t.size() == 6 || t.mid(6, 2) == QLatin1String("__")) && t != kMascaraVacia) {
        const QString anio = t.mid(4, 2);
        // The years are compared as texts. An untyped year "__" sorts after "50" and gives "19__",
        // whose "_" lets ControloFecha refuse the date.
        t = t.left(4) +
            (anio <= QLatin1String("50") ? QStringLiteral("20") : QStringLiteral("19")) + anio;
    }
    const QString f = formato.toUpper();
    const QString dia = t.left(2);
    const QString mes = t.mid(2, 2);
    if (f == QLatin1String("YYYYMMDD"))
        return t.right(4) + mes + dia;
    if (f == QLatin1String("YYMMDD"))
        return t.right(2) + mes + dia;
    if (f == QLatin1String("DDMMYY"))
        return dia + mes + t.right(2);
    if (f == QLatin1String("DD/MM/YYYY"))
        return dia + QLatin1Char('/') + mes + QLatin1Char('/') + t.right(4);
    if (f == QLatin1String("DD/MM/YY"))
        return dia + QLatin1Char('/') + mes + QLatin1Char('/') + t.right(2);
    if (f == QLatin1String("MM/DD/YYYY"))
        return mes + QLatin1Char('/') + dia + QLatin1Char('/') + t.right(4);
    return t;
}

int ControloFecha(const QString &texto)
{
    // "DDMMYYYY" is none of the named formats, so the completed day-first text comes back without
    // separators, as the positions below need.
    const QString t = ConviertoFormatoFecha(texto, QStringLiteral("DDMMYYYY"));
    if (t.contains(QLatin1Char('_')) || t.size() < 8)
        return 1;
    const int dia = parte(t, 0, 2);
    const int mes = parte(t, 2, 2);
    const int anio = parte(t, 4, 4);
    // Must come before the QDate below, which needs a real month. Year 0 makes that QDate invalid
    // with 0 days in its month, so such a date is refused as well.
    if (mes < 1 || mes > 12 || dia < 1)
        return 1;
    // The Gregorian rule: 1900 and 2100 had and will have no February 29; 2000 had one.
    return dia > QDate(anio, mes, 1).daysInMonth() ? 1 : 0;
}

QString FormateoFechaCorta(const QString &texto, const QString &mascara, const QString &separador)
{
    QString t = texto;
    // Dropped before the sizes are looked at, so that "150324__" counts as a six-character date.
    if (t.endsWith(QLatin1String("__")))
        t.chop(2);
    const QString primera = t.left(2);
    QString segunda;
    QString tercera;
    // Only whether the flag is empty matters, not its content. The last two digits of a longer
    // year are taken: from "15/03/2024" the third part is "24".
    if (mascara.isEmpty()) {
        segunda = t.mid(2, 2);
        tercera = t.size() == 6 ? t.mid(4, 2) : t.mid(6, 2);
    } else {
        segunda = t.mid(3, 2);
        tercera = t.size() == 8 ? t.mid(6, 2) : t.mid(8, 2);
    }
    return tercera + separador + segunda + separador + primera;
}

} // namespace RutinasPemrin
