#pragma once

#include "GrabacionRegistro.h"

#include <QList>
#include <QString>

class ClsListas;

// The prices agreed with a customer for an article in a price list (the rows of LISTAS whose
// customer is not "0"): a special price, or with price 0 a discount on the list's general
// price. Every change is audited under "LP".
namespace PreciosClientes {

inline const QString kTitulo = QStringLiteral("Precios Artículos/Clientes");

// The list's currency ("L" local, "E" foreign) and whether its prices include taxes ("S" or
// "N"), as its definition says; "L" and "N" for a list that has none.
struct Lista
{
    QString moneda = QStringLiteral("L");
    QString incluyeImpuestos = QStringLiteral("N");
};
Lista DefinicionDe(const QString &lista);

// The row of the record, a new one or one read and changed, with its audit row once saved.
GrabacionRegistro::Resultado Grabo(ClsListas &precio, bool nuevo);

struct Clave
{
    QString articulo;
    QString cliente;
    QString lista;
};
// The rows, each with its audit row, all or none.
bool EliminoFilas(const QList<Clave> &filas);
// Every row of an article ("A"), a customer ("C") or a list ("L"), the general prices too, all
// or none, audited under its code.
bool EliminoPor(const QString &opcion, const QString &codigo);

} // namespace PreciosClientes
