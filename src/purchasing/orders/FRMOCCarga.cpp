/*
 * Edits one purchase order item in a dialog: article, presentation, deposit, price, dates and
 * quantities, by size where the company keeps sizes. The caller's item is held by reference, but
 * the work is done on the copy m_fila; muestro puts that row on screen and tomo reads it back.
 * Reading an article refreshes the units per package, the tax rates and the size grid, which the
 * conversions and checks then use. The caller's row is replaced in Acepto, after the checks pass,
 * and CodigoConsulta tells the caller whether the dialog was accepted or cancelled.
 */
#include "FRMOCCarga.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ModificacionesMenus.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "SesionOrdenesCompra.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace OrdenesCompra;

namespace {

// "&Bultos" and "&Unidades" each appear twice; the frames "Pedido" and "Recibido" tell the ordered
// pair from the received one. Names ending in 1 and 2 follow the same split for the packages.
std::vector<Campos::Campo> camposItem()
{
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, bool alLado = false,
                          const char *marco = "", const char *mascara = "") {
        // Captions and frames can carry accents and are read as UTF-8; names and masks are plain
        // ASCII.
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .mascara = QString::fromLatin1(mascara),
                             .alLado = alLado,
                             .marco = QString::fromUtf8(marco)};
    };
    // The installation's NPI of the item; no other installation shows it.
    Campos::Campo npi = campo("TXTLargo", "&NPI", Tipo::Texto);
    npi.largo = 15;
    // The description as wide as the discount and the reception date below it.
    Campos::Campo descripcion = campo("TXTDescripcion", "", Tipo::Texto, true);
    descripcion.celdas = 3;
    return {campo("TXTArticulo", "A&rtículo", Tipo::Texto),
            descripcion,
            campo("COMPresentacion", "&Prs.", Tipo::Combo),
            campo("COMDeposito", "&Entrada", Tipo::Combo, true),
            campo("TXTPrecio", "Pr&ecio", Tipo::Numero, false, "", "#########0.0000"),
            campo("TXTDescuento", "&Descuento", Tipo::Numero, true, "", "##0.00"),
            campo("TXTRecepcion", "&Recepción", Tipo::Fecha, true),
            campo("TXTBultos1", "&Bultos", Tipo::Numero, false, "Pedido", "#########0.00"),
            campo("TXTCantidad", "&Unidades", Tipo::Numero, true, "Pedido", "#########0.00"),
            campo("TXTBultos2", "&Bultos", Tipo::Numero, false, "Recibido", "#########0.00"),
            campo("TXTRecibida", "&Unidades", Tipo::Numero, true, "Recibido", "#########0.00"),
            campo("CHKCumplido", "&Item Cumplido", Tipo::Casilla),
            npi};
}

// The key of the size grid's stored layout. It is used both to load the layout and to connect the
// grid, so the two have to stay the same text.
const QString kConfiguracionTalles = QStringLiteral("Ordenes de Compra Items Items Talles");

// The same test hides TXTLargo in the constructor and lets tomo read it, so the hidden field does
// not overwrite the row's npi.
bool zapu()
{
    return DatosGenerales.NMOD == QLatin1String("ZAPU");
}

} // namespace

