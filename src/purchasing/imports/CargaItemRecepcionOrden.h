#pragma once

#include "ArregloLineas.h"
#include "RegistroItemRecepcion.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The work of the reception item dialog of an import order apart from its window: the serials
// loaded from a start number, how many serials a quantity needs, the serial grid to and from
// the record's slots, and the acceptance's checks.
namespace RecepcionImportacion {

// The serials from a start number for a quantity (the nearest whole number, halves to even, at
// most 40): the start's value plus 0, 1, ..., each written with the start's width, zero-padded
// and cut to its rightmost digits ("99" for 2 gives 99 and 00).
QStringList SeriesAutomaticas(const QString &inicio, double cantidad);
// The serials a line needs: one per package when its presentation counts them so, else one per
// unit.
double SeriesRequeridas(double bultos, double cantidad, bool porBulto);

// The serials given, with the due date when it is one, in place of what the grid held, row by
// row.
void CargoSeriesEnGrilla(ArregloLineas &grilla, const QStringList &series,
                         const QString &vencimiento);

// What the acceptance checks, as the dialog's fields stand.
struct AceptacionItemOrden
{
    QString articulo;
    QDate fechaContable;
    QString entradaSalida = QStringLiteral("E");
    double bultos = 0;
    double cantidad = 0;
    bool seriePorBulto = false;
    bool partidaAbierta = false;
    QString partida;
    bool cantidadHabilitada = false;
    bool bultosHabilitados = false;
    ArregloLineas series{20, 4};
    QString titulo;
};
// The first check that refuses, told (where it tells), as the name of the control to focus;
// empty when the line passes. The article is read again and its average-cost date checked,
// whatever the last Enter found; every serial is checked as typed (automatic and pasted ones
// too), a refused one cleared.
QString ControloAceptacionItem(AceptacionItemOrden &a);

} // namespace RecepcionImportacion
