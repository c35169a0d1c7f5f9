// The catalogue of printable voucher fields: listings copied from the tables the designers
// were given, the edge cases of sections, classes and captions, and the class combo.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "ListasDePrueba.h"
#include "RutinasDorselCamposFormato.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// Each entry is a caption, a semicolon and a code whose first three characters are the field id;
// "Razón Social;A0240" has id A02. The id is what tells fields apart, since captions repeat:
// "Lugar de Entrega" stands here at both A20 and A29. The table is compared whole and in order, so
// moving a row or changing one letter of a caption fails the listing test.
const QStringList kCabezaFacturaArgentina{
    QStringLiteral("Literal;L"),
    QStringLiteral("Nombre de la Empresa;A0040"),
    QStringLiteral("Número de Cliente;A0107"),
    QStringLiteral("Razón Social;A0240"),
    QStringLiteral("Dirección;A0330"),
    QStringLiteral("Código Postal;A0408"),
    QStringLiteral("Localidad;A0520"),
    QStringLiteral("Provincia;A0620"),
    QStringLiteral("Nro. C.U.I.T. o Condición I.V.A.;A0715"),
    QStringLiteral("Ingresos Brutos;A0815"),
    QStringLiteral("Condición I.V.A.;A0915"),
    QStringLiteral("1er Campo Auxiliar de Clientes;A1020"),
    QStringLiteral("2do Campo Auxiliar de Clientes;A1120"),
    QStringLiteral("3er Campo Auxiliar de Clientes;A1220"),
    QStringLiteral("4to Campo Auxiliar de Clientes;A1320"),
    QStringLiteral("Descripción del Comprobante;A1415"),
    QStringLiteral("Número de Comprobante;A1513"),
    QStringLiteral("Condición de Venta;A1620"),
    QStringLiteral("Fecha de Emisión (DD/MM/AA);A1708"),
    QStringLiteral("Fecha de Vencimiento (DD/MM/AA);A1808"),
    QStringLiteral("Horario de Entrega;A1920"),
    QStringLiteral("Lugar de Entrega;A2020"),
    QStringLiteral("Número de Pedido;A2113"),
    QStringLiteral("Número de Remito;A2213"),
    QStringLiteral("Número de Comprobante en Remito;A2313"),
    QStringLiteral("Número de Referencia;A2412"),
    QStringLiteral("Número de Vendedor;A2503"),
    QStringLiteral("Nombre del Vendedor;A2620"),
    QStringLiteral("Moneda de Emisión o Impresión;A2710"),
    QStringLiteral("Letra del Comprobante;A2801"),
    QStringLiteral("Lugar de Entrega;A2930"),
    QStringLiteral("1er Renglón de Comentario;A3050"),
    QStringLiteral("2do Renglón de Comentario;A3150"),
    QStringLiteral("3er Renglón de Comentario;A3250"),
    QStringLiteral("4to Renglón de Comentario;A3350"),
    QStringLiteral("Nombre del Transporte;A3430"),
    QStringLiteral("Domicilio del Transporte;A3530"),
    QStringLiteral("C.U.I.T. del Transporte;A3615"),
    QStringLiteral("Leyenda auxiliar de Copias de Comprobantes;A3715"),
    QStringLiteral("Aplicación;A3813"),
    QStringLiteral("Hoja nn de nn.;A3914"),
    QStringLiteral("Dia de Emisión;A4002"),
    QStringLiteral("Mes de Emisión en Letras;A4110"),
    QStringLiteral("Año de Emisión;A4204"),
    QStringLiteral("Fecha Emisión del Pedido/Remito (DD/MM/AA);A4308"),
    QStringLiteral("Contacto;A4420"),
    QStringLiteral("Teléfono;A4520"),
    QStringLiteral("Hora (HH:MM:SS);A4608"),
    QStringLiteral("Número de Control;A4711"),
    QStringLiteral("Código de Barras AFIP;A4842"),
    QStringLiteral("Código de Comprobante AFIP;A4902"),
    QStringLiteral("Número C.A.I./C.A.E.;A5014"),
    QStringLiteral("Vencimiento C.A.I./C.A.E. (DD/MM/AAAA);A5110"),
    QStringLiteral("X Condición de Venta Contado;A5201"),
    QStringLiteral("X Condición de Venta Crédito;A5301"),
    QStringLiteral("Dirección de Entrega;A5430"),
    QStringLiteral("Código Postal de Entrega;A5508"),
    QStringLiteral("Localidad de Entrega;A5620"),
    QStringLiteral("Provincia de Entrega;A5720"),
    QStringLiteral("Código de Error (Factura Electónica);A5802"),
    QStringLiteral("Descripción del Error (Factura Electónica);A5980"),
    QStringLiteral("El impuesto discriminado en este comprobante no podrá computarse;A6064"),
    QStringLiteral("como crédito fiscal del impuesto al valor agregado.;A6151"),
    QStringLiteral("Tipo de Operación;A6230"),
    QStringLiteral("Pais;A6520"),
    QStringLiteral("Identificación Tributaria 1;A7020"),
    QStringLiteral("Identificación Tributaria 2;A7120"),
    QStringLiteral("País Destino Mercadería;A7230"),
    QStringLiteral("Cláusula de Venta (Incoterms);A7303"),
    QStringLiteral("Código de Despacho;A7416"),
    QStringLiteral("Moneda de Exportación;A7530"),
    QStringLiteral("Tipo de Exportación;A7620"),
};

