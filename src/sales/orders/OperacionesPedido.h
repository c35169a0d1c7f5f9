#pragma once

#include "MenuABM.h"
#include "SesionPedidos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The operations of the orders window's menus on a whole document, apart from its widgets:
// delete, annul, undo an annulment and give as fulfilled, each one posting that reads the
// document's header again inside it, held, and refuses what another workstation changed
// meanwhile; and the reversal of a delivery note's goods voucher that its deletion and
// annulment run first (the order's quantities given back, serials released, stock put back,
// the voucher deleted or annulled, its production vouchers gone). Notices go once committed.
namespace SesionPedidos {

// The header of the document an operation works on, as read inside its posting.
struct CabezaOperacion
{
    QString cliente, nroped, codigo, pedrem, factura, usuarioAnulacion, estado;
    QDate emision;
};

// Inside the caller's transaction: the delivery note's goods voucher undone (annulled with
// `anulo`, else deleted); true at once for other modes.
bool ReviertoRemito(const Modo &modo, const CabezaOperacion &c, bool anulo);
// The articles the delivery note's goods vouchers move, for the posting to lock them first.
QStringList ArticulosRemito(const Modo &modo, const CabezaOperacion &c);

// The current row of the browse as the header grid's menu weighs it.
struct FilaMenu
{
    bool actual = false; // a row with a customer is current
    QString usuarioAnulacion, factura;
};
// What the menu weighs besides the row: the user's bars (position n the option n - 1), the
// logged-in user's name and the two display options.
struct ContextoMenu
{
    QString bloqueos;
    QString usuario;
    bool mostrarItems = true;
    bool ocultarCumplidos = true;
};
// The header grid's sixteen items in their places, each shown and enabled by the mode, the row
// and the user (its answers: "N", "E", "M", "C", "I" for the first five, the place after).
std::vector<MenuABM::Opcion> MenuCabecera(const Modo &modo, const FilaMenu &fila,
                                          const ContextoMenu &contexto);

// The browse items grid's menu (none for delivery notes): "Eliminar" ("E"), "Eliminar Todo"
// ("M") and "Dar por Cumplido" ("I") of the selected items.
std::vector<MenuABM::Opcion> MenuItemsConsulta(const Modo &modo, bool itemActual, bool cumplido,
                                               bool anulado, const QString &bloqueos);
// The document items grid's menu: new ("N"), delete ("E"), modify ("M"), delete all ("C"),
// the article's attachments ("I", installation DAST) and the sort by article ("7").
std::vector<MenuABM::Opcion> MenuItems(const Modo &modo, bool itemActual, bool editable);

// Each answers whether it was committed; a refusal or a failure has been told.
bool EliminoDocumento(const Modo &modo, const QString &cliente, const QString &nroped);
bool AnuloDocumento(const Modo &modo, const QString &cliente, const QString &nroped);
// Only the user who annulled it (`usuario`) undoes it.
bool DesAnuloDocumento(const Modo &modo, const QString &cliente, const QString &nroped,
                       const QString &usuario);
bool DoyCumplidoDocumento(const Modo &modo, const QString &cliente, const QString &nroped);
// The items given (every item when none is given) deleted in one posting with one audit row,
// after the state's check for deleting.
bool EliminoItemsDocumento(const Modo &modo, const QString &cliente, const QString &nroped,
                           const QStringList &items);
// The items given marked as fulfilled, each with its audit row; told (4050113) once committed.
bool DoyCumplidoItems(const Modo &modo, const QString &cliente, const QString &nroped,
                      const QStringList &items);
// The items renumbered in the order of their articles (then delivery date and number), refused
// with its message when any was invoiced or delivered.
bool OrdenoItems(const Modo &modo, const QString &cliente, const QString &nroped);
// A copy of the document under the customer's next transitory number, dated today, with
// nothing invoiced or delivered and the user's own seller when the user has one; its number,
// nothing when it was not written (told).
std::optional<QString> CopioDocumento(const Modo &modo, const QString &cliente,
                                      const QString &nroped);

} // namespace SesionPedidos
