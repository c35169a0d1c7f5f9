#include "EmpresaDemo.h"

#include "ArchivoUsuarios.h"
#include "ClsAprobadores.h"
#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsComposic.h"
#include "ClsEmailsprov.h"
#include "ClsPlanctas.h"
#include "ClsProveedo.h"
#include "ClsVendedor.h"
#include "CodePage.h"
#include "CodigosComprobante.h"
#include "CondicionesVenta.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "EsquemaCatalogo.h"
#include "FRMCompras.h"
#include "GrabacionArticulo.h"
#include "ImpresorasEstacion.h"
#include "Numeraciones.h"
#include "OtrasTablas.h"
#include "Permisos.h"
#include "Recordset.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "TablasCabeceras.h"
#include "TablasComunes.h"
#include "TablasFilas.h"
#include "TablasIniciales.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

namespace EmpresaDemo {

namespace {

bool escribo(const QString &ruta, const QByteArray &contenido, QString &error)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size()) {
        error = ruta + QStringLiteral(": ") + archivo.errorString();
        return false;
    }
    return true;
}

// The base ini names the database: the folder's SQLite file, or the server's database with
// its user and password (kept coded, as the program keeps it).
bool creoBaseIni(const QString &carpeta, const std::optional<Servidor> &servidor, QString &error)
{
    QStringList base{QStringLiteral("[DATABASE]")};
    if (servidor)
        base << QStringLiteral("BASE=PostgreSQL") << QStringLiteral("ARCHIVO=") + servidor->base
             << QStringLiteral("SERVER=") + servidor->direccion
             << QStringLiteral("USUARIO=") + servidor->usuario
             << QStringLiteral("PWD=") + RutinasBaseDatos::CodificoClave(servidor->clave, true)
             // A server's dialect is not the one the program supposes of an unnamed engine.
             << QStringLiteral("WILDCAR=%") << QStringLiteral("FECHA='")
             << QStringLiteral("CONCATENACION=||") << QStringLiteral("DELETE_FROM=DELETE FROM")
             << QStringLiteral("FORMATOFECHA=YYYY-MM-DD");
    else
        // The file by its bare name, which the program reads in the company folder: a second
        // company copied from the demo ("Agregar Empresa") takes its own copy of it.
        base << QStringLiteral("BASE=SQLite") << QStringLiteral("ARCHIVO=Tmox7.db");
    base << QStringLiteral("CURSOR=3") << QStringLiteral("CURSORDATA=3")
         << QStringLiteral("USARDAO=N") << QStringLiteral("TRANSACCIONES=S") << QString()
         << QStringLiteral("[CONTABILIDAD]") << QStringLiteral("BASE=Sin Conexion");
    return escribo(carpeta + QStringLiteral("Tmo7Base.ini"), CodePage::lineasWindows(base), error);
}

bool graboRegistro(RegistroBase &registro, clsConexion &cn,
                   std::initializer_list<std::pair<const char *, const char *>> valores)
{
    registro.setConexionActiva(cn);
    registro.Limpiar();
    for (const auto &[columna, valor] : valores)
        registro.setPropiedad(QString::fromLatin1(columna), QString::fromUtf8(valor));
    return registro.Grabar(QStringLiteral("I"));
}

// A few records to work on: sellers, customers with valid tax ids, articles with the price
// of the general list.
bool creoRegistros(clsConexion &cn)
{
    ClsVendedor vendedor;
    ClsClientes cliente;
    ClsArticulo articulo;
    const bool personas =
        graboRegistro(vendedor, cn, {{"NUMERO", "001"}, {"APEYNOM", "María Gómez"}}) &&
        graboRegistro(vendedor, cn, {{"NUMERO", "002"}, {"APEYNOM", "Juan Pérez"}});
    if (!personas)
        return false;
    struct Cliente
    {
        const char *numero, *razon, *cuit, *impuesto, *letra;
    };
    for (const Cliente &c :
         // The invoice code each customer's vouchers start with: the wholesale one, the
         // counter's for the final consumer.
         {Cliente{"0000001", "Ferretería del Centro S.A.", "30712345671", "RI", "FM"},
          Cliente{"0000002", "Juan Carlos Fernández", "20123456786", "CF", "MC"},
          Cliente{"0000003", "Librería Los Andes", "27234567891", "MO", "FM"}})
        if (!graboRegistro(cliente, cn,
                           {{"NUMERO", c.numero},
                            {"RAZONSOC", c.razon},
                            {"CUIT", c.cuit},
                            {"IMPUESTO", c.impuesto},
                            {"NUMCTACTE", c.numero},
                            {"TRANSPORTE", "001"},
                            {"PROVINCIA", "00"},
                            {"CODPAIS", "200"},
                            {"PAIS", "Argentina"},
                            {"CODFACT", c.letra},
                            {"CONDVTA", "01"},
                            {"LISTAPREC", "01"},
                            {"VENDEDOR", "001"},
                            {"COBRADOR", "001"},
                            {"CODIGOCUIT", "80"},
                            {"CATEGORIA", "D"},
                            {"DIRECCION", "Av. Corrientes 1234"}}))
            return false;
    struct Articulo
    {
        const char *numero, *descripcion;
        double precio;
    };
    for (const Articulo &a : {Articulo{"000000001", "Tornillo 6 x 40", 12.5},
                              Articulo{"000000002", "Martillo de carpintero", 8350},
                              Articulo{"000000003", "Pintura látex 4 litros", 15999.9}}) {
        if (!graboRegistro(articulo, cn,
                           {{"NUMERO", a.numero},
                            {"DESCRIP", a.descripcion},
                            {"ORIGEN", "NA"},
                            {"MARCA", "001"},
                            {"PRESVENTA", "UN"},
                            {"PRESCOMPRA", "UN"},
                            {"IMPUESTOS", "01"},
                            // The one size of the new company's curve: without a size the
                            // invoice has no quantity to type.
                            {"CODTALLE", "UNICO"}}))
            return false;
        std::vector<GrabacionArticulo::PrecioLista> precios{
            {.lista = QStringLiteral("01"),
             .moneda = QStringLiteral("L"),
             .incluyeImpuestos = QStringLiteral("N"),
             .fecha = {},
             .precio = a.precio}};
        // A new article has no lists read before.
        FilasHijas leidas = GrabacionArticulo::FilasListas();
        if (!GrabacionArticulo::ListasGraba(cn, QString::fromLatin1(a.numero), precios,
                                            QDate::currentDate(), leidas))
            return false;
    }
    return true;
}

