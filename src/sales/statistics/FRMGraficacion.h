#pragma once

#include "DefinicionEstadistica.h"
#include "VentanaCorrida.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Campos {
class Tabla;
} // namespace Campos

// "Graficación de Estadísticas": one value of one of the side's statistics along its periods or
// the first levels of its key, with the constant, accumulation, ranking and total options;
// "&Aceptar" builds the series (GraficoEstadisticas) and opens the chart window with it.
class FRMGraficacion final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMGraficacion(QWidget *padre = nullptr);
    ~FRMGraficacion() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    void Acepto();

private:
    void leoDefinicion();
    void cambioVariable();

    QString m_lado;
    std::unique_ptr<Campos::Tabla> m_campos;
    std::vector<std::pair<QString, QString>> m_definiciones;
    DefinicionEstadistica m_definicion;
    std::vector<int> m_columnas; // the column of each item of the value combo
};
