/*
 * Runs the window where orders, quotations or delivery notes are browsed, opened, changed and
 * confirmed, the mode's letter telling the three apart. One panel shows the stored headers and the
 * items of the current one; the other shows the open document, held in m_documento. Data goes from
 * the tables into that document and then to the controls through the muestro functions, and comes
 * back from the header's controls through tomoCabecera. The menus return short text codes that the
 * Proceso functions carry out. limpioDocumento replaces the whole document object, so a reference
 * to it must be taken after that call, and m_editable decides whether the open document may be
 * changed.
 */
#include "FRMPedidos.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "CantidadesSegunPlanilla.h"
#include "ClicDerecho.h"
#include "ClsArticulo.h"
#include "ClsVendedor.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMConsultaClientes.h"
#include "FRMPedidosCarga.h"
#include "GrillaArreglo.h"
#include "ImpresionPedido.h"
#include "ListaOpciones.h"
#include "MODBonificacionesKurvel.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "OperacionesPedido.h"
#include "PedidoSegunArchivo.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPrecios.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "VentanaDocumento.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// One callback shared by every window of the class, created empty on first use. While it is empty
// the second accept button stays disabled, as AceptoCabecera and abro test it before enabling that
// button.
FRMPedidos::Confirmacion &confirmacion()
{
    static FRMPedidos::Confirmacion instalada;
    return instalada;
}

using VentanaDocumento::Campo;
using VentanaDocumento::Numero;
using VentanaDocumento::Texto;

// The header tab's fields, as the header's columns name them.
std::vector<Campos::Campo> camposCabecera(const SesionPedidos::Modo &modo)
{
    const bool remitos = modo.letra == QLatin1String("R");
    const bool presupuestos = modo.letra == QLatin1String("E");
    std::vector<Campos::Campo> c{
        Campo("COMCodMov", "&Movimiento", Campos::Tipo::Combo),
        Campo("TXTEmision", "&Fecha de Emisión", Campos::Tipo::Fecha),
        Campo("TXTRecepcion", presupuestos ? "&Vencimiento" : "&Entrega", Campos::Tipo::Fecha, "",
              true),
        Campo("COMCondicionVta", "C&ondición de Venta", Campos::Tipo::Combo),
        Numero("TXTActualizacion", "Ac&tualización", "##0.00", true),
        Numero("TXTBonificacion1", "&Bonificación 1", "##0.00"),
        Numero("TXTBonificacion2", "Bonificación 2", "##0.00", true),
        Campo("COMVendedor", "&Vendedor", Campos::Tipo::Combo),
        Campo("COMEstado", "E&stado", Campos::Tipo::Combo, "", true),
        Campo("COMTransporte", "T&ransporte", Campos::Tipo::Combo),
        Campo("COMOperacion", "Tipo de O&peración", Campos::Tipo::Combo, "", true),
        // The customer's longer delivery place is cut to the field as it is put.
        Texto("TXTEntrega", "&Lugar de Entrega", 40),
        Texto("TXTReferencia", "&Nro. de Referencia", 20, true),
        Campo("CHKCongela", "Con&gela Precio", Campos::Tipo::Casilla),
        Campo("CHKCongelaCot", "Congela Cotizac&ión", Campos::Tipo::Casilla, "", true),
        Numero("TXTCotizacion", "Coti&zación", "#####0.0000", true),
        Campo("OPTMonedaO", "Moneda Orig&en", Campos::Tipo::Opciones),
        Campo("OPTMonedaI", "Moneda Impresió&n", Campos::Tipo::Opciones, "", true),
        Texto("TXTRemitoS", remitos ? "Pe&dido" : "Re&mito", 4),
        Texto("TXTRemito", "", 8, true),
        Texto("TXTFacturaS", "&Factura", 4, true),
        Texto("TXTFactura", "", 8, true),
    };
    // The letters turn the chosen option into what the header stores: option 0 reads as "L" and
    // option 1 as "E". muestroCabecera does the reverse, putting 1 for "E" and 0 for anything
    // else.
    for (const char *moneda : {"OPTMonedaO", "OPTMonedaI"})
        for (Campos::Campo &k : c)
            if (k.nombre == QLatin1String(moneda))
                k.letras = QStringLiteral("LE");
    return c;
}

// The items grid's columns, in the order of the array's, after the six every document shows.
const std::vector<VentanaDocumento::ColumnaItem> kColumnasItems =
    VentanaDocumento::ColumnasItems({{"Lista"},
                                     {"Entrega"},
                                     {"Precio", 1500, true},
                                     {"Pedido", 1000, true},
                                     {"A Facturar", 1000, true},
                                     {"Facturado", 1000, true},
                                     {"A Remitir", 1000, true},
                                     {"Remitido", 1000, true},
                                     {"Despacho"},
                                     {"Partida"},
                                     {"Importe", 1500, true},
                                     {"Cumplido"},
                                     {"Pend. a Facturar", 1000, true},
                                     {"Pend. a Remitir", 1000, true}});
// muestroItems copies exactly this many cells per row, by position. A column added to the fourteen
// above therefore needs its cell at the same place in the list built there, or the later cells
// fall under the wrong titles.
const int kColumnasTabla = int(kColumnasItems.size());

// The position in this list is the type number with which the size grid asks muestroTalles for a
// quantity, and it indexes the row's talles directly. Changing the order would put a caption over
// another quantity.
const char *const kTiposTalle[] = {"Pedido", "A Facturar", "Facturada", "A Remitir", "Remitido"};

const std::array<const char *, VentanaDocumento::Totales::kEtiquetas> kTitulosTotales =
    VentanaDocumento::TitulosTotales("Percepción Ing.Brutos", "");

// The working day the company gives, or today when it gives none.
QDate hoy()
{
    return DatosGenerales.FechaTrabajo.isValid() ? DatosGenerales.FechaTrabajo
                                                 : QDate::currentDate();
}

// Reads the document's seller as it stands now: false when it is not on file.
bool leoVendedor(ClsVendedor &vendedor, const QString &codigo)
{
    // The record belongs to the caller, who goes on to read the maximum discount, the deposit or
    // the price permission from it. Those fields mean something only after a true result, so each
    // caller tests it first.
    vendedor.setConexionActiva(Gestion());
    return vendedor.Leer(codigo, false);
}

} // namespace

// Replaces the callback for the whole class. A window already open finds the new one when its
// button is pressed, because the click handler asks for it at that moment; whether the button is
// enabled is worked out again only when a header is accepted or a document opened.
void FRMPedidos::InstaloConfirmacion(Confirmacion c)
{
    confirmacion() = std::move(c);
}

// The mode comes from the menu's parameter, which is emptied as it is read; an unknown one gives
// "P". m_documento is built from m_modo, so m_modo must stay declared before it. In the body the
// controls come first, then their connections, columns and lists, and the empty document last.
FRMPedidos::FRMPedidos(QWidget *padre)
    : VentanaDocumento::Ventana(padre, SesionPedidos::kFilasPedido, kColumnasTabla),
      m_modo(SesionPedidos::ModoDe(std::exchange(ParametroFormulario, QString()))
                 .value_or(*SesionPedidos::ModoDe(QStringLiteral("P")))),
      m_documento(std::make_unique<SesionPedidos::DocumentoPedido>(m_modo))
{
    setWindowTitle(m_modo.titulo);
    m_seccionOpciones = m_modo.titulo + QStringLiteral(" Cabeza");
    QString usuario;
    // The user's bars are read once, as the window is built. The menus, the credit check and the
    // VerificoInhabilitacion calls below work on this copy, by position.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, m_modo.formaOpciones, PerfilUsuario);
    // Creates the controls that the calls below look up by name, so it has to come before them.
    Armo({.nombre = "FRMPedidos",
          .prefijoRango = "TXTDHCliente",
          .tercero = "Cliente",
          .campoTercero = "TXTCliente",
          .etiquetaTercero = "C&liente",
          .campos = camposCabecera(m_modo),
          .columnas = kColumnasItems,
          .titulosTotales = kTitulosTotales,
          .debajoDeItems = [this](QVBoxLayout &columna) {
              QStringList tipos;
              for (const char *tipo : kTiposTalle)
                  tipos << QString::fromLatin1(tipo);
              m_talles = std::make_unique<VentanaDocumento::Talles>(columna, tipos);
          }});
    conectoBrowse();
    conectoDocumento();
    conectoConsultas();
    columnasBrowse();
    RutinasGenerales::InicializoFormulario(this);
    // Saved settings are applied after columnasBrowse has added the columns they refer to. The
    // suffixes are part of the key: the same names are given to the grid states and to the grid
    // menu of the open document, and must change together. The cast gives the three pairs one
    // type, which the braced list needs.
    for (const auto &[grilla, nombre] :
         {std::pair{static_cast<GrillaConfigurable *>(TablaC), QStringLiteral(" Cabeza")},
          std::pair{static_cast<GrillaConfigurable *>(TablaI), QStringLiteral(" Items")},
          std::pair{static_cast<GrillaConfigurable *>(Tabla), QStringLiteral(" Items Items")}})
        ConfiguracionGrilla::CargoConfiguracionGrilla(*grilla, m_modo.titulo + nombre);
    cargoCombos();
    m_rango->setValor(QStringLiteral("TXTDesde"), DatosGenerales.PeriodoClientes.IngresoDesde);
    m_rango->setValor(QStringLiteral("TXTHasta"), DatosGenerales.PeriodoClientes.IngresoHasta);
    VeoItems();
    // Comes after cargoCombos because showing a new document picks the first state, and the
    // entries that stand alone, from lists that must already be filled.
    limpioDocumento();
}

// Defined here, where DocumentoPedido is a complete type, as destroying it through its unique_ptr
// requires.
FRMPedidos::~FRMPedidos() = default;

// Tells whether the browse holds a row, not whether a document is open in the other panel.
bool FRMPedidos::hayDocumento() const
{
    return TablaC->CantidadFilas() > 0;
}

