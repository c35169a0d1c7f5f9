#pragma once

#include "ClsOccabeza.h"
#include "ClsProveedo.h"
#include "ItemsOrdenCompra.h"
#include "SesionOrdenesCompra.h"

#include <QString>

#include <functional>

#include <optional>

// The purchase order in hand, apart from its window: the supplier read with its tax row,
// province and perception lines, the movement code and purchase condition, the items with
// their totals, each item written as it is accepted, and the save that gives a new order its
// definitive number.
namespace OrdenesCompra {

// What the movement code's row gives the order.
struct CodigoOrden
{
    QString nombre, tipo, formatoMoneda, deposito;
    int numerador = 1;
    QString monedaFija; // "L" or "E" fixes the entry currency; blank leaves it free
};

class DocumentoOrdenCompra
{
public:
    DocumentoOrdenCompra();

    QString accion; // "N" new, "M" modify or consult, "C" copy
    QString primeraAccion;
    Cabecera cabecera;
    ClsOccabeza registro;
    ClsProveedo proveedor;
    ItemsOrdenCompra items;
    // The rows as last read or written, for an item saved again to carry only what changed.
    ItemsOrdenCompra guardados;
    TotalesOrden totales;
    ArregloLineas percepciones;
    TasasOrden tasas;
    CodigoOrden codigo;
    int diasCuotas = 0;
    QString emails; // the supplier's addresses of kind "OC", for the order's mail
    // The items gathered by article for the print: no item number or requisition data of their
    // own, and the approvers of the order's first item.
    bool itemsAgrupados = false;
    // The print shows each item's additional description, a text per line from text 19.
    bool descripcionAdicional = false;

    bool Nuevo() const { return accion == QLatin1String("N"); }
    // An order saved before, opened to change: its item changes are audited.
    bool Modifica() const { return accion == QLatin1String("M"); }

    // The supplier typed: found (its master's warning when not), its tax row in slot 2 ("Impuesto
    // Inexistente." when missing, which lets the entry go on), its province ("Provincia
    // Inexistente." stops it), its perception lines and its order e-mail addresses. A new order
    // takes the supplier's movement code, condition, carrier and discount. Without `avisos`
    // (a stored order printed by a run) the code is read as it stands, nothing is told and a
    // missing province leaves it blank.
    bool LeoProveedor(const QString &codigoTecleado, bool avisos = true);
    // The movement code's row and the "I08" tax row; false when the code has no row.
    bool LeoCodigo();
    // The purchase condition's longest term.
    void LeoCondicion();
    // The rates from the header as it stands, into the totals' rules.
    void PreparoDatos();

    void LimpioTotales();
    // Every row's amount again and the totals from zero.
    void RecalculoItems();
    // The order's items from the database (as a copy's while the action is "C"); their totals
    // with them.
    void CargoItems();
    // A stored order read whole: its header, supplier, movement code, condition and items.
    // False when the order is not there (told with `mensaje`).
    bool Cargo(const QString &proveedor, const QString &numero, bool mensaje, bool avisos = true);

    // An item accepted in the item dialog, written at once: added after the last row used (its
    // number the next one, or once 399 was given the lowest free one), or the row changed, with
    // its article's tax values. False, the table as before, when not written (an article gone
    // and no item number left are told); `inexistente` is raised when the order itself is gone.
    bool GraboFila(int fila, FilaOrden nueva, bool &inexistente);

    // The rows deleted from the order at once, each with its audit row; false, the table as
    // before, when nothing was deleted.
    bool EliminoFilas(const QList<int> &filas);
    // Every item deleted at once (audited as "**" for an order being modified), the table and
    // totals emptied; false, the table as before, when nothing was deleted.
    bool EliminoTodos();
    // The items renumbered by article (refused with anything received), read again.
    bool Ordeno();

    enum class Fin { Grabada, Sigue, Detenida, SinCopias };
    // "&Aceptar": the header written with its audit row ("No se ha ingresado ningún Item Desea
    // continuar ?" first when it has none, then the order's comment as `comento` gives it back
    // edited), then for a new order its definitive number through `pido`; the notice of the
    // order after it. Sigue: the order stays temporary (a cancelled numbering). Detenida:
    // nothing was written. SinCopias: nothing was written either, a new order whose movement code
    // prints with a letter without copy rows refused (told) before its number is asked.
    Fin Grabo(const PidoNumero &pido, const std::function<QString(const QString &)> &comento = {});

    // The row put into the totals or taken out; what the pass worked out for it stays in
    // `totales.Ultimo()`. False, the totals as they were, when the article's tax row is missing.
    bool TotalizoItem(SesionFacturacion::Operacion operacion, const FilaOrden &fila);
};

} // namespace OrdenesCompra
