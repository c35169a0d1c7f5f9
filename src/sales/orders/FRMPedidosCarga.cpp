/*
 * Runs the dialog in which one item of an order, quotation or delivery note is entered or changed.
 * The constructor builds the fields and the sizes grid, fills them from the item handed in and
 * then narrows what may be edited by mode, seller and user. LeoArticulo loads the article into
 * m_articulo, on which the sizes, the price search and the final checks rely, so it must run
 * before them. Cell edits flow from the grid through m_talles into the quantities of m_item.fila,
 * while the other fields are gathered by tomoFila when needed. Acepto checks that gathered row and
 * hands it back through m_item, a reference to the caller's item.
 */
#include "FRMPedidosCarga.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "CargaMovimiento.h"
#include "ClicDerecho.h"
#include "ClsVendedor.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaMaestros.h"
#include "SesionPedidos.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The position here is also the index into a row's bultos and unidades, so the order must follow
// SesionPedidos' quantity constants. Entry 1, "AFac", names the controls TXTBultosAFac and
// TXTCantidadAFac, which show bultos[1] and unidades[1].
const char *const kSufijos[] = {"Ped", "AFac", "Fac", "ARem", "Rem"};
// Runs parallel to kSufijos: the same index gives the frame's title, so an entry added or moved in
// one list must be added or moved in the other.
const char *const kMarcos[] = {"Pedido", "A Facturar", "Facturado", "A Remitir", "Remitido"};

// Builds the field list from which Campos::Tabla makes the controls. The names given here are the
// keys by which the rest of the dialog finds each control, so renaming one means changing its
// lookups too.
std::vector<Campos::Campo> camposItem()
{
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, bool alLado = false,
                          const char *marco = "") {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .alLado = alLado,
                             .marco = QString::fromUtf8(marco)};
    };
    std::vector<Campos::Campo> c{
        campo("TXTArticulo", "A&rtículo", Tipo::Texto),
        campo("TXTDescripcion", "&Descripción", Tipo::Texto, true),
        campo("COMDeposito", "&Salida", Tipo::Combo),
        campo("COMPresentacion", "&Pres. Venta", Tipo::Combo, true),
        campo("COMLista", "&Lista", Tipo::Combo, true),
        campo("TXTPrecio", "&Precio", Tipo::Numero),
        campo("TXTDescuento", "Desc&uento", Tipo::Numero, true),
        campo("TXTEntrega", "&Entrega", Tipo::Fecha, true),
        campo("CHKCumplido", "&Item Cumplido", Tipo::Casilla, true),
    };
    // Adds a packages and a units field for each kind of quantity under the same frame title. Only
    // the packages field of the second kind onwards is placed beside what precedes it: for q = 0
    // alLado is false, for q = 1 it is true.
    for (int q = 0; q < SesionPedidos::kCantidades; ++q) {
        const QString sufijo = QString::fromLatin1(kSufijos[q]);
        const QString marco = QString::fromLatin1(kMarcos[q]);
        c.push_back({.nombre = QStringLiteral("TXTBultos") + sufijo,
                     .etiqueta = QStringLiteral("&Bultos"),
                     .tipo = Tipo::Numero,
                     .alLado = q > 0,
                     .marco = marco});
        c.push_back({.nombre = QStringLiteral("TXTCantidad") + sufijo,
                     .etiqueta = QStringLiteral("&Unidades"),
                     .tipo = Tipo::Numero,
                     .marco = marco});
    }
    c.push_back(campo("TXTDespacho", "Des&pacho", Tipo::Texto, false, "Despacho/Partida"));
    c.push_back(campo("TXTPartida", "Par&tida", Tipo::Texto, true, "Despacho/Partida"));
    // Runs after the last push_back so that the quantity fields get a mask too. The price shows
    // four decimals, every other number two.
    for (Campos::Campo &k : c)
        if (k.tipo == Tipo::Numero)
            k.mascara = k.nombre == QLatin1String("TXTPrecio") ? QStringLiteral("#########0.0000")
                                                               : QStringLiteral("#########0.00");
    return c;
}

} // namespace

