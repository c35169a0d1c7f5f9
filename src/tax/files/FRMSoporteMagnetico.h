#pragma once

#include "SoporteProveedores.h"
#include "VentanaCorrida.h"

#include <QObject>

#include <functional>
#include <memory>

class QProgressBar;
namespace Campos {
class Tabla;
} // namespace Campos

// "Soportes Magnéticos Proveedores": the supplier-side tax files of a date range (VAT
// purchases, perceptions suffered, withholdings applied), their kind chosen in a list that
// decides which of the other choices apply, into a folder kept for the next run.
class FRMSoporteMagnetico final : public VentanaCorrida
{
    Q_OBJECT
public:
    using Escritor = std::function<SoporteProveedores::Resultado(const PedidoSoporteProveedores &)>;

    explicit FRMSoporteMagnetico(QWidget *padre = nullptr);
    ~FRMSoporteMagnetico() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    QProgressBar *ProgressBar1() const { return m_progreso; }
    // The routine that writes the files of an accepted request; the supplier-side writer
    // unless replaced.
    void setEscritor(Escritor escritor) { m_escritor = std::move(escritor); }

    // The kind chosen: the regime, the frames that apply, the folder and branch proposed, and
    // the lists that depend on the kind.
    void CambioTipo();
    // Only the gross-income withholdings of Capital Federal take a regime, "008" proposed.
    void CambioJurisdiccion();
    void Acepto();

private:
    void CargoComDatos();
    void CargoProvincias();
    QString Tipo() const;
    QString Jurisdiccion() const;

    std::unique_ptr<Campos::Tabla> m_campos;
    QProgressBar *m_progreso;
    QString m_carpetaSoporte;
    Escritor m_escritor;
};
