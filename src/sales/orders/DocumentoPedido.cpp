/*
 * Keeps one sales document in memory in step with its stored items: header, grid rows, the record
 * behind each row and running totals. The customer and the movement code come first, because they
 * leave the tax tables, perceptions, sign and currency that the rates, the credit check and the
 * totals use. Grid rows and m_leidos share the same index, so they are filled and emptied
 * together. Agrego, Cambio and Elimino write in a posting of their own and touch the grid once it
 * has ended well; if it fails, the document is read again from the database.
 */
#include "DocumentoPedido.h"

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "ImpresionPedido.h"
#include "ImpresoraFiscal.h"
#include "LineasComprobante.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselPrecios.h"
#include "RutinasGeneralesRedondeo.h"
#include "SesionFacturacion.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

namespace SesionPedidos {

namespace {

const QString kTablaItems = QStringLiteral("PDITEMS");

void avisoDe(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

} // namespace

// Both records get their connection here, before anything reads through them; the customer's
// perceptions start empty until CargoCliente fills them.
DocumentoPedido::DocumentoPedido(Modo m)
    : modo(std::move(m)), percepcionesCliente(0, RutinasDorsel::kColumnasPercepciones)
{
    registro.setConexionActiva(Gestion());
    cliente.setConexionActiva(Gestion());
}

// Reads the header's customer and leaves what the totals need of it: tax letters and rates,
// perceptions and province. It can return false after part of the header was already filled, so
// the result must be checked before going on.
bool DocumentoPedido::CargoCliente()
{
    // The lookup works on a copy; the header takes the code back only once the customer was found.
    QString codigo = cabecera.cliente;
    if (!RutinasDorsel::BuscoCodigoEntidad(cliente, codigo, true))
        return false;
    cabecera.cliente = codigo;
    cabecera.razonSocial = cliente.RAZONSOC().trimmed();
    // Only a new document is refused for a customer that cannot be invoiced and takes the
    // customer's defaults. An existing one keeps what its header already holds, even if the
    // customer has changed since.
    const bool nuevo = accion == QLatin1String("N");
    if (nuevo && cliente.Facturable().trimmed() == QLatin1String("N")) {
        Dialogos::MsgBox(QStringLiteral("Cliente No Facturable."), Dialogos::Icono::Critico,
                         modo.titulo);
        return false;
    }
    if (nuevo) {
        // What a document keeps of its customer's party and delivery data starts as the
        // customer's; an occasional customer's is typed at confirmation.
        cabecera.ocasional = {cliente.DIRECCION().trimmed(), cliente.LOCALIDAD().trimmed(),
                              cliente.CODPOSTAL().trimmed(), cliente.Cuit().trimmed(),
                              cliente.IGRBRT().trimmed(),    cliente.DIREENT().trimmed(),
                              cliente.LOCENT().trimmed(),    cliente.CPOENT().trimmed(),
                              cliente.PROENT().trimmed()};
        cabecera.codigo = cliente.CODFACT().trimmed();
        cabecera.transporte = cliente.TRANSPORTE().trimmed();
        cabecera.condicion = cliente.CONDVTA().trimmed();
        cabecera.vendedor = cliente.Vendedor().trimmed();
        cabecera.bonificacion1 = cliente.DESCUENTO();
        cabecera.lugarEntrega = cliente.DOMENTREGA().trimmed();
        if (DatosGenerales.NMOD == QLatin1String("KURV"))
            cabecera.bonificacionesKurvel = {cliente.KURVELBON01(), cliente.KURVELBON02(),
                                             cliente.KURVELBON03(), cliente.KURVELBON04(),
                                             cliente.KURVELBON05(), cliente.KURVELBON06()};
        if (DatosGenerales.NMOD == QLatin1String("SKEW"))
            cabecera.bonificacion2 = RutinasGenerales::ConviertoNumeroPunto(cliente.AUXILIAR1());
        // "O" copies the origin currency the header holds at this moment, "E" stays "E", and any
        // other value, blank included, gives "L".
        const QString emision = cliente.MonEmision().trimmed();
        cabecera.monedaImpresion = emision == QLatin1String("O")   ? cabecera.monedaOrigen
                                   : emision == QLatin1String("E") ? QStringLiteral("E")
                                                                   : QStringLiteral("L");
    }
    QString letra;
    QString funcion;
    auto &letras = totales.impuestos.letras;
    auto &factores = totales.impuestos.tasas;
    // Fills the shared tables of letters and rates, so it has to run before the customer's own
    // percentages are written over two of their slots below.
    RutinasSarvel::LeoImpuesto(QStringLiteral("C") + cliente.IMPUESTO().left(2), letra, letras,
                               factores, true, funcion);
    // The outcome comes back through this global and not as a result, so it is tested at once,
    // before another lookup can change it.
    if (!Encontrado) {
        Dialogos::MsgBox(QStringLiteral("Impuesto Inexistente."), Dialogos::Icono::Informacion,
                         modo.titulo);
        return false;
    }
    // The 16th and 17th characters of the tax's function text; positions count from zero.
    totales.reglas.condicionIvaAfip = funcion.mid(15, 2);
    // Percentages become fractions: a PERCEPIVA of 3 is stored as 0.03. The released part goes in
    // with a negative sign, so an IVALIBERAD of 50 gives -0.5, and the separate case for 0 avoids
    // a negative zero.
    factores[SesionFacturacion::kSlotCliente][4] = cliente.PERCEPIVA() / 100.0;
    factores[SesionFacturacion::kSlotCliente][2] =
        cliente.IVALIBERAD() == 0 ? 0 : -(cliente.IVALIBERAD() / 100.0);
    contexto.inhabilitacion = cliente.FECINHAB();
    // Blank outside country "Z"; TotalizoItem hands it to the tax lookup of each item.
    provinciaPais =
        DatosGenerales.PAIS == QLatin1String("Z") ? cliente.PROVINCIA().trimmed() : QString();
    // LimpioTotales starts the totals from these perceptions, so a change of customer has to pass
    // through here before the totals are cleared.
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("C"), codigo, cliente.CALCPIBPR(),
                                           percepcionesCliente);
    return true;
}

// Reads into a local first: when the code cannot be read, the fields keep what the previous code
// left.
bool DocumentoPedido::LeoCodigo()
{
    SesionFacturacion::CodigoMovimiento leido;
    if (!SesionFacturacion::LeoCodigoMovimiento(cabecera.codigo, leido))
        return false;
    codigoMovimiento = leido;
    signoCodigo = leido.signo;
    direccionStock = leido.entradaSalida;
    depositoCodigo = leido.deposito.trimmed();
    // The code's state is just a default for a new document; a state already chosen is not
    // overwritten.
    if (accion == QLatin1String("N") && cabecera.estado.isEmpty())
        cabecera.estado = leido.estado.trimmed();
    // A code with a currency of its own imposes it on the header; with any other value the
    // header's currency stays.
    if (leido.monedaOrigen == QLatin1String("L") || leido.monedaOrigen == QLatin1String("E"))
        cabecera.monedaOrigen = leido.monedaOrigen;
    QString caracter18;
    QString funcion;
    // Called for what it adds to the letters and rates that CargoCliente also fills; the two texts
    // it gives back are not used.
    RutinasSarvel::LeoImpuesto(QStringLiteral("I08"), caracter18, totales.impuestos.letras,
                               totales.impuestos.tasas, false, funcion);
    // A fiscal printer that prints tickets, not on forms, holds any number of items.
    maximoItems =
        ItemsAUtilizar(*this, FISCAL::BuscoImpresoraFiscal() && !ImpresoraFiscalHojaSuelta);
    return true;
}

// Leaves controloCredito either empty, which means no check, or as a function that weighs a total.
// Limit, balances and approval are copied into it now, while currency, exchange rate and customer
// are read when it runs. It depends on the customer and the movement code being loaded, and must
// be prepared again when the customer or the sale condition changes.
void DocumentoPedido::PreparoCredito(const QString &bloqueos)
{
    // Cleared first, so that the early return below cannot leave the check of an earlier customer
    // in force.
    controloCredito = nullptr;
    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + cabecera.condicion);
    // An "S" in the 36th character of the condition's function text exempts the document from the
    // check.
    const bool contado = condicion.mid(35, 1) == QLatin1String("S");
    const bool controla = DatosGenerales.Credito == QLatin1String("C") ||
                          DatosGenerales.Credito == QLatin1String("V");
    // All four have to favour it: a mode that admits new items, a code with sign "+", a condition
    // not exempted and a company that controls credit by "C" or "V".
    if (!modo.admiteNuevos || signoCodigo != QLatin1String("+") || contado || !controla)
        return;
    double limite = cliente.IMPCREDITO();
    RutinasDorsel::ExposicionCredito exposicion;
    QDate hoy = QDate::currentDate();
    RutinasDorsel::CalculoSaldosCredito(cabecera.cliente, limite, DatosGenerales.Credito,
                                        exposicion.saldoML, exposicion.saldoME, hoy,
                                        exposicion.valoresML, exposicion.valoresME);
    // Scaled after the balances are worked out with the plain limit: with a MontoCred of 1.2, a
    // limit of 1000 becomes 1200.
    limite = RutinasGenerales::RedondeoImportes(limite * DatosGenerales.MontoCred);
    const QString aprobacion = bloqueos.mid(23, 1);
    controloCredito = [this, limite, exposicion, aprobacion](double total) {
        // Any answer other than 6 refuses the item; Agrego and Cambio then undo what they had
        // added to the totals.
        return RutinasDorsel::ControloCredito(cabecera.monedaOrigen, limite, exposicion,
                                              tasas.cotizacion, total, aprobacion, cabecera.cliente,
                                              QStringLiteral("P")) == 6;
    };
}

