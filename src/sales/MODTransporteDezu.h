#pragma once

#include <QDialog>

#include <memory>

namespace Campos {
class Tabla;
}

// "Datos del Transporte": the carrier of a delivery note of installation "DEZU" (name,
// document, chassis and semi-trailer), handed in and taken back in the parameter texts 0 to 3.
// "&Aceptar" writes the boxes back and closes; closing the window otherwise leaves the texts as
// they were.
class MODTransporteDezu final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDatos = 4;

    explicit MODTransporteDezu(QWidget *padre = nullptr);
    ~MODTransporteDezu() override;

    void Acepto();

private:
    std::unique_ptr<Campos::Tabla> m_campos;
};