// Purchase-side header. Many ids keep their place from the invoice header while the caption
// changes: A01 is "Número de Proveedor" here and "Número de Cliente" there, A18 a reception date
// instead of a due date. Ids that do not apply are simply left out, so the numbering jumps, for
// example from A18 to A24, while the entries themselves stay packed without holes.
const QStringList kCabezaOrdenCompra{
    QStringLiteral("Literal;L"),
    QStringLiteral("Nombre de la Empresa;A0040"),
    QStringLiteral("Número de Proveedor;A0107"),
    QStringLiteral("Razón Social;A0240"),
    QStringLiteral("Dirección;A0330"),
    QStringLiteral("Código Postal;A0408"),
    QStringLiteral("Localidad;A0520"),
    QStringLiteral("Provincia;A0620"),
    QStringLiteral("Nro. C.U.I.T. o Condición I.V.A.;A0715"),
    QStringLiteral("Ingresos Brutos;A0815"),
    QStringLiteral("Condición I.V.A.;A0915"),
    QStringLiteral("1er Campo Auxiliar de Proveedores;A1020"),
    QStringLiteral("2do Campo Auxiliar de Proveedores;A1120"),
    QStringLiteral("3er Campo Auxiliar de Proveedores;A1220"),
    QStringLiteral("4to Campo Auxiliar de Proveedores;A1320"),
    QStringLiteral("Descripción del Comprobante;A1415"),
    QStringLiteral("Número de Comprobante;A1513"),
    QStringLiteral("Condición de Compra;A1620"),
    QStringLiteral("Fecha de Emisión (DD/MM/AA);A1708"),
    QStringLiteral("Fecha de Recepción (DD/MM/AA);A1808"),
    QStringLiteral("Número de Referencia;A2412"),
    QStringLiteral("Moneda de Emisión o Impresión;A2710"),
    QStringLiteral("Lugar de Entrega;A2930"),
    QStringLiteral("1er Renglón de Comentario;A3050"),
    QStringLiteral("2do Renglón de Comentario;A3150"),
    QStringLiteral("3er Renglón de Comentario;A3250"),
    QStringLiteral("4to Renglón de Comentario;A3350"),
    QStringLiteral("Nombre del Transporte;A3430"),
    QStringLiteral("Domicilio del Transporte;A3530"),
    QStringLiteral("C.U.I.T. del Transporte;A3615"),
    QStringLiteral("Leyenda auxiliar de Copias de Comprobantes;A3715"),
    QStringLiteral("Teléfono;A4520"),
    QStringLiteral("Hora (HH:MM:SS);A4608"),
    QStringLiteral("Fecha del Día (DD/MM/AAAA);A6610"),
    QStringLiteral("Leyenda ** REIMPRESION **;A6717"),
};

// Close to the purchase order header but not a subset of it: A18 is the due date again, A21 to A23
// carry the order, the supplier's delivery note and the supplier's voucher, and A38 is present,
// while A46, A66 and A67 are not. A change to a caption shared by both classes has to be made in
// both tables.
const QStringList kCabezaInformeRecepcion{
    QStringLiteral("Literal;L"),
    QStringLiteral("Nombre de la Empresa;A0040"),
    QStringLiteral("Número de Proveedor;A0107"),
    QStringLiteral("Razón Social;A0240"),
    QStringLiteral("Dirección;A0330"),
    QStringLiteral("Código Postal;A0408"),
    QStringLiteral("Localidad;A0520"),
    QStringLiteral("Provincia;A0620"),
    QStringLiteral("Nro. C.U.I.T. o Condición I.V.A.;A0715"),
    QStringLiteral("Ingresos Brutos;A0815"),
    QStringLiteral("Condición I.V.A.;A0915"),
    QStringLiteral("1er Campo Auxiliar de Proveedores;A1020"),
    QStringLiteral("2do Campo Auxiliar de Proveedores;A1120"),
    QStringLiteral("3er Campo Auxiliar de Proveedores;A1220"),
    QStringLiteral("4to Campo Auxiliar de Proveedores;A1320"),
    QStringLiteral("Descripción del Comprobante;A1415"),
    QStringLiteral("Número de Comprobante;A1513"),
    QStringLiteral("Condición de Compra;A1620"),
    QStringLiteral("Fecha de Emisión (DD/MM/AA);A1708"),
    QStringLiteral("Fecha de Vencimiento (DD/MM/AA);A1808"),
    QStringLiteral("Número de Orden Compra;A2113"),
    QStringLiteral("Número de Remito del Proveedor;A2213"),
    QStringLiteral("Número de Comprobante del Proveedor;A2313"),
    QStringLiteral("Número de Referencia;A2412"),
    QStringLiteral("Moneda de Emisión o Impresión;A2710"),
    QStringLiteral("Lugar de Entrega;A2930"),
    QStringLiteral("1er Renglón de Comentario;A3050"),
    QStringLiteral("2do Renglón de Comentario;A3150"),
    QStringLiteral("3er Renglón de Comentario;A3250"),
    QStringLiteral("4to Renglón de Comentario;A3350"),
    QStringLiteral("Nombre del Transporte;A3430"),
    QStringLiteral("Domicilio del Transporte;A3530"),
    QStringLiteral("C.U.I.T. del Transporte;A3615"),
    QStringLiteral("Leyenda auxiliar de Copias de Comprobantes;A3715"),
    QStringLiteral("Aplicación;A3813"),
    QStringLiteral("Teléfono;A4520"),
};