// Keeps the item by reference, so the caller's object must outlive the dialog. The steps below
// depend on their order: fields are created, then filled, then the article is read from its field,
// and the bars come last so that they override what the earlier steps enabled.
FRMPedidosCarga::FRMPedidosCarga(SesionPedidos::ItemPedidoCarga &item,
                                 SesionPedidos::CabeceraItem cabecera, QWidget *padre)
    : QDialog(padre), m_item(item), m_cabecera(std::move(cabecera)), TalleT(new GrillaArreglo),
      TablaConsulta(new BrowseGrid(this)), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    const std::optional<SesionPedidos::Modo> modo = SesionPedidos::ModoDe(m_item.modo);
    setObjectName(QStringLiteral("FRMPedidosCarga"));
    setWindowTitle(modo ? modo->titulo : QString());
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_articulo.setConexionActiva(Gestion());
    QString usuario;
    // An unknown mode leaves this string empty, and barra then finds no "S" at any position, so no
    // user bar applies.
    m_bloqueos =
        modo ? RutinasDorsel::LeoOpcionesUsuario(usuario, modo->formaOpciones, PerfilUsuario)
             : QString();
    m_campos = std::make_unique<Campos::Tabla>(this, camposItem());
    const Campos::Tabla &t = *m_campos;
    TalleT->setObjectName(QStringLiteral("TalleT"));
    TalleT->AgregoColumna({.DataField = QStringLiteral("0"),
                           .Caption = QStringLiteral("Tipo"),
                           .Width = 1600,
                           .Locked = true});
    // Column 0 holds the row's label, so the sizes start at column 1. The captions are missing
    // here because they depend on the article; cargoTalles sets them.
    for (int c = 1; c < SesionPedidos::TallesItem::kColumnas; ++c)
        TalleT->AgregoColumna({.DataField = QString::number(c),
                               .Width = 800,
                               .NumberFormat = QStringLiteral("#########0.##"),
                               .Alignment = Qt::AlignRight});
    // The grid receives the address of m_talles.textos, so that array has to stay in place for as
    // long as the grid is in use.
    TalleT->Enlazo(&m_talles.textos);
    TalleT->setMinimumHeight(fontMetrics().height() * 2 * (SesionPedidos::TallesItem::kFilas + 2));
    // Rows 5 to 7 are the deposit's figures; the quantities rows warn of the stock first.
    TalleT->setControlCelda([this](int fila, int columna, QString &texto) {
        // Returning false turns the typed text down. The label column and the rows below the
        // quantities are therefore never written by the user.
        if (fila >= SesionPedidos::kCantidades || columna == 0)
            return false;
        // Only the rows up to kAFacturar ask about stock, and only outside delivery notes with the
        // stock setting not "N". The grid column is one ahead of the size index: typing in column
        // 3 checks size 2.
        if (fila <= SesionPedidos::kAFacturar && m_item.modo != QLatin1String("R") &&
            DatosGenerales.StockPedidos != QLatin1String("N") &&
            !m_talles.AvisoStock(columna - 1, RutinasGenerales::ConviertoNumero(texto), m_item.fila,
                                 windowTitle()))
            return false;
        // The frames show the sums of the rows at once.
        m_talles.textos(fila, columna) = texto;
        // Works on a copy because only the units and packages are wanted back in m_item.fila at
        // this point; anything else CopioA puts in the row is dropped with the copy.
        SesionPedidos::FilaPedido f = m_item.fila;
        m_talles.CopioA(f);
        m_item.fila.unidades = f.unidades;
        m_item.fila.bultos = f.bultos;
        muestroCantidades();
        return true;
    });
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(t.Disposicion());
    todo->addWidget(TalleT, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));

    RutinasDorsel::CargoComboTablas(*t.Control<ComboMultiColumna>(QStringLiteral("COMDeposito")),
                                    QStringLiteral("15"), 2, 15, QStringLiteral("DFAC"));
    RutinasDorsel::CargoComboTablas(
        *t.Control<ComboMultiColumna>(QStringLiteral("COMPresentacion")), QStringLiteral("01"), 2,
        15, {});
    RutinasDorsel::CargoComboTablas(*t.Control<ComboMultiColumna>(QStringLiteral("COMLista")),
                                    QStringLiteral("20"), 2, 15, {});
    // The packages stay disabled for the whole life of the dialog, as they are sums of the grid.
    // The units are opened again by LeoArticulo when the article is double-measure.
    for (int q = 0; q < SesionPedidos::kCantidades; ++q)
        for (const char *prefijo : {"TXTBultos", "TXTCantidad"})
            t.Control(QLatin1String(prefijo) + QLatin1String(kSufijos[q]))->setEnabled(false);

    // The item as handed in.
    const SesionPedidos::FilaPedido &f = m_item.fila;
    // The fields must be filled before LeoArticulo(false) below, which takes the code from
    // TXTArticulo and not from the row.
    m_campos->setValor(QStringLiteral("TXTArticulo"), f.articulo);
    m_campos->setValor(QStringLiteral("TXTDescripcion"), f.descripcion);
    m_campos->setValor(QStringLiteral("COMDeposito"), f.deposito);
    m_campos->setValor(QStringLiteral("COMPresentacion"), f.presentacion);
    m_campos->setValor(QStringLiteral("COMLista"), f.lista);
    m_campos->setValor(QStringLiteral("TXTPrecio"), f.precio);
    m_campos->setValor(QStringLiteral("TXTDescuento"), double(f.descuento));
    m_campos->setValor(QStringLiteral("TXTEntrega"), f.entrega);
    m_campos->setValor(QStringLiteral("CHKCumplido"), f.cumplido == QLatin1String("S"));
    t.Control(QStringLiteral("COMDeposito"))->setEnabled(m_item.depositoLibre);
    t.Control(QStringLiteral("TXTPrecio"))->setEnabled(m_item.precioEditable);
    t.Control(QStringLiteral("CHKCumplido"))->setVisible(m_item.modo != QLatin1String("R"));
    if (!f.articulo.isEmpty()) {
        // Reading the article first gives cargoTalles the size code it needs. The article field is
        // then closed, so the article of an existing item cannot be changed and Acepto does not
        // read it again.
        LeoArticulo(false);
        cargoTalles();
        t.Control(QStringLiteral("TXTArticulo"))->setEnabled(false);
        // With frozen prices only the reference price is looked up, for ControloItem to compare
        // against later. The item's own price and discount stay as they were handed in.
        if (m_cabecera.congelaPrecio)
            m_referencia =
                SesionPedidos::BuscoPrecio(f.articulo, f.descuento, f.lista, m_cabecera,
                                           m_item.cotizacion, DatosGenerales.DecimalPrecios)
                    .referencia;
    } else {
        t.Control(QStringLiteral("CHKCumplido"))->setEnabled(false);
        // A code the combo does not hold gives way to its first entry.
        for (const char *nombre : {"COMDeposito", "COMLista"}) {
            auto *combo = t.Control<ComboMultiColumna>(QString::fromLatin1(nombre));
            // An index below 0 means that no entry matched. Setting it from code does not emit
            // activated, so this neither searches a price nor loads sizes.
            if (combo->currentIndex() < 0 && combo->count() > 0)
                combo->setCurrentIndex(0);
        }
    }
    ClsVendedor vendedor;
    vendedor.setConexionActiva(Gestion());
    // When the seller is not found, the maximum discount keeps its initial value and the price
    // field stays as precioEditable left it. A seller can close the price but never open it.
    if (vendedor.Leer(m_cabecera.vendedor, false)) {
        m_maximoDescuento = vendedor.MAXDESC();
        if (vendedor.MODIFPREC().trimmed() == QLatin1String("N"))
            t.Control(QStringLiteral("TXTPrecio"))->setEnabled(false);
    }
    // The user's bars on the dialog's parts.
    const auto barra = [this](int posicion) {
        // Positions count from 1 while mid counts from 0, so barra(17) reads the character at
        // index 16. A position beyond the end gives an empty string and counts as not barred.
        return m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S");
    };
    // Each bar only disables. A control already closed by the item or the seller stays closed when
    // its bar is not set.
    for (const auto &[posicion, nombre] :
         {std::pair{17, "COMLista"}, std::pair{18, "TXTDescuento"}, std::pair{19, "TXTPrecio"},
          std::pair{20, "COMDeposito"}, std::pair{25, "CHKCumplido"}})
        if (barra(posicion))
            t.Control(QString::fromLatin1(nombre))->setEnabled(false);
    // The grid is locked as a whole: one of these three bars is enough, and a delivery note locks
    // it whatever the bars say.
    if (barra(21) || barra(22) || barra(23) || m_item.modo == QLatin1String("R"))
        TalleT->setSoloLectura(true);
    if (m_item.modo == QLatin1String("R"))
        for (const char *nombre : {"COMPresentacion", "COMDeposito"})
            t.Control(QString::fromLatin1(nombre))->setEnabled(false);
    CMDAceptar->setEnabled(m_item.aceptaHabilitado);
    muestroCantidades();

    t.Control(QStringLiteral("TXTArticulo"))->installEventFilter(this);
    conectoConsultas();
    // The activated signal comes only from a choice by the user, so filling the combo from code
    // does not overwrite the price.
    connect(t.Control<ComboMultiColumna>(QStringLiteral("COMLista")), &QComboBox::activated, this,
            [this] { buscoPrecio(); });
    connect(t.Control<ComboMultiColumna>(QStringLiteral("COMDeposito")), &QComboBox::activated,
            this, [this] {
                // The row has to carry the new deposit before the sizes are reloaded, because the
                // stock warning of the grid is given m_item.fila and not the combo.
                m_item.fila.deposito = m_campos->Valor(QStringLiteral("COMDeposito")).toString();
                cargoTalles();
            });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMPedidosCarga::Acepto);
    // While the article list shows, cancel closes it and clears the article for another search.
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        if (!m_consulta->CierroSiAbierta())
            reject();
    });
}

