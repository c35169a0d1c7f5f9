#pragma once

#include "ClsProveedo.h"
#include "ReciboFacturaCredito.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>

class BrowseGrid;
class EditFecha;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Campos {
class Panel;
}

// "Asignación Recibo Factura de Crédito": a supplier chosen ("C&ontinuar") shows his vouchers in
// a browse grid, and the credit-invoice receipt typed above it is recorded on the current
// voucher and its credit invoices ("&Asignar") or taken off them ("&Desasignar"), by
// ReciboFacturaCredito. After each one the supplier is chosen again.
class FRMReciboFC final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMReciboFC(QWidget *padre = nullptr);
    ~FRMReciboFC() override;

    // Reads the supplier and, when he exists, opens the grid on his vouchers.
    void Continuo();
    // "&Asignar" or "&Desasignar" on the grid's current voucher.
    void Proceso(ReciboFacturaCredito::Operacion operacion);
    // Back to choosing the supplier, or out of the window when none is typed.
    void Cancelo();
    // The tax-credit date by the current voucher's accounting date and the regime start.
    void TomoCreditoFiscal();

    BrowseGrid *Tabla() const { return m_tabla; }

    EfectoEnter AlEnter(QWidget *control) override;

private:
    bool LeoProveedor();
    void CambioFila(int fila);
    // Choosing the supplier, or working on his vouchers.
    void Trabajando(bool conComprobantes);
    ReciboFacturaCredito::Pedido pedido() const;

    ClsProveedo m_proveedor;
    // The supplier whose vouchers the grid shows.
    QString m_leido;
    EstadoGrilla m_estado;
    Campos::Panel *m_cabeza;
    Campos::Panel *m_recibo;
    QGroupBox *m_marcoGrilla;
    BrowseGrid *m_tabla;
    QLineEdit *TXTProveedor;
    std::array<QLabel *, 3> LBLTexto;
    QLineEdit *TXTNroFCS;
    QLineEdit *TXTNroFC;
    EditFecha *TXTFecEmision;
    QLineEdit *TXTCAI;
    EditFecha *TXTFechaSub;
    QPushButton *CMDContinua;
    QPushButton *CMDAceptar;
    QPushButton *CMDDesasignar;
    QPushButton *CMDCancelar;
};