// A foot numbers its text fields on its own, so an id means nothing without its section: A01 is
// "Condición de Venta" here and the customer number in the invoice header. The amounts follow with
// ids starting with N. Those in the other currency sit twelve places after their base: N01
// "Subtotal" pairs with N13, N02 "Subtotal Exento" with N14, N10 "Total" with N22.
const QStringList kPieFacturaParaguay{
    QStringLiteral("Literal;L"),
    QStringLiteral("Nombre de la Empresa;A0040"),
    QStringLiteral("Condición de Venta;A0120"),
    QStringLiteral("Fecha de Emisión (DD/MM/AA);A0208"),
    QStringLiteral("Fecha de Vencimiento (DD/MM/AA);A0308"),
    QStringLiteral("Horario de Entrega;A0420"),
    QStringLiteral("Lugar de Entrega;A0520"),
    QStringLiteral("Moneda de Emisión o Impresión;A0610"),
    QStringLiteral("Moneda Contraria Emisión o Impresión;A0710"),
    QStringLiteral("Nombre del Transporte;A0830"),
    QStringLiteral("1er Campo Auxiliar de Clientes;A0920"),
    QStringLiteral("2do Campo Auxiliar de Clientes;A1020"),
    QStringLiteral("3er Campo Auxiliar de Clientes;A1120"),
    QStringLiteral("4to Campo Auxiliar de Clientes;A1220"),
    QStringLiteral("Fecha 1er Plazo Alternativo;A1308"),
    QStringLiteral("Fecha 2da Plazo Alternativo;A1408"),
    QStringLiteral("Fecha 3er Plazo Alternativo;A1508"),
    QStringLiteral("Lugar de Entrega;A1630"),
    QStringLiteral("1er Renglón de Comentario;A1750"),
    QStringLiteral("2do Renglón de Comentario;A1850"),
    QStringLiteral("3er Renglón de Comentario;A1950"),
    QStringLiteral("4to Renglón de Comentario;A2050"),
    QStringLiteral("Descripción del Comprobante;A2115"),
    QStringLiteral("Número de Comprobante;A2213"),
    QStringLiteral("Domicilio del Transporte;A2330"),
    QStringLiteral("R.U.C. del Transporte;A2415"),
    QStringLiteral("Leyenda auxiliar de Copias de Comprobantes;A2515"),
    QStringLiteral("1er Renglón del Importe en letras;A2630"),
    QStringLiteral("2do Renglón del Importe en letras;A2730"),
    QStringLiteral("3er Renglón del Importe en letras;A2830"),
    QStringLiteral("Número de Cliente;A2907"),
    QStringLiteral("Razón Social;A3040"),
    QStringLiteral("Número Timbrado;A3814"),
    QStringLiteral("Vencimiento Timbrado (DD/MM/AAAA);A3910"),
    QStringLiteral("Literal Bonificación;A4011"),
    QStringLiteral("Dirección de Entrega;A4130"),
    QStringLiteral("Código Postal de Entrega;A4208"),
    QStringLiteral("Localidad de Entrega;A4320"),
    QStringLiteral("Provincia de Entrega;A4420"),
    QStringLiteral("Código de Error (Factura Electónica);A4502"),
    QStringLiteral("Descripción del Error (Factura Electónica);A4680"),
    QStringLiteral("El impuesto discriminado en este comprobante no podrá computarse;A4764"),
    QStringLiteral("como crédito fiscal del impuesto al valor agregado.;A4851"),
    QStringLiteral("Identificación Tributaria 1;A5020"),
    QStringLiteral("Identificación Tributaria 2;A5120"),
    QStringLiteral("País Destino Mercadería;A5230"),
    QStringLiteral("Cláusula de Venta (Incoterms);A5303"),
    QStringLiteral("Código de Despacho;A5416"),
    QStringLiteral("Moneda de Exportación;A5530"),
    QStringLiteral("Tipo de Exportación;A5620"),
    QStringLiteral("Subtotal;N0112I"),
    QStringLiteral("Subtotal Exento;N0212I"),
    QStringLiteral("Subtotal Tasa 1;N0312I"),
    QStringLiteral("Bonificación;N0412I"),
    QStringLiteral("Subtotal;N0512I"),
    QStringLiteral("I.V.A.;N0612I"),
    QStringLiteral("Importe Descuento Artículo;N0712I"),
    QStringLiteral("Subtotal Tasa 2;N0812I"),
    QStringLiteral("Total;N1012I"),
    QStringLiteral("Neto Gravado;N1112I"),
    QStringLiteral("Neto No Gravado;N1212I"),
    QStringLiteral("Subtotal Moneda Contraria de Emisión;N1312I"),
    QStringLiteral("Subtotal Exento Moneda Contraria de Emisión;N1412I"),
    QStringLiteral("Subtotal Tasa 1 Moneda Contraria de Emisión;N1512I"),
    QStringLiteral("Bonificación Moneda Contraria de Emisión;N1612I"),
    QStringLiteral("Subtotal Moneda Contraria de Emisión;N1712I"),
    QStringLiteral("I.V.A. Moneda Contraria de Emisión;N1812I"),
    QStringLiteral("Importe Descuento Artículo Moneda Contraria de Emisión;N1912I"),
    QStringLiteral("Subtotal Tasa 2 Moneda Contraria de Emisión;N2012I"),
    QStringLiteral("Total Moneda Contraria de Emisión;N2212I"),
    QStringLiteral("Neto Gravado Moneda Contraria de Emisión;N2312I"),
    QStringLiteral("Neto No Gravado Moneda Contraria de Emisión;N2412I"),
    QStringLiteral("Porcentaje 1er Plazo Alternativo;N25062"),
    QStringLiteral("Porcentaje 2do Plazo Alternativo;N26062"),
    QStringLiteral("Porcentaje 3er Plazo Alternativo;N27062"),
    QStringLiteral("Descuento 1er Plazo Alternativo;N2812I"),
    QStringLiteral("Descuento 2do Plazo Alternativo;N2912I"),
    QStringLiteral("Descuento 3er Plazo Alternativo;N3012I"),
    QStringLiteral("Total 1er Plazo Alternativo;N3112I"),
    QStringLiteral("Total 2do Plazo Alternativo;N3212I"),
    QStringLiteral("Total 3er Plazo Alternativo;N3312I"),
    QStringLiteral("Cantidad de Cuotas;N3412I"),
    QStringLiteral("Total de Bultos;N4012B"),
    QStringLiteral("Valor Total Declarado en Remito;N4112I"),
    QStringLiteral("Cotización Moneda Extranjera;N42124"),
    QStringLiteral("Porcentaje de Bonificación;N43062"),
    QStringLiteral("Porcentaje de I.V.A.;N45062"),
    QStringLiteral("Valor SubTotal Declarado en Remito;N4912I"),
    QStringLiteral("Total de Unidades;N5012C"),
    QStringLiteral("Neto Gravado Tasa 1;N5112I"),
    QStringLiteral("I.V.A. Tasa 1;N5212I"),
    QStringLiteral("Porcentaje de I.V.A. Tasa 1;N54062"),
    QStringLiteral("Neto Gravado Tasa 2;N5612I"),
    QStringLiteral("I.V.A. Tasa 2;N5712I"),
    QStringLiteral("Porcentaje de I.V.A. Tasa 2;N59062"),
    QStringLiteral("Importe Bonificación 1;N6312I"),
    QStringLiteral("Importe Bonificación 2;N6412I"),
    QStringLiteral("Porcentaje de Bonificación 1;N65062"),
    QStringLiteral("Porcentaje de Bonificación 2;N66062"),
    QStringLiteral("Peso Total;N71122"),
    QStringLiteral("Volumen Total;N72122"),
};