FRMPedidosCarga::~FRMPedidosCarga() = default;

// Joins the fields to their helpers: the quick list and lookup of the article, the dispatch
// lookup, the date field's helper and the calculator. It sets m_consulta, which the cancel button
// uses, so it must run before the dialog is shown.
void FRMPedidosCarga::conectoConsultas()
{
    const Campos::Tabla &t = *m_campos;
    auto *articulo = t.Control<QLineEdit>(QStringLiteral("TXTArticulo"));
    m_consulta =
        &RutinasGrilla::PreparoConsultaRapida(*this, *TablaConsulta, m_estadoConsulta, *articulo);
    AlClicDerecho(articulo, [this, articulo](Qt::KeyboardModifiers) {
        if (!articulo->isEnabled() || !Ventanas::Registrado(QStringLiteral("FRMConsultaArticulos")))
            return;
        // While the lookup is open the field is disabled, so another right click on it stops at
        // the isEnabled test above. It has to be enabled again before setFocus, as a disabled
        // widget does not take the focus.
        articulo->setEnabled(false);
        // The lookup receives its input through globals. CodigoConsulta carries the customer in
        // and the chosen article out.
        CodigoConsulta = m_cabecera.cliente;
        SubtipoConsulta = QStringLiteral("F");
        RutinasGenerales::ParametrosNumero[0] = m_item.cotizacion;
        Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaArticulos"));
        SubtipoConsulta.clear();
        articulo->setEnabled(true);
        articulo->setFocus(Qt::OtherFocusReason);
        // Takes the answer and empties the global in one step, so the code does not linger for the
        // next lookup that uses it.
        const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
        if (codigo.isEmpty())
            return;
        articulo->setText(codigo);
        // A chosen code goes through the same path as a typed one, so a disabled or
        // non-invoiceable article is refused here too and the focus stays.
        if (AlEnter(articulo) == EfectoEnter::Siguiente)
            focusNextChild();
    });
    for (const char *nombre : {"TXTDespacho", "TXTPartida"}) {
        auto *campo = t.Control<QLineEdit>(QString::fromLatin1(nombre));
        campo->installEventFilter(this);
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            // Without the dispatch lookup in this program the fields take only what is typed.
            if (!Ventanas::Registrado(QStringLiteral("FRMConsDespachos")))
                return;
            QString despacho, partida;
            // The lookup is narrowed to the article and deposit now on screen. When it returns
            // false both fields keep their text.
            if (!CargaMovimiento::ConsultoDespachos(
                    *this, *campo,
                    m_campos->Valor(QStringLiteral("TXTArticulo")).toString().trimmed(),
                    m_campos->Valor(QStringLiteral("COMDeposito")).toString().trimmed(),
                    QStringLiteral("S"), despacho, partida))
                return;
            m_campos->setValor(QStringLiteral("TXTDespacho"), despacho);
            m_campos->setValor(QStringLiteral("TXTPartida"), partida);
            focusNextChild();
        });
    }
    RutinasGenerales::PreparoFecha(*this, *t.Control<EditFecha>(QStringLiteral("TXTEntrega")),
                                   CMDCancelar, Dialogos::Icono::Informacion);
    QList<QWidget *> calculadora{t.Control(QStringLiteral("TXTPrecio")),
                                 t.Control(QStringLiteral("TXTDescuento"))};
    // Only units get the calculator; the packages fields are never enabled in this dialog.
    for (const char *sufijo : kSufijos)
        calculadora << t.Control(QStringLiteral("TXTCantidad") + QLatin1String(sufijo));
    RutinasGenerales::CalculadoraConClicDerecho(calculadora);
}

