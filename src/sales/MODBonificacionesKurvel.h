#pragma once

#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class EditNumero;

namespace Campos {
class Tabla;
}

// The six bonus percentages of a customer of installation "KURV", handed to and from the bonus
// dialog by the window that opens it.
inline std::array<double, 6> BonificacionesKurvel{};

// "Bonificaciones": the six percentages of BonificacionesKurvel, edited, each from 0 to 100;
// "&Aceptar" writes them back and closes, closing the window otherwise leaves them as they were.
class MODBonificacionesKurvel final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit MODBonificacionesKurvel(QWidget *padre = nullptr);
    ~MODBonificacionesKurvel() override;

    // Nothing is written while a box holds a value out of range; that box takes the focus.
    void Acepto();
    EfectoEnter AlEnter(QWidget *control) override;

private:
    std::unique_ptr<Campos::Tabla> m_campos;
};

// The discount box of a window of installation "KURV", read-only: each time it takes the focus
// (once for every visit) it shows the six discounts that `bonificaciones` gives for editing,
// keeps them there, takes their combination and hands the focus on.
void PidoBonificacionesAlEntrar(EditNumero &campo,
                                std::function<std::array<double, 6> &()> bonificaciones);