// Same foot as Paraguay's with two kinds of difference. Captions change at A24, A38 and A39, and
// A31 is added. The exempt subtotal, the per-rate amounts and percentages and the article discount
// are absent, together with their other-currency twins: N02, N03, N07 and N08 are missing, and so
// are N14, N15, N19 and N20. The remaining ids keep their numbers, so nothing is renumbered to
// close the gaps.
const QStringList kPieFacturaBolivia{
    QStringLiteral("Literal;L"),
    QStringLiteral("Nombre de la Empresa;A0040"),
    QStringLiteral("Condición de Venta;A0120"),
    QStringLiteral("Fecha de Emisión (DD/MM/AA);A0208"),
    QStringLiteral("Fecha de Vencimiento (DD/MM/AA);A0308"),
    QStringLiteral("Horario de Entrega;A0420"),
    QStringLiteral("Lugar de Entrega;A0520"),
    QStringLiteral("Moneda de Emisión o Impresión;A0610"),
    QStringLiteral("Moneda Contraria Emisión o Impresión;A0710"),
    QStringLiteral("Nombre del Transporte;A0830"),
    QStringLiteral("1er Campo Auxiliar de Clientes;A0920"),
    QStringLiteral("2do Campo Auxiliar de Clientes;A1020"),
    QStringLiteral("3er Campo Auxiliar de Clientes;A1120"),
    QStringLiteral("4to Campo Auxiliar de Clientes;A1220"),
    QStringLiteral("Fecha 1er Plazo Alternativo;A1308"),
    QStringLiteral("Fecha 2da Plazo Alternativo;A1408"),
    QStringLiteral("Fecha 3er Plazo Alternativo;A1508"),
    QStringLiteral("Lugar de Entrega;A1630"),
    QStringLiteral("1er Renglón de Comentario;A1750"),
    QStringLiteral("2do Renglón de Comentario;A1850"),
    QStringLiteral("3er Renglón de Comentario;A1950"),
    QStringLiteral("4to Renglón de Comentario;A2050"),
    QStringLiteral("Descripción del Comprobante;A2115"),
    QStringLiteral("Número de Comprobante;A2213"),
    QStringLiteral("Domicilio del Transporte;A2330"),
    QStringLiteral("N.I.T. del Transporte;A2415"),
    QStringLiteral("Leyenda auxiliar de Copias de Comprobantes;A2515"),
    QStringLiteral("1er Renglón del Importe en letras;A2630"),
    QStringLiteral("2do Renglón del Importe en letras;A2730"),
    QStringLiteral("3er Renglón del Importe en letras;A2830"),
    QStringLiteral("Número de Cliente;A2907"),
    QStringLiteral("Razón Social;A3040"),
    QStringLiteral("Código de Control;A3122"),
    QStringLiteral("Número de Autorización;A3814"),
    QStringLiteral("Vencimiento Número de Autorización (DD/MM/AAAA);A3910"),
    QStringLiteral("Literal Bonificación;A4011"),
    QStringLiteral("Dirección de Entrega;A4130"),
    QStringLiteral("Código Postal de Entrega;A4208"),
    QStringLiteral("Localidad de Entrega;A4320"),
    QStringLiteral("Provincia de Entrega;A4420"),
    QStringLiteral("Código de Error (Factura Electónica);A4502"),
    QStringLiteral("Descripción del Error (Factura Electónica);A4680"),
    QStringLiteral("El impuesto discriminado en este comprobante no podrá computarse;A4764"),
    QStringLiteral("como crédito fiscal del impuesto al valor agregado.;A4851"),
    QStringLiteral("Identificación Tributaria 1;A5020"),
    QStringLiteral("Identificación Tributaria 2;A5120"),
    QStringLiteral("País Destino Mercadería;A5230"),
    QStringLiteral("Cláusula de Venta (Incoterms);A5303"),
    QStringLiteral("Código de Despacho;A5416"),
    QStringLiteral("Moneda de Exportación;A5530"),
    QStringLiteral("Tipo de Exportación;A5620"),
    QStringLiteral("Subtotal;N0112I"),
    QStringLiteral("Bonificación;N0412I"),
    QStringLiteral("Subtotal;N0512I"),
    QStringLiteral("I.V.A.;N0612I"),
    QStringLiteral("Total;N1012I"),
    QStringLiteral("Neto Gravado;N1112I"),
    QStringLiteral("Neto No Gravado;N1212I"),
    QStringLiteral("Subtotal Moneda Contraria de Emisión;N1312I"),
    QStringLiteral("Bonificación Moneda Contraria de Emisión;N1612I"),
    QStringLiteral("Subtotal Moneda Contraria de Emisión;N1712I"),
    QStringLiteral("I.V.A. Moneda Contraria de Emisión;N1812I"),
    QStringLiteral("Total Moneda Contraria de Emisión;N2212I"),
    QStringLiteral("Neto Gravado Moneda Contraria de Emisión;N2312I"),
    QStringLiteral("Neto No Gravado Moneda Contraria de Emisión;N2412I"),
    QStringLiteral("Porcentaje 1er Plazo Alternativo;N25062"),
    QStringLiteral("Porcentaje 2do Plazo Alternativo;N26062"),
    QStringLiteral("Porcentaje 3er Plazo Alternativo;N27062"),
    QStringLiteral("Descuento 1er Plazo Alternativo;N2812I"),
    QStringLiteral("Descuento 2do Plazo Alternativo;N2912I"),
    QStringLiteral("Descuento 3er Plazo Alternativo;N3012I"),
    QStringLiteral("Total 1er Plazo Alternativo;N3112I"),
    QStringLiteral("Total 2do Plazo Alternativo;N3212I"),
    QStringLiteral("Total 3er Plazo Alternativo;N3312I"),
    QStringLiteral("Cantidad de Cuotas;N3412I"),
    QStringLiteral("Total de Bultos;N4012B"),
    QStringLiteral("Valor Total Declarado en Remito;N4112I"),
    QStringLiteral("Cotización Moneda Extranjera;N42124"),
    QStringLiteral("Porcentaje de Bonificación;N43062"),
    QStringLiteral("Porcentaje de I.V.A.;N45062"),
    QStringLiteral("Valor SubTotal Declarado en Remito;N4912I"),
    QStringLiteral("Total de Unidades;N5012C"),
    QStringLiteral("Importe Bonificación 1;N6312I"),
    QStringLiteral("Importe Bonificación 2;N6412I"),
    QStringLiteral("Porcentaje de Bonificación 1;N65062"),
    QStringLiteral("Porcentaje de Bonificación 2;N66062"),
    QStringLiteral("Peso Total;N71122"),
    QStringLiteral("Volumen Total;N72122"),
};

