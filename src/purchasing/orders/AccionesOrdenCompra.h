#pragma once

#include "MenuABM.h"

#include <QString>

#include <optional>
#include <vector>

// The purchase-order window's actions on a whole order, apart from its widgets: the header
// grid's popup, the guard that decides whether an order opens to modify or only to consult, the
// changes of state (delete, cancel, uncancel, close, approve, disapprove) and the copy into a
// new order. Each change is one posting that reads the header again inside it, held, and
// refuses what another workstation changed since the list showed it; its notice goes once
// committed.
namespace OrdenesCompra {

// The browse's current row as the popup weighs it.
struct FilaMenu
{
    bool actual = false; // a row with a supplier is current
    QString usuarioAnulacion, usuarioAprobacion;
};
// What the popup weighs besides the row: the user's bars of "OC", the logged-in user's name and
// the two display switches.
struct ContextoMenu
{
    QString bloqueos;
    QString usuario;
    bool mostrarItems = false;
    bool ocultarCumplidos = false;
};
// The header grid's sixteen items in their places, each enabled by the row and the user (their
// answers: "N", "E", "M", "C", "I" for the first five, the place after).
std::vector<MenuABM::Opcion> MenuCabecera(const FilaMenu &fila, const ContextoMenu &contexto);

// The order's state as the edit guard weighs it.
struct EstadoOrden
{
    bool anulada = false;
    bool aprobada = false;
    bool dePlanilla = false; // an item came from a purchase sheet
};
// Whether the order may be modified: not with the user's position 3 barred, nor cancelled or
// approved (told, the first that holds, unless 3 is barred), nor, with position 26 barred, when
// it came from purchase management (told after the others).
bool Editable(const QString &numero, const EstadoOrden &estado, const QString &bloqueos);

// The changes of state, by the popup's code: "E" delete, "7" cancel, "8" uncancel, "9" close,
// "15" approve, "16" disapprove.
enum class Cambio { Eliminar, Anular, Desanular, Cumplida, Aprobar, Desaprobar };
std::optional<Cambio> CambioDeCodigo(const QString &codigo);
// The question asked before the change, the order's number after it.
QString Pregunta(Cambio cambio);
// The change posted for `usuario` (the logged-in user, who must be the one who cancelled or
// approved to undo it). The header is read inside the posting: an order gone is told ("Orden de
// Compra Inexistente."), one whose state no longer allows the change is refused as changed by
// another workstation; either writes nothing and sends nothing. Whether it was committed.
bool CambioEstado(Cambio cambio, const QString &proveedor, const QString &numero,
                  const QString &usuario);

// A copy of the order under the supplier's next temporary number, in one posting: the header
// as a new one (no approval, cancellation or stamps of the original), its items with nothing
// received and none fulfilled. Its number, or nothing (told) when it was not written.
std::optional<QString> CopioOrden(const QString &proveedor, const QString &numero);

// The text of a purchase order's notices.
QString TextoAviso(const QString &proveedor, const QString &numero);

} // namespace OrdenesCompra
