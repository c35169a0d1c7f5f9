#pragma once

#include "VentanaCorrida.h"

#include <array>

class EditFecha;
class QLineEdit;

// "Depuración Ordenes de Producción": the order numbers and the closing date limit of the
// closed orders that go; "&Aceptar" asks the purge's confirmation and runs it
// (DepuracionOrdenesProduccion::Depuro), and "&Cancelar" during the run asks it to stop,
// rolling it back.
class FRMDepuracionOrdenesProduccion final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionOrdenesProduccion(QWidget *padre = nullptr);

    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::array<QLineEdit *, 2> TXTCampo; // order from, to
    EditFecha *TXTHastaFecha;
};