// Chooses the quantities that totals are based on. Row totals and document totals both ask here,
// so that they stay on the same basis; a document being entered ("N") and action "C" answer false.
bool DocumentoPedido::PorFacturar() const
{
    return DatosGenerales.VariosFact == QLatin1String("S") && modo.letra == QLatin1String("P") &&
           accion != QLatin1String("N") && accion != QLatin1String("C");
}

// The audit key of an item: customer, number and item run together without separators.
// EliminoTodos passes "**" in place of the item.
QString DocumentoPedido::claveItem(const QString &item) const
{
    return cabecera.cliente + cabecera.NroPed() + item;
}

// Each grid row owns a record of its own, because Cambio later compares and updates the one that
// was read for that row.
std::unique_ptr<ClsPditems> DocumentoPedido::nuevoRegistro() const
{
    auto r = std::make_unique<ClsPditems>();
    r->setConexionActiva(Gestion());
    return r;
}

// The context must hold the monthly rate and the instalment days before PreparoDatos uses it. The
// result goes to two places, tasas for prices and row totals and totales.reglas for the
// document's, so both work with the same figures.
void DocumentoPedido::PreparoTasas()
{
    contexto.tasaMensual = DatosGenerales.RecargoFin;
    contexto.diasCuotas = RutinasDorsel::MaximoDiasCuotas(cabecera.condicion);
    tasas = PreparoDatos(cabecera, contexto);
    totales.reglas.tasas = {tasas.bonificacion, tasas.tasaBonificacion, tasas.recargo};
    totales.reglas.cotizacion = tasas.cotizacion;
}