// A coded row: the texts at their positions (from 1), blanks elsewhere.
QString codificada(std::initializer_list<std::pair<int, QString>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// The entry of a print-format field: line of its section, column, field, length, decimals
// ("I" the amounts' own) and, for a literal ("L"), its text.
QString campo(int linea, int columna, const char *id, int largo, QChar decimales = u' ',
              const QString &texto = {})
{
    return QString::number(linea) + QString::number(columna).rightJustified(3, u'0') +
           QString::fromLatin1(id).leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ') + texto;
}

bool graboSeccion(QChar formato, QChar seccion, const QStringList &entradas)
{
    for (int i = 0; i < entradas.size(); ++i)
        if (!RutinasDorsel::GraboTablas(QStringLiteral("I"),
                                        QStringLiteral("SI641") + formato + seccion +
                                            QString::number(i + 1).rightJustified(3, u'0'),
                                        entradas.at(i)))
            return false;
    return true;
}

// A literal text of a print format at its line and column.
QString literal(int linea, int columna, const char *texto)
{
    const QString t = QString::fromUtf8(texto);
    return campo(linea, columna, "L", int(t.size()), u' ', t);
}

// The copy row of a voucher kind and print format: one original copy, valued, through format
// `formato` on the PDF printer "PD" (header 1 line, the items' lines given, footer 2 lines),
// for every letter: the row's second half, which a letter "B" voucher reads, says the same.
QString copiaOriginal(QChar formato, const QString &lineasItems)
{
    QString fila = codificada({{1, QStringLiteral("ORIGINAL")}, {16, QStringLiteral("S")}});
    // The header gap, item lines, foot gap, copies, format, printer (its first letter, then
    // its second further on) and continuous form of each half.
    for (const auto &[gap, segunda] : {std::pair{17, 72}, std::pair{44, 73}})
        for (const auto &[posicion, texto] :
             std::initializer_list<std::pair<int, QString>>{{gap, QStringLiteral("01")},
                                                            {gap + 2, lineasItems},
                                                            {gap + 4, QStringLiteral("02")},
                                                            {gap + 6, QStringLiteral("1")},
                                                            {gap + 7, QString(formato)},
                                                            {gap + 8, QStringLiteral("P")},
                                                            {gap + 9, QStringLiteral("S")},
                                                            {segunda, QStringLiteral("D")}})
            fila.replace(posicion - 1, texto.size(), texto);
    return fila;
}

// Print format "1" on plain paper, which a customer reads without a pre-printed form: the
// company with its tax id and VAT condition (which a plain page carries as a pre-printed form
// would), the voucher's kind, letter and number, its date and copy; the customer with its tax
// id, address and VAT condition, and the sale condition; one line per item under its captions;
// the comment typed at the confirmation beside the totals, the VAT with its rate.
bool creoFormatoFactura()
{
    return graboSeccion(u'1', u'C',
                        {campo(1, 1, "A00", 40),
                         literal(1, 50, "FACTURA"),
                         campo(1, 58, "A28", 1),
                         campo(1, 60, "A15", 13),
                         literal(2, 1, "C.U.I.T.: 30-71230000-7 - I.V.A. Responsable Inscripto"),
                         literal(2, 60, "Fecha:"),
                         campo(2, 67, "A17", 10),
                         campo(3, 60, "A14", 20),
                         literal(4, 1, "Cliente:"),
                         campo(4, 10, "A01", 7),
                         campo(4, 18, "A02", 40),
                         literal(5, 1, "C.U.I.T.:"),
                         campo(5, 11, "A07", 13),
                         literal(5, 26, "Domicilio:"),
                         campo(5, 37, "A03", 36),
                         literal(6, 1, "Condición I.V.A.:"),
                         campo(6, 19, "A09", 20),
                         literal(6, 41, "Condición de Venta:"),
                         campo(6, 61, "A16", 20),
                         campo(7, 1, "A39", 15),
                         literal(8, 1, "Código"),
                         literal(8, 12, "Descripción"),
                         literal(8, 45, "Cantidad"),
                         literal(8, 56, "Precio"),
                         literal(8, 69, "Importe")}) &&
           graboSeccion(u'1', u'I',
                        {campo(1, 1, "A01", 10), campo(1, 12, "A02", 30),
                         campo(1, 43, "N02", 10, u'2'), campo(1, 54, "N06", 12, u'I'),
                         campo(1, 67, "N10", 12, u'I')}) &&
           graboSeccion(
               u'1', u'P',
               {campo(1, 1, "A17", 42), literal(1, 45, "Subtotal:"), campo(1, 67, "N05", 12, u'I'),
                campo(2, 1, "A18", 42), literal(2, 45, "I.V.A."), campo(2, 52, "N45", 6, u'2'),
                literal(2, 58, "%:"), campo(2, 67, "N06", 12, u'I'), campo(3, 1, "A19", 42),
                literal(3, 45, "TOTAL:"), campo(3, 67, "N10", 12, u'I'), campo(4, 1, "A20", 42)});
}

// What the wholesale invoice window offers as it opens: a branch, a sales operation and an
// invoice code that takes the goods out of stock and prints through format "1" one original
// copy on the new company's PDF printer "PD"; the day's exchange rate, dated before any working
// date, so that no voucher starts at a rate of zero.
bool creoFacturacion()
{
    CodigosComprobante::Codigo factura;
    factura.codigo = QStringLiteral("FM");
    factura.tipo = QStringLiteral("FC");
    factura.descripcion = QStringLiteral("Factura Mayor.");
    factura.movimientoStock = QStringLiteral("S");
    factura.impresion = QStringLiteral("1");
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI2610001"),
                                      QStringLiteral("Casa Central")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI24101"),
                                      QStringLiteral("Venta en Plaza")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI37120000101"),
                                      QStringLiteral(" 1000.0000")) &&
           CodigosComprobante::Grabo(factura, QString()) && creoFormatoFactura() &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141FC101"),
                                      copiaOriginal(u'1', QStringLiteral("00")));
}

// Print format "7" of the delivery notes on plain paper: the company with its tax data, the
// note's number and date; the customer with its tax id and address; the article, its
// description and the quantity delivered; the comment at the foot.
bool creoFormatoRemito()
{
    return graboSeccion(u'7', u'C',
                        {campo(1, 1, "A00", 40), literal(1, 50, "REMITO"), campo(1, 57, "A28", 1),
                         campo(1, 60, "A15", 13),
                         literal(2, 1, "C.U.I.T.: 30-71230000-7 - I.V.A. Responsable Inscripto"),
                         literal(2, 60, "Fecha:"), campo(2, 67, "A17", 10),
                         literal(4, 1, "Cliente:"), campo(4, 10, "A01", 7), campo(4, 18, "A02", 40),
                         literal(5, 1, "C.U.I.T.:"), campo(5, 11, "A07", 13),
                         literal(5, 26, "Domicilio:"), campo(5, 37, "A03", 36),
                         literal(6, 1, "Pedido:"), campo(6, 9, "A21", 13), literal(8, 1, "Código"),
                         literal(8, 12, "Descripción"), literal(8, 45, "Cantidad")}) &&
           graboSeccion(
               u'7', u'I',
               {campo(1, 1, "A01", 10), campo(1, 12, "A02", 30), campo(1, 43, "N02", 10, u'2')}) &&
           graboSeccion(u'7', u'P', {campo(1, 1, "A17", 60), campo(2, 1, "A18", 60)});
}

// Print format "8" of orders and quotations on plain paper: the company, the copy's name (which
// says whether the paper is an order or a quotation), the document's number and date; the
// customer with its tax id and address, and the sale condition; one line per item under its
// captions; the comment typed at the confirmation beside the totals.
bool creoFormatoPedido()
{
    return graboSeccion(
               u'8', u'C',
               {campo(1, 1, "A00", 40), campo(1, 50, "A14", 15), campo(1, 66, "A15", 13),
                literal(2, 60, "Fecha:"), campo(2, 67, "A17", 8), literal(4, 1, "Cliente:"),
                campo(4, 10, "A01", 7), campo(4, 18, "A02", 40), literal(5, 1, "C.U.I.T.:"),
                campo(5, 11, "A07", 13), literal(5, 26, "Domicilio:"), campo(5, 37, "A03", 36),
                literal(6, 1, "Condición de Venta:"), campo(6, 21, "A16", 20),
                literal(8, 1, "Código"), literal(8, 12, "Descripción"), literal(8, 45, "Cantidad"),
                literal(8, 56, "Precio"), literal(8, 69, "Importe")}) &&
           graboSeccion(u'8', u'I',
                        {campo(1, 1, "A01", 10), campo(1, 12, "A02", 30),
                         campo(1, 43, "N02", 10, u'2'), campo(1, 54, "N06", 12, u'I'),
                         campo(1, 67, "N10", 12, u'I')}) &&
           graboSeccion(u'8', u'P',
                        {campo(1, 1, "A17", 42), literal(1, 45, "Subtotal:"),
                         campo(1, 67, "N01", 12, u'I'), campo(2, 1, "A18", 42),
                         literal(2, 45, "I.V.A.:"), campo(2, 67, "N06", 12, u'I'),
                         literal(3, 45, "TOTAL:"), campo(3, 67, "N10", 12, u'I')});
}

