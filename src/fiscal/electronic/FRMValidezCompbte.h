#pragma once

#include <QDialog>

class EditFecha;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "Validez de Comprobantes Emitidos por Lote": the validity-check files of the suppliers'
// vouchers of a period, written into a folder the company keeps, with the printed list of what
// went into them when asked for.
class FRMValidezCompbte final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMValidezCompbte(QWidget *parent = nullptr);

    void Aceptar();
    void Cancelar();

    EditFecha *TXTDesdeFecha() const { return m_desde; }
    EditFecha *TXTHastaFecha() const { return m_hasta; }
    QLineEdit *TXTPath() const { return m_carpeta; }
    QCheckBox *CHKListaAsiento() const { return m_listar; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

private:
    bool cancelo();

    QWidget *m_panel;
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QLineEdit *m_carpeta;
    QCheckBox *m_listar;
    QLabel *m_estado;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    bool m_enProceso = false;
    bool m_pedidoDeCancelar = false;
};
