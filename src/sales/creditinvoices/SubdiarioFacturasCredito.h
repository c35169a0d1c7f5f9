#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The credit invoices issued in a period, day by day, with what is still payable on each (the
// total less the retention), apart from the window that asks for it: every state is listed,
// cancelled ones too.
namespace SubdiarioFacturasCredito {

inline const QString kTitulo = QStringLiteral("Subdiario Facturas de Crédito");

struct Pedido
{
    // Real customers; a blank "to" reaches the last one.
    QString clienteDesde, clienteHasta;
    QDate desde, hasta;
    QStringList codigos;
    // Blank: every branch.
    QString sucursal;
    // Each amount only in the credit invoice's own currency.
    bool monedaOrigen = false;
    // 1 every credit invoice, day totals and the grand total; 2 the totals; 3 the grand total.
    int nivel = 1;
};

// Prints the listing on the opened output, asking `cancelo` before each row, and ends the output
// (discarded when nothing was listed or it was stopped). True when it printed to its end.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace SubdiarioFacturasCredito
