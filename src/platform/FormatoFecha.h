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

// Empty for a missing date. Written digit by digit: listings write several dates on every
// line, and the pattern's general formatter costs many times more.
inline QString Texto(const QDate &fecha)
{
    int anio = 0;
    int mes = 0;
    int dia = 0;
    fecha.getDate(&anio, &mes, &dia);
    if (!fecha.isValid() || anio < 1 || anio > 9999)
        return fecha.toString(Patron());
    QString texto(10, Qt::Uninitialized);
    QChar *c = texto.data();
    const auto dos = [&c](int n) {
        *c++ = QLatin1Char(char('0' + n / 10));
        *c++ = QLatin1Char(char('0' + n % 10));
    };
    dos(dia);
    *c++ = QLatin1Char('/');
    dos(mes);
    *c++ = QLatin1Char('/');
    dos(anio / 100);
    dos(anio % 100);
    return texto;
}

inline QString Texto(const QDateTime &momento)
{
    return momento.toString(Patron() + QStringLiteral(" HH:mm:ss"));
}

} // namespace FormatoFecha
