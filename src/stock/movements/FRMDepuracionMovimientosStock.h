#pragma once

#include "VentanaCorrida.h"

class ComboMultiColumna;
class EditFecha;
class QLabel;
class QPushButton;

// "Depuración de Movimientos de Stock": the purge date and the entry and exit codes of the
// summary vouchers; "&Aceptar" checks both codes, asks for the purge's confirmation and runs it
// (DepuracionMovimientosStock) showing the article and the step, and "&Cancelar" during a run
// asks whether to discard it.
class FRMDepuracionMovimientosStock final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionMovimientosStock(QWidget *padre = nullptr);

    void Acepto();

private:
    EditFecha *TXTHastaFecha;
    ComboMultiColumna *COMCodigo[2];
    QLabel *LABEL2; // the step
    QLabel *LABEL4; // the article
};
