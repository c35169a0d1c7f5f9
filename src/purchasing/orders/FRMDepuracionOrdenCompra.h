#pragma once

#include "VentanaCorrida.h"

#include <array>

class QLabel;
class QLineEdit;

// "Depuración de Ordenes de Compra": the supplier and order ranges whose finished orders go;
// "&Aceptar" asks the purge's confirmation and runs it (DepuracionOrdenesCompra::Depuro),
// showing the step under way in the frame "En Proceso"; "&Cancelar" during the run asks it to
// stop, rolling it back.
class FRMDepuracionOrdenCompra final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionOrdenCompra(QWidget *padre = nullptr);

    void Acepto();

private:
    std::array<QLineEdit *, 4> TXTCampo; // supplier from, to; order from, to
    std::array<QLabel *, 2> LABEL;       // the progress captions (indexes 2 and 3)
};