// The order is that of the list, not of the ids: N08 comes between N04 and N06, and N12 follows
// N07. Sorting the rows by id would break the comparison, which is by position.
const QStringList kPieReciboParaguay{
    QStringLiteral("Literal;L"),
    QStringLiteral("Nombre de la Empresa;A0040"),
    QStringLiteral("Fecha de Emisión (DD/MM/AA);A0108"),
    QStringLiteral("Número de Vendedor;A0203"),
    QStringLiteral("Nombre del Vendedor;A0320"),
    QStringLiteral("Moneda Local;A0410"),
    QStringLiteral("Concepto;A0530"),
    QStringLiteral("1er Campo Auxiliar de Clientes;A0620"),
    QStringLiteral("2do Campo Auxiliar de Clientes;A0720"),
    QStringLiteral("3er Campo Auxiliar de Clientes;A0820"),
    QStringLiteral("4to Campo Auxiliar de Clientes;A0920"),
    QStringLiteral("1er Línea Importe en Letras;A1030"),
    QStringLiteral("2da Línea Importe en Letras;A1130"),
    QStringLiteral("3er Línea Importe en Letras;A1230"),
    QStringLiteral("4ta Línea Importe en Letras;A1330"),
    QStringLiteral("Descripción del Comprobante;A1415"),
    QStringLiteral("Número de Comprobante;A1513"),
    QStringLiteral("Leyenda auxiliar de Copias de Comprobantes;A1615"),
    QStringLiteral("Moneda Extranjera;A1710"),
    QStringLiteral("1er Línea Importe en Letras M.E.;A1830"),
    QStringLiteral("2da Línea Importe en Letras M.E.;A1930"),
    QStringLiteral("3er Línea Importe en Letras M.E.;A2030"),
    QStringLiteral("4ta Línea Importe en Letras M.E.;A2130"),
    QStringLiteral("Total Cheques;N0112I"),
    QStringLiteral("Total Efectivo;N0212I"),
    QStringLiteral("Retención Ganancias;N0312I"),
    QStringLiteral("Retención I.V.A.;N0412I"),
    QStringLiteral("Retención Cont.Public.Art 41;N0812I"),
    QStringLiteral("Total Recibido;N0612I"),
    QStringLiteral("Total Recibido Moneda Extranjera;N0712I"),
    QStringLiteral("Total Facturas Cobradas;N1212I"),
    QStringLiteral("Cotización Moneda Extranjera;N13124"),
    QStringLiteral("Nuevo Saldo en Cta.Cte.;N1412I"),
    QStringLiteral("Total Cheques + Efectivo;N1812I"),
};

// A foot that also carries the supplier's details, with the captions of the country:
// "Departamento" at A06 and N.I.T. at A07. As in the receipt, list order and id order differ: the
// six IT withholdings run N05, N09, N12 to N15, and only then come N10, N11 and N16.
const QStringList kPieOrdenPagoBolivia{
    QStringLiteral("Literal;L"),
    QStringLiteral("Nombre de la Empresa;A0040"),
    QStringLiteral("Número de Proveedor;A0107"),
    QStringLiteral("Razón Social;A0240"),
    QStringLiteral("Dirección;A0330"),
    QStringLiteral("Código Postal;A0408"),
    QStringLiteral("Localidad;A0520"),
    QStringLiteral("Departamento;A0620"),
    QStringLiteral("Nro. N.I.T. o Condición I.V.A.;A0715"),
    QStringLiteral("Uso Particular;A0815"),
    QStringLiteral("Condición I.V.A.;A0915"),
    QStringLiteral("1er Campo Auxiliar de Proveedores;A1020"),
    QStringLiteral("2do Campo Auxiliar de Proveedores;A1120"),
    QStringLiteral("3er Campo Auxiliar de Proveedores;A1220"),
    QStringLiteral("4to Campo Auxiliar de Proveedores;A1320"),
    QStringLiteral("Descripción del Comprobante;A1415"),
    QStringLiteral("Número de Comprobante;A1513"),
    QStringLiteral("Fecha de Emisión (DD/MM/AA);A1608"),
    QStringLiteral("Número de O.P.T.;A1712"),
    QStringLiteral("Concepto;A1830"),
    QStringLiteral("Leyenda auxiliar de Copias de Comprobantes;A1915"),
    QStringLiteral("1er Línea Importe en Letras;A2030"),
    QStringLiteral("2da Línea Importe en Letras;A2130"),
    QStringLiteral("3er Línea Importe en Letras;A2230"),
    QStringLiteral("4ta Línea Importe en Letras;A2330"),
    QStringLiteral("Orden del cheque;A2430"),
    QStringLiteral("Descripción IT 1;A2520"),
    QStringLiteral("Descripción IT 2;A2620"),
    QStringLiteral("Descripción IT 3;A2720"),
    QStringLiteral("Descripción IT 4;A2820"),
    QStringLiteral("Descripción IT 5;A2920"),
    QStringLiteral("Descripción IT 6;A3020"),
    QStringLiteral("1er Línea Importe en Letras M.E.;A3130"),
    QStringLiteral("2da Línea Importe en Letras M.E.;A3230"),
    QStringLiteral("3er Línea Importe en Letras M.E.;A3330"),
    QStringLiteral("4ta Línea Importe en Letras M.E.;A3430"),
    QStringLiteral("Forma de Pago;A3520"),
    QStringLiteral("Cuenta o Sucursal o CBU;A3625"),
    QStringLiteral("Usuario;A3708"),
    QStringLiteral("Total Facturas Pagadas;N0112I"),
    QStringLiteral("Total A Cuenta;N0212I"),
    QStringLiteral("Total Cheques;N0312I"),
    QStringLiteral("Retención IBE;N0412I"),
    QStringLiteral("Retención IT 1;N0512I"),
    QStringLiteral("Retención IT 2;N0912I"),
    QStringLiteral("Retención IT 3;N1212I"),
    QStringLiteral("Retención IT 4;N1312I"),
    QStringLiteral("Retención IT 5;N1412I"),
    QStringLiteral("Retención IT 6;N1512I"),
    QStringLiteral("Total Pagado;N1012I"),
    QStringLiteral("Cotización;N11124"),
    QStringLiteral("Total Pagado Moneda Extranjera;N16122"),
};

// The one table here whose literal entry is "L  20" instead of plain "L"; the two spaces are part
// of the text and take part in the comparison. It also departs from the others at A00, which is
// the payee and not the company name; that one is at A15.
const QStringList kCheque{
    QStringLiteral("Literal;L  20"),
    QStringLiteral("Orden;A0050"),
    QStringLiteral("Orden en Talón;A0130"),
    QStringLiteral("Dia de Pago (DD);A0202"),
    QStringLiteral("Mes de Pago (En Letras);A0309"),
    QStringLiteral("Año de Pago (AA);A0402"),
    QStringLiteral("Año de Pago (AAAA);A0504"),
    QStringLiteral("Fecha de Pago en Talón (DDMMAA);A0606"),
    QStringLiteral("Dia de Emisión (DD);A0702"),
    QStringLiteral("Mes de Emisión (En Letas);A0809"),
    QStringLiteral("Año de Emisión (AA);A0902"),
    QStringLiteral("Año de Emisión (AAAA);A1004"),
    QStringLiteral("Fecha de Emisión en Talón (DDMMAA);A1106"),
    QStringLiteral("1er Renglón Importe en letras;A1260"),
    QStringLiteral("2do Renglón Importe en letras;A1360"),
    QStringLiteral("Número Orden de Pago;A1411"),
    QStringLiteral("Nombre Empresa;A1540"),
    QStringLiteral("No a la Orden;A1615"),
    QStringLiteral("Importe;N0114I"),
    QStringLiteral("Importe Talón;N0214I"),
};

