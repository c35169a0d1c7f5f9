#pragma once

#include "ConsultaCuentaValores.h"
#include "LadoListado.h"

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The customer or supplier master as a listing of one to three lines per party, or as address
// labels two to a row: the parties of the number, name, grouping and (customers) seller ranges,
// of the customers' state, in the order asked, kept by their certificate, their last sale or
// purchase date and, for the customers' labels, the last invoicing of their service contract.
// Nothing is written but the labels' format chosen.
namespace ListadoProvCli {

using Lado = ConsultaCuentaValores::Lado;

// Its ranges as typed (`RangosPartes`), the seller's for customers only.
struct Pedido : RangosPartes
{
    Lado lado = Lado::Cliente;
    QString tipo = QStringLiteral("M");  // "M" master, "E" labels
    QString orden = QStringLiteral("N"); // "N", "R" name, "A" grouping, "V" seller
    QString ordenTitulo = QStringLiteral("Número");
    // The certificate codes a party's certificate must be among; empty: any.
    QString constancia;
    // The last sale or purchase: a null `desde` keeps the parties that never bought too.
    QDate desde, hasta = QDate(2050, 12, 31);
    QString estado = QStringLiteral("A"); // customers: "H" enabled, "I" disabled, "A" both
    // Customers' labels: only those whose service contract was last invoiced on that date.
    bool servicios = false;
    QDate ultimaFacturacion;
    int lineas = 1;                                 // 1 to 3
    QString formatoEtiquetas = QStringLiteral("1"); // "1" 88 x 22 mm, "2" 88 x 35 mm
};

// The labels' format kept in the general data: "1" when none is.
QString FormatoEtiquetas();
// Keeps the format for the next time, on its one position of the general data's row.
bool GuardoFormatoEtiquetas(const QString &formato);

// Prints on the opened output, asking `cancelo` before each party, and ends the output (dropped
// when nothing was printed, it was cancelled or aborted). True when it printed anything and ran
// to its end or to the last page asked for.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo = {});

} // namespace ListadoProvCli