// The copy row of orders or quotations of the invoice code's copies, named as the paper says
// what it is.
QString copiaPedido(const char *nombre)
{
    QString copia = copiaOriginal(u'8', QStringLiteral("20"));
    copia.replace(0, 15, QString::fromLatin1(nombre).leftJustified(15));
    return copia;
}

// What the orders, quotations and delivery notes window offers as it opens, and what takes an
// order through its month: a new order waits as "Pendiente" until the user approves it,
// changing its state to "Aprobado", the state that lets it be delivered and invoiced; the
// delivery of an order ("RP") takes the goods out of stock and prints its note through format
// "7", which then stands approved to be invoiced (the invoice from the note moves no stock
// again); a delivery-note code of its own ("RM") too. An order or a quotation under the
// customer's invoice code ("FM") prints, as the invoice does, one original on the PDF printer,
// through format "8".
bool creoPedidos()
{
    OtrasTablas::EstadoPedido pendiente;
    pendiente.codigo = QStringLiteral("01");
    pendiente.descripcion = QStringLiteral("Pendiente");
    pendiente.facturar = QStringLiteral("N");
    pendiente.remitir = QStringLiteral("N");
    OtrasTablas::EstadoPedido aprobado;
    aprobado.codigo = QStringLiteral("02");
    aprobado.descripcion = QStringLiteral("Aprobado");
    CodigosComprobante::Codigo remito;
    remito.codigo = QStringLiteral("RM");
    remito.tipo = QStringLiteral("RE");
    remito.descripcion = QStringLiteral("Remito");
    remito.movimientoStock = QStringLiteral("S");
    CodigosComprobante::Codigo entrega;
    entrega.codigo = QStringLiteral("RP");
    entrega.tipo = QStringLiteral("RP");
    entrega.descripcion = QStringLiteral("Remito Pedido");
    entrega.movimientoStock = QStringLiteral("S");
    entrega.impresion = QStringLiteral("7");
    entrega.estadoPedido = QStringLiteral("02");
    QString copia = copiaOriginal(u'7', QStringLiteral("00"));
    copia.replace(0, 15, QStringLiteral("REMITO").leftJustified(15));
    copia.replace(15, 1, QStringLiteral("N"));
    const QString titulo = QStringLiteral("Empresa Demo");
    return OtrasTablas::GraboEstado(pendiente, titulo) &&
           OtrasTablas::GraboEstado(aprobado, titulo) &&
           CodigosComprobante::Grabo(remito, QString()) &&
           CodigosComprobante::Grabo(entrega, QString()) &&
           Numeraciones::Grabo(QStringLiteral("RE"), QStringLiteral("0001"), QStringLiteral("R"),
                               {}, {}, titulo) &&
           creoFormatoRemito() &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141RE701"), copia) &&
           creoFormatoPedido() &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141PD101"),
                                      copiaPedido("PEDIDO")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141PS101"),
                                      copiaPedido("PRESUPUESTO"));
}

bool creoImputacionesFondos(const QString &lado, const QString &codigo, bool retenciones);

// What the counter sells with: a cash sale condition ("Efectivo") that leaves no balance and
// takes its means of payment, and a counter invoice code ("MC") that takes the goods out of
// stock, prints as the wholesale invoice does and forces that condition; its cash goes to the
// cash box "1001" against the customers' account "1201".
bool creoMostrador()
{
    CondicionesVenta::Condicion efectivo;
    efectivo.codigo = QStringLiteral("03");
    efectivo.descripcion = QStringLiteral("Efectivo");
    efectivo.saldoCero = true;
    efectivo.formaPago = true;
    efectivo.tipo = QStringLiteral("V");
    efectivo.cuotas[0] = {0, 100};
    CodigosComprobante::Codigo mostrador;
    mostrador.codigo = QStringLiteral("MC");
    mostrador.tipo = QStringLiteral("FC");
    mostrador.descripcion = QStringLiteral("Fact. Mostrador");
    mostrador.movimientoStock = QStringLiteral("S");
    mostrador.impresion = QStringLiteral("1");
    mostrador.condicionVenta = QStringLiteral("03");
    return CondicionesVenta::Grabo(efectivo, QStringLiteral("Empresa Demo")) &&
           CodigosComprobante::Grabo(mostrador, QString()) &&
           creoImputacionesFondos(QStringLiteral("V"), QStringLiteral("MC"), false);
}

// Print format "2" of the payment order on plain paper: the company, the order's number and
// date; the supplier with its tax id and the order's concept; one line per voucher paid and
// means of payment under their captions; the total, the withholdings and the net paid.
bool creoFormatoPago()
{
    return graboSeccion(
               u'2', u'C',
               {campo(1, 1, "A00", 40), literal(1, 45, "ORDEN DE PAGO"), campo(1, 60, "A15", 13),
                literal(2, 45, "Fecha:"), campo(2, 60, "A16", 8), literal(4, 1, "Proveedor:"),
                campo(4, 12, "A01", 7), campo(4, 20, "A02", 40), literal(5, 1, "C.U.I.T.:"),
                campo(5, 12, "A07", 13), literal(6, 1, "Concepto:"), campo(6, 12, "A18", 40),
                literal(8, 1, "Comprobante"), literal(8, 16, "Emisión"), literal(8, 29, "Importe"),
                literal(8, 45, "Medio de Pago"), literal(8, 71, "Importe")}) &&
           graboSeccion(u'2', u'I',
                        {campo(1, 1, "A01", 13), campo(1, 16, "A02", 8),
                         campo(1, 24, "N01", 12, u'I'), campo(1, 45, "A06", 20),
                         campo(1, 66, "N02", 12, u'I')}) &&
           graboSeccion(u'2', u'P',
                        {literal(1, 40, "Total Comprobantes:"), campo(1, 66, "N10", 12, u'I'),
                         literal(2, 40, "Retención Ganancias:"), campo(2, 66, "N04", 12, u'I'),
                         literal(3, 40, "Retención I.V.A.:"), campo(3, 66, "N06", 12, u'I'),
                         literal(4, 40, "Neto Pagado:"), campo(4, 66, "N03", 12, u'I')});
}

// What the payment-order window offers as it opens: a payment-order code, printed through
// format "2" on the PDF printer.
bool creoPagos()
{
    CodigosComprobante::Codigo pago;
    pago.codigo = QStringLiteral("OP");
    pago.tipo = QStringLiteral("OP");
    pago.descripcion = QStringLiteral("Orden de Pago");
    // The order pays the supplier's vouchers and posts its values to the funds, under the
    // cash-flow concept of payments.
    pago.asiento = QStringLiteral("O");
    pago.flujoEfectivo = QStringLiteral("EC1");
    pago.impresion = QStringLiteral("2");
    return CodigosComprobante::Grabo(pago, QString()) && creoFormatoPago() &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141OP201"),
                                      copiaOriginal(u'2', QStringLiteral("20")));
}

// What the petty-cash window offers as it opens: the invoice code of the suppliers' vouchers its
// lines pay, and the purchase condition that leaves those vouchers with zero balance.
bool creoFondoFijo()
{
    CodigosComprobante::Codigo factura;
    factura.codigo = QStringLiteral("FF");
    factura.tipo = QStringLiteral("FF");
    factura.descripcion = QStringLiteral("Factura Fondo Fijo");
    return CodigosComprobante::Grabo(factura, QString()) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI08199"),
                                      codificada({{1, QStringLiteral("Pagado por Fondo Fijo")},
                                                  {31, QStringLiteral("S")}}));
}

