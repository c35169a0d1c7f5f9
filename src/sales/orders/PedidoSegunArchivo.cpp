/*
 * Turns the text of an order file into a written, printed order. NuevoSegunArchivo reads and
 * checks the file, fills the document's header with defaults and hands a writer to the posting,
 * which runs escribo; that one walks the file's lines and calls graboCabeza at the first usable
 * line. The document `d` carries the header, rates and items from step to step, and `motivo`
 * brings the reason for a failed numbering back to the message. Customer, movement code and rates
 * must be loaded before the posting starts, since the writer takes the price list, the numbering
 * counter and the exchange rate from them.
 */
#include "PedidoSegunArchivo.h"

#include "ArchivoPedidoTexto.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresionPedido.h"
#include "PosteoDocumento.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QFile>

namespace SesionPedidos {

namespace {

const QString kDeposito = QStringLiteral("01");

// The header numbered from the branch's order numbering and written, inside the posting.
bool graboCabeza(DocumentoPedido &d, QString &motivo)
{
    Cabecera &c = d.cabecera;
    QString clave = QStringLiteral("SI091PD") + c.sucursal + QStringLiteral("X");
    int casilla = d.codigoMovimiento.numerador;
    // An empty number means the numbering failed, with its reason left in `motivo`.
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0, &motivo);
    if (numero.isEmpty())
        return false;
    // The number goes into the header before the write, because option "I" stores whatever number
    // the header carries.
    c.numero = numero;
    return GraboCabeza(Gestion(), d.registro, QStringLiteral("I"), c, d.modo, false);
}

// The order's items and, before the first, its header, inside the posting: false when a write
// failed or no item was written. Made again from the start when the posting is.
bool escribo(DocumentoPedido &d, const ArchivoPedidoTexto::Pedido &pedido, const QDate &dia,
             QString &motivo)
{
    // A repeated run must not add its items and totals to those of the run before.
    d.items.Limpio();
    d.LimpioTotales();
    Cabecera &c = d.cabecera;
    c.numero.clear();
    const QString lista = d.cliente.AUXILIAR4().trimmed();
    // The list's price as it stands, with the update percentage and no condition's surcharge.
    CabeceraItem precio = d.CabeceraDelItem();
    precio.condicion.clear();
    bool conCabeza = false;
    for (const ArchivoPedidoTexto::Item &item : pedido.items) {
        // Rounding comes before the test, so a tiny positive quantity that rounds to zero is
        // skipped like an empty line.
        const double cantidad = RedondeoCantidad(item.cantidad);
        if (!(cantidad > 0))
            continue;
        // No value means the query failed and ends the writing; an empty list only means that no
        // article has the code, and the line is passed over. When several articles share the code,
        // the lowest NUMERO is taken.
        const auto articulos = RutinasBaseDatos::FilasEnGrabacion(
            QStringLiteral("SELECT NUMERO, DESCRIP, MODIFDESCR, PRESVENTA, DESCUENTO, IMPUESTOS, "
                           "INTERNOFIJO, INTERNOVALOR, INVENTARIO FROM ARTICULO WHERE "
                           "EQUIVALENC = ? ORDER BY NUMERO"),
            {RutinasBaseDatos::ValorTexto(item.equivalencia)}, Gestion(), kTituloSegunArchivo);
        if (!articulos)
            return false;
        if (articulos->empty())
            continue;
        const QVariantMap &a = articulos->front();
        const auto texto = [&a](const char *columna) {
            return a.value(QLatin1String(columna)).toString().trimmed();
        };
        FilaPedido f;
        f.articulo = texto("NUMERO");
        f.descripcion = texto("DESCRIP");
        f.modificaDescripcion = texto("MODIFDESCR");
        f.presentacion = texto("PRESVENTA");
        f.descuento = a.value(QStringLiteral("DESCUENTO")).toFloat();
        f.impuestos = texto("IMPUESTOS");
        f.internoFijo = texto("INTERNOFIJO");
        f.internoValor = a.value(QStringLiteral("INTERNOVALOR")).toDouble();
        f.inventario = texto("INVENTARIO");
        f.deposito = kDeposito;
        f.lista = lista;
        f.entrega = dia;
        f.unidades[kPedida] = f.bultos[kPedida] = cantidad;
        // The listings add an item's sizes up to its units: with sizes on, the first holds it.
        if (Gestion().Talle)
            f.talles[kPedida][0] = cantidad;
        f.precio = BuscoPrecio(f.articulo, f.descuento, lista, precio, d.tasas.cotizacion,
                               d.totales.reglas.decimalesPrecio)
                       .referencia;
        // The header waits for the first usable line, so a file with none takes no number. With an
        // unknown article on line one and a known one on line two, the header is written at line
        // two.
        if (!conCabeza && !graboCabeza(d, motivo))
            return false;
        conCabeza = true;
        if (!d.GraboItemNuevo(f))
            return false;
    }
    // False here leaves `motivo` empty, so only the general failure message is shown.
    return conCabeza;
}

} // namespace

