/*
 * Keeps the item lines of a voucher in step with its running totals while lines are added,
 * changed, deleted or loaded from a source document. Keys and mouse events end in Tecla, and a
 * loader comes in through CargoFila; both lead to agrego, cambio or elimino, and the first two
 * share dialogo. The totals are never rebuilt from the grid: a line is taken out with the values
 * it went in with, then the new one is added. Those steps work on shared members (m_item,
 * m_articulo, m_impuestos), so they must be loaded for the right row first. Entro must run before
 * lines are handled, since it fills the rules and decimals.
 */
#include "PestaniaItems.h"

#include "CargaItemsOrigen.h"
#include "ClsPditems.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FRMContrasenia.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGrilla.h"
#include "RutinasGrillaArreglo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using namespace SesionFacturacion;
using RutinasGenerales::ConviertoNumero;
using RutinasGenerales::TextoNumero;

// cambio and aplicoInstalacion both ask this, one to take the bonus out of the line and the other
// to put it in. They must agree, or the bonus would be counted twice or lost on a change.
bool conBonificacionEnLaLinea()
{
    return InstalacionEs({"TEZV", "ZEBS", "FUGG"});
}

double cantidadesItems(double valor)
{
    return RutinasDorsel::RedondeoCantidades(valor, RutinasGenerales::DecimalesDeLaEmpresa());
}

// A date as the item record carries it: its day number, counted from 30/12/1899.
qint32 diaDeItem(const QDate &fecha)
{
    return fecha.isValid() ? qint32(QDate(1899, 12, 30).daysTo(fecha)) : 0;
}

// What the items tab does differently in each window: the record's kind and the supervisor's
// form, the user's options that ask a supervisor to change or delete a line, the rows of the
// grid, the kinds and the context of the credit check, and whether the dialog opens again for
// the next item as soon as one is added.
struct ReglasVentana
{
    const char *origen;
    int opcionCambio;
    int opcionBorrado;
    int capacidad;
    const char *tiposCredito;
    const char *contextoCredito;
    bool abreSiguiente;
};

// The rules are static, so the reference stays good for the whole run. Each credit type ends in a
// slash because controloCredito looks for the type with a slash added: "ND/" is found in the
// Mayorista list and not in the Mostrador one.
const ReglasVentana &reglasDe(Variante variante)
{
    static const ReglasVentana mayorista{"MA", 34,   35, kFilasItems, "FC/RE/RP/ND/TQ/FO/",
                                         "F",  false};
    static const ReglasVentana mostrador{"MO", 20, 21, 200, "FC/RE/RP/TQ/FO/", "M", true};
    return variante == Variante::Mostrador ? mostrador : mayorista;
}

ColumnaGrilla columnaDeItems(const char *titulo, int ancho, bool numero = false)
{
    ColumnaGrilla c;
    c.Caption = QString::fromUtf8(titulo);
    c.Width = ancho;
    c.Locked = true;
    if (numero)
        c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

// What a row holds, kept while its line is in the dialog, to put it back as it was.
struct FilaEnDialogo
{
    QStringList items;
    QStringList datos;
    FilaItem fila;
    ItemComprobante entrada;
};

// Must run before the dialog's result is written, because dialogo writes over the same row.
// ItemsComprobante may have fewer entries than the grid has rows, so a row past its end keeps an
// empty entry here.
FilaEnDialogo copioFilaItems(const LineasComprobante &l, int fila)
{
    FilaEnDialogo g;
    for (int c = 0; c < kColumnasItems; ++c)
        g.items << l.MatrizItems(fila, c);
    for (int c = 0; c < kColumnasDatosItems; ++c)
        g.datos << l.DatosItems(fila, c);
    g.fila = l.FilasItems[std::size_t(fila)];
    if (std::size_t(fila) < ItemsComprobante.size())
        g.entrada = ItemsComprobante[std::size_t(fila)];
    return g;
}

// Puts back only the stored row. The totals are a separate matter, which devuelvoFila settles
// afterwards from the row restored here.
void restauroFilaItems(LineasComprobante &l, int fila, const FilaEnDialogo &g)
{
    for (int c = 0; c < kColumnasItems; ++c)
        l.MatrizItems(fila, c) = g.items.at(c);
    for (int c = 0; c < kColumnasDatosItems; ++c)
        l.DatosItems(fila, c) = g.datos.at(c);
    l.FilasItems[std::size_t(fila)] = g.fila;
    if (std::size_t(fila) < ItemsComprobante.size())
        ItemsComprobante[std::size_t(fila)] = g.entrada;
}

} // namespace

PestaniaItems::PestaniaItems(Comprobante &comprobante, CabeceraFacturacion &cabecera, Cajas cajas,
                             DialogoItem dialogo, QWidget *padre)
    : QWidget(padre), m_comprobante(comprobante), m_cabecera(cabecera), m_cajas(std::move(cajas)),
      m_dialogo(std::move(dialogo)), m_tabla(new GrillaArreglo), m_grillaTalles(new GrillaArreglo)
{
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_grillaTalles->setObjectName(QStringLiteral("TalleT"));
    // The row limit of this window: 200 at the counter. refresco, elimino and the repeated adding
    // in Tecla keep within it.
    m_lineas.Capacidad = reglasDe(m_comprobante.variante).capacidad;
    m_lineas.Limpio();
    m_articulo.setConexionActiva(Gestion());
    m_vendedor.setConexionActiva(Gestion());

    // The order of these calls fixes the column numbers. The kItem constants index both these
    // columns and the cells of MatrizItems, so a column moved or inserted here must be matched
    // there.
    m_tabla->AgregoColumna(columnaDeItems("Item", 500));
    m_tabla->AgregoColumna(columnaDeItems("Artículo", 1400));
    m_tabla->AgregoColumna(columnaDeItems("Descripción", 2800));
    m_tabla->AgregoColumna(columnaDeItems("Prs.", 450));
    m_tabla->AgregoColumna(columnaDeItems("DP", 400));
    ColumnaGrilla descuento = columnaDeItems("% Dto.", 700, true);
    descuento.NumberFormat = QStringLiteral("##0.00");
    m_tabla->AgregoColumna(descuento);
    ColumnaGrilla cantidad = columnaDeItems("Cantidad", 1100, true);
    cantidad.NumberFormat = DatosGenerales.FormatoCantidades;
    m_tabla->AgregoColumna(cantidad);
    ColumnaGrilla precio = columnaDeItems("Precio Unitario", 1400, true);
    precio.NumberFormat = DatosGenerales.FormatoPrecios;
    m_tabla->AgregoColumna(precio);
    ColumnaGrilla importe = columnaDeItems("Importe", 1500, true);
    importe.NumberFormat = DatosGenerales.FormatoImportes;
    m_tabla->AgregoColumna(importe);
    m_tabla->Enlazo(&m_lineas.MatrizItems);
    m_tabla->setSoloLectura(true);
    // The same key goes to the grid's own menu in eventFilter, so both work on one configuration.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("Facturacion Items"));

    // Column 0 holds the row titles, so size n, counted from 0, stands in column n + 1 throughout.
    for (int c = 0; c <= kTallesItem; ++c) {
        // A size's quantity is as wide as the discount's "##0.00": narrower, "1,00" breaks in
        // two lines.
        ColumnaGrilla t = columnaDeItems("", c == 0 ? 1100 : 700, c != 0);
        if (c != 0)
            t.NumberFormat = DatosGenerales.FormatoCantidades;
        m_grillaTalles->AgregoColumna(t);
    }
    m_grillaTalles->setSoloLectura(true);
    // Comes after the columns exist, since it rewrites their captions, and before Enlazo, so that
    // the grid is bound to an array that already has its two rows.
    InicializoTalles();
    m_grillaTalles->Enlazo(&m_talles);
    m_grillaTalles->setMaximumHeight(110);
    // Has to follow the loading of the main grid's configuration, as it copies the background that
    // grid has at this moment.
    copioFondo();

    auto *disposicion = new QVBoxLayout(this);
    // Adding the grids to the layout makes them children of this tab, which then deletes them.
    disposicion->addWidget(m_tabla, 1);
    disposicion->addWidget(m_grillaTalles);

    QTableView *vista = m_tabla->Vista();
    // Key presses arrive at the view, but mouse events arrive at its viewport, so both need the
    // filter.
    vista->installEventFilter(this);
    vista->viewport()->installEventFilter(this);
    // A view gets a new selection model whenever a model is set on it, so this connection must be
    // made after the grid has its model. The sizes are blanked first because MuestroTalles leaves
    // the grid alone for an article without a size curve.
    connect(vista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &actual) {
                InicializoTalles();
                if (actual.isValid() && m_lineas.EnUso(actual.row()))
                    MuestroTalles(m_lineas.MatrizItems(actual.row(), kItemArticulo).trimmed(),
                                  actual.row());
            });
}

