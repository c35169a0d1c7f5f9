#pragma once

#include "AprobacionRequerimientos.h"
#include "MenuABM.h"

#include <QString>

#include <optional>
#include <vector>

// The requisitions window's two pop-up menus apart from any widget: which items each offers
// for the row under the cursor and the user, what their answers stand for, the barred position
// of form "RQ" that forbids each action, and the approval and rejection actions the codes run.
namespace MenusRequerimientos {

// The columns of the headers grid's row the menus look at (trimmed; a row without a
// department is no row).
struct Cabeza
{
    QString departamento;
    QString usrAprob1;
    QString usrAprob2;
    QString reqAprob2;
    QString usrRechazo;
};

// The items grid's row (no item: no row).
struct Item
{
    QString item;
    QString usrRechazo;
};

// The headers grid's fourteen items: "Nuevo", "Eliminar", "Modificar", "Reimprimir", a
// separator, the two levels' approval and disapproval, a separator, "Rechazar", "Desrechazar",
// a separator and "Imagenes o Adjuntos". Their answers are the codes of Procesar: "N", "E",
// "M", "C", then each item's place from 6 on.
std::vector<MenuABM::Opcion> MenuCabeza(const Cabeza &fila, const QString &usuario,
                                        const QString &bloqueos);

// The items grid's eight items: "Eliminar" and "Imagenes o Adjuntos" on an item row, then
// "Rechazar" and "Desrechazar" (answering "7" and "8", which CodigoDeItems turns into theirs).
std::vector<MenuABM::Opcion> MenuItems(const Cabeza &cabeza, const Item &item,
                                       const QString &usuario);
QString CodigoDeItems(const QString &respuesta);

// The barred position that forbids the code's action; 0 for none.
int Bloqueo(const QString &codigo);

// The approval or rejection action of the code; none for the codes the window runs itself.
std::optional<AprobacionRequerimientos::Accion> AccionDe(const QString &codigo);

// The keys under which a requisition's and an item's attachments are kept.
QString ClaveAdjuntos(const QString &departamento, const QString &numero);
QString ClaveAdjuntosItem(const QString &imagen, const QString &articulo);

} // namespace MenusRequerimientos