// Built afresh on each call, so a price lookup sees the header as it is now.
CabeceraItem DocumentoPedido::CabeceraDelItem() const
{
    CabeceraItem k;
    k.cliente = cabecera.cliente;
    k.moneda = cabecera.monedaOrigen;
    k.congelaPrecio = cabecera.congelaPrecio;
    k.condicion = cabecera.condicion;
    k.actualizacion = cabecera.actualiza;
    k.bonificacion1 = cabecera.bonificacion1;
    k.bonificacion2 = cabecera.bonificacion2;
    k.vendedor = cabecera.vendedor;
    return k;
}

// Sets the rounding rules from the origin currency and then clears the totals down to the
// customer's perceptions. Amounts in "E" take 2 decimals whatever the company uses. The rows have
// to be added again afterwards, as CargoItems and RecalculoItems do.
void DocumentoPedido::LimpioTotales()
{
    totales.reglas.monedaExtranjera = cabecera.monedaOrigen == QLatin1String("E");
    totales.reglas.decimalesImporte =
        totales.reglas.monedaExtranjera ? qint16(2) : DatosGenerales.DecimalImporte;
    totales.reglas.decimalesPrecio = totales.reglas.monedaExtranjera
                                         ? DatosGenerales.DecimalPreciosME
                                         : DatosGenerales.DecimalPrecios;
    totales.actualizacion = cabecera.actualiza;
    totales.LimpioTotales(percepcionesCliente);
}

