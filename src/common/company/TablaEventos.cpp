/*
 * Builds the table of audited events from a fixed list of codes and texts. CargoEventos empties
 * the shared array, copies the list into its first slots and calls OrdenoEventos, which moves the
 * unused slots to the front. Until that has run, every entry is blank. A slot's index depends on
 * how many events are listed, so an event is identified by its code and not by its position.
 */
#include "TablaEventos.h"

#include <algorithm>

namespace ConstantesInicio {

// Larger than the list: 83 of the 101 slots are filled, leaving 18 blank. After the sort the
// blanks take indexes 0 to 17, "0010101" stands at 18 and "7010405" at 100.
std::array<Evento, kEventos> TablaEventos;

void CargoEventos()
{
    // The size is written by hand and must change with the list. Too many rows do not compile, but
    // too few do, and leave null pointers at the end that load as further blank entries. The list
    // may not outgrow kEventos, because the copy below does not check the index. Codes keep seven
    // digits, leading zeros included, since they are compared as text and only equal widths make
    // that order match the numeric one.
    static const std::array<std::pair<const char *, const char *>, 83> eventos{{
        {"0010101", "Login de Usuario"},
        {"0010102", "Logout de Usuario"},
        {"0010103", "Cambio de Contraseña"},
        {"0010104", "Inhabilitación de Usuario"},
        {"0010105", "Nuevo Login de Usuario"},
        {"0010106", "Cerrar Sesión de Usuario"},
        {"2010101", "Renumerar Artículo"},
        {"2010102", "Eliminación Incondicional de Artículo"},
        {"2010105", "Actualización de Precios"},
        {"2010109", "Recálculo del P.P.P."},
        {"2020105", "Depuración Despachos"},
        {"2030101", "Renumerar Número de Serie"},
        {"2030105", "Depuración Números de Serie"},
        {"2040105", "Recepcionar Transferencia de Stock"},
        {"2040109", "Generar Transferencia de Stock"},
        {"2040113", "Depuración Movimientos de Stock"},
        {"2050101", "Nueva Orden de Compra"},
        {"2050102", "Modificar Orden de Compra"},
        {"2050103", "Eliminar Orden de Compra"},
        {"2050105", "Anular Orden de Compra"},
        {"2050109", "Desanular Orden de Compra"},
        {"2050110", "Aprobar Orden de Compra"},
        {"2050111", "Desaprobar Orden de Compra"},
        {"2050113", "Dar por Cumplida Orden de Compra"},
        {"2050201", "Depuración Orden de Compra"},
        {"2060101", "Recepcionar Orden de Compra"},
        {"2060102", "Recepcionar Mercaderia"},
        {"2070301", "Nuevo Requerimiento"},
        {"2070303", "Rechazar Requerimiento"},
        {"2070305", "Depuración Requerimientos"},
        {"2090105", "Depuración Ordenes de Produccion"},
        {"2120105", "Depuración Toma de Inventario"},
        {"3020101", "Renumerar Cliente"},
        {"3020105", "Actualización Monto de Crédito"},
        {"3030105", "Actualización Importes Servicios"},
        {"3030109", "Depuración Servicios"},
        {"3040105", "Eliminar Comprobante Cliente"},
        {"3040109", "Anular Comprobante Cliente"},
        {"3040111", "Continuar con Crédito Excedido en Mov.Clientes"},
        {"3040205", "Depuración Cuenta Corriente Clientes"},
        {"3040301", "NC/ND Saldos Impagos Clientes"},
        {"3080105", "Depuración Estadisticas"},
        {"4010105", "Continuar con Crédito Excedido en Facturación"},
        {"4010109", "Continuar con Faltante de Stock en Facturación"},
        {"4010113", "Continuar con Descuento Excedido en Facturación"},
        {"4010116", "Cancelar Comprobante en Facturación"},
        {"4010117", "Continuar con Precio por debajo del P.P.P. en Facturación"},
        {"4010118", "Continuar con Precio por debajo del Pr.Ult.Cpra. en Facturación"},
        {"4050101", "Nuevo Pedido"},
        {"4050102", "Modificar Pedido"},
        {"4050103", "Eliminar Pedido"},
        {"4050104", "Cambio de Estado del Pedido"},
        {"4050105", "Anular Pedido"},
        {"4050109", "Desanular Pedido"},
        {"4050113", "Dar por Cumplido Pedido"},
        {"4050117", "Continuar con Crédito Excedido en Pedidos"},
        {"4050121", "Continuar con Faltante de Stock en Pedidos"},
        {"4050201", "Depuración Pedidos"},
        {"4060105", "Anular Remito"},
        {"4060201", "Depuración Remitos"},
        {"5010101", "Renumerar Proveedor"},
        {"5020103", "Nuevo Comprobante de Proveedor para Aprobar"},
        {"5020105", "Eliminar Comprobante Proveedor"},
        {"5020109", "Anular Comprobante Proveedor"},
        {"5020113", "Aprobar Comprobante Proveedor"},
        {"5020117", "Desaprobar Comprobante Proveedor"},
        {"5020205", "Depuración Cuenta Corriente Proveedores"},
        {"5020301", "NC/ND Saldos Impagos Proveedores"},
        {"5030105", "Aprobar Orden de Pago Transitoria"},
        {"5030109", "Desaprobar Orden de Pago Transitoria"},
        {"5120105", "Depuración Retenciones"},
        {"6010101", "Renumerar Cuenta de Fondos"},
        {"6030105", "Eliminación Múltiple de Movimientos de Fondos"},
        {"6030109", "Ingreso de Movimiento Fuera del Rango de Fechas"},
        {"6030113", "Modificación de Movimiento de Fondos de Distinto Origen"},
        {"6040109", "Ingreso de Fondo Fijo Fuera del Rango de Fechas"},
        {"6080105", "Depurar Movimiento de Fondos"},
        {"6080109", "Generar Asiento Contable de Fondos"},
        {"6090105", "Depurar Extractos"},
        {"6110105", "Depurar Valores"},
        {"7010105", "Aprobar Orden de Importación"},
        {"7010109", "Desaprobar Orden de Importación"},
        {"7010405", "Depuración Ordenes de Importación"},
    }};
    // Needed when the table is loaded again: the previous sort left events up to index 100, while
    // the copy rewrites only 0 to 82. Without the clearing, slots 83 to 100 would keep the last 18
    // events, "5020117" to "7010405", and each would appear twice.
    TablaEventos.fill({});
    // The texts carry accents and are decoded as UTF-8; reading them as Latin-1 would garble words
    // such as "Contraseña".
    for (std::size_t i = 0; i < eventos.size(); ++i)
        TablaEventos[i] = {QString::fromUtf8(eventos[i].first),
                           QString::fromUtf8(eventos[i].second)};
    // The list is already ascending, so what the sort changes here is the place of the blank
    // slots: an empty code compares lower than any other.
    OrdenoEventos();
}

void OrdenoEventos()
{
    // A stable sort by code: the exchange sort the table was always ordered by gives the same
    // order, equal codes never trading places.
    std::stable_sort(TablaEventos.begin(), TablaEventos.end(),
                     [](const Evento &a, const Evento &b) { return a.Codigo < b.Codigo; });
}

} // namespace ConstantesInicio
