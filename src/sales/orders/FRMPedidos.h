#pragma once

#include "ArregloLineas.h"
#include "CargaItemPedido.h"
#include "ConfirmacionPedido.h"
#include "DocumentoPedido.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class BrowseGrid;
class GrillaArreglo;
class QLabel;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}
namespace VentanaDocumento {
class Totales;
}

// The one window of orders ("P"), quotations ("E") and delivery notes ("R"), in the mode the
// menu opened it in: the browse of the mode's documents with the items of the current one, and
// the document panel, its header strip accepted under a transitory number, the header tab
// checked on leaving it, the items and the totals. The document itself is a DocumentoPedido;
// the window shows it and takes the fields back.
class FRMPedidos final : public QWidget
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
    void RefrescoItemsConsulta();
    void VeoItems();
    // The items tab's keys: an item added through the item dialog after the last row, the
    // row's item changed through it, the selected items deleted.
    void AgregoItem();
    void CambioItem(int fila);
    void EliminoItems();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    // The document opened to modify, or to consult when its state or the user's bars say so.
    void abro(const QString &cliente, const QString &nroped);
    QWidget *armoBrowse();
    QWidget *armoDocumento();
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
    bool dejoCabecera(int pestania);
    bool barrada(int posicion) const;
    bool abroDialogo(SesionPedidos::ItemPedidoCarga &item);

    SesionPedidos::Modo m_modo;
    std::unique_ptr<SesionPedidos::DocumentoPedido> m_documento;
    QString m_bloqueos;
    bool m_editable = true;
    int m_pestania = 0;
    QString m_seccionOpciones;

    QWidget *Panel_0;
    QWidget *Panel_1;
    std::unique_ptr<Campos::Tabla> m_rango;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    BrowseGrid *TablaC;
    BrowseGrid *TablaI;
    EstadoGrilla m_estadoC;
    EstadoGrilla m_estadoI;
    QString m_selectItems;
    QPushButton *CMDContinuar;
    QPushButton *CMDCancelar;
    QPushButton *CMDAceptar;
    QPushButton *CMDAceptar2;
    QPushButton *CMDCancelar2;
    QLabel *LBLNumero;
    QTabWidget *TabDatos;
    ArregloLineas m_lineas;
    ArregloLineas m_talles;
    GrillaArreglo *Tabla;
    GrillaArreglo *TalleT;
    std::unique_ptr<VentanaDocumento::Totales> m_totales;
    bool m_cambioCabecera = false;
    bool m_convirtiendo = false; // the document opened next is a quotation becoming an order
};