void FRMPedidos::conectoBrowse()
{
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMPedidos::ConsultoDocumentos);
    connect(TablaC, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuDocumento(QCursor::pos());
    });
    // The items' menu needs a current header but not a current item: with an empty items grid the
    // row is -1 and the menu is told there is none. A request made with Shift is left alone. The
    // menu also learns whether the item is already fulfilled and whether the document is
    // cancelled, which a filled USRANULACION means.
    connect(TablaI, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        const int fila = TablaI->CantidadFilas() == 0 ? -1 : TablaI->FilaActual();
        const int cabeza = TablaC->CantidadFilas() == 0 ? -1 : TablaC->FilaActual();
        if (conShift || cabeza < 0)
            return;
        const auto menu = SesionPedidos::MenuItemsConsulta(
            m_modo, fila >= 0,
            fila >= 0 &&
                TablaI->Modelo()->Valor(fila, QStringLiteral("CUMPLIDO")).toString().trimmed() ==
                    QLatin1String("S"),
            !TablaC->Modelo()
                 ->Valor(cabeza, QStringLiteral("USRANULACION"))
                 .toString()
                 .trimmed()
                 .isEmpty(),
            m_bloqueos);
        if (menu.empty())
            return;
        const QString opcion = MenuABM::MuestroOpciones(QCursor::pos(), menu);
        if (!opcion.isEmpty())
            ProcesoMenuItemsConsulta(opcion);
    });
}

void FRMPedidos::conectoDocumento()
{
    RutinasGrilla::ConectoMenuGrilla(
        *this, *Tabla, m_modo.titulo + QStringLiteral(" Items Items"), [this] {
            const int fila = Tabla->FilaActual();
            const QString opcion = MenuABM::MuestroOpciones(
                QCursor::pos(),
                SesionPedidos::MenuItems(m_modo, m_documento->items.EnUso(fila), m_editable));
            if (!opcion.isEmpty())
                ProcesoMenuItems(opcion);
        });
    // The sizes below the grid follow its current row. The connection is to the view's present
    // selection model; Qt gives the view another one when its model is replaced, and the
    // connection would then have to be made again.
    connect(Tabla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &actual) { muestroTalles(actual.row()); });
    // The country's totals: what its taxes leave out is not shown.
    const QString pais = DatosGenerales.PAIS;
    // QString::contains is true for an empty text, hence the separate test that leaves a blank
    // country with its totals whole. For "U" the totals 2, 6, 7 and 8 are hidden and 5 stays, to
    // be retitled below; for "Z" total 5 goes as well and 4 is retitled.
    if (QStringLiteral("PRMCBUZ").contains(pais) && !pais.isEmpty())
        for (int i : {2, 5, 6, 7, 8})
            if (!(pais == QLatin1String("U") && i == 5))
                m_totales->Oculto(i);
    if (pais == QLatin1String("U"))
        m_totales->Titulo(5)->setText(QStringLiteral("C.O.F.I.S."));
    if (pais == QLatin1String("Z"))
        m_totales->Titulo(4)->setText(QStringLiteral("I.C.M.S."));
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMPedidos::AceptoCabecera);
    // The callback is looked up at each click, not copied here, so one installed after the window
    // was built is the one that runs.
    connect(CMDAceptar2, &QPushButton::clicked, this, [this] {
        if (confirmacion())
            confirmacion()(*this);
    });
    connect(CMDCancelar2, &QPushButton::clicked, this, &FRMPedidos::CanceloDocumento);
}