// Remembers the last list alone: consecutive items on one list cost a single read, while items
// that alternate between two lists read at each change.
void DocumentoPedido::leoLista(const QString &lista)
{
    if (lista == m_ultimaLista)
        return;
    QString nombre;
    QString funcion;
    RutinasSarvel::LeoListaPrecios(lista, nombre, m_monedaLista, m_listaConImpuestos, false,
                                   funcion);
    m_ultimaLista = lista;
}

// Adds a row to the totals or takes it out, according to the operation. For a Baja to cancel an
// earlier Alta, it must receive the row with the same values, which is why callers keep the old
// row until the totals are settled. A row without article counts for nothing.
void DocumentoPedido::TotalizoItem(Operacion operacion, const FilaPedido &fila)
{
    if (fila.articulo.trimmed().isEmpty())
        return;
    leoLista(fila.lista);
    SesionFacturacion::LeeImpArt(fila.impuestos, provinciaPais, totales.impuestos);
    // Not read from the database: the article carries just the three tax fields kept in the row,
    // which spares a read per item.
    ClsArticulo articulo;
    articulo.setIMPUESTOS(fila.impuestos);
    articulo.setINTERNOFIJO(fila.internoFijo);
    articulo.setINTERNOVALOR(fila.internoValor);
    const bool porFacturar = PorFacturar();
    LineaTotal linea;
    linea.unidades = BaseCantidad(fila, porFacturar, false);
    // The last argument picks packages instead of units.
    linea.bultos = BaseCantidad(fila, porFacturar, true);
    linea.precio = fila.precio;
    linea.descuento = fila.descuento;
    linea.cumplido = fila.cumplido == QLatin1String("S");
    linea.listaConImpuestos = m_listaConImpuestos == QLatin1String("S");
    totales.TotalizoItem(operacion, linea, articulo);
}

// Needs the exchange rate and the price decimals, so it comes after PreparoTasas and
// LimpioTotales.
void DocumentoPedido::precioDeLista(FilaPedido &fila, RutinasDorsel::PreciosDeListas &precios)
{
    fila.precio = BuscoPrecio(fila.articulo, fila.descuento, fila.lista, CabeceraDelItem(),
                              tasas.cotizacion, totales.reglas.decimalesPrecio, precios)
                      .precio;
}

// Takes from the record what the item itself stores; description and tax data are completed by the
// caller from the article. Its counterpart is lleno, and a column added to one is normally needed
// in the other.
void DocumentoPedido::filaDe(const ClsPditems &r, FilaPedido &fila) const
{
    fila.item = r.ITEM().trimmed();
    fila.articulo = r.ARTICULO().trimmed();
    fila.presentacion = r.PRESENTA().trimmed();
    fila.lista = r.LISTA().trimmed();
    fila.descuento = r.DESCUENTO();
    fila.deposito = r.DEPSALIDA().trimmed();
    fila.entrega = r.FECRECEP();
    fila.precio = r.PRECIO();
    // The order of these lists is the order of the quantity indexes: ordered, to invoice,
    // invoiced, to deliver, delivered. Since lleno writes back by index, a swap here would store
    // quantities in the wrong columns.
    fila.unidades = {r.CANTPED(), r.CANTFRE(), r.CANTFAC(), r.CANTARE(), r.CANTREM()};
    fila.bultos = {r.BULTPED(), r.BULTFRE(), r.BULTFAC(), r.BULTARE(), r.BULTREM()};
    if (Gestion().Talle)
        for (int t = 0; t < kTallesPedido; ++t) {
            const auto k = std::size_t(t);
            fila.talles[kPedida][k] = r.CANTPEDT(t);
            fila.talles[kAFacturar][k] = r.CANTFRET(t);
            fila.talles[kFacturada][k] = r.CANTFACT(t);
            fila.talles[kARemitir][k] = r.CANTARET(t);
            fila.talles[kRemitida][k] = r.CANTREMT(t);
        }
    fila.despacho = r.DESPACHO().trimmed();
    fila.partida = r.PARTIDA().trimmed();
    // A blank mark is shown as "N", and "N" is what gets written the next time the item is saved.
    fila.cumplido = r.CUMPLIDO().trimmed().isEmpty() ? QStringLiteral("N") : r.CUMPLIDO().trimmed();
}