// What the stock and batch windows offer as they open: stock movement and inventory adjustment
// codes, one of each for entries and one for exits; a slip issuing materials to production
// orders and one moving them into an order's deposit; a receipt code that cancels the
// documented invoices, a document code and the internal credit and debit notes that settle
// small balances, numbered by the second counter; a purchase-order code bringing goods in; and
// the code of the credit invoices of sales on credit.
bool creoCodigosStockYCuentaCorriente()
{
    const struct
    {
        const char *codigo, *tipo, *sentido, *descripcion;
        int numeracion;
    } codigos[] = {{"EN", "VM", "E", "Entrada Stock", 1},   {"SA", "VM", "S", "Salida Stock", 1},
                   {"AE", "AI", "E", "Ajuste Entrada", 1},  {"AS", "AI", "S", "Ajuste Salida", 1},
                   {"VS", "VP", "S", "Vale Consumo", 1},    {"VT", "VP", "T", "Vale Transfer.", 1},
                   {"RB", "RC", " ", "Recibo", 2},          {"DO", "DC", " ", "Documento", 2},
                   {"NI", "NC", " ", "N.C. Interna", 2},    {"DI", "ND", " ", "N.D. Interna", 2},
                   {"OC", "FP", "E", "Orden de Compra", 1}, {"FR", "FR", " ", "Fact. Credito", 1}};
    for (const auto &c : codigos) {
        CodigosComprobante::Codigo codigo;
        codigo.codigo = QLatin1String(c.codigo);
        codigo.tipo = QLatin1String(c.tipo);
        codigo.movimientoStock = QLatin1String(c.sentido);
        codigo.descripcion = QLatin1String(c.descripcion);
        codigo.numeracion = c.numeracion;
        // A receipt posts the values it takes to the funds, under the cash-flow concept of
        // collections.
        if (codigo.tipo == QLatin1String("RC")) {
            codigo.asiento = QStringLiteral("F");
            codigo.flujoEfectivo = QStringLiteral("AC1");
        }
        if (!CodigosComprobante::Grabo(codigo, QString()))
            return false;
    }
    return true;
}

// The accounts of the firm's funds besides the new company's cash box, portfolio and bank:
// the customers' and suppliers' accounts that receipts credit and payment orders debit, and
// the withholdings the firm owes to the tax authority after paying.
bool creoCuentasFondos(clsConexion &cn)
{
    struct Cuenta
    {
        const char *numero, *nombre, *tipo;
    };
    for (const Cuenta &c :
         {Cuenta{"1201", "Deudores por Ventas", "Y"}, Cuenta{"2101", "Proveedores", "Y"},
          Cuenta{"2201", "Retenciones Ganancias a Pagar", "R"},
          Cuenta{"2202", "Retenciones I.V.A. a Pagar", "R"},
          Cuenta{"4101", "Diferencias de Cambio", "E"}}) {
        ClsPlanctas cuenta;
        if (!graboRegistro(cuenta, cn,
                           {{"NROCUENTA", c.numero},
                            {"NOMCUENTA", c.nombre},
                            {"TIPOCUENTA", c.tipo},
                            {"CTCONTABLE", c.numero},
                            {"CODMONEDA", "L"},
                            {"IMPUTABLE", "S"},
                            {"GENCCOSTO", "N"},
                            {"GENANEGOC", "N"},
                            {"CTAEFE", "S"}}))
            return false;
    }
    return true;
}

// The funds accounts of a receipt or payment-order code, by the slots its posting reads: the
// party's account (1 and 2), the cash (3), the portfolio's cheques (5), the withholdings made
// (11 income tax, 12 VAT) and the exchange differences (13 and 41).
bool creoImputacionesFondos(const QString &lado, const QString &codigo, bool retenciones)
{
    const QString parte = lado == u"V" ? QStringLiteral("1201") : QStringLiteral("2101");
    const QString clave = QStringLiteral("SI581") + lado + codigo;
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), clave + QStringLiteral("00"),
                                      codificada({{1, parte},
                                                  {13, parte},
                                                  {25, QStringLiteral("1001")},
                                                  {49, QStringLiteral("1002")}})) &&
           (!retenciones ||
            RutinasDorsel::GraboTablas(
                QStringLiteral("I"), clave + QStringLiteral("01"),
                codificada({{49, QStringLiteral("2201")}, {61, QStringLiteral("2202")}}))) &&
           RutinasDorsel::GraboTablas(
               QStringLiteral("I"), clave + QStringLiteral("02"),
               codificada({{1, QStringLiteral("4101")}, {76, QStringLiteral("4101")}}));
}

// What the receipt and payment-order windows offer as they open: the first bank with its
// funds account, which deposits and transfers are made to, and the funds accounts that the
// demo's receipt and payment-order codes post to.
bool creoFondos(clsConexion &cn)
{
    return RutinasDorsel::GraboTablas(
               QStringLiteral("U"), QStringLiteral("SI351011"),
               QStringLiteral("Banco de la Nación Argentina").leftJustified(31) +
                   QStringLiteral("1101")) &&
           creoCuentasFondos(cn) &&
           creoImputacionesFondos(QStringLiteral("V"), QStringLiteral("RB"), false) &&
           creoImputacionesFondos(QStringLiteral("P"), QStringLiteral("OP"), true);
}

// A number of a coded row: right-aligned in its width, two decimals after a point.
QString cifra(double valor, int ancho)
{
    return QString::number(valor, 'f', 2).rightJustified(ancho);
}

// A row of the coded table changed at one position, the rest as it stood.
bool cambioFila(const QString &clave, int posicion, const QString &texto)
{
    const QString antes = RutinasPemrin::LeoFuncionTablas(clave);
    QString fila = antes.leftJustified(100);
    fila.replace(posicion - 1, texto.size(), texto);
    return RutinasDorsel::GraboTablas(antes.isEmpty() ? QStringLiteral("I") : QStringLiteral("U"),
                                      clave, fila);
}

// A supplier the firm withholds income tax and VAT from when it pays: registered for VAT, under
// the income-tax regime of goods, with an address for the payment advice; its invoices are of
// goods for resale.
bool creoProveedor(clsConexion &cn)
{
    ClsProveedo proveedor;
    ClsEmailsprov correo;
    return graboRegistro(proveedor, cn,
                         {{"NUMERO", "0000001"},
                          {"RAZONSOC", "Distribuidora Norte S.R.L."},
                          {"CUIT", "30709876542"},
                          {"CODIGOCUIT", "80"},
                          {"IMPUESTO", "RI"},
                          {"PROVINCIA", "00"},
                          {"PAIS", "Argentina"},
                          {"DIRECCION", "Av. San Martín 456"},
                          {"IMPUTACML", "2101"},
                          {"RETGAN", "1"},
                          {"RETIVA", "1"},
                          // What it sells the firm: goods for resale.
                          {"SERVICIOS", "BC"}}) &&
           graboRegistro(correo, cn,
                         {{"PROVEEDOR", "0000001"},
                          {"TIPO", "AP"},
                          {"EMAIL", "pagos@distribuidoranorte.com.ar"}});
}

// What the supplier windows offer as they open: the income-tax withholding regime of goods (2 %
// of what the month's payments exceed the non-taxable minimum by, withheld from 240 up), the VAT
// withholding of the supplier invoice (half its VAT, on invoices above 1.000), a currency for the
// third currency, a purchase operation, a customs office and a customs destination for the
// supplier vouchers, two states of the import orders, and the numbering of the income-tax and
// VAT certificates at the payment orders' point of sale, so that each certificate takes its own
// number there.
bool creoCompras(clsConexion &cn)
{
    const QString titulo = QStringLiteral("Empresa Demo");
    return Numeraciones::Grabo(QStringLiteral("CG"), QStringLiteral("1"), {}, {}, {}, titulo) &&
           Numeraciones::Grabo(QStringLiteral("CI"), QStringLiteral("1"), {}, {}, {}, titulo) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI4911"),
                                      codificada({{1, QStringLiteral("Bienes Muebles")},
                                                  {16, cifra(67170, 10)},
                                                  {26, cifra(2, 5)},
                                                  {60, QStringLiteral("A")}})) &&
           RutinasDorsel::GraboTablas(
               QStringLiteral("I"), QStringLiteral("SI49111"),
               codificada({{16, cifra(240, 10)}, {61, QStringLiteral("078")}})) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI481FP"),
                                      codificada({{1, cifra(100, 15)},
                                                  {16, cifra(50, 5)},
                                                  {26, QStringLiteral("I")},
                                                  {61, QStringLiteral("499")}})) &&
           cambioFila(QStringLiteral("SI00111"), 21, cifra(1000, 10)) && creoProveedor(cn) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI25101"),
                                      QStringLiteral("Compra en plaza")) &&

           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI06101"),
                                      QStringLiteral("Buenos Aires")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI1310001"),
                                      QStringLiteral("Importación para consumo")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI771D"),
                                      QStringLiteral("Dólar")) &&
           // A second state of the import orders, beside the first every new company has.
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI65102"),
                                      QStringLiteral("Embarcada")) &&
           // The mail server of the company, which a user sees and changes in its mail rules:
           // a server on this computer until one is set.
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI1710000000"),
                                      QString(kServidorCorreo));
}