// Decides where Enter leads: the list and the sizes grid handle it themselves, the article holds
// the focus until a valid code is read, and any other control passes it on.
EfectoEnter FRMPedidosCarga::AlEnter(QWidget *control)
{
    if (control == TablaConsulta->Vista() || control == TalleT->Vista())
        return EfectoEnter::DelControl;
    auto *articulo = m_campos->Control<QLineEdit>(QStringLiteral("TXTArticulo"));
    if (control != articulo)
        return EfectoEnter::Siguiente;
    // The lower left corner of the field in the dialog's own coordinates, so that the list opens
    // right under it.
    const QPoint abajo = articulo->mapTo(this, QPoint(0, articulo->height()));
    if (RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('A'), *articulo,
                                           QStringLiteral("PD"), abajo.x(), abajo.y()))
        return EfectoEnter::Queda;
    return LeoArticulo(true) ? EfectoEnter::Siguiente : EfectoEnter::Queda;
}

// Loads the sizes of the article and deposit on screen and reshapes the grid to them. It takes the
// size code from m_articulo, so the article must have been read before.
void FRMPedidosCarga::cargoTalles()
{
    const SesionPedidos::FilaPedido f = tomoFila();
    const bool cargado =
        m_talles.Cargo(f.articulo, m_articulo.CODTALLE().trimmed(), f.deposito, m_item.fila);
    for (int t = 0; t < SesionPedidos::kTallesPedido; ++t) {
        // Size t sits in column t + 1. A size without a caption does not exist in this article's
        // curve, so its column is hidden and locked; with captions for sizes 0 to 3 only columns 1
        // to 4 show.
        ColumnaGrilla c = TalleT->Columna(t + 1);
        c.Caption = m_talles.rotulos[std::size_t(t)];
        c.Visible = !c.Caption.isEmpty();
        c.Locked = c.Caption.isEmpty();
        TalleT->setColumna(t + 1, c);
    }
    TalleT->setEnabled(cargado);
    TalleT->Refresco();
}