// The caller's item is kept by reference and has to outlive the dialog, while m_fila starts as a
// copy of its row. The size table is first built from an empty article, so that the grid has a
// table to be set up with before any article is read.
FRMOCCarga::FRMOCCarga(ItemOC &item, QWidget *padre)
    : QDialog(padre), m_item(item), m_fila(item.fila), TalleT(new GrillaArreglo),
      m_talles(CargoTalles(ClsArticulo(), {}, item.fila)),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMOCCarga"));
    setWindowTitle(kTitulo);
    m_articulo.setConexionActiva(Gestion());
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_campos = std::make_unique<Campos::Tabla>(this, camposItem());
    const Campos::Tabla &t = *m_campos;
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(t.Disposicion());
    todo->addWidget(TalleT);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    TalleT->setObjectName(QStringLiteral("TalleT"));
    GrillasItem::ArmoTalles(*TalleT, m_talles.grilla, kTallesOrden);
    const bool talles = Gestion().Talle;
    if (talles) {
        // The quantities are the sizes' sums.
        for (const char *marco : {"Pedido", "Recibido"})
            t.Marco(QString::fromLatin1(marco))->setEnabled(false);
        // Two text heights for each row of the table and for two more: with a text height of 16
        // and 2 rows, 16 * 2 * (2 + 2) gives 128 pixels.
        TalleT->setMinimumHeight(fontMetrics().height() * 2 * (m_talles.grilla.Filas() + 2));
        ConfiguracionGrilla::CargoConfiguracionGrilla(*TalleT, kConfiguracionTalles);
        // A value entered in a size cell comes back through tomoTalle, which is how the quantities
        // change while their frames are closed.
        GrillasItem::ConectoTalles(
            *this, *TalleT, kConfiguracionTalles, kFilasTalles,
            [this](int fila, int talle, double valor) { return tomoTalle(fila, talle, valor); });
    } else {
        TalleT->setEnabled(false);
        TalleT->hide();
    }
    if (!zapu())
        m_campos->Oculto(QStringLiteral("TXTLargo"));
    RutinasDorsel::CargoComboTablas(
        *t.Control<ComboMultiColumna>(QStringLiteral("COMPresentacion")), QStringLiteral("01"), 2,
        15, {});
    RutinasDorsel::CargoComboTablas(*t.Control<ComboMultiColumna>(QStringLiteral("COMDeposito")),
                                    QStringLiteral("15"), 2, 15, QStringLiteral("DREC"));
    RutinasDorsel::QuitoItemsRestringidos(
        *t.Control<ComboMultiColumna>(QStringLiteral("COMDeposito")), QStringLiteral("D"), 2);
    QString usuario;
    const BloqueosItem b =
        BloqueosDe(RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("OC"), PerfilUsuario));
    // The user's bars hold in every mode: a barred price is set neither on a new item nor on a
    // change.
    for (const auto &[nombre, barrado] :
         {std::pair{"TXTDescuento", b.descuento}, std::pair{"TXTPrecio", b.precio},
          std::pair{"COMDeposito", b.deposito || m_item.cambiaDeposito != QLatin1String("S")},
          std::pair{"TXTBultos1", b.pedido}, std::pair{"TXTCantidad", b.pedido},
          std::pair{"TXTBultos2", b.recibido}, std::pair{"TXTRecibida", b.recibido},
          std::pair{"CHKCumplido", b.cumplido || m_item.modo == QLatin1String("N")}})
        if (barrado)
            t.Control(QString::fromLatin1(nombre))->setEnabled(false);
    // The grid holds the ordered and the received quantities together, so a bar on either one
    // closes the whole grid.
    m_tallesBarrados = b.pedido || b.recibido;
    // Has to come before the reads below: leoPresentacion takes the presentation from its combo
    // and cargoTalles the deposit, so both need the row's values on screen.
    muestro();
    // Decided by the article code in the row and not by the mode. An item that already has an
    // article keeps it: the field is locked, and the rest can be changed.
    const bool existente = !m_fila.articulo.isEmpty();
    if (existente) {
        m_articulo.Leer(m_fila.articulo, false);
        t.Control(QStringLiteral("TXTArticulo"))->setEnabled(false);
        leoPresentacion();
        leoImpuestos();
    }
    cargoTalles();
    // Connected after the row is shown and its sizes loaded, so the values put in by muestro above
    // do not set these off.
    connect(t.Control<ComboMultiColumna>(QStringLiteral("COMDeposito")),
            &QComboBox::currentIndexChanged, this, &FRMOCCarga::cargoTalles);
    connect(t.Control<ComboMultiColumna>(QStringLiteral("COMPresentacion")),
            &QComboBox::currentIndexChanged, this, [this] { leoPresentacion(); });
    // The description opens just for an article whose master allows it. A new item has no article
    // yet, so it stays closed until LeoArticulo finds one.
    t.Control(QStringLiteral("TXTDescripcion"))
        ->setEnabled(existente && m_articulo.MODIFDESCR() == QLatin1String("S"));
    // Units are typed for an article of double measure; for the others they follow from the
    // packages.
    const bool doble = existente && m_articulo.DOBLEMED() == QLatin1String("S");
    t.Control(QStringLiteral("TXTCantidad"))->setEnabled(doble && !b.pedido);
    t.Control(QStringLiteral("TXTRecibida"))->setEnabled(doble && !b.recibido);
    CMDAceptar->setEnabled(m_item.aceptaHabilitado);
    // These three need eventFilter: the package fields to convert when left, the price to catch
    // its key.
    for (const char *nombre : {"TXTBultos1", "TXTBultos2", "TXTPrecio"})
        t.Control(QString::fromLatin1(nombre))->installEventFilter(this);
    // Creates TablaConsulta and m_consultaRapida, which AlEnter and reject use without a null
    // check, so it has to run before the dialog handles any key.
    conectoConsultas();
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMOCCarga::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMOCCarga::reject);
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PreparoFecha(*this, *t.Control<EditFecha>(QStringLiteral("TXTRecepcion")),
                                   CMDCancelar, Dialogos::Icono::Exclamacion, {},
                                   RutinasGenerales::AlInvalidar::SeQueda,
                                   {.texto = QStringLiteral("Fecha Inválida")});
    RutinasGenerales::CalculadoraConClicDerecho(
        {t.Control(QStringLiteral("TXTCantidad")), t.Control(QStringLiteral("TXTRecibida")),
         t.Control(QStringLiteral("TXTPrecio")), t.Control(QStringLiteral("TXTDescuento"))});
    // After the preparation, which formats the fields anew: packages and units with the
    // company's decimals, the price with those of the order's currency.
    const auto decimales = [&t](const char *nombre, int digitos) {
        t.Control<EditNumero>(QString::fromLatin1(nombre))->setFmtDecDigits(digitos);
    };
    decimales("TXTPrecio", m_item.moneda == QLatin1String("E") ? DatosGenerales.DecimalPreciosME
                                                               : DatosGenerales.DecimalPrecios);
    for (const char *bultos : {"TXTBultos1", "TXTBultos2"})
        decimales(bultos, DatosGenerales.DecimalBultos);
    for (const char *unidades : {"TXTCantidad", "TXTRecibida"})
        decimales(unidades, DatosGenerales.DecimalCantidades);
}