PestaniaItems::~PestaniaItems() = default;

QString PestaniaItems::titulo() const
{
    return window()->windowTitle();
}

// Lines, per-row calculation values and totals are emptied together: a stored row without its part
// in the totals, or the reverse, would make the next removal wrong. The rules, the seller and the
// tax rates stay as Entro left them.
void PestaniaItems::Limpio()
{
    m_lineas.Limpio();
    m_calculos.fill(CalculoFila{});
    m_totales = TotalesComprobante{};
    m_item = ItemActual{};
    m_registro = RegistroItem{};
    m_comprobante.ultimoItem = -1;
    m_tabla->Refresco();
    m_tabla->setFilaActual(0);
    InicializoTalles();
    Q_EMIT TotalesCambiados();
}

// Gathers the tab's current state with the header passed in. The rate table is filled once and
// then assigned to the second currency, so both start with the same rates.
DatosPosteo PestaniaItems::Datos(const Cabecera &c) const
{
    DatosPosteo d;
    d.comprobante = m_comprobante;
    d.cabecera = c;
    d.cliente = m_cabecera.Cliente();
    d.condicion = m_cabecera.Condicion();
    d.percepciones = m_cabecera.Percepciones();
    d.lineas = m_lineas;
    d.reglas = m_reglas;
    d.impuestos = m_impuestos;
    d.totales = m_totales;
    d.tasasML = RutinasDorsel::TablaTasasVacia();
    RutinasDorsel::ArmoTablaTasas(d.tasasML);
    d.tasasME = d.tasasML;
    d.titulo = titulo();
    return d;
}

// Returns an empty string when the tab may be used, or else the name of the header field where a
// check failed. Two flags steer it: estadoDatosCabeza at 1 refreshes the rules from the header,
// and estadoCargaItems at 1 loads the source's lines. The rules come first because the loader
// needs their rates and decimals.
QString PestaniaItems::Entro(const Cabecera &c)
{
    Comprobante &k = m_comprobante;
    const bool mostrador = k.variante == Variante::Mostrador;
    // The counter checked its header data as it accepted it.
    if (k.estadoDatosCabeza == 1 && !mostrador) {
        const auto aviso = [this](const char *texto) {
            Dialogos::MsgBox(QString::fromUtf8(texto), Dialogos::Icono::Exclamacion, titulo());
        };
        if (const QString rechazo = CondicionQueNoCorresponde(c.condicion, m_cabecera.Condicion(),
                                                              k.codigo.condicionVenta);
            !rechazo.isEmpty()) {
            Dialogos::MsgBox(rechazo, Dialogos::Icono::Exclamacion, titulo());
            return QStringLiteral("COMCondCompra");
        }
        if (!RutinasGenerales::ControloVencimiento(c.fechaEmision, c.fechaVencimiento))
            return QStringLiteral("TXTFecVencimiento");
        // Written as a negated comparison, so zero, negative and not-a-number rates are all
        // refused.
        if (!(c.cotizacion > 0)) {
            aviso("La cotizacion no puede ser cero");
            return QStringLiteral("TXTCotizacion");
        }
    }
    if (k.estadoDatosCabeza == 1) {
        ReglasComprobante &r = m_reglas;
        r.tasas = CalculoTasasComprobante(c.bonif1, c.bonif2, DatosGenerales.RecargoFin,
                                          c.fechaEmision, c.fechaVencimiento);
        // The counter reads its seller without a message: a voucher may go without one.
        if (!m_vendedor.Leer(c.vendedor.trimmed(), !mostrador) && !mostrador)
            return QStringLiteral("COMVendedor");
        r.variante = k.variante;

        const DatosCliente &cliente = m_cabecera.Cliente();
        r.cotizacion = c.cotizacion;
        r.monedaExtranjera = c.monedaOrigen == QLatin1String("E");
        r.comisionVentas = k.codigo.comisionVentas;
        r.condicionIvaAfip = cliente.condicionIvaAfip;
        r.notaAplicada = !c.aplicacion.trimmed().isEmpty();
        r.percepcionIvaAplicada = k.percepcionIvaAplicada;
        r.percepcionIibbAplicada = k.percepcionIibbAplicada;
        r.comisionTecleada = c.comision;
        r.impuestoCliente = cliente.impuesto;
        r.nombreMonedaLocal = DatosGenerales.MonedaLocal;
        r.nombreMonedaExtranjera = DatosGenerales.MonedaExt;
        // Only the two slots that depend on the header are copied. The article's slot changes with
        // the line and is filled by preparoFila or aplicoCalculo.
        for (int slot : {kSlotInterno, kSlotCliente}) {
            m_impuestos.letras[std::size_t(slot)] = m_cabecera.LetrasImpuesto()[std::size_t(slot)];
            m_impuestos.tasas[std::size_t(slot)] = m_cabecera.TasasImpuesto()[std::size_t(slot)];
        }

        // Every line of the voucher takes the decimals of its currency.
        ColumnaGrilla precio = m_tabla->Columna(kItemPrecio);
        ColumnaGrilla importe = m_tabla->Columna(kItemImporte);
        if (r.monedaExtranjera) {
            r.decimalesImporte = 2;
            r.decimalesPrecio = DatosGenerales.DecimalPreciosME;
            precio.NumberFormat = DatosGenerales.FormatoPreciosME;
            importe.NumberFormat = QStringLiteral("##########,##0.00");
        } else {
            r.decimalesImporte = DatosGenerales.DecimalImporte;
            r.decimalesPrecio = DatosGenerales.DecimalPrecios;
            precio.NumberFormat = DatosGenerales.FormatoPrecios;
            importe.NumberFormat = DatosGenerales.FormatoImportes;
        }
        k.decimalesImporte = r.decimalesImporte;
        k.decimalesPrecio = r.decimalesPrecio;
        // The two columns above are copies, so their new formats reach the grid only through
        // setColumna.
        m_tabla->setColumna(kItemPrecio, precio);
        m_tabla->setColumna(kItemImporte, importe);
    }
    if (k.estadoCargaItems == 1) {
        // The lines a source document brings are put in place by its loader, each through the
        // change path; from here on the voucher's own lines follow.
        RutinasGenerales::DoyFoco(m_tabla->Vista());
        cargoOrigen();
        // The flag must stay at 1 until the loader is done, because cambio and dialogo read it to
        // know that a line is being loaded. At 2, coming back to the tab does not load the lines
        // again.
        k.estadoCargaItems = 2;
        m_item.ItemPed.clear();
        m_registro.AceptarAutomatico = QStringLiteral("N");
        refresco(m_tabla->FilaActual());
        RutinasGenerales::DoyFoco(m_tabla->Vista());
    }
    return {};
}

