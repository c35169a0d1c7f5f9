#pragma once

#include "LadoListado.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <functional>
#include <vector>

struct RegistroListado;

// The customer or supplier master without its window: the parties of the ranges, their state
// and last sale or purchase, each on one to three lines of a master listing (the third line the
// side's auxiliary fields) or as an address label, two labels a row. Every outside value
// reaches the statements bound.
namespace ListadoProvCli {

// An auxiliary field of the side, as its definition row of the coded table gives it.
struct Auxiliar
{
    QString nombre;
    QChar tipo; // "A" text, "N" number, "F" a date kept as DDMMYYYY
    int largo = 0;
    int decimales = 0;
};
// The side's auxiliary fields ("C" customers, "P" suppliers), four at the most, in order.
std::vector<Auxiliar> LeoDefinicionesAuxiliares(const QString &modo);

struct Pedido
{
    QString modo = QStringLiteral("C");
    bool etiquetas = false;
    // "N" number, "R" name, "A" grouping, "V" seller; its caption titles the master listing.
    QString orden = QStringLiteral("N");
    QString ordenTitulo = QString::fromUtf8("Número");
    LadoListado::RangosPartes rangos;
    // The certificate codes a party's must be among; blank: any.
    QString constancia;
    // The last sale or purchase: a null lower date keeps the parties without one.
    QDate desde, hasta = QDate(2050, 12, 31);
    // Customers: "H" enabled, "I" disabled, "A" both.
    QString estado = QStringLiteral("A");
    // Customers' labels: only those whose service contract was last invoiced on `facturacion`.
    bool servicios = false;
    QDate facturacion;
    int lineas = 1;
    // The labels' format: "1" 88 x 22 mm (6 lines a label), "2" 88 x 35 mm (9).
    QString formato = QStringLiteral("1");
};

// Prints the master listing or the labels on the opened output; `cancelo` is asked before
// each party. Ends the output: kept when something was printed and the run was not stopped.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

// The labels' format stored as the default ("1" when none is), and stores the one chosen,
// nothing else of its row changed; false when it could not be written.
QString FormatoEtiquetas();
bool GuardoFormatoEtiquetas(const QString &formato);

} // namespace ListadoProvCli
