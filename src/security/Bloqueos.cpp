/*
 * Keeps the catalogue of operations that can be locked per user, shows them as nodes in the
 * options tree and reads which ones a user has locked. TablaBloqueos ties a two-letter form code
 * to a menu option and to a fixed entry number, and that number indexes the arrays of lock
 * strings. CargaOpciones has to run first, and the menu nodes must already be in the tree, because
 * the lock nodes are hung under them. The initial strings are then sized from the tree, the user's
 * rows of TABLAS replace them, and VerificoInhabilitacion tests one position of such a string.
 */
#include "Bloqueos.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "Permisos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// The forms with locks in entry order: form code and option code; entry 10 is not used.
struct EntradaFija
{
    // Empty in an entry without a form; IndiceDe refuses to search for an empty code, so such an
    // entry is not found by form.
    const char *forma;
    // The digits of the menu option. With "M" in front they make the key of the menu node, with
    // "B" the start of the keys of its locks.
    const char *opcion;
};
// The position in this array is the entry number, so it is part of the data: AR is 0, CL is 15, IF
// is 24. Inserting or removing a row in the middle would shift the numbers in kSoloArgentina and
// the index of the lock strings. That is why LA stands at 38, far from AR, although its option
// also begins with 201.
constexpr EntradaFija kEntradas[kEntradasBloqueo] = {
    {"AR", "20101"}, {"LP", "20105"}, {"DS", "20201"}, {"NS", "20301"}, {"ST", "20401"},
    {"OC", "20501"}, {"IR", "206"},   {"PA", "20701"}, {"AP", "20702"}, {"RQ", "20703"},
    {"", ""},        {"CO", "20801"}, {"PD", "20901"}, {"TI", "21201"}, {"VE", "30101"},
    {"CL", "30201"}, {"SE", "30301"}, {"CC", "304"},   {"RC", "307"},   {"FC", "401"},
    {"FM", "402"},   {"PE", "40501"}, {"RE", "40601"}, {"PS", "40701"}, {"IF", "409"},
    {"PR", "50101"}, {"CP", "502"},   {"OP", "503"},   {"RT", "51201"}, {"CF", "601"},
    {"MF", "603"},   {"FF", "604"},   {"LF", "605"},   {"CI", "608"},   {"EX", "609"},
    {"VA", "611"},   {"XF", "610"},   {"DG", "901"},   {"LA", "20102"}, {"TA", "903"},
    {"TP", "904"},   {"TC", "905"},   {"TM", "906"},   {"TT", "907"},   {"TN", "908"},
    {"TF", "909"},   {"TO", "911"},   {"PF", "31903"}, {"AC", "211"},   {"DA", "20107"},
    {"OI", "701"},   {"TV", "912"},   {"TG", "913"},   {"VM", "21001"}, {"RP", "917"},
    {"CQ", "916"},
};

// The entries that only Argentina has: the fiscal-printer closing and the credit invoices.
constexpr int kSoloArgentina[] = {24, 47};

// One lock node: form code, operation number, caption and, when it depends on the
// installation, the installation code that it needs (or, when `distinta`, that it must not be).
struct NodoBloqueo
{
    // Must be a code of kEntradas; for any other the option lookup gives an empty text and the
    // node is left out of the tree.
    const char *forma;
    // Goes into the node's key as two digits, so it has to stay between 0 and 99. Within a form it
    // may appear twice only when the installation conditions exclude each other: OC 3 is "Estado"
    // under one code and "Código de Movimiento" under all others, which keeps the key unique in a
    // given tree.
    int operacion;
    // Held as UTF-8 because of the accents, and converted with fromUtf8, unlike the plain ASCII
    // codes.
    const char *texto;
    // Null means that the node belongs to every installation.
    const char *instalacion = nullptr;
    // Has an effect only when an installation code is given.
    bool distinta = false;
};