// Sets the key as well as the data, from the header as it stands, so it serves for inserting and
// for updating.
void DocumentoPedido::lleno(ClsPditems &r, const FilaPedido &fila) const
{
    r.setTIPO(modo.letra);
    r.setCLIENTE(cabecera.cliente);
    r.setNROPED(cabecera.NroPed());
    r.setITEM(fila.item);
    r.setARTICULO(fila.articulo);
    r.setPRESENTA(fila.presentacion);
    r.setLISTA(fila.lista);
    r.setDESCUENTO(fila.descuento);
    r.setDEPSALIDA(fila.deposito);
    r.setFECRECEP(fila.entrega);
    r.setPRECIO(fila.precio);
    r.setCANTPED(fila.unidades[kPedida]);
    r.setCANTFRE(fila.unidades[kAFacturar]);
    r.setCANTFAC(fila.unidades[kFacturada]);
    r.setCANTARE(fila.unidades[kARemitir]);
    r.setCANTREM(fila.unidades[kRemitida]);
    r.setBULTPED(fila.bultos[kPedida]);
    r.setBULTFRE(fila.bultos[kAFacturar]);
    r.setBULTFAC(fila.bultos[kFacturada]);
    r.setBULTARE(fila.bultos[kARemitir]);
    r.setBULTREM(fila.bultos[kRemitida]);
    r.setDESPACHO(fila.despacho);
    r.setPARTIDA(fila.partida);
    r.setCUMPLIDO(fila.cumplido);
    // The text is stored only for articles that let their description be changed; otherwise it is
    // left blank, and CargoItems shows the article's own.
    r.setDESCART(fila.modificaDescripcion == QLatin1String("S") ? fila.descripcion : QString());
    if (Gestion().Talle)
        for (int t = 0; t < kTallesPedido; ++t) {
            r.setCANTPEDT(t, fila.talles[kPedida][std::size_t(t)]);
            r.setCANTFRET(t, fila.talles[kAFacturar][std::size_t(t)]);
            r.setCANTFACT(t, fila.talles[kFacturada][std::size_t(t)]);
            r.setCANTARET(t, fila.talles[kARemitir][std::size_t(t)]);
            r.setCANTREMT(t, fila.talles[kRemitida][std::size_t(t)]);
        }
}

