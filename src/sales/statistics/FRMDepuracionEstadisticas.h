#pragma once

#include "VentanaEstadisticas.h"

#include <QObject>

// "Depuración de Estadísticas": the side's statistics to purge and the range of dates (today by
// default); "&Aceptar" asks for the purge's confirmation and runs it (DepuracionEstadisticas)
// showing the statistic under way, and unselects those purged once the purge is committed.
class FRMDepuracionEstadisticas final : public VentanaEstadisticas
{
    Q_OBJECT
public:
    explicit FRMDepuracionEstadisticas(QWidget *padre = nullptr);

    void Acepto();
};
