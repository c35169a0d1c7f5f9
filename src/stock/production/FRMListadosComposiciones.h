#pragma once

#include "DeclaracionControles.h"
#include "ImpresionComposiciones.h"
#include "VentanaListado.h"

#include <array>

// "Listados de Composiciones": the kind of listing with the options each kind takes, the
// products, the quantity to produce, the exit deposits and the valuation of the composition
// listings (ImpresionComposiciones), through the output options and the listing output; a
// production sheet can write the order it describes (OrdenDeListado).
class FRMListadosComposiciones final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosComposiciones(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand.
    ImpresionComposiciones::Pedido Pedido() const;

protected:
    // A double click puts back the last product or quantity listed, or today's date, and moves
    // on.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    ListadoComposiciones::Tipo tipo() const;
    // Every field and option back to its start, and enabled as the kind takes it.
    void CambioTipo();
    QStringList depositos() const;
    // The run's checks in their order; false, with the focus where it fails, stops it.
    bool Controlo();
    QString valorizacion() const;
    // Entering the quantity of a production sheet: a product of sizes has them typed on the
    // size sheet, whose total the quantity takes.
    void PidoTalles();

    ListaOpciones *OPTTipo;
    std::array<QLineEdit *, 3> TXTCampo{};
    EditNumero *TXTCantidad;
    ListaOpciones *OPTControlStock;
    QCheckBox *CHKSalto, *CHKListaExcepcion, *CHKSustitutos, *CHKItemInv, *CHKExplosion;
    QSpinBox *SPNNivel;
    ListaDeSeleccion *LSTDepositos;
    ComboMultiColumna *COMValorizacion;
    EditFecha *TXTHastaFecha;
    QCheckBox *CHKRevalorizar;
    QCheckBox *CHKGeneraOrden;
    QCheckBox *CHKAprobar;
    QLineEdit *TXTNumero;
    EditFecha *TXTFechaTerminacion;
    QLineEdit *TXTTexto;
    std::array<QGroupBox *, 8> FRAMarco{};
    // The approval is barred to the user.
    bool m_sinAprobar = false;
    double m_indiceCierre = 0;
    QString m_ultimoProducto;
    double m_ultimaCantidad = 0;
    std::array<double, 15> m_talles{};
    bool m_pidiendoTalles = false;
};
