#pragma once

#include "GrabacionFilas.h"

#include <QList>
#include <QString>

// The two translation tables between this system's voucher codes and another system's codes
// for the same vouchers: "SI321CW" + voucher code gives the other system's code (sending),
// "SI321CO" + the other system's code gives the voucher code (receiving). FUNCION holds the
// code it translates to in 1-10 and the description in 11-30; ALFA01 and ALFA02 repeat them.
namespace CodigosOtrosSistemas {

enum class Sentido { HaciaOtros, DesdeOtros };

struct Equivalencia
{
    QString codigoPropio; // the voucher code of this system
    QString codigoOtro;   // the other system's code
    QString descripcion;
};

QString Prefijo(Sentido sentido);
// The row's key: the prefix and, trimmed, the code it translates from.
QString Clave(Sentido sentido, const Equivalencia &e);
// FUNCION with the translated code and the description over the stored text (100 blanks for a
// new row); the rest of the stored text stays.
QString ArmoFuncion(Sentido sentido, const Equivalencia &e, const QString &almacenada);
// The row read back: both codes whole, from its key and its FUNCION.
Equivalencia LeoFila(Sentido sentido, const QString &clave, const QString &funcion);
// The list's line of a row: a blank, the code after the prefix in 8, FUNCION 1-6 in 8, and
// FUNCION from 11 on without trailing blanks.
QString LineaLista(const QString &clave, const QString &funcion);

struct Fila
{
    QString clave;
    QString funcion;
};
// The rows of one table in key order (codes holding "%" or "_" stand for themselves).
QList<Fila> Filas(Sentido sentido);

// Writes the row, "U" over the stored one or "I" when it is new; false when nothing was
// written (the user has been told why, under `titulo`). Given the rows as a window listed
// them (ListasTablas::Leidas), the row is composed over what it showed: another workstation's
// change of the code or the description this save left as shown stays, a change of what it changed
// too, or of a row it deleted, refuses the save with the message, and `releer` says whether the
// user asked to read the list again.
bool Grabo(Sentido sentido, const Equivalencia &e, const QString &titulo,
           const GrabacionFilas::Leidas *leidas = nullptr, bool *releer = nullptr);
// Deletes the row; given the listed rows, only while it is as listed (else as for Grabo).
bool Elimino(const QString &clave, const QString &titulo,
             const GrabacionFilas::Leidas *leidas = nullptr, bool *releer = nullptr);

} // namespace CodigosOtrosSistemas