// The header part of the record is filled first, since the loader's data starts as a copy of it.
// The order number decides the source: with one, its items are loaded; blank, those of the source
// voucher are. Any order currency other than "E" is passed on as "L".
void PestaniaItems::cargoOrigen()
{
    const Comprobante &k = m_comprobante;
    llenoCabezaRegistro();
    DatosCarga d;
    d.registro = m_registro;
    d.registro.TipoPedido = k.tipoPedido;
    d.registro.OrigenItems = k.origenItems;
    d.registro.CongelaPrecios = k.congelaPrecios;
    d.numeroPedido = k.numeroPedido.trimmed();
    d.monedaPedido = m_cabecera.Pedido().MONEDAINGR().trimmed() == QLatin1String("E")
                         ? QStringLiteral("E")
                         : QStringLiteral("L");
    d.opcionesUsuario = k.opciones;
    d.provinciaPais = m_cabecera.Cliente().provinciaPais;
    d.cabezaAplicadaLeida = k.cabezaAplicadaLeida != 0;
    d.tasaBonificacion = m_reglas.tasas.TasaBonificacion;
    d.decimalesPrecio = m_reglas.decimalesPrecio;
    d.decimalesImporte = m_reglas.decimalesImporte;
    d.titulo = titulo();
    CargaItemsOrigen carga(*this, std::move(d));
    if (!k.numeroPedido.trimmed().isEmpty())
        carga.CargoItemsPedido();
    else
        carga.CargoItemsComprobante();
}

// Takes key codes: 45 inserts, 13 opens the current row, 46 deletes and 93 shows the menu, whose
// choice becomes one of the other three. Returns false only when a check refused an accepted item;
// a cancelled dialog or an addition that was not allowed still gives true, and m_respuesta tells
// those cases apart.
bool PestaniaItems::Tecla(int tecla)
{
    // The dialogs run while this method is still active, so a key or click that arrives meanwhile
    // is swallowed instead of starting a second operation on the shared record.
    if (m_procesando)
        return true;
    m_procesando = true;
    int fila = m_tabla->FilaActual();
    llenoCabezaRegistro();
    if (tecla == 93) {
        const QString opcion =
            MenuABM::Muestro(QCursor::pos(), m_lineas.EnUso(fila), [this, fila](QMenu &menu) {
                // Of the first five entries, a free row shows just the first, and a row in use
                // just the second and third. The fourth and fifth stay hidden in both cases.
                const QList<QAction *> items = menu.actions();
                const bool enUso = m_lineas.EnUso(fila);
                for (qsizetype i = 0; i < 5 && i < items.size(); ++i)
                    items.at(i)->setVisible(i == 0 ? !enUso : i <= 2 && enUso);
            });
        // A menu closed without one of these choices gives 0, which matches no branch below, so
        // nothing happens.
        tecla = opcion == QLatin1String("N")   ? 45
                : opcion == QLatin1String("E") ? 46
                : opcion == QLatin1String("M") ? 13
                                               : 0;
    }
    bool guardada = true;
    if (tecla == 45 || tecla == 13) {
        // Insert goes to the row after the last line, whichever row is current. Enter keeps the
        // current row, and a free one there leads to adding.
        if (tecla == 45)
            fila = m_lineas.UltimoItem + 1;
        // At the counter an item added opens the dialog at once for the next one, until the
        // dialog is cancelled or a check refuses the item.
        for (bool otro = fila >= 0; otro;) {
            const bool nuevo = !m_lineas.EnUso(fila);
            // Reset on each pass, because agrego and cambio can return before the dialog opens.
            // Without it an earlier Aceptar would remain, and the loop could go on.
            m_respuesta = RespuestaItem::Cancelar;
            guardada = nuevo ? agrego(fila) : cambio(fila);
            // With 200 rows and UltimoItem at 198, another pass follows for row 199. Once
            // UltimoItem is 199, 200 is not below the capacity and the loop ends.
            otro = nuevo && guardada && m_respuesta == RespuestaItem::Aceptar &&
                   reglasDe(m_comprobante.variante).abreSiguiente &&
                   m_lineas.UltimoItem + 1 < m_lineas.Capacidad;
            fila = m_lineas.UltimoItem + 1;
        }
    } else if (tecla == 46) {
        elimino();
    }
    RutinasGenerales::DoyFoco(m_tabla->Vista());
    m_procesando = false;
    return guardada;
}

// Entry point for a loader that has already filled the row and m_item. The line then takes the
// same route as one changed by hand, with its checks and totals, and the return value tells the
// loader whether it stayed in the voucher.
RespuestaItem PestaniaItems::CargoFila(int fila, bool automatico)
{
    {
        // The row becomes current with the sizes row as the loader filled it: the article's
        // curve is not shown over it.
        const QSignalBlocker bloqueo(m_tabla->Vista()->selectionModel());
        m_tabla->Refresco();
        m_tabla->setFilaActual(fila);
    }
    m_grillaTalles->Refresco();
    // Set just for this line. The flag lives in the shared record and llenoCabezaRegistro does not
    // touch it, so it is put back to "N" after Tecla; otherwise later lines would carry it too.
    m_registro.AceptarAutomatico = automatico ? QStringLiteral("S") : QStringLiteral("N");
    m_respuesta = RespuestaItem::Cancelar;
    Tecla(13);
    m_registro.AceptarAutomatico = QStringLiteral("N");
    if (m_respuesta == RespuestaItem::Aceptar) {
        // dialogo raises the last row only for new lines, and a loaded one goes in as a change, so
        // both copies of the last row are set here.
        m_lineas.UltimoItem = fila;
        m_comprobante.ultimoItem = fila;
    } else {
        m_lineas.BlanqueoFila(fila);
        refresco(fila);
    }
    return m_respuesta;
}

