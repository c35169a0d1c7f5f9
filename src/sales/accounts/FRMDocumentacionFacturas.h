#pragma once

#include "CorridaEnLote.h"
#include "DocumentacionFacturas.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// "Documentación de Facturas": the branch, the invoice, customer and issue-date ranges, the
// installment that carries the taxes, the printing currency and the three voucher codes;
// "&Aceptar" checks them and runs the documentation (DocumentacionFacturas) showing each ledger
// row, and "&Cancelar" during a run asks whether to stop it.
class FRMDocumentacionFacturas final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMDocumentacionFacturas(QWidget *padre = nullptr);
    ~FRMDocumentacionFacturas() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    QLineEdit *texto(const QString &nombre) const;

    QWidget *Panel;
    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *LBLCliente;
    QLabel *LBLComprobante;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