// Shows the sums held in m_item.fila, not those in the controls, so callers update the row first.
// It also replaces units typed by hand in a double-measure article.
void FRMPedidosCarga::muestroCantidades()
{
    const SesionPedidos::FilaPedido &f = m_item.fila;
    for (int q = 0; q < SesionPedidos::kCantidades; ++q) {
        m_campos->setValor(QLatin1String("TXTBultos") + QLatin1String(kSufijos[q]),
                           f.bultos[std::size_t(q)]);
        m_campos->setValor(QLatin1String("TXTCantidad") + QLatin1String(kSufijos[q]),
                           f.unidades[std::size_t(q)]);
    }
}

// Replaces the price and discount on screen with those of the list, including values typed before.
// The discount passed in is the article's, not the one in the field, and a header in currency "E"
// rounds with its own number of decimals.
void FRMPedidosCarga::buscoPrecio()
{
    const SesionPedidos::FilaPedido f = tomoFila();
    const SesionPedidos::PrecioDeLista p = SesionPedidos::BuscoPrecio(
        f.articulo, m_articulo.DESCUENTO(), f.lista, m_cabecera, m_item.cotizacion,
        m_cabecera.moneda == QLatin1String("E") ? DatosGenerales.DecimalPreciosME
                                                : DatosGenerales.DecimalPrecios);
    m_campos->setValor(QStringLiteral("TXTPrecio"), p.precio);
    m_campos->setValor(QStringLiteral("TXTDescuento"), double(p.descuento));
    m_referencia = p.referencia;
}

