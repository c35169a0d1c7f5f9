#pragma once

#include "LadoListado.h"
#include "VentanaListado.h"

#include <array>

class ComboMultiColumna;
class EditFecha;
class EditNumero;
class EditTexto;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QSpinBox;

// "Listados de Cuentas Corrientes de Clientes" or "... de Proveedores", by the side letter the
// menu leaves in ParametroFormulario ("C" customers, any other suppliers): the ranges, options
// and output of the current-account listings, then the listing of the kind chosen
// (LadoListado) on the output asked.
class FRMListadoCtaCte final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoCtaCte(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the window stands.
    PedidoCuentas Pedido() const;
    bool Clientes() const { return m_lado == PedidoCuentas::Lado::Cliente; }

    ListaOpciones *Tipo() const { return OPTTipo; }
    ListaOpciones *Condicion() const { return OPTCondicion; }
    ListaOpciones *Moneda() const { return OPTMoneda; }
    ListaOpciones *Forma() const { return OPTForma; }
    ListaOpciones *Tica() const { return OPTTica; }
    ComboMultiColumna *Orden() const { return OPTOrden; }
    ComboMultiColumna *Sucursal() const { return COMSucursal; }
    EditTexto *Campo(int n) const { return TXTCampo[std::size_t(n)]; }
    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    QSpinBox *Nivel() const { return SPNNivel; }
    QSpinBox *Lineas() const { return TXTLineas; }
    QCheckBox *NoListarAplicados() const { return CHKNoListarAplicados; }
    QCheckBox *Salto() const { return CHKSalto; }
    EditNumero *Cotizacion() const { return TXTCotizacion; }
    QGroupBox *Marco(int n) const { return Frame[std::size_t(n)]; }

private:
    void CambioTipo();
    void CambioForma();
    void CambioMoneda();
    void PoneCotizacion();
    QString Letra(const ListaOpciones *lista, const char *letras) const;

    PedidoCuentas::Lado m_lado;
    ListaOpciones *OPTTipo;
    ListaOpciones *OPTCondicion;
    ListaOpciones *OPTMoneda;
    ListaOpciones *OPTForma;
    ListaOpciones *OPTTica;
    ComboMultiColumna *OPTOrden;
    ComboMultiColumna *COMSucursal;
    std::array<EditTexto *, 8> TXTCampo;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QSpinBox *SPNNivel;
    QSpinBox *TXTLineas;
    QCheckBox *CHKNoListarAplicados;
    QCheckBox *CHKSalto;
    EditNumero *TXTCotizacion;
    std::array<QGroupBox *, 11> Frame{};
    QStringList m_ordenes;
};