// Runs at each Tecla, so the item record follows what the header boxes hold at that moment. It
// writes header values only and leaves the item's fields to agrego and cambio.
void PestaniaItems::llenoCabezaRegistro()
{
    const Cabecera c = m_cajas();
    const Comprobante &k = m_comprobante;
    RegistroItem &r = m_registro;
    r.Origen = QString::fromLatin1(reglasDe(k.variante).origen);
    r.Moneda = c.monedaOrigen;
    r.Cotizacion = c.cotizacion;
    r.Bonificacion1 = float(c.bonif1);
    r.Bonificacion2 = float(c.bonif2);
    r.RecargoLista = float(c.pmp);
    r.Cliente = c.cliente.trimmed();
    r.Vendedor = c.vendedor.trimmed();
    r.FechaEmision = diaDeItem(c.fechaEmision);
    r.CondicionVenta = c.condicion.trimmed();
    r.NumeroAplicado = c.aplicacionS + c.aplicacion;
    r.CodigoAplicado = k.codigoAplicado;
    r.FechaAplicado = diaDeItem(k.fechaAplicado);
    r.Letra = m_cabecera.Cliente().letra;
    r.EntradaSalida = k.codigo.entradaSalida;
    r.DiferenciaPrecio = k.codigo.diferenciaPrecio;
    r.TipoComprobante = k.codigo.tipo;
    r.FormatoComprobante = k.codigo.formato;
}

// Builds an empty record with its defaults and hands it to dialogo. The record is reused from line
// to line, so a new field must be reset here too, or the previous item's value would show up in
// the next one. The early exits return true with m_respuesta still at Cancelar, which also ends
// the counter's repeated adding.
bool PestaniaItems::agrego(int fila)
{
    const Comprobante &k = m_comprobante;
    const QString &tipo = k.codigo.tipo;
    if (!k.numeroPedido.trimmed().isEmpty() &&
        (tipo == QLatin1String("NC") || tipo == QLatin1String("DR") || InstalacionEs({"VORO"}))) {
        Dialogos::MsgBox(QStringLiteral("No se pueden agregar items en esta operación"),
                         Dialogos::Icono::Informacion, titulo());
        return true;
    }
    if (!m_lineas.ControloItems(QStringLiteral("A"), k.maximoItems, titulo()))
        return true;
    // Rows left blank by deletions are not reused: past row 399 the grid has none to offer.
    if (!m_lineas.FilaNueva(titulo()))
        return true;

    RegistroItem &r = m_registro;
    // No row yet: cambio puts the row number here instead.
    r.Renglon = -1;
    r.Articulo.clear();
    r.Descripcion.clear();
    r.ItemPedido.clear();
    r.Presentacion.clear();
    r.Despacho.clear();
    r.Partida.clear();
    const QString depositoVendedor = m_vendedor.Deposito().trimmed();
    // The deposit comes from the voucher code, then from the seller, and only then from the line
    // above. CambiaDeposito is "S" only in that last case; cambio applies the same rule.
    if (!k.codigo.deposito.trimmed().isEmpty() || !depositoVendedor.isEmpty()) {
        r.Deposito =
            !k.codigo.deposito.trimmed().isEmpty() ? k.codigo.deposito.trimmed() : depositoVendedor;
        r.CambiaDeposito = QStringLiteral("N");
    } else {
        r.Deposito = fila > 0 ? m_lineas.MatrizItems(fila - 1, kItemDeposito).trimmed() : QString();
        r.CambiaDeposito = QStringLiteral("S");
    }
    r.CongelaPrecios = QStringLiteral("N");
    // The price list follows the line above, and the customer's list is used for the first line or
    // when that one is blank.
    r.Lista = fila > 0 ? m_lineas.FilasItems[std::size_t(fila - 1)].Lista.trimmed() : QString();
    if (r.Lista.isEmpty())
        r.Lista = m_cabecera.RegistroCliente().LISTAPREC().trimmed();
    r.Descuento = 0;
    r.Bultos = 0;
    r.Cantidad = 0;
    r.Precio = 0;
    r.BultosPedidos = r.CantidadPedida = r.BultosFacturados = 0;
    r.CantidadFacturada = 0;
    r.BultosRemitidos = r.CantidadRemitida = 0;
    r.CantidadTalle.fill(0);
    r.PedidoTalle.fill(0);
    r.FacturadoTalle.fill(0);
    r.OrigenItems = k.origenItems;
    r.TipoPedido = k.tipoPedido;
    r.Cumplido = QStringLiteral("N");
    r.CantidadBonificada = 0;
    r.FechaItem.clear();
    r.TextoAdicional.clear();
    r.NumeroGuia.clear();
    r.FechaGuia = 0;
    r.OrigenGuia.clear();
    r.DestinoGuia.clear();
    r.Series.fill(QString());
    if (InstalacionEs({"ZAPU"}) && fila > 0)
        r.TextoAdicional = m_lineas.FilasItems[std::size_t(fila - 1)].TextoItem1;
    // The saved price is 0 because a new line has nothing to put back: dialogo uses it only for
    // changed lines.
    return dialogo(fila, true, 0);
}

