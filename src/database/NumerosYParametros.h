#pragma once

#include <QDate>
#include <QString>

#include <array>

// The part of the general routines that the database layer itself needs: the shared parameter
// arrays, the regional number marks and the reading of numbers. The rest of the module lives
// with the common helper routines.
namespace RutinasGenerales {

// Windows and routines hand values to each other through these arrays (indexes 0 to 100): the
// row writer of the coded table takes ALFA01-ALFA15 from texts 1-15 and NUME01-NUME10 from
// numbers 1-10.
inline constexpr int kParametros = 101;
extern std::array<QString, kParametros> ParametrosTexto;
extern std::array<double, kParametros> ParametrosNumero;
extern std::array<float, kParametros> ParametrosSimple;
extern std::array<qint32, kParametros> ParametrosEntero;

// Empties every text and zeroes every number of the four arrays.
void LimpioParametros();

// The workstation's decimal and thousands marks, the home country's until the start-up check
// reads the workstation's settings.
struct Marcas
{
    QChar decimal;
    QChar miles;
};
// The marks of the program's home country: a workstation uses them, whatever the machine's
// locale, unless its settings name others.
inline constexpr Marcas kMarcasDelPais{QLatin1Char(','), QLatin1Char('.')};
Marcas &MarcasRegionales();

// A number typed or stored under the regional settings: marks, a sign before or after, a
// negative in parentheses, the currency symbol and an exponent are understood; an empty or
// unreadable text is 0.
double ConviertoNumero(const QString &texto);
// The same, telling whether the text was empty or a number (`valido`), for what must refuse a
// text that is no number rather than read it as 0.
double ConviertoNumero(const QString &texto, bool &valido);
// A number written with "." as decimal mark and "," as thousands mark, on any workstation.
double ConviertoNumeroPunto(const QString &texto);
// A number written with "," as decimal mark and "." as thousands mark, on any workstation.
double ConviertoNumeroComa(const QString &texto);

} // namespace RutinasGenerales

// The found flag: every coded-table lookup and many validators write it, and their callers test
// it right after the call.
extern bool Encontrado;

// The date range a picker opens on, beside the shared texts: due dates for the value picker,
// movement dates for the movement browser (which gives the accepted movement's date back in the
// first), issue dates for the account movement picker.
extern QDate FechaDesdeParametro;
extern QDate FechaHastaParametro;
// The fund-movement browser's context, beside those dates: "MOV" fund movements, "EXT" bank
// statements.
extern QString ContextoConsultaMov;

// The variant letters a menu item hands to the window it opens ("C" customers, "P" suppliers,
// ...): set just before the window opens, read while it loads.
extern QString ParametroFormulario;
// The File-menu operation in progress: 1 select or open a company, 2 add a company, 3 delete a
// company, 6 new login, 7 change password, 0 none. The company forms and the login read it.
extern int OperacionArchivo;
