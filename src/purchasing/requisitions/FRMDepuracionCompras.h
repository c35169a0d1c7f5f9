#pragma once

#include "VentanaCorrida.h"

class EditFecha;
class QLabel;

// "Depuración Gestión Compras": the date up to which requisitions go (today less 30 days when
// the window opens); "&Aceptar" asks the purge's confirmation and runs it
// (DepuracionRequerimientos::DepuroRequerimientos), showing the requisition under way in the
// frame "En Proceso"; "&Cancelar" during the run asks it to stop, rolling it back.
class FRMDepuracionCompras final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionCompras(QWidget *padre = nullptr);

    void Acepto();

private:
    EditFecha *TXTFechaVencimiento;
    QLabel *m_progreso; // LABEL index 1
};
