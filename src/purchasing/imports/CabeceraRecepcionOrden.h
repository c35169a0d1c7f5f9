#pragma once

#include "ConfirmacionRecepcionOrden.h"
#include "SesionRecepcionOrden.h"

#include <QString>

#include <optional>

// The header of an import order's reception apart from its window: the order read into it,
// the checks of "Co&ntinuar" and those of the move to the items tab, each refusal told with the
// control the user goes to.
namespace RecepcionImportacion {

// What the order says beyond the header: its reception mark and its approval, and whether the
// historic was typed (where a failed read sends the user).
struct OrdenLeida
{
    QString comprobanteRecepcion;
    QDate fechaRecepcion;
    QString aprobada;
};

// The order of the header's key (zero-padded here) read into the header: its dispatch, customs
// office, shipment, legend "Importacion " + order/sequence/historic, account, cost centre,
// business area, dispatch date, origin, rates (the working rate its COTIZ2), carrier and
// supplier. False (told) for a blank key part or a missing order.
std::optional<OrdenLeida> LeoOrdenImportacion(Cabecera &c);

// "Co&ntinuar": the order, its reception mark and approval, the movement code (kept in the
// header), the accounting date against the stock date control, both rates and the branch.
std::optional<FocoRecepcion> ControloCampos(Cabecera &c, const QString &codigoMovimiento);

// The account: blank passes; else it must exist and be postable. Whether it needs a cost
// centre and a business area.
struct NecesidadesCuenta
{
    bool centro = false;
    bool area = false;
};
std::optional<NecesidadesCuenta> ControloCuenta(Cabecera &c);

// The move to the items tab: account, cost centre and business area when the account needs
// them, the dispatch number, customs office, origin and the working rate.
std::optional<FocoRecepcion> ControloDatos(Cabecera &c);

} // namespace RecepcionImportacion
