#pragma once

#include "DocumentoPedido.h"
#include "NumeracionSugerida.h"

#include <QString>

#include <functional>
#include <optional>

// The confirmation and the cancel of the document open in the orders window, apart from its
// widgets: the checks again, the comment, the header updated with its audit row, a transitory
// number turned into the one the user chooses (header and items renumbered in the short
// transaction that raises the numbering's counter, the number refused when the customer already
// has it), the print and the notices of orders; and a new document discarded whole.
namespace SesionPedidos {

// What the numbering dialog is asked for the document.
struct PedidoNumero
{
    QString tipo;           // the numbering's kind: the mode's audit code, "PD" when converting
    QString sucursal;       // the branch chosen in the header
    int casilla = 1;        // the movement code's counter slot
    bool bloqueado = false; // the user may not type a number of his own
};

// What the confirmation asks the user, given by the window (its dialogs) or by a test.
struct ServiciosConfirmacion
{
    // The occasional party's data dialog in its context ("CE" with the delivery address, "C"
    // without), over the header's name and data, which it may change.
    std::function<void(const QString &contexto, Cabecera &cabecera)> ocasional;
    // The comment dialog over the document's comment: the comment it gives back.
    std::function<QString(const QString &comentario)> comentario;
    // The numbering dialog only choosing: nothing when the user cancelled it.
    std::function<std::optional<NumeracionSugerida::Eleccion>(const PedidoNumero &)> numero;
    // The document printed through its print run.
    std::function<void(DocumentoPedido &)> imprimo;
};

// How a confirmation ended.
enum class FinConfirmacion {
    Confirmada, // stored, numbered, printed and told
    Reparo,     // a check refused it: the tab, the field and the row to mend
    Transitoria // stored under its transitory number (numbering cancelled or not written)
};
struct Confirmacion
{
    FinConfirmacion fin = FinConfirmacion::Reparo;
    int pestania = 0;
    QString foco;
    int fila = -1;
};

Confirmacion Confirmo(DocumentoPedido &d, const ServiciosConfirmacion &servicios);

// Inside the caller's transaction: whether the customer already has a document of the type
// under that number, read with PDCABEZA held so that nobody takes it meanwhile.
bool NumeroUsado(const QString &tipo, const QString &cliente, const QString &nroped,
                 const QString &titulo);
// Inside the caller's transaction: the document's header and items moved to the new number
// (and to type "P" when a quotation is converted), installation ZAPU's items without NPI given
// it; the header shown then holds the new number.
bool RenumeroDocumento(DocumentoPedido &d, const QString &nuevo);
// Inside the caller's transaction: the document's items and header deleted; a delivery note is
// also taken out of the orders that name it.
bool BorroDocumento(const Modo &modo, const QString &cliente, const QString &nroped);
// Whether the user discards the new document in hand, asked with the document's name ("¿Descarta
// el Pedido en curso? ..."); No is the default.
bool ConfirmoDescarte(const Modo &modo);
// A new document never confirmed discarded whole, in one posting; an order's deletion is told
// (4050103) once committed. False when it was rolled back (told).
bool DescartoDocumento(DocumentoPedido &d);

// The text of an order's notices: "Cliente: " + customer, a line break, "Pedido: " + number.
QString TextoAvisoPedido(const QString &cliente, const QString &nroped);

} // namespace SesionPedidos
