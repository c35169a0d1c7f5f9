#pragma once

#include "RangoInventario.h"
#include "VentanaCorrida.h"

class ComboMultiColumna;
class EditFecha;
class EditTexto;
class ListaDeSeleccion;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

// "Listado y Generación de Diferencias de Inventario": the counts chosen by deposit, article
// and date, listed ("&Listar", valued) and/or turned into adjustment vouchers ("&Generar
// Diferencias", with their date, branch and codes); "&Aceptar" checks what the choice needs and
// runs DiferenciasInventario, "&Cancelar" during a run asks it to stop.
class FRMGenDifinv final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMGenDifinv(QWidget *padre = nullptr);

    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void generaCambiado(bool generar);

    ListaDeSeleccion *LSTDepositos;
    EditTexto *TXTCampo[2];
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QCheckBox *CHKListar;
    ComboMultiColumna *COMValorizacion;
    ComboMultiColumna *COMOrden;
    QCheckBox *CHKGenera;
    QGroupBox *Frame1;
    QCheckBox *CHKFecha;
    EditFecha *TXTFechaMov;
    ComboMultiColumna *COMSucursal;
    ComboMultiColumna *COMCodigo[2];
    QLabel *Label9;
    QProgressBar *ProgressBar1;
    RangoInventario m_rango;
};
