#pragma once

#include "AjustesProveedor.h"
#include "AsientoProveedor.h"
#include "CabeceraProveedor.h"
#include "ClsCuentaCorriente.h"
#include "ClsProveedo.h"
#include "ImportesProveedor.h"
#include "ItemsRecibidos.h"
#include "PosteoProveedor.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <memory>

class BrowseGrid;
class GrillaArreglo;
class QLabel;
class QPushButton;
class QTabWidget;

// "Movimientos de Proveedores": the supplier vouchers. Its list panel offers a new voucher
// ("&Nuevo"); the entry panel takes the header (supplier, voucher code), opens the tabs by
// "C&ontinuar" and keeps the amounts of both currencies, the rate lines, the retentions and
// the accounting entry consistent as they are typed. The rules are those of
// CabeceraProveedor, ImportesProveedor and AsientoProveedor; this window shows them, and
// "&Aceptar" posts the voucher by PosteoProveedor's.
class FRMCtaCteProveedores final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMCtaCteProveedores(QWidget *padre = nullptr);
    ~FRMCtaCteProveedores() override;

    // The list panel's "&Nuevo": the entry panel cleared for a new voucher.
    void Nuevo();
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
    void menuImputaciones();
    bool hayLineaActual() const;
    void eligoDeConsulta();
    void cierroConsulta();
    QDate fechaPropuesta(const QString &campo) const;
    // The voucher of the panel as posting takes it.
    CtaCteProveedores::ComprobanteProveedor comprobante() const;

    ClsProveedo m_proveedor;
    ClsCtaprocomp m_aplicado; // the voucher a new one is applied to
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
    QString m_numeroTomado;     // a number given by an Accept whose posting failed
    QString m_numeroTomadoPara; // the code, letter and branch that number was drawn for
    QString m_leyenda;          // the legend: as read, or as accepted by a failed posting

    std::unique_ptr<Campos::Tabla> m_lista;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    QWidget *m_panelLista;
    QWidget *m_panelEntrada;
    QWidget *m_panelCabeza;
    QTabWidget *m_tabs;
    BrowseGrid *m_consulta; // the quick lookup under the supplier field
    GrillaArreglo *m_tasasML;
    GrillaArreglo *m_tasasME;
    GrillaArreglo *m_imputaciones;
    QLabel *m_nombre;
    QLabel *m_numero;
    QLabel *m_aplicacion;
    QPushButton *m_aceptar2;
    QPushButton *m_cancelar2;
    EstadoGrilla m_estadoConsulta;
};
