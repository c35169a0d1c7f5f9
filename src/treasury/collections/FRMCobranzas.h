#pragma once

#include "GestionCobranzas.h"
#include "NotasCobranza.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>

class BrowseGrid;
class ComboMultiColumna;
class EditFecha;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class RangoDeCodigos;
namespace Campos {
class Tabla;
}

// "Gestión de Cobranzas": the customers a collection condition selects, the open account of
// the current one with its totals, its assignment to a collector for a collection date and a
// next call, the customers already assigned to a collector, and the notes of the customer's
// collection history. The work behind it is GestionCobranzas' and NotasCobranza's.
class FRMCobranzas final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMCobranzas(QWidget *padre = nullptr);
    ~FRMCobranzas() override;

    // "Ac&eptar" of the first tab: the customers of the range and condition.
    void Seleccion();
    // "Ap&licar": the assignment of the current customer, checked, then written.
    void Aplicar();
    // "Consulta de Cobranzas Asignadas": the collector's customers from the date on.
    void ConsultaAsignados();
    // A notes operation by its letter ("N", "C", "M", "E", "V").
    void Procesar(const QString &modo);
    // Saves the note being edited.
    void Aceptar();
    void Cancelar();
    void CalcularTotales();
    void BlanqueoTotales();

    // The current customer: the first column of the customers grid's current row.
    const QString &Cliente() const { return m_cliente; }
    QTabWidget *SSTab1() const { return m_tabs; }
    BrowseGrid *Clientes() const { return m_clientes; }
    BrowseGrid *Cuenta() const { return m_cuenta; }
    BrowseGrid *Asignados() const { return m_asignados; }
    BrowseGrid *Historico() const { return m_historico; }
    QLineEdit *TXTDesde() const { return m_desde; }
    QLineEdit *TXTHasta() const { return m_hasta; }
    ComboMultiColumna *COMCondicion() const { return m_condicion; }
    EditFecha *TXTFecCobranza() const { return m_fecCobranza; }
    ComboMultiColumna *COMCobrador() const { return m_cobrador; }
    EditFecha *TXTProxLlamada() const { return m_proxLlamada; }
    QGroupBox *FRAAsignacion() const;
    QPushButton *CMDSeleccion() const { return m_seleccion; }
    QPushButton *CMDAplicar() const { return m_aplicar; }
    QPushButton *CMDConsulta() const { return m_consulta; }
    QPlainTextEdit *TXTComentario() const { return m_comentario; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    // The eight labels of the customer's data, in their order.
    QLabel *LBLDato(int indice) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    GestionCobranzas::Condicion condicion() const;
    GestionCobranzas::Asignacion asignacion() const;
    void cambioCliente();
    void muestroCliente();
    void entroCobrador();
    void cambioNota();
    void editoNota();
    void vuelvoANotas();
    void abroNotas();
    void menuClientes();
    void menuCuenta();
    void menuNotas();

    QString m_cliente;
    // The assignment as read with the customer, which the write is checked against.
    GestionCobranzas::Asignacion m_leida;
    QString m_cobradorUsual;
    std::unique_ptr<NotasCobranza> m_notas;
    EstadoGrilla m_estadoClientes;
    EstadoGrilla m_estadoCuenta;
    EstadoGrilla m_estadoAsignados;
    EstadoGrilla m_estadoHistorico;
    std::unique_ptr<Campos::Tabla> m_campos;
    std::unique_ptr<RangoDeCodigos> m_rango;
    QTabWidget *m_tabs;
    BrowseGrid *m_clientes;
    BrowseGrid *m_cuenta;
    BrowseGrid *m_asignados;
    BrowseGrid *m_historico;
    QPlainTextEdit *m_comentario;
    QLineEdit *m_desde = nullptr;
    QLineEdit *m_hasta = nullptr;
    ComboMultiColumna *m_condicion = nullptr;
    EditFecha *m_fecCobranza = nullptr;
    ComboMultiColumna *m_cobrador = nullptr;
    EditFecha *m_proxLlamada = nullptr;
    QPushButton *m_seleccion = nullptr;
    QPushButton *m_aplicar = nullptr;
    QPushButton *m_consulta = nullptr;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