// The installation's country as the company opening leaves it, with its captions, and no
// installation code.
void pais(const QString &codigo, const QString &nmod = {})
{
    // DatosGenerales is a global shared by all the tests, so it is cleared first: a country or
    // installation code set by an earlier call cannot survive into this one. Calling this function
    // twice therefore replaces the settings and never adds to them.
    DatosGenerales = {};
    DatosGenerales.PAIS = codigo;
    // Needs PAIS already in place, because the captions that follow the country are prepared here;
    // the province test relies on that.
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
    // Set last, so the adjustment above runs with a blank installation code and cannot overwrite
    // the one asked for. With the default argument it stays empty.
    DatosGenerales.NMOD = nmod;
}

// The single way the tests below obtain a catalogue. The result depends on the class and section
// passed and also on the global country and installation code at the moment of the call, so pais()
// has to come first; a list already returned does not change when the country does.
QStringList catalogo(const QString &clase, const QString &seccion)
{
    // Starts empty, so the size checked afterwards is entirely the work of CargoCamposFormato.
    QStringList campos;
    CargoCamposFormato(clase, seccion, campos);
    // A catalogue has a fixed number of places, 0 to kUltimoCampoFormato, however few fields it
    // holds; the unused ones are empty strings. The check is not fatal: on a wrong size the test
    // is marked as failed but the list is still returned and the caller goes on.
    EXPECT_EQ(campos.size(), kUltimoCampoFormato + 1);
    return campos;
}

// The entries up to the first empty one; every later place must be empty too.
QStringList ocupados(const QStringList &campos)
{
    // A null QString compares equal to an empty one, so this finds the first blank place of either
    // kind. It gives -1 when every place is taken, and the next line then keeps the whole list.
    const qsizetype fin = campos.indexOf(QString());
    const QStringList llenos = campos.mid(0, fin < 0 ? campos.size() : fin);
    // Catches a hole in the middle, which cutting at the first blank would otherwise hide. With
    // the places "a", "", "b" the cut is at 1, the list returned is just "a", and the loop reports
    // "lugar 2". For a full catalogue the loop does not run.
    for (qsizetype i = llenos.size(); i < campos.size(); ++i)
        EXPECT_TRUE(campos.at(i).isEmpty()) << "lugar " << i;
    return llenos;
}

// The field id of an entry, and the entry a catalogue holds for an id ("" when none).
QString id(const QString &entrada)
{
    // Takes three characters after the first semicolon, so "Cotización;N01124" gives "N01" and the
    // rest of the code is ignored. A caption must therefore contain no semicolon of its own. The
    // literal entry gives less than a usable id: "Literal;L" yields only "L", because mid() stops
    // at the end of the text.
    return entrada.mid(entrada.indexOf(u';') + 1, 3);
}

// Scans from the start and returns the first match, so a second entry with the same id would go
// unnoticed; tests that need to exclude one also use contains(). The id must be passed with its
// three characters, letter and two digits, since the comparison is exact.
QString entradaDe(const QStringList &campos, const QString &campo)
{
    for (const QString &e : campos)
        if (!e.isEmpty() && id(e) == campo)
            return e;
    // An empty result means "not in this catalogue", and the tests on absent and present fields
    // read it that way with isEmpty().
    return {};
}

// Fixture for the tests that take no parameters. Several of them never call pais() and count on
// the blank country, so whatever a test sets must be undone when it ends.
class Catalogos : public testing::Test
{
protected:
    // Runs even when an assertion has failed in the body, so a test that stops while in Paraguay
    // does not pass that country on to the next one. The blank first argument is the default
    // country, and the omitted second one clears the installation code.
    void TearDown() override { pais({}); }
};

// One row of the listing test: which catalogue to ask for, under which country, and what must come
// back. The expected list is held by pointer to one of the constants above, which live for the
// whole program, so a row copies no list and owns nothing.
struct Listado
{
    // Becomes the last part of the test's name, so it has to be unique among the rows and made
    // only of letters, digits and underscores, as GoogleTest requires.
    const char *nombre;
    // Plain ASCII codes, which is why the test can convert them with fromLatin1. An empty country
    // is a valid value and selects the captions of the default one.
    const char *clase, *seccion, *pais;
    const QStringList *esperado;
};

// A separate fixture because GoogleTest does not let TEST_F and TEST_P share one, and Catalogos is
// not parameterised. The cleanup has to be repeated here for that reason.
class ListadosDeCatalogo : public testing::TestWithParam<Listado>
{
protected:
    // Needed here as much as in the other fixture: the rows for Paraguay and Bolivia change the
    // same global.
    void TearDown() override { pais({}); }
};

// Checks a whole catalogue at once: catalogo() confirms the fixed size, ocupados() that the
// entries are packed at the start, and the final comparison that they are the expected ones, in
// the same order, with nothing missing and nothing extra.
TEST_P(ListadosDeCatalogo, SonLosDeLasTablas)
{
    // The reference stays valid for the whole test body, because GoogleTest keeps the parameter
    // alive until the test ends.
    const Listado &l = GetParam();
    // Must precede the call to catalogo(), which reads the country from the global and takes no
    // argument for it.
    pais(QString::fromLatin1(l.pais));
    EXPECT_EQ(ocupados(catalogo(QString::fromLatin1(l.clase), QString::fromLatin1(l.seccion))),
              *l.esperado);
}

// The first argument is left empty on purpose of the macro's syntax, so the tests have no prefix
// and are named like ListadosDeCatalogo.SonLosDeLasTablas/Cheque. To cover another catalogue, add
// its table above and one row here with the class, section and country that produce it.
INSTANTIATE_TEST_SUITE_P(
    , ListadosDeCatalogo,
    testing::Values(Listado{"CabezaFacturaArgentina", "FC", "C", "", &kCabezaFacturaArgentina},
                    Listado{"PieFacturaParaguay", "FC", "P", "P", &kPieFacturaParaguay},
                    Listado{"PieFacturaBolivia", "FC", "P", "B", &kPieFacturaBolivia},
                    Listado{"CabezaOrdenCompra", "OC", "C", "", &kCabezaOrdenCompra},
                    Listado{"CabezaInformeRecepcion", "IR", "C", "", &kCabezaInformeRecepcion},
                    Listado{"PieReciboParaguay", "RC", "P", "P", &kPieReciboParaguay},
                    Listado{"PieOrdenPagoBolivia", "OP", "P", "B", &kPieOrdenPagoBolivia},
                    Listado{"Cheque", "CH", "C", "", &kCheque}),
    [](const testing::TestParamInfo<Listado> &i) { return std::string(i.param.nombre); });