// Forms one after another in the order the tree shows them; within a form, in the order of
// its nodes, which is not always the numeric one.
constexpr NodoBloqueo kNodos[] = {
    {"AR", 0, "Nuevo"},
    {"AR", 1, "Eliminar"},
    {"AR", 15, "Eliminación Incondicional"},
    {"AR", 2, "Modificar"},
    {"AR", 11, "Renumerar"},
    {"AR", 16, "Asignar Despacho/Partida"},
    {"AR", 3, "Descuento"},
    {"AR", 4, "Stock"},
    {"AR", 5, "Margen"},
    {"AR", 6, "Precio de Reposicion"},
    {"AR", 7, "Listas de Precios"},
    {"AR", 12, "Ver Listas de Precios"},
    {"AR", 8, "Ultima Compra"},
    {"AR", 9, "P.P.P."},
    {"AR", 10, "Datos Producción"},
    {"AR", 13, "Ver Datos Ultima Compra, Precio Reposición y Standard"},
    {"AR", 14, "Ver Datos P.P.P."},
    {"LA", 0, "Listado Maestro"},
    {"LA", 1, "Listas de Precios"},
    {"LA", 2, "Stock Valorizado"},
    {"LA", 3, "Stock Bajo Minimo"},
    {"LA", 4, "Aticulos No Vendidos"},
    {"LA", 5, "Etiquetas"},
    {"LA", 6, "Campos Auxiliares"},
    {"LA", 7, "Stock Hasta Fecha"},
    {"LP", 0, "Nuevo"},
    {"LP", 1, "Eliminar"},
    {"LP", 2, "Modificar"},
    {"LP", 3, "Eliminar por Lista"},
    {"LP", 4, "Eliminar por Cliente"},
    {"LP", 5, "Eliminar por Artículo"},
    {"DA", 0, "Nuevo"},
    {"DA", 1, "Eliminar"},
    {"DA", 2, "Modificar"},
    {"DA", 3, "Eliminar por Cliente/Proveedor"},
    {"DA", 4, "Eliminar por Artículo"},
    {"DS", 0, "Nuevo"},
    {"DS", 1, "Eliminar"},
    {"DS", 2, "Modificar"},
    {"NS", 0, "Nuevo"},
    {"NS", 1, "Eliminar"},
    {"NS", 2, "Modificar"},
    {"NS", 5, "Renumerar"},
    {"NS", 3, "Entrada"},
    {"NS", 4, "Salida"},
    {"ST", 0, "Nuevo"},
    {"ST", 1, "Eliminar"},
    {"ST", 2, "Modificar"},
    {"ST", 11, "Anular"},
    {"ST", 9, "Recepcionar Transferencia"},
    {"ST", 10, "Reimprimir"},
    {"ST", 3, "Emitir Vales de Movimientos"},
    {"ST", 4, "Emitir Vales de Producción"},
    {"ST", 5, "Emitir Ajustes de Inventario"},
    {"ST", 6, "Emitir Remitos"},
    {"ST", 7, "Emitir Facturas Proveedor"},
    {"ST", 8, "Salida con Stock Negativo"},
    {"ST", 12, "Cotización"},
    {"ST", 13, "Presentación"},
    {"ST", 14, "Valorización"},
    {"ST", 15, "Precio"},
    {"ST", 16, "Control de Fechas"},
    {"ST", 17, "Número Sugerido"},
    {"ST", 18, "Modificar Origen Producción"},
    {"ST", 19, "Nuevo Según Archivo Excel o Texto"},
    {"OC", 0, "Nuevo"},
    {"OC", 1, "Eliminar"},
    {"OC", 2, "Modificar"},
    {"OC", 24, "Reimprimir"},
    {"OC", 22, "Anular"},
    {"OC", 26, "Aprobar"},
    {"OC", 23, "Número Sugerido"},
    {"OC", 3, "Código de Movimiento", "ZALK", true},
    {"OC", 4, "Condición de Compra", "ZALK", true},
    {"OC", 5, "Fecha de Emisión", "ZALK", true},
    {"OC", 6, "Fecha de Recepción", "ZALK", true},
    {"OC", 7, "Transporte", "ZALK", true},
    {"OC", 8, "Lugar de Entrega", "ZALK", true},
    {"OC", 9, "Congela Precio", "ZALK", true},
    {"OC", 10, "Moneda de Impresión", "ZALK", true},
    {"OC", 11, "% Actualización", "ZALK", true},
    {"OC", 12, "Bonificaciones", "ZALK", true},
    {"OC", 13, "Número de Referencia", "ZALK", true},
    {"OC", 14, "Descuento", "ZALK", true},
    {"OC", 15, "Precio de Compra", "ZALK", true},
    {"OC", 16, "Depósito Entrada", "ZALK", true},
    {"OC", 17, "Cantidad Pedida", "ZALK", true},
    {"OC", 18, "Cantidad Recibida", "ZALK", true},
    {"OC", 19, "Item Cumplido", "ZALK", true},
    {"OC", 20, "Congela Cotización", "ZALK", true},
    {"OC", 21, "Cotización", "ZALK", true},
    {"OC", 25, "Modificar Origen Gestión Compras", "ZALK", true},
    {"OC", 3, "Estado", "ZALK"},
    {"OC", 4, "Cantidad", "ZALK"},
    {"OC", 5, "Precio", "ZALK"},
    {"OC", 6, "Importe", "ZALK"},
    {"OC", 7, "Saldo", "ZALK"},
    {"IR", 0, "Condición de Compra"},
    {"IR", 1, "% Actualización"},
    {"IR", 2, "Bonificaciones"},
    {"IR", 3, "Descuento"},
    {"IR", 4, "Precio de Compra"},
    {"IR", 5, "Generar Cuenta Corriente"},
    {"IR", 6, "Cotización"},
    {"IR", 7, "Recibir mas de lo Pedido"},
    {"IR", 8, "Dar por Cumplido el Pedido"},
    {"IR", 9, "Número Sugerido"},
    {"IR", 10, "Fecha de Contabilización"},
    {"IR", 11, "Fecha de Vencimiento"},
    {"IR", 12, "Recibir Factura"},
    {"IR", 13, "Preguntar Carga Automática"},
    {"IR", 14, "Sugerir Cantidad Recibida del Pedido"},
    {"IR", 16, "Recepcionar Ordenes de Compra No Aprobadas"},
    {"IR", 15, "Permitir ingresar Remitos Duplicados", "QELM"},
    {"PA", 0, "Nuevo"},
    {"PA", 1, "Eliminar"},
    {"PA", 2, "Modificar"},
    {"AP", 0, "Nuevo"},
    {"AP", 1, "Eliminar"},
    {"AP", 2, "Modificar"},
    {"RQ", 0, "Nuevo"},
    {"RQ", 1, "Eliminar"},
    {"RQ", 2, "Modificar"},
    {"RQ", 6, "Rechazar"},
    {"RQ", 5, "Reimprimir"},
    {"RQ", 3, "Fecha de Emisión"},
    {"RQ", 4, "Presentación"},
    {"CO", 0, "Nuevo"},
    {"CO", 1, "Eliminar"},
    {"CO", 2, "Modificar"},
    {"PD", 0, "Nuevo"},
    {"PD", 1, "Eliminar"},
    {"PD", 2, "Modificar"},
    {"PD", 3, "Aprobar"},
    {"VM", 0, "Agregar Items"},
    {"VM", 1, "Continuar con Stock Negativo"},
    {"AC", 0, "Actualización de Materia Prima"},
    {"AC", 1, "Cierre Orden de Producción"},
    {"AC", 2, "Actualización y Cierre"},
    {"AC", 3, "Número Sugerido"},
    {"AC", 4, "Continuar con Stock Negativo"},
    {"TI", 0, "Nuevo"},
    {"TI", 1, "Eliminar"},
    {"TI", 2, "Modificar"},
    {"VE", 0, "Nuevo"},
    {"VE", 1, "Eliminar"},
    {"VE", 2, "Modificar"},
    {"VE", 3, "Máximo Descuento"},
    {"VE", 4, "Modifica Precios"},
    {"VE", 5, "Datos Ventas"},
    {"VE", 6, "Datos Compras"},
    {"CL", 0, "Nuevo"},
    {"CL", 1, "Eliminar"},
    {"CL", 2, "Modificar"},
    {"CL", 9, "Renumerar"},
    {"CL", 3, "Bonificación"},
    {"CL", 4, "Lista de Precios"},
    {"CL", 5, "Fecha Inhabilitación"},
    {"CL", 6, "Condición de Venta"},
    {"CL", 7, "Crédito"},
    {"CL", 8, "Enviar Mail"},
    {"CL", 10, "Categoria del Cliente"},
    {"CL", 11, "Clave Personal"},
    {"CL", 12, "Ver Clave Personal"},
    {"CL", 13, "Datos de Exportación"},
    {"SE", 0, "Nuevo"},
    {"SE", 1, "Eliminar"},
    {"SE", 2, "Modificar"},
    {"SE", 3, "Fechas"},
    {"SE", 4, "Opciones"},
    {"SE", 5, "Items a Facturar"},
    {"CC", 0, "Nuevo"},
    {"CC", 1, "Eliminar"},
    {"CC", 2, "Modificar"},
    {"CC", 3, "Reaplicación"},
    {"CC", 4, "Renumerar"},
    {"CC", 11, "Anular"},
    {"CC", 5, "Emitir Facturas"},
    {"CC", 6, "Emitir Notas de Crédito"},
    {"CC", 7, "Emitir Notas de Débito"},
    {"CC", 8, "Emitir Recibos"},
    {"CC", 9, "Emitir Documentos"},
    {"CC", 10, "Emitir Tiques"},
    {"CC", 13, "Emitir Facturas de Crédito"},
    {"CC", 14, "Emitir Recibo Factura de Crédito"},
    {"CC", 12, "Continuar/Aprobar Crédito Excedido"},
    {"CC", 15, "Cotización"},
    {"CC", 16, "Control de Fechas"},
    {"RC", 0, "Fecha de Emisión"},
    {"RC", 1, "Número Sugerido"},
    {"RC", 2, "Ingresar Anticipos"},
    {"RC", 3, "Cotización"},
    {"RC", 4, "Generar Nota de Crédito"},
    {"RC", 5, "Cobrador"},
    {"RC", 6, "Solicitar Confirmación Dif.Cambio"},
    {"RC", 7, "No Cancelar Anticipos"},
    {"PF", 0, "Anular"},
    {"PF", 1, "Reimprimir"},
    {"PF", 2, "Depurar"},
    {"FC", 0, "Condición de Venta"},
    {"FC", 1, "% Actualización"},
    {"FC", 2, "Bonificaciones"},
    {"FC", 3, "Lista de Precios"},
    {"FC", 4, "Descuento"},
    {"FC", 5, "Precio de Venta"},
    {"FC", 6, "Continuar con Stock Negativo"},
    {"FC", 7, "Continuar/Aprobar Crédito Excedido"},
    {"FC", 8, "Emitir Facturas"},
    {"FC", 9, "Facturar Pedidos"},
    {"FC", 10, "Facturar Remitos"},
    {"FC", 11, "Emitir Notas de Crédito"},
    {"FC", 12, "Emitir Notas de Débito"},
    {"FC", 13, "Emitir Remitos"},
    {"FC", 14, "Remitir Pedidos"},
    {"FC", 15, "Devolución de Remitos"},
    {"FC", 16, "Cotización"},
    {"FC", 17, "Emitir Tiques"},
    {"FC", 18, "Remitir mas de lo Pedido"},
    {"FC", 19, "Facturar mas de lo Pedido"},
    {"FC", 20, "Dar por Cumplido el Pedido"},
    {"FC", 21, "Fecha de Emisión"},
    {"FC", 22, "Fecha de Vencimiento"},
    {"FC", 23, "Facturar con Precio Cero"},
    {"FC", 24, "Vendedor"},
    {"FC", 26, "Tipo de Operación"},
    {"FC", 27, "Presentación"},
    {"FC", 28, "Depósito"},
    {"FC", 29, "Preguntar Carga Automática"},
    {"FC", 30, "Sugerir Cantidad Recibida del Pedido"},
    {"FC", 31, "Aprobar Descuento Excedido"},
    {"FC", 32, "Cancelar Comprobante"},
    {"FC", 33, "Modificar Items"},
    {"FC", 34, "Eliminar Items"},
    {"FC", 35, "Facturar con Precio por debajo del P.P.P."},
    {"FC", 36, "Facturar con Precio por debajo del Pr.Ult.Cpra."},
    {"FC", 37, "Modificar Descripción del Artículo"},
    {"FM", 0, "Condición de Venta"},
    {"FM", 1, "Bonificaciones"},
    {"FM", 2, "Lista de Precios"},
    {"FM", 3, "Descuento"},
    {"FM", 4, "Precio de Venta"},
    {"FM", 5, "Facturar con Stock Negativo"},
    {"FM", 6, "Continuar/Aprobar Crédito Excedido"},
    {"FM", 7, "Emitir Notas de Crédito"},
    {"FM", 16, "Emitir Notas de Débito"},
    {"FM", 8, "Fecha de Emisión"},
    {"FM", 9, "Facturar con Precio Cero"},
    {"FM", 10, "Vendedor"},
    {"FM", 11, "Código"},
    {"FM", 12, "Aplicación"},
    {"FM", 13, "Tipo de Operación"},
    {"FM", 14, "Presentación"},
    {"FM", 15, "Depósito"},
    {"FM", 17, "Aprobar Descuento Excedido"},
    {"FM", 18, "Cancelar Comprobante"},
    {"FM", 19, "Modificar Items"},
    {"FM", 20, "Eliminar Items"},
    {"FM", 21, "Facturar con Precio por debajo del P.P.P."},
    {"FM", 22, "Facturar con Precio por debajo del Pr.Ult.Cpra."},
    {"FM", 23, "Modificar Descripción del Artículo"},
    {"FM", 24, "Ingresar Importe Nota de Crédito"},
    {"PE", 0, "Nuevo"},
    {"PE", 1, "Eliminar"},
    {"PE", 2, "Modificar"},
    {"PE", 31, "Reimprimir"},
    {"PE", 28, "Anular"},
    {"PE", 29, "Número Sugerido"},
    {"PE", 3, "Código de Movimiento"},
    {"PE", 4, "Condición de Venta"},
    {"PE", 5, "Fecha de Emisión"},
    {"PE", 6, "Fecha de Entrega"},
    {"PE", 7, "Vendedor"},
    {"PE", 8, "Estado"},
    {"PE", 9, "Transporte"},
    {"PE", 10, "Lugar de Entrega"},
    {"PE", 11, "Congela Precio"},
    {"PE", 12, "Moneda de Impresión"},
    {"PE", 13, "% Actualización"},
    {"PE", 14, "Bonificaciones"},
    {"PE", 15, "Número de Referencia"},
    {"PE", 16, "Lista de Precios"},
    {"PE", 17, "Descuento"},
    {"PE", 18, "Precio de Venta"},
    {"PE", 19, "Depósito Salida"},
    {"PE", 20, "Cantidad Pedida"},
    {"PE", 21, "Cantidad A Facturar"},
    {"PE", 23, "Continuar/Aprobar Crédito Excedido"},
    {"PE", 24, "Item Cumplido"},
    {"PE", 25, "Congela Cotización"},
    {"PE", 26, "Cotización"},
    {"PE", 27, "Cantidad A Remitir"},
    {"PE", 30, "Cantidad Remitida"},
    {"PE", 33, "Nuevo Según Archivo Excel o Texto"},
    {"RE", 0, "Nuevo"},
    {"RE", 1, "Eliminar"},
    {"RE", 2, "Modificar"},
    {"RE", 28, "Anular"},
    {"RE", 3, "Congela Cotización"},
    {"RE", 4, "Cotización"},
    {"PS", 0, "Nuevo"},
    {"PS", 1, "Eliminar"},
    {"PS", 2, "Modificar"},
    {"PS", 31, "Reimprimir"},
    {"PS", 28, "Anular"},
    {"PS", 29, "Número Sugerido"},
    {"PS", 25, "Convertir en Pedido"},
    {"PS", 3, "Código de Movimiento"},
    {"PS", 4, "Condición de Venta"},
    {"PS", 5, "Fecha de Emisión"},
    {"PS", 6, "Fecha de Vencimiento"},
    {"PS", 7, "Vendedor"},
    {"PS", 8, "Estado"},
    {"PS", 9, "Transporte"},
    {"PS", 10, "Lugar de Entrega"},
    {"PS", 11, "Congela Precio"},
    {"PS", 12, "Moneda de Impresión"},
    {"PS", 13, "% Actualización"},
    {"PS", 14, "Bonificaciones"},
    {"PS", 15, "Número de Referencia"},
    {"PS", 16, "Lista de Precios"},
    {"PS", 17, "Descuento"},
    {"PS", 18, "Precio de Venta"},
    {"PS", 19, "Depósito Salida"},
    {"PS", 20, "Cantidad Pedida"},
    {"PS", 22, "Cantidad Facturada"},
    {"PS", 23, "Crédito Excedido"},
    {"PS", 24, "Item Cumplido"},
    {"PS", 26, "Congela Cotización"},
    {"PS", 27, "Cotización"},
    {"PS", 33, "Nuevo Según Archivo Excel"},
    {"IF", 0, "Consulta del Estado"},
    {"IF", 1, "Cierre Jornada Fiscal (Reporte X)"},
    {"IF", 2, "Cierre Jornada Fiscal (Reporte Z)"},
    {"IF", 3, "Cancelar Comprobante Fiscal"},
    {"IF", 4, "Reporte Auditoria por Fechas"},
    {"IF", 5, "Reporte Auditoria por Número Z"},
    {"PR", 0, "Nuevo"},
    {"PR", 1, "Eliminar"},
    {"PR", 2, "Modificar"},
    {"PR", 7, "Renumerar"},
    {"PR", 3, "Bonificación"},
    {"PR", 4, "Condición de Venta"},
    {"PR", 5, "Retenciones"},
    {"PR", 6, "Enviar mail"},
    {"PR", 8, "Fecha Inhabilitación"},
    {"CP", 0, "Nuevo"},
    {"CP", 1, "Eliminar"},
    {"CP", 2, "Modificar"},
    {"CP", 3, "Reaplicación"},
    {"CP", 15, "Reimprimir"},
    {"CP", 11, "Anular"},
    {"CP", 16, "Aprobar"},
    {"CP", 4, "Emitir Facturas"},
    {"CP", 5, "Emitir Notas de Crédito"},
    {"CP", 6, "Emitir Notas de Débito"},
    {"CP", 7, "Emitir Ordenes de Pago"},
    {"CP", 8, "Emitir Documentos"},
    {"CP", 12, "Emitir Factura de Crédito"},
    {"CP", 9, "Control de Fechas"},
    {"CP", 10, "Fecha de Contabilización"},
    {"CP", 14, "Número Sugerido"},
    {"CP", 17, "Cotización"},
    {"CP", 18, "Actualizar CAI/CAE"},
    {"CP", 13, "Revertir", "HOVE"},
    {"OP", 0, "Nueva O.P.Transitoria"},
    {"OP", 1, "Eliminar"},
    {"OP", 2, "Modificar"},
    {"OP", 11, "Aprobar 1er Nivel"},
    {"OP", 12, "Aprobar 2do Nivel"},
    {"OP", 14, "Aprobar 3er Nivel"},
    {"OP", 3, "Convertir en Definitiva"},
    {"OP", 4, "Nueva O.P.Definitiva"},
    {"OP", 8, "Jurisdicciones"},
    {"OP", 5, "Fecha de Emisión"},
    {"OP", 17, "Control de Fechas"},
    {"OP", 6, "Valores de Terceros"},
    {"OP", 7, "Número Sugerido"},
    {"OP", 9, "Ingresar Anticipos"},
    {"OP", 10, "Cotización"},
    {"OP", 13, "Solicitar Confirmación Dif.Cambio"},
    {"OP", 15, "No Cancelar Anticipos"},
    {"OP", 16, "Pagar Comprobantes No Aprobados"},
    {"RT", 0, "Nuevo"},
    {"RT", 1, "Eliminar"},
    {"RT", 2, "Modificar"},
    {"CF", 0, "Nuevo"},
    {"CF", 1, "Eliminar"},
    {"CF", 2, "Modificar"},
    {"CF", 3, "Renumerar"},
    {"CF", 4, "Modificar Saldos"},
    {"MF", 0, "Nuevo"},
    {"MF", 1, "Eliminar"},
    {"MF", 2, "Modificar"},
    {"MF", 3, "Renumerar"},
    {"MF", 4, "Control de Fechas"},
    {"MF", 5, "No Controlar Origen Movto"},
    {"MF", 6, "Eliminación Múltiple"},
    {"MF", 7, "Copiar"},
    {"MF", 8, "Revertir"},
    {"MF", 9, "Cambiar Fecha del Día"},
    {"MF", 10, "Cambiar Nro.Comprobante Sugerido"},
    {"MF", 11, "Anular Renglones"},
    {"MF", 12, "Cotización"},
    {"FF", 0, "Nuevo"},
    {"FF", 1, "Eliminar"},
    {"FF", 2, "Modificar"},
    {"FF", 3, "Renumerar"},
    {"FF", 4, "Control de Fechas"},
    {"FF", 5, "Cotización"},
    {"FF", 6, "Cambiar Fecha del Día"},
    {"FF", 7, "Cambiar Nro.Comprobante Sugerido"},
    {"LF", 0, "Listado por Fecha"},
    {"LF", 1, "Mayor de Cuentas"},
    {"LF", 2, "Listado de Saldos"},
    {"LF", 3, "Balance de Sumas y Saldos"},
    {"LF", 4, "Listado por Cód.Comprobante"},
    {"LF", 5, "Asiento Contable"},
    {"LF", 6, "Reportes"},
    {"LF", 7, "Cheques"},
    {"LF", 8, "Ordenes de Pago/Recibos"},
    {"LF", 9, "Estado de Flujo de Efectivo"},
    {"LF", 20, "Renumerar Cheques"},
    {"CI", 0, "Depurar Movimientos"},
    {"CI", 1, "Generar Asiento Contable"},
    {"CI", 2, "Importar Movimientos"},
    {"CI", 3, "Exportar Movimientos"},
    {"EX", 0, "Nuevo"},
    {"EX", 1, "Eliminar"},
    {"EX", 2, "Modificar"},
    {"EX", 3, "Renumerar"},
    {"EX", 4, "Depurar"},
    {"XF", 0, "Listado de Extractos"},
    {"XF", 1, "Listado de Conciliación"},
    {"XF", 2, "Conciliación Manual"},
    {"XF", 3, "Actualización Automática"},
    {"XF", 4, "Conciliación Directa"},
    {"VA", 0, "Nuevo"},
    {"VA", 1, "Eliminar"},
    {"VA", 2, "Modificar"},
    {"VA", 3, "Depurar"},
    {"VA", 4, "Modificar Importes"},
    {"VA", 5, "Modificar Datos Base"},
    {"OI", 0, "Nuevo"},
    {"OI", 1, "Eliminar"},
    {"OI", 2, "Modificar"},
    {"OI", 9, "Aprobar para Recepcionar"},
    {"OI", 3, "Cotización 1"},
    {"OI", 4, "Cotización 2"},
    {"OI", 5, "Estado"},
    {"OI", 6, "Contenedores"},
    {"OI", 7, "Articulos"},
    {"OI", 8, "Gastos"},
    {"DG", 0, "Aceptar"},
    {"DG", 1, "Aceptar Comprobantes Electrónicos"},
    {"TA", 0, "Aceptar"},
    {"TA", 1, "Eliminar"},
    {"TP", 0, "Aceptar"},
    {"TP", 1, "Eliminar"},
    {"TC", 0, "Aceptar"},
    {"TC", 1, "Eliminar"},
    {"TM", 0, "Aceptar"},
    {"TM", 1, "Eliminar"},
    {"TT", 0, "Condiciones Compra-Venta"},
    {"TT", 1, "Códigos de Comprobantes"},
    {"TT", 2, "Actualización de Estadísticas"},
    {"TT", 3, "Numeraciones"},
    {"TT", 4, "Formato de Comprobantes"},
    {"TT", 5, "Copias de Comprobantes"},
    {"TT", 6, "Tipo de Operación Venta"},
    {"TT", 7, "Tipo de Operación Compra"},
    {"TN", 0, "Asientos"},
    {"TN", 1, "Imputaciones"},
    {"TN", 2, "Centro de Costos"},
    {"TN", 3, "Cotizaciones"},
    {"TN", 4, "Indices de Ajuste"},
    {"TN", 5, "Control de Fechas"},
    {"TF", 0, "Bancos"},
    {"TF", 1, "Valores"},
    {"TF", 2, "Feriados"},
    {"TF", 3, "Extractos"},
    {"TF", 4, "Selección Cuentas"},
    {"TF", 5, "Textos"},
    {"TF", 6, "Modelo Cheques"},
    {"TF", 7, "Cuentas Fondos"},
    {"TF", 8, "Datanet"},
    {"TF", 9, "Chequeras"},
    {"TO", 0, "Estadísticas"},
    {"TO", 1, "Proyección"},
    {"TO", 2, "Antiguedad"},
    {"TO", 3, "Campos Auxiliares"},
    {"TO", 4, "Estados Pedido"},
    {"TO", 5, "Complementos"},
    {"TO", 6, "Sucursales"},
    {"TO", 7, "Nros. C.A.I."},
    {"TV", 0, "Estados"},
    {"TV", 1, "Leyendas Gastos"},
    {"TV", 2, "Posiciones Arancelarias"},
    {"TV", 3, "Asiento"},
    {"TV", 4, "Datos Generales"},
    {"TG", 0, "Nuevo/Modificar"},
    {"TG", 1, "Eliminar"},
    {"TG", 2, "Listar"},
    {"RP", 0, "Nuevo"},
    {"RP", 1, "Eliminar"},
    {"RP", 2, "Modificar"},
    {"RP", 3, "Ejecutar"},
    {"CQ", 0, "Ingresar Sentencia"},
    {"CQ", 1, "Ejecutar"},
    {"CQ", 2, "Guardar"},
    {"CQ", 3, "Ultimas Sentencias"},
    {"CQ", 4, "Tablas, Campos e Indices"},
    {"CQ", 5, "Usuarios Conectados"},
    {"CQ", 6, "Agregar Campos"},
};