// ---- The purchasing, production and inventory month ------------------------------------------

// The supplier's own defaults for the vouchers, orders and receptions typed for it: its invoice
// code, thirty days and the carrier the firm uses; and the supplier each article is bought from,
// which the automatic assignment of the requisitions proposes.
bool creoDefectosCompra(clsConexion &cn)
{
    return cn.Execute(QStringLiteral("UPDATE PROVEEDO SET CODFACT = ?, CONDCPA = ?, TRANSPORTE = "
                                     "? WHERE NUMERO = ?"),
                      {QStringLiteral("FP"), QStringLiteral("02"), QStringLiteral("001"),
                       QStringLiteral("0000001")}) &&
           cn.Execute(QStringLiteral("UPDATE ARTICULO SET PROVEEDOR = ?, INVENTARIO = ?"),
                      {QStringLiteral("0000001"), QStringLiteral("S")});
}

// Who asks, buys and approves: DEMO serves the purchasing department, buys every article and
// approves requisitions and purchase sheets at both levels, a second level being needed above
// 500.000; the numbering of requisitions, requests for quotation, purchase sheets and purchase
// orders at the firm's branch.
bool creoGestionDeCompras(clsConexion &cn)
{
    const TablasIniciales::Familias compras(FRMCompras::Familias());
    ClsAprobadores aprobador;
    aprobador.setConexionActiva(cn);
    aprobador.Limpiar();
    aprobador.setUSUARIO(QString(kUsuario));
    aprobador.setNombre(QStringLiteral("Usuario de Demostración"));
    aprobador.setEMAIL(QStringLiteral("demo@empresademo.com.ar"));
    aprobador.setMONTO(500000);
    aprobador.setCondicion(QStringLiteral("S"));
    aprobador.setTIPOAPROB(QStringLiteral("A"));
    aprobador.setAvisos(QStringLiteral("N"));
    aprobador.setMONTOPAC(500000);
    aprobador.setCONDICIONPAC(QStringLiteral("S"));
    aprobador.setTIPOAPROBPAC(QStringLiteral("A"));
    aprobador.setAVISOSPAC(QStringLiteral("N"));
    const QString titulo = QStringLiteral("Empresa Demo");
    const QString sucursal = QStringLiteral("0001");
    // Quotations are taken in pesos as well as in the third currency.
    return compras.Entrada("77", {{"TXTCodMoneda", QStringLiteral("P")},
                                  {"TXTNombreMoneda", QStringLiteral("Pesos")}}) &&
           compras.Entrada("81", {{"COMUsuario", QString(kUsuario)},
                                  {"TXTNombre", QStringLiteral("Usuario de Demostración")},
                                  {"CHKArticulos", QStringLiteral("S")}}) &&
           cn.Execute(QStringLiteral("INSERT INTO RUDITEMS (USUARIO, DEPARTAMENTO, SECTOR) VALUES "
                                     "(?, ?, ?)"),
                      {QString(kUsuario), QStringLiteral("00001"), QStringLiteral("00001")}) &&
           aprobador.Grabar(QStringLiteral("I")) &&
           Numeraciones::Grabo(QStringLiteral("RQ"), sucursal, {}, {}, {}, titulo) &&
           Numeraciones::Grabo(QStringLiteral("CO"), sucursal, {}, {}, {}, titulo) &&
           Numeraciones::Grabo(QStringLiteral("PC"), sucursal, {}, {}, {}, titulo) &&
           Numeraciones::Grabo(QStringLiteral("OC"), sucursal, QStringLiteral("X"), {}, {}, titulo);
}

// What production makes: a fastening kit of one hammer and twenty screws, the numbering of its
// orders.
bool creoProduccion(clsConexion &cn)
{
    ClsArticulo kit;
    if (!graboRegistro(kit, cn,
                       {{"NUMERO", "000000004"},
                        {"DESCRIP", "Kit de fijación"},
                        {"ORIGEN", "NA"},
                        {"MARCA", "001"},
                        {"PRESVENTA", "UN"},
                        {"PRESCOMPRA", "UN"},
                        {"IMPUESTOS", "01"},
                        {"INVENTARIO", "S"},
                        {"CODTALLE", "UNICO"}}))
        return false;
    ClsComposic fila;
    fila.setConexionActiva(cn);
    int secuencia = 0;
    for (const auto &[materia, cantidad] :
         {std::pair{"000000002", 1.0}, std::pair{"000000001", 20.0}}) {
        fila.Limpiar();
        fila.setProducto(QStringLiteral("000000004"));
        fila.setSECUENCIA(QString::number(++secuencia).rightJustified(3, QLatin1Char('0')));
        fila.setUNIDADES(1);
        fila.setMATPRIMA(QLatin1String(materia));
        fila.setCantidad(cantidad);
        if (!fila.Grabar(QStringLiteral("I")))
            return false;
    }
    return Numeraciones::Grabo(QStringLiteral("PR"), QStringLiteral("0001"), {}, {}, {},
                               QStringLiteral("Empresa Demo"));
}

// A code's print setting (position 21 of its row) changed, the rest of the code as it stands.
bool imprimoCodigo(const QString &codigo, const QString &impresion)
{
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    CodigosComprobante::Codigo c = CodigosComprobante::LeoFuncion(codigo, fila);
    c.impresion = impresion;
    return CodigosComprobante::Grabo(c, QString(), &fila, QStringLiteral("Empresa Demo"));
}

