#pragma once

#include <QDate>
#include <QString>

// Dates typed, checked, named and proposed. The checks show their own warnings.
namespace RutinasGenerales {

// A date typed "DD/MM/YYYY": the flag says whether it is a real date. A text shorter than ten
// characters is no date, without a message; a month outside 1 to 12 warns "Mes Inválido" and
// answers the code 3; a day outside its month warns "Dia inválido para el mes especificado"
// with the code 0. Both warnings are titled "Control de Fecha".
void ValidoFecha(const QString &texto, bool &valida, qint16 &codigo);

// "YYYYMMDD" written "DD/MM/YYYY".
QString FormateoFechaAMD(const QString &texto);

// The last day of the month (a month beyond 12 counts on into the next years).
QDate UltimoDiaMes(int mes, int anio);
// The days of that month.
qint16 DiasDelMes(qint16 anio, qint16 mes);

// "ENERO" to "DICIEMBRE" for 1 to 12, and "ENERO" again for 13 (the month after December);
// an empty text for any other number.
QString NombreMes(int mes);

// Whether the to-date is on or after the from-date; else the warning "La Fecha Hasta es Menor
// a la Desde." titled "Control de Fechas". A missing date counts as earlier than any other.
bool ControloRangoFechas(const QDate &desde, const QDate &hasta);
// Whether the due date is on or after the issue date; else the warning "La Fecha de
// Vencimiento es Menor a la de Emisión." titled "Control de Fechas".
bool ControloVencimiento(const QDate &emision, const QDate &vencimiento);

} // namespace RutinasGenerales

namespace RutinasDorsel {

// The first and the last day of the month before the day given.
std::pair<QDate, QDate> MesAnterior(const QDate &hoy);

} // namespace RutinasDorsel
