#pragma once

#include "Reaplicacion.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// "Reaplicación de Movimientos" of one ledger row, handed over in the shared parameters (party,
// the row's key, the side "C" or another, and "S" for the multiple mode): the destination head
// and the amount, or in the multiple mode the heads chosen in the account movement picker; the
// work is Reaplicacion's. RespuestaConsulta is "Aceptar" after a run, "Cancelar" when closed
// with Cancel; a run that succeeded closes the window.
class FRMReaplicacion final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMReaplicacion(QWidget *padre = nullptr);
    ~FRMReaplicacion() override;

    bool Multiple() const { return m_pedido.multiple; }
    const Reaplicacion::Pedido &PedidoActual() const { return m_pedido; }
    Campos::Tabla &Campos() const { return *m_campos; }
    // The picker's answer in the multiple mode (14 characters a head), as the window keeps it.
    void TomoSeleccion(const QString &respuesta);
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void eligoCabeza(QWidget *caja);
    void eligoMovimientos();
    void tomoTotal();

    Reaplicacion::Pedido m_pedido;
    Reaplicacion::Leido m_leido;
    QWidget *Panel;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDSeleccionar;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