// The prints of the purchasing month on the PDF printer, one original copy each, through formats
// of plain paper that show what the document is, its number and date, the supplier, and one line
// per article with its quantity (and, where the document is valued, its price and amount):
// "3" the request for quotation, "4" the purchase order (printed in its own currency), "5" the
// goods reception, "6" the product entry of a production order's closing.
bool creoImpresionesDelMes()
{
    const auto comunes = [](const char *titulo, const char *numero, const char *fecha) {
        return QStringList{campo(1, 1, "A00", 40), literal(1, 45, titulo), campo(1, 70, numero, 13),
                           literal(2, 45, "Fecha:"), campo(2, 70, fecha, 10)};
    };
    const auto columnas = [](int linea, bool valorizado) {
        QStringList c{literal(linea, 1, "Artículo"), literal(linea, 12, "Descripción"),
                      literal(linea, 45, "Cantidad")};
        if (valorizado)
            c << literal(linea, 57, "Precio") << literal(linea, 70, "Importe");
        return c;
    };
    QStringList pedido = comunes("PEDIDO DE COTIZACION", "A13", "A14");
    pedido << literal(4, 1, "Proveedor:") << campo(4, 12, "A01", 7) << campo(4, 20, "A02", 40)
           << literal(5, 1, "Comprador:") << campo(5, 12, "A15", 8) << columnas(7, false);
    QStringList orden = comunes("ORDEN DE COMPRA", "A15", "A17");
    orden << literal(4, 1, "Proveedor:") << campo(4, 12, "A01", 7) << campo(4, 20, "A02", 40)
          << literal(5, 1, "C.U.I.T.:") << campo(5, 12, "A07", 13) << literal(5, 30, "Condición:")
          << campo(5, 41, "A16", 30) << columnas(7, true);
    QStringList recepcion = comunes("RECEPCION DE MERCADERIA", "A15", "A17");
    recepcion << literal(4, 1, "Proveedor:") << campo(4, 12, "A01", 7) << campo(4, 20, "A02", 40)
              << literal(5, 1, "Orden de Compra:") << campo(5, 18, "A21", 13)
              << literal(5, 35, "Comprobante:") << campo(5, 48, "A23", 13) << columnas(7, true);
    QStringList produccion = comunes("INGRESO DE PRODUCCION", "A03", "A01");
    produccion << literal(4, 1, "Orden de Producción:") << campo(4, 22, "A26", 8)
               << literal(4, 35, "Depósito:") << campo(4, 45, "A04", 20) << columnas(6, true);
    const QStringList lineaValorizada{campo(1, 1, "A01", 10), campo(1, 12, "A02", 30),
                                      campo(1, 43, "N02", 10, u'2'), campo(1, 54, "N06", 12, u'I'),
                                      campo(1, 67, "N10", 12, u'I')};
    return graboSeccion(u'3', u'C', pedido) &&
           graboSeccion(u'3', u'I',
                        {campo(1, 1, "A01", 10), campo(1, 12, "A02", 30),
                         campo(1, 43, "N02", 10, u'2'), literal(1, 55, "Entrega:"),
                         campo(1, 64, "A13", 8)}) &&
           graboSeccion(u'3', u'P',
                        {literal(1, 24, "Total de Unidades:"), campo(1, 43, "N02", 10, u'2')}) &&
           graboSeccion(u'4', u'C', orden) && graboSeccion(u'4', u'I', lineaValorizada) &&
           graboSeccion(u'4', u'P', {literal(1, 45, "TOTAL:"), campo(1, 67, "N01", 12, u'I')}) &&
           graboSeccion(u'5', u'C', recepcion) && graboSeccion(u'5', u'I', lineaValorizada) &&
           graboSeccion(u'5', u'P', {literal(1, 45, "TOTAL:"), campo(1, 67, "N10", 12, u'I')}) &&
           graboSeccion(u'6', u'C', produccion) &&
           graboSeccion(u'6', u'I',
                        {campo(1, 1, "A01", 10), campo(1, 12, "A02", 30),
                         campo(1, 43, "N01", 10, u'2'), campo(1, 54, "N02", 12, u'I'),
                         campo(1, 67, "N03", 12, u'I')}) &&
           graboSeccion(u'6', u'P',
                        {literal(1, 24, "Total de Unidades:"), campo(1, 43, "N01", 10, u'2')}) &&
           // The purchase order prints in its own currency's copies ("O"), the reception with the
           // same code's setting, the product entry through its code's.
           imprimoCodigo(QStringLiteral("OC"), QStringLiteral("O")) &&
           imprimoCodigo(QStringLiteral("EN"), QStringLiteral("6")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141CO01"),
                                      copiaOriginal(u'3', QStringLiteral("20"))) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141OCL01"),
                                      copiaOriginal(u'4', QStringLiteral("20"))) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141IRO01"),
                                      copiaOriginal(u'5', QStringLiteral("20"))) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI141VM601"),
                                      copiaOriginal(u'6', QStringLiteral("20")));
}

bool creoMesDeCompras(clsConexion &cn)
{
    return creoDefectosCompra(cn) && creoGestionDeCompras(cn) && creoProduccion(cn) &&
           creoImpresionesDelMes();
}

// ---- End of the purchasing, production and inventory month ------------------------------------

// What the import entry offers as it opens: an entry format that posts each item's FOB/CIF
// value to its article's purchase account against the supplier.
bool creoImportaciones()
{
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI5710100"),
                                      QStringLiteral("Importaciones")) &&
           RutinasDorsel::GraboTablas(
               QStringLiteral("I"), QStringLiteral("SI5710101"),
               codificada({{1, QStringLiteral("*")}, {16, QStringLiteral("D1")}})) &&
           RutinasDorsel::GraboTablas(
               QStringLiteral("I"), QStringLiteral("SI5710102"),
               codificada({{1, QStringLiteral("/")}, {16, QStringLiteral("H1")}}));
}

// Every sales and purchase voucher code goes to its VAT book ("Incluir en Subdiario de
// I.V.A."), so that the month's tax files and books carry the month's vouchers: the codes of
// the kinds the book takes numbered by the first counter, receipts aside, whoever wrote them
// before.
bool marcoLibrosIva()
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI121"));
    std::vector<CodigosComprobante::Codigo> codigos;
    for (; !rst.Eof(); rst.MoveNext()) {
        CodigosComprobante::Codigo c = CodigosComprobante::LeoFuncion(
            rst.Texto(QStringLiteral("CLAVE")).mid(5), rst.Texto(QStringLiteral("FUNCION")));
        // The internal notes that settle small balances are numbered apart, by another
        // counter, and are no fiscal vouchers: they stay out of the book.
        if (!c.subdiarioIva && c.tipo != QLatin1String("RC") && c.tipo != QLatin1String("RR") &&
            c.numeracion == 1 &&
            CodigosComprobante::MatrizDe(c.tipo, QString(), true).subdiarioIva) {
            c.subdiarioIva = true;
            codigos.push_back(c);
        }
    }
    rst.Close();
    for (const CodigosComprobante::Codigo &c : codigos)
        if (!CodigosComprobante::Grabo(c, QString()))
            return false;
    return true;
}

// What paying through the bank needs: a value code for transfers (own, of cheques, voucher kind
// "BD", means of payment 2: bank transfers), which the payment order's transfer offers; the own
// cheques of voucher kind "CH" and means 3 (cheques), which the payment order's means and the
// bank files offer; and the Credicoop file's tab set to the bank's funds account "1101" and the
// own cheques.
bool creoPagosPorBanco()
{
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI341TR"),
                                      codificada({{1, QStringLiteral("Transferencia")},
                                                  {16, QStringLiteral("P")},
                                                  {17, QStringLiteral("8")},
                                                  {18, QStringLiteral("C")},
                                                  {46, QStringLiteral("BD")},
                                                  {49, QStringLiteral("1")},
                                                  {51, QStringLiteral("2")}})) &&
           cambioFila(QStringLiteral("SI341CP"), 46, QStringLiteral("CH")) &&
           cambioFila(QStringLiteral("SI341CP"), 51, QStringLiteral("3")) &&
           RutinasDorsel::GraboTablas(
               QStringLiteral("I"), QStringLiteral("TCRE101"),
               codificada({{35, QStringLiteral("CP")}, {41, QStringLiteral("1101")}}));
}