bool NuevoSegunArchivo(DocumentoPedido &d, const QString &ruta, const QDate &dia)
{
    // Shows the reason first when there is one, then the general message, and gives false so that
    // callers can return it directly.
    const auto fracaso = [](const QString &cliente, const QString &motivo) {
        if (!motivo.isEmpty())
            Dialogos::MsgBox(motivo, Dialogos::Icono::Critico, kTituloSegunArchivo);
        Dialogos::MsgBox(QStringLiteral("No se ha podido dar de alta el pedido para el cliente: ") +
                             cliente,
                         Dialogos::Icono::Critico, kTituloSegunArchivo);
        return false;
    };
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return fracaso({}, QStringLiteral("No se puede leer el archivo ") + ruta);
    // One byte past the most an order file holds is enough to refuse it.
    const ArchivoPedidoTexto::Pedido pedido =
        ArchivoPedidoTexto::Leo(archivo.read(ArchivoPedidoTexto::kMaximoBytes + 1));
    archivo.close();
    if (!pedido.error.isEmpty())
        return fracaso(pedido.cliente, pedido.error);
    if (pedido.cliente.isEmpty())
        return fracaso({}, QStringLiteral("El archivo no indica el cliente."));

    // Up to here the document in hand is untouched; from here its former items and header are
    // gone, even if a later step fails.
    d.accion = QStringLiteral("N");
    d.items.Limpio();
    Cabecera &c = d.cabecera;
    c = Cabecera{};
    c.cliente = pedido.cliente;
    c.emision = c.entrega = dia;
    if (!d.CargoCliente() || !d.LeoCodigo())
        return fracaso(pedido.cliente, {});
    c.estado = c.operacion = QStringLiteral("01");
    c.monedaOrigen = c.monedaImpresion = QStringLiteral("L");
    // The branch is brought to exactly four digits: "3" becomes "0003" and "00012" becomes "0012".
    c.sucursal = DatosGenerales.Sucursal.trimmed().rightJustified(4, QLatin1Char('0')).right(4);
    c.comentario = pedido.comentario;
    // The fresh header does not freeze its exchange rate, so the prices use the rate of the day
    // given.
    d.PreparoTasas();

    QString motivo;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTituloSegunArchivo;
    // The callbacks hold references to this function's locals and so must run before it returns.
    posteo.escritores = {[&] { return escribo(d, pedido, dia, motivo); }};
    posteo.registrado = [&] {
        Dialogos::MsgBox(QStringLiteral("Se ha dado de alta correctamente el pedido Nº: ") +
                             RutinasDorsel::FormateoNumeroCorto(c.NroPed(), DatosGenerales.PAIS) +
                             QStringLiteral(" para el cliente: ") + c.cliente + QLatin1Char(' ') +
                             c.razonSocial,
                         Dialogos::Icono::Informacion, kTituloSegunArchivo);
        Impresion(d);
        // Deleted only after a committed posting, so a failed one leaves the file to be tried
        // again.
        RutinasGenerales::BorroArchivo(ruta);
    };
    if (PosteoDocumento::Registro(posteo) != PosteoDocumento::Fin::Registrado) {
        // The number was not stored with an order, so the document in memory must not go on
        // showing it.
        c.numero.clear();
        return fracaso(c.cliente, motivo);
    }
    return true;
}

} // namespace SesionPedidos