// The funds to options forms begin here.
constexpr std::string_view kPrimeraFormaOpciones = "CF";

// Decides whether a node applies to the installation, by comparing its code with the one the
// caller passes.
bool correspondeInstalacion(const NodoBloqueo &nodo, const QString &codigoInstalacion)
{
    // Has to come before the comparison: without a code there is nothing to compare, and
    // `distinta` is not looked at.
    if (!nodo.instalacion)
        return true;
    // Blanks around the installation's code are ignored, but upper and lower case count as
    // different.
    const bool igual = codigoInstalacion.trimmed() == QLatin1String(nodo.instalacion);
    // With an empty installation code a node that needs a code is left out, and one marked
    // `distinta` is kept. For OC that gives the long list (3 to 21 and 25) and not the short one
    // (3 to 7).
    return nodo.distinta ? !igual : igual;
}

// Adds the nodes of the half-open range from `desde` to `hasta` to the tree, in array order. The
// menu nodes are looked up, not created, so the tree's menu part has to exist beforehand.
void agregoBloqueos(ArbolOpciones &arbol, const TablaBloqueos &tabla,
                    const QString &codigoInstalacion, const NodoBloqueo *desde,
                    const NodoBloqueo *hasta)
{
    for (const NodoBloqueo *nodo = desde; nodo != hasta; ++nodo) {
        const QString forma = QString::fromLatin1(nodo->forma);
        // Entry -1 asks for a search by form, and mode 1 for its option. The answer is empty for a
        // form that CargaOpciones removed for the country, so its nodes drop out here without a
        // test of their own.
        const QString opcion = tabla.BuscarOpciones(-1, forma, 1);
        const QString padre = QLatin1Char('M') + opcion;
        // The empty option is tested first, since the parent key would then be a bare "M". A menu
        // option missing from this tree simply gets no locks.
        if (opcion.isEmpty() || !arbol.Nodo(padre) ||
            !correspondeInstalacion(*nodo, codigoInstalacion))
            continue;
        // The key is "B", the option, the form and the operation in two digits: AR 15 gives
        // "B20101AR15" under "M20101", and IR 5 gives "B206IR05" under "M206". The zero filling
        // matters, because FormaDeClave and OperacionDeClave read the key by fixed distances from
        // its end.
        arbol.Agrego(padre,
                     QLatin1Char('B') + opcion + forma +
                         QStringLiteral("%1").arg(nodo->operacion, 2, 10, QLatin1Char('0')),
                     QString::fromUtf8(nodo->texto), ImagenNodo::Barrado);
    }
}

