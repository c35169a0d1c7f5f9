/*
 * Loads the lines of an order or of a stored voucher into the items tab, one grid row per line.
 * For each source line it works out quantity and price, fills the row and the tab's current item,
 * and hands the row to CargoFila, which must come last because it works on what was filled in. The
 * row, the current item and the article's taxes are shared by the steps, so filaDeOrigen runs
 * first and values left by the line before are overwritten or cleared. A full grid or an Esc from
 * the tab ends the load; an article whose taxes cannot be read costs just its own line.
 */
#include "CargaItemsOrigen.h"

#include "ApoyoRutinas.h"
#include "ClsItitems.h"
#include "ClsPditems.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PestaniaItems.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselSeries.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "SesionFacturacion.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace SesionFacturacion {

namespace {

double precioRedondeado(double precio, const DatosCarga &datos)
{
    return RutinasGenerales::RedondeoDecimales(precio, datos.decimalesPrecio);
}

// The day number a date is kept by in the grid's extra texts; 0 for none.
qint32 numeroDeDia(const QDate &fecha)
{
    return fecha.isValid() ? qint32(Dialecto::NumeroSerial(fecha.startOfDay())) : 0;
}

// The way back from numeroDeDia: 0 stands for no date and gives a null one. The applied voucher's
// date is also kept as such a number.
QDate fechaDeNumero(qint32 dia)
{
    return dia == 0 ? QDate() : Dialecto::DesdeNumeroSerial(dia).date();
}

// The currency and the tax inclusion of a price list into the current item.
void leoLista(ItemActual &item)
{
    // The list is looked up by item.Lista, so that field must be set before the call. The name and
    // the function text are required by the routine and dropped here.
    QString nombre, funcion;
    RutinasSarvel::LeoListaPrecios(item.Lista, nombre, item.MonedaLista, item.ListaConImpuestos,
                                   false, funcion);
}

// Rows count from 0 and their numbers from 1: row 0 shows "001" and row 11 shows "012".
QString numeroDeFila(int fila)
{
    return QString::number(fila + 1).rightJustified(3, QLatin1Char('0'));
}

} // namespace

