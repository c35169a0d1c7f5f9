#pragma once

#include "DocumentoOrdenCompra.h"
#include "VentanaDocumento.h"

#include <array>
#include <memory>

class QLabel;

// "Ordenes de Compra": the browse of the orders of a supplier and date range with the items of
// the current one, and the entry panel of one order: its header strip accepted under a
// temporary number, the first tab checked on leaving it, the items written as each is accepted
// in the item dialog, the totals, and "&Aceptar", which gives a new order its definitive
// number. The order itself is a DocumentoOrdenCompra; the window shows it and takes the fields
// back.
class FRMOrdenesCompra final : public VentanaDocumento::Ventana
{
    Q_OBJECT

public:
    explicit FRMOrdenesCompra(QWidget *padre = nullptr);
    ~FRMOrdenesCompra() override;

    OrdenesCompra::DocumentoOrdenCompra &Documento() { return *m_documento; }
    bool Editable() const { return m_editable; }

    // The browse's "&Aceptar": the orders of the supplier and issue-date ranges.
    void ConsultoOrdenes();
    // "N": the entry panel emptied for a new order.
    void NuevaOrden();
    // "M": the browse's current order, to modify or, when its state or the user's bars say so,
    // to consult.
    void AbroOrden();
    // The header strip's "Ac&eptar": the supplier read and, for a new order, the header stored
    // under a temporary number.
    bool AceptoCabecera();
    // The entry panel's "&Aceptar".
    void GraboOrden();
    // The entry panel's "&Cancelar": a new order given up is deleted.
    void CanceloOrden();
    // The items tab: an item added after the last row, or the row's item changed, through the
    // item dialog.
    void AgregoItem() override;
    void CambioItem(int fila) override;
    // The selected items of the open order deleted, after the question.
    void EliminoItemsOrden();
    // The browse's items: the selected ones (or all) deleted, or marked fulfilled.
    void EliminoItemsConsulta(bool todos);
    void DoyPorCumplidoConsulta();
    void RefrescoItemsConsulta() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool hayDocumento() const override { return !valorConsulta("PROVEEDOR").isEmpty(); }
    bool filaEnUso(int fila) const override { return m_documento->items.EnUso(fila); }
    void nuevo() override { NuevaOrden(); }
    void abro() override { AbroOrden(); }
    void eliminoItems() override { EliminoItemsOrden(); }
    bool dejoCabecera(int pestania) override;
    void alCambiarPestania(int pestania) override;

private:
    void columnasBrowse();
    void cargoCombos();
    void limpioOrden();
    void muestroCabecera();
    void tomoCabecera();
    void habilitoCampos(bool habilito);
    void muestroItems();
    void muestroTotales();
    void vuelvoAlBrowse();
    void menuItemsConsulta(const QPoint &donde);
    QString valorConsulta(const char *campo) const;
    bool abroDialogo(OrdenesCompra::FilaOrden &fila, bool nuevo);

    std::unique_ptr<OrdenesCompra::DocumentoOrdenCompra> m_documento;
    std::array<QLabel *, 3> LBLTexto{};
};