// The gross income the firm withholds in Buenos Aires, for the province's withholding files: a
// supplier registered there and paid through the bank, its rate from the province's registry
// (3 %), paid by a credit to its account at the firm's bank (type 1, branch 012, number 076543
// and its check digit); the province's regime "1" withholding per payment on the amount paid,
// the certificates' numbering at the payment orders' point of sale, and the funds account the
// withholdings owed go to.
bool creoIngresosBrutos(clsConexion &cn)
{
    ClsProveedo proveedor;
    ClsEmailsprov correo;
    ClsPlanctas cuenta;
    return graboRegistro(proveedor, cn,
                         {{"NUMERO", "0000002"},
                          {"RAZONSOC", "Pinturería del Oeste S.A."},
                          {"CUIT", "30714445517"},
                          {"CODIGOCUIT", "80"},
                          {"IMPUESTO", "RI"},
                          {"PROVINCIA", "01"},
                          {"PAIS", "Argentina"},
                          {"DIRECCION", "Av. Rivadavia 15200"},
                          {"LOCALIDAD", "Ramos Mejía"},
                          {"CODPOSTAL", "1704"},
                          {"IMPUTACML", "2101"},
                          {"RETGAN", "1"},
                          {"RETIVA", "N"},
                          {"SERVICIOS", "BC"},
                          {"IGRBRT", "9021234567"},
                          {"JURISDICCION1", "BA"},
                          {"CODIGOIB1", "1"},
                          {"RETIIBBBA", "3"},
                          {"FORMAPAGO", "AC"},
                          {"CUENTA", "10120765436"}}) &&
           graboRegistro(correo, cn,
                         {{"PROVEEDOR", "0000002"},
                          {"TIPO", "AP"},
                          {"EMAIL", "pagos@pintureriadeloeste.com.ar"}}) &&
           graboRegistro(cuenta, cn,
                         {{"NROCUENTA", "2203"},
                          {"NOMCUENTA", "Retenciones IIBB a Pagar"},
                          {"TIPOCUENTA", "R"},
                          {"CTCONTABLE", "2203"},
                          {"CODMONEDA", "L"},
                          {"IMPUTABLE", "S"},
                          {"GENCCOSTO", "N"},
                          {"GENANEGOC", "N"},
                          {"CTAEFE", "S"}}) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI531BA1"),
                                      codificada({{1, QStringLiteral("IIBB Bs.As.")},
                                                  {16, cifra(0, 10)},
                                                  {26, cifra(3, 5)},
                                                  {31, cifra(0, 10)},
                                                  {60, QStringLiteral("T")},
                                                  {62, QStringLiteral("P")}})) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI531BA12"),
                                      codificada({{51, QStringLiteral("2203")}})) &&
           Numeraciones::Grabo(QStringLiteral("CB"), QStringLiteral("1"), QStringLiteral("BA"), {},
                               {}, QStringLiteral("Empresa Demo"));
}

// The bank's download file of the bank account "1101" (Datanet code "01101": bank 011, short
// account 01) and the codes that turn its movements into statement lines: the bank's
// transaction 001 a transfer sent, 002 an own cheque paid, each the statement code of the
// account that names the payment order's value code and its number of 8 digits, so that the
// statement reconciles the payments.
bool creoExtractos(clsConexion &cn)
{
    const QString cuenta = QStringLiteral("1101").leftJustified(12);
    return RutinasBaseDatos::EjecutoSentencia(
               QStringLiteral("UPDATE PLANCTAS SET DATANET=? WHERE NROCUENTA=?"),
               {QStringLiteral("01101"), QStringLiteral("1101")}, cn,
               QStringLiteral("Empresa Demo")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI791011....."),
                                      QStringLiteral("Banco de la Nación Argentina")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI791011001"),
                                      QStringLiteral("T1")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI791011002"),
                                      QStringLiteral("C1")) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"),
                                      QStringLiteral("SI711") + cuenta + QStringLiteral("T1"),
                                      codificada({{1, QStringLiteral("TR")},
                                                  {4, QStringLiteral("D")},
                                                  {6, QStringLiteral("8")},
                                                  {8, QStringLiteral("N")},
                                                  {70, QStringLiteral("   ")}})) &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"),
                                      QStringLiteral("SI711") + cuenta + QStringLiteral("C1"),
                                      codificada({{1, QStringLiteral("CP")},
                                                  {4, QStringLiteral("D")},
                                                  {6, QStringLiteral("8")},
                                                  {8, QStringLiteral("N")},
                                                  {70, QStringLiteral("   ")}}));
}

// The accounting entries of the month: the funds closing's common accounting system, the
// accounting account of every funds account, and the customers' entry of the wholesale invoice
// (model "01": the customers debited with its total, sales credited with its items' net and the
// VAT owed with its VAT).
bool creoAsientos(clsConexion &cn)
{
    CodigosComprobante::Codigo factura = CodigosComprobante::LeoFuncion(
        QStringLiteral("FM"), RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121FM")));
    factura.asiento = QStringLiteral("V");
    factura.codigoAsiento = QStringLiteral("01");
    const struct
    {
        const char *secuencia, *cuenta, *lado, *importe;
    } lineas[] = {{"01", "1201", "D", "D"}, {"02", "5101", "H", "1"}, {"03", "2301", "H", "3"}};
    bool bien = CodigosComprobante::Grabo(factura, QString()) &&
                cambioFila(QStringLiteral("SI00152"), 35, QStringLiteral("C")) &&
                RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("UPDATE PLANCTAS SET CTCONTABLE=NROCUENTA WHERE CTCONTABLE IS "
                                   "NULL OR CTCONTABLE=''"),
                    cn, QStringLiteral("Empresa Demo"));
    for (const auto &l : lineas)
        bien = bien &&
               RutinasDorsel::GraboTablas(QStringLiteral("I"),
                                          QStringLiteral("SI56101") + QLatin1String(l.secuencia),
                                          codificada({{1, QLatin1String(l.cuenta)},
                                                      {16, QLatin1String(l.lado)},
                                                      {17, QLatin1String(l.importe)}}));
    return bien;
}

// What a petty-cash rendering needs: its code (of the payment-order kind, neither numbered by a
// counter nor printed), the office expenses its lines pay and the VAT credit of their invoices,
// and a supplier whose invoice carries its authorisation code.
bool creoRendicion(clsConexion &cn)
{
    CodigosComprobante::Codigo rendicion;
    rendicion.codigo = QStringLiteral("RF");
    rendicion.tipo = QStringLiteral("OP");
    rendicion.descripcion = QStringLiteral("Rendición F.F.");
    bool bien = CodigosComprobante::Grabo(rendicion, QString());
    for (const auto &[numero, nombre] :
         {std::pair{"5201", "Gastos de Oficina"}, std::pair{"1301", "IVA Crédito Fiscal"}}) {
        ClsPlanctas cuenta;
        bien = bien && graboRegistro(cuenta, cn,
                                     {{"NROCUENTA", numero},
                                      {"NOMCUENTA", nombre},
                                      {"TIPOCUENTA", "W"},
                                      {"CTCONTABLE", numero},
                                      {"CODMONEDA", "L"},
                                      {"IMPUTABLE", "S"},
                                      {"GENCCOSTO", "N"},
                                      {"GENANEGOC", "N"},
                                      {"CTAEFE", "N"}});
    }
    QString impuestos;
    for (int i = 0; i < 6; ++i)
        impuestos += QStringLiteral("1301").leftJustified(12);
    ClsProveedo proveedor;
    return bien &&
           RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI581F0000"),
                                      impuestos) &&
           graboRegistro(proveedor, cn,
                         {{"NUMERO", "0000003"},
                          {"RAZONSOC", "Librería San Martín"},
                          {"CUIT", "30714445525"},
                          {"CODIGOCUIT", "80"},
                          {"IMPUESTO", "RI"},
                          {"PROVINCIA", "00"},
                          {"PAIS", "Argentina"},
                          {"DIRECCION", "San Martín 1150"},
                          {"IMPUTACML", "2101"},
                          {"RETIVA", "N"},
                          {"SERVICIOS", "BC"},
                          {"CAI", "61234567890123"},
                          {"VTOCAI", "2030-12-31"},
                          {"FISCAL", "C"}});
}

// The price of the demo's other currency, the dollar the receipts and payment orders take as
// "Otras Monedas": one unit is one dollar of the daily exchange rate, from before any working
// date on.
bool creoCotizacionOtraMoneda()
{
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI841D20000101"),
                                      cifra(1, 10) + QLatin1Char(' ') + cifra(1, 10));
}

// The program numbers the company's vouchers (position 55 of the options row): each invoice
// takes its number before it prints, and its page shows it.
bool numeraElPrograma()
{
    return cambioFila(QStringLiteral("SI00106"), 55, QStringLiteral("S"));
}