std::optional<Pendiente> PendientePorTalle(const ClsPditems &item, const QString &tipoComprobante,
                                           const QString &tipoPedido, bool aFacturar,
                                           bool contraPedidos, bool conTalles)
{
    // A quantity per size, or, in a company without sizes, the item's total as size 00.
    struct Columna
    {
        // Pointers to the getters let the branches below pick a quantity by kind of voucher and
        // leave the arithmetic to one loop. Each pair must name the same quantity, per size and as
        // a total.
        double (ClsPditems::*talle)(int) const;
        double (ClsPditems::*total)() const;
    };
    static constexpr Columna pedidas{&ClsPditems::CANTPEDT, &ClsPditems::CANTPED};
    static constexpr Columna aFacturarCol{&ClsPditems::CANTFRET, &ClsPditems::CANTFRE};
    static constexpr Columna facturadas{&ClsPditems::CANTFACT, &ClsPditems::CANTFAC};
    static constexpr Columna aRemitir{&ClsPditems::CANTARET, &ClsPditems::CANTARE};
    static constexpr Columna remitidas{&ClsPditems::CANTREMT, &ClsPditems::CANTREM};
    // Without sizes the total is answered for size 0 and 0 for the rest, so the loops over all
    // sizes add it once.
    const auto de = [&item, conTalles](const Columna &c, int n) {
        if (conTalles)
            return (item.*c.talle)(n);
        return n == 0 ? (item.*c.total)() : 0.0;
    };
    // Rounding at each addition keeps tiny binary remainders out of the sum, which is compared
    // with exactly 0 below.
    const auto suma = [&de](const Columna &c) {
        double s = 0;
        for (int n = 0; n < kTallesItem; ++n)
            s = ApoyoRutinas::Cantidad(s + de(c, n));
        return s;
    };
    const bool cumplido = item.CUMPLIDO() == QLatin1String("S");
    // Each size as the kind takes it: one column, or one less another, never below 0 where the
    // kind says so.
    const Columna *primera = &aFacturarCol;
    // A kind of voucher that no branch below names keeps these starting values: the quantity to
    // invoice as it stands, with nothing taken off and no floor at 0.
    const Columna *menos = nullptr;
    bool alMenosCero = false;
    if (EsUno(tipoComprobante, {"FC", "TQ", "FO"})) {
        if (cumplido)
            return std::nullopt;
        alMenosCero = true;
        // An order of type "R" goes by ordered less invoiced even when the company works with
        // quantities to invoice. With 10 ordered and 4 invoiced, 6 are pending.
        if (tipoPedido != QLatin1String("R") && aFacturar) {
            if (suma(aFacturarCol) == 0)
                return std::nullopt;
        } else {
            primera = &pedidas;
            menos = &facturadas;
        }
    } else if (tipoComprobante == QLatin1String("RP")) {
        if (cumplido)
            return std::nullopt;
        alMenosCero = true;
        if (aFacturar) {
            // A delivery note has its own quantity to deliver only where the company invoices
            // against orders; otherwise it shares the quantity to invoice. The branch below makes
            // the same choice for what is taken off.
            primera = contraPedidos ? &aRemitir : &aFacturarCol;
            if (suma(*primera) == 0)
                return std::nullopt;
        } else {
            primera = &pedidas;
            menos = contraPedidos ? &remitidas : &facturadas;
        }
    } else if (tipoComprobante == QLatin1String("NC")) {
        // A credit note gives back what was invoiced, so a fulfilled item is not skipped here as
        // it is for invoices and delivery notes.
        primera = &facturadas;
    } else if (tipoComprobante == QLatin1String("DR")) {
        // This kind also ignores the fulfilled mark, and its differences may go below 0: sizes of
        // 5 and -2 stay as they are and total 3.
        if (contraPedidos) {
            primera = &remitidas;
        } else {
            primera = &pedidas;
            menos = &facturadas;
        }
    }
    Pendiente p;
    for (int n = 0; n < kTallesItem; ++n) {
        double v = de(*primera, n) - (menos == nullptr ? 0 : de(*menos, n));
        // The floor applies to each size before adding, so one delivered in excess does not hide
        // another still pending. Ordered 5 and 3 against invoiced 7 and 1 gives 0 and 2, a total
        // of 2 and not 0.
        if (alMenosCero && v < 0)
            v = 0;
        p.talles[std::size_t(n)] = ApoyoRutinas::Cantidad(v);
        p.total = ApoyoRutinas::Cantidad(p.total + p.talles[std::size_t(n)]);
    }
    if (p.total <= 0)
        return std::nullopt;
    return p;
}

// The lines and the current item are the tab's own, held by reference: what the loader writes is
// at once the tab's state, and the tab must outlive the loader. The header data is the loader's
// own copy.
CargaItemsOrigen::CargaItemsOrigen(PestaniaItems &items, DatosCarga datos)
    : m_items(items), m_lineas(items.LineasEnCarga()), m_item(items.ItemEnCurso()),
      m_datos(std::move(datos))
{
}

