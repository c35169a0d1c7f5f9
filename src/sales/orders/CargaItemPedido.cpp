/*
 * Prices, checks and grids one order item for its dialog, with no widgets of its own. BuscoPrecio
 * turns a list price into the document's price and the reference price. A caller can hand that
 * reference to ControloItem through ReglasItem, and ControloItem answers with the name of the
 * field to mend. ControloDespachoPartida may rewrite the dispatch and batch of the row it is
 * given, even when it then refuses. TallesItem holds the size grid as texts: Cargo fills it from
 * the row and the stock sums, AvisoStock questions a new quantity, and CopioA takes the texts back
 * into the row.
 */
#include "CargaItemPedido.h"

#include "ClsDespacho.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace SesionPedidos {

namespace {

// The order is that of the grid's rows: the first five captions stand beside the item's own
// quantities, and Cargo and AvisoStock reach stock, committed and pending by the fixed rows 5, 6
// and 7. Moving a caption here means moving those indices too.
const char *const kFilasTalles[] = {"Pedido",   "A Facturar", "Facturada",    "A Remitir",
                                    "Remitida", "Stock",      "Comprometido", "Pendiente"};

} // namespace

PrecioDeLista BuscoPrecio(const QString &articulo, float descuentoArticulo, const QString &lista,
                          const CabeceraItem &cabecera, double cotizacion, qint16 decimalesPrecio)
{
    RutinasDorsel::PreciosDeListas precios(cabecera.cliente);
    return BuscoPrecio(articulo, descuentoArticulo, lista, cabecera, cotizacion, decimalesPrecio,
                       precios);
}

// Works in a fixed order: list price, currency, surcharge, rounding, reference. With a list in "E"
// at 100, a document in "L", a rate of 2, a surcharge of 5 and an update of 10, the price goes
// 100, 200, 210 and the reference is 231.
PrecioDeLista BuscoPrecio(const QString &articulo, float descuentoArticulo, const QString &lista,
                          const CabeceraItem &cabecera, double cotizacion, qint16 decimalesPrecio,
                          RutinasDorsel::PreciosDeListas &precios)
{
    PrecioDeLista p;
    // A blank article reads no table and comes back with price, discount and reference at 0.
    if (articulo.trimmed().isEmpty())
        return p;
    QString nombre;
    QString moneda;
    QString incluye;
    QString funcion;
    RutinasSarvel::LeoListaPrecios(lista, nombre, moneda, incluye, false, funcion);
    // The article's discount goes in as the starting value and is read back after the search, so
    // it is held as a double here and narrowed to float only for the result.
    double descuento = descuentoArticulo;
    double precio = 0;
    precios.Busco(articulo, lista, descuento, precio);
    p.descuento = float(descuento);
    const bool extranjero = cabecera.moneda == QLatin1String("E");
    // A rate of 0 converts nothing rather than divide by it.
    if (moneda == QLatin1String("E") && !extranjero)
        precio *= cotizacion;
    else if (moneda == QLatin1String("L") && extranjero && cotizacion != 0)
        precio /= cotizacion;
    // The surcharge percentage is the five characters from position 39 of the condition's row. A
    // condition with no row adds nothing.
    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + cabecera.condicion);
    const double recargo = condicion.isEmpty()
                               ? 0
                               : RutinasGenerales::ConviertoNumeroPunto(condicion.mid(39, 5)) / 100;
    p.precio = RutinasGenerales::RedondeoDecimales(precio * (1 + recargo), decimalesPrecio);
    // Built on the price already rounded, not on the raw one, so both figures differ by the update
    // percentage alone before this second rounding.
    p.referencia = RutinasGenerales::RedondeoDecimales(
        p.precio * (1 + cabecera.actualizacion / 100), decimalesPrecio);
    return p;
}

