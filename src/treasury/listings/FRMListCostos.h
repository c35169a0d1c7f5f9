#pragma once

#include "ListadosCostos.h"
#include "VentanaListado.h"

#include <QStringList>

// "Listados de Centros de Costos" or "Listados de Areas de Negocios", by the mode its menu item
// hands it: the fund movement lines by cost centre or by business area (ListadosCostos), on
// the listing-window frame. Each listing enables the ranges it reads; "&Aceptar" checks the
// period, asks for the output and runs the listing, ending with "Proceso Terminado" or "Proceso
// Interrumpido".
class FRMListCostos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListCostos(QWidget *padre = nullptr);

    const QString &Modo() const { return m_modo; }
    // What the fields ask for, the period as typed.
    ListadosCostos::Pedido Pedido() const;
    void Aceptar();

private:
    void Habilito();

    QString m_modo;
    // The listings' items, which title the run.
    QStringList m_listados;
};
