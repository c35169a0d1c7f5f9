#pragma once

#include "ComprobantePendiente.h"
#include "ModificacionesServicioWeb.h"
#include "PosteoDocumento.h"
#include "SesionRecepcionOrden.h"

#include <QString>

// The posting of an import order's reception, in the one real transaction of the posting
// frame: first the order's reception mark (written only while the order is still approved and
// unreceived, so that of two workstations receiving one order the second writes nothing), then
// the goods voucher with its items, the order's and the purchase orders' received quantities,
// the articles' import data, stock, costs and the dispatch row, the serial numbers, the audit
// row and, last, what installation GISP's service is told. All of it or nothing.
namespace RecepcionImportacion {

// Unit prices of a row: local, foreign and in the order's currency.
struct Precios
{
    double local = 0;
    double extranjero = 0;
    double orden = 0;
};
Precios CalculoPrecios(const Cabecera &c, const Fila &f);

// The writers, in their order, inside the caller's transaction. False at the first failure,
// told.
bool MarcoOrden(const SesionRecepcionOrden &s, const QString &titulo);
bool GraboRecepcion(const SesionRecepcionOrden &s, const QString &titulo);
bool ActualizoItemsOrden(const SesionRecepcionOrden &s, const Fila &f);
// The row's quantities onto the purchase-order lines it came from: those of its named order, or
// of every order of its supplier when it names none, pending lines only, spread in order and
// item order, each line taking what it still lacks; the last line of a named order takes what
// is left, so that the whole row is received on its order whatever its packages.
bool ActOrdenCompra(const SesionRecepcionOrden &s, const Fila &f, const QString &titulo);

Modificaciones::ItemsServicioWeb ItemsServicio(const SesionRecepcionOrden &s);

// The pending row that keeps the reception from its number to its posting.
ComprobantePendiente::Datos Pendiente(const SesionRecepcionOrden &s, const QString &estado);
PosteoDocumento::Posteo PosteoDe(const SesionRecepcionOrden &s, const QString &titulo);
// The posting through the frame. One refused because the order was received elsewhere or lost
// its approval gives its pending row up (the number stays used): it could never be posted.
PosteoDocumento::Fin Registro(const SesionRecepcionOrden &s, ComprobantePendiente *pendiente,
                              const QString &titulo);
// The receptions whose workstation left them numbered and not posted, posted as they were
// left; how many were posted.
int ReanudoPendientes(const QString &titulo);

} // namespace RecepcionImportacion
