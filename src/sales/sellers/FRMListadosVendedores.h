#pragma once

#include "ListadoVendedores.h"
#include "VentanaListado.h"

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QSpinBox;

// "Listados de Vendedores": the seller master and the commissions on sales or collections of a
// range of sellers and a period, through the output options and the listing output
// (ListadoVendedores). A user bound to a seller lists only that seller.
class FRMListadosVendedores final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosVendedores(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the options stand.
    ListadoVendedores::Pedido Pedido() const;

    ComboMultiColumna *DesdeVendedor() const { return COMDesdeVendedor; }
    ComboMultiColumna *HastaVendedor() const { return COMHastaVendedor; }
    QGroupBox *MarcoVendedor() const { return FRAVendedor; }
    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    ListaOpciones *Tipo() const { return OPTTipo; }
    ListaOpciones *Moneda() const { return OPTMoneda; }
    QSpinBox *Nivel() const { return SPNNivel; }
    QCheckBox *Salto() const { return CHKSalto; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CambioTipo();

    QGroupBox *FRAVendedor;
    ComboMultiColumna *COMDesdeVendedor;
    ComboMultiColumna *COMHastaVendedor;
    QGroupBox *FRAFecha;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    ListaOpciones *OPTTipo;
    QGroupBox *FRAMoneda;
    ListaOpciones *OPTMoneda;
    ListaOpciones *OPTOrden;
    QCheckBox *CHKSalto;
    QGroupBox *FRANivel;
    QSpinBox *SPNNivel;
};