// Rebuilds grid, records and, if asked, totals from the database. False means that the document
// has more items than the grid holds; items whose article is gone are reported but do not make it
// false. Without conTotales the totals stay cleared.
bool DocumentoPedido::CargoItems(bool conTotales)
{
    items.Limpio();
    for (auto &r : m_leidos)
        r.reset();
    // Rates and rounding rules come before the loop, because prices and row totals inside it use
    // them.
    PreparoTasas();
    LimpioTotales();
    Recordset rst;
    using RutinasBaseDatos::ValorTexto;
    // The left join keeps items whose article no longer exists, so that they can be reported
    // instead of vanishing. The article's columns are renamed so as not to be confused with those
    // of the item.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT PDITEMS.*, ARTICULO.NUMERO AS ARTNUMERO, ARTICULO.MODIFDESCR AS "
                       "ARTMODIFDESCR, ARTICULO.DESCRIP AS ARTDESCRIP, ARTICULO.IMPUESTOS AS "
                       "ARTIMPUESTOS, ARTICULO.INTERNOFIJO AS ARTINTERNOFIJO, "
                       "ARTICULO.INTERNOVALOR AS ARTINTERNOVALOR, ARTICULO.INVENTARIO AS "
                       "ARTINVENTARIO FROM PDITEMS LEFT JOIN ARTICULO ON PDITEMS.ARTICULO = "
                       "ARTICULO.NUMERO WHERE PDITEMS.TIPO = ? AND PDITEMS.CLIENTE = ? AND "
                       "PDITEMS.NROPED = ? ORDER BY PDITEMS.ITEM"),
        {ValorTexto(modo.letra), ValorTexto(cabecera.cliente), ValorTexto(cabecera.NroPed())}, 0, 0,
        Gestion());
    // The stored price stays until the item is changed; the window shows today's, every item's
    // list rows read at once.
    RutinasDorsel::PreciosDeListas precios(cabecera.cliente);
    if (!cabecera.congelaPrecio)
        precios.Cargo(rst, QStringLiteral("ARTICULO"), QStringLiteral("LISTA"));
    QStringList sinArticulo;
    bool todos = true;
    int fila = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        auto leido = nuevoRegistro();
        leido->LeerDeRecordset(rst);
        if (rst.Texto(QStringLiteral("ARTNUMERO")).trimmed().isEmpty()) {
            // Its row stays stored; the window cannot price or tax it without the article.
            sinArticulo << leido->ITEM().trimmed();
            continue;
        }
        // Tested before the row is stored: a document with exactly kFilasPedido items loads whole,
        // and the message comes with the next one.
        if (fila >= kFilasPedido) {
            Dialogos::MsgBox(QStringLiteral("La cantidad de items ha superado el maximo de ") +
                                 QString::number(kFilasPedido),
                             Dialogos::Icono::Critico, modo.titulo);
            todos = false;
            break;
        }
        FilaPedido &f = items.filas[std::size_t(fila)];
        filaDe(*leido, f);
        f.modificaDescripcion = rst.Texto(QStringLiteral("ARTMODIFDESCR")).trimmed();
        const QString descart = leido->DESCART().trimmed();
        // The item's own text wins only if the article allows changing it and the text is not
        // blank.
        f.descripcion = f.modificaDescripcion == QLatin1String("S") && !descart.isEmpty()
                            ? descart
                            : rst.Texto(QStringLiteral("ARTDESCRIP")).trimmed();
        f.impuestos = rst.Texto(QStringLiteral("ARTIMPUESTOS")).trimmed();
        f.internoFijo = rst.Texto(QStringLiteral("ARTINTERNOFIJO")).trimmed();
        f.internoValor = rst.Fields(QStringLiteral("ARTINTERNOVALOR")).toDouble();
        f.inventario = rst.Texto(QStringLiteral("ARTINVENTARIO")).trimmed();
        items.Tomo(fila, f.item);
        if (!cabecera.congelaPrecio)
            precioDeLista(f, precios);
        // Follows the price lookup, because the row's total depends on the price just set.
        CalculoTotal(f, PorFacturar(), tasas.tasaBonificacion, totales.reglas.decimalesImporte);
        if (conTotales)
            TotalizoItem(Operacion::Alta, f);
        // The record is handed over last, once nothing else in the loop needs it. The row number
        // advances only here, so skipped items leave no gaps.
        m_leidos[std::size_t(fila)] = std::move(leido);
        ++fila;
    }
    if (!sinArticulo.isEmpty())
        avisoDe(QStringLiteral("No se cargaron los items ") +
                    sinArticulo.join(QStringLiteral(", ")) +
                    QStringLiteral(": su artículo ya no existe."),
                modo.titulo);
    return todos;
}

// Brings the totals up to date from the rows in memory, without reading the items again. Deleted
// rows leave gaps below the last one, hence the test for each row.
void DocumentoPedido::RecalculoItems()
{
    PreparoTasas();
    LimpioTotales();
    for (int f = 0; f <= items.ultimaFila; ++f)
        if (items.EnUso(f))
            TotalizoItem(Operacion::Alta, items.filas[std::size_t(f)]);
}

// Compares with the maximum that LeoCodigo works out, so the movement code must have been read.
bool DocumentoPedido::ControloItems() const
{
    return SesionFacturacion::ControloLimiteItems(items.Contados(), QStringLiteral("A"),
                                                  maximoItems, modo.titulo);
}

// Refreshes the row's tax data from the article and returns false when it cannot be read. A
// description typed by the user survives only if the article allows changing it; otherwise the
// article's replaces it.
bool DocumentoPedido::leoArticulo(FilaPedido &fila)
{
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    if (!articulo.Leer(fila.articulo, false))
        return false;
    fila.impuestos = articulo.IMPUESTOS().trimmed();
    fila.internoFijo = articulo.INTERNOFIJO().trimmed();
    fila.internoValor = articulo.INTERNOVALOR();
    fila.inventario = articulo.INVENTARIO().trimmed();
    fila.modificaDescripcion = articulo.MODIFDESCR().trimmed();
    if (fila.descripcion.trimmed().isEmpty() || fila.modificaDescripcion != QLatin1String("S"))
        fila.descripcion = articulo.DESCRIP().trimmed();
    return true;
}

// Reading again with totals also undoes whatever the failed operation had already added to or
// taken from them.
void DocumentoPedido::recargoTrasFallo()
{
    CargoItems(true);
    avisoDe(QStringLiteral("Los items no se grabaron; se muestran como están en la base de datos."),
            modo.titulo);
}

