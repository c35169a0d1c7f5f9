#pragma once

#include "ActualizacionEmpresas.h"
#include "ArregloLineas.h"
#include "ConsolaSQL.h"
#include "RutinasGrilla.h"

#include <QWidget>

class BrowseGrid;
class EditFecha;
class GrillaArreglo;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// "Consultas SQL": what the user types run against the open company (queries into the result
// grid, "@@" statements that change data), the user's last statements, the structure of the
// database and the workstations connected to it, and the upgrade of the companies' databases to
// the program's versions.
class FRMConsultaSQL final : public QWidget
{
    Q_OBJECT

public:
    explicit FRMConsultaSQL(QWidget *parent = nullptr);
    ~FRMConsultaSQL() override;

    // The text of TXTSQL with its wildcards replaced by the dates of the date boxes.
    QString AnalizaSentencia(const QString &sentencia) const;
    void Ejecutar();
    void GuardoSQL();
    // The history row's statement into TXTSQL, on tab 0.
    void CargoDeHistorial(int fila);
    void EliminoDeHistorial(int fila);

    void CargoTablas();
    void CargoCampos(const QString &tabla);
    void CargoIndices(const QString &tabla);
    void ReturnUserRoster();
    // "O" every column, "C" the count, "B" the selected columns of the current table.
    void ArmarSQL(const QString &tipo);

    void CargoLasEmpresas();
    void Agregar();

    QTabWidget *TABDatos() const { return m_tabs; }
    QPlainTextEdit *TXTSQL() const { return m_sql; }
    BrowseGrid *Tabla() const { return m_tabla; }
    GrillaArreglo *UltimasSQL() const { return m_ultimas; }
    GrillaArreglo *TBLTablas() const { return m_tablas; }
    GrillaArreglo *TBLCampos() const { return m_campos; }
    GrillaArreglo *TBLIndices() const { return m_indices; }
    GrillaArreglo *TBLConectados() const { return m_conectados; }
    QListWidget *LSTCampos() const { return m_versiones; }
    QListWidget *LSTEmpresas() const { return m_empresas; }
    QPushButton *CMDEjecutar() const { return m_ejecutar; }
    QPushButton *CMDGuardar() const { return m_guardar; }
    QPushButton *CMDAgregar() const { return m_agregar; }
    EditFecha *TXTDesdeFecha() const { return m_desde; }
    EditFecha *TXTHastaFecha() const { return m_hasta; }
    const ConsolaSQL::Historial &Historial() const { return m_historial; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void armoSentencia(QWidget *tab);
    void armoHistorial(QWidget *tab);
    void armoEstructura(QWidget *tab);
    void armoConectados(QWidget *tab);
    void armoAgregar(QWidget *tab);
    void muestroHistorial();
    // The main window's record menu over the history: "Ejecutar" and "Eliminar".
    void menuDelHistorial();
    // The main window's grid menu over the tables or the columns: the statements built on the
    // current table.
    void menuDeEstructura(bool enCampos);
    void aplicoDerechos();
    void consulto(const QString &texto);
    void cambio(const QString &texto);
    QString tablaActual() const;

    QTabWidget *m_tabs;
    QPlainTextEdit *m_sql = nullptr;
    BrowseGrid *m_tabla = nullptr;
    QComboBox *m_comodines = nullptr;
    QPushButton *m_ejecutar = nullptr;
    QPushButton *m_guardar = nullptr;
    GrillaArreglo *m_ultimas = nullptr;
    ArregloLineas m_textosHistorial;
    GrillaArreglo *m_tablas = nullptr;
    GrillaArreglo *m_campos = nullptr;
    GrillaArreglo *m_indices = nullptr;
    ArregloLineas m_textosTablas;
    ArregloLineas m_textosCampos;
    ArregloLineas m_textosIndices;
    ArregloLineas m_textosConectados;
    QLabel *m_rotuloTablas = nullptr;
    QLabel *m_rotuloCampos = nullptr;
    QLabel *m_rotuloIndices = nullptr;
    GrillaArreglo *m_conectados = nullptr;
    QLabel *m_rotuloConectados = nullptr;
    QListWidget *m_versiones = nullptr;
    QListWidget *m_empresas = nullptr;
    QLabel *m_enProceso = nullptr;
    QPushButton *m_agregar = nullptr;
    QWidget *m_fechas = nullptr;
    EditFecha *m_desde = nullptr;
    EditFecha *m_hasta = nullptr;
    QPushButton *m_cancelar = nullptr;
    EstadoGrilla m_estado;
    ConsolaSQL::Historial m_historial;
    QList<ActualizacionEmpresas::Entrada> m_entradas;
    bool m_tablasCargadas = false;
};
