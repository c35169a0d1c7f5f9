#pragma once

#include "RangoInventario.h"
#include "VentanaCorrida.h"

class EditFecha;
class EditTexto;
class ListaDeSeleccion;
class QPushButton;

// "Depuración de Toma de Inventario": an article range, a range of count dates and the deposits
// the user may use; "&Aceptar" asks for the purge's confirmation and deletes those counts
// (DepuracionInventario), and "&Cancelar" during a run asks it to stop.
class FRMDepuracionInventario final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionInventario(QWidget *padre = nullptr);

    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    EditTexto *TXTCampo[2];
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    ListaDeSeleccion *LSTDepositos;
    RangoInventario m_rango;
};