// Returns the grid row the item took, or nothing when it was refused or not written. The totals
// change before the write, while grid and record are taken after the posting ends well.
std::optional<int> DocumentoPedido::Agrego(FilaPedido nueva)
{
    if (!modo.admiteNuevos) {
        avisoDe(QStringLiteral("No se pueden agregar items a un remito."), modo.titulo);
        return std::nullopt;
    }
    // New items go after the last row; gaps left by Elimino are not filled.
    const int fila = items.ultimaFila + 1;
    const QString numero = items.NumeroNuevo();
    // Everything that can refuse the item without a trace is tested here, before the totals
    // change.
    if (fila >= kFilasPedido || numero.isEmpty() || !leoArticulo(nueva))
        return std::nullopt;
    nueva.item = numero;
    CalculoTotal(nueva, PorFacturar(), tasas.tasaBonificacion, totales.reglas.decimalesImporte);
    // The credit check weighs the total with the item before anything is written.
    TotalizoItem(Operacion::Alta, nueva);
    if (controloCredito && !controloCredito(totales.Total())) {
        TotalizoItem(Operacion::Baja, nueva);
        return std::nullopt;
    }
    auto registroItem = nuevoRegistro();
    GrabacionRegistro grabacion(Gestion(), QStringLiteral("el Item ") + numero, modo.titulo);
    // The table is held before asking whether the number exists, so that no other session can
    // insert it between the question and the write.
    bool bien = grabacion.Iniciada() &&
                RutinasBaseDatos::SostengoTablas(Gestion(), {kTablaItems}, modo.titulo);
    if (bien && registroItem->Existe(modo.letra, cabecera.cliente, cabecera.NroPed(), numero)) {
        // Another workstation gave this number meanwhile: nothing of it is overwritten.
        avisoDe(QStringLiteral("Otro puesto agregó el item ") + numero +
                    QStringLiteral(" mientras se cargaba este; vuelva a ingresarlo."),
                modo.titulo);
        bien = false;
    }
    if (bien) {
        lleno(*registroItem, nueva);
        bien = registroItem->Grabar(QStringLiteral("I"));
    }
    // Termino has the last word, since the posting can still fail at its end. The totals include
    // the new item by now, and the reload takes it out.
    if (!grabacion.Termino(bien)) {
        recargoTrasFallo();
        return std::nullopt;
    }
    items.filas[std::size_t(fila)] = nueva;
    items.Tomo(fila, numero);
    m_leidos[std::size_t(fila)] = std::move(registroItem);
    return fila;
}

// The bare write of an item: unlike Agrego it opens no posting, holds no table, reads no article
// and checks no credit. The row must therefore arrive with its tax data filled, and the caller
// answers for the transaction. When the write fails, grid and totals are still untouched.
bool DocumentoPedido::GraboItemNuevo(FilaPedido nueva)
{
    const int fila = items.ultimaFila + 1;
    const QString numero = items.NumeroNuevo();
    if (fila >= kFilasPedido || numero.isEmpty())
        return false;
    nueva.item = numero;
    CalculoTotal(nueva, PorFacturar(), tasas.tasaBonificacion, totales.reglas.decimalesImporte);
    auto registroItem = nuevoRegistro();
    registroItem->Limpiar();
    lleno(*registroItem, nueva);
    if (!registroItem->Grabar(QStringLiteral("I")))
        return false;
    items.filas[std::size_t(fila)] = nueva;
    items.Tomo(fila, numero);
    TotalizoItem(Operacion::Alta, nueva);
    m_leidos[std::size_t(fila)] = std::move(registroItem);
    return true;
}

