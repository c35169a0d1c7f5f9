/*
 * Gives the schema the columns of five tables, three described by their own classes and two
 * spelled out here. Registro hands over `describo` as a function pointer, and the descriptions are
 * built when the schema calls it.
 */
#include "TablasDialogos.h"

#include "ClsOccabeza.h"
#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "Esquema.h"

namespace TablasDialogos {

namespace {

void describo()
{
    using Esquema::De;
    using Esquema::Nombres;
    using Esquema::Texto;
    using Esquema::Tipo;
    Esquema::Registro({
        ClsPdcabeza::Descripcion(),
        ClsPditems::Descripcion(),
        ClsOccabeza::Descripcion(),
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

} // namespace

void Registro()
{
    // Only the function's address is passed, so no table is described at this point.
    Esquema::RegistroDiferido(&describo);
}

} // namespace TablasDialogos
