#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

// The assignment of suppliers to the items of approved requisitions, apart from any window:
// which items a buyer may handle, and the runs that insert or delete their supplier lines
// (REQPROV). Each run is one transaction: a failed insert or delete leaves none of the run's
// lines. Installation NESK numbers every line of a run with one request for quotation taken
// inside that transaction.
namespace AsignacionProveedores {

inline const QString kTitulo = QString::fromUtf8("Asignación de Proveedores");

enum class Condicion { Todos, Asignados, NoAsignados };

// The items grid's statement: its select, the where part with its values and its order. The
// where part keeps the buyer's and "GENERICO"'s items of requisitions approved at the second
// level or needing none, issued in the range, not rejected.
inline const QString kSelectItems = QStringLiteral(
    "SELECT REQITEMS.*, ARTICULO.DESCRIP,ARTICULO.RELACION, REQCABEZA.FECEMISION,"
    "REQCABEZA.OBSER,(SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO=REQITEMS.PROVEEDOR) AS "
    "RAZONSOC FROM REQITEMS, ARTICULO,REQCABEZA ");
inline const QString kOrdenItems =
    QStringLiteral("ORDER BY REQITEMS.DEPARTAMENTO,REQITEMS.NUMERO,REQITEMS.ITEM");
struct Condiciones
{
    QString where;
    QVariantList valores;
};
Condiciones CondicionItems(const QString &usuario, const QDate &desde, const QDate &hasta,
                           Condicion condicion);

// A requisition item by its key.
struct Item
{
    QString departamento;
    QString numero;
    QString item;
};

// "N" and "C": the suppliers given are assigned to the item, those already assigned told and
// passed over. False when an insert failed (nothing of the run is left).
bool AsignoProveedores(const Item &item, const QStringList &proveedores);

// "I", after its question: each item gets its own supplier, else its article's; an item with
// neither or already assigned to it is passed over; "Proceso Terminado" once committed. False
// when not asked for or an insert failed (nothing of the run is left).
bool AsignoAutomatico(const std::vector<Item> &items);

// "E", after its question: the item's line of the supplier is deleted unless approved ("A") or
// generated ("G"), as the grid showed it and as it stands inside the delete, which is told.
// False when refused, not confirmed, gone ("Inexistente.") or the delete failed.
bool EliminoAsignacion(const Item &item, const QString &proveedor, const QString &estado);

} // namespace AsignacionProveedores