// Reads the typed code into m_articulo and sets up the fields for it. It returns false for an
// empty, unknown, disabled or non-invoiceable article, and then leaves before any field is enabled
// or reset. With nuevo the item starts afresh from the article's data; without it the quantities
// and prices are kept.
bool FRMPedidosCarga::LeoArticulo(bool nuevo)
{
    QString codigo = m_campos->Valor(QStringLiteral("TXTArticulo")).toString().trimmed();
    if (codigo.isEmpty() || !RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true))
        return false;
    m_campos->setValor(QStringLiteral("TXTArticulo"), codigo);
    if (m_articulo.FECINHAB().isValid()) {
        Dialogos::MsgBox(QStringLiteral("Articulo Inhabilitado"), Dialogos::Icono::Informacion,
                         windowTitle());
        return false;
    }
    if (m_articulo.FACTURABLE().trimmed() != QLatin1String("S")) {
        Dialogos::MsgBox(QStringLiteral("Articulo No Facturable"), Dialogos::Icono::Informacion,
                         windowTitle());
        return false;
    }
    const bool cambiaDescripcion = m_articulo.MODIFDESCR().trimmed() == QLatin1String("S");
    m_campos->Control(QStringLiteral("TXTDescripcion"))->setEnabled(cambiaDescripcion);
    const bool despacho = m_articulo.DESPACHO().trimmed() == QLatin1String("S");
    const bool partida = m_articulo.PARTIDA().trimmed() == QLatin1String("S");
    // Outside orders these two fields keep the state they already had.
    if (m_item.modo == QLatin1String("P")) {
        m_campos->Control(QStringLiteral("TXTDespacho"))->setEnabled(despacho);
        m_campos->Control(QStringLiteral("TXTPartida"))->setEnabled(partida);
    }
    // A double-measure article takes its units typed apart from its packages; a delivery
    // note's quantities are the invoice's.
    const bool dobleMedida = dobleMedidaEditable();
    // The article decides the decimals of its packages and units separately, so each pair of
    // controls is adjusted whenever an article is read.
    for (int q = 0; q < SesionPedidos::kCantidades; ++q) {
        const QString sufijo = QLatin1String(kSufijos[q]);
        auto *bultos = m_campos->Control<EditNumero>(QStringLiteral("TXTBultos") + sufijo);
        auto *unidades = m_campos->Control<EditNumero>(QStringLiteral("TXTCantidad") + sufijo);
        RutinasDorsel::FijoDecimalesControl(*bultos, qint16(m_articulo.DECBULTOS()),
                                            QStringLiteral("B"));
        RutinasDorsel::FijoDecimalesControl(*unidades, qint16(m_articulo.DECUNIDADES()),
                                            QStringLiteral("U"));
        unidades->setEnabled(dobleMedida);
    }
    if (nuevo) {
        m_campos->setValor(QStringLiteral("TXTDescripcion"), m_articulo.DESCRIP().trimmed());
        m_campos->setValor(QStringLiteral("COMPresentacion"), m_articulo.PRESVENTA().trimmed());
        m_campos->setValor(QStringLiteral("TXTDespacho"), QString());
        m_campos->setValor(QStringLiteral("TXTPartida"), QString());
        SesionPedidos::FilaPedido &f = m_item.fila;
        // The row is emptied before cargoTalles runs at the end, because that call hands
        // m_item.fila to the size loader and the previous article's quantities would come along.
        f.articulo = codigo;
        f.unidades = {};
        f.bultos = {};
        for (int q : {SesionPedidos::kPedida, SesionPedidos::kAFacturar, SesionPedidos::kFacturada})
            f.talles[std::size_t(q)] = {};
        muestroCantidades();
        // A description written by the user survives a new reading only if the article allows
        // changing it and the text is not empty; otherwise the article's own is put back.
        buscoPrecio();
    } else if (m_campos->Valor(QStringLiteral("TXTDescripcion")).toString().trimmed().isEmpty() ||
               !cambiaDescripcion) {
        m_campos->setValor(QStringLiteral("TXTDescripcion"), m_articulo.DESCRIP().trimmed());
    }
    // The sizes typed stay while the article is only read again.
    if (nuevo)
        cargoTalles();
    return true;
}