FRMOCCarga::~FRMOCCarga() = default;

// Gives the article field its two ways of searching: the quick lookup in a grid inside this
// dialog, and the general lookup on a right click.
void FRMOCCarga::conectoConsultas()
{
    auto *articulo = m_campos->Control<QLineEdit>(QStringLiteral("TXTArticulo"));
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("A"), *articulo);
    TablaConsulta = new BrowseGrid(this);
    m_consultaRapida =
        &RutinasGrilla::PreparoConsultaRapida(*this, *TablaConsulta, m_estadoConsulta, *articulo);
    // The article lookup takes neither a customer nor a rate from a purchase order; the code it
    // answers is taken as if typed.
    AlClicDerecho(articulo, [this, articulo](Qt::KeyboardModifiers) {
        if (!articulo->isEnabled())
            return;
        // Both are shared with other lookups, so they are reset before each use; otherwise a value
        // set elsewhere would still apply here.
        SubtipoConsulta.clear();
        RutinasGenerales::ParametrosNumero[0] = 0;
        // A lookup closed without an answer stops at the first test. With an answer the code goes
        // through the same path as Enter, and the focus moves on just when that path accepts it.
        if (RutinasPemrin::ConsultoGeneral(*articulo, {}, QStringLiteral("FRMConsultaArticulos")) &&
            AlEnter(articulo) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
    });
}

