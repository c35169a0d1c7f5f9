#pragma once

#include "CorridaEnLote.h"
#include "ListadosNovedades.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// "Novedades": the kind of listing, the ledger's rows instead of the vouchers, the order of the
// imputation listing, the currency, the supplier, account, cost-centre and date ranges, the
// branch, the voucher codes, the detail level and the imputation lines under each voucher;
// "&Aceptar" checks the dates, asks where the listing goes and prints it (ListadosNovedades),
// "&Cancelar" during the listing asks whether to stop it.
class FRMListadosNovedades final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMListadosNovedades(QWidget *padre = nullptr);
    ~FRMListadosNovedades() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    bool EnProceso() const { return m_corrida.EnProceso(); }
    ListadosNovedades::Pedido Pedido() const;
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    void CambioTipo();
    void CambioOrden();
    void PreparoRangosContables();

    QWidget *Panel;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