void FRMPedidos::conectoConsultas()
{
    // Sets the two members that AlEnter dereferences on every Enter, TXTCliente and TablaConsulta,
    // so this has to run before the window takes keys.
    TXTCliente = m_cabeza->Control<QLineEdit>(QStringLiteral("TXTCliente"));
    TablaConsulta = new BrowseGrid(this);
    RutinasGrilla::PreparoConsultaRapida(*this, *TablaConsulta, m_estadoConsulta, *TXTCliente);
    // With Shift the customer master opens for a new customer; a code chosen is read as typed.
    AlClicDerecho(TXTCliente, [this](Qt::KeyboardModifiers teclas) {
        // The conditions run left to right: a disabled field opens nothing, a search left without
        // a choice reads nothing, and the focus moves on only when AlEnter has loaded the customer
        // and its movement code. Otherwise it stays in the field.
        if (TXTCliente->isEnabled() &&
            FRMConsultaClientes::DesdeCampo(this, *TXTCliente, teclas, QStringLiteral("F")) &&
            AlEnter(TXTCliente) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
    });
    for (const char *n : {"TXTDHCliente_0", "TXTDHCliente_1"}) {
        auto *campo = m_rango->Control<QLineEdit>(QString::fromLatin1(n));
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            if (FRMConsultaClientes::DesdeCampo(this, *campo, Qt::NoModifier, {}))
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    for (const char *n : {"TXTDHCliente_0", "TXTDHCliente_1"}) {
        auto *campo = m_rango->Control<QLineEdit>(QString::fromLatin1(n));
        // A code typed by levels is completed to the customers' structure when left.
        RutinasGenerales::AlDejarCampo(*campo, [campo] {
            if (!campo->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*campo, QStringLiteral("C"));
        });
    }
    // Lets eventFilter catch the double click that copies the lower bound into this field.
    m_rango->Control(QStringLiteral("TXTDHCliente_1"))->installEventFilter(this);
    // A browse date that is no date goes back to the bound of the customers' date control.
    for (const auto &fecha : {std::pair{"TXTDesde", &DatosGenerales.PeriodoClientes.IngresoDesde},
                              std::pair{"TXTHasta", &DatosGenerales.PeriodoClientes.IngresoHasta}})
        RutinasGenerales::PreparoFecha(
            *this, *m_rango->Control<EditFecha>(QString::fromLatin1(fecha.first)), CMDCancelar,
            Dialogos::Icono::Informacion, [limite = fecha.second] { return *limite; },
            RutinasGenerales::AlInvalidar::VuelveAlDefecto);
    // hoy is passed as a function, so the date put back is the working day at the moment of the
    // correction, even in a window left open since the day before.
    for (const char *nombre : {"TXTEmision", "TXTRecepcion"})
        RutinasGenerales::PreparoFecha(
            *this, *m_datos->Control<EditFecha>(QString::fromLatin1(nombre)), CMDCancelar2,
            Dialogos::Icono::Informacion, hoy, RutinasGenerales::AlInvalidar::VuelveAlDefecto);
    // Passes habilitoCampos as the callback, since it is there that the rate field is enabled or
    // disabled by the "Congela Cotización" box.
    CongeloCotizacion(false, [this] { habilitoCampos(); });
    // Installation "KURV": the one discount is the customer's six, combined.
    if (DatosGenerales.NMOD == QLatin1String("KURV")) {
        m_datos->Oculto(QStringLiteral("TXTBonificacion2"));
        m_datos->Etiqueta(QStringLiteral("TXTBonificacion1"))
            ->setText(QStringLiteral("&Bonificación"));
        // The lambda finds the six discounts through m_documento each time it is called. A
        // reference taken once here would be left pointing at a destroyed document as soon as
        // limpioDocumento replaced it.
        PidoBonificacionesAlEntrar(
            *m_datos->Control<EditNumero>(QStringLiteral("TXTBonificacion1")),
            [this]() -> std::array<double, 6> & {
                return m_documento->cabecera.bonificacionesKurvel;
            });
    }
    // Lets eventFilter catch the double click that brings the day's rate.
    m_datos->Control(QStringLiteral("TXTCotizacion"))->installEventFilter(this);
    RutinasGenerales::CalculadoraConClicDerecho(
        {m_datos->Control(QStringLiteral("TXTActualizacion")),
         m_datos->Control(QStringLiteral("TXTBonificacion1")),
         m_datos->Control(QStringLiteral("TXTBonificacion2"))});
    // Installation "GOPV": the delivery place takes 120 characters.
    if (DatosGenerales.NMOD == QLatin1String("GOPV"))
        m_datos->Control<QLineEdit>(QStringLiteral("TXTEntrega"))->setMaxLength(120);
    // Installation "PELN": the reference is a contract.
    if (DatosGenerales.NMOD == QLatin1String("PELN")) {
        auto *referencia = m_datos->Control<QLineEdit>(QStringLiteral("TXTReferencia"));
        AlClicDerecho(referencia, [referencia](Qt::KeyboardModifiers) {
            if (referencia->isEnabled())
                RutinasPemrin::ConsultoGeneral(*referencia, QStringLiteral("K"));
        });
    }
    TablaI->Vista()->installEventFilter(this);
}

// Puts the typed code into the header first, because CargoCliente reads it from there. LeoCodigo
// comes second, since a new document may get its movement code from the customer, and it is not
// reached when the customer fails. AlEnter runs this when the field is left with Enter;
// AceptoCabecera runs it again, so a code typed without Enter is read too.
bool FRMPedidos::leoCliente()
{
    SesionPedidos::DocumentoPedido &d = *m_documento;
    d.cabecera.cliente = TXTCliente->text().trimmed();
    // The customer's default code, or the one chosen, must have its row.
    return d.CargoCliente() && d.LeoCodigo();
}

// Decides what Enter does. The five grids keep the key for themselves, any other control but the
// customer's passes the focus on, and the customer's field passes it on only once the customer and
// its movement code have been read.
EfectoEnter FRMPedidos::AlEnter(QWidget *control)
{
    if (control == TablaConsulta->Vista() || control == TablaC->Vista() ||
        control == TablaI->Vista() || control == Tabla->Vista() ||
        control == m_talles->Grilla()->Vista())
        return EfectoEnter::DelControl;
    if (control != TXTCliente)
        return EfectoEnter::Siguiente;
    // The bottom left corner of the field, in the coordinates of the lookup grid's parent, so that
    // the list opens right under the field wherever the layout has put it.
    const QPoint abajo =
        TXTCliente->mapTo(TablaConsulta->parentWidget(), QPoint(0, TXTCliente->height()));
    // Tried before the text is read as a code: when the search takes it, the focus stays and no
    // customer is loaded yet.
    if (RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('C'), *TXTCliente,
                                           QStringLiteral("PD"), abajo.x(), abajo.y()))
        return EfectoEnter::Queda;
    if (!leoCliente()) {
        // Clears the name and address of the customer shown before, so they do not stand beside a
        // code that was refused.
        MuestroTercero({}, {}, {});
        return EfectoEnter::Queda;
    }
    // A new document shows what the customer brings; the branch stays as chosen.
    if (m_documento->accion == QLatin1String("N")) {
        // muestroCabecera writes the header's branch into the list, so the user's choice has to be
        // in the header before it is called; otherwise the header's earlier branch would replace
        // it.
        m_documento->cabecera.sucursal = m_cabeza->Valor(QStringLiteral("COMSucursal")).toString();
        muestroCabecera();
    }
    return EfectoEnter::Siguiente;
}

// Returning true stops the event there; what is not handled goes to the base class. The fields and
// grids handled here are told apart by comparing pointers, so only objects this filter was
// installed on reach these branches.
bool FRMPedidos::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *hasta = m_rango->Control(QStringLiteral("TXTDHCliente_1"));
    if (objeto == hasta && evento->type() == QEvent::MouseButtonDblClick) {
        m_rango->setValor(QStringLiteral("TXTDHCliente_1"),
                          m_rango->Valor(QStringLiteral("TXTDHCliente_0")));
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    auto *cotizacion = m_datos->Control(QStringLiteral("TXTCotizacion"));
    if (objeto == cotizacion && evento->type() == QEvent::MouseButtonDblClick) {
        // A double click on the disabled field is consumed as well, without changing the rate.
        if (cotizacion->isEnabled())
            m_datos->setValor(QStringLiteral("TXTCotizacion"), CotizacionDelDia(false));
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        const auto &tecla = *static_cast<QKeyEvent *>(evento);
        // Delete on the browse: the current document, or its selected items (a delivery note's
        // items are the invoice's).
        if (tecla.key() == Qt::Key_Delete && objeto == TablaC->Vista()) {
            // Goes through the menu's own option, so the bar at position 2 and the confirmation
            // question apply to the key as they do to the menu.
            ProcesoMenuDocumento(QStringLiteral("E"));
            return true;
        }
        if (tecla.key() == Qt::Key_Delete && objeto == TablaI->Vista()) {
            if (m_modo.letra != QLatin1String("R"))
                ProcesoMenuItemsConsulta(QStringLiteral("E"));
            return true;
        }
        if ((objeto == TablaC->Vista() || objeto == TablaI->Vista()) &&
            RutinasGenerales::TeclaDeBusqueda(tecla, objeto == TablaC->Vista() ? *TablaC : *TablaI))
            return true;
        // A letter or digit typed with no modifier looks for a row by its initial. Qt marks digits
        // of the numeric keypad with a modifier of their own, so those, like letters typed with
        // Shift, go on to the base class.
        if (objeto == Tabla->Vista() && tecla.modifiers() == Qt::NoModifier &&
            !tecla.text().isEmpty() && tecla.text().at(0).isLetterOrNumber()) {
            RutinasGrilla::BuscoPorInicial(tecla.text().at(0), *Tabla);
            return true;
        }
    }
    return VentanaDocumento::Ventana::eventFilter(objeto, evento);
}

// Defines the browse's columns and, from the same list, the query that fills them, so that a grid
// column and its selected field cannot drift apart. For the items, columnas, titulos and formatos
// are parallel lists: whatever adds to one must add to the other two, because the last loop reads
// the three by one index.
void FRMPedidos::columnasBrowse()
{
    const bool remitos = m_modo.letra == QLatin1String("R");
    ColumnasCabezas(
        {{"CLIENTE", "Cliente"},
         {"RAZONSOC", "Razón Social"},
         {"NROPED", "Número"},
         {"CODIGO", "Código"},
         {"FECEMISION", "Emisión"},
         {"FECRECEP", m_modo.letra == QLatin1String("E") ? "Vencimiento" : "Entrega"},
         {"CONDVENTA", "Cond. Venta"},
         {"ACTUALIZA", "Actualización"},
         {"BONIFICA1", "Bonificación 1"},
         {"BONIFICA2", "Bonificación 2"},
         {"VENDEDOR", "Vendedor"},
         {"TRANSPORTE", "Transporte"},
         {"REFERENCIA", "Referencia"},
         {"CONGELA", "Congela"},
         {"ENTREGA", "Lugar de Entrega"},
         {"MONEDAINGR", "M.Ingreso"},
         {"MONEDAEMIS", "M.Emisión"},
         {"ESTADO", "Estado"},
         {"OPERACION", "T.O."},
         {"PEDREM", remitos ? "Pedido" : "Remito"},
         {"FACTURA", "Factura"}},
        {}, {QStringLiteral("NROPED"), QStringLiteral("PEDREM"), QStringLiteral("FACTURA")});

    // The items: each quantity pair but those a delivery note does not keep, and no package
    // column when quantities go by size.
    QStringList columnas{QStringLiteral("ITEM"),    QStringLiteral("ARTICULO"),
                         QStringLiteral("DESCRIP"), QStringLiteral("PRESENTA"),
                         QStringLiteral("LISTA"),   QStringLiteral("DESCUENTO"),
                         QStringLiteral("PRECIO")};
    QStringList titulos{QStringLiteral("Item"),
                        QStringLiteral("Artículo"),
                        QStringLiteral("Descripción del Artículo"),
                        QStringLiteral("Presentación"),
                        QStringLiteral("Lista"),
                        QStringLiteral("Descuento"),
                        QStringLiteral("Precio")};
    // The suffix makes the field names: "PED" gives BULTPED and CANTPED. A delivery note keeps
    // only the pairs marked true, which are PED and FAC.
    const struct
    {
        const char *sufijo, *bultos, *unidades, *talle;
        bool remito;
    } pares[] = {{"PED", "Bultos Pedidos", remitos ? "Unidades Remitidas" : "Unidades Pedidas",
                  "Pedido", true},
                 {"FRE", "Bultos a Facturar", "Unidades a Facturar", "A Facturar", false},
                 {"FAC", "Bultos Facturados", "Unidades Facturadas", "Facturado", true},
                 {"ARE", "Bultos a Remitir", "Unidades a Remitir", "A Remitir", false},
                 {"REM", "Bultos Remitidos", "Unidades Remitidas", "Remitido", false}};
    const bool talles = Gestion().Talle;
    // Starts with one blank format for each of the seven columns above; index 5 is DESCUENTO. If a
    // column is put before it, the index has to move too.
    QStringList formatos(columnas.size());
    formatos[5] = QStringLiteral("##0.00");
    for (const auto &p : pares) {
        if (remitos && !p.remito)
            continue;
        const QString s = QString::fromLatin1(p.sufijo);
        if (!talles) {
            columnas << QStringLiteral("BULT") + s;
            titulos << QString::fromLatin1(p.bultos);
            formatos << DatosGenerales.FormatoBultos;
        }
        columnas << QStringLiteral("CANT") + s;
        titulos << QString::fromLatin1(p.unidades);
        formatos << DatosGenerales.FormatoCantidades;
        if (talles)
            for (int t = 0; t < SesionPedidos::kTallesPedido; ++t) {
                // Field names count sizes from 00 and titles from 01: size 0 of the ordered
                // quantity is the column CANTPEDT00 under the title "Pedido T 01".
                columnas << QStringLiteral("CANT%1T%2").arg(s).arg(t, 2, 10, QLatin1Char('0'));
                titulos << QStringLiteral("%1 T %2")
                               .arg(QString::fromLatin1(p.talle))
                               .arg(t + 1, 2, 10, QLatin1Char('0'));
                formatos << DatosGenerales.FormatoCantidades;
            }
    }
    for (const auto &[c, t] : {std::pair{"DEPSALIDA", "Deposito"}, std::pair{"FECRECEP", "Entrega"},
                               std::pair{"DESPACHO", "Despacho"}, std::pair{"PARTIDA", "Partida"},
                               std::pair{"CUMPLIDO", "Cumplido"}}) {
        columnas << QString::fromLatin1(c);
        titulos << QString::fromLatin1(t);
        formatos << QString();
    }
    // These four are not stored fields but differences worked out by the query further down. A
    // delivery note shows only the two about invoicing, and working by size leaves out the two
    // about packages.
    const struct
    {
        const char *campo, *titulo;
        bool bultos, remito;
    } pendientes[] = {{"BULPENAFAC", "Bultos Pend. a Fac.", true, true},
                      {"CANPENAFAC", "Unidades Pend. a Fac.", false, true},
                      {"BULPENAREM", "Bultos Pend. a Rem.", true, false},
                      {"CANPENAREM", "Unidades Pend. a Rem.", false, false}};
    for (const auto &p : pendientes) {
        if ((remitos && !p.remito) || (talles && p.bultos))
            continue;
        columnas << QString::fromLatin1(p.campo);
        titulos << QString::fromLatin1(p.titulo);
        formatos << (p.bultos ? DatosGenerales.FormatoBultos : DatosGenerales.FormatoCantidades);
    }
    for (const auto &[c, t] : VentanaDocumento::ColumnasAltaItems()) {
        columnas << QString::fromLatin1(c);
        titulos << QString::fromUtf8(t);
        formatos << QString();
    }
    QStringList select;
    for (int i = 0; i < columnas.size(); ++i) {
        TablaI->AgregoColumna(
            {.DataField = columnas[i], .Caption = titulos[i], .NumberFormat = formatos[i]});
        const QString &c = columnas[i];
        // Turns a pending column into its subtraction. BULPENAFAC becomes
        // COALESCE(PDITEMS.BULTPED, 0) - COALESCE(PDITEMS.BULTFAC, 0), and CANPENAREM takes
        // CANTREM from CANTPED. COALESCE counts a null as 0; without it one null would leave the
        // whole difference null. The alias must equal the column's DataField.
        if (c == QLatin1String("DESCRIP"))
            select << QStringLiteral("ARTICULO.DESCRIP");
        else if (c.startsWith(QLatin1String("BULPEN")) || c.startsWith(QLatin1String("CANPEN")))
            select << QStringLiteral("COALESCE(PDITEMS.%1%2, 0) - COALESCE(PDITEMS.%1%3, 0) AS %4")
                          .arg(c.startsWith(QLatin1String("BUL")) ? QStringLiteral("BULT")
                                                                  : QStringLiteral("CANT"),
                               QStringLiteral("PED"),
                               c.endsWith(QLatin1String("FAC")) ? QStringLiteral("FAC")
                                                                : QStringLiteral("REM"),
                               c);
        else
            select << QStringLiteral("PDITEMS.") + c;
    }
    // The left join keeps an item whose article is no longer on file; it shows without a
    // description. TIPO, CLIENTE and NROPED are selected ahead of the rest with no grid column of
    // their own.
    m_selectItems = QStringLiteral("SELECT PDITEMS.TIPO, PDITEMS.CLIENTE, PDITEMS.NROPED, ") +
                    select.join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM PDITEMS LEFT JOIN ARTICULO ON PDITEMS.ARTICULO = "
                                   "ARTICULO.NUMERO ");
    // The fixed part of both queries is set once here. The items' condition is filled in by
    // RefrescoItemsConsulta each time the grid is opened, and the headers' range comes from
    // ConsultoDocumentos. The names match the keys under which the constructor loads the grids'
    // settings.
    m_estadoC.grilla = TablaC;
    m_estadoC.conexion = ConexionGestionData.get();
    m_estadoC.select = QStringLiteral("SELECT * FROM PDCABEZA ");
    m_estadoC.orden = QStringLiteral(" ORDER BY TIPO, CLIENTE, NROPED");
    m_estadoC.nombre = m_modo.titulo + QStringLiteral(" Cabeza");
    m_estadoI.grilla = TablaI;
    m_estadoI.conexion = ConexionGestionData.get();
    m_estadoI.select = m_selectItems;
    m_estadoI.orden = QStringLiteral(" ORDER BY PDITEMS.ITEM");
    m_estadoI.nombre = m_modo.titulo + QStringLiteral(" Items");
}