bool FRMPedidosCarga::dobleMedidaEditable() const
{
    return m_item.modo != QLatin1String("R") &&
           m_articulo.DOBLEMED().trimmed() == QLatin1String("S");
}

// Replaces the units summed from the sizes with the typed ones, for double-measure articles only.
// It must therefore run after CopioA, whose sums would otherwise overwrite them.
void FRMPedidosCarga::unidadesEscritas(SesionPedidos::FilaPedido &f) const
{
    if (dobleMedidaEditable())
        for (int q = 0; q < SesionPedidos::kCantidades; ++q)
            f.unidades[std::size_t(q)] =
                m_campos->Valor(QLatin1String("TXTCantidad") + QLatin1String(kSufijos[q]))
                    .toDouble();
}

// Starts from a copy of m_item.fila and lays the fields over it. Quantities and sizes, which have
// no place in the list below, come from the row as the grid last left it, and m_item itself is not
// touched.
SesionPedidos::FilaPedido FRMPedidosCarga::tomoFila() const
{
    SesionPedidos::FilaPedido f = m_item.fila;
    const Campos::Tabla &t = *m_campos;
    const auto texto = [&](const char *n) {
        return t.Valor(QString::fromLatin1(n)).toString().trimmed();
    };
    f.articulo = texto("TXTArticulo");
    f.descripcion = texto("TXTDescripcion");
    f.deposito = texto("COMDeposito");
    f.presentacion = texto("COMPresentacion");
    f.lista = texto("COMLista");
    f.precio = t.Valor(QStringLiteral("TXTPrecio")).toDouble();
    f.descuento = float(t.Valor(QStringLiteral("TXTDescuento")).toDouble());
    f.entrega = t.Valor(QStringLiteral("TXTEntrega")).toDate();
    f.cumplido =
        t.Valor(QStringLiteral("CHKCumplido")).toBool() ? QStringLiteral("S") : QStringLiteral("N");
    f.despacho = texto("TXTDespacho");
    f.partida = texto("TXTPartida");
    return f;
}

