#pragma once

#include "AccionesOrdenImportacion.h"
#include "MovimientosStock.h"
#include "RutinasGrilla.h"

#include <QDialog>

class BrowseGrid;
class QPushButton;

namespace OrdenesImportacion {

// The purchase orders with packages still pending on an item not fulfilled, not cancelled, of
// the supplier when given and then of the order number when given (a number without a
// supplier is ignored), by supplier and number. `columnas` are the header grid's fields.
MovimientosStock::ConsultaLista ConsultaComprasPendientes(const QStringList &columnas,
                                                          const QString &proveedor,
                                                          const QString &numero);
// The pending items of one purchase order, with their article's description, by item; none
// without a supplier. `columnas` are the item grid's fields (DESCRIP the article's).
MovimientosStock::ConsultaLista ConsultaItemsPendientes(const QStringList &columnas,
                                                        const QString &proveedor,
                                                        const QString &numero);

} // namespace OrdenesImportacion

// "Selección": a purchase order with goods pending and some or all of its pending items, for
// the import order to load. The dialog only reads; the import order loads the items itself.
class FRMSeleccionItemsOC final : public QDialog
{
    Q_OBJECT
public:
    FRMSeleccionItemsOC(const QString &proveedor, const QString &numero, QWidget *padre = nullptr);
    ~FRMSeleccionItemsOC() override;

    // The dialog shown modally; the choice, nothing when cancelled.
    static std::optional<OrdenesImportacion::EleccionCompra>
    Elijo(const QString &proveedor, const QString &numero, QWidget *padre = nullptr);

    BrowseGrid *Tabla() const { return m_cabezas; }
    BrowseGrid *Tabla1() const { return m_items; }
    const std::optional<OrdenesImportacion::EleccionCompra> &Eleccion() const { return m_eleccion; }

    // "&Aceptar": the items selected, in the order they were selected (none is a choice too).
    void Acepto();
    // "&Seleccionar Todos": every item of the list from the first; nothing without items.
    void SeleccionoTodos();

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void muestroItems(int fila);
    bool cabezaActual(QString &proveedor, QString &numero) const;

    BrowseGrid *m_cabezas;
    BrowseGrid *m_items;
    EstadoGrilla m_estadoCabezas;
    EstadoGrilla m_estadoItems;
    std::optional<OrdenesImportacion::EleccionCompra> m_eleccion;
};
