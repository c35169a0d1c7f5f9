#pragma once

#include "CorridaEnLote.h"
#include "ProyeccionProveedores.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// "Proyección/Antiguedad Cuentas Corrientes de Proveedores": the supplier, name and grouping
// ranges, the reference date, projection or aging with its analysis, the currency, the kind of
// account, the order, the detail level, the minimum balance, the branch, the page break and,
// under VORP, the voucher codes; "&Aceptar" asks where the listing goes and prints it
// (ProyeccionProveedores), "&Cancelar" during the listing asks whether to stop it.
class FRMProyeccionCtaCteProveedores final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMProyeccionCtaCteProveedores(QWidget *padre = nullptr);
    ~FRMProyeccionCtaCteProveedores() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    void CargoAnalisis();
    void PreparoNombresYAgrupaciones();
    ProyeccionProveedores::Pedido pedido() const;

    QWidget *Panel;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
