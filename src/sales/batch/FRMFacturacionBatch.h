#pragma once

#include "ProcesoBatch.h"
#include "VentanaCorrida.h"

#include <QString>

#include <array>
#include <memory>

class QLabel;
namespace Campos {
class Tabla;
} // namespace Campos

// "Facturación de Pedidos/Remitos en Batch": what is invoiced (orders or delivery notes), the
// customer and number ranges and the documents picked in "Selección &Múltiple", the order of the
// invoices, the letters issued, the branch with its next numbers, the grouping options and the
// issue date; "&Aceptar" checks the branch, the date and the branch's authorisation codes and
// runs the batch (FacturacionBatch::ProcesoBatch), "&Cancelar" during the run asks it to stop
// between documents.
class FRMFacturacionBatch final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMFacturacionBatch(QWidget *padre = nullptr);
    ~FRMFacturacionBatch() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    // The options as the window holds them, for the run.
    FacturacionBatch::Opciones Opciones() const;
    // The print and the payment dialog the run uses (a test's own in their place).
    void setServicios(FacturacionBatch::Servicios servicios) { m_servicios = std::move(servicios); }

    void Acepto();
    void Seleccion();

private:
    void CambioTipo();
    void CambioSucursal();
    void OlvidoSeleccion();

    std::unique_ptr<Campos::Tabla> m_campos;
    std::array<QLabel *, 3> LBLNroInicial;
    FacturacionBatch::Servicios m_servicios;
    QString m_seleccion;
    QString m_incluye;
};
