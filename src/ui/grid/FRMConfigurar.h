#pragma once

#include "Grilla.h"

#include <QDialog>

class ListaOpciones;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// "Configurar Grilla": changes the alignments of a grid's columns, and its fonts and colours
// through a two-column preview, on the live grid; "&Guardar" saves the layout under the name
// ParametrosTexto[0] holds. Leaving after an "&Aplicar" without saving asks first. The automatic
// alignment, which goes by the kinds of the fields, is offered only with the grid's rows
// (RecordsetDialogo) to read them from.
class FRMConfigurar final : public QDialog
{
    Q_OBJECT

public:
    // On the grid the toolkit hands its dialogs (GrillaDialogo).
    explicit FRMConfigurar(QWidget *parent = nullptr);
    // On a grid of any kind (nullptr: none).
    FRMConfigurar(GrillaConfigurable *grilla, QWidget *parent);

    QTabWidget *TABDatos() const { return m_pestanias; }
    QListWidget *LSTColumnas() const { return m_columnas; }
    ListaOpciones *OPTAlineacion() const { return m_alineacion; }
    ListaOpciones *OPTSector() const { return m_sector; }
    QPushButton *CMDMarcar() const { return m_marcar; }
    QPushButton *CMDDesmarca() const { return m_desmarcar; }
    QPushButton *CMDSeleccionadas() const { return m_seleccionadas; }
    QPushButton *CMDAceptar() const { return m_aplicarAlineacion; }
    QTableWidget *TDBGrid1() const { return m_muestra; }
    QPushButton *CMDLetraHead() const { return m_letraTitulos; }
    QPushButton *CMDLetraRows() const { return m_letraFilas; }
    QPushButton *CMDColor() const { return m_color; }
    QPushButton *CMDColorSeleccionada() const { return m_colorSeleccion; }
    QSpinBox *SPNLineas() const { return m_lineas; }
    QCheckBox *CHKAlternarEstilo() const { return m_alternar; }
    QComboBox *COMEstiloFilas() const { return m_divisor; }
    QPushButton *CMDAceptarColor() const { return m_aplicarEstilo; }
    QPushButton *CMDGuardar() const { return m_guardar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

    bool Cambiada() const { return m_cambiada; }

private:
    void marcoSeleccionadas();
    void aplicoAlineacion();
    void aplicoEstilo();
    void muestroEstilo();
    void cancelo();

    GrillaConfigurable *m_grilla;
    QString m_nombre;
    GrillaConfigurable::Estilo m_estilo;
    bool m_cambiada = false;
    QTabWidget *m_pestanias;
    QListWidget *m_columnas;
    ListaOpciones *m_alineacion;
    ListaOpciones *m_sector;
    QPushButton *m_marcar;
    QPushButton *m_desmarcar;
    QPushButton *m_seleccionadas;
    QPushButton *m_aplicarAlineacion;
    QTableWidget *m_muestra;
    QPushButton *m_letraTitulos;
    QPushButton *m_letraFilas;
    QPushButton *m_color;
    QPushButton *m_colorSeleccion;
    QSpinBox *m_lineas;
    QCheckBox *m_alternar;
    QComboBox *m_divisor;
    QPushButton *m_aplicarEstilo;
    QPushButton *m_guardar;
    QPushButton *m_cancelar;
};
