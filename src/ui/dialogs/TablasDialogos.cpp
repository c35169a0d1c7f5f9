#include "TablasDialogos.h"

#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "Esquema.h"

namespace TablasDialogos {

void Registro()
{
    using Esquema::Columna;
    using Esquema::De;
    using Esquema::Nombres;
    using Esquema::Texto;
    using Esquema::Tipo;
    // The header columns that purchase orders share with orders.
    const auto cabecera = [](std::vector<Columna> propias) {
        return Esquema::Con(std::move(propias),
                            {Texto("RAZONSOC", 50), Texto("CODIGO", 2),
                             De("FECEMISION", Tipo::Fecha), De("FECRECEP", Tipo::Fecha),
                             De("ACTUALIZA", Tipo::Doble), De("BONIFICA1", Tipo::Doble),
                             De("BONIFICA2", Tipo::Doble), Texto("TRANSPORTE", 3),
                             Texto("REFERENCIA", 30), Texto("CONGELA", 1), Texto("ENTREGA", 60),
                             Texto("MONEDAINGR", 1), Texto("MONEDAEMIS", 1), Texto("FACTURA", 12),
                             Texto("CONGELACOT", 1), De("COTIZACION", Tipo::Doble),
                             Texto("USRANULACION", 8), De("FECANULACION", Tipo::Fecha)});
    };
    Esquema::Registro({
        ClsPdcabeza::Descripcion(),
        ClsPditems::Descripcion(),
        {QStringLiteral("OCCABEZA"),
         cabecera({Texto("PROVEEDOR", 7), Texto("NUMERO", 12), Texto("CONDCOMPRA", 3),
                   Texto("REMITO", 12), Texto("USRAPROB", 8), De("FECAPROB", Tipo::Fecha)}),
         {},
         {Nombres({"PROVEEDOR", "NUMERO"})}},
        // Filled outside the program: one row per frame and engine of a model.
        {QStringLiteral("GARANTIAS"),
         {Texto("MODELO", 20), Texto("CUADRO", 24), Texto("MOTOR", 24), Texto("GARANTIA", 20),
          De("FECHAVENTA", Tipo::Fecha), Texto("REMITO", 13), Texto("FACTURA", 13),
          Texto("DESPACHO", 12), Texto("DEALER", 30), De("FECHACOMPRA", Tipo::Fecha),
          Texto("NOMBRE", 50)},
         {},
         {Nombres({"MODELO"})}},
        {QStringLiteral("EMAILSPROV"),
         {Texto("PROVEEDOR", 7), Texto("TIPO", 2), Texto("EMAIL", 255)},
         Nombres({"PROVEEDOR", "TIPO"}),
         {}},
    });
}

} // namespace TablasDialogos