std::optional<QString> ControloItem(const FilaPedido &fila, const CabeceraItem &cabecera,
                                    const ReglasItem &reglas, const QString &titulo)
{
    if (fila.cumplido == QLatin1String("S"))
        return std::nullopt;
    const auto falla = [&](const char *texto, const char *foco) {
        if (*texto != 0)
            Dialogos::MsgBox(QString::fromUtf8(texto), Dialogos::Icono::Informacion, titulo);
        return std::optional<QString>(QString::fromLatin1(foco));
    };
    // The three discounts are chained, not added: 10 on the item with 10 and 5 in the header
    // leaves 90 * 90 * 95 / 10000 = 76.95, a combined 23.05. A result equal to the maximum passes.
    const double combinado = RutinasGenerales::RedondeoDecimales(
        100 - (100 - double(fila.descuento)) * (100 - cabecera.bonificacion1) *
                  (100 - cabecera.bonificacion2) / 10000,
        2);
    if (combinado > reglas.maximoDescuento)
        return falla("Bonificación + Descuento Excede el Maximo Descuento del Vendedor.",
                     "TXTDescuento");
    // The reference divides below, so 0 has to skip this block. With a price of 100, a combined
    // discount of 10 and a reference of 110, the net is 90 and the effective discount 18.18. A net
    // above the reference gives a negative figure.
    if (reglas.precioReferencia != 0 && cabecera.congelaPrecio) {
        const double neto = fila.precio * (100 - combinado) / 100;
        const double efectivo =
            RutinasGenerales::RedondeoDecimales(100 * (1 - neto / reglas.precioReferencia), 2);
        if (efectivo > reglas.maximoDescuento)
            return falla("El Precio Neto Excede el Maximo Descuento del Vendedor.", "TXTDescuento");
    }
    // The sum is rounded before it is compared, so that a binary remainder, as in 0.1 + 0.2
    // against 0.3, does not refuse quantities that match exactly.
    const auto excede = [](const std::array<double, kCantidades> &q, int a, int b) {
        return RedondeoCantidad(q[std::size_t(a)] + q[std::size_t(b)]) > q[kPedida];
    };
    if (excede(fila.bultos, kAFacturar, kFacturada))
        return falla("Los Bultos Pedidos no pueden ser menor a los Bultos a Facturar más los "
                     "Bultos Facturados",
                     "TXTBultosPed");
    if (reglas.contraPedidos && excede(fila.bultos, kARemitir, kRemitida))
        return falla("Los Bultos Pedidos no pueden ser menor a los Bultos a Remitir más los "
                     "Bultos Remitidos",
                     "TXTBultosARem");
    // Units are weighed only for an article of double measure; for the others the packages checked
    // above are the only quantities compared.
    if (reglas.dobleMedida && excede(fila.unidades, kAFacturar, kFacturada))
        return falla("La Cantidad Pedida no puede ser menor a la Cantidad a Facturar más la "
                     "Cantidad Facturada",
                     "TXTCantidadPed");
    if (reglas.dobleMedida && reglas.contraPedidos && excede(fila.unidades, kARemitir, kRemitida))
        return falla("La Cantidad Pedida no puede ser menor a la Cantidad a Remitir más la "
                     "Cantidad Remitida",
                     "TXTCantidadARem");
    return std::nullopt;
}

double CantidadControl(const FilaPedido &fila, bool porFacturar, const ItemPedidoCarga &item)
{
    return BaseCantidad(fila,
                        porFacturar && item.modo == QLatin1String("P") &&
                            item.operacion != QLatin1String("N"),
                        false);
}