// Fills the record from the row, takes the row out of the totals and opens the dialog. A loaded
// line differs in three ways: no supervisor is asked, its values come from m_item instead of the
// stored row, and it is not taken out of the totals because it was never in them.
bool PestaniaItems::cambio(int fila)
{
    const Comprobante &k = m_comprobante;
    const bool cargando = k.estadoCargaItems == 1;
    const ReglasVentana &reglas = reglasDe(k.variante);
    if (!cargando && Barrada(k.opciones, reglas.opcionCambio)) {
        // The supervisor's form gets its context through these globals, so they are set before it
        // is shown: "M" for a change here, "E" for a deletion in elimino. A refusal leaves the
        // line and the totals as they were.
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("M");
        RutinasGenerales::ParametrosTexto[1] = QString::fromLatin1(reglas.origen);
        if (!FRMContrasenia::Muestro(this))
            return true;
    }
    const FilaItem &f = m_lineas.FilasItems[std::size_t(fila)];
    const auto celda = [this, fila](int columna) { return m_lineas.MatrizItems(fila, columna); };
    RegistroItem &r = m_registro;
    r.Renglon = qint16(fila);
    r.Articulo = celda(kItemArticulo).trimmed();
    r.Descripcion = celda(kItemDescripcion).trimmed();
    r.Presentacion = celda(kItemPresentacion);
    r.Deposito = celda(kItemDeposito).trimmed();
    r.CambiaDeposito =
        !k.codigo.deposito.trimmed().isEmpty() || !m_vendedor.Deposito().trimmed().isEmpty()
            ? QStringLiteral("N")
            : QStringLiteral("S");
    r.CongelaPrecios = QStringLiteral("N");
    r.Descuento = float(ConviertoNumero(celda(kItemDescuento)));
    r.Cantidad = ConviertoNumero(celda(kItemCantidad));
    r.BultosPedidos = r.CantidadPedida = r.BultosFacturados = 0;
    r.CantidadFacturada = 0;
    r.BultosRemitidos = r.CantidadRemitida = 0;
    r.PedidoTalle.fill(0);
    r.FacturadoTalle.fill(0);
    r.OrigenItems = k.origenItems;
    r.TipoPedido = k.tipoPedido;
    r.Cumplido = QStringLiteral("N");
    // The size quantities are read from the sizes grid, not from the row, so that grid must be
    // showing this row. That is why CargoFila keeps the row change from refilling it.
    for (int n = 0; n < kTallesItem; ++n)
        r.CantidadTalle[std::size_t(n)] = float(ConviertoNumero(m_talles(0, n + 1)));
    r.Precio = ConviertoNumero(celda(kItemPrecio));
    r.CantidadBonificada = f.CantidadExtra;
    r.TextoAdicional = f.TextoItem1;
    // Both fields are read from TextoItem1 because aplicoInstalacion stores either one there,
    // depending on the installation.
    r.FechaItem = f.TextoItem1;
    r.NumeroGuia = m_lineas.DatosItems(fila, kDatoNumeroGuia);
    r.FechaGuia = m_lineas.DatosItems(fila, kDatoFechaGuia).toInt();
    r.OrigenGuia = m_lineas.DatosItems(fila, kDatoOrigenGuia);
    r.DestinoGuia = m_lineas.DatosItems(fila, kDatoDestinoGuia);
    // The price the line goes back into the totals with when the dialog is left.
    const double precioGuardado = r.Precio;

    // While loading, the source's values stand in the item being computed.
    const ValoresItem &fuente = cargando ? static_cast<const ValoresItem &>(m_item) : f;
    r.ItemPedido = fuente.ItemPed.trimmed();
    r.Despacho = fuente.Despacho;
    r.Partida = fuente.Partida;
    r.Lista = fuente.Lista.trimmed();
    r.Bultos = fuente.Bultos;
    r.Cumplido = fuente.Cumplido;
    r.Series.fill(QString());
    // The serial numbers are kept in one string, 15 characters each: the third starts at position
    // 30. The loop stops at the end of the string, so the remaining entries stay blank.
    for (int s = 0; s < kSeriesItem && s * 15 < fuente.Series.size(); ++s)
        r.Series[std::size_t(s)] = fuente.Series.mid(s * 15, 15);
    if (conBonificacionEnLaLinea() && !cargando) {
        // The dialog gets the line as it was typed: without the bonus, at its typed price. A
        // loaded line has no bonus yet and stands at the price of its grid column.
        r.Bultos = cantidadesItems(f.Bultos - f.CantidadExtra);
        r.Cantidad = cantidadesItems(f.Unidades - f.CantidadExtra);
        r.Precio = f.PrecioOriginal;
    }
    if (!r.ItemPedido.isEmpty() || cargando) {
        bool leido = false;
        if (!r.ItemPedido.isEmpty()) {
            ClsPditems origen;
            origen.setConexionActiva(Gestion());
            leido = origen.Leer(k.tipoPedido, r.Cliente, k.numeroPedido, r.ItemPedido);
            if (leido) {
                // For an "DR" origin with FacSoloPedidos at "S", the delivered quantities take the
                // place of the ordered ones, in the sizes too. If the order item is not found, the
                // zeros set above remain.
                const bool remitido = k.origenItems == QLatin1String("DR") &&
                                      DatosGenerales.FacSoloPedidos == QLatin1String("S");
                r.BultosPedidos = remitido ? origen.BULTREM() : origen.BULTPED();
                r.CantidadPedida = remitido ? origen.CANTREM() : origen.CANTPED();
                r.BultosFacturados = origen.BULTFAC();
                r.CantidadFacturada = float(origen.CANTFAC());
                r.BultosRemitidos = origen.BULTREM();
                r.CantidadRemitida = origen.CANTREM();
                for (int n = 0; n < kTallesItem; ++n) {
                    r.PedidoTalle[std::size_t(n)] =
                        float(remitido ? origen.CANTREMT(n) : origen.CANTPEDT(n));
                    r.FacturadoTalle[std::size_t(n)] = float(origen.CANTFACT(n));
                }
            }
        }
        if (k.origenItems == QLatin1String("FR") && (cargando || leido))
            r.CambiaDeposito = QStringLiteral("N");
        r.CongelaPrecios = k.congelaPrecios;
    }
    // Done after the checks that can still leave the method, so from here dialogo must end with
    // the line back in the totals, either changed or as it was.
    if (!cargando)
        sacoFila(fila);
    return dialogo(fila, false, precioGuardado);
}

