#pragma once

#include "ListadoReqRecibidos.h"
#include "VentanaListado.h"

#include <array>

class ComboMultiColumna;
class QLineEdit;

// "Listado de Requerimientos Recibidos": the ranges of departments, requisition numbers and
// sectors whose received items are listed (ListadoReqRecibidos), through the output options and
// the listing output.
class FRMListadoReqRecibidos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoReqRecibidos(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand; a blank upper number becomes "zzzzzzzz" in its field.
    ListadoReqRecibidos::Pedido Pedido();

private:
    ComboMultiColumna *COMDesdeDep;
    ComboMultiColumna *COMHastaDep;
    std::array<QLineEdit *, 2> TXTCampo{};
    ComboMultiColumna *COMDesdeSector;
    ComboMultiColumna *COMHastaSector;
};
