#pragma once

#include "GrabacionFilas.h"
#include "OtrasTablas.h"

#include <QString>

#include <optional>

// Two small families beside the voucher codes: the statistics-update codes "SI181" + code
// (3 characters, whose first two form the group a voucher code names), and the sale and
// purchase operation types "SI241"/"SI251" + a two-digit code, with the fiscal operation code
// where the company is in Brazil.
namespace CodigosEstadisticas {

struct Estadistica
{
    QString codigo;                             // 3
    QString tipo = QStringLiteral("V");         // "V" sales, "C" purchases
    QString periodicidad = QStringLiteral("M"); // "D", "W", "Q", "M", "T", "S", "A"
    QString estadistica = QStringLiteral("A");  // a letter of the type's list
    // The names the lists show, joined into the readable part of the row.
    QString nombrePeriodicidad;
    QString nombreEstadistica;
};

// Type, periodicity and statistic at 1-3, the two names joined by "-" at 21-90, over the
// stored text (100 blanks for a new code); the other positions keep their characters.
QString ArmoFuncion(const Estadistica &e, const QString &almacenada);
// The code as its row holds it (a short row reads padded).
Estadistica LeoFuncion(const QString &codigo, const QString &funcion);
// Writes the row ("I" or "U") with ALFA01-ALFA03; nothing for a blank code. Given the row as
// the window showed it (`leida`, empty for a code it did not list), the code is written over
// it and another workstation's change or deletion of the row since refuses the save with the
// message under `titulo` (`releer`, when given, tells whether the user asked to read it again).
bool Grabo(const Estadistica &e, const QString *leida = nullptr,
           const QString &titulo = QStringLiteral("Actualización de Estadísticas"),
           bool *releer = nullptr);
// Deletes the code's row; given the rows as the window listed them, only while it is as listed
// (see OtrasTablas::Elimino).
bool Elimino(const QString &codigo, const QString &titulo, OtrasTablas::Lectura *lectura = nullptr);

// "SI241" for sales, "SI251" for purchases.
QString PrefijoOperacion(bool ventas);
// The code as it is stored and shown: trimmed, zero-padded to two digits. Nothing for a blank
// code or one longer than two characters (it would be stored as another code).
std::optional<QString> CodigoOperacion(const QString &typed);

struct Operacion
{
    QString codigo;
    QString descripcion; // 20
    QString cfop;        // 6, Brazil only
};

// The description at 1-20 and, where the fiscal code applies, the code at 21-26, over the
// stored text; elsewhere a stored fiscal code stays as it was.
QString ArmoFuncionOperacion(const Operacion &o, const QString &almacenada, bool conCfop);
Operacion LeoOperacion(const QString &codigo, const QString &funcion, bool conCfop);
// Writes the row; false with a message under `titulo` when the code does not fit its two
// digits, false without one for a blank code. Given the rows as the window's list read them
// (ListasTablas::Leidas), the row is written over what it read and another workstation's change
// of it since refuses the save with the message (`releer`, when given, tells whether the user
// asked to read it again).
bool GraboOperacion(bool ventas, const Operacion &o, bool conCfop, const QString &titulo,
                    const GrabacionFilas::Leidas *leidas = nullptr, bool *releer = nullptr);
bool EliminoOperacion(bool ventas, const QString &codigo, const QString &titulo,
                      OtrasTablas::Lectura *lectura = nullptr);

} // namespace CodigosEstadisticas
