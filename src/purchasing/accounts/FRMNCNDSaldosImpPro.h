#pragma once

#include "CorridaEnLote.h"
#include "NotasSaldosImpagos.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// "N.C. y N.D. por Saldos Impagos": the supplier range, the currency of the difference, the
// note codes, the branch, the closing date with its exchange rate, whether to list and whether
// to write; "&Aceptar" checks them, asks where the listing goes and runs the notes
// (NotasSaldosImpagos) showing each voucher, and "&Cancelar" during a run asks whether to stop.
class FRMNCNDSaldosImpPro final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMNCNDSaldosImpPro(QWidget *padre = nullptr);
    ~FRMNCNDSaldosImpPro() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    QLineEdit *proveedor(int i) const;
    void CodigosDelModo();
    void LeoCotizacion();

    QWidget *Panel;
    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *LABEL3; // the supplier being revalued
    QLabel *LABEL2; // its voucher
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