// Fixes what happens with a section letter that has no list of its own. There are two answers,
// depending on the class: fall back to the foot, or return a catalogue with all its places blank.
// In neither case does the size change.
TEST_F(Catalogos, LasLetrasDeSeccionSinListaDanElPieOUnCatalogoVacio)
{
    // For an invoice, "X" is no section with a list, and the whole result, blank places included,
    // must equal the foot.
    EXPECT_EQ(catalogo(QStringLiteral("FC"), QStringLiteral("X")),
              catalogo(QStringLiteral("FC"), QStringLiteral("P")));
    // Classes that share the invoice's fallback. "Z" is just a letter without a list here; its use
    // as a country code in other tests is unrelated.
    for (const char *clase : {"VP", "RQ", "CO", "OP", "VM", "AI", "RS"}) {
        const QStringList pie = catalogo(QString::fromLatin1(clase), QStringLiteral("P"));
        // Guards the comparison that follows: if both catalogues came back blank they would be
        // equal, and the fallback would seem to work. Place 1 is used because place 0 can hold the
        // literal entry, so only place 1 shows that there are real fields.
        EXPECT_FALSE(pie.at(1).isEmpty()) << clase;
        // The class is streamed into the message because the loop shares one line among seven
        // cases; without it a failure would not tell which class broke.
        EXPECT_EQ(catalogo(QString::fromLatin1(clase), QStringLiteral("Z")), pie) << clase;
    }
    // Receipts know their three sections exactly; these classes, only a header; and an
    // unknown class nothing: not even the literal entry.
    const QStringList vacio(kUltimoCampoFormato + 1);
    // The pair type is written out because a range-for cannot deduce it from nested braces. Each
    // case must equal a full-size list of blanks, not an empty list, so a result of zero places
    // would fail too.
    for (const auto &[clase, seccion] :
         std::initializer_list<std::pair<const char *, const char *>>{
             {"RC", "X"}, {"RR", "X"}, {"DC", "I"}, {"FR", "P"}, {"CH", "I"}, {"ZZ", "C"}})
        EXPECT_EQ(catalogo(QString::fromLatin1(clase), QString::fromLatin1(seccion)), vacio)
            << clase << " " << seccion;
    // The counterpart of the "X" case for receipts: with a section it knows, the same class does
    // give fields, so the blank result comes from the letter and not from the class.
    EXPECT_FALSE(catalogo(QStringLiteral("RC"), QStringLiteral("P")).at(1).isEmpty());
}

// A field id is only unique within a class and section. The test takes ids that exist in several
// catalogues and checks that each one gives its own meaning, so captions cannot be looked up by id
// alone.
TEST_F(Catalogos, UnMismoCampoSignificaOtraCosaEnOtraClase)
{
    // The items section of an order, where A13 is a delivery date; the invoice's items use the
    // same id for the dispatch number.
    const QStringList pedido = catalogo(QStringLiteral("PD"), QStringLiteral("I"));
    EXPECT_EQ(entradaDe(pedido, QStringLiteral("A13")),
              QStringLiteral("Fecha Entrega en Orden Compra/Pedido/Presupuesto;A1308"));
    // entradaDe() stops at the first A13, so it could not show a second one further on. Searching
    // for the complete entry proves that the invoice's meaning has been replaced and not merely
    // placed after the new one.
    EXPECT_FALSE(pedido.contains(QStringLiteral("Número de Despacho;A1312")));
    EXPECT_EQ(entradaDe(catalogo(QStringLiteral("FC"), QStringLiteral("I")), QStringLiteral("A13")),
              QStringLiteral("Número de Despacho;A1312"));

    // Same class, different section: N01 is the exchange rate in the header of a payment order and
    // the total of invoices paid in its foot. The tail of the code differs as well, "124" against
    // "12I", and is compared too.
    EXPECT_EQ(entradaDe(catalogo(QStringLiteral("OP"), QStringLiteral("C")), QStringLiteral("N01")),
              QStringLiteral("Cotización;N01124"));
    EXPECT_EQ(entradaDe(catalogo(QStringLiteral("OP"), QStringLiteral("P")), QStringLiteral("N01")),
              QStringLiteral("Total Facturas Pagadas;N0112I"));

    // The comment lines move between classes. They are A19 to A22 in this foot, but A17 to A20 in
    // the invoice feet listed above, so A19 is the first line here and the third one there.
    const QStringList cotizacion = catalogo(QStringLiteral("CO"), QStringLiteral("P"));
    // These literals have accented letters, so they go through fromUtf8; fromLatin1 would turn the
    // two bytes of "ó" into two characters and no entry would match.
    for (const char *renglon :
         {"1er Renglón de Comentario;A1950", "2do Renglón de Comentario;A2050",
          "3er Renglón de Comentario;A2150", "4to Renglón de Comentario;A2250"})
        EXPECT_TRUE(cotizacion.contains(QString::fromUtf8(renglon))) << renglon;
}

// An amount in the other currency has the caption of its base plus "Moneda Contraria de Emisión".
// The test checks that in the items and in the foot, and then that a base renamed by the country
// takes its twin along.
TEST_F(Catalogos, LosGemelosEnLaOtraMonedaLlevanElNombreDeSuBase)
{
    // This variable hides the items() function, which the combo test uses, for the rest of this
    // body.
    const QStringList items = catalogo(QStringLiteral("FC"), QStringLiteral("I"));
    EXPECT_EQ(entradaDe(items, QStringLiteral("N11")),
              QStringLiteral("Precio Moneda Contraria de Emisión;N1112P"));
    EXPECT_EQ(entradaDe(items, QStringLiteral("N15")),
              QStringLiteral("Importe Neto de Descuento Moneda Contraria de Emisión;N1512I"));
    // Taken with the blank country. It is not affected by the later change to Paraguay, which is
    // why the last check asks for the catalogue again.
    const QStringList pie = catalogo(QStringLiteral("FC"), QStringLiteral("P"));
    // N22 is the twin of N10, "Total", twelve places before it in the foot tables above.
    EXPECT_EQ(entradaDe(pie, QStringLiteral("N22")),
              QStringLiteral("Total Moneda Contraria de Emisión;N2212I"));
    // Relabelled in Paraguay, with its twin.
    pais(QStringLiteral("P"));
    // In Paraguay N02 is "Subtotal Exento", so its twin N14 must read "Subtotal Exento Moneda
    // Contraria de Emisión". A twin with a fixed caption of its own would fail here.
    EXPECT_EQ(entradaDe(catalogo(QStringLiteral("FC"), QStringLiteral("P")), QStringLiteral("N14")),
              QStringLiteral("Subtotal Exento Moneda Contraria de Emisión;N1412I"));
}

