#pragma once

#include "ListadoOrdenesImportacion.h"
#include "VentanaListado.h"

#include <array>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QCheckBox;
class QLineEdit;
class QSpinBox;

// "Listados Ordenes de Importación": the ranges of number, issue and due dates, supplier,
// customs agent, state and bank, the reception condition, the ordering, the level and the
// sections of the import order listing (ListadoOrdenesImportacion), through the output options
// and the listing output.
class FRMListadosOrdenes final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosOrdenes(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand.
    ListadoOrdenesImportacion::Pedido Pedido() const;

private:
    std::array<QLineEdit *, 2> TXTNumero{};
    std::array<EditFecha *, 2> TXTDesdeFecha{};
    std::array<EditFecha *, 2> TXTHastaFecha{};
    std::array<QLineEdit *, 4> TXTCampo{};
    std::array<ComboMultiColumna *, 4> COMCodigo{};
    ListaOpciones *OPTOpciones;
    ComboMultiColumna *COMOrden;
    QSpinBox *SPNNivel;
    QCheckBox *CHKListarContenedores;
    QCheckBox *CHKListarArticulos;
    QCheckBox *CHKListarGastos;
    QCheckBox *CHKResumenGastos;
    ListaOpciones *OPTCantidades;
};
