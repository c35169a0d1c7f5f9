#pragma once

#include "ArregloLineas.h"
#include "CargaItemPedido.h"
#include "ClsClientes.h"
#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "ItemsPedido.h"
#include "SesionFacturacion.h"
#include "SesionPedidos.h"
#include "TotalesPedido.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// The document open in the orders window, apart from its widgets: its header, its items and
// its totals, and every change of an item written at once, each in a transaction of its own
// with its audit row. What the database refused is never left on screen as if stored: after
// a rollback the items and the totals are read again from the database, and the user is told.
namespace SesionPedidos {

class DocumentoPedido
{
public:
    explicit DocumentoPedido(Modo modo);

    Modo modo;
    Cabecera cabecera;
    ContextoCabecera contexto;
    Tasas tasas;
    QString accion = QStringLiteral("N"); // "N" new, "M" opened to modify or consult
    bool convirtiendo = false;            // a quotation opened to become an order
    QString estadoAlAbrir;                // the state the document was opened in
    QString provinciaPais;                // the customer's province, in Brazil
    int maximoItems = 999;
    // The user may not type a number of his own in the numbering dialog (his bar at position
    // 30, "Número Sugerido").
    bool numeroBarrado = false;
    ItemsPedido items;
    TotalesPedido totales;
    ArregloLineas percepcionesCliente;
    ClsPdcabeza registro;
    ClsClientes cliente;

    // The credit check of an item entered, on the document's new total: true to go on. Set by
    // the window when the document is subject to it (debit code, not cash, the company
    // controlling credit); empty, no check.
    std::function<bool(double total)> controloCredito;
    QString signoCodigo;    // "+": the movement code debits the customer
    QString direccionStock; // the movement code's: "S" takes stock out
    QString depositoCodigo; // the exit deposit the movement code fixes; empty: none
    SesionFacturacion::CodigoMovimiento codigoMovimiento; // the header's code as read

    // The customer typed in the header resolved and read: its name, its tax code into the
    // customer's tax slot (with its VAT perception and released VAT), its perception lines and,
    // for a new document, its defaults. False, after the message, when it is not found, cannot
    // be invoiced (a new document) or has no tax code; the code becomes the customer's number.
    bool CargoCliente();

    // The header's movement code read: its internal tax row into the internal slot and, for a
    // new document, its default state. False, after the message, when the code has no row.
    bool LeoCodigo();
    // Makes the items entered subject to the credit check when the movement code debits the
    // customer, the sale condition is not cash and the company controls credit ("C" or "V"):
    // the customer's limit and what is at risk against the document's total, the approval of an
    // excess as the user's bars (position 24) allow.
    void PreparoCredito(const QString &bloqueos);

    // The line basis: what is to invoice, for an order opened again under the company's
    // "Cant. A Facturar/Remitir".
    bool PorFacturar() const;

    // The header's rates worked out from its fields, the company's monthly financing rate and
    // the sale condition's longest term, and handed to the totals: run as soon as the header
    // is accepted and again whenever the items are loaded or totalled anew.
    void PreparoTasas();
    // The header fields the item dialog and the re-pricing of stored items read.
    CabeceraItem CabeceraDelItem() const;

    void LimpioTotales();
    // The items stored under the header shown, priced again unless prices are frozen, and
    // (with totals) added into the totals. Items whose article is gone are not loaded; they
    // are named to the user. False when more than 400 were stored (the first 400 loaded).
    bool CargoItems(bool conTotales);
    // Every item with an article added into the totals again, after a header change.
    void RecalculoItems();
    // The item put into the totals or taken out, its article's tax row read; what the pass
    // worked out for it stays in totales.Ultimo().
    void TotalizoItem(Operacion operacion, const FilaPedido &fila);

    // Whether one more item fits the document's limit (the message shown when not).
    bool ControloItems() const;
    // An item taken from the dialog, added after the last row used under a new number, into
    // the totals and into PDITEMS. The row, or none when it was refused or not written.
    std::optional<int> Agrego(FilaPedido nueva);
    // The item of the row changed to the dialog's values.
    bool Cambio(int fila, FilaPedido nueva);
    // The rows given deleted, all or none.
    bool Elimino(const QList<int> &filasElegidas);
    // Inside the caller's transaction, for an item taken from outside the item dialog: written
    // under the next number after the last row used, then added to the rows and the totals.
    // False when it was not written (told) or no row is left; the rows then stay as they were.
    bool GraboItemNuevo(FilaPedido nueva);
    bool EliminoTodos();

private:
    QString claveItem(const QString &item) const;
    bool leoArticulo(FilaPedido &fila);
    // The currency and taxes-included flag of the list, read when it differs from the last.
    void leoLista(const QString &lista);
    void lleno(ClsPditems &r, const FilaPedido &fila) const;
    void filaDe(const ClsPditems &r, FilaPedido &fila) const;
    void precioDeLista(FilaPedido &fila, RutinasDorsel::PreciosDeListas &precios);
    void recargoTrasFallo();
    std::unique_ptr<ClsPditems> nuevoRegistro() const;

    std::array<std::unique_ptr<ClsPditems>, kFilasPedido> m_leidos;
    QString m_ultimaLista;
    QString m_monedaLista = QStringLiteral("L");
    QString m_listaConImpuestos = QStringLiteral("N");
};

} // namespace SesionPedidos
