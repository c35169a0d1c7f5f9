#pragma once

#include "DocumentoOrdenCompra.h"
#include "ImpresionOrdenCompra.h"
#include "RutinasGeneralesFormularios.h"
#include "VentanaDocumento.h"

#include <memory>

class BrowseGrid;
class QLineEdit;

// "Ordenes de Compra": the browse of the orders of a supplier and date range with the items of
// the current one, and the entry panel of one order: its header strip accepted under a
// temporary number, the first tab checked on leaving it, the items written as each is accepted
// in the item dialog, the totals, and "&Aceptar", which gives a new order its definitive
// number. The order itself is a DocumentoOrdenCompra; the window shows it and takes the fields
// back.
class FRMOrdenesCompra final : public VentanaDocumento::Ventana, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMOrdenesCompra(QWidget *padre = nullptr);
    ~FRMOrdenesCompra() override;

    OrdenesCompra::DocumentoOrdenCompra &Documento() { return *m_documento; }
    bool Editable() const { return m_editable; }

    // The browse's "&Aceptar": the orders of the supplier and issue-date ranges.
    void ConsultoOrdenes();
    // Every action on the browse's current order, by its code: from the keys of the header
    // grid, its double click and its popup ("N", "E", "M", "C", "I", "7", "8", "9", "11", "12",
    // "13", "15", "16"); any other code does nothing.
    void ProcesoOpcion(const QString &codigo);
    // The header grid's popup at the place given, its choice to ProcesoOpcion.
    void MenuCabecera(const QPoint &donde);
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
    // The selected items of the open order deleted, after the question; all of them.
    void EliminoItemsOrden();
    void EliminoTodosItems();
    // The items grid's popup at the place given.
    void MenuItems(const QPoint &donde);
    // The browse's items: the selected ones (or all) deleted, or marked fulfilled.
    void EliminoItemsConsulta(bool todos);
    void DoyPorCumplidoConsulta();
    void RefrescoItemsConsulta() override;
    // Enter on the supplier: a name with the search character lists the suppliers under it,
    // any other text accepts the header strip.
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool hayDocumento() const override { return !valorConsulta("PROVEEDOR").isEmpty(); }
    bool filaEnUso(int fila) const override { return m_documento->items.EnUso(fila); }
    void nuevo() override { ProcesoOpcion(QStringLiteral("N")); }
    void abro() override { ProcesoOpcion(QStringLiteral("M")); }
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
    // The sizes ordered and received of the row's item under its article's curve; the grid
    // emptied for a row without one.
    void muestroTalles(int fila);
    // The sizes grid under the items takes their grid's background, as the user's layout has it.
    void tallesConFondoDeItems();
    void muestroTotales();
    void vuelvoAlBrowse();
    // The order read into the entry panel and shown with its items; false (told, the browse
    // read again) when it is gone.
    bool cargoOrden(const QString &proveedor, const QString &numero);
    // The entry panel in front, the browse held, for the order just loaded.
    void muestroPanel();
    void copio(const QString &proveedor, const QString &numero);
    void reimprimo(const QString &proveedor, const QString &numero);
    void cambioEstado(const QString &codigo, const QString &proveedor, const QString &numero);
    // The items grid under the headers as the user's option says.
    void veoItems();
    void inviertoOpcion(const char *opcion);
    // The print, and for installation DAST the spreadsheet by mail, of the order just saved.
    void imprimoGuardada();
    // Installation SULD's comment of the print, asked in the comment dialog.
    OrdenesCompra::PidoComentario pidoComentario();
    void menuItemsConsulta(const QPoint &donde);
    QString valorConsulta(const char *campo) const;
    bool abroDialogo(OrdenesCompra::FilaOrden &fila, bool nuevo);

    void conectoConsultas();

    std::unique_ptr<OrdenesCompra::DocumentoOrdenCompra> m_documento;
    std::unique_ptr<VentanaDocumento::Talles> m_talles;
    QLineEdit *TXTProveedor = nullptr;
    BrowseGrid *TablaConsulta = nullptr;
    EstadoGrilla m_estadoConsulta;
};