// The point that divides kNodos between the two tree routines. It holds as long as the nodes from
// CF onward all belong to the second part, so a form added to the array must go on its proper
// side.
const NodoBloqueo *primeraFormaOpciones()
{
    // The comparison with a string_view goes by content; two `const char *` would be compared by
    // address. If no node had that form the result would be the end of the array, leaving all the
    // nodes to the first routine and none to the second.
    return std::find_if(std::begin(kNodos), std::end(kNodos),
                        [](const NodoBloqueo &n) { return n.forma == kPrimeraFormaOpciones; });
}

} // namespace

// Fills the table for a country, given blank for Argentina. Every entry is assigned anew, so a
// second call with another country leaves nothing of the first.
void TablaBloqueos::CargaOpciones(const QString &pais)
{
    for (int i = 0; i < kEntradasBloqueo; ++i)
        m_entradas[i] = {QString::fromLatin1(kEntradas[i].forma),
                         QString::fromLatin1(kEntradas[i].opcion)};
    // The entries are emptied in place, not taken out, so that the others keep their numbers:
    // without 24 (IF), PR is still 25. An emptied entry behaves like the unused entry 10.
    if (!pais.trimmed().isEmpty())
        for (int i : kSoloArgentina)
            m_entradas[i] = {};
}

// Gives the entry number of a form code, or -1 when the table does not have it. The match is
// exact, case included.
int TablaBloqueos::IndiceDe(const QString &forma) const
{
    // Without this an empty code would match the first empty entry, 10 in the full table, and pass
    // for a real form.
    if (forma.isEmpty())
        return -1;
    for (int i = 0; i < kEntradasBloqueo; ++i)
        if (m_entradas[i].forma == forma)
            return i;
    return -1;
}

