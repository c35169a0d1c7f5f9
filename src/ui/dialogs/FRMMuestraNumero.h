#pragma once

#include <QDialog>

class EditTexto;
class QLabel;
class QPushButton;

// "Muestra Número de Comprobante": shows the branch and number of the voucher being printed, or
// being authorised and mailed. The printing window fills the shared parameters first: text 0
// the numbering code, 1 the letter, 2 the branch (4) followed by the number (8); integer 0 = 1
// to wait for a button, integer 1 non-zero for the electronic-voucher wait. The answer of
// "&Aceptar" or "&Cancelar" comes back in CodigoConsulta ("Aceptar", "Cancelar").
class FRMMuestraNumero final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMMuestraNumero(QWidget *parent = nullptr);

    // Shows the window as the request asked: modally, waiting for a button, or without waiting
    // (with the wait notice instead of the buttons for an electronic voucher).
    void Muestro();

    EditTexto *TXTSucursal() const { return m_sucursal; }
    EditTexto *TXTNumeracion() const { return m_numero; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    QLabel *Label2() const { return m_espera; }

private:
    EditTexto *m_sucursal;
    EditTexto *m_numero;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QLabel *m_espera;
    bool m_modal = false;
    bool m_electronico = false;
};
