#pragma once

#include <QDialog>

#include <array>
#include <memory>

namespace Campos {
class Tabla;
}

// The six bonus percentages of a customer of installation "KURV", handed to and from the bonus
// dialog by the window that opens it.
inline std::array<double, 6> BonificacionesKurvel{};

// "Bonificaciones": the six percentages of BonificacionesKurvel, edited; "&Aceptar" writes them
// back and closes, cancelling leaves them as they were.
class MODBonificacionesKurvel final : public QDialog
{
    Q_OBJECT
public:
    explicit MODBonificacionesKurvel(QWidget *padre = nullptr);
    ~MODBonificacionesKurvel() override;

    void Acepto();

private:
    std::unique_ptr<Campos::Tabla> m_campos;
};