// Tells what Enter does: Siguiente goes on to the next control, Queda keeps the focus, and
// DelControl leaves the key to the control itself. The grids are tested first, together with their
// child widgets, because a cell editor inside a grid is the control that has the focus.
EfectoEnter FRMOCCarga::AlEnter(QWidget *control)
{
    const Campos::Tabla &t = *m_campos;
    if (control == TablaConsulta || TablaConsulta->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (control == TalleT || TalleT->isAncestorOf(control)) {
        // A cell being edited takes Enter; otherwise on to the next size shown, or out.
        return GrillasItem::EnterEnTalles(*TalleT).has_value() ? EfectoEnter::Queda
                                                               : EfectoEnter::DelControl;
    }
    auto *articulo = t.Control<QLineEdit>(QStringLiteral("TXTArticulo"));
    if (control == articulo) {
        // The lower left corner of the article field in the dialog's coordinates, where the search
        // by description is to appear.
        const QPoint abajo = articulo->mapTo(this, QPoint(0, articulo->height()));
        // When the search takes the Enter, the text is not yet a code to be read, so the focus
        // stays.
        if (RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('A'), *articulo,
                                               QStringLiteral("OC"), abajo.x(), abajo.y()))
            return EfectoEnter::Queda;
        // On only with a presentation on file: the one the article buys in must be mended.
        return LeoArticulo() && leoPresentacion() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    // Enter takes the packages to units unrounded, for the article of double measure to keep
    // the exact figure.
    if (control == t.Control(QStringLiteral("TXTBultos1")))
        bultosAUnidades("TXTBultos1", "TXTCantidad", false);
    else if (control == t.Control(QStringLiteral("TXTBultos2")))
        bultosAUnidades("TXTBultos2", "TXTRecibida", false);
    return EfectoEnter::Siguiente;
}

// Escape and the cancel button both come here. With the quick lookup open the first call just
// closes it, and the dialog stays; the next one cancels. The caller's row is untouched on this
// path.
void FRMOCCarga::reject()
{
    if (m_consultaRapida->CierroSiAbierta())
        return;
    CodigoConsulta = QStringLiteral("Cancelar");
    QDialog::reject();
}

// The names must match those in camposItem, and tomo has to read back each field shown here. The
// flag for a fulfilled item is kept as "S" and shown as a tick.
void FRMOCCarga::muestro()
{
    const FilaOrden &f = m_fila;
    Campos::Tabla &t = *m_campos;
    for (const auto &[nombre, valor] :
         {std::pair{"TXTArticulo", QVariant(f.articulo)},
          std::pair{"TXTDescripcion", QVariant(f.descripcion)},
          std::pair{"COMPresentacion", QVariant(f.presentacion)},
          std::pair{"COMDeposito", QVariant(f.deposito)},
          std::pair{"TXTPrecio", QVariant(f.precio)},
          std::pair{"TXTDescuento", QVariant(double(f.descuento))},
          std::pair{"TXTRecepcion", QVariant(f.recepcion)},
          std::pair{"TXTBultos1", QVariant(f.bultosPedidos)},
          std::pair{"TXTCantidad", QVariant(f.pedido)},
          std::pair{"TXTBultos2", QVariant(f.bultosRecibidos)},
          std::pair{"TXTRecibida", QVariant(f.recibido)},
          std::pair{"CHKCumplido", QVariant(f.cumplido == QLatin1String("S"))},
          std::pair{"TXTLargo", QVariant(f.npi)}})
        t.setValor(QString::fromLatin1(nombre), valor);
    // A new item takes the deposit handed over, else the combo's first.
    if (m_item.modo == QLatin1String("N"))
        RutinasGenerales::AsignoCombo(*t.Control<ComboMultiColumna>(QStringLiteral("COMDeposito")),
                                      f.deposito);
}

FilaOrden FRMOCCarga::tomo() const
{
    const Campos::Tabla &t = *m_campos;
    const auto txt = [&](const char *n) {
        return t.Valor(QString::fromLatin1(n)).toString().trimmed();
    };
    const auto num = [&](const char *n) { return t.Valor(QString::fromLatin1(n)).toDouble(); };
    // Starts from the working row, so members that have no field on screen keep their values.
    FilaOrden f = m_fila;
    f.articulo = txt("TXTArticulo");
    f.descripcion = txt("TXTDescripcion");
    f.presentacion = txt("COMPresentacion");
    f.deposito = txt("COMDeposito");
    f.precio = num("TXTPrecio");
    f.descuento = float(num("TXTDescuento"));
    f.recepcion = t.Valor(QStringLiteral("TXTRecepcion")).toDate();
    f.bultosPedidos = num("TXTBultos1");
    f.pedido = num("TXTCantidad");
    f.bultosRecibidos = num("TXTBultos2");
    f.recibido = num("TXTRecibida");
    f.cumplido =
        t.Valor(QStringLiteral("CHKCumplido")).toBool() ? QStringLiteral("S") : QStringLiteral("N");
    if (zapu())
        f.npi = txt("TXTLargo");
    return f;
}

// Leaves in m_porBulto the units per package of the presentation shown, and answers whether that
// presentation is on file. Callers that just need the figure ignore the answer.
bool FRMOCCarga::leoPresentacion()
{
    QString nombre;
    QString funcion;
    RutinasSarvel::LeoPresentacion(m_campos->Valor(QStringLiteral("COMPresentacion")).toString(),
                                   nombre, m_porBulto, false, funcion);
    // Encontrado is shared by the lookups, so it is copied at once, before another read can change
    // it.
    const bool existe = Encontrado;
    // A zero would turn any number of packages into zero units. With 1, 5 packages give 5 units.
    if (m_porBulto == 0)
        m_porBulto = 1;
    return existe;
}

void FRMOCCarga::leoImpuestos()
{
    // Cleared first, so that no letter or rate of the article read before remains if the row is
    // not found.
    m_letras = {};
    m_tasas = {};
    QString caracter18;
    QString funcion;
    // The key is the letter "A" followed by the article's trimmed tax code: "01" would be looked
    // up as "A01".
    RutinasSarvel::LeoImpuesto(QStringLiteral("A") + m_articulo.IMPUESTOS().trimmed(), caracter18,
                               m_letras, m_tasas, false, funcion);
}

// Checks the typed code against the articles and brings the rest of the dialog in line with it. It
// runs on Enter and again from Acepto, so an article typed and accepted directly is read as well.
// False leaves the focus on the code and the row as it was.
bool FRMOCCarga::LeoArticulo()
{
    QString codigo = m_campos->Valor(QStringLiteral("TXTArticulo")).toString().trimmed();
    QWidget *campo = m_campos->Control(QStringLiteral("TXTArticulo"));
    if (!RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true)) {
        campo->setFocus();
        return false;
    }
    // Just a changed article resets the row; reading the same one again keeps the price and the
    // other values typed since.
    if (codigo != m_fila.articulo) {
        // The order matters: tomo saves what is on screen, the reset then puts the article's
        // values over it, and muestro shows the result. The presentation and the sizes come last
        // because they read from the fields just filled.
        m_fila = tomo();
        ReseteoDesdeArticulo(m_fila, m_articulo, m_item.moneda);
        muestro();
        leoPresentacion();
        cargoTalles();
    }
    leoImpuestos();
    const bool doble = m_articulo.DOBLEMED() == QLatin1String("S");
    m_campos->Control(QStringLiteral("TXTDescripcion"))
        ->setEnabled(m_articulo.MODIFDESCR() == QLatin1String("S"));
    m_campos->Control(QStringLiteral("TXTCantidad"))->setEnabled(doble);
    m_campos->Control(QStringLiteral("TXTRecibida"))->setEnabled(doble);
    return true;
}

