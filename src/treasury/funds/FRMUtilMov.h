#pragma once

#include <QDialog>

class EditFecha;
class ListaOpciones;
class QPushButton;
class QWidget;

// "Control de Movimientos de Fondos": checks the fund movements of a range and prints what it
// finds (ControlMovimientos). While the report runs, Esc or "&Cancelar" ask to interrupt it.
class FRMUtilMov final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMUtilMov(QWidget *padre = nullptr);

    void Aceptar();
    void Cancelar();

    EditFecha *TXTFechaD() const { return m_desde; }
    EditFecha *TXTFechaH() const { return m_hasta; }
    ListaOpciones *OPTMoneda() const { return m_moneda; }

protected:
    void reject() override;

private:
    bool interrumpo();

    EditFecha *m_desde;
    EditFecha *m_hasta;
    ListaOpciones *m_moneda;
    QWidget *m_panel;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    bool m_corriendo = false;
    bool m_pedido = false;
};