void FRMPedidos::cargoCombos()
{
    const auto combo = [](const Campos::Tabla &t, const char *nombre) {
        return t.Control<ComboMultiColumna>(QString::fromLatin1(nombre));
    };
    // The movement codes are the one list narrowed by the mode, through filtroCodigos; the others
    // are filled alike for orders, quotations and delivery notes.
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMCodMov"), QStringLiteral("12"), 2, 15,
                                    m_modo.filtroCodigos);
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMCondicionVta"), QStringLiteral("08"), 2,
                                    20, QStringLiteral("V"));
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMEstado"), QStringLiteral("04"), 2, 20, {});
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMTransporte"), QStringLiteral("07"), 3, 30,
                                    {});
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMOperacion"), QStringLiteral("24"), 2, 20,
                                    {});
    RutinasDorsel::CargoComboTablas(*combo(*m_cabeza, "COMSucursal"), QStringLiteral("26"), 4, 20,
                                    QStringLiteral("NFE"));
    RutinasSarvel::CargoComboVendedores(*combo(*m_datos, "COMVendedor"));
    // The order of the two texts is tied to the letters "LE" of camposCabecera. Swapping them
    // would store "L" for a document the user marked as foreign currency.
    for (const char *moneda : {"OPTMonedaO", "OPTMonedaI"})
        for (const char *texto : {"Local", "Extranjera"})
            m_datos->Control<ListaOpciones>(QString::fromLatin1(moneda))
                ->AddItem(QString::fromLatin1(texto));
}

// Orders, quotations and delivery notes share PDCABEZA; binding the mode's letter to TIPO keeps
// the other kinds out of this browse.
void FRMPedidos::ConsultoDocumentos()
{
    ConsultoRango(QStringLiteral("CLIENTE"), DatosGenerales.EstructuraClientes,
                  QStringLiteral(" WHERE TIPO = ?"), {m_modo.letra},
                  QStringLiteral(" ORDER BY TIPO, CLIENTE, NROPED"));
}

// The option is kept under the mode's title, so each kind of document remembers its own choice.
// Showing the grid does not fill it: RefrescoItemsConsulta does nothing while the option is off,
// so it has to follow when the option is turned on, as menu option "12" does.
void FRMPedidos::VeoItems()
{
    TablaI->setVisible(
        RutinasGenerales::LeoOpcionUsuario(m_seccionOpciones, QStringLiteral("Items")));
}

// Opens the items of the current header, or does nothing, without querying, while the items are
// hidden. With no header the query still runs, on blank keys, so the items of the document shown
// before do not stay on screen.
void FRMPedidos::RefrescoItemsConsulta()
{
    if (!RutinasGenerales::LeoOpcionUsuario(m_seccionOpciones, QStringLiteral("Items")))
        return;
    const int fila = TablaC->CantidadFilas() == 0 ? -1 : TablaC->FilaActual();
    const auto texto = [&](const char *campo) {
        return fila < 0 ? QString()
                        : TablaC->Modelo()->Valor(fila, QString::fromLatin1(campo)).toString();
    };
    // Assigned anew on each call, because the condition for open items is appended to it below.
    // Three placeholders go with the three values of the next line, in the same order.
    m_estadoI.where = QStringLiteral(" WHERE PDITEMS.TIPO = ? AND PDITEMS.CLIENTE = ? AND "
                                     "PDITEMS.NROPED = ?");
    m_estadoI.valoresWhere = {m_modo.letra, texto("CLIENTE"), texto("NROPED")};
    // What is still open: not fulfilled, and packages ordered or delivered beyond those invoiced.
    if (RutinasGenerales::LeoOpcionUsuario(m_seccionOpciones, QStringLiteral("NoCumplidos")))
        m_estadoI.where +=
            QStringLiteral(" AND PDITEMS.CUMPLIDO = 'N' AND (COALESCE(PDITEMS.BULTPED, 0) > "
                           "COALESCE(PDITEMS.BULTFAC, 0) OR COALESCE(PDITEMS.BULTREM, 0) > "
                           "COALESCE(PDITEMS.BULTFAC, 0))");
    RutinasGrilla::AbroGrilla(*this, m_estadoI);
}

// Starts over with a new document object, carrying over only the action. Callers set accion before
// calling, since muestroCabecera proposes values for "N" and for nothing else, and take their
// reference to the document afterwards.
void FRMPedidos::limpioDocumento()
{
    SesionPedidos::DocumentoPedido &d = *m_documento;
    const QString accion = d.accion;
    // Destroys the object d refers to, so accion was copied first and d is not used below this
    // line.
    m_documento = std::make_unique<SesionPedidos::DocumentoPedido>(m_modo);
    m_documento->accion = accion;
    SesionPedidos::Cabecera &c = m_documento->cabecera;
    c.emision = c.entrega = hoy();
    c.sucursal = DatosGenerales.Sucursal;
    m_documento->LimpioTotales();
    m_cambioCabecera = false;
    muestroCabecera();
    muestroItems();
    muestroTotales();
}

// Writes the header into the controls. What it proposes for a new document, such as the first
// state, goes into the controls only; the header gets it when tomoCabecera reads them back, which
// is why AceptoCabecera calls the two one after the other.
void FRMPedidos::muestroCabecera()
{
    const SesionPedidos::Cabecera &c = m_documento->cabecera;
    m_cabeza->setValor(QStringLiteral("TXTCliente"), c.cliente);
    // A transitory document shows the branch it is to be numbered in.
    m_cabeza->setValor(QStringLiteral("COMSucursal"),
                       c.sucursal == SesionPedidos::kSucursalTransitoria ? c.sucursalElegida
                                                                         : c.sucursal);
    // Blank until the document has a number; then branch and number, joined by a dash.
    LBLNumero->setText(c.numero.isEmpty() ? QString() : c.sucursal + QLatin1Char('-') + c.numero);
    const SesionPedidos::Cabecera::Ocasional &o = c.ocasional;
    // With neither postal code nor town the line is left empty instead of showing a lone dash.
    // With a code "1000" and a town "Centro" it reads "1000 - Centro".
    MuestroTercero(c.razonSocial, o.direccion,
                   o.codPostal.isEmpty() && o.localidad.isEmpty()
                       ? QString()
                       : o.codPostal + QStringLiteral(" - ") + o.localidad);
    Campos::Tabla &t = *m_datos;
    // Every name here must be one that camposCabecera declares, and tomoCabecera reads the same
    // set back. Wrapping the values in QVariant gives the pairs one type, so that texts, dates,
    // numbers and flags can share the list.
    for (const auto &[nombre, valor] :
         {std::pair{"COMCodMov", QVariant(c.codigo)},
          std::pair{"TXTEmision", QVariant(c.emision)},
          std::pair{"TXTRecepcion", QVariant(c.entrega)},
          std::pair{"COMCondicionVta", QVariant(c.condicion)},
          std::pair{"TXTActualizacion", QVariant(c.actualiza)},
          std::pair{"TXTBonificacion1", QVariant(c.bonificacion1)},
          std::pair{"TXTBonificacion2", QVariant(c.bonificacion2)},
          std::pair{"COMVendedor", QVariant(c.vendedor)},
          std::pair{"COMEstado", QVariant(c.estado)},
          std::pair{"COMTransporte", QVariant(c.transporte)},
          std::pair{"COMOperacion", QVariant(c.operacion)},
          std::pair{"TXTEntrega", QVariant(c.lugarEntrega)},
          std::pair{"TXTReferencia", QVariant(c.referencia)},
          std::pair{"CHKCongela", QVariant(c.congelaPrecio)},
          std::pair{"CHKCongelaCot", QVariant(c.congelaCotizacion)},
          std::pair{"TXTCotizacion", QVariant(c.cotizacion)},
          std::pair{"OPTMonedaO", QVariant(c.monedaOrigen == QLatin1String("E") ? 1 : 0)},
          std::pair{"OPTMonedaI", QVariant(c.monedaImpresion == QLatin1String("E") ? 1 : 0)},
          std::pair{"TXTRemitoS", QVariant(c.remitoS)},
          std::pair{"TXTRemito", QVariant(c.remito)},
          std::pair{"TXTFacturaS", QVariant(c.facturaS)},
          std::pair{"TXTFactura", QVariant(c.factura)}})
        t.setValor(QString::fromLatin1(nombre), valor);
    if (m_documento->accion != QLatin1String("N"))
        return;
    // A new document takes its code's state, or the first state when the list has not that
    // one; what offers one entry only takes it.
    auto *estado = t.Control<ComboMultiColumna>(QStringLiteral("COMEstado"));
    if (estado->Valor().trimmed().isEmpty() && estado->ListCount() > 0)
        estado->setListIndex(0);
    PropongoUnicas(
        {"COMCodMov", "COMCondicionVta", "COMVendedor", "COMTransporte", "COMOperacion"});
}

