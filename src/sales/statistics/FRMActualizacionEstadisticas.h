#pragma once

#include "VentanaEstadisticas.h"

#include <QObject>

// "Generación de Estadísticas": the side's statistics to generate, the range of dates (last
// month by default) and whether to purge the range first; "&Aceptar" runs the generation
// (GeneracionEstadisticas) showing its phase and the date of the record under way.
class FRMActualizacionEstadisticas final : public VentanaEstadisticas
{
    Q_OBJECT
public:
    explicit FRMActualizacionEstadisticas(QWidget *padre = nullptr);

    void Acepto();
};
