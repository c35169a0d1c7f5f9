#pragma once

#include "Renumeracion.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QWidget;

// "Renumerar" of a customer voucher: a new branch and number for it in the account, goods,
// serial-number, order and funds tables, in one transaction. The customer account window fills
// ParametroTexto(0) to (7) and the voucher's issue date in FechaDesdeParametro; Encontrado is
// true only after a committed renumbering.
class FRMRenumerar final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMRenumerar(QWidget *padre = nullptr);

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Acepto();

    Renumeracion::Comprobante m_comprobante;
    bool m_enProceso = false;
    QWidget *Panel;
    QLineEdit *TXTSucursal;
    QLineEdit *TXTNumeracion;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