// The reverse of muestroCabecera for the data tab. It does not touch the customer or the branch,
// which live in the upper fields, so callers that need them copy them themselves. It also notes
// whether anything the totals depend on has changed.
void FRMPedidos::tomoCabecera()
{
    SesionPedidos::Cabecera &c = m_documento->cabecera;
    const Campos::Tabla &t = *m_datos;
    const auto txt = [&](const char *n) {
        return t.Valor(QString::fromLatin1(n)).toString().trimmed();
    };
    const auto num = [&](const char *n) { return t.Valor(QString::fromLatin1(n)).toDouble(); };
    // A full copy taken before the fields are overwritten, for the comparison at the end.
    const SesionPedidos::Cabecera antes = c;
    c.codigo = txt("COMCodMov");
    c.emision = t.Valor(QStringLiteral("TXTEmision")).toDate();
    c.entrega = t.Valor(QStringLiteral("TXTRecepcion")).toDate();
    c.condicion = txt("COMCondicionVta");
    c.actualiza = num("TXTActualizacion");
    c.bonificacion1 = num("TXTBonificacion1");
    c.bonificacion2 = num("TXTBonificacion2");
    c.vendedor = txt("COMVendedor");
    c.estado = txt("COMEstado");
    c.transporte = txt("COMTransporte");
    c.operacion = txt("COMOperacion");
    c.lugarEntrega = txt("TXTEntrega");
    c.referencia = txt("TXTReferencia");
    c.congelaPrecio = t.Valor(QStringLiteral("CHKCongela")).toBool();
    c.congelaCotizacion = t.Valor(QStringLiteral("CHKCongelaCot")).toBool();
    c.cotizacion = num("TXTCotizacion");
    c.monedaOrigen = t.Letra(QStringLiteral("OPTMonedaO"));
    c.monedaImpresion = t.Letra(QStringLiteral("OPTMonedaI"));
    c.remitoS = txt("TXTRemitoS");
    c.remito = txt("TXTRemito");
    c.facturaS = txt("TXTFacturaS");
    c.factura = txt("TXTFactura");
    // The related documents are kept zero-filled, as stored.
    for (const auto &[s, n, sucursal, numeroDoc] :
         {std::tuple{"TXTRemitoS", "TXTRemito", &c.remitoS, &c.remito},
          std::tuple{"TXTFacturaS", "TXTFactura", &c.facturaS, &c.factura}}) {
        // The joined text is split again at its fourth character, branch first and number after,
        // and both parts go back into the header and the controls, so that the screen shows what
        // will be stored.
        const QString junto = SesionPedidos::SucursalYNumero(*sucursal, *numeroDoc);
        *sucursal = junto.left(4);
        *numeroDoc = junto.mid(4);
        m_datos->setValor(QString::fromLatin1(s), *sucursal);
        m_datos->setValor(QString::fromLatin1(n), *numeroDoc);
    }
    // The flag is only raised here, so a change seen by one call is not lost if another call finds
    // nothing new. dejoCabecera lowers it just before totalling again, and limpioDocumento when it
    // starts over. Five fields count: the issue date, the update rate, the two discounts and the
    // sale condition.
    m_cambioCabecera = m_cambioCabecera || c.emision != antes.emision ||
                       c.actualiza != antes.actualiza || c.bonificacion1 != antes.bonificacion1 ||
                       c.bonificacion2 != antes.bonificacion2 || c.condicion != antes.condicion;
}

void FRMPedidos::habilitoCampos()
{
    // Positions of the user's bars, by field; orders and quotations differ in the last two.
    const bool presupuestos = m_modo.letra == QLatin1String("E");
    const bool remitos = m_modo.letra == QLatin1String("R");
    // Enabling asks for both the condition and an editable document; disabling takes effect in
    // either case. A name with no control is passed over.
    const auto habilito = [this](const char *nombre, bool si) {
        if (QWidget *w = m_datos->Control(QString::fromLatin1(nombre)))
            w->setEnabled(si && m_editable);
    };
    const bool congela = m_datos->Valor(QStringLiteral("CHKCongelaCot")).toBool();
    // Comes before the bars on purpose of order: a ticked box enables the rate, and a barred
    // position further down disables it again. Put after them, it would undo the bar.
    habilito("TXTCotizacion", congela);
    // A delivery note leaves here with bars of its own. Positions 4 and 5 mean the frozen rate and
    // the rate for it, while in the table below they mean the movement code and the sale
    // condition.
    if (remitos) {
        habilito("COMCodMov", false);
        habilito("TXTEmision", false);
        if (barrada(4))
            habilito("CHKCongelaCot", false);
        if (barrada(5))
            habilito("TXTCotizacion", false);
        return;
    }
    // Entries only ever disable. Position 15 stands twice because one bar covers both discounts.
    const struct
    {
        int posicion;
        const char *campo;
    } bloqueos[] = {{4, "COMCodMov"},         {5, "COMCondicionVta"},   {6, "TXTEmision"},
                    {7, "TXTRecepcion"},      {8, "COMVendedor"},       {9, "COMEstado"},
                    {10, "COMTransporte"},    {11, "TXTEntrega"},       {12, "CHKCongela"},
                    {13, "OPTMonedaI"},       {14, "TXTActualizacion"}, {15, "TXTBonificacion1"},
                    {15, "TXTBonificacion2"}, {16, "TXTReferencia"}};
    for (const auto &b : bloqueos)
        if (barrada(b.posicion))
            habilito(b.campo, false);
    // For an order the positions are 26 and 27; for a quotation 27 and 28. Position 27 therefore
    // bars the rate in one and the frozen-rate box in the other.
    if (barrada(presupuestos ? 27 : 26))
        habilito("CHKCongelaCot", false);
    if (barrada(presupuestos ? 28 : 27))
        habilito("TXTCotizacion", false);
}

// Rebuilds the text of the whole grid from the document's rows. A row keeps its index, used or
// not, so the grid's current row can be passed straight to EnUso, CambioItem and muestroTalles.
void FRMPedidos::muestroItems()
{
    const SesionPedidos::DocumentoPedido &d = *m_documento;
    // Prices and amounts take their formats from the document's currency, not from the currency it
    // is printed in.
    const auto [formatoPrecio, formatoImporte] =
        FormatosItems(d.cabecera.monedaOrigen == QLatin1String("E"));
    m_lineas.Redimensiono(SesionPedidos::kFilasPedido, kColumnasTabla);
    for (int f = 0; f < SesionPedidos::kFilasPedido; ++f) {
        if (!d.items.EnUso(f))
            continue;
        const SesionPedidos::FilaPedido &r = d.items.filas[std::size_t(f)];
        const QStringList celdas =
            VentanaDocumento::PrimerasCeldas(
                r, RutinasGenerales::FormateoPatron(r.descuento, QStringLiteral("##0.00"))) +
            QStringList{
                r.lista,
                r.entrega.toString(QStringLiteral("dd/MM/yyyy")),
                RutinasGenerales::FormateoPatron(r.precio, formatoPrecio),
                VentanaDocumento::Cantidad(r.unidades[SesionPedidos::kPedida]),
                VentanaDocumento::Cantidad(r.unidades[SesionPedidos::kAFacturar]),
                VentanaDocumento::Cantidad(r.unidades[SesionPedidos::kFacturada]),
                VentanaDocumento::Cantidad(r.unidades[SesionPedidos::kARemitir]),
                VentanaDocumento::Cantidad(r.unidades[SesionPedidos::kRemitida]),
                r.despacho,
                r.partida,
                r.importeVacio ? QString()
                               : RutinasGenerales::FormateoPatron(r.importe, formatoImporte),
                r.cumplido,
                VentanaDocumento::Cantidad(SesionPedidos::ItemsPedido::PendienteFacturar(r)),
                VentanaDocumento::Cantidad(SesionPedidos::ItemsPedido::PendienteRemitir(r))};
        for (int c = 0; c < kColumnasTabla; ++c)
            m_lineas(f, c) = celdas[c];
    }
    Tabla->Refresco();
    // Called here because the grid's signal comes only when the current row changes; after an item
    // is edited in place the row is the same and its sizes would stay as they were.
    muestroTalles(Tabla->FilaActual());
}

// Shows the current row's quantities by size. A row not in use clears the grid. The captions come
// from the article's size code, read on each call; when the article is not on file the captions
// are empty and the quantities are still handed over.
void FRMPedidos::muestroTalles(int fila)
{
    const SesionPedidos::DocumentoPedido &d = *m_documento;
    if (!d.items.EnUso(fila)) {
        m_talles->Muestro({}, {});
        return;
    }
    const SesionPedidos::FilaPedido &f = d.items.filas[std::size_t(fila)];
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    m_talles->Muestro(
        articulo.Leer(f.articulo, false)
            ? RutinasDorsel::RotulosTalles(articulo.CODTALLE().trimmed())
            : QStringList(),
        [&f](int tipo, int talle) { return f.talles[std::size_t(tipo)][std::size_t(talle)]; });
}

// An ultimaFila below 0 means that no row has been used, which the totals are told separately from
// their values.
void FRMPedidos::muestroTotales()
{
    const SesionPedidos::DocumentoPedido &d = *m_documento;
    m_totales->Muestro(d.totales.Etiquetas(), d.cabecera.monedaOrigen == QLatin1String("E"),
                       d.items.ultimaFila < 0);
}

// The gate between the header and the other tabs: false means the header was refused and the focus
// is already on the field to correct. Once it is accepted, the totals are worked out again only if
// tomoCabecera saw a change that affects them.
bool FRMPedidos::dejoCabecera(int pestania)
{
    tomoCabecera();
    SesionPedidos::DocumentoPedido &d = *m_documento;
    d.contexto.nuevo = d.accion == QLatin1String("N");
    // The header's discounts are bounded by the seller's maximum, read as the seller stands now.
    ClsVendedor vendedor;
    // hayVendedor goes along with the maximum because a seller not on file also gives 0, and the
    // check must be able to tell that from a seller whose maximum really is 0.
    d.contexto.hayVendedor = leoVendedor(vendedor, d.cabecera.vendedor);
    d.contexto.maximoDescuento = d.contexto.hayVendedor ? vendedor.MAXDESC() : 0;
    const std::optional<QString> foco =
        SesionPedidos::ControloCabecera(d.cabecera, d.contexto, m_modo.titulo);
    // A value here is the name of the field the check objects to; no value means that the header
    // passed.
    if (foco) {
        VuelvoACabecera(*foco);
        return false;
    }
    // With items entered, the currency, rates, discounts, condition and seller they were worked
    // out with are locked. They are disabled directly, so a later habilitoCampos could still
    // enable the rate field if its box is ticked.
    if (d.items.ultimaFila >= 0)
        for (const char *nombre :
             {"OPTMonedaO", "TXTActualizacion", "TXTBonificacion1", "TXTBonificacion2",
              "COMCondicionVta", "COMVendedor", "CHKCongelaCot", "TXTCotizacion"})
            m_datos->Control(QString::fromLatin1(nombre))->setEnabled(false);
    if (m_cambioCabecera) {
        m_cambioCabecera = false;
        d.RecalculoItems();
    }
    muestroTotales();
    if (pestania == 1)
        Tabla->Vista()->setFocus();
    return true;
}

