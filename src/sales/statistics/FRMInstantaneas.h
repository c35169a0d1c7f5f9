#pragma once

#include "Instantaneas.h"
#include "VentanaCorrida.h"

#include <QObject>

#include <memory>

class QGroupBox;
namespace Campos {
class Tabla;
} // namespace Campos

// "Graficación de Estadísticas Instantáneas": a statistic of the side computed from its posted
// documents, grouped by the period or the first parts of a grouping's key, with a constant on
// the first part, accumulation, ranking and total options, charted and, when asked, exported to
// a workbook or the clipboard; each grouping's options can be kept ("&Guardar Configuración").
class FRMInstantaneas final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMInstantaneas(QWidget *padre = nullptr);
    ~FRMInstantaneas() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    void Acepto();
    void GraboConfiguracion();

private:
    QChar agrupacion() const;
    void cargaCombos();
    void cambioVariable();
    void configuroConstante();
    void consultoConstante();
    void leoConfiguracion();
    Instantaneas::Configuracion configuracion() const;
    Instantaneas::Pedido pedido() const;

    QString m_lado;
    std::unique_ptr<Campos::Tabla> m_campos;
    QGroupBox *m_constante;
    QGroupBox *m_periodicidad;
    Instantaneas::Constante m_consulta;
};