bool creoTablas(const QString &carpeta, const std::optional<Servidor> &servidor, QString &error)
{
    const QString base = carpeta + QStringLiteral("Tmox7.db");
    if (!servidor && !escribo(base, {}, error))
        return false;
    // The new company's general data are blank whatever company was open before: its tables
    // are written by the rules of a company that has none yet.
    const auto generales = std::exchange(DatosGenerales, {});
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    if (servidor) {
        cn.TipoDeBase = QStringLiteral("POSTGRESQL");
        cn.Provider = QStringLiteral("PostgreSQL");
        cn.DataSource = servidor->direccion;
        cn.InitialCatalog = servidor->base;
        cn.UserID = servidor->usuario;
        cn.Password = servidor->clave;
    } else {
        cn.TipoDeBase = QStringLiteral("SQLITE");
        cn.DataSource = base;
    }
    cn.EntrecomilladorFecha = QStringLiteral("'");
    cn.FormatoFecha = QStringLiteral("YYYY-MM-DD");
    cn.Concatenacion = QStringLiteral("||");
    cn.DeleteFrom = QStringLiteral("DELETE FROM");
    cn.DirectorioEmpresa = carpeta;
    cn.ArchivoDeLog = carpeta + QStringLiteral("Tmox7.log");
    cn.MostrarErrores = false;
    TablasRegistros::Registro();
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    bool bien = cn.OpenDB() && Esquema::CreoTablasFaltantes(cn);
    if (bien) {
        RutinasDorsel::CreoCabecerasTablas();
        // The company's name and address, which the general data read, and one-level code
        // structures (articles of 9 digits, customers and suppliers of 7), without which no
        // article, customer or supplier code could be typed.
        bien = RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI00100"),
                                          QStringLiteral("Empresa Demo S.A.")) &&
               RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI00101"),
                                          QStringLiteral("Av. Siempre Viva 742")) &&
               // Its tax id, which its certificates and vouchers print.
               cambioFila(QStringLiteral("SI00104"), 3, QStringLiteral("30712300007")) &&
               RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI00108"),
                                          QStringLiteral("19")) &&
               RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI00109"),
                                          QStringLiteral("17")) &&
               RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI00110"),
                                          QStringLiteral("17")) &&
               // The two currencies by name, as the invoice's totals show them.
               RutinasDorsel::GraboTablas(
                   QStringLiteral("I"), QStringLiteral("SI00107"),
                   codificada({{11, QStringLiteral("Pesos")}, {21, QStringLiteral("Dólares")}})) &&
               TablasIniciales::Grabo(cn) && numeraElPrograma() && creoRegistros(cn) &&
               creoFacturacion() && creoPedidos() && creoMostrador() && creoPagos() &&
               creoFondoFijo() && creoFondos(cn) && creoCompras(cn) && creoImportaciones() &&
               creoCodigosStockYCuentaCorriente() && creoMesDeCompras(cn) && creoPagosPorBanco() &&
               creoIngresosBrutos(cn) && creoExtractos(cn) && creoAsientos(cn) &&
               creoRendicion(cn) && creoCotizacionOtraMoneda() && marcoLibrosIva();
    }
    if (!bien)
        error = cn.ErrDescription();
    ConstantesInicio::CierroConexiones();
    ConexionGestion.reset();
    ConexionGestionData.reset();
    ConexionContabilidad.reset();
    ConexionContabilidadData.reset();
    DatosGenerales = generales;
    return bien;
}

bool creoUsuarios(const QString &carpeta, QString &error)
{
    const QString titulo = QStringLiteral("Empresa Demo");
    ArchivoUsuarios::Cabecera cabecera;
    cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(kClaveAdmin, titulo);
    ArchivoUsuarios::Usuario demo;
    demo.Nombre = kUsuario;
    demo.NombreCompleto = QStringLiteral("Usuario de Demostración");
    demo.Nivel = QStringLiteral("9");
    demo.Clave = ArchivoUsuarios::NuevaClave(kClaveUsuario, titulo);
    demo.NuncaVence = true;
    demo.Email = QStringLiteral("demo@empresademo.com.ar");
    demo.Derechos = CodePage::aWindows1252(Permisos::DerechosDeSuper());
    if (!ArchivoUsuarios::GraboArchivo(carpeta, cabecera, {demo}, titulo)) {
        error = QStringLiteral("No se pudo escribir el archivo de usuarios.");
        return false;
    }
    return true;
}

// Lists the demo in the company file, keeping every other company listed there.
// The companion order-taking program's empty catalog, copied into the folder as its installer
// does.
bool creoCatalogo(const QString &carpeta, QString &error)
{
    error = EsquemaCatalogo::CreoCatalogoVacio(carpeta);
    return error.isEmpty();
}

bool listo(const QString &carpeta, const QString &carpetaLista, QString &error)
{
    const QString ruta = carpetaLista + QStringLiteral("Tmo7Emp.dat");
    QStringList lineas;
    QFile lista(ruta);
    if (lista.exists()) {
        if (!lista.open(QIODevice::ReadOnly)) {
            error = ruta + QStringLiteral(": ") + lista.errorString();
            return false;
        }
        for (const QString &linea : CodePage::desdeWindows1252(lista.readAll()).split(u'\n')) {
            const QString limpia = linea.trimmed();
            if (!limpia.isEmpty() && !limpia.startsWith(QString(kNombre) + QLatin1Char(',')))
                lineas << limpia;
        }
        lista.close();
    }
    lineas << QString(kNombre) + QLatin1Char(',') + carpeta;
    return escribo(ruta, CodePage::lineasWindows(lineas), error);
}

// The listings' workbook is written by the program itself: a workstation that has not said
// which spreadsheet program it has is offered it, saved to a file it asks for, as with the
// "Versión 95" of its general data ("97" would hand it to the desktop's spreadsheet program).
void OfrezcoPlanilla()
{
    const QString varios = QStringLiteral("Varios");
    if (Registry::LeoRegistro(varios, QStringLiteral("ExcelVersion")).trimmed().isEmpty())
        Registry::GraboRegistro(varios, QStringLiteral("ExcelVersion"), QStringLiteral("95"));
}

} // namespace

void HabilitoEstacion(const QString &carpetaPdf)
{
    OfrezcoPlanilla();
    const QString actual = EmpresaActual;
    EmpresaActual = kNombre;
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("PD"), QStringLiteral("PDF"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("PD"), QStringLiteral("PDFAutomatico"),
                                             QStringLiteral("S"));
    // The folder is the demo's own: another company of the workstation (one copied from the
    // demo) writes its files to its own folder.
    RutinasImpresion::GraboRegistroImpresoraDeEmpresa(QStringLiteral("PD"),
                                                      QStringLiteral("PDFCarpeta"), carpetaPdf);
    // Each PDF it writes goes by mail to the document's customer or supplier, under a subject
    // and a text that name the document (a withholding certificate has a name but no number of
    // its own in them).
    for (const auto &[valor, dato] :
         {std::pair{"EnviarMail", "S"}, std::pair{"Asunto", "Empresa Demo S.A. - #DC# #NC#"},
          std::pair{"Texto", "Les enviamos adjunto, en PDF:\n\n#DC# #NC#\n\nEmpresa Demo S.A."}})
        RutinasImpresion::GraboRegistroImpresoraDeEmpresa(
            QStringLiteral("PD"), QString::fromLatin1(valor), QString::fromUtf8(dato));
    EmpresaActual = actual;
}

bool Creo(const QString &carpeta, const QString &carpetaLista, QString &error,
          const std::optional<Servidor> &servidor)
{
    if (!QDir().mkpath(carpeta)) {
        error = QStringLiteral("No se pudo crear la carpeta ") + carpeta;
        return false;
    }
    return creoBaseIni(carpeta, servidor, error) && creoTablas(carpeta, servidor, error) &&
           creoUsuarios(carpeta, error) && creoCatalogo(carpeta, error) &&
           listo(carpeta, carpetaLista, error);
}

} // namespace EmpresaDemo