// Clears the second panel for a new document; it does nothing, without a message, when the mode
// takes no new ones or position 1 is barred. Only the customer and, where the company allows it,
// the branch can be filled in at first. The tabs stay disabled until AceptoCabecera has stored the
// header that the items will belong to.
void FRMPedidos::NuevoDocumento()
{
    if (!m_modo.admiteNuevos || RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
        return;
    m_documento->accion = QStringLiteral("N");
    m_editable = true;
    limpioDocumento();
    Panel_0->hide();
    Panel_1->show();
    m_pestania = 0;
    TabDatos->setCurrentIndex(0);
    TabDatos->setEnabled(false);
    m_cabeza->Control(QStringLiteral("TXTCliente"))->setEnabled(true);
    m_cabeza->Control(QStringLiteral("COMSucursal"))
        ->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    CMDAceptar->setEnabled(true);
    CMDAceptar2->setEnabled(false);
    m_cabeza->Control(QStringLiteral("TXTCliente"))->setFocus();
}

// Reads the customer again, stores a new document's header and opens the tabs for the items. If
// the customer is refused or the header cannot be written it returns false with the customer's
// field still enabled, so the user can correct and accept again.
bool FRMPedidos::AceptoCabecera()
{
    SesionPedidos::DocumentoPedido &d = *m_documento;
    const bool nuevo = d.accion == QLatin1String("N");
    if (!leoCliente()) {
        TXTCliente->setFocus();
        return false;
    }
    if (nuevo) {
        // The chosen branch is read before muestroCabecera overwrites the list with the header's,
        // and put into the header after tomoCabecera, which does not read it.
        const QString sucursal = m_cabeza->Valor(QStringLiteral("COMSucursal")).toString();
        // Shown and read back at once, so that the single entries and the first state proposed in
        // the controls are in the header when it is stored.
        muestroCabecera();
        tomoCabecera();
        d.cabecera.sucursal = sucursal;
        if (!SesionPedidos::GraboCabeza(Gestion(), d.registro, QStringLiteral("A"), d.cabecera,
                                        m_modo, false))
            return false;
    }
    // Done before the first item can be entered: this sets the credit check, PreparoTasas the
    // rates handed to the totals, and LimpioTotales empties what the items will add to.
    d.PreparoCredito(m_bloqueos);
    d.PreparoTasas();
    d.LimpioTotales();
    muestroCabecera();
    m_cabeza->Control(QStringLiteral("TXTCliente"))->setEnabled(false);
    m_cabeza->Control(QStringLiteral("COMSucursal"))->setEnabled(false);
    CMDAceptar->setEnabled(false);
    // Needs both an editable document and an installed confirmation; with no callback the button
    // would have nothing to run.
    CMDAceptar2->setEnabled(m_editable && bool(confirmacion()));
    CMDCancelar2->setEnabled(true);
    TabDatos->setEnabled(true);
    habilitoCampos();
    TabDatos->setFocus();
    return true;
}

void FRMPedidos::AbroDocumento()
{
    if (TablaC->CantidadFilas() == 0)
        return;
    const int fila = TablaC->FilaActual();
    abro(TablaC->Modelo()->Valor(fila, QStringLiteral("CLIENTE")).toString().trimmed(),
         TablaC->Modelo()->Valor(fila, QStringLiteral("NROPED")).toString().trimmed());
}

// Loads a stored document into the window. The action is set before limpioDocumento, which keeps
// it, and d is taken after, when the new object exists. The header's fields are filled first
// because the customer, the movement code and the items are all read from them.
void FRMPedidos::abro(const QString &cliente, const QString &nroped)
{
    m_documento->accion = QStringLiteral("M");
    limpioDocumento();
    SesionPedidos::DocumentoPedido &d = *m_documento;
    // The mark set by the menu's conversion is taken and lowered in one step, even if the read
    // below fails, so the next document opened is not treated as a conversion.
    d.convirtiendo = std::exchange(m_convirtiendo, false);
    // A document that cannot be read leaves the second panel as it was. Callers that go on, such
    // as the printing option, look at whether that panel is visible.
    if (!d.registro.Leer(m_modo.letra, cliente, nroped, true))
        return;
    const ClsPdcabeza &r = d.registro;
    // Editable only when all four hold: position 3 not barred, the state control passed, the
    // document not cancelled and, in installation "GISP", no XML file recorded. The test stops at
    // the first that fails, so a barred user does not reach the state control.
    m_editable =
        !barrada(3) &&
        SesionPedidos::ControlaEstado(QStringLiteral("M"), m_modo, cliente, nroped) &&
        r.USRANULACION().trimmed().isEmpty() &&
        !(DatosGenerales.NMOD == QLatin1String("GISP") && !r.XMLFILE().trimmed().isEmpty());
    SesionPedidos::Cabecera &c = d.cabecera;
    c.cliente = cliente;
    // The stored number is the branch in its first four characters and the number in the rest:
    // "000100000025" gives "0001" and "00000025". PEDREM and FACTURA are split the same way below.
    c.sucursal = nroped.left(4);
    c.numero = nroped.mid(4);
    c.codigo = r.CODIGO().trimmed();
    c.emision = r.FECEMISION();
    c.entrega = r.FECRECEP();
    if (d.convirtiendo) {
        // The order it becomes is issued today, delivered when the quotation said or today.
        const QDate dia = hoy();
        c.emision = dia;
        // For a quotation due on the 20th and converted on the 15th the delivery stays the 20th;
        // one due on the 10th, or with no date, takes the 15th.
        c.entrega = c.entrega.isValid() && c.entrega > dia ? c.entrega : dia;
    }
    c.condicion = r.CONDVENTA().trimmed();
    c.actualiza = r.ACTUALIZA();
    c.bonificacion1 = r.BONIFICA1();
    c.bonificacion2 = r.BONIFICA2();
    c.transporte = r.TRANSPORTE().trimmed();
    c.referencia = r.REFERENCIA().trimmed();
    c.vendedor = r.VENDEDOR().trimmed();
    c.estado = r.ESTADO().trimmed();
    c.congelaPrecio = r.CONGELA().trimmed() == QLatin1String("S");
    c.lugarEntrega = r.ENTREGA().trimmed();
    // A blank currency in a stored document counts as local, "L"; the same holds for the printing
    // currency.
    c.monedaOrigen =
        r.MONEDAINGR().trimmed().isEmpty() ? QStringLiteral("L") : r.MONEDAINGR().trimmed();
    c.monedaImpresion =
        r.MONEDAEMIS().trimmed().isEmpty() ? QStringLiteral("L") : r.MONEDAEMIS().trimmed();
    c.operacion = r.OPERACION().trimmed();
    c.remitoS = r.PEDREM().left(4);
    c.remito = r.PEDREM().mid(4).trimmed();
    c.facturaS = r.FACTURA().left(4);
    c.factura = r.FACTURA().mid(4).trimmed();
    c.congelaCotizacion = r.CONGELACOT().trimmed() == QLatin1String("S");
    c.cotizacion = r.COTIZACION();
    c.comentario = r.COMENTARIO();
    c.comentarioKurvel = r.KURVELCOMEN().trimmed();
    // Reads KURVELBON01 to KURVELBON06 by building the name: index 0 asks for 01. The single digit
    // after the fixed 0 serves for up to nine discounts.
    for (std::size_t i = 0; i < c.bonificacionesKurvel.size(); ++i)
        c.bonificacionesKurvel[i] =
            r.Propiedad(QStringLiteral("KURVELBON0%1").arg(i + 1)).toDouble();
    c.filler = r.FILLER();
    // Filled by position, so the order of the nine values must follow the declaration of
    // Ocasional.
    c.ocasional = {r.DIRECCION().trimmed(), r.LOCALIDAD().trimmed(), r.CODPOSTAL().trimmed(),
                   r.CUIT().trimmed(),      r.IGRBRT().trimmed(),    r.DIREENT().trimmed(),
                   r.LOCENT().trimmed(),    r.CPOENT().trimmed(),    r.PROENT().trimmed()};
    // Kept apart because c.estado is overwritten by tomoCabecera, and the state at opening would
    // then be lost.
    d.estadoAlAbrir = c.estado;
    // An existing document whose customer lost its tax code still opens.
    d.CargoCliente();
    // Set after CargoCliente, which puts the name now on the customer's record into the header;
    // the document keeps the name it was stored with.
    c.razonSocial = r.RAZONSOC().trimmed();
    d.LeoCodigo();
    d.PreparoCredito(m_bloqueos);
    // Prices and totals use the customer, the code and the rates, so the items come after them.
    d.CargoItems(true);
    muestroCabecera();
    muestroItems();
    muestroTotales();
    MuestroDocumentoAbierto(m_editable && bool(confirmacion()));
    habilitoCampos();
}

// Leaves the document and returns to the browse. The action goes back to "N" before the document
// is cleared, so the panel is left as for a new one. The headers are read again only if the browse
// has been opened already; until then the grid has no model.
void FRMPedidos::VuelvoAlBrowse()
{
    Panel_1->hide();
    Panel_0->show();
    m_documento->accion = QStringLiteral("N");
    limpioDocumento();
    if (TablaC->Modelo() != nullptr)
        RutinasGrilla::RefrescoGrilla(m_estadoC);
    TablaC->Vista()->setFocus();
}

// Gathers what decides the menu's entries at the moment it is asked for. An empty browse gives
// blank values, and the menu is shown all the same, since options such as a new document or the
// items view need no row.
void FRMPedidos::MenuDocumento(const QPoint &donde)
{
    const int fila = TablaC->CantidadFilas() == 0 ? -1 : TablaC->FilaActual();
    const auto valor = [&](const char *campo) {
        return fila < 0
                   ? QString()
                   : TablaC->Modelo()->Valor(fila, QString::fromLatin1(campo)).toString().trimmed();
    };
    SesionPedidos::FilaMenu f;
    f.actual = !valor("CLIENTE").isEmpty();
    f.usuarioAnulacion = valor("USRANULACION");
    f.factura = valor("FACTURA");
    SesionPedidos::ContextoMenu k;
    k.bloqueos = m_bloqueos;
    k.usuario = Gestion().AppUserLoggin;
    k.mostrarItems = RutinasGenerales::LeoOpcionUsuario(m_seccionOpciones, QStringLiteral("Items"));
    k.ocultarCumplidos =
        RutinasGenerales::LeoOpcionUsuario(m_seccionOpciones, QStringLiteral("NoCumplidos"));
    const QString opcion =
        MenuABM::MuestroOpciones(donde, SesionPedidos::MenuCabecera(m_modo, f, k));
    if (!opcion.isEmpty())
        ProcesoMenuDocumento(opcion);
}

// Carries out an option of the browse's menu; the Delete key comes here too. Options that need no
// current document are dealt with first, and the test for a blank customer keeps the rest from
// running without one.
void FRMPedidos::ProcesoMenuDocumento(const QString &opcion)
{
    const int fila = TablaC->CantidadFilas() == 0 ? -1 : TablaC->FilaActual();
    const auto valor = [&](const char *campo) {
        return fila < 0 ? QVariant() : TablaC->Modelo()->Valor(fila, QString::fromLatin1(campo));
    };
    const QString cliente = valor("CLIENTE").toString().trimmed();
    const QString nroped = valor("NROPED").toString().trimmed();
    // Drops the last letter of the plural title for the questions: "Pedidos" gives "Pedido".
    const QString singular = m_modo.titulo.chopped(1);
    // The default answer is No, so an Enter pressed by reflex deletes or cancels nothing.
    const auto pregunto = [&](const char *texto) {
        return Dialogos::MsgBox(QString::fromUtf8(texto) + singular + QLatin1Char(' ') + nroped,
                                Dialogos::Icono::Pregunta, m_modo.titulo, Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    };
    // The headers are read before the items, because RefrescoItemsConsulta takes its keys from the
    // current header row.
    const auto releo = [this] {
        if (TablaC->Modelo() != nullptr)
            RutinasGrilla::RefrescoGrilla(m_estadoC);
        RefrescoItemsConsulta();
        TablaC->Vista()->setFocus();
    };
    // Reverses the stored option. The callers then refresh, since the grids read the option from
    // storage and not from here.
    const auto opcionUsuario = [this](const char *nombre) {
        const QString o = QString::fromLatin1(nombre);
        RutinasGenerales::GraboOpcionUsuario(
            m_seccionOpciones, o, !RutinasGenerales::LeoOpcionUsuario(m_seccionOpciones, o));
    };
    if (opcion == QLatin1String("N")) {
        NuevoDocumento();
        return;
    }
    if (opcion == QLatin1String("12")) {
        opcionUsuario("Items");
        VeoItems();
        RefrescoItemsConsulta();
        return;
    }
    if (opcion == QLatin1String("13")) {
        opcionUsuario("NoCumplidos");
        RefrescoItemsConsulta();
        return;
    }
    // Option "16" depends on the installation: "NESK" updates orders from a spreadsheet and "DAST"
    // enters one from a text file.
    if (opcion == QLatin1String("16") && DatosGenerales.NMOD == QLatin1String("NESK")) {
        ActualizoSegunArchivo();
        return;
    }
    if (opcion == QLatin1String("16") && DatosGenerales.NMOD == QLatin1String("DAST")) {
        NuevoSegunArchivo();
        return;
    }
    if (cliente.isEmpty())
        return;
    if (opcion == QLatin1String("M")) {
        AbroDocumento();
    } else if (opcion == QLatin1String("C")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        // The copy is already stored when this returns; the value is its number, and no value
        // means that nothing was copied.
        const std::optional<QString> copia = SesionPedidos::CopioDocumento(m_modo, cliente, nroped);
        if (!copia)
            return;
        // The copy opens as a new document, to be confirmed under a number of its own in its
        // source's branch (a transitory source's copy in the working branch).
        abro(cliente, *copia);
        // Changed only after abro, which sets "M" itself and has to load the copy as a stored
        // document.
        m_documento->accion = QStringLiteral("N");
        if (const QString origen = nroped.left(4); origen != SesionPedidos::kSucursalTransitoria) {
            m_documento->cabecera.sucursalElegida = origen;
            muestroCabecera();
        }
        // abro worked both of these out from its checks on a stored document; they are set over
        // again because the copy counts as a new one.
        m_editable = true;
        CMDAceptar2->setEnabled(bool(confirmacion()));
        if (const QString vendedor = VendedorDelUsuario(); !vendedor.isEmpty())
            m_datos->Control(QStringLiteral("COMVendedor"))->setEnabled(false);
    } else if (opcion == QLatin1String("E")) {
        // The order of the conditions matters: the bar first, then the question, then the
        // deletion, and the grids are read again only when it succeeded.
        if (!RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos) &&
            pregunto("Está seguro que desea eliminar TODO el ") &&
            SesionPedidos::EliminoDocumento(m_modo, cliente, nroped))
            releo();
    } else if (opcion == QLatin1String("I")) {
        if (RutinasGenerales::VerificoInhabilitacion(26, m_bloqueos))
            return;
        const QDate vence = valor("FECRECEP").toDate();
        // A quotation due on the working day itself can still be converted; it is refused from the
        // following day on. One without a due date is not held back.
        if (vence.isValid() && vence < DatosGenerales.FechaTrabajo) {
            Dialogos::MsgBox(
                QStringLiteral("Presupuesto vencido, NO se puede Convertir en Pedido."),
                Dialogos::Icono::Critico, m_modo.titulo);
            return;
        }
        // abro lowers this mark. It is sure to be reached from here, since a customer that is not
        // blank means that the browse has a current row.
        m_convirtiendo = true;
        AbroDocumento();
    } else if (opcion == QLatin1String("6")) {
        AbroDocumento();
        // Printed as asked, without the question of a document confirmed again.
        if (Panel_1->isVisible()) {
            // The visible panel shows that the document was read. The option's own code takes the
            // place of the action while printing, and VuelvoAlBrowse puts "N" back.
            m_documento->accion = opcion;
            SesionPedidos::Impresion(*m_documento);
        }
        VuelvoAlBrowse();
    } else if (opcion == QLatin1String("8")) {
        if (pregunto("Está seguro que desea Anular el ") &&
            SesionPedidos::AnuloDocumento(m_modo, cliente, nroped))
            releo();
    } else if (opcion == QLatin1String("9")) {
        if (pregunto("Está seguro que desea Desanular el ") &&
            SesionPedidos::DesAnuloDocumento(m_modo, cliente, nroped, Gestion().AppUserLoggin))
            releo();
    } else if (opcion == QLatin1String("10")) {
        if (pregunto("Está seguro que desea Dar Por Cumplido TODO el ") &&
            SesionPedidos::DoyCumplidoDocumento(m_modo, cliente, nroped))
            releo();
    } else if (opcion == QLatin1String("14")) {
        RutinasGenerales::AbroImagenesAdjuntos(m_modo.menuAuditoria + cliente + QLatin1Char('-') +
                                               nroped);
    }
}

// Updates the quantities to invoice of orders from a spreadsheet, after a file is chosen and a
// question answered. Leaving either one goes back to the browse with nothing changed. Afterwards
// the grids are read again whatever the result.
void FRMPedidos::ActualizoSegunArchivo()
{
    const auto archivo = Dialogos::ElijoArchivo(
        {m_modo.titulo, {}, {}, QStringLiteral("Planilla de Calculo (*.xls *.xlsx)")});
    if (!archivo) {
        TablaC->Vista()->setFocus();
        return;
    }
    if (Dialogos::MsgBox(QStringLiteral("Está Seguro que desea Actualizar la Cantidad a Facturar "
                                        "de los Pedidos."),
                         Dialogos::Icono::Pregunta, QStringLiteral("Actualizar Pedidos"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        TablaC->Vista()->setFocus();
        return;
    }
    Panel_0->setEnabled(false);
    bool bien = false;
    {
        // The inner block ends the wait cursor before the result message is shown.
        Sistema::RelojDeArena reloj;
        bien = CantidadesSegunPlanilla::Actualizo(*archivo);
    }
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Cancelado"),
                     Dialogos::Icono::Informacion, QStringLiteral("Actualización Pedidos"));
    Panel_0->setEnabled(true);
    RutinasGrilla::RefrescoGrilla(m_estadoC);
    RefrescoItemsConsulta();
    TablaC->Vista()->setFocus();
}

// Enters an order from a text file, and only in the orders mode. The file is read into the
// window's own document, so that is emptied first, as for a new one, once a file has been chosen.
// When the reading fails the browse is not read again.
void FRMPedidos::NuevoSegunArchivo()
{
    if (m_modo.letra != QLatin1String("P"))
        return;
    const auto archivo = Dialogos::ElijoArchivo(
        {SesionPedidos::kTituloSegunArchivo,
         {},
         {},
         QStringLiteral("Archivos de Texto (*.txt);;Todos los archivos (*.*)")});
    if (!archivo)
        return;
    m_documento->accion = QStringLiteral("N");
    limpioDocumento();
    bool hecho = false;
    {
        Sistema::RelojDeArena reloj;
        hecho = SesionPedidos::NuevoSegunArchivo(*m_documento, *archivo, QDate::currentDate());
    }
    if (!hecho)
        return;
    RutinasGrilla::RefrescoGrilla(m_estadoC);
    RefrescoItemsConsulta();
    muestroCabecera();
}

// Carries out an option of the browse's items menu on stored items, without opening the document.
// The letters are this menu's own: "M" deletes all the items here, whereas in the other two menus
// it opens something to modify.
void FRMPedidos::ProcesoMenuItemsConsulta(const QString &opcion)
{
    const int cabeza = TablaC->CantidadFilas() == 0 ? -1 : TablaC->FilaActual();
    if (cabeza < 0 || TablaI->CantidadFilas() == 0)
        return;
    const QString cliente =
        TablaC->Modelo()->Valor(cabeza, QStringLiteral("CLIENTE")).toString().trimmed();
    const QString nroped =
        TablaC->Modelo()->Valor(cabeza, QStringLiteral("NROPED")).toString().trimmed();
    QStringList items;
    for (int f : TablaI->FilasSeleccionadas())
        items << TablaI->Modelo()->Valor(f, QStringLiteral("ITEM")).toString().trimmed();
    // With nothing selected the current item is taken. The list must not stay empty, because an
    // empty list given to EliminoItemsDocumento means every item, as option "M" uses it below.
    if (items.isEmpty())
        items << TablaI->Modelo()
                     ->Valor(TablaI->FilaActual(), QStringLiteral("ITEM"))
                     .toString()
                     .trimmed();
    const auto pregunto = [this](const char *texto) {
        return Dialogos::MsgBox(QString::fromUtf8(texto), Dialogos::Icono::Pregunta, m_modo.titulo,
                                Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    };
    bool hecho = false;
    if (opcion == QLatin1String("E") || opcion == QLatin1String("M")) {
        const bool todos = opcion == QLatin1String("M");
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos) ||
            !pregunto(todos ? "Está seguro que desea eliminar TODOS los items ?"
                            : "Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?"))
            return;
        hecho = SesionPedidos::EliminoItemsDocumento(m_modo, cliente, nroped,
                                                     todos ? QStringList() : items);
    } else if (opcion == QLatin1String("I")) {
        if (!pregunto("Está seguro que desea Dar Por Cumplido el(los) item(s) seleccionado(s) ?"))
            return;
        hecho = SesionPedidos::DoyCumplidoItems(m_modo, cliente, nroped, items);
        // Fulfilling items is the one option here that also reads the headers again. It is done
        // before the items are refreshed, since their query depends on the current header row.
        if (hecho && TablaC->Modelo() != nullptr)
            RutinasGrilla::RefrescoGrilla(m_estadoC);
    }
    if (hecho)
        RefrescoItemsConsulta();
}

// Carries out an option on the items of the open document. Changes go through m_documento, and the
// grid and the totals are then shown from it again; the focus returns to the grid unless the
// sorting is declined.
void FRMPedidos::ProcesoMenuItems(const QString &opcion)
{
    const int fila = Tabla->FilaActual();
    SesionPedidos::DocumentoPedido &d = *m_documento;
    if (opcion == QLatin1String("N")) {
        AgregoItem();
    } else if (opcion == QLatin1String("E")) {
        EliminoItems();
    } else if (opcion == QLatin1String("M")) {
        CambioItem(fila);
    } else if (opcion == QLatin1String("C")) {
        if (m_editable && d.EliminoTodos()) {
            muestroItems();
            muestroTotales();
        }
    } else if (opcion == QLatin1String("I")) {
        if (d.items.EnUso(fila))
            RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("A") +
                                                   d.items.filas[std::size_t(fila)].articulo);
    } else if (opcion == QLatin1String("7")) {
        if (!m_editable ||
            Dialogos::MsgBox(QStringLiteral("Esta seguro que desea ordenar los ítems por Número de "
                                            "Artículo ?.\r\n\r\nSi ordena los ítems los mismos "
                                            "serán actualizados en la base de datos perdiendo el "
                                            "orden original."),
                             Dialogos::Icono::Pregunta, m_modo.titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        // Sorting is done in the database, so the rows in memory no longer match their items. They
        // are loaded again without totals, and RecalculoItems then adds them up once.
        if (SesionPedidos::OrdenoItems(m_modo, d.cabecera.cliente, d.cabecera.NroPed())) {
            d.CargoItems(false);
            d.RecalculoItems();
            muestroItems();
            muestroTotales();
        }
    }
    Tabla->Vista()->setFocus();
}

// Confirms the open document, with the services the installed callback supplies, and acts on the
// outcome: an objection takes the user to its place, a transitory result leaves the document open,
// and a confirmed one is closed.
void FRMPedidos::ConfirmoDocumento(const SesionPedidos::ServiciosConfirmacion &servicios)
{
    if (!m_editable)
        return;
    tomoCabecera();
    SesionPedidos::DocumentoPedido &d = *m_documento;
    // Noted before confirming and used at the end to choose between another new document and the
    // browse, whatever the confirmation does to the action.
    const bool nuevo = d.accion == QLatin1String("N");
    d.numeroBarrado = barrada(30);
    // Nothing else is pressed while the document is confirmed.
    TabDatos->setEnabled(false);
    CMDAceptar2->setEnabled(false);
    CMDCancelar2->setEnabled(false);
    const SesionPedidos::Confirmacion c = SesionPedidos::Confirmo(d, servicios);
    TabDatos->setEnabled(true);
    CMDAceptar2->setEnabled(true);
    CMDCancelar2->setEnabled(true);
    switch (c.fin) {
    // An objection names a tab, a row when it is about an item (below 0 when not) and the control
    // to focus, where "Tabla" stands for the items grid and anything else for a header field.
    case SesionPedidos::FinConfirmacion::Reparo: {
        {
            // Holds back the tab widget's signals, so that moving to the tab of the objection does
            // not run what a user's change of tab would. The block ends before the focus is set.
            QSignalBlocker quieto(TabDatos);
            TabDatos->setCurrentIndex(c.pestania);
        }
        m_pestania = c.pestania;
        if (c.fila >= 0)
            Tabla->setFilaActual(c.fila);
        QWidget *w = c.foco == QLatin1String("Tabla") ? Tabla->Vista() : m_datos->Control(c.foco);
        if (w != nullptr)
            w->setFocus();
        return;
    }
    case SesionPedidos::FinConfirmacion::Transitoria:
        // Kept under its transitory number, the document stays open to confirm again.
        muestroCabecera();
        return;
    case SesionPedidos::FinConfirmacion::Confirmada:
        break;
    }
    // From here on d must not be used: both calls replace the document.
    if (nuevo)
        NuevoDocumento();
    else
        VuelvoAlBrowse();
}

// What Cancel does depends on how far the document got. One opened to modify, or a new one with no
// customer, goes back to the browse. A new one with a customer is cleared for another, so pressing
// Cancel a second time, now with the customer blank, leaves for the browse.
void FRMPedidos::CanceloDocumento()
{
    SesionPedidos::DocumentoPedido &d = *m_documento;
    const bool nuevo = d.accion == QLatin1String("N");
    const bool conCliente =
        !m_cabeza->Valor(QStringLiteral("TXTCliente")).toString().trimmed().isEmpty();
    if (!nuevo || !conCliente) {
        VuelvoAlBrowse();
        return;
    }
    // A document already stored under its transitory number goes with its items only when the
    // user says so. A failed deletion has been told and rolled back; the panel is cleared all
    // the same, and the transitory document stays for the browse to show.
    if (!d.cabecera.numero.isEmpty()) {
        // Answering no returns with the document open exactly as it was.
        if (!SesionPedidos::ConfirmoDescarte(m_modo))
            return;
        SesionPedidos::DescartoDocumento(d);
    }
    NuevoDocumento();
}

// Adds to the item what the dialog needs from the document and runs it. The dialog works on the
// caller's item, so the values entered are there on return; true means accepted. A document that
// is not editable still opens the dialog, to be consulted, with its accept disabled.
bool FRMPedidos::abroDialogo(SesionPedidos::ItemPedidoCarga &item)
{
    SesionPedidos::DocumentoPedido &d = *m_documento;
    item.operacion = d.accion;
    item.modo = m_modo.letra;
    item.direccionStock = d.direccionStock;
    item.cotizacion = d.tasas.cotizacion;
    item.aceptaHabilitado = m_editable;
    ClsVendedor vendedor;
    const bool leido = leoVendedor(vendedor, d.cabecera.vendedor);
    // The price can be typed only when three things hold: the header freezes prices, the seller is
    // on file, and the seller is marked "S" to modify them. The read result is tested before the
    // field is used.
    item.precioEditable =
        d.cabecera.congelaPrecio && leido && vendedor.MODIFPREC().trimmed() == QLatin1String("S");
    FRMPedidosCarga dialogo(item, d.CabeceraDelItem(), this);
    return dialogo.exec() == QDialog::Accepted;
}

// Prepares a new row with its defaults, lets the user fill it in and hands it to the document,
// which does the storing. Nothing is added to the rows before the dialog is accepted.
void FRMPedidos::AgregoItem()
{
    SesionPedidos::DocumentoPedido &d = *m_documento;
    if (!m_editable)
        return;
    if (!m_modo.admiteNuevos) {
        Dialogos::MsgBox(QStringLiteral("No se pueden agregar items a un remito."),
                         Dialogos::Icono::Informacion, m_modo.titulo);
        return;
    }
    // Rows count from 0 and a new one goes after the last used, so the next index must stay below
    // kFilasPedido. ControloItems then applies the document's own limit and shows its message.
    if (d.items.ultimaFila + 1 >= SesionPedidos::kFilasPedido || !d.ControloItems())
        return;
    // The defaults of a new item: the previous row's list and deposit, the header's date; a
    // deposit fixed by the code or the seller cannot be changed.
    SesionPedidos::ItemPedidoCarga item;
    SesionPedidos::FilaPedido &f = item.fila;
    const SesionPedidos::FilaPedido *anterior =
        d.items.ultimaFila >= 0 ? &d.items.filas[std::size_t(d.items.ultimaFila)] : nullptr;
    // The first row has no previous one and takes the customer's price list, as does a row after
    // one whose list is blank.
    f.lista = anterior != nullptr && !anterior->lista.isEmpty() ? anterior->lista
                                                                : d.cliente.LISTAPREC().trimmed();
    f.entrega = d.cabecera.entrega;
    ClsVendedor vendedor;
    const QString depositoVendedor =
        leoVendedor(vendedor, d.cabecera.vendedor) ? vendedor.Deposito().trimmed() : QString();
    // The movement code's deposit wins over the seller's, and both lock the field. The previous
    // row's is only a suggestion, so depositoLibre is left as it was.
    if (!d.depositoCodigo.isEmpty()) {
        f.deposito = d.depositoCodigo;
        item.depositoLibre = false;
    } else if (!depositoVendedor.isEmpty()) {
        f.deposito = depositoVendedor;
        item.depositoLibre = false;
    } else if (anterior != nullptr) {
        f.deposito = anterior->deposito;
    }
    if (!abroDialogo(item))
        return;
    if (const std::optional<int> fila = d.Agrego(item.fila)) {
        muestroItems();
        muestroTotales();
        // The cursor goes to the row after the one stored, ready for the next item: after row 0 it
        // is on row 1. On the last row it stays there instead of running past the end.
        Tabla->setFilaActual(std::min(*fila + 1, SesionPedidos::kFilasPedido - 1));
    } else {
        // Shown again after a refusal too, because the document may have read its rows and totals
        // back from the database.
        muestroItems();
        muestroTotales();
    }
}

// Opens the dialog on a copy of the row, so leaving it changes nothing. A document open only to be
// consulted gets as far as the dialog, and the test on m_editable then stops any change.
void FRMPedidos::CambioItem(int fila)
{
    SesionPedidos::DocumentoPedido &d = *m_documento;
    if (!d.items.EnUso(fila))
        return;
    SesionPedidos::ItemPedidoCarga item;
    item.fila = d.items.filas[std::size_t(fila)];
    item.depositoLibre = d.depositoCodigo.isEmpty();
    if (!abroDialogo(item) || !m_editable)
        return;
    // The result is not needed: on failure the document tells the user and reads its rows again,
    // and in both cases what it now holds is shown.
    d.Cambio(fila, item.fila);
    muestroItems();
    muestroTotales();
}

// Deletes the selected rows of an editable document. Delivery notes stay out through admiteNuevos,
// the same flag that keeps AgregoItem from adding to them. The grid and totals are shown again
// whether or not the deletion went through.
void FRMPedidos::EliminoItems()
{
    if (!m_editable || !m_modo.admiteNuevos)
        return;
    m_documento->Elimino(Tabla->FilasSeleccionadas());
    muestroItems();
    muestroTotales();
}