// Works on the selected rows, but only when the current row holds a line. The rows are blanked in
// place and the lines below do not move up.
void PestaniaItems::elimino()
{
    const Comprobante &k = m_comprobante;
    if (!m_lineas.EnUso(m_tabla->FilaActual()))
        return;
    const ReglasVentana &reglas = reglasDe(k.variante);
    if (Barrada(k.opciones, reglas.opcionBorrado)) {
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("E");
        RutinasGenerales::ParametrosTexto[1] = QString::fromLatin1(reglas.origen);
        if (!FRMContrasenia::Muestro(this))
            return;
    }
    if (Dialogos::MsgBox(
            QString::fromUtf8("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?"),
            Dialogos::Icono::Pregunta, titulo(), Dialogos::Botones::SiNo,
            Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    int ultima = -1;
    for (int fila : m_tabla->FilasEnOrdenDeSeleccion()) {
        if (fila < 0 || fila >= m_lineas.Capacidad)
            continue;
        // The totals step reads the row's cells and stored values, so it must come before the row
        // is blanked. A free row in the selection is blanked without touching the totals.
        if (m_lineas.EnUso(fila))
            sacoFila(fila);
        m_lineas.BlanqueoFila(fila);
        ultima = fila;
    }
    refresco(ultima >= 0 ? ultima : m_tabla->FilaActual());
}

// Opens the dialog and carries its result into the row, the sizes, the totals and the per-row
// values. For a change the old line must already be out of the totals; precioGuardado is the price
// it returns with. The result is false only when the item limit or the credit check refuses an
// accepted item, and m_respuesta is then Esc, while a cancelled dialog gives true with Cancelar.
bool PestaniaItems::dialogo(int fila, bool nuevo, double precioGuardado)
{
    Comprobante &k = m_comprobante;
    const bool cargando = k.estadoCargaItems == 1;
    // Copied before the dialog and before any cell is written, as devuelvoAnterior depends on it.
    const FilaEnDialogo anterior = copioFilaItems(m_lineas, fila);
    // With no dialog set, the item counts as cancelled.
    const bool aceptado = m_dialogo && m_dialogo(m_registro);
    m_respuesta = aceptado ? RespuestaItem::Aceptar : RespuestaItem::Cancelar;
    // A changed line refused after the dialog is put back as it was: grid, totals and the
    // stock-check list, as a cancelled dialog leaves it. A line a loader brought is not in the
    // voucher until accepted: refused or left, its row goes blank rather than stay in the grid
    // out of the totals.
    const auto devuelvoAnterior = [&] {
        if (cargando) {
            m_lineas.BlanqueoFila(fila);
            return;
        }
        restauroFilaItems(m_lineas, fila, anterior);
        devuelvoFila(fila, precioGuardado);
    };
    if (!aceptado) {
        if (!nuevo)
            devuelvoAnterior();
        refresco(fila);
        return true;
    }

    const RegistroItem &r = m_registro;
    int destino = fila;
    if (nuevo) {
        // A new line goes after the last one, even when Enter was pressed on a free row further
        // down. Its number is the row plus one in three digits: row 4 becomes "005".
        destino = ++m_lineas.UltimoItem;
        k.ultimoItem = m_lineas.UltimoItem;
        m_lineas.MatrizItems(destino, kItemNumero) =
            QString::number(destino + 1).rightJustified(3, QLatin1Char('0'));
    }
    const auto celda = [this, destino](int columna) -> QString & {
        return m_lineas.MatrizItems(destino, columna);
    };
    FilaItem &f = m_lineas.FilasItems[std::size_t(destino)];
    for (int n = 0; n < kTallesItem; ++n) {
        f.Talles[std::size_t(n)] = r.CantidadTalle[std::size_t(n)];
        m_talles(0, n + 1) = r.CantidadTalle[std::size_t(n)] != 0
                                 ? TextoNumero(r.CantidadTalle[std::size_t(n)])
                                 : QString();
    }

    m_item = ItemActual{};
    m_item.Presentacion = r.Presentacion;
    m_item.Deposito = r.Deposito.trimmed();
    m_item.Lista = r.Lista.trimmed();
    m_item.DescuentoItem = r.Descuento;
    // The discount is kept both as a percentage and as a fraction: 15 gives 0.15.
    m_item.TasaDescuento = double(r.Descuento) / 100;
    m_item.Bultos = r.Bultos;
    m_item.Unidades = r.Cantidad;
    m_item.Precio = r.Precio;
    m_item.PrecioOriginal = r.Precio;
    m_item.Despacho = r.Despacho;
    m_item.Partida = r.Partida;
    m_item.Cumplido = r.Cumplido;
    m_item.ItemPed = r.ItemPedido.trimmed();
    celda(kItemArticulo) = r.Articulo.trimmed();
    // Needs the article cell and m_item.Lista, both set just above. The article's rates and data
    // used in the next lines are available only after it.
    preparoFila(destino);
    m_item.Tasa = qint16(m_impuestos.tasas[kSlotArticulo][0]);
    m_lineas.DatosItems(destino, kDatoEquivalencia) = m_articulo.EQUIVALENC().trimmed();
    m_lineas.DatosItems(destino, kDatoModificaDescripcion) = m_articulo.MODIFDESCR().trimmed();
    // Runs before the cells are written, because it can change the units and price in m_item that
    // the grid has to show.
    aplicoInstalacion(destino);
    // Blank serials are skipped and the others are padded or cut to 15 characters, so no gaps
    // remain: numbers in the first and third entries end up at positions 0 and 15.
    for (QString &serie : m_registro.Series)
        if (!serie.trimmed().isEmpty())
            m_item.Series +=
                std::exchange(serie, QString()).leftJustified(15, QLatin1Char(' '), true);

    // The grid shows the line as it is kept: with a bonus in the line, its units and price.
    celda(kItemDescripcion) = r.Descripcion.trimmed();
    celda(kItemPresentacion) = r.Presentacion;
    celda(kItemDeposito) = r.Deposito.trimmed();
    celda(kItemDescuento) = TextoNumero(r.Descuento);
    celda(kItemCantidad) = TextoNumero(m_item.Unidades);
    celda(kItemPrecio) = TextoNumero(m_item.Precio);
    celda(kItemImporte) =
        TextoNumero(ImporteFila(m_item.Precio, m_item.Unidades, m_reglas.tasas.TasaBonificacion,
                                double(r.Descuento), m_reglas.decimalesImporte));

    if (!nuevo) {
        // ControloItems works on the lines and is not handed the new units, so they are put in the
        // row first. GuardoFila stores the rest only after the checks.
        f.Unidades = m_item.Unidades;
        if (!m_lineas.ControloItems(QStringLiteral("M"), k.maximoItems, titulo())) {
            // The new values have not been added to the totals yet, so putting back the old line
            // is enough here, unlike after the credit check.
            devuelvoAnterior();
            refresco(fila);
            m_respuesta = RespuestaItem::Esc;
            return false;
        }
    }
    // The credit check looks at the voucher's total, which must already include this line. That is
    // why the line is added first and taken out again if refused.
    paso(Operacion::Alta);
    if (!controloCredito()) {
        // Must come before devuelvoAnterior: m_item, the article and the rates still hold exactly
        // what was added, and putting back the old line replaces them.
        paso(Operacion::Baja);
        if (nuevo)
            m_lineas.BlanqueoFila(destino);
        else
            devuelvoAnterior();
        refresco(destino);
        m_respuesta = RespuestaItem::Esc;
        return false;
    }
    m_lineas.GuardoFila(destino, m_item, m_reglas.decimalesImporte, k.origenItems);
    // Keeps the article data and rates that were just used, so that a later removal takes out the
    // same values even if the article has changed since.
    m_calculos[std::size_t(destino)] = calculoActual();
    CargoItemActual(f, celda(kItemPresentacion), celda(kItemDeposito), m_reglas.decimalesImporte,
                    m_item);
    // After an addition the cursor moves to the next row, ready for another item, except on the
    // grid's last row.
    refresco(nuevo && destino < m_lineas.Capacidad - 1 ? destino + 1 : destino);
    return true;
}

// Loads what the totals need to know about the row's article and price list. From the list, m_item
// takes the currency and whether its prices include taxes; the other two results are not used.
void PestaniaItems::preparoFila(int fila)
{
    QString nombre;
    QString funcion;
    RutinasSarvel::LeoListaPrecios(m_item.Lista.trimmed(), nombre, m_item.MonedaLista,
                                   m_item.ListaConImpuestos, false, funcion);
    // An article no longer there lends the line none of another article's values.
    if (!m_articulo.Leer(m_lineas.MatrizItems(fila, kItemArticulo).trimmed()))
        m_articulo.Limpiar();
    // An article whose tax code has no row keeps the slot the previous line left.
    LeeImpArt(m_articulo.IMPUESTOS(), m_cabecera.Cliente().provinciaPais, m_impuestos);
}

// Valid only while m_articulo and the article's tax slot still belong to the line in m_item, which
// is why dialogo calls it right after storing the row.
PestaniaItems::CalculoFila PestaniaItems::calculoActual() const
{
    return {.internoFijo = m_articulo.INTERNOFIJO(),
            .internoValor = m_articulo.INTERNOVALOR(),
            .grupoComision = m_articulo.GRCOMISION(),
            .auxiliar1 = m_articulo.AUXILIAR1(),
            .impuestos = m_articulo.IMPUESTOS(),
            .listaConImpuestos = m_item.ListaConImpuestos,
            .letras = m_impuestos.letras[kSlotArticulo],
            .tasas = m_impuestos.tasas[kSlotArticulo]};
}

// The reverse of calculoActual: it loads the row's kept values into m_articulo and the article's
// tax slot instead of reading the article again. The other article fields are left blank, so
// m_articulo is good only for the totals afterwards.
void PestaniaItems::aplicoCalculo(int fila)
{
    const CalculoFila &c = m_calculos[std::size_t(fila)];
    m_articulo.Limpiar();
    m_articulo.setINTERNOFIJO(c.internoFijo);
    m_articulo.setINTERNOVALOR(c.internoValor);
    m_articulo.setGRCOMISION(c.grupoComision);
    m_articulo.setAUXILIAR1(c.auxiliar1);
    m_articulo.setIMPUESTOS(c.impuestos);
    m_impuestos.letras[kSlotArticulo] = c.letras;
    m_impuestos.tasas[kSlotArticulo] = c.tasas;
}

// The single point where lines enter or leave the totals. It takes no row: m_item, m_articulo and
// m_impuestos must be loaded beforehand, and each call tells the listeners that the totals
// changed.
void PestaniaItems::paso(Operacion operacion)
{
    CalculoTotales(operacion, m_item, m_articulo, m_vendedor, m_impuestos,
                   m_cabecera.Percepciones(), m_reglas, m_totales);
    Q_EMIT TotalesCambiados();
}

// Changes the totals but not the row, which the caller then blanks, rewrites or restores. Calling
// it twice for one row would subtract the line twice.
void PestaniaItems::sacoFila(int fila)
{
    aplicoCalculo(fila);
    CargoItemActual(m_lineas.FilasItems[std::size_t(fila)],
                    m_lineas.MatrizItems(fila, kItemPresentacion),
                    m_lineas.MatrizItems(fila, kItemDeposito), m_reglas.decimalesImporte, m_item);
    paso(Operacion::Baja);
}

// Counterpart of sacoFila, used when a change is dropped. The row must already hold its old
// values, because the item is loaded from it; the price is given apart and replaces the loaded
// one.
void PestaniaItems::devuelvoFila(int fila, double precio)
{
    aplicoCalculo(fila);
    CargoItemActual(m_lineas.FilasItems[std::size_t(fila)],
                    m_lineas.MatrizItems(fila, kItemPresentacion),
                    m_lineas.MatrizItems(fila, kItemDeposito), m_reglas.decimalesImporte, m_item);
    m_item.ListaConImpuestos = m_calculos[std::size_t(fila)].listaConImpuestos;
    m_item.Precio = precio;
    paso(Operacion::Alta);
}

// Fills m_item and the row with the fields that only certain installations use. An installation
// can match several of the conditions, which are tested one by one.
void PestaniaItems::aplicoInstalacion(int fila)
{
    RegistroItem &r = m_registro;
    ItemActual &i = m_item;
    if (InstalacionEs({"RABZ", "ZOBE", "POGS"}))
        i.CantidadExtra = r.CantidadBonificada;
    if (conBonificacionEnLaLinea()) {
        // The bonus quantity joins the line while its amount stays the same.
        i.CantidadExtra = r.CantidadBonificada;
        // 10 units at 10.00 with a bonus of 2 become 12 units at 100 / 12, or 8.33 with two
        // decimals. PrecioOriginal keeps the 10.00 for the next change. If the sum is zero, the
        // price stays as it was and the division is skipped.
        const double unidades = cantidadesItems(i.Unidades + i.CantidadExtra);
        if (unidades != 0)
            i.Precio = RutinasGenerales::RedondeoDecimales(i.Unidades * i.Precio / unidades,
                                                           m_reglas.decimalesPrecio);
        i.Unidades = unidades;
        i.Bultos = cantidadesItems(i.Bultos + i.CantidadExtra);
    }
    if (InstalacionEs({"VEXI"}))
        i.TextoItem1 = r.FechaItem.trimmed();
    if (InstalacionEs({"QOTU", "BUDU", "BROX", "RAGZ", "HOLV", "ZAPU"}))
        i.TextoItem1 = r.TextoAdicional.trimmed();
    if (InstalacionEs({"SARP"})) {
        m_lineas.DatosItems(fila, kDatoNumeroGuia) = r.NumeroGuia.trimmed();
        m_lineas.DatosItems(fila, kDatoFechaGuia) = QString::number(r.FechaGuia);
        m_lineas.DatosItems(fila, kDatoOrigenGuia) = r.OrigenGuia.trimmed();
        m_lineas.DatosItems(fila, kDatoDestinoGuia) = r.DestinoGuia.trimmed();
    }
}

// Asks about the total with the line already in it, so it must follow paso. In respuesta, 6 means
// go on and any other value refuses the line; it starts at 6, so a voucher to which no check
// applies passes.
bool PestaniaItems::controloCredito()
{
    const Comprobante &k = m_comprobante;
    const ReglasVentana &reglas = reglasDe(k.variante);
    const QString &tipo = k.codigo.tipo;
    // The test for an empty type matters: a lone slash would be found in the list. Lines with no
    // units or no price add no amount and are not checked.
    const bool deVenta =
        k.codigo.signo == QLatin1String("+") && !tipo.isEmpty() &&
        QString::fromLatin1(reglas.tiposCredito).contains(tipo + QLatin1Char('/')) &&
        m_item.Unidades != 0 && m_item.Precio != 0;
    int respuesta = 6;
    const QString &opcion = DatosGenerales.Credito;
    if (deVenta && (opcion == QLatin1String("C") || opcion == QLatin1String("V")) &&
        m_cabecera.Condicion().noControlaCredito != QLatin1String("S")) {
        const DatosCliente &c = m_cabecera.Cliente();
        respuesta = RutinasDorsel::ControloCredito(
            m_reglas.monedaExtranjera ? QStringLiteral("E") : QStringLiteral("L"), c.limiteCredito,
            {c.saldoML, c.saldoME, c.valoresML, c.valoresME}, m_reglas.cotizacion,
            m_totales.TotalRecalculado, k.opciones.mid(7, 1), m_registro.Cliente,
            QString::fromLatin1(reglas.contextoCredito));
    }
    // Asked only if the credit check let the line through. The limit is in local currency and
    // 10,000 itself already asks: a foreign total of 100 at a rate of 120 counts as 12,000.
    if (deVenta && respuesta == 6 && k.variante == Variante::Mayorista && InstalacionEs({"SKEW"})) {
        const double local = m_reglas.monedaExtranjera
                                 ? RutinasGenerales::RedondeoImportes(m_totales.TotalRecalculado *
                                                                      m_reglas.cotizacion)
                                 : m_totales.TotalRecalculado;
        if (local >= 10000)
            respuesta =
                Dialogos::MsgBox(QStringLiteral("El total del comprobante es igual o "
                                                "excede los $10.000.\r\n\r\nDesea "
                                                "Continuar ?"),
                                 Dialogos::Icono::Informacion, titulo(), Dialogos::Botones::SiNo,
                                 Dialogos::Respuesta::No) == Dialogos::Respuesta::Si
                    ? 6
                    : 7;
    }
    return respuesta == 6;
}

// Changes only the background and leaves the rest of the sizes grid's style alone. It is repeated
// after the main grid's menu, where that grid's style may have changed.
void PestaniaItems::copioFondo()
{
    GrillaConfigurable::Estilo estilo = m_grillaTalles->EstiloActual();
    estilo.fondo = m_tabla->EstiloActual().fondo;
    m_grillaTalles->AplicoEstilo(estilo);
}

// Brings the sizes grid to its neutral form: row 0 for quantities, row 1 for stock, with no
// captions and every size column visible, undoing what MuestroTalles hid for another article.
void PestaniaItems::InicializoTalles()
{
    m_talles.Redimensiono(2, kTallesItem + 1);
    m_talles(0, 0) = QStringLiteral("Cantidad");
    m_talles(1, 0) = QStringLiteral("Stock");
    for (int c = 1; c <= kTallesItem; ++c) {
        ColumnaGrilla columna = m_grillaTalles->Columna(c);
        columna.Caption.clear();
        columna.Visible = true;
        m_grillaTalles->setColumna(c, columna);
    }
    m_grillaTalles->Refresco();
}

// Expects InicializoTalles to have run, since it returns without drawing anything when the article
// is not found or has no size curve.
void PestaniaItems::MuestroTalles(const QString &articulo, int fila)
{
    // A separate article object is used because m_articulo may hold the values the totals are
    // working with, and moving through the grid must not replace them.
    ClsArticulo leido;
    leido.setConexionActiva(Gestion());
    if (!leido.Leer(articulo))
        return;
    // The size code is padded or cut to five characters inside the key: "AB" gives "SI191AB",
    // three blanks and "1".
    const QString curva = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + leido.CODTALLE().leftJustified(5, QLatin1Char(' '), true) +
        QLatin1Char('1'));
    if (curva.trimmed().isEmpty())
        return;
    const Cantidades stock = RutinasDorsel::SumoStockArticulo(
        articulo, {}, {}, m_lineas.MatrizItems(fila, kItemDeposito).trimmed());
    const FilaItem &f = m_lineas.FilasItems[std::size_t(fila)];
    for (int n = 0; n < kTallesItem; ++n) {
        ColumnaGrilla columna = m_grillaTalles->Columna(n + 1);
        // The captions stand in the curve four characters apart, so "S   M   L" names three sizes.
        // Past the end of the text the caption is empty and the column is hidden.
        columna.Caption = curva.mid(4 * n, 4).trimmed();
        columna.Visible = !columna.Caption.isEmpty();
        m_grillaTalles->setColumna(n + 1, columna);
        const double cantidad = f.Talles[std::size_t(n)];
        m_talles(0, n + 1) = cantidad != 0 ? TextoNumero(cantidad) : QString();
        const double enStock = stock.talles[std::size_t(n)];
        m_talles(1, n + 1) = enStock != 0 ? TextoNumero(enStock) : QString();
    }
    m_grillaTalles->Refresco();
}

// Redraws the grid and places the cursor, keeping the row within the grid's limits.
void PestaniaItems::refresco(int filaActual)
{
    m_tabla->Refresco();
    const int fila = std::clamp(filaActual, 0, m_lineas.Capacidad - 1);
    InicializoTalles();
    // When the row is already current, setFilaActual causes no row change and the handler set in
    // the constructor does not run, so the sizes are shown here. For another row, that handler
    // does it.
    if (m_tabla->FilaActual() == fila && m_lineas.EnUso(fila))
        MuestroTalles(m_lineas.MatrizItems(fila, kItemArticulo).trimmed(), fila);
    m_tabla->setFilaActual(fila);
}

// Turns keys and clicks into the codes of Tecla. Returning true stops the event, so the view does
// not act on it as well.
bool PestaniaItems::eventFilter(QObject *objeto, QEvent *evento)
{
    QTableView *vista = m_tabla->Vista();
    if (objeto == vista && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Tecla(13);
            return true;
        case Qt::Key_Insert:
            Tecla(45);
            return true;
        case Qt::Key_Delete:
            Tecla(46);
            return true;
        case Qt::Key_Menu:
            Tecla(93);
            return true;
        default:
            // Combinations with Ctrl, Alt and the like go on to the view. A plain or shifted
            // letter or digit searches the grid by initial.
            if (tecla->modifiers() & ~Qt::ShiftModifier)
                return false;
            if (const QString texto = tecla->text();
                texto.size() == 1 && texto[0].isLetterOrNumber()) {
                RutinasGrilla::BuscoPorInicial(texto[0], *m_tabla);
                return true;
            }
            return false;
        }
    }
    if (objeto == vista->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        // The line double-clicked, whichever was current.
        const QModelIndex celda =
            vista->indexAt(static_cast<QMouseEvent *>(evento)->position().toPoint());
        // A double click outside the lines keeps the current row, and Tecla works on that one.
        if (celda.isValid())
            m_tabla->setFilaActual(celda.row());
        Tecla(13);
        return true;
    }
    if (objeto == vista->viewport() && evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
        // Shift with the right button opens the grid's configuration menu; without Shift it is the
        // items menu. The press does not reach the view, so the items menu acts on the row that
        // was already current.
        if (static_cast<QMouseEvent *>(evento)->modifiers() & Qt::ShiftModifier) {
            RutinasGrilla::ProcesoMenuGrilla(*window(), *m_tabla,
                                             QStringLiteral("Facturacion Items"));
            copioFondo();
        } else {
            Tecla(93);
        }
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