// Multiplies packages by m_porBulto, so leoPresentacion has to have run for the presentation
// shown. Unrounded, 1.33 packages of 12 give 15.96 units; with `redondeo` the figure is the one
// UnidadesDeBultos gives.
void FRMOCCarga::bultosAUnidades(const char *bultos, const char *unidades, bool redondeo)
{
    const double cantidad = m_campos->Valor(QString::fromLatin1(bultos)).toDouble();
    m_campos->setValor(QString::fromLatin1(unidades),
                       redondeo ? UnidadesDeBultos(cantidad, m_porBulto) : cantidad * m_porBulto);
}

// Rebuilds the size table for the current article and the deposit shown; it runs at opening, on a
// new article and on each change of deposit. Without sizes in the company it does nothing.
void FRMOCCarga::cargoTalles()
{
    if (!Gestion().Talle)
        return;
    const ClsArticulo ninguno;
    // While the row has no article, an empty one is passed instead of m_articulo, whatever that
    // was last used to read.
    m_talles =
        CargoTalles(m_fila.articulo.isEmpty() ? ninguno : m_articulo,
                    m_campos->Valor(QStringLiteral("COMDeposito")).toString().trimmed(), m_fila);
    // The table has just been replaced, so the grid is linked to it again before its sizes are
    // shown.
    TalleT->Enlazo(&m_talles.grilla);
    // Open for an article that has sizes, and not when the user is barred from either quantity.
    TalleT->setEnabled(!m_talles.rotulos.isEmpty() && !m_tallesBarrados);
    GrillasItem::MuestroTalles(*TalleT, kTallesOrden, m_talles.rotulos);
}

