#pragma once

#include "TablaDeCampos.h"

#include <QString>
#include <QStringList>

class ListaDeSeleccion;

// The voucher-code list of the listings and runs: a multi-select list of the voucher codes a
// filter mode of the coded table keeps, every one chosen when filled; a right click chooses all
// or none, as the first code is not.
namespace CodigosMovimiento {

// The window table's field that holds the list, with its right click, in the frame given or
// else under its caption; named `nombre` (the deposits' list of a listing is one such too).
Campos::Campo Campo(const QString &etiqueta, const QString &marco = {},
                    const QString &nombre = QStringLiteral("LSTCodigos"));
// Fills the list (again) with the codes of the mode, all chosen.
void Cargo(ListaDeSeleccion &lista, const QString &modo);
// The codes chosen, in the list's order.
QStringList Elegidos(const ListaDeSeleccion &lista);

} // namespace CodigosMovimiento
