#pragma once

#include "AjustesProveedor.h"
#include "AsientoProveedor.h"
#include "CabeceraProveedor.h"
#include "ClsCuentaCorriente.h"
#include "ClsProveedo.h"
#include "EntradaCuenta.h"
#include "ImportesProveedor.h"
#include "ItemsRecibidos.h"
#include "ListaCuentaCorriente.h"
#include "PosteoProveedor.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "SesionCtaCteProveedores.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <memory>

class BrowseGrid;
namespace CtaCteProveedores {
class GrillaAsiento;
}
namespace RutinasGrilla {
class ConsultaRapida;
} // namespace RutinasGrilla
class GrillaArreglo;
class QLabel;
class QPushButton;
class QTabWidget;

// "Movimientos de Proveedores": the supplier vouchers. Its list panel browses the ledger or the
// vouchers within a supplier and a date range, and from the current row starts a new voucher,
// deletes, annuls, approves or disapproves (SesionCtaCteProveedores, EliminacionProveedor); the
// entry panel takes the header (supplier, voucher code), opens the tabs by
// "C&ontinuar" and keeps the amounts of both currencies, the rate lines, the retentions and
// the accounting entry consistent as they are typed. The rules are those of
// CabeceraProveedor, ImportesProveedor and AsientoProveedor; this window shows them, and
// "&Aceptar" posts the voucher by PosteoProveedor's.
class FRMCtaCteProveedores final : public QWidget, public VentanaConEnter, private PanelesCuenta
{
    Q_OBJECT
public:
    explicit FRMCtaCteProveedores(QWidget *padre = nullptr);
    ~FRMCtaCteProveedores() override;

    // The list panel's "&Nuevo": the entry panel cleared for a new voucher.
    void Nuevo();
    // The browser's "&Aceptar": both lists' conditions built again from the boxes, the
    // restrictions off, the list shown opened.
    void ArmoLista();
    // One browser action on the current row of the list shown: "N" new, "C" a new voucher
    // applied to it, "M" open it (to change, or only to look at), "E" delete, "I" and "6"
    // re-apply it (single, multiple), "7" reprint, "8" annul, "10" approve and "11"
    // disapprove the rows selected, "13" mark heads, "14" mark negative balances, "15" heads
    // only, "16" its goods voucher or fund movement, "17" with balance, "18" its images and
    // attachments, "19" reverse a payment order (installation HOVE).
    void Procesar(const QString &codigo);
    // The action menu of the list shown, at that place.
    void MenuLista(const QPoint &donde);
    BrowseGrid *Tabla() const { return m_tabla; }
    BrowseGrid *TablaUnicos() const { return m_unicos; }
    // The voucher of the ledger's current row.
    BrowseGrid *TablaComp() const { return m_comp; }
    // The date column the range of the next "&Aceptar" applies to.
    const QString &ColumnaFecha() const { return m_columnaFecha; }
    bool MarcaCabezas() const { return m_marcaCabezas; }
    bool MarcaNegativos() const { return m_marcaNegativos; }
    BrowseGrid *GrillaVisible() const;
    // "C&ontinuar": the header read and, when it passes, the tabs opened.
    void Continuar();
    // The entry panel cleared for a new voucher.
    void CamposLimpio();
    // The entry panel's "&Cancelar".
    void CancelarEntrada();
    // The accounting entry's check, as the imputations tab needs it.
    bool AceptarEntrada();
    // The entry panel's "&Aceptar": the voucher checked, numbered and posted; a new voucher
    // posted leaves the panel cleared for the next one, one that was not stays as typed.
    bool Aceptar();
    // The legend and numbering dialogs posting opens (tests answer them).
    void setDialogosPosteo(CtaCteProveedores::DialogosPosteo dialogos)
    {
        m_dialogosPosteo = std::move(dialogos);
    }
    // The imputation grid's commands: "N", "M", "E", "7", "8", "9".
    void Imputaciones(const QString &comando);
    // The entry suggested, unless one stands, and shown.
    void AsientoSugiere();
    // "Items Recibidos": the supplier's reception items in their dialog; once accepted, their
    // totals are the voucher's amounts in the origin currency.
    void ItemsRecibidos();
    // The reception items the last "Items Recibidos" read, with what the user made of them.
    std::vector<CtaCteProveedores::ItemRecibido> &Items() { return m_items; }
    bool ActualizaRecepciones() const { return m_actualizaRecepciones; }

