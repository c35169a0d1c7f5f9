/*
 * Prices a voucher line from its list and then tests the price the user typed against limits.
 * Pricing picks the list, looks up its price and discount, converts the currency and applies two
 * surcharges. The guards run later on the typed values, so they use the list price only as the
 * caller hands it back in the typed record. They stop at the first refusal, and the net price
 * needed by the cost floors comes from the same function the callers use. No state is kept here
 * between calls; what varies by installation is read from the general data.
 */
#include "PrecioItem.h"

#include "ApoyoRutinas.h"
#include "ClsArticulo.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPrecios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace PrecioItem {

namespace {

using RutinasGenerales::RedondeoDecimales;

const QString kCrLf = QStringLiteral("\r\n");

// The installations that price a line from the customer's own list once the units reach the
// article's threshold, and the column of both masters that holds it.
std::optional<int> columnaDeUmbral()
{
    if (DatosGenerales.NMOD == QLatin1String("DAST"))
        return 4;
    if (DatosGenerales.NMOD == QLatin1String("BROX"))
        return 1;
    return std::nullopt;
}

// The same column number serves both masters: in the article it holds the threshold, in the
// customer the list to use. A threshold of 12 keeps the line's list at 11 units and switches to
// the customer's at 12. A failed query or a customer not found also keeps the line's list.
QString listaPorCantidad(const ClsArticulo &articulo, const Linea &linea)
{
    const std::optional<int> auxiliar = columnaDeUmbral();
    if (!auxiliar)
        return linea.lista;
    // The column name is joined into the SQL because a bound parameter can stand only for a value;
    // it comes from the fixed numbers above, while the customer goes in as a parameter.
    const QString columna = QStringLiteral("AUXILIAR%1").arg(*auxiliar);
    Recordset rst;
    if (!ApoyoRutinas::Abro(rst,
                            QStringLiteral("SELECT ") + columna +
                                QStringLiteral(" FROM CLIENTES WHERE NUMERO=?"),
                            {RutinasBaseDatos::ValorTexto(linea.cliente)}) ||
        rst.Eof())
        return linea.lista;
    const QString umbral = *auxiliar == 4 ? articulo.AUXILIAR4() : articulo.AUXILIAR1();
    if (RutinasGenerales::ConviertoNumero(umbral) > linea.unidades)
        return linea.lista;
    return rst.Texto(columna).trimmed();
}

// The user's switch of an approval: position `mayorista` of the options for the wholesale
// window, `mostrador` for the counter's.
bool pideAprobacion(const QString &opciones, const Linea &linea, int mayorista, int mostrador)
{
    // Positions count from 1 and mid() from 0. An options text too short to reach the position
    // gives an empty piece, which counts as no approval needed. Any origin other than "MO" reads
    // the wholesale position.
    const int posicion = linea.origen == QLatin1String("MO") ? mostrador : mayorista;
    return opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

bool pregunto(const QString &texto, const QString &titulo)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

QString pieDelAviso(const Tecleado &tecleado, const QString &lista)
{
    return kCrLf + QStringLiteral("Artículo: ") + tecleado.articulo + kCrLf +
           QStringLiteral("Descripción: ") + tecleado.descripcion + kCrLf +
           QStringLiteral("Lista de Precios: ") + lista;
}

// Asks, and when the answer is Yes asks a supervisor, announcing the consent by the event's mail
// whose lines after the approver's `detalle` gives. False when the line stops.
bool apruebo(const QString &pregunta, const QString &modo, const QString &evento,
             const QString &detalle, const Linea &linea, const Tecleado &tecleado,
             const QString &titulo, const Aprobacion &aprobar)
{
    if (!pregunto(pregunta, titulo))
        return false;
    // An empty optional is a refusal. The mail goes out only after the consent, since its first
    // line carries the approver's name.
    const std::optional<QString> aprobo = aprobar(modo, linea.origen);
    if (!aprobo)
        return false;
    FRMMailWinsock::SendMail(evento, QStringLiteral("Aprobo: ") + *aprobo + kCrLf + detalle +
                                         pieDelAviso(tecleado, linea.lista));
    return true;
}

} // namespace

std::optional<PrecioLista> ActualizoPrecio(const ClsArticulo &articulo, const Linea &linea)
{
    if (articulo.NUMERO().trimmed().isEmpty())
        return std::nullopt;
    PrecioLista p;
    p.lista = listaPorCantidad(articulo, linea);
    // The article's discount is set before the lookup, so it stands unless the list brings its
    // own.
    p.descuento = articulo.DESCUENTO();
    double precio = 0;
    RutinasDorsel::BuscoPrecioLista(articulo.NUMERO(), linea.cliente, p.lista, p.descuento, precio);
    QString nombre, moneda, incluyeImpuestos, funcion;
    RutinasSarvel::LeoListaPrecios(p.lista, nombre, moneda, incluyeImpuestos, false, funcion);
    // Only a list and a voucher in different currencies are converted. At a rate of 100, a list
    // price of 5 in "E" becomes 500 on a local voucher, and a local 500 becomes 5 on an "E" one.
    // The zero test avoids dividing by an empty rate.
    const bool comprobanteLocal = linea.moneda != QLatin1String("E");
    if (moneda == QLatin1String("E") && comprobanteLocal)
        precio *= linea.cotizacion;
    else if (moneda != QLatin1String("E") && !comprobanteLocal && linea.cotizacion != 0)
        precio /= linea.cotizacion;
    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + linea.condicionVenta);
    // The sale condition's percentage sits in characters 40 to 44 of its table row.
    const double recargo = RutinasGenerales::ConviertoNumeroPunto(condicion.mid(39, 5).trimmed());
    // The surcharges compound and are rounded once, at the end: 100 with 10% and 5% gives 115.50,
    // not 115.
    p.precio = RedondeoDecimales(precio * (1 + recargo / 100) * (1 + linea.recargoLista / 100),
                                 linea.decimalesPrecio);
    return p;
}

