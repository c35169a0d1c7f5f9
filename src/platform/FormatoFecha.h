#pragma once

#include <QDateTime>
#include <QString>

// Dates are shown day first, as the program's users write and type them ("18/12/2026"),
// whatever language the workstation speaks: every date shown to the user is written here.
namespace FormatoFecha {

inline QString Patron()
{
    return QStringLiteral("dd/MM/yyyy");
}

// Day, month and year in digits, `separador` between them when it is not null: what the pattern
// "dd", "MM" and "yyyy" (or "yy" when `anioCorto`) gives, written digit by digit, since listings
// write several dates on every line and the pattern's general formatter costs many times more.
// The year beyond four digits goes through the pattern.
inline QString Digitos(const QDate &fecha, QChar separador, bool anioCorto = false)
{
    int anio = 0;
    int mes = 0;
    int dia = 0;
    fecha.getDate(&anio, &mes, &dia);
    if (!fecha.isValid() || anio < 1 || anio > 9999) {
        const QString sep = separador.isNull() ? QString() : QString(separador);
        return fecha.toString(QStringLiteral("dd") + sep + QStringLiteral("MM") + sep +
                              (anioCorto ? QStringLiteral("yy") : QStringLiteral("yyyy")));
    }
    // Written into its place at once: appended a character at a time, each append checks the
    // text's room.
    QString texto((anioCorto ? 6 : 8) + (separador.isNull() ? 0 : 2), Qt::Uninitialized);
    QChar *c = texto.data();
    const auto dos = [&c](int n) {
        *c++ = QLatin1Char(char('0' + n / 10));
        *c++ = QLatin1Char(char('0' + n % 10));
    };
    dos(dia);
    if (!separador.isNull())
        *c++ = separador;
    dos(mes);
    if (!separador.isNull())
        *c++ = separador;
    if (!anioCorto)
        dos(anio / 100);
    dos(anio % 100);
    return texto;
}

// Empty for a missing date.
inline QString Texto(const QDate &fecha)
{
    return Digitos(fecha, QLatin1Char('/'));
}

inline QString Texto(const QDateTime &momento)
{
    return momento.toString(Patron() + QStringLiteral(" HH:mm:ss"));
}

} // namespace FormatoFecha