// Answers one datum of an entry, chosen by number or, with `entrada` at -1, by form code. For CL,
// mode 0 gives "CL", mode 1 gives "30201" and any other mode gives the entry number as "15". Given
// a valid number, `forma` is ignored.
QString TablaBloqueos::BuscarOpciones(int entrada, const QString &forma, int modo) const
{
    const int i = entrada == -1 ? IndiceDe(forma) : entrada;
    // Catches both a form that was not found, which arrives here as -1, and a number outside the
    // table; either gives an empty text.
    if (i < 0 || i >= kEntradasBloqueo)
        return {};
    switch (modo) {
    case 0:
        return m_entradas[i].forma;
    case 1:
        return m_entradas[i].opcion;
    default:
        // This number comes back even for an emptied entry when it is asked for by number, so it
        // does not prove that the entry has a form.
        return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    }
}

// Takes the form code out of a lock node's key: "B20101AR15" gives "AR".
QString FormaDeClave(const QString &clave)
{
    // Counted from the end because options have three or five digits, so the form's distance from
    // the start varies. A short key such as "M206" gives an empty text, but "M20101" gives "01",
    // which is no form: a menu key is not rejected here, and it is IndiceDe that finds no entry
    // for it.
    return clave.size() < 5 ? QString() : clave.mid(clave.size() - 4, 2);
}