double CalcularPrecioNeto(double precio, double descuento, const Linea &linea)
{
    const qint16 d = linea.decimalesPrecio;
    // Rounding after the line's discount as well as at the end affects the result. With two
    // decimals, 10.05 less 5% is 9.55, and the header's 10% and 5% then give 8.17; without the
    // inner rounding it would be 8.16.
    return RedondeoDecimales(RedondeoDecimales(precio * (1 - descuento / 100), d) *
                                 (1 - linea.bonificacion1 / 100) * (1 - linea.bonificacion2 / 100),
                             d);
}

Campo ControloPrecio(const ClsArticulo &articulo, const Linea &linea, const Tecleado &tecleado,
                     const QString &titulo, const Aprobacion &aprobar)
{
    // A frozen line skips the list's validity check and the discount limit, but not the cost
    // floors further down.
    const bool libre = linea.congelaPrecios == QLatin1String("N");
    if (libre && !RutinasDorsel::ControloVigenciaLista(linea.lista, linea.fechaEmision))
        return Campo::Lista;

    // The three discounts apply in cascade, so they are not added: 10, 5 and 2 leave 83.79 of 100,
    // a combined 16.21%.
    const double combinado =
        RedondeoDecimales(100 - (100 - tecleado.descuento) * (100 - linea.bonificacion1) *
                                    (100 - linea.bonificacion2) / 10000,
                          2);
    const bool apruebaDescuento = pideAprobacion(tecleado.opcionesUsuario, linea, 32, 19);
    // The discount that needs consent, and the question that asks it; none when the line is
    // within the seller's limit, frozen, or its user needs no consent.
    std::optional<double> excedido;
    QString pregunta;
    if (combinado > tecleado.maximoDescuento) {
        if (libre && apruebaDescuento) {
            excedido = combinado;
            pregunta = QStringLiteral("Bonificación + Descuento Excede el Maximo Descuento del "
                                      "Vendedor.");
        }
    } else if (libre && tecleado.precioLista != 0) {
        // Catches a discount given by typing a lower price. With a list price of 100, 90 typed and
        // 10% combined, the net is 81, so the effective discount is 19% and exceeds a limit of 15
        // that the 10% alone respects. A zero list price is left out because it is the divisor.
        const double efectivo = RedondeoDecimales(
            100 * (1 - (tecleado.precio * (100 - combinado) / 100) / tecleado.precioLista), 2);
        if (efectivo > tecleado.maximoDescuento && apruebaDescuento) {
            excedido = efectivo;
            pregunta = QStringLiteral("El Precio Neto Excede el Maximo Descuento del Vendedor.");
        }
    }
    if (excedido) {
        const double exceso = std::abs(RedondeoDecimales(*excedido - tecleado.maximoDescuento, 2));
        if (!apruebo(pregunta + kCrLf +
                         QStringLiteral("Desea que un superior apruebe el "
                                        "descuento ?"),
                     QStringLiteral("D"), QStringLiteral("4010113"),
                     QStringLiteral("Porcentaje de Exceso: ") +
                         RutinasGenerales::FormateoNumero(exceso, 2),
                     linea, tecleado, titulo, aprobar))
            return Campo::Descuento;
    }

    if (linea.tipoComprobante != QLatin1String("FC") &&
        linea.tipoComprobante != QLatin1String("FO"))
        return Campo::Ninguno;
    // Computed afresh from the typed price, so the floors are compared with the net after all
    // three discounts.
    const double neto = CalcularPrecioNeto(tecleado.precio, tecleado.descuento, linea);
    const bool local = linea.moneda != QLatin1String("E");
    const QString netoTexto =
        QStringLiteral("Precio Neto de Venta: ") + RutinasGenerales::TextoNumero(neto) + kCrLf;
    struct Piso
    {
        double costo;
        int mayorista, mostrador;
        const char *pregunta, *modo, *evento, *renglon;
    };
    // Both costs are taken in the voucher's currency, to be comparable with the net price. Each
    // floor has its own option positions, consent mode and mail event.
    const Piso pisos[] = {
        {local ? articulo.PPPML() : articulo.PPPME(), 36, 23,
         "El Precio Neto está Por debajo del Precio Promedio Ponderado.", "PP", "4010117",
         "Precio Promedio Ponderado: "},
        {local ? articulo.PRULTCPAML() : articulo.PRULTCPAME(), 37, 24,
         "El Precio Neto está Por debajo del Precio de Ultima Compra.", "PU", "4010118",
         "Precio de Ultima Compra: "},
    };
    // The floors are independent: a net price below both can need two consents, and the first
    // refusal ends the check. A net equal to the cost passes.
    for (const Piso &piso : pisos) {
        if (!pideAprobacion(tecleado.opcionesUsuario, linea, piso.mayorista, piso.mostrador) ||
            !(neto < piso.costo))
            continue;
        // The question and the mail line go through fromUtf8 because they may hold accented
        // letters; the mode and event are plain ASCII.
        if (!apruebo(QString::fromUtf8(piso.pregunta) + kCrLf +
                         QStringLiteral("Desea que un superior apruebe el Precio ?"),
                     QLatin1String(piso.modo), QLatin1String(piso.evento),
                     netoTexto + QString::fromUtf8(piso.renglon) +
                         RutinasGenerales::TextoNumero(piso.costo),
                     linea, tecleado, titulo, aprobar))
            return Campo::Precio;
    }
    return Campo::Ninguno;
}

} // namespace PrecioItem
