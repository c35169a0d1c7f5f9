#pragma once

#include "ArregloLineas.h"
#include "ClsOrdprod.h"
#include "OrdenesProduccion.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

class BrowseGrid;
class ComboMultiColumna;
class EditFecha;
class GrillaArreglo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Ordenes de Producción": the orders of a number and emission range with the items of the one
// shown; one created (its header numbered and written when accepted, its items written one by
// one as they are applied, by hand or from the explosion of the product's composition),
// modified, approved or deleted. A new order cancelled is taken away again.
class FRMOrdenesProduccion final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMOrdenesProduccion(QWidget *parent = nullptr);
    ~FRMOrdenesProduccion() override;

    // "N" new, "M" modify, "E" delete (the order, or the item when the item list has the
    // focus), "C" approve, "V" show, "6" images and attachments of the order.
    void Procesar(const QString &modo);
    void Continuar();
    void AceptarCabeza();
    void Aplicar();
    // "Nuevo Según Composición": the explosion of the product for the quantity to produce, its
    // marked raw materials added as items.
    void NuevoSegunComposicion();
    // The entry table's current row deleted with its item.
    void EliminarItem();
    void Aceptar();
    void Cancelar();
    EfectoEnter AlEnter(QWidget *control) override;

    QTabWidget *TABDatos() const { return m_tabs; }
    QLineEdit *TXTDHNumero(int i) const { return m_numeros[i]; }
    EditFecha *TXTDHFecha(int i) const { return m_fechas[i]; }
    BrowseGrid *Tabla() const { return m_ordenes; }
    BrowseGrid *Tabla2() const { return m_items; }
    QGroupBox *PNLCabeza() const { return m_cabeza; }
    QGroupBox *PNLDatos() const { return m_datos; }
    QLabel *LBLNumero() const { return m_numero; }
    QLineEdit *TXTProducto() const { return m_producto; }
    QLabel *LBLProducto() const { return m_descProducto; }
    ComboMultiColumna *COMDeposito() const { return m_deposito; }
    QLineEdit *TXTAProducir() const { return m_aProducir; }
    QLineEdit *TXTProducida() const { return m_producida; }
    EditFecha *TXTFechaEmision() const { return m_emision; }
    EditFecha *TXTFechaTerminacion() const { return m_terminacion; }
    QLineEdit *TXTReferencia() const { return m_referencia; }
    QLineEdit *TXTObservaciones() const { return m_observaciones; }
    QPushButton *CMDAceptarCabeza() const { return m_aceptarCabeza; }
    GrillaArreglo *TBLElementos() const { return m_elementos; }
    QLineEdit *TXTMateriaPrima() const { return m_materia; }
    QLabel *LBLMateriaPrima() const { return m_descMateria; }
    QLineEdit *TXTAUtilizar() const { return m_aUtilizar; }
    QLineEdit *TXTUtilizado() const { return m_utilizado; }
    QLineEdit *TXTParcial() const { return m_parcial; }
    QPushButton *CMDAplicar() const { return m_aplicar; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    const OrdenesProduccion::EntradaItems &Entrada() const { return m_entrada; }

protected:
    // The entry table's keys: Enter edits the current row, Insert goes to the first free row,
    // Delete removes the current row's item.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString numeroActual() const;
    void limpioOrden();
    void cargoOrden();
    void muestroEntrada();
    void cargoFila(int fila);
    int filaEntrada() const;
    bool leoProducto();
    bool leoMateriaPrima();
    // The header fields into the record: false, the field told and focused, on a bad date.
    bool mandoCampos();
    void alListado();
    void menuOrdenes();
    void menuEntrada();
    void aviso(const QString &texto);
    // The article lookup on the product or raw-material field: the code chosen is taken as if
    // typed.
    void consultoArticulo(QLineEdit &campo);

    EstadoGrilla m_estadoOrdenes;
    EstadoGrilla m_estadoItems;
    ClsOrdprod m_orden;
    OrdenesProduccion::EntradaItems m_entrada;
    ArregloLineas m_lineas;
    QString m_operacion;
    QString m_bloqueos;
    QString m_ultimoNpi;
    bool m_escrito = false; // an item written or deleted while modifying

    QTabWidget *m_tabs;
    QWidget *m_listado;
    QLineEdit *m_numeros[2];
    EditFecha *m_fechas[2];
    QPushButton *m_continuar;
    BrowseGrid *m_ordenes;
    BrowseGrid *m_items;
    QGroupBox *m_cabeza;
    QGroupBox *m_datos;
    QLabel *m_numero;
    QLineEdit *m_producto;
    QLabel *m_descProducto;
    ComboMultiColumna *m_deposito;
    QLineEdit *m_aProducir;
    QLineEdit *m_producida;
    EditFecha *m_emision;
    EditFecha *m_terminacion;
    QLineEdit *m_referencia;
    QLineEdit *m_observaciones;
    QPushButton *m_aceptarCabeza;
    GrillaArreglo *m_elementos;
    QLineEdit *m_materia;
    QLabel *m_descMateria;
    QLineEdit *m_aUtilizar;
    QLineEdit *m_utilizado;
    QLineEdit *m_parcial;
    QPushButton *m_aplicar;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
