/*
 * Holds the business menus of the main window as one constant table and carries out what a chosen
 * row stands for. A row ties a caption in a numbered menu array to a sub-menu, a window or a
 * built-in action, with at most one variant chosen by the open company's data. Ejecuto asks
 * AperturaVigente for the opening in force and hands windows to abroVentana, which consults the
 * registry before opening. Parameters reach the windows through the shared ParametroFormulario, so
 * the order of setting, opening and clearing matters. Disponible, Formularios and Pendientes read
 * the same table without opening anything.
 */
#include "MenuPrincipalOpciones.h"

#include "ConstantesPrograma.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QFileInfo>

#include <algorithm>

namespace MenuPrincipalOpciones {

namespace {

// The helpers from here to SiInstalacion only fill in table rows; being constexpr, they let kFilas
// be built at compile time. A row that gives no parametro keeps nullptr, and abroVentana then
// leaves ParametroFormulario as it stands.
constexpr Apertura Hija(const char *formulario, const char *parametro = nullptr)
{
    return {Accion::Hija, formulario, parametro};
}
// The funds windows open without the hourglass.
constexpr Apertura HijaSinReloj(const char *formulario)
{
    return {Accion::HijaSinReloj, formulario};
}
constexpr Apertura HijaSinRelojNiRestauro(const char *formulario)
{
    return {Accion::HijaSinRelojNiRestauro, formulario};
}
// A modal opening: control returns to Ejecuto only when the window closes, so what follows there,
// such as clearing the statistics parameter, happens after the user has finished with it.
constexpr Apertura Dialogo(const char *formulario, const char *parametro = nullptr)
{
    return {Accion::Dialogo, formulario, parametro};
}
// The code is compared with the trimmed DatosGenerales.PAIS, letter case included. A row has room
// for one variant, so it cannot react to two countries, or to a country and an installation.
constexpr Variante SiPais(const char *pais, Apertura apertura)
{
    return {Condicion::Pais, pais, apertura};
}
// Works as SiPais does, but against DatosGenerales.NMOD. Only the P.P.P. recalculation row uses
// it, to replace one dialog by another.
constexpr Variante SiInstalacion(const char *codigo, Apertura apertura)
{
    return {Condicion::Instalacion, codigo, apertura};
}

// The order of rows within an array is a contract. MenusPorDerechos.cpp addresses entries by array
// and position, counted from 1 with separators included: its Habilito(4, 14, false) means the
// fiscal closing, fourteenth row of array 4. A row added or removed in the middle shifts the
// numbers after it, and an item also shifts the rights positions of those that follow. Sub-menu
// numbers are labels and need not match a position: row 18 of array 3 leads to 317 and row 20 to
// 318. Form names and parameters are plain ASCII, because they are read with fromLatin1; captions
// carry accents.
constexpr FilaMenu kFilas[] = {
    {2, "&Artículos", 21},
    {2, "&Despachos", 22},
    {2, "&Números de  Serie", 23},
    {2, "-"},
    {2, "&Movimientos", 25},
    {2, "-"},
    {2, "&Ordenes de Compra", 27},
    {2, "&Recepción", 0, Hija("FRMRecepcion")},
    {2, "-"},
    {2, "&Gestión de Compras", 210},
    {2, "-"},
    {2, "&Composiciones", 212},
    {2, "Ordenes de &Producción", 213},
    {2, "&Vales de Movimientos", 214},
    {2, "Actualización y C&ierre", 0, HijaSinRelojNiRestauro("FRMCierreOrdenes")},
    {2, "-"},
    {2, "Control de &Inventario", 217},

    {21, "&Artículos", 0, Hija("FRMArticulos")},
    {21, "&Listados de Artículos", 0, Dialogo("FRMListadosArticulos")},
    {21, "Actualización de &Precios", 0, Dialogo("FRMActualizacionPrecios")},
    {21, "Re&cálculo del P.P.P.", 0, Dialogo("FRMRecalculoPPP"),
     SiInstalacion("ZORN", Dialogo("MODRecalculoPPPZorn"))},
    {21, "&Precios Artículos/Clientes", 0, Hija("FRMPreciosArticulosClientes")},
    {21, "Cla&sificación ABC", 0, Dialogo("FRMClasificacionABC")},
    {21, "&Descripción Cliente/Proveedor", 0, Hija("FRMDescripcionesArticulosClientesProveedores")},

    {22, "D&espachos", 0, Hija("FRMDespachos")},
    {22, "&Listado de Despachos", 0, Dialogo("FRMListadoDespachos")},
    {22, "Listado de &Movimientos", 0, Dialogo("FRMListadosMovDespachos")},
    {22, "&Depuración", 0, Dialogo("FRMDepuracionDespachos")},

    {23, "&Números de  Serie", 0, Hija("FRMNumerosSerie")},
    {23, "&Listado de Números de Serie", 0, Dialogo("FRMListadoNumerosSerie")},
    {23, "Listado &Historial", 0, Dialogo("FRMListadoHistorialSerie")},
    {23, "&Depuración", 0, Dialogo("FRMDepuracionNumerosSerie")},

    {25, "&Movimientos", 0, Hija("FRMArtMovimientos")},
    {25, "&Listados de Movimientos", 0, Dialogo("FRMListadosMovArticulos")},
    {25, "&Depuración", 0, Dialogo("FRMDepuracionMovimientosStock")},
    {25, "&Asiento Contable", 0, Dialogo("FRMAsiento", "S")},
    {25, "&Listados de Items Recibidos", 0, Dialogo("FRMListadosItemsRecibidos")},

    {27, "&Ordenes de Compra", 0, Hija("FRMOrdenesCompra")},
    {27, "&Listados de Ordenes de Compra", 0, Dialogo("FRMListadosOrdenesCompras")},
    {27, "&Depuración", 0, Dialogo("FRMDepuracionOrdenCompra")},

    {210, "&Relaciones", 2101},
    {210, "&Aprobadores", 0, Hija("FRMAprobadores")},
    {210, "R&equerimientos", 2104},
    {210, "&Asignación de Proveedores", 0, Hija("FRMAsignacionProveedores")},
    {210, "Pedidos de &Cotización", 2106},
    {210, "&Planilla de Compras", 0, Hija("FRMAprobarCotizaciones")},
    {210, "&Generación Ordenes de Compras", 0, Dialogo("FRMAltaOrdCompras")},
    {210, "&Depuración", 0, Dialogo("FRMDepuracionCompras")},

    {2101, "&Proveedor/Artículo", 0, Hija("FRMRelacionProvArt")},
    {2101, "&Comprador/Artículo", 0, Hija("FRMRelacionCompArt")},
    {2101, "&Usuario/Departamento", 0, Hija("FRMRelacionUsuarioDepartamentos")},

    {2104, "R&equerimientos", 0, Hija("FRMRequerimientos")},
    {2104, "&Listado de Requerimientos Recibidos", 0, Dialogo("FRMListadoReqRecibidos")},
    {2104, "&Alta Automática de Requerimientos", 0, Dialogo("FRMAltaReq")},

    {2106, "&Emisión Pedidos de Cotización", 0, Dialogo("FRMEmisionPedCotizacion")},
    {2106, "&Ingreso de Cotizaciones", 0, Hija("FRMIngresoCotizaciones")},
    {2106, "&Listado Pedidos de Cotización", 0, Dialogo("FRMListadosPedCotizacion")},

    {212, "&Composiciones", 0, Hija("FRMComposiciones")},
    {212, "&Alta Automática de Composiciones", 0, Dialogo("FRMAltaAutomComposiciones")},
    {212, "&Listados de Composiciones", 0, Dialogo("FRMListadosComposiciones")},

    {213, "&Ordenes de Producción", 0, Hija("FRMOrdenesProduccion")},
    {213, "&Listados de Ordenes de Producción", 0, Dialogo("FRMListadosOrdenesProduccion")},
    {213, "&Depuración Ordenes de Producción", 0, Dialogo("FRMDepuracionOrdenesProduccion")},

    {214, "&Vales de Movimientos", 0, Hija("FRMValesMovimientos")},
    {214, "&Listados de Vales de Movimientos", 0, Dialogo("FRMListadosVales")},
    {214, "Vales de &Transferencias", 0, Hija("FRMValesTransferencias")},

    {217, "&Toma de Inventario", 0, Hija("FRMTomaInventario")},
    {217, "&Alta Automática", 0, Dialogo("FRMAltaAutomInventario")},
    {217, "&Listado y Generación", 0, Dialogo("FRMGenDifinv")},
    {217, "&Depuración", 0, Dialogo("FRMDepuracionInventario")},

    {3, "&Vendedores", 31},
    {3, "C&lientes", 32},
    {3, "Servici&os", 33},
    {3, "-"},
    {3, "&Movimientos", 0, Hija("FRMCtaCteClientes")},
    {3, "&Documentación de Facturas", 0, Dialogo("FRMDocumentacionFacturas")},
    {3, "&Gestión de Cobranzas", 37},
    {3, "&Recibos", 0, Hija("FRMRecibos")},
    {3, "D&epuración de Movimientos", 0, Dialogo("FRMDepuracionCtaCte", "C")},
    {3, "-"},
    {3, "&Composición y Resúmen", 0, Dialogo("FRMListadoCtaCte", "C")},
    {3, "&Novedades", 0, Dialogo("FRMListadosNovedadesClientes")},
    {3, "Proyección y Antig&uedad", 0, Dialogo("FRMProyeccionCtaCteClientes")},
    {3, "&Subdiarios", 0, Dialogo("FRMListadosSubdiariosClientes"),
     SiPais("C", Dialogo("FRMListadosLibroVentasCompras", "V"))},
    {3, "&Asiento Contable", 0, Dialogo("FRMAsiento", "C")},
    {3, "Cash&Flow", 0, Dialogo("FRMCashFlow")},
    {3, "-"},
    {3, "Soportes Magné&ticos", 317},
    {3, "-"},
    {3, "N.C. y N.D. D&iferencias de Cambio", 318},
    {3, "-"},
    {3, "&Estadísticas", 320},
    {3, "-"},
    {3, "&Cierre Impresora Fiscal", 0, Dialogo("FRMCierreFiscal")},
    {3, "-"},
    {3, "&Facturas de Crédito", 321},
    {3, "-"},
    {3, "Comprobante &Electrónico", 0, Dialogo("FRMRECE", "C")},
    {3, "-"},
    {3, "Ajuste Automático de Saldos", 0, Dialogo("FRMNCNDAjustesSaldosCltes")},

    {31, "&Vendedores", 0, Hija("FRMVendedores")},
    {31, "&Listados de Vendedores", 0, Dialogo("FRMListadosVendedores")},

    {32, "&Clientes", 0, Hija("FRMClientes")},
    {32, "&Listados de Clientes", 0, Dialogo("FRMListadoProvCli", "C")},
    {32, "Actualización &Monto de Crédito", 0, Dialogo("FRMActCredito")},
    {32, "&Riesgo Crediticio", 0, Hija("FRMRiesgoCrediticio")},
    {32, "Actualización &Percepción IIBB Bs.As.", 0, Dialogo("FRMActualizacionPercepcionIIBBBsAs")},
    {32, "Actualización &Percepción IIBB CABA", 0, Dialogo("FRMActualizacionPercepcionIIBBCABA")},

    {33, "&Servicios", 0, Hija("FRMServicios")},
    {33, "&Listado Maestro", 0, Dialogo("FRMListadoServicios")},
    {33, "Actualización de &Importes", 0, Dialogo("FRMActualizacionImportes")},
    {33, "&Facturación", 0, Dialogo("FRMFacturacionServicios")},
    {33, "I&mpresión de Facturas", 0, Dialogo("FRMImpresionFacturas")},
    {33, "Comprobante &Electrónico", 0, Dialogo("FRMRECE", "S")},
    {33, "&Depuración", 0, Dialogo("FRMDepuracionServicios")},

    {37, "&Asignación de Cobranza", 0, Hija("FRMCobranzas")},
    {37, "&Hoja de Cobranza", 0, Dialogo("FRMListadoHojaCobranza")},

    {317, "&Soportes Magnéticos", 0, Dialogo("FRMSoporteMagneticoClt"),
     SiPais("P", Dialogo("FRMSoporteLibroVentasCompras"))},
    {317, "&C.I.T.I. Compras", 0, Dialogo("FRMCITI", "V")},
    {317, "S.&I.R.C.A.R.", 0, Dialogo("FRMSIRCAR", "V")},
    {317, "&R.G. 1361/02", 0, Dialogo("FRMRG1361", "V")},
    {317, "C.I.&T.I. Ventas", 0, Dialogo("FRMCITIVentas")},
    {317, "Si.&Fe.Re.", 0, Dialogo("FRMSIFERE")},
    {317, "S&ociedades", 0, Dialogo("FRMSoporteSociedades")},

    {318, "&Generación Saldos Impagos", 0, Dialogo("FRMNCNDSaldosImp")},
    {318, "&Impresión N.C. y N.D.", 0, Dialogo("FRMImpresionNCND")},

    {320, "&Generación", 0, Dialogo("FRMActualizacionEstadisticas", "V")},
    {320, "&Listado", 0, Dialogo("FRMListadoEstadistica", "V")},
    {320, "Gra&ficación", 0, Dialogo("FRMGraficacion", "V")},
    {320, "&Instantáneas", 0, Dialogo("FRMInstantaneas", "V")},
    {320, "&Depuración", 0, Dialogo("FRMDepuracionEstadisticas", "V")},

    {321, "&Emisión de Facturas de Crédito", 0, Dialogo("FRMFacturasCredito")},
    {321, "&Subdiario de Facturas de Crédito", 0, Dialogo("FRMSubdiarioFacturaCredito")},
    {321, "&Facturas de Crédito", 0, Hija("FRMProcesoFacturasCredito")},

    {4, "&Facturación Mayorista", 0, Hija("FRMFacturacion")},
    {4, "Facturación &Mostrador", 0, Hija("FRMFacturacionMostrador")},
    {4, "Facturación en &Batch", 0, Dialogo("FRMFacturacionBatch")},
    {4, "&Listados de Items", 0, Dialogo("FRMListadosItems")},
    {4, "-"},
    {4, "&Pedidos", 46},
    {4, "-"},
    {4, "&Remitos", 48},
    {4, "-"},
    {4, "Pr&esupuestos", 410},
    {4, "-"},
    {4, "&Distribución"},
    {4, "-"},
    {4, "&Cierre Impresora Fiscal", 0, Dialogo("FRMCierreFiscal")},
    {4, "-"},
    {4, "Comprobante &Electrónico", 0, Dialogo("FRMRECE", "A")},

    {46, "&Pedidos", 0, Hija("FRMPedidos", "P")},
    {46, "&Listado de Pedidos", 0, Dialogo("FRMListadosPedidos", "P")},
    {46, "&Depuración", 0, Dialogo("FRMDepuracionPedidosRemitos", "P")},

    {48, "&Consulta de Remitos", 0, Hija("FRMPedidos", "R")},
    {48, "&Listado de Remitos", 0, Dialogo("FRMListadosPedidos", "R")},
    {48, "&Depuración", 0, Dialogo("FRMDepuracionPedidosRemitos", "R")},

    {410, "&Presupuestos", 0, Hija("FRMPedidos", "E")},
    {410, "&Listado de Presupuestos", 0, Dialogo("FRMListadosPedidos", "E")},
    {410, "&Depuración", 0, Dialogo("FRMDepuracionPedidosRemitos", "E")},

    {5, "&Proveedores", 51},
    {5, "-"},
    {5, "&Movimientos", 0, Hija("FRMCtaCteProveedores")},
    {5, "&Ordenes de Pago", 0, Hija("FRMOrdenPago")},
    {5, "&Listado de O.P.", 0, Dialogo("FRMListadoOPTran")},
    {5, "&Depuración de Movimientos", 0, Dialogo("FRMDepuracionCtaCte", "P")},
    {5, "-"},
    {5, "&Composición y Resúmen", 0, Dialogo("FRMListadoCtaCte", "P")},
    {5, "&Novedades", 0, Dialogo("FRMListadosNovedades")},
    {5, "Proyección y Antig&uedad", 0, Dialogo("FRMProyeccionCtaCteProveedores")},
    {5, "&Subdiarios", 0, Dialogo("FRMListadosSubdiarios"),
     SiPais("C", Dialogo("FRMListadosLibroVentasCompras", "C"))},
    {5, "&Asiento Contable", 0, Dialogo("FRMAsiento", "P")},
    {5, "Cash&Flow", 0, Dialogo("FRMCashFlow")},
    {5, "-"},
    {5, "&Retenciones", 515},
    {5, "Sopor&tes Magnéticos", 516},
    {5, "-"},
    {5, "NC. y ND. por Saldos &Impagos", 0, Dialogo("FRMNCNDSaldosImpPro")},
    {5, "-"},
    {5, "&Estadísticas", 520},
    {5, "-"},
    {5, "&Facturas de Crédito", 522},

    {51, "&Proveedores", 0, Hija("FRMProveedores")},
    {51, "&Listados de Proveedores", 0, Dialogo("FRMListadoProvCli", "P")},
    {51, "&Actualización Regímen Retención de I.V.A.", 0, Dialogo("FRMActualizacionRegimenes")},
    {51, "Actualización &Retención IIBB Bs.As.", 0, Dialogo("FRMActualizacionRetencionIIBBBsAs")},
    {51, "Actualización Exclusión &Ganancias (RG 830)", 0, Dialogo("FRMActualizacionExcGanancias")},
    {51, "Actualización &Retención IIBB CABA", 0, Dialogo("FRMActualizacionRetencionIIBBCABA")},
    {51, "Actualización Exclusión &I.V.A. (RG 17)", 0, Dialogo("FRMActualizacionExcRetIVA")},
    {51, "Actualización Agente Retención de &I.V.A. (RG 18)", 0,
     Dialogo("FRMActualizacionAgenteRetIVA")},

    {515, "&Retenciones", 0, Hija("FRMRetenciones")},
    {515, "&Listado Maestro", 0, Dialogo("FRMListadoRetenciones")},
    {515, "&Emisión de Certificados", 0, Dialogo("FRMEmisionCertificados")},
    {515, "&Depuración", 0, Dialogo("FRMDepuracionRetenciones")},

    {516, "&Soportes Magnéticos", 0, Dialogo("FRMSoporteMagnetico"),
     SiPais("P", Dialogo("FRMSoporteLibroVentasCompras"))},
    {516, "&C.I.T.I. - Compras", 0, Dialogo("FRMCITI", "C"),
     SiPais("P", Dialogo("FRMSoporteRetenciones"))},
    {516, "S.&I.R.C.A.R.", 0, Dialogo("FRMSIRCAR", "C")},
    {516, "&R.G. 1361/02", 0, Dialogo("FRMRG1361", "C")},
    {516, "R.&G. 1547/03", 0, Dialogo("FRMRG1547")},
    {516, "Si.&Fe.Re.", 0, Dialogo("FRMSIFERE")},
    {516, "S&ociedades", 0, Dialogo("FRMSoporteSociedades")},
    {516, "&Validez de Comprobantes", 0, Dialogo("FRMValidezCompbte")},

    {520, "&Generación", 0, Dialogo("FRMActualizacionEstadisticas", "C")},
    {520, "&Listado", 0, Dialogo("FRMListadoEstadistica", "C")},
    {520, "Gra&ficación", 0, Dialogo("FRMGraficacion", "C")},
    {520, "&Instantáneas", 0, Dialogo("FRMInstantaneas", "C")},
    {520, "&Depuración", 0, Dialogo("FRMDepuracionEstadisticas", "C")},

    {522, "&Recibo Factura de Crédito", 0, Dialogo("FRMReciboFC")},

    {6, "&Cuentas", 0, HijaSinReloj("FRMCtaFondos")},
    {6, "Listado de C&uentas", 0, Dialogo("FRMListadoCtaFondos")},
    {6, "&Movimientos", 0, HijaSinReloj("FRMMovimientos")},
    {6, "&Fondo Fijo", 0, HijaSinReloj("FRMFondoFijo")},
    {6, "-"},
    {6, "&Listados de Movimientos", 0, Dialogo("FRMListFondos")},
    {6, "List&ados de Centros de Costo", 0, Dialogo("FRMListCostos", "CC")},
    {6, "Listados de Areas de &Negocio", 0, Dialogo("FRMListCostos", "AN")},
    {6, "C&ierres", 0, HijaSinReloj("FRMCierres")},
    {6, "-"},
    {6, "&Extractos", 0, HijaSinReloj("FRMExtractos")},
    {6, "C&onciliación", 0, Dialogo("FRMConciliacion")},
    {6, "-"},
    {6, "&Valores", 0, HijaSinReloj("FRMValor")},
    {6, "Lista&dos de Valores", 0, Dialogo("FRMListValores")},
    {6, "Listados de  &Tarjetas", 0, Dialogo("FRMListTarjetas")},
    {6, "-"},
    {6, "Soportes Magnéticos &Bancos", 0, Dialogo("FRMGenBancos")},

    {9, "&Ordenes de Importación", 0, Hija("FRMOrdenesImportacion")},
    {9, "&Listado de Ordenes", 0, Dialogo("FRMListadosOrdenes")},
    {9, "&Agrupación de Ordenes", 0, Dialogo("FRMAgrupacion")},
    {9, "&Depuración", 0, Dialogo("FRMDepuracionOrdenesImportacion")},
    {9, "Asiento &Contable", 0, Dialogo("FRMAsientoImp")},
    {9, "-"},
    {9, "&Recepción", 0, Hija("FRMRecepcionOrden")},

    {7, "&Datos Generales", 0, Hija("FRMDatosGenerales")},
    {7, "&Impresoras", 0, Dialogo("FRMImpresoras")},
    {7, "-"},
    {7, "&Artículos y Destinación ", 0, Hija("FRMArticulosTabla")},
    {7, "&Provincias, Transportes, Aduanas y Países", 0, Hija("FRMProvincias")},
    {7, "Compra&s", 0, Hija("FRMCompras")},
    {7, "-"},
    {7, "I&mpuestos", 0, Hija("FRMImpuestos")},
    {7, "&Comprobantes", 0, Dialogo("FRMComprobantes")},
    {7, "Co&ntabilidad ", 0, Hija("FRMContabilidad")},
    {7, "&Fondos ", 0, Hija("FRMValores")},
    {7, "&Reportes", 0, Hija("FRMReportes")},
    {7, "&Otros", 0, Hija("FRMOtros")},
    // No letter of its own is left: "I" opens the printers at once.
    {7, "Importación", 0, Hija("FRMOtrosImp")},
    {7, "-"},
    {7, "&General", 0, Hija("FRMTablasGeneral")},
    {7, "&Editar Conexión a la Base de Datos", 0, {Accion::EditoConexion}},
    {7, "Ver Archivo de &Log de Errores", 0, {Accion::VeoLogDeErrores}},
    {7, "-"},
    {7, "Consultas S&QL", 0, Hija("FRMConsultaSQL")},
    {7, "Repor&tes SQL", 0, Hija("FRMReportesSQL")},
    // Nor here: "R" opens the reports.
    {7, "Números de Control", 0, Hija("FRMNumeroControl")},
    {7, "A&uditoría", 0, Hija("FRMAuditoria")},
    {7, "-"},
    {7, "En&viar E-Mail", 0, Hija("FRMMailMain")},
    {7, "-"},
    {7, "Generación del Catálogo", 0, Dialogo("FRMGeneracionCatalogoPedidos")},
};

constexpr int kOpciones = 7;
// The statistics windows share their parameter with nothing after them.
constexpr int kEstadisticas[] = {320, 520};

// The ini belongs to the open company, so DirectorioEmpresaActual must already be set. The two
// parts of the path are joined with nothing between them, so the folder separator has to be part
// of one of them.
void editoConexion()
{
    Sistema::AbroEnEditorDeTexto(DirectorioEmpresaActual + ConstantesInicio::ArchivoBaseIni);
    // The editor runs on its own: the user is told at once what a change needs.
    Dialogos::MsgBox(QStringLiteral("                          !!! ATENCION !!!\n\n"
                                    "Si ud. modificó alguno de los datos de la configuración"
                                    " a la base de datos deberá volver a seleccionar la empresa"
                                    " para que las modificaciones sean tenidas en cuenta por el"
                                    " sistema.\n"),
                     Dialogos::Icono::Informacion,
                     QStringLiteral("Editar Conexión a la Base de Datos"));
}

// Looks before opening: isFile is false for a missing path and also for a directory, and in both
// cases the user is shown the full path that was tried.
void veoLogDeErrores()
{
    const QString log = DirectorioEmpresaActual + ConstantesInicio::ArchivoLog;
    if (QFileInfo(log).isFile()) {
        Sistema::AbroEnEditorDeTexto(log);
        return;
    }
    Dialogos::MsgBox(QStringLiteral("No se encontró el archivo de Log:\n\n") + log +
                         QLatin1Char('\n'),
                     Dialogos::Icono::Informacion, QStringLiteral("Ver Archivo Log de Errores"));
}

// Opens one window, in an order that matters. The registry is asked first, so a form that is not
// registered leaves ParametroFormulario untouched; the parameter is set next, before the window
// exists, so that it is in place while the window loads.
bool abroVentana(const Apertura &apertura, QMdiArea *area, QWidget *padre)
{
    const QString formulario = QString::fromLatin1(apertura.formulario);
    // fromLatin1 turns nullptr into a null QString, so a child without a parameter gets an empty
    // variante. The test further down looks at the pointer, which still tells "none given" from an
    // empty text.
    const QString parametro = QString::fromLatin1(apertura.parametro);
    if (!Ventanas::Registrado(formulario))
        return false;
    // An opening without a parameter does not clear the global: what an earlier one left there
    // stays. Ejecuto deals with this for two cases, by clearing after the statistics windows and
    // by calling LimpioParametros before the options items.
    if (apertura.parametro != nullptr)
        ParametroFormulario = parametro;
    // A registered window that declines to open has told the user why: the item is there.
    if (apertura.accion == Accion::Dialogo) {
        Ventanas::AbroDialogo(padre, formulario);
        return true;
    }
    Ventanas::ComoHija como;
    // FRMPedidos is opened from three menus, with "P", "R" and "E". Passing the parameter on as
    // variante lets AbroHija tell these openings apart, which the form name alone does not.
    como.variante = parametro;
    // The three child actions differ just in these two flags: Hija gives true and true,
    // HijaSinReloj false and true, HijaSinRelojNiRestauro false and false. A new child action has
    // to be considered in both tests and in the switches of Disponible and Ejecuto.
    como.relojDeArena = apertura.accion == Accion::Hija;
    como.restauroMinimizada = apertura.accion != Accion::HijaSinRelojNiRestauro;
    return Ventanas::AbroHija(area, formulario, como);
}

} // namespace

// The span looks straight at the constant table, which lives as long as the program, so callers
// may keep it or pointers to its rows.
std::span<const FilaMenu> Filas()
{
    return kFilas;
}

// With PAIS "C" the "&Subdiarios" row of array 3 gives FRMListadosLibroVentasCompras with "V";
// with another code it gives FRMListadosSubdiariosClientes without a parameter. The company data
// is read at each call, so an answer kept from before a change of company may be stale.
Apertura AperturaVigente(const FilaMenu &fila)
{
    const Variante &v = fila.variante;
    switch (v.condicion) {
    case Condicion::Pais:
        // Blanks around the stored code are ignored. valor is read only under a condition, so the
        // nullptr of a row without a variant is never compared.
        if (DatosGenerales.PAIS.trimmed() == QLatin1String(v.valor))
            return v.apertura;
        break;
    case Condicion::Instalacion:
        if (DatosGenerales.NMOD.trimmed() == QLatin1String(v.valor))
            return v.apertura;
        break;
    case Condicion::Ninguna:
        break;
    }
    return fila.apertura;
}

// An item can be offered here and Ejecuto still answer false, when the company's variant names a
// form that is not registered. In row 2 of array 516 FRMCITI decides, although country "P" opens
// FRMSoporteRetenciones.
bool Disponible(const FilaMenu &fila)
{
    switch (fila.apertura.accion) {
    case Accion::Hija:
    case Accion::HijaSinReloj:
    case Accion::HijaSinRelojNiRestauro:
    case Accion::Dialogo:
        return Ventanas::Registrado(QString::fromLatin1(fila.apertura.formulario));
    // Separators and sub-menu parents have this action too and get false, since submenu is not
    // looked at; a caller has to tell them apart beforehand. "&Distribución" in array 4 has
    // neither a sub-menu nor an opening.
    case Accion::Ninguna:
        // An item that opens nothing is not offered: chosen, it would do nothing.
        return false;
    case Accion::EditoConexion:
    case Accion::VeoLogDeErrores:
        break;
    }
    return true;
}

// The two actions without a form are served and return early, so only real windows reach
// abroVentana, and false can come from there alone. True also covers a row that does nothing, as
// there is no missing window to report.
bool Ejecuto(const FilaMenu &fila, QMdiArea *area, QWidget *padre)
{
    // Done before the opening because the rows of array 7 carry no parameter of their own:
    // abroVentana sets none for them and would leave in place what another menu had set.
    if (fila.arreglo == kOpciones)
        RutinasGenerales::LimpioParametros();
    // Everything below uses this copy, so the action tested and the form opened belong to the same
    // opening; fila.apertura would miss the company's variant.
    const Apertura apertura = AperturaVigente(fila);
    switch (apertura.accion) {
    case Accion::Ninguna:
        return true;
    case Accion::EditoConexion:
        editoConexion();
        return true;
    case Accion::VeoLogDeErrores:
        veoLogDeErrores();
        return true;
    case Accion::Hija:
    case Accion::HijaSinReloj:
    case Accion::HijaSinRelojNiRestauro:
    case Accion::Dialogo:
        break;
    }
    if (!abroVentana(apertura, area, padre))
        return false;
    // The rows of 320 and 520 are all dialogs with "V" or "C", so the window has closed by now and
    // cannot lose its parameter. A child window in these arrays would have it cleared as soon as
    // AbroHija returned.
    if (std::ranges::find(kEstadisticas, fila.arreglo) != std::end(kEstadisticas))
        ParametroFormulario.clear();
    return true;
}

// Both openings of each row are gathered, because a variant may name a form that no design opening
// has, such as FRMSoporteRetenciones. Rows without a window and empty variants have a nullptr
// formulario and are passed over. FRMPedidos occurs three times in the table and comes out once.
QStringList Formularios()
{
    QStringList formularios;
    for (const FilaMenu &fila : kFilas)
        for (const Apertura &a : {fila.apertura, fila.variante.apertura})
            if (a.formulario != nullptr)
                formularios << QString::fromLatin1(a.formulario);
    formularios.sort();
    formularios.removeDuplicates();
    return formularios;
}

// Filters its own copy of the list, which stays sorted. Forms of variants count here although
// Disponible ignores them, so a form can be pending while its item is offered.
QStringList Pendientes()
{
    QStringList pendientes = Formularios();
    pendientes.removeIf([](const QString &f) { return Ventanas::Registrado(f); });
    return pendientes;
}

} // namespace MenuPrincipalOpciones