// Takes the value of one size: row 0 is the ordered quantity, the other row the received one. It
// answers true in every case, so no value is refused here.
bool FRMOCCarga::tomoTalle(int fila, int talle, double valor)
{
    // Sizes start at column 1 of the table, so size 0 is written in column 1 and size 3 in column
    // 4.
    m_talles.grilla(fila, talle + 1) = RutinasGenerales::TextoNumero(valor);
    // Reads the table, so the cell has to be written first. It brings the row's totals up to date,
    // for instance 3, 4 and 5 ordered give 12 units, and the lines below copy them to the closed
    // fields.
    TomoTalles(m_talles, fila, m_fila);
    const bool pedido = fila == 0;
    m_campos->setValor(pedido ? QStringLiteral("TXTCantidad") : QStringLiteral("TXTRecibida"),
                       pedido ? m_fila.pedido : m_fila.recibido);
    m_campos->setValor(pedido ? QStringLiteral("TXTBultos1") : QStringLiteral("TXTBultos2"),
                       pedido ? m_fila.bultosPedidos : m_fila.bultosRecibidos);
    return true;
}

// Takes the typed price as one with taxes and puts in its place the price without them, then moves
// on to the next control. The rates are those last read by leoImpuestos, so they belong to the
// article read last.
void FRMOCCarga::precioSinImpuestos()
{
    auto *precio = m_campos->Control<EditNumero>(QStringLiteral("TXTPrecio"));
    precio->setValor(PrecioSinImpuestos(precio->Valor(), m_articulo, m_tasas, m_item.moneda));
    RutinasGenerales::PasoSiguienteControl(this);
}

// Checks the item and closes the dialog with it. Each early return leaves the dialog open and the
// caller's row unchanged.
void FRMOCCarga::Acepto()
{
    // Also stops a second call that arrives after the dialog has been disabled below.
    if (!isEnabled() || !CMDAceptar->isEnabled())
        return;
    if (!LeoArticulo())
        return;
    // Brings m_porBulto up to date for ControloItem; it follows LeoArticulo, which may have put
    // another presentation on screen.
    leoPresentacion();
    FilaOrden f = tomo();
    // The answer is the name of the field to correct, and no answer means that the item passes.
    if (const std::optional<QString> foco =
            ControloItem(f, m_articulo, m_porBulto, Gestion().Talle, windowTitle())) {
        if (QWidget *w = m_campos->Control(*foco))
            w->setFocus();
        return;
    }
    // Disabled before the other form can open, so that this dialog takes no more input and cannot
    // be accepted twice.
    setEnabled(false);
    // The installation's own form edits the item's texts in the shared lines before it closes.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("SULD"))
        Modificaciones::AbroFormularioModificacion(100, 5);
    // Here the caller's row changes, after the checks and after the other form has closed.
    // CodigoConsulta is set before accept(), so it is in place when the caller goes on.
    m_item.fila = f;
    CodigoConsulta = QStringLiteral("Aceptar");
    accept();
}

bool FRMOCCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    const Campos::Tabla &t = *m_campos;
    if (evento->type() == QEvent::KeyPress && objeto == t.Control(QStringLiteral("TXTPrecio")) &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_I) {
        precioSinImpuestos();
        return true;
    }
    // Packages into units, rounded, on leaving the field; the article of double measure keeps
    // its units open to typing.
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == t.Control(QStringLiteral("TXTBultos1")))
            bultosAUnidades("TXTBultos1", "TXTCantidad", true);
        else if (objeto == t.Control(QStringLiteral("TXTBultos2")))
            bultosAUnidades("TXTBultos2", "TXTRecibida", true);
    }
    // Leaving a field is passed on after the conversion, so the field still does its own work on
    // losing the focus.
    return QDialog::eventFilter(objeto, evento);
}
