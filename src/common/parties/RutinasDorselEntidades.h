#pragma once

#include <QString>

class ClsArticulo;
class ClsClientes;
class ClsProveedo;

// The code a user types for an article, a customer or a supplier, resolved into that entity's
// record.
namespace RutinasDorsel {

// A blank code finds nothing. Otherwise the entity's alternate codes are tried first (a
// customer's gross-income number, tax number or code in another system), then the code
// completed to the entity's level structure is read (with the not-found warning when asked).
// Found, the record holds the row and the code becomes the entity's own number; a code longer
// than the structure allows is reported and finds nothing.
bool BuscoCodigoEntidad(ClsArticulo &articulo, QString &codigo, bool mensaje);
bool BuscoCodigoEntidad(ClsClientes &cliente, QString &codigo, bool mensaje);
bool BuscoCodigoEntidad(ClsProveedo &proveedor, QString &codigo, bool mensaje);

} // namespace RutinasDorsel
