#pragma once

#include "ArregloLineas.h"
#include "ReportesSQL.h"
#include "RutinasGrilla.h"

#include <QDialog>
#include <QWidget>

class BrowseGrid;
class EditFecha;
class FRMReportesSQLComodines;
class GrillaArreglo;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Reportes SQL": a line of a report, its concept and its two statements, with the wildcard
// and sentence picker beside it, shown and closed with it.
class FRMReportesSQLItems final : public QDialog
{
    Q_OBJECT

public:
    FRMReportesSQLItems(const ReportesSQL::Linea &linea, QWidget *parent = nullptr);
    ReportesSQL::Linea Resultado() const;
    QLineEdit *TXTConcepto() const { return m_concepto; }
    QPlainTextEdit *TXTSQL1() const { return m_sql1; }
    QPlainTextEdit *TXTSQL2() const { return m_sql2; }
    FRMReportesSQLComodines *Comodines() const { return m_comodines; }
    void Aceptar();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QLineEdit *m_concepto;
    QPlainTextEdit *m_sql1;
    QPlainTextEdit *m_sql2;
    FRMReportesSQLComodines *m_comodines;
};

// "Reportes SQL": the user's reports, the definition of one and its run for a period.
class FRMReportesSQL final : public QWidget
{
    Q_OBJECT

public:
    explicit FRMReportesSQL(QWidget *parent = nullptr);
    ~FRMReportesSQL() override;

    void Nuevo();
    void Copiar();
    void Modificar();
    void Eliminar();
    void AbroEjecucion();
    void Aceptar();
    void Cancelar();
    void Ejecutar();
    // A line of the definition through its dialog: the current one, or a new one after the
    // last in use.
    void EditoLinea(bool nueva);
    void EliminoLineas();

    QTabWidget *TABDatos() const { return m_tabs; }
    BrowseGrid *Tabla() const { return m_lista; }
    GrillaArreglo *Tabla1() const { return m_lineas; }
    QTableWidget *Tabla2() const { return m_resultados; }
    QComboBox *COMUsuario() const { return m_usuario; }
    QLineEdit *TXTTitulo() const { return m_titulo; }
    QLineEdit *TXTNumero() const { return m_numero; }
    EditFecha *TXTDesdeFecha() const { return m_desde; }
    EditFecha *TXTHastaFecha() const { return m_hasta; }
    QPushButton *CMDEjecutar() const { return m_ejecutar; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    const ReportesSQL::Reporte &Reporte() const { return m_reporte; }
    // Where a line dialog the window opens is handed to the test before it runs modally.
    static std::function<void(FRMReportesSQLItems &)> &AlAbrirLinea();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool leoActual(ReportesSQL::Reporte &reporte);
    bool hayReporte() const;
    // The main window's record menu over the list and over the lines.
    void menuDeLaLista();
    void menuDeLasLineas();
    void muestroLineas();
    void muestroReporte();
    void empiezoDefinicion(bool cargado);
    void vuelvoALaLista();
    void refrescoLista();
    QString usuarioActual() const;

    QTabWidget *m_tabs;
    BrowseGrid *m_lista = nullptr;
    GrillaArreglo *m_lineas = nullptr;
    ArregloLineas m_textosLineas;
    QTableWidget *m_resultados = nullptr;
    QComboBox *m_usuario = nullptr;
    QLineEdit *m_numero = nullptr;
    QLineEdit *m_titulo = nullptr;
    EditFecha *m_desde = nullptr;
    EditFecha *m_hasta = nullptr;
    QPushButton *m_ejecutar = nullptr;
    QPushButton *m_aceptar = nullptr;
    QPushButton *m_cancelar = nullptr;
    EstadoGrilla m_estado;
    ReportesSQL::Reporte m_reporte;
    QString m_derechos;
    bool m_ejecutando = false;
    bool m_pedidoDeParar = false;
};
