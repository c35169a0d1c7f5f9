#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <vector>

// The maintenance of issued credit invoices, apart from the window that lists them: cancelling
// those chosen, or all of one invoice, and purging those of a customer and issue-date range.
// Each run writes in one transaction of its own, whatever the company's transaction switch
// says, so that a failure leaves every row as it was.
namespace ProcesoFacturasCredito {

inline const QString kTitulo = QStringLiteral("Facturas de Crédito");
inline const QString kTituloDepuracion = QStringLiteral("Depuración Facturas de Crédito");

struct Rango
{
    QString clienteDesde, clienteHasta;
    QDate desde, hasta;
};

// The rows of a range, its values bound in the order of their places.
struct Condicion
{
    QString texto;
    QVariantList valores;
};
Condicion CondicionDe(const Rango &rango);

// A credit invoice as the list shows it.
struct Fila
{
    QString cliente, numero, factura, codFactura, razonSocial;
};

// Cancels the credit invoices chosen ("N"), or every one of the invoice of the one chosen
// ("E"), whatever their state, after the user confirms. True when they were cancelled.
bool AnuloSeleccionadas(const std::vector<Fila> &elegidas);
bool AnuloPorFactura(const std::vector<Fila> &elegidas);

// Reprints the credit invoices chosen ("M"), each on its own, or every one of the invoice of the
// one chosen ("C"), after the user confirms, and again while the user says the printing was not
// right. A credit invoice whose code prints nothing, or whose invoice or customer is gone, is
// passed over. False when the user did not confirm or an output failed.
bool ReimprimoSeleccionadas(const std::vector<Fila> &elegidas);
bool ReimprimoPorFactura(const std::vector<Fila> &elegidas);

// Deletes the credit invoices of the range the list was last read with, after a question that
// tells how many they are and how many of them are still issued or signed. True when deleted.
bool Depuro(const Rango &leido);

} // namespace ProcesoFacturasCredito
