#pragma once

#include "DefinicionEstadistica.h"
#include "ListadoEstadisticas.h"
#include "VentanaListado.h"

#include <QObject>

#include <utility>
#include <vector>

// "Listado de Estadísticas": one of the side's statistics, its key range, the level of
// information and the range of dates (last month by default); "&Aceptar" asks the output
// options and prints the listing (ListadoEstadisticas).
class FRMListadoEstadistica final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoEstadistica(QWidget *padre = nullptr);
    ~FRMListadoEstadistica() override;

    // The request as the fields hold it.
    ListadoEstadisticas::Pedido Pedido() const;
    const DefinicionEstadistica &Definicion() const { return m_definicion; }
    void Acepto();

private:
    void leoDefinicion();

    QString m_lado;
    std::vector<std::pair<QString, QString>> m_definiciones;
    DefinicionEstadistica m_definicion;
};
