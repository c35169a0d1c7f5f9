#pragma once

#include "ArregloLineas.h"
#include "CargaItemPedido.h"
#include "ConfirmacionPedido.h"
#include "DocumentoPedido.h"
#include "RutinasGeneralesFormularios.h"
#include "VentanaDocumento.h"

#include <functional>
#include <memory>

class BrowseGrid;
class GrillaArreglo;
class QLineEdit;

// The one window of orders ("P"), quotations ("E") and delivery notes ("R"), in the mode the
// menu opened it in: the browse of the mode's documents with the items of the current one, and
// the document panel, its header strip accepted under a transitory number, the header tab
// checked on leaving it, the items and the totals. The document itself is a DocumentoPedido;
// the window shows it and takes the fields back.
class FRMPedidos final : public VentanaDocumento::Ventana, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMPedidos(QWidget *padre = nullptr);
    ~FRMPedidos() override;

    // What "&Aceptar" of the document panel runs: the confirmation of the document, which the
    // confirming work installs. While none is installed the button stays disabled.
    using Confirmacion = std::function<void(FRMPedidos &)>;
    static void InstaloConfirmacion(Confirmacion confirmacion);

    SesionPedidos::DocumentoPedido &Documento() { return *m_documento; }
    // Whether the open document may be changed (false: consulted).
    bool Editable() const { return m_editable; }

    // The browse's "&Aceptar": the mode's documents of the customer and date ranges.
    void ConsultoDocumentos();
    // A new document (refused for delivery notes and for a user barred from it).
    void NuevoDocumento();
    // The current browse row opened to modify, or to consult when its state or the user's bars
    // say so.
    void AbroDocumento();
    // The header strip's "Ac&eptar": the customer read and, for a new document, the header
    // stored under a transitory number.
    bool AceptoCabecera();
    // Back to the browse, which is read again keeping its row.
    void VuelvoAlBrowse();
    // What the header grid's menu answered ("N", "E", "M", "C", "I" or an item's place), run
    // on the current browse row.
    void ProcesoMenuDocumento(const QString &opcion);
    // Installation "NESK": the quantities to invoice of the orders from a spreadsheet the user
    // chooses, after the question.
    void ActualizoSegunArchivo();
    // Installation "DAST": a new order from the order file the user chooses, printed, the file
    // then deleted; the browse shows it.
    void NuevoSegunArchivo();
    // The header grid's menu at the place given, then its answer run.
    void MenuDocumento(const QPoint &donde);
    // What the browse items grid's menu answered ("E", "M", "I") on the selected items.
    void ProcesoMenuItemsConsulta(const QString &opcion);
    // What the document items grid's menu answered ("N", "E", "M", "C", "I", "7").
    void ProcesoMenuItems(const QString &opcion);
    // The document panel's "&Aceptar": the document confirmed with the dialogs given; a
    // refusal sends the user to the field to mend, a document left transitory stays open, a
    // confirmed new one clears the panel for the next and any other goes back to the browse.
    void ConfirmoDocumento(const SesionPedidos::ServiciosConfirmacion &servicios);
    // The document panel's "&Cancelar": a new document with its header accepted is discarded
    // and the panel cleared for the next; an opened one, or a new one without a customer, goes
    // back to the browse untouched.
    void CanceloDocumento();
    // The browse items of the current document, as the two options say.
    void RefrescoItemsConsulta() override;
    void VeoItems();
    // The items tab's keys: an item added through the item dialog after the last row, the
    // row's item changed through it, the selected items deleted.
    void AgregoItem() override;
    void CambioItem(int fila) override;
    void EliminoItems();
    // Enter on the customer: a name with the search character lists the customers under the
    // field; a code is read, and the focus moves on only when it was found.
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool hayDocumento() const override;
    bool filaEnUso(int fila) const override { return m_documento->items.EnUso(fila); }
    void nuevo() override { NuevoDocumento(); }
    void abro() override { AbroDocumento(); }
    void eliminoItems() override { EliminoItems(); }
    bool dejoCabecera(int pestania) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The document opened to modify, or to consult when its state or the user's bars say so.
    void abro(const QString &cliente, const QString &nroped);
    void conectoBrowse();
    void conectoDocumento();
    // The lookups of the code fields, the calendar of the dates and the calculator of the
    // percentages.
    void conectoConsultas();
    // The customer typed read with its movement code: false when either is missing.
    bool leoCliente();
    void columnasBrowse();
    void cargoCombos();
    void limpioDocumento();
    void muestroCabecera();
    void tomoCabecera();
    void habilitoCampos();
    void muestroItems();
    void muestroTotales();
    // The sizes of the row's item under its article's curve.
    void muestroTalles(int fila);
    bool abroDialogo(SesionPedidos::ItemPedidoCarga &item);

    SesionPedidos::Modo m_modo;
    std::unique_ptr<SesionPedidos::DocumentoPedido> m_documento;
    QString m_selectItems;
    std::unique_ptr<VentanaDocumento::Talles> m_talles;
    QLineEdit *TXTCliente = nullptr;
    BrowseGrid *TablaConsulta = nullptr;
    EstadoGrilla m_estadoConsulta;
    bool m_convirtiendo = false; // the document opened next is a quotation becoming an order
};