// Replaces a row in use, provided its record was read. The item keeps its stored number, whatever
// the new row brings.
bool DocumentoPedido::Cambio(int fila, FilaPedido nueva)
{
    if (!items.EnUso(fila) || !m_leidos[std::size_t(fila)])
        return false;
    FilaPedido &actual = items.filas[std::size_t(fila)];
    nueva.item = actual.item;
    if (!leoArticulo(nueva))
        return false;
    CalculoTotal(nueva, PorFacturar(), tasas.tasaBonificacion, totales.reglas.decimalesImporte);
    // The old row leaves and the new one enters before the credit check, so it weighs the final
    // total: with 1000 in all, changing a row of 200 to 350 puts 1150 to the check, and a refusal
    // returns to 1000.
    TotalizoItem(Operacion::Baja, actual);
    TotalizoItem(Operacion::Alta, nueva);
    // A refused credit check puts the row and the totals back as they were.
    const auto vuelvo = [&] {
        TotalizoItem(Operacion::Baja, nueva);
        TotalizoItem(Operacion::Alta, actual);
    };
    if (controloCredito && !controloCredito(totales.Total())) {
        vuelvo();
        return false;
    }
    ClsPditems &r = *m_leidos[std::size_t(fila)];
    GrabacionRegistro grabacion(Gestion(), QStringLiteral("el Item ") + nueva.item, modo.titulo);
    grabacion.Sigo(r);
    lleno(r, nueva);
    // Taken after filling the record and before writing it, while it still differs from what was
    // read; this becomes the detail of the audit row.
    const QString detalles = r.Diferencias();
    bool bien = grabacion.Iniciada() && r.Grabar(QStringLiteral("U"));
    // Only changes to an existing document are audited, and inside the posting, so the audit row
    // stands or falls with the change.
    if (bien && accion == QLatin1String("M"))
        RutinasSarvel::GraboAuditoria(modo.menuAuditoria, QStringLiteral("M"),
                                      claveItem(nueva.item), detalles, kTablaItems);
    if (!grabacion.Termino(bien)) {
        recargoTrasFallo();
        return false;
    }
    // This is a reference into the grid, so the visible row changes here, after the write has
    // ended well.
    actual = nueva;
    return true;
}

// Deletes the chosen rows together or not at all. Rows not in use are dropped first, and if none
// remains the user is not asked.
bool DocumentoPedido::Elimino(const QList<int> &filasElegidas)
{
    QList<int> filas;
    for (int f : filasElegidas)
        if (items.EnUso(f))
            filas << f;
    if (filas.isEmpty() || !modo.admiteNuevos)
        return false;
    if (Dialogos::MsgBox(
            QStringLiteral("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?"),
            Dialogos::Icono::Pregunta, modo.titulo, Dialogos::Botones::SiNo,
            Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    // Opened after the user's answer, so that no transaction waits on the dialog.
    GrabacionRegistro grabacion(Gestion(), QStringLiteral("los Items"), modo.titulo);
    bool bien = grabacion.Iniciada();
    for (int f : filas) {
        const QString &item = items.filas[std::size_t(f)].item;
        ClsPditems r;
        r.setConexionActiva(Gestion());
        // If the posting did not start, or an earlier delete failed, no further delete is tried.
        bien = bien && r.Eliminar(modo.letra, cabecera.cliente, cabecera.NroPed(), item);
        if (bien && accion == QLatin1String("M"))
            RutinasSarvel::GraboAuditoria(modo.menuAuditoria, QStringLiteral("E"), claveItem(item),
                                          {}, kTablaItems);
        if (!bien)
            break;
    }
    if (!grabacion.Termino(bien)) {
        recargoTrasFallo();
        return false;
    }
    // Each row is taken out of the totals while it still has its values, and then emptied in
    // place; the other rows keep their index, which the window may be using.
    for (int f : filas) {
        TotalizoItem(Operacion::Baja, items.filas[std::size_t(f)]);
        items.filas[std::size_t(f)] = FilaPedido{};
        m_leidos[std::size_t(f)].reset();
    }
    return true;
}

// Deletes the document's items with one call and leaves one audit row, marked "**", instead of one
// per item.
bool DocumentoPedido::EliminoTodos()
{
    if (!modo.admiteNuevos ||
        Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODOS los items."),
                         Dialogos::Icono::Pregunta, modo.titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    GrabacionRegistro grabacion(Gestion(), QStringLiteral("los Items"), modo.titulo);
    ClsPditems r;
    r.setConexionActiva(Gestion());
    bool bien = grabacion.Iniciada() &&
                r.Eliminar(modo.letra, cabecera.cliente, cabecera.NroPed(), QString());
    if (bien && accion == QLatin1String("M"))
        RutinasSarvel::GraboAuditoria(modo.menuAuditoria, QStringLiteral("E"),
                                      claveItem(QStringLiteral("**")), {}, kTablaItems);
    if (!grabacion.Termino(bien)) {
        recargoTrasFallo();
        return false;
    }
    items.Limpio();
    for (auto &leido : m_leidos)
        leido.reset();
    // With no rows left, clearing replaces taking them out one by one; rates need no new
    // calculation because the header has not changed.
    LimpioTotales();
    return true;
}

} // namespace SesionPedidos