void FRMPedidosCarga::Acepto()
{
    const auto foco = [this](const QString &nombre) {
        if (QWidget *w = m_campos->Control(nombre))
            w->setFocus();
    };
    // The field is enabled only for a new item. Reading again makes sure that the checks below
    // judge the article now typed, even if the user never pressed Enter on it.
    if (m_campos->Control(QStringLiteral("TXTArticulo"))->isEnabled() && !LeoArticulo(false)) {
        foco(QStringLiteral("TXTArticulo"));
        return;
    }
    SesionPedidos::FilaPedido f = tomoFila();
    m_talles.CopioA(f);
    unidadesEscritas(f);
    // These three codes are required even of a fulfilled item, which skips the checks that follow.
    // The first empty one takes the focus.
    for (const auto &[valor, nombre] :
         {std::pair{f.deposito, "COMDeposito"}, std::pair{f.presentacion, "COMPresentacion"},
          std::pair{f.lista, "COMLista"}})
        if (valor.isEmpty()) {
            foco(QString::fromLatin1(nombre));
            return;
        }
    if (f.cumplido != QLatin1String("S")) {
        SesionPedidos::ReglasItem reglas;
        reglas.maximoDescuento = m_maximoDescuento;
        reglas.precioReferencia = m_referencia;
        reglas.dobleMedida = m_articulo.DOBLEMED().trimmed() == QLatin1String("S");
        reglas.contraPedidos = DatosGenerales.FacSoloPedidos == QLatin1String("S");
        // The check answers with the name of the field to mend, or with nothing when the item
        // passes.
        if (const std::optional<QString> campo =
                SesionPedidos::ControloItem(f, m_cabecera, reglas, windowTitle())) {
            foco(*campo);
            return;
        }
        const bool porFacturar = DatosGenerales.VariosFact == QLatin1String("S");
        // The same quantity feeds the stock check and the dispatch check, so both weigh the item
        // alike.
        const double cantidad = SesionPedidos::CantidadControl(f, porFacturar, m_item);
        // Stock is checked only when the mode, the setting and the item's stock direction all call
        // for it. A refusal leaves the dialog open with the focus where it was.
        if (m_item.modo != QLatin1String("R") &&
            DatosGenerales.StockPedidos != QLatin1String("N") &&
            m_item.direccionStock == QLatin1String("S") &&
            !RutinasDorsel::ControloStockDisponible(QStringLiteral("P"), m_articulo, f.deposito, {},
                                                    {}, -1, cantidad, DatosGenerales.VariosPPP,
                                                    DatosGenerales.StockPedidos,
                                                    QStringLiteral("N"), QStringLiteral("N")))
            return;
        if (m_item.modo == QLatin1String("P") &&
            !SesionPedidos::ControloDespachoPartida(
                f, m_articulo.DESPACHO().trimmed() == QLatin1String("S"),
                m_articulo.PARTIDA().trimmed() == QLatin1String("S"), cantidad, windowTitle())) {
            foco(QStringLiteral("TXTPartida"));
            return;
        }
    }
    // Reached only after every check has passed, so the complete row is handed over in one step
    // just before the dialog closes as accepted.
    m_item.fila = f;
    accept();
}

// Fills the dispatch and batch fields with a suggestion for the item as it now stands on screen.
// What the fields hold is passed in, and the same two variables bring the answer back.
void FRMPedidosCarga::SugieroDespachoPartida()
{
    SesionPedidos::FilaPedido f = tomoFila();
    unidadesEscritas(f);
    QString despacho = f.despacho;
    QString partida = f.partida;
    // An order's exit: the quantity the stock check weighs, in the item's deposit.
    RutinasDorsel::SugieroDespachoPartida(
        f.articulo.trimmed(), despacho, partida, f.deposito,
        SesionPedidos::CantidadControl(f, DatosGenerales.VariosFact == QLatin1String("S"), m_item),
        QStringLiteral("S"), {});
    m_campos->setValor(QStringLiteral("TXTDespacho"), despacho);
    m_campos->setValor(QStringLiteral("TXTPartida"), partida);
}

bool FRMPedidosCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick &&
        (objeto == m_campos->Control(QStringLiteral("TXTDespacho")) ||
         objeto == m_campos->Control(QStringLiteral("TXTPartida")))) {
        // A double click on a disabled field suggests nothing but is still consumed, and on an
        // enabled one the editor does not select the word under the pointer.
        if (static_cast<QWidget *>(objeto)->isEnabled())
            SugieroDespachoPartida();
        return true;
    }
    if (objeto == m_campos->Control(QStringLiteral("TXTArticulo")) &&
        evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter is consumed even when the focus stays. Passed on, it would reach QDialog,
            // which may press its default button and so accept an item whose article was just
            // refused.
            if (AlEnter(static_cast<QWidget *>(objeto)) == EfectoEnter::Siguiente)
                focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
