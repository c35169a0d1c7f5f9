#pragma once

#include "RutinasDorselCodigosAfip.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Comprobante Electrónico": the older file regime of electronic vouchers. The first tab writes
// the month's request file, the second loads the authority's answer, gives the accepted vouchers
// their codes and prints them, the third lists the rejected ones. The menu that opens it says
// which vouchers it handles: "A" invoicing, "C" account movements, "S" services.
class FRMRECE final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMRECE(QWidget *parent = nullptr);

    void Aceptar();
    void Cancelar();
    void ElijoArchivo();
    void Reprocesar();
    // Fills the rejected grid from the answer file named in the window.
    void CargoComprobantesRechazados();

    // The rejection text a reason stands for: its first two characters as a number from 1 to
    // 20; empty for any other.
    QString TextoMotivo(const QString &motivo) const;

    QString Modo() const { return m_modo; }
    QStringList ListaReproceso() const { return m_reproceso; }

    QTabWidget *TABDatos() const { return m_tabs; }
    QLineEdit *TXTMes() const { return m_mes; }
    QLineEdit *TXTAnio() const { return m_anio; }
    QLineEdit *TXTPath() const { return m_carpeta; }
    QLineEdit *TXTArchivo() const { return m_archivo; }
    QCheckBox *CHKReprocesar() const { return m_todos; }
    QPushButton *CMDReprocesar() const { return m_reprocesar; }
    QCheckBox *CHKAcumularArticulos() const { return m_acumular; }
    QTableWidget *MSFRechazados() const { return m_rechazados; }
    QLabel *LBLEstadoRespuesta() const { return m_estadoRespuesta; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

private:
    bool cancelo();
    void corro(bool enCurso);
    void generoSoporte();
    void impresion();

    QString m_modo;
    QStringList m_reproceso;
    RutinasDorsel::MensajesRechazo m_motivos{};
    bool m_enProceso = false;
    bool m_pedidoDeCancelar = false;

    QTabWidget *m_tabs;
    QLineEdit *m_mes;
    QLineEdit *m_anio;
    QLineEdit *m_carpeta;
    QProgressBar *m_progresoSoporte;
    QLabel *m_estadoSoporte;
    QLineEdit *m_archivo;
    QPushButton *m_elijoArchivo;
    QCheckBox *m_todos;
    QPushButton *m_reprocesar;
    QCheckBox *m_acumular;
    QProgressBar *m_progresoRespuesta;
    QLabel *m_estadoRespuesta;
    QTableWidget *m_rechazados;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