    CtaCteProveedores::ImportesProveedor &Importes() { return m_importes; }
    CtaCteProveedores::AsientoProveedor &Asiento() { return m_asiento; }
    const CtaCteProveedores::TipoComprobante &Tipo() const { return m_tipo; }
    const QString &Accion() const { return m_accion; }
    QWidget *PanelLista() const { return m_panelLista; }
    QWidget *PanelEntrada() const { return m_panelEntrada; }
    QWidget *PanelCabeza() const { return m_panelCabeza; }
    QTabWidget *TabDatos() const { return m_tabs; }
    GrillaArreglo *TDBTasasML() const { return m_tasasML; }
    GrillaArreglo *TDBTasasME() const { return m_tasasME; }
    GrillaArreglo *TDBImputaciones() const { return m_imputaciones; }
    BrowseGrid *TablaConsulta() const { return m_consulta; }
    QWidget *Control(const QString &nombre) const;
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void armoLista();
    EstadoGrilla &estadoVisible();
    CtaCteProveedores::FilaProveedor filaActual() const;
    std::vector<CtaCteProveedores::FilaProveedor> filasSeleccionadas() const;
    void reabroLibro();
    void refrescoLista();
    void sigoFilaLibro(int fila);
    void menuFechas();
    // "I" and "6": the re-application window on the row's ledger row, audited when it ran.
    void reaplico(const ClsCtapro &f, bool multiple);
    // "16": the goods voucher or fund movement behind the row's voucher.
    void muestroDetalle(const CtaCteProveedores::FilaProveedor &fila);
    // "19": the reversal window of a payment order that has no applications; `anulada` as the
    // ledger row was just read.
    void revierto(const CtaCteProveedores::FilaProveedor &fila, bool anulada);
    void armoEntrada();
    void armoGrillas();
    void conectoCabecera();
    void conectoImportes();
    void cargoCombos();
    void ajustes();
    void muestroEntrada(bool entrada);

    bool leoProveedor(bool sobreescribo);
    void leoCondCompra();
    void calculaFecVto();
    void leoCotizacion();
    void eligoLetra(int indice);
    void reglaClasificacion();
    void reglaMonedaOrigen();
    void leoCAI();
    void salgoDeEmision();
    void habilitoImportes(bool habilitado, bool percepcionIB);

    void leoImportes();
    void muestroImportes();
    void salgoDeImporte(CtaCteProveedores::Moneda moneda, int importe);
    void abroPercepciones(CtaCteProveedores::Moneda moneda);
    void cambioDeFicha(int ficha);
    void totalizoAsiento();
    QDate fechaPropuesta(const QString &campo) const;
    // The number held for a voucher that will not be posted with it given back.
    void devuelvoTomado();
    // The voucher of the panel as posting takes it.
    CtaCteProveedores::ComprobanteProveedor comprobante() const;
    // The panel filled from the voucher and ledger row read; false when the supplier is gone.
    bool CamposPone();
    // The voucher read opened on the panel, to be changed when that is allowed.
    void abroComprobante(const CtaCteProveedores::FilaProveedor &fila);
    // A new voucher applied to the one read.
    void nuevoAplicado();
    // The voucher read printed again from the panel, then back to the browser.
    void reimprimo();

    ClsProveedo m_proveedor;
    ClsCtaprocomp m_aplicado; // the voucher a new one is applied to
    // The voucher opened from the browser and its ledger row as they were read; a change is
    // saved against this read.
    ClsCtaprocomp m_comprobante;
    ClsCtapro m_filaLibro;
    QString m_cabezaAplicada, m_codigoAplicado; // the head the voucher stands under
    CtaCteProveedores::ClaveItems m_claveItems; // its goods voucher
    CtaCteProveedores::TipoComprobante m_tipo;
    CtaCteProveedores::LecturaProveedor m_lectura;
    CtaCteProveedores::CondicionCompra m_condicion;
    CtaCteProveedores::ImportesProveedor m_importes;
    CtaCteProveedores::AsientoProveedor m_asiento;
    CtaCteProveedores::AjustesPanel m_ajustes;
    QString m_accion = QStringLiteral("N");
    QString m_bloqueos;
    bool m_modificable = true;
    bool m_fechaCambiada = false;
    bool m_pasando = false;
    bool m_abriendoPercepciones = false;
    std::vector<CtaCteProveedores::ItemRecibido> m_items;
    QString m_remitoItems; // the reception number the items were read for
    bool m_itemsLeidos = false;
    bool m_actualizaRecepciones = false;
    CtaCteProveedores::DialogosPosteo m_dialogosPosteo;
    // The pending row that holds the number an Accept whose posting failed took, and the code,
    // letter and branch that number was drawn for.
    std::shared_ptr<ComprobantePendiente> m_pendiente;
    QString m_numeroTomadoPara;
    QString m_leyenda; // the legend: as read, or as accepted by a failed posting

    // The browser: its two lists, their conditions and the restrictions on the ledger.
    BrowseGrid *m_tabla;
    BrowseGrid *m_unicos;
    BrowseGrid *m_comp;
    ListaCuentaCorriente m_grillas{*m_tabla, *m_unicos, *m_comp};
    CtaCteProveedores::DetalleProveedor m_detalle;
    CtaCteProveedores::CondicionLista m_whereLista;
    QString m_columnaFecha = QStringLiteral("FECCONTAB");
    bool m_soloCabezas = false;
    bool m_soloConSaldo = false;
    bool m_marcaCabezas = false;
    bool m_marcaNegativos = false;
    bool m_listaCargada = false;

    BrowseGrid *m_consulta; // the quick lookup under the supplier field
    RutinasGrilla::ConsultaRapida *m_consultaRapida = nullptr;
    GrillaArreglo *m_tasasML;
    GrillaArreglo *m_tasasME;
    GrillaArreglo *m_imputaciones;
    CtaCteProveedores::GrillaAsiento *m_grillaAsiento = nullptr;
    QLabel *m_nombre;
    QLabel *m_numero;
    QLabel *m_aplicacion;
    QPushButton *m_aceptar2;
    QPushButton *m_cancelar2;
    EstadoGrilla m_estadoConsulta;
};