bool ControloDespachoPartida(FilaPedido &fila, bool usaDespacho, bool usaPartida, double cantidad,
                             const QString &titulo)
{
    // Comes before any filling with zeros, so an item with neither value keeps both blank and
    // needs no dispatch row.
    if (fila.despacho.trimmed().isEmpty() && fila.partida.trimmed().isEmpty())
        return true;
    // The article uses neither, so values left in the row are cleared instead of being looked up.
    if (!usaDespacho && !usaPartida) {
        fila.despacho.clear();
        fila.partida.clear();
        return true;
    }
    // Twelve zeros stand for the part the article does not use, and both the dispatch row and the
    // stock sum are searched with them.
    const QString ceros(12, QLatin1Char('0'));
    if (!usaDespacho)
        fila.despacho = ceros;
    if (!usaPartida)
        fila.partida = ceros;
    ClsDespacho despacho;
    despacho.setConexionActiva(Gestion());
    if (!despacho.Leer(fila.articulo, fila.despacho, fila.partida, true))
        return false;
    // With the order stock control off, an existing dispatch row is enough.
    if (DatosGenerales.StockPedidos == QLatin1String("N"))
        return true;
    const double stock =
        RutinasDorsel::SumoStockArticulo(fila.articulo, fila.despacho, fila.partida, fila.deposito)
            .unidades;
    if (stock >= cantidad)
        return true;
    return Dialogos::MsgBox(QStringLiteral("Despacho/Partida Sin Stock.\r\n\r\nDesea Continuar ?"),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

std::optional<std::array<QString, kTallesPedido>> RotulosCurva(const QString &curva)
{
    // A list that is not empty is taken to hold a label for each of the kTallesPedido sizes, as it
    // is read by index.
    const QStringList leidos = RutinasDorsel::RotulosTalles(curva);
    if (leidos.isEmpty())
        return std::nullopt;
    std::array<QString, kTallesPedido> rotulos;
    for (int t = 0; t < kTallesPedido; ++t)
        rotulos[std::size_t(t)] = leidos[t];
    return rotulos;
}

TallesItem::TallesItem() : textos(kFilas, kColumnas)
{
    Limpio(false);
}

// Resets the texts only; the size labels stay, so they can outlive the article they were read for.
void TallesItem::Limpio(bool conArticulo)
{
    textos.Redimensiono(kFilas, kColumnas);
    for (int r = 0; r < kFilas; ++r)
        textos(r, 0) = QString::fromLatin1(kFilasTalles[r]);
    if (!conArticulo)
        textos(0, 0) = QStringLiteral("Cantidad");
}

bool TallesItem::Cargo(const QString &articulo, const QString &curva, const QString &deposito,
                       const FilaPedido &fila)
{
    // The grid is reset before the curve is known, so a false return leaves captions without
    // quantities.
    Limpio(!articulo.trimmed().isEmpty());
    const auto curvaLeida = RotulosCurva(curva);
    if (articulo.trimmed().isEmpty() || !curvaLeida)
        return false;
    rotulos = *curvaLeida;
    const Cantidades stock = RutinasDorsel::SumoStockArticulo(articulo, {}, {}, deposito);
    const Cantidades comprometido = RutinasDorsel::SumoPendientePedidos(articulo, deposito);
    const Cantidades pendiente = RutinasDorsel::SumoPendienteCompras(articulo, deposito);
    // Zero is shown as an empty cell.
    const auto texto = [](double v) {
        return v == 0 ? QString() : RutinasGenerales::TextoNumero(v);
    };
    for (int t = 0; t < kTallesPedido; ++t) {
        // A size without a label stays blank in all rows, even if the item carries a quantity
        // there; CopioA then stores 0 for it.
        if (rotulos[std::size_t(t)].isEmpty())
            continue;
        const auto k = std::size_t(t);
        for (int r = 0; r < kCantidades; ++r)
            textos(r, t + 1) = texto(fila.talles[std::size_t(r)][k]);
        textos(5, t + 1) = texto(stock.talles[k]);
        textos(6, t + 1) = texto(comprometido.talles[k]);
        textos(7, t + 1) = texto(pendiente.talles[k]);
    }
    return true;
}

double TallesItem::Suma(int fila) const
{
    double suma = 0;
    // Starts at 1 because column 0 holds the row's caption.
    for (int c = 1; c < kColumnas; ++c)
        suma += RutinasGenerales::ConviertoNumero(textos(fila, c));
    return RedondeoCantidad(suma);
}

bool TallesItem::AvisoStock(int talle, double nuevo, const FilaPedido &fila,
                            const QString &titulo) const
{
    const auto n = [&](int r) { return RutinasGenerales::ConviertoNumero(textos(r, talle + 1)); };
    const auto k = std::size_t(talle);
    const double disponible =
        RedondeoCantidad(n(5) - n(6) + n(7) - fila.talles[kPedida][k] + fila.talles[kFacturada][k]);
    const double saldo = RedondeoCantidad(disponible - nuevo);
    // A balance of exactly 0 passes without a question. Below it the user decides, with No as the
    // default answer, and the shortage is shown as a positive number.
    if (saldo >= 0)
        return true;
    return Dialogos::MsgBox(QStringLiteral("Stock debajo de cero en: ") +
                                RutinasGenerales::TextoNumero(-saldo) +
                                QStringLiteral(". Continua ?"),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void TallesItem::CopioA(FilaPedido &fila) const
{
    for (int r = 0; r < kCantidades; ++r) {
        for (int t = 0; t < kTallesPedido; ++t)
            fila.talles[std::size_t(r)][std::size_t(t)] =
                rotulos[std::size_t(t)].isEmpty()
                    ? 0
                    : RutinasGenerales::ConviertoNumero(textos(r, t + 1));
        // Units and packages both take the row's total: sizes of 2, 3 and 1 leave 6 in each.
        fila.unidades[std::size_t(r)] = fila.bultos[std::size_t(r)] = Suma(r);
    }
}

} // namespace SesionPedidos
