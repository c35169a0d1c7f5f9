#pragma once

#include "AsientoProveedor.h"
#include "RenglonImputacion.h"

#include <QObject>
#include <QString>

#include <functional>

class GrillaArreglo;
class QWidget;

namespace CtaCteProveedores {

// The grid of a supplier voucher's entry, as the supplier movements window and the goods
// reception show it: its eight columns over the entry's lines, under the saved layout given;
// Enter and a double click edit the line under the cursor (or add one on an empty row), Insert
// adds, Delete takes the selected lines out, a letter moves to the next line beginning with it,
// and the right button opens its menu: add, delete, modify, both rebuilds from the code's model
// ("Total" and "Parcial") and "Borrar &Todo".
class GrillaAsiento final : public QObject
{
public:
    // What each window gives: whether its entry may change now, what the line dialog is told
    // (currency, rate; the balances are the grid's), the rebuild from the model (`parcial`:
    // only the model's lines with an amount), and, when it tells a full entry, whether a new
    // line finds a free row (the window telling when not).
    struct Servicios
    {
        std::function<bool()> modificable;
        std::function<RenglonImputacion::Pedido()> pedido;
        std::function<void(bool parcial)> reconstruyo;
        std::function<bool()> hayLugar;
    };

    GrillaAsiento(QWidget &ventana, GrillaArreglo &grilla, AsientoProveedor &asiento,
                  const QString &configuracion, Servicios servicios);

    // "N" new line, "M" the current one modified, "E" the selected ones deleted, "7" and "8"
    // rebuilt ("Total", "Parcial"), "9" the whole entry deleted after asking; then the balances
    // again and the focus on the grid.
    void Imputaciones(const QString &comando);
    // The balances recomputed and shown under the grid.
    void Totalizo();
    bool HayLineaActual() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void menu();
    QString editoONuevo() const;

    QWidget &m_ventana;
    GrillaArreglo &m_grilla;
    AsientoProveedor &m_asiento;
    Servicios m_servicios;
};

} // namespace CtaCteProveedores