// Takes the operation number out of a lock node's key: "B206IR05" gives 5.
int OperacionDeClave(const QString &clave)
{
    // Text that is not a number gives 0, which is also a real operation ("Nuevo" in many forms),
    // so the caller has to know beforehand that the key is a lock's.
    return clave.right(2).toInt();
}

namespace MantenimientoUsuarios {

// Adds the locks of the forms before CF, from AR to PF in the array's order.
void ArmaTreeViewBloqueos(ArbolOpciones &arbol, const TablaBloqueos &tabla,
                          const QString &codigoInstalacion)
{
    agregoBloqueos(arbol, tabla, codigoInstalacion, std::begin(kNodos), primeraFormaOpciones());
}

// Adds the remaining locks, from CF to the end. Together with ArmaTreeViewBloqueos it covers the
// whole array, with no node in both.
void ArmaTreeViewBloqueosOpciones(ArbolOpciones &arbol, const TablaBloqueos &tabla,
                                  const QString &codigoInstalacion)
{
    agregoBloqueos(arbol, tabla, codigoInstalacion, primeraFormaOpciones(), std::end(kNodos));
}

// Builds the strings of a user with nothing locked, one per entry. Call it once the locks are in
// the tree: the tree is what tells how many there are, after the country, the installation and the
// available menus have left some out.
std::array<QString, kEntradasBloqueo> BloqueosIniciales(const ArbolOpciones &arbol,
                                                        const TablaBloqueos &tabla)
{
    std::array<QString, kEntradasBloqueo> bloqueos;
    for (int i = 0; i < kEntradasBloqueo; ++i) {
        const TablaBloqueos::Entrada &e = tabla.Entradas()[i];
        // An entry without a form would ask for the bare key "M", so it is taken as 0 and its
        // string is all blanks.
        const int nodos =
            e.forma.isEmpty() ? 0 : arbol.CantidadBloqueos(QLatin1Char('M') + e.opcion);
        // As many "N" as the tree answers, then blanks up to kLargoBloqueos: an answer of 3 gives
        // "NNN" and blanks. leftJustified does not cut here, so a higher count than that length
        // would give a longer string. Blank and "N" alike let the operation through in
        // VerificoInhabilitacion.
        bloqueos[i] = QString(nodos, QLatin1Char('N')).leftJustified(kLargoBloqueos);
    }
    return bloqueos;
}

// Gives the lock strings of a user, by entry number. An entry with no row in TABLAS keeps its
// initial string, and a row found replaces the whole string; the two are not merged.
std::array<QString, kEntradasBloqueo>
LeeTablaBloqueos(const QString &usuario, const ArbolOpciones &arbol, const TablaBloqueos &tabla)
{
    // Prepared before the query, so that there is a complete answer even when no row comes back.
    std::array<QString, kEntradasBloqueo> bloqueos = BloqueosIniciales(arbol, tabla);
    // The user's name filled to 8 keeps apart names that begin alike (VENTA and VENTAS), and
    // the prefix is compared as given, so that a "%" or "_" in a name matches only itself.
    const QString prefijo = kPrefijoBloqueos + RutinasPemrin::CompletoEspacios(usuario, 8);
    Recordset rst;
    // The length in LEFT$ is taken from the same prefix that is bound as the value, so both sides
    // of the comparison have equal length. An answer of 0 ends the reading with the initial
    // strings.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE "
                           "LEFT$(CLAVE,") +
                QString::number(prefijo.size()) + QStringLiteral(")=? ORDER BY CLAVE"),
            {prefijo}, Gestion().TipoDeCursor, Gestion().UbicacionCursor, Gestion()) == 0)
        return bloqueos;
    for (; !rst.Eof(); rst.MoveNext()) {
        // The form code is read at a fixed place, the two characters after the first 13 of CLAVE.
        // The prefix, with the name filled to 8, must take up exactly those 13, so a change in its
        // length has to be made here too.
        const int entrada = tabla.IndiceDe(rst.Texto(QStringLiteral("CLAVE")).mid(13, 2));
        // A row for a form that the table lacks, such as IF outside Argentina, is passed over;
        // without this test -1 would index the array. If two rows name the same form, the later
        // one in CLAVE order stays.
        if (entrada >= 0)
            bloqueos[entrada] = RutinasPemrin::CompletoEspacios(
                rst.Texto(QStringLiteral("FUNCION")).trimmed(), kLargoBloqueos);
    }
    return bloqueos;
}

} // namespace MantenimientoUsuarios

namespace RutinasGenerales {

// Answers True when the operation is locked, after telling the user so; the caller then has to
// give up the operation, as nothing is stopped here. Positions count from 1: with "NNS", position
// 3 is locked and positions 1 and 2 are not.
bool VerificoInhabilitacion(int posicion, const QString &bloqueos)
{
    // The limits are tested before the character is read, and the order matters because an index
    // outside the text is not valid. A position outside the string, or any string when it is
    // empty, counts as not locked, and so does every character other than a capital "S".
    if (posicion < 1 || posicion > bloqueos.size() || bloqueos[posicion - 1] != QLatin1Char('S'))
        return false;
    // The message comes from here, so a caller that gets True need not show another.
    Dialogos::MsgBox(QStringLiteral("Ud. no está habilitado para efectuar esta operación, "
                                    "consulte con el Administrador (Usuario ADMIN)."),
                     Dialogos::Icono::Informacion,
                     QStringLiteral("Inhabilitación de la Operación"));
    return true;
}

} // namespace RutinasGenerales