// The caption of A06 depends on the country while its code, ";A0620", does not. Two countries may
// share a word, as Z and M do with "Estado".
TEST_F(Catalogos, LosRotulosDeLaProvinciaSiguenAlPais)
{
    // The order of the list matters after the loop: the last code, C, is still in force when the
    // request for quotation is checked. There the invoice says "Región", so finding "Provincia"
    // shows that this class does not follow the country.
    for (const auto &[codigo, rotulo] :
         std::initializer_list<std::pair<const char *, const char *>>{{"", "Provincia"},
                                                                      {"P", "Departamento"},
                                                                      {"Z", "Estado"},
                                                                      {"M", "Estado"},
                                                                      {"C", "Región"}}) {
        // Called in each turn, before the catalogue is built, so the country of the previous turn
        // is fully replaced.
        pais(QString::fromLatin1(codigo));
        // The expected entry is put together from the caption and the fixed code, for example
        // "Departamento" and ";A0620" for P. fromUtf8 is needed for the accent in "Región".
        EXPECT_EQ(
            entradaDe(catalogo(QStringLiteral("FC"), QStringLiteral("C")), QStringLiteral("A06")),
            QString::fromUtf8(rotulo) + QStringLiteral(";A0620"))
            << codigo;
    }
    // The request for quotation keeps its own label everywhere.
    EXPECT_EQ(entradaDe(catalogo(QStringLiteral("CO"), QStringLiteral("C")), QStringLiteral("A06")),
              QStringLiteral("Provincia;A0620"));
}

// Covers the seven ids from A50 to A56 in eight countries, 56 checks in all. Only their presence
// is required here; the captions are pinned by the Paraguay and Bolivia foot tables.
TEST_F(Catalogos, LosCamposDeExportacionEstanEnElPieDeTodosLosPaises)
{
    // The empty string is the default country and has to be in the list like the rest. A new
    // country with a foot of its own should be added here.
    for (const char *codigo : {"", "P", "B", "R", "U", "Z", "M", "C"}) {
        pais(QString::fromLatin1(codigo));
        const QStringList pie = catalogo(QStringLiteral("FC"), QStringLiteral("P"));
        // Both ends are included. The id is built without padding, which works because these
        // numbers have two digits; a range below 10 would need a leading zero to match an id such
        // as "A05".
        for (int n = 50; n <= 56; ++n)
            EXPECT_FALSE(entradaDe(pie, QStringLiteral("A") + QString::number(n)).isEmpty())
                << codigo << " A" << n;
    }
}

// Some fields exist only for one installation code, and an addition can also depend on the country
// and the class. The first group changes one condition at a time, so each negative check isolates
// a single cause.
TEST_F(Catalogos, LosAgregadosDeUnaInstalacionSoloEnSuPais)
{
    // Kept as the complete entry because it is searched with contains(), which needs the caption
    // and the code to match exactly. Its id, A36, is not used in the general Paraguayan foot
    // above.
    const QString barras = QStringLiteral("Código de Barras Velmar S.A.;A3636");
    // The one combination that adds the field: this country with this code. The next two checks
    // keep both and change only the class, from FC, which has it, to RE, which does not.
    pais(QStringLiteral("P"), QStringLiteral("KEFE"));
    EXPECT_TRUE(catalogo(QStringLiteral("FC"), QStringLiteral("P")).contains(barras));
    EXPECT_FALSE(catalogo(QStringLiteral("RE"), QStringLiteral("P")).contains(barras));
    // The same installation code with the blank country, for the same class and section: the field
    // must disappear, so the code alone is not enough.
    pais({}, QStringLiteral("KEFE"));
    EXPECT_FALSE(catalogo(QStringLiteral("FC"), QStringLiteral("P")).contains(barras));

    // Here the blank country is the one that has the addition. The previous code is gone, since
    // pais() starts from cleared data.
    pais({}, QStringLiteral("GOPV"));
    EXPECT_EQ(entradaDe(catalogo(QStringLiteral("FR"), QStringLiteral("C")), QStringLiteral("A41")),
              QStringLiteral("Código de Barras;A4115"));
    // An addition to the items section instead of a header or foot, for a different class and
    // code.
    pais({}, QStringLiteral("GISP"));
    EXPECT_EQ(entradaDe(catalogo(QStringLiteral("RQ"), QStringLiteral("I")), QStringLiteral("A40")),
              QStringLiteral("AFE;A4030"));
    // Clears the installation code through the default argument and asks for the same id again.
    // The empty answer shows that A40 came from the code and is not a regular field of this
    // section.
    pais({});
    EXPECT_TRUE(
        entradaDe(catalogo(QStringLiteral("RQ"), QStringLiteral("I")), QStringLiteral("A40"))
            .isEmpty());
}

// Loads the same combo twice, under two countries, so it checks both the classes offered and that
// a reload starts from an empty list.
TEST_F(Catalogos, ElComboOfreceLasFacturasDeCreditoSalvoEnParaguay)
{
    ComboMultiColumna combo;
    CargoComboClaseFormato(combo);
    // Each element is the caption and the class code joined by a semicolon, as "Factura;FC"; the
    // code is what the catalogue functions take as the class.
    QStringList clases = items(combo);
    // Fatal, unlike the other size checks, because the lines below read fixed positions up to 14
    // and the tail from 17; with a shorter list at() would be out of range.
    ASSERT_EQ(clases.size(), 19);
    EXPECT_EQ(clases.first(), QStringLiteral("Factura;FC"));
    EXPECT_EQ(clases.at(14), QStringLiteral("Presupuesto;PS"));
    // With 19 elements, mid(17) is exactly the last two, places 17 and 18: the credit invoice
    // classes, which close the list.
    EXPECT_EQ(clases.mid(17), QStringList({QStringLiteral("Factura de Crédito;FR"),
                                           QStringLiteral("Recibo Factura de Crédito;RR")}));
    // Loading must also leave the first class selected, so the combo never starts without a
    // choice.
    EXPECT_EQ(combo.ListIndex(), 0);

    pais(QStringLiteral("P"));
    // The combo still holds the 19 classes of the first load. If they were not discarded the count
    // below would be 36 instead of 17.
    CargoComboClaseFormato(combo);
    clases = items(combo);
    EXPECT_EQ(clases.size(), 17);
    // With the two credit invoice classes gone, the last place is that of the request for
    // quotation. Together with the count, this shows that the two were dropped from the end.
    EXPECT_EQ(clases.last(), QStringLiteral("Pedido de Cotización;CO"));
}

} // namespace