// Both loads ask this once, before reading any line, and use the answer for the whole load. A user
// with option 30 at "S" is not asked and accepts the lines by hand.
bool CargaItemsOrigen::automatico() const
{
    if (En(m_datos.opcionesUsuario, 30) == QLatin1String("S"))
        return false;
    return Dialogos::MsgBox(QStringLiteral("Si desea Aceptar automáticamente los ítems seleccione "
                                           "SI, si desea Aceptar manualmente los ítems seleccione "
                                           "NO."),
                            Dialogos::Icono::Pregunta, m_datos.titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si;
}

std::optional<int> CargaItemsOrigen::filaDeOrigen(const Recordset &rst, const QString &descripcion,
                                                  const QString &presentacion,
                                                  const QString &deposito, double descuento,
                                                  double cantidad, bool &lleno)
{
    lleno = false;
    // The taxes are read before a row is asked for, so a line passed over leaves no empty row.
    // They stay in m_impuestos, where CargoItemsComprobante takes its rates for the same line.
    if (!LeeImpArt(rst.Texto(QStringLiteral("ARTIMPUESTOS")).trimmed(), m_datos.provinciaPais,
                   m_impuestos))
        return std::nullopt;
    const std::optional<int> nueva = m_lineas.FilaNueva(m_datos.titulo);
    if (!nueva) {
        // Both failures return nothing; this flag is what lets the caller end the load instead of
        // trying the next line.
        lleno = true;
        return std::nullopt;
    }
    const int fila = *nueva;
    ArregloLineas &m = m_lineas.MatrizItems;
    const QString modificaDescripcion = rst.Texto(QStringLiteral("ARTMODIFDESCR")).trimmed();
    // The kept values start blank because the row may have held another line.
    m_lineas.FilasItems[std::size_t(fila)] = FilaItem{};
    m(fila, kItemNumero) = numeroDeFila(fila);
    m(fila, kItemArticulo) = rst.Texto(QStringLiteral("ARTICULO")).trimmed();
    // The source's own text is used only when it is not blank and the article allows its
    // description to be changed; otherwise the article's current description is shown.
    m(fila, kItemDescripcion) =
        (!descripcion.trimmed().isEmpty() && modificaDescripcion == QLatin1String("S")
             ? descripcion
             : rst.Texto(QStringLiteral("ARTDESCRIP")))
            .trimmed();
    m(fila, kItemPresentacion) = presentacion;
    m(fila, kItemDeposito) = deposito;
    m(fila, kItemDescuento) = RutinasGenerales::TextoNumero(descuento);
    m(fila, kItemCantidad) = RutinasGenerales::TextoNumero(cantidad);
    m_lineas.DatosItems(fila, kDatoEquivalencia) =
        rst.Texto(QStringLiteral("ARTEQUIVALENC")).trimmed();
    m_lineas.DatosItems(fila, kDatoModificaDescripcion) = modificaDescripcion;
    return fila;
}

// Row and display are written together so that they agree. Size n goes to column n + 1 of the row
// under the grid, and a 0 is shown as an empty cell.
void CargaItemsOrigen::tallesDeFila(int fila, const std::array<double, kTallesItem> &talles)
{
    std::array<float, kTallesItem> &destino = m_lineas.FilasItems[std::size_t(fila)].Talles;
    ArregloLineas &debajo = m_items.TallesEnCarga();
    for (std::size_t n = 0; n < talles.size(); ++n) {
        destino[n] = float(talles[n]);
        debajo(0, int(n) + 1) =
            talles[n] != 0 ? RutinasGenerales::TextoNumero(talles[n]) : QString();
    }
}

void CargaItemsOrigen::datosDeInstalacion(int fila, const QString &filler, const QString &npi,
                                          const RegistroBase &origen)
{
    QString &texto = m_lineas.FilasItems[std::size_t(fila)].TextoItem1;
    // Cleared first, so that an installation without a branch below keeps no text. The source
    // comes as the base record and is read by property name, which lets order items and voucher
    // items share this method.
    texto.clear();
    if (InstalacionEs({"BUDU"}))
        texto = filler.left(5).trimmed();
    else if (InstalacionEs({"RAGZ"}))
        texto = filler.left(10).trimmed();
    else if (InstalacionEs({"ZAPU"}))
        texto = npi.trimmed();
    else if (InstalacionEs({"SARP"})) {
        ArregloLineas &d = m_lineas.DatosItems;
        d(fila, kDatoNumeroGuia) = origen.Propiedad(QStringLiteral("NUMEROGUIA")).toString();
        // The date is kept as the text of its day number, "0" when there is none.
        d(fila, kDatoFechaGuia) =
            QString::number(numeroDeDia(origen.Propiedad(QStringLiteral("FECHAGUIA")).toDate()));
        d(fila, kDatoOrigenGuia) = origen.Propiedad(QStringLiteral("ORIGENGUIA")).toString();
        d(fila, kDatoDestinoGuia) = origen.Propiedad(QStringLiteral("DESTINOGUIA")).toString();
    }
}

void CargaItemsOrigen::CargoItemsPedido()
{
    const RegistroItem &v = m_datos.registro;
    const bool automatico = this->automatico();
    const bool enDolares = v.Moneda == QLatin1String("E");
    const QString orden = DatosGenerales.NMOD == QLatin1String("MOBO")
                              ? QStringLiteral("ARTICULO.AUXILIAR1, PDITEMS.ARTICULO, PDITEMS.ITEM")
                              : QStringLiteral("PDITEMS.ITEM");
    using RutinasBaseDatos::ValorTexto;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT PDITEMS.*, ARTICULO.MODIFDESCR AS ARTMODIFDESCR, ARTICULO.DESCRIP "
                       "AS ARTDESCRIP, ARTICULO.EQUIVALENC AS ARTEQUIVALENC, ARTICULO.NROSERIE "
                       "AS ARTNROSERIE, ARTICULO.IMPUESTOS AS ARTIMPUESTOS FROM PDITEMS INNER "
                       "JOIN ARTICULO ON PDITEMS.ARTICULO = ARTICULO.NUMERO WHERE PDITEMS.TIPO = "
                       "? AND PDITEMS.CLIENTE = ? AND PDITEMS.NROPED = ? ORDER BY ") +
            orden,
        {ValorTexto(v.TipoPedido), ValorTexto(v.Cliente.trimmed()),
         ValorTexto(m_datos.numeroPedido)});
    // Serials are brought only for a credit note that returns goods rather than a price difference
    // and names the voucher it applies to, in a company that keeps serial history.
    const bool conSeries = v.TipoComprobante == QLatin1String("NC") &&
                           v.DiferenciaPrecio != QLatin1String("S") &&
                           !v.NumeroAplicado.trimmed().isEmpty() &&
                           DatosGenerales.HistorialSerie == QLatin1String("S");
    // Today's prices of every item, from one read of their list rows.
    RutinasDorsel::PreciosDeListas precios(v.Cliente);
    // With frozen prices the lists are not consulted further down, so this read is skipped.
    // Otherwise it needs the open record set, from which it takes the articles and lists.
    if (v.CongelaPrecios != QLatin1String("S"))
        precios.Cargo(rst, QStringLiteral("ARTICULO"), QStringLiteral("LISTA"));
    for (; !rst.Eof(); rst.MoveNext()) {
        ClsPditems origen;
        origen.setConexionActiva(Gestion());
        origen.LeerDeRecordset(rst);
        m_item.ItemPed = origen.ITEM().trimmed();
        const std::optional<Pendiente> pendiente = PendientePorTalle(
            origen, v.TipoComprobante, v.TipoPedido,
            DatosGenerales.VariosFact == QLatin1String("S"),
            DatosGenerales.FacSoloPedidos == QLatin1String("S"), ConexionGestion->Talle);
        // An item with nothing pending is dropped before a grid row is taken for it.
        if (!pendiente)
            continue;
        bool lleno = false;
        const std::optional<int> nueva =
            filaDeOrigen(rst, origen.DESCART(), origen.PRESENTA().trimmed(),
                         origen.DEPSALIDA().trimmed(), origen.DESCUENTO(), pendiente->total, lleno);
        // This test must come before the next one: a full grid also returns no row, and would
        // otherwise be treated as a line to pass over.
        if (lleno)
            break;
        if (!nueva)
            continue;
        const int j = *nueva;

        m_item.Bultos = pendiente->total;
        m_item.Lista = origen.LISTA().trimmed();
        m_item.Despacho = origen.DESPACHO().trimmed();
        m_item.Partida = origen.PARTIDA().trimmed();

        // The order's price in the voucher's currency.
        double precio = origen.PRECIO();
        // A local price of 1000 at a rate of 500 becomes 2 in a voucher in "E". A rate of 0 leaves
        // the price undivided.
        if (enDolares && m_datos.monedaPedido == QLatin1String("L") && v.Cotizacion != 0)
            precio /= v.Cotizacion;
        else if (!enDolares && m_datos.monedaPedido == QLatin1String("E"))
            precio *= v.Cotizacion;
        precio = precioRedondeado(precio, m_datos);
        leoLista(m_item);
        // The mark is carried down from the row above, and the first row starts at "N".
        m_item.Cumplido =
            j > 0 ? m_lineas.FilasItems[std::size_t(j - 1)].Cumplido : QStringLiteral("N");
        if (v.CongelaPrecios != QLatin1String("S")) {
            double descuento = 0;
            // The list's price takes the place of the order's and is converted from the list's
            // currency, not the order's. The discount read with it is not used: the row keeps the
            // one from the order.
            precios.Busco(origen.ARTICULO(), m_item.Lista, descuento, precio);
            if (m_item.MonedaLista == QLatin1String("E") && !enDolares)
                precio *= v.Cotizacion;
            else if (m_item.MonedaLista == QLatin1String("L") && enDolares && v.Cotizacion != 0)
                precio /= v.Cotizacion;
            const QString condicion =
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + v.CondicionVenta);
            // The sale condition's surcharge is a percentage held in five characters of its table
            // row. It is added to today's prices only; a frozen price does not get it.
            const double recargo =
                RutinasGenerales::ConviertoNumeroPunto(condicion.mid(39, 5).trimmed());
            precio = precioRedondeado(precio * (1 + recargo / 100), m_datos);
        }
        // The header's update percentage holds for frozen prices too.
        precio = precioRedondeado(precio * (1 + v.RecargoLista / 100), m_datos);
        // Taken after all the adjustments and roundings, so it equals the price shown in the row.
        // For example, 100 with a surcharge of 10 and an update of 5 goes to 110 and then 115.5.
        m_item.PrecioOriginal = precio;
        ArregloLineas &m = m_lineas.MatrizItems;
        m(j, kItemPrecio) = RutinasGenerales::TextoNumero(precio);

        tallesDeFila(j, pendiente->talles);
        double unidades = pendiente->total;
        // Accepting by hand, the line opens without a quantity unless option 31 is "N". Units,
        // quantity cell, packages and sizes are zeroed together, since one left behind would
        // disagree with the others; the amount below then comes from 0 units.
        if (!automatico && En(m_datos.opcionesUsuario, 31) != QLatin1String("N")) {
            // The user types every quantity.
            unidades = 0;
            m(j, kItemCantidad) = QStringLiteral("0");
            m_item.Bultos = 0;
            tallesDeFila(j, {});
        }
        m(j, kItemImporte) = RutinasGenerales::TextoNumero(
            ImporteFila(precio, unidades, m_datos.tasaBonificacion, origen.DESCUENTO(),
                        m_datos.decimalesImporte));

        // The current item is reused from line to line, so the serials of the line before must go
        // even when this one brings none.
        m_item.Series.clear();
        if (conSeries && rst.Texto(QStringLiteral("ARTNROSERIE")).trimmed() == QLatin1String("S"))
            m_item.Series = RutinasDorsel::LeoNumerosSerieItemPedido(
                fechaDeNumero(v.FechaAplicado), v.CodigoAplicado, v.NumeroAplicado, v.Letra,
                m_item.ItemPed);
        datosDeInstalacion(j, origen.FILLER(), origen.NPI(), origen);
        // Esc stops the remaining lines; the rows loaded before it are not undone here.
        if (m_items.CargoFila(j, automatico) == RespuestaItem::Esc)
            break;
    }
}

