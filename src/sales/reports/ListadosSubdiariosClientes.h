#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The customer vouchers of a period as books: the VAT sales book ("I", by issue date, one line
// per voucher or per run of B invoices and tickets, the layout, captions and columns of the
// company's country, date and general totals and the summaries asked for) and the customer
// subledger ("P", each voucher in a debit or a credit column). Nothing is written.
namespace ListadosSubdiariosClientes {

inline const QString kTitulo = QStringLiteral("Subdiarios");

struct Pedido
{
    QString tipo = QStringLiteral("I");   // "I" or "P"
    QString moneda = QStringLiteral("1"); // "1" local, "2" foreign
    // The customers as the window's fields hold them once completed: the "to" code filled
    // with "z" to the code's length.
    QString desdeCliente, hastaCliente;
    QDate desde, hasta;
    QString sucursal;       // empty: every branch
    QStringList codigos;    // the voucher codes chosen; none lists nothing
    QString leyendaCodigos; // "Todos" when every code is chosen
    int nivel = 1;          // 1 detail, 2 date totals, 3 the general total only
    bool totalesFecha = true;
    // The VAT book's options: B invoices and tickets of one date and point of sale in one line,
    // the voided vouchers' legend, the letters ("A", "B", "E", "T" all), the summaries.
    bool acumula = false;
    bool leyendaAnulado = true;
    QString comprobantes = QStringLiteral("T");
    bool resumenOperacion = false;
    bool resumenComprobante = false;
};

// The "to" customer as the run completes it: trimmed and filled with "z" to the code's length.
QString HastaCliente(const QString &hasta);
// The book's title in the company's country.
QString Titulo(const QString &tipo);

// Prints on the opened output, asking `cancelo` before each voucher, and ends the output
// (dropped when nothing was printed, it was cancelled or aborted). True when it printed anything
// and ran to its end or to the last page asked for.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo = {});

} // namespace ListadosSubdiariosClientes
