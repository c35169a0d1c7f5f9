#pragma once

#include "VentanaCorrida.h"

#include <array>

class ComboMultiColumna;
class EditFecha;
class QLabel;
class QLineEdit;

// "Depuración de Ordenes de Importación": the ranges of issue dates (the import entry period
// when the window opens), order numbers and states, and whether the received versions go, the
// unreceived ones or both; "&Aceptar" asks the purge's confirmation and runs it
// (DepuracionOrdenesImportacion::DepuroOrdenes), showing the version under way in the frame
// "En Proceso", and "&Cancelar" during the run asks it to stop, rolling it back.
class FRMDepuracionOrdenesImportacion final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionOrdenesImportacion(QWidget *padre = nullptr);

    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void consultoOrden(QLineEdit *campo);

    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    std::array<QLineEdit *, 2> TXTCampo; // number from, to
    ComboMultiColumna *COMDesdeEstado;
    ComboMultiColumna *COMHastaEstado;
    ComboMultiColumna *OPTCondicion;
    QLabel *m_progreso;
};