void CargaItemsOrigen::CargoItemsComprobante()
{
    // Leaving here, ahead of automatico, also spares the user a question about lines that will not
    // be loaded.
    if (!m_datos.cabezaAplicadaLeida)
        return;
    const RegistroItem &v = m_datos.registro;
    const bool automatico = this->automatico();
    const bool enDolares = v.Moneda == QLatin1String("E");
    using RutinasBaseDatos::ValorTexto;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT ITITEMS.*, ARTICULO.DESCRIP AS ARTDESCRIP, ARTICULO.EQUIVALENC AS "
                       "ARTEQUIVALENC, ARTICULO.MODIFDESCR AS ARTMODIFDESCR, "
                       "ARTICULO.INTERNOFIJO AS ARTINTERNOFIJO, ARTICULO.INTERNOVALOR AS "
                       "ARTINTERNOVALOR, ARTICULO.NROSERIE AS ARTNROSERIE, ARTICULO.IMPUESTOS AS "
                       "ARTIMPUESTOS FROM ITITEMS INNER JOIN ARTICULO ON ITITEMS.ARTICULO = "
                       "ARTICULO.NUMERO WHERE ITITEMS.FECEMISION = ? AND ITITEMS.CODMOV = ? AND "
                       "ITITEMS.NROCOMP = ? AND ITITEMS.LETRA = ? ORDER BY ITITEMS.ITEM"),
        {fechaDeNumero(v.FechaAplicado), ValorTexto(v.CodigoAplicado), ValorTexto(v.NumeroAplicado),
         ValorTexto(v.Letra)});
    for (; !rst.Eof(); rst.MoveNext()) {
        ClsItitems origen;
        origen.setConexionActiva(Gestion());
        origen.LeerDeRecordset(rst);
        bool lleno = false;
        // The quantity cell takes the stored units and the packages are set apart from them below,
        // whereas an order line uses its pending total for both. The deposit cell is filled from
        // REGISTRO.
        const std::optional<int> nueva =
            filaDeOrigen(rst, origen.DESCART(), origen.PRESENTA(), origen.REGISTRO(),
                         origen.DESCUENTO(), origen.UNIDADES(), lleno);
        if (lleno)
            break;
        if (!nueva)
            continue;
        const int j = *nueva;

        m_item.Bultos = origen.BULTOS();
        m_item.Lista = origen.LISTAPRE().trimmed();
        m_item.Despacho = origen.DESPACHO().trimmed();
        m_item.Partida = origen.PARTIDA().trimmed();
        // These lines come from no order item, so a reference left in the shared current item is
        // removed.
        m_item.ItemPed.clear();
        m_item.Cumplido = QStringLiteral("N");

        // The stored net price, with the taxes again when the list's prices include them: the
        // same conversion the totals turn it back to net with.
        double precio = enDolares ? origen.PRECIOME() : origen.PRECIOML();
        // Lista was set above from the stored line; its tax flag decides whether the net price is
        // converted.
        leoLista(m_item);
        if (m_item.ListaConImpuestos == QLatin1String("S")) {
            const auto &tasas = m_impuestos.tasas[kSlotArticulo];
            const QString internoFijo = rst.Texto(QStringLiteral("ARTINTERNOFIJO")).trimmed();
            double fijo = 0;
            // Only an article marked "S" has a fixed internal tax. In a voucher in "E" its value
            // is divided by the rate, so 500 at a rate of 100 becomes 5, and it is rounded like a
            // price before entering the conversion.
            if (internoFijo == QLatin1String("S")) {
                fijo = rst.Fields(QStringLiteral("ARTINTERNOVALOR")).toDouble();
                if (enDolares && v.Cotizacion != 0)
                    fijo /= v.Cotizacion;
                fijo = precioRedondeado(fijo, m_datos);
            }
            // The rates are those filaDeOrigen read for this same article, so this cannot be moved
            // ahead of that call.
            precio = RutinasDorsel::ConviertoPrecioImpuestos(
                DatosGenerales.PAIS, QStringLiteral("N"), precio, internoFijo, fijo,
                tasas[kLineaIva], tasas[kLineaIvaNoInscripto], tasas[kLineaInterno]);
        }
        precio = precioRedondeado(precio, m_datos);
        ArregloLineas &m = m_lineas.MatrizItems;
        m(j, kItemPrecio) = RutinasGenerales::TextoNumero(precio);
        // The amount is worked out again from the rounded price, the stored units and the line's
        // discount, so it matches what the row shows.
        m(j, kItemImporte) = RutinasGenerales::TextoNumero(
            ImporteFila(precio, origen.UNIDADES(), m_datos.tasaBonificacion, origen.DESCUENTO(),
                        m_datos.decimalesImporte));

        m_item.Series.clear();
        // The serials are looked up by the source line's own key, item number included, so two
        // lines of one article each get their own.
        if (DatosGenerales.HistorialSerie == QLatin1String("S") &&
            rst.Texto(QStringLiteral("ARTNROSERIE")).trimmed() == QLatin1String("S"))
            m_item.Series =
                RutinasDorsel::LeoNumerosSerie(origen.FECEMISION(), origen.CODMOV(),
                                               origen.NROCOMP(), origen.LETRA(), origen.ITEM());
        // Sizes are taken as stored, without working out what is pending: the note starts from the
        // full quantities of the voucher it applies to.
        std::array<double, kTallesItem> talles{};
        for (int n = 0; n < kTallesItem; ++n)
            talles[std::size_t(n)] = origen.CANTALLE(n);
        tallesDeFila(j, talles);
        datosDeInstalacion(j, origen.FILLER(), origen.NPI(), origen);
        if (m_items.CargoFila(j, automatico) == RespuestaItem::Esc)
            break;
    }
}

} // namespace SesionFacturacion
