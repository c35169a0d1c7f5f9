#pragma once

#include "DatosGenerales.h"
#include "GrabacionComprobante.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"

#include <QDate>

#include <algorithm>

// The invoice the posting tests start from: on credit, code FA, customer 0000001, issued on
// 10/03/2026 at rate 4, of 2 x 100.00 of article A1 in deposit 01 with VAT 21 % (rate number 1,
// whose coded row the company must hold), numbered 0001-00000001.
namespace FacturaDePrueba {

inline const QDate kEmision(2026, 3, 10);

// Row `fila` of `unidades` x `precio` of the article with VAT 21 %, as the item dialog stores
// it; the voucher's total follows.
inline SesionFacturacion::FilaItem &Linea(SesionFacturacion::DatosPosteo &d, int fila,
                                          const QString &articulo, double unidades, double precio)
{
    using namespace SesionFacturacion;
    LineasComprobante &l = d.lineas;
    l.MatrizItems(fila, kItemArticulo) = articulo;
    l.MatrizItems(fila, kItemDescripcion) = QStringLiteral("Articulo ") + articulo;
    l.MatrizItems(fila, kItemDeposito) = QStringLiteral("01");
    l.DatosItems(fila, kDatoModificaDescripcion) = QStringLiteral("N");
    FilaItem &f = l.FilasItems[std::size_t(fila)];
    f = {};
    f.Unidades = f.Bultos = unidades;
    f.Precio = f.PrecioIm = f.PrecioNeto = f.PrecioOriginal = precio;
    f.GravT1 = unidades * precio;
    f.IvaT1 = f.GravT1 * 0.21;
    f.Total = f.GravT1 + f.IvaT1;
    f.Tasa = 1;
    l.UltimoItem = std::max(l.UltimoItem, fila);
    d.totales.TotalComprobante += f.Total;
    return f;
}

inline SesionFacturacion::DatosPosteo Factura(const QString &articulo = QStringLiteral("A1"))
{
    SesionFacturacion::DatosPosteo d;
    d.titulo = QStringLiteral("Facturación Mayorista");
    d.comprobante.codigo.tipo = QStringLiteral("FC");
    d.comprobante.codigo.entradaSalida = QStringLiteral("S");
    d.comprobante.codigo.signo = QStringLiteral("+");
    d.comprobante.origenItems.clear();
    d.cabecera.codigo = QStringLiteral("FA");
    d.cabecera.sucursal = QStringLiteral("0001");
    d.cabecera.cliente = QStringLiteral("0000001");
    d.cabecera.fechaEmision = kEmision;
    d.cabecera.fechaVencimiento = kEmision.addDays(30);
    d.cabecera.condicion = QStringLiteral("01");
    d.cabecera.cotizacion = 4;
    d.cliente.letra = QStringLiteral("A");
    d.cliente.cuenta = QStringLiteral("0000001");
    d.cliente.razonSocial = QStringLiteral("Cliente Uno");
    d.cliente.impuesto = QStringLiteral("01");
    d.reglas.decimalesImporte = 2;
    d.reglas.decimalesPrecio = 2;
    d.reglas.cotizacion = 4;
    d.percepciones.Redimensiono(0, RutinasDorsel::kColumnasPercepciones);
    d.tasasML = RutinasDorsel::TablaTasasVacia();
    RutinasDorsel::ArmoTablaTasas(d.tasasML);
    d.tasasME = d.tasasML;
    d.confirmacion.numeroComprobante = QStringLiteral("000100000001");
    Linea(d, 0, articulo, 2, 100);
    return d;
}

} // namespace FacturaDePrueba

namespace FacturaDePrueba {

// The same invoice as Accept sees it before its number: a code that prints format "A" and
// numbers from counter 1 of its numbering row, operation "01".
inline SesionFacturacion::DatosPosteo
FacturaSinNumero(const QString &articulo = QStringLiteral("A1"))
{
    SesionFacturacion::DatosPosteo d = Factura(articulo);
    d.confirmacion.numeroComprobante.clear();
    d.comprobante.codigo.tipoImpresion = QStringLiteral("FC");
    d.comprobante.codigo.formato = QStringLiteral("A");
    d.comprobante.codigo.numerador = 1;
    d.cabecera.operacion = QStringLiteral("01");
    return d;
}

} // namespace FacturaDePrueba

namespace FacturaDePrueba {

// What a workstation of another process posting in the posting tests' company knows of its
// general data: two decimals everywhere, audit on, numbers taken by the program.
inline void DatosGeneralesDelPuesto()
{
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.Audit = true;
    DatosGenerales.VariosPre = QStringLiteral("S");
}

} // namespace FacturaDePrueba
