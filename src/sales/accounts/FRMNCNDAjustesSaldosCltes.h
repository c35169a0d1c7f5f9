#pragma once

#include "AjustesSaldos.h"
#include "CorridaEnLote.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// "N.C. y N.D. por Ajustes de Saldos": the customer range, the tolerances in each currency, the
// note codes and the branch; "&Aceptar" checks them and runs the notes (AjustesSaldos) showing
// each voucher, and "&Cancelar" during a run asks whether to stop it.
class FRMNCNDAjustesSaldosCltes final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMNCNDAjustesSaldosCltes(QWidget *padre = nullptr);
    ~FRMNCNDAjustesSaldosCltes() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    QLineEdit *cliente(int i) const;

    QWidget *Panel;
    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *LABEL3; // the customer being settled
    QLabel *LABEL2; // its voucher
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
