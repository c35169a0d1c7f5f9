#pragma once

#include "ArregloLineas.h"
#include "Composiciones.h"
#include "DeclaracionControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <vector>

class QTreeWidget;

// "Composiciones": the compositions of a range of products, as a grid of their rows or as the
// structure of each product with the compositions of its raw materials beneath it; one shown,
// created, copied, modified or deleted. A composition is written whole in one transaction.
class FRMComposiciones final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMComposiciones(QWidget *parent = nullptr);
    ~FRMComposiciones() override;

    // "V" show, "N" new, "C" copy (a new one with the items shown), "M" modify, "E" delete,
    // "I" images and attachments; all but "N" act on the product selected.
    void Procesar(const QString &modo);
    // The browse: the structure list or the grid of the range.
    void Continuar();
    void Aceptar();
    void Cancelar();
    void Aplicar();
    void Ordenar();
    EfectoEnter AlEnter(QWidget *control) override;
    // The product of the structure list's block selected, or of the grid's current row.
    QString TomoProducto() const;

    QTabWidget *TABDatos() const { return m_tabs; }
    QLineEdit *TXTDesde() const { return m_desde; }
    QLineEdit *TXTHasta() const { return m_hasta; }
    QCheckBox *CHKEstructura() const { return m_conEstructura; }
    BrowseGrid *Tabla() const { return m_grilla; }
    QTreeWidget *ListView1() const { return m_estructura; }
    QLineEdit *TXTNumero() const { return m_producto; }
    QLabel *LBLProducto() const { return m_descProducto; }
    QLineEdit *TXTUnidades() const { return m_unidades; }
    QLineEdit *TXTMateriaPrima() const { return m_materia; }
    QLabel *LBLMateriaPrima() const { return m_descMateria; }
    QLineEdit *TXTSustituto() const { return m_sustituto; }
    QLineEdit *TXTCantidad() const { return m_cantidad; }
    GrillaArreglo *TBLElementos() const { return m_elementos; }
    QGroupBox *PNLCabeza() const { return m_cabeza; }
    QGroupBox *PNLDatos() const { return m_datos; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    const std::vector<Composiciones::Item> &Items() const { return m_items; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void cargoEstructura();
    void cargoComposicion(const QString &producto);
    void limpioDatos();
    void muestroItems();
    int filaActual() const;
    void cargoEntrada(int fila);
    bool leoMateriaPrima();
    bool leoSustituto();
    // The code an article or a composition, its description shown; else the warning given.
    bool codigoValido(const QString &codigo, QLabel &descripcion, const QString &inexistente);
    // Whether the product typed is free for a new composition; the warning when it is not.
    bool productoLibre();
    void alBrowse();
    void consulto(QLineEdit *campo);
    // The main window's menu of list windows over the grid or the structure list (which hides
    // the images); the operation chosen runs.
    void menuDeLista(bool conImagenes);
    // The items grid's keys while a composition is entered: Enter to the raw material, Insert
    // to the next empty row, Delete empties a row after asking; false for any other key.
    bool teclaDeItems(int tecla);
    // The items grid's own menu: "Nuevo" on an empty row, "Eliminar" and "Modificar" on a
    // filled one, as Insert, Delete and Enter.
    void menuDeItems();
    void aviso(const QString &texto);

    EstadoGrilla m_estado;
    QString m_bloqueos;
    QString m_operacion;
    std::vector<Composiciones::Item> m_items;
    std::vector<Composiciones::Fila> m_cargadas;
    ArregloLineas m_lineas;
    bool m_estructuraCargada = false;
    bool m_browseCorrido = false;

    QTabWidget *m_tabs;
    QWidget *m_browse;
    QLineEdit *m_desde;
    QLineEdit *m_hasta;
    QCheckBox *m_conEstructura;
    QPushButton *m_continuar;
    BrowseGrid *m_grilla;
    QTreeWidget *m_estructura;
    QGroupBox *m_cabeza;
    QGroupBox *m_datos;
    QLineEdit *m_producto;
    QLabel *m_descProducto;
    QLineEdit *m_unidades;
    QGroupBox *m_entrada;
    QLineEdit *m_materia;
    QLabel *m_descMateria;
    QLineEdit *m_sustituto;
    QLabel *m_descSustituto;
    QLineEdit *m_cantidad;
    QPushButton *m_aplicar;
    QPushButton *m_ordenar;
    GrillaArreglo *m_elementos;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
