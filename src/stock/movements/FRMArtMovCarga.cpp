/*
 * A dialog that enters or edits one item of a stock movement, working on a record that belongs to
 * the caller. The constructor builds the fields and grids, loads their lists, connects the
 * handlers and last of all calls CargaInicial, which fills everything from the record and settles
 * what can be edited. Entering an article resets what depended on the previous one, such as
 * presentation, prices, sizes and serials. Checks on sizes, serials, dispatches and stock are left
 * to CargaMovimiento, which gets the values on screen and may hand them back changed. Aceptar
 * copies the item into the record, and the outcome travels back to Muestro through the shared
 * CodigoConsulta.
 */
#include "FRMArtMovCarga.h"

#include "ApoyoRutinas.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsDespacho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace {

using TipoCampo = Campos::Tipo;
using MovimientosStock::kSeries;
using MovimientosStock::kTalles;
using MovimientosStock::RegItemMovimiento;

constexpr int kLargoDespacho = 12;
// What a closed dispatch or lot field holds: twelve zeros, as many characters as the field admits.
const QString kCeros(kLargoDespacho, QLatin1Char('0'));
// Marco finds the frame by this title, so it must equal the one given to the generator's fields in
// the constructor.
const QString kGenerador = QStringLiteral("Generador de Series");

// alLado comes before largo here and after it in Campos::Abierto. bool and int convert into each
// other silently, so a call with the two swapped would still compile.
Campos::Campo campoCarga(const char *nombre, const char *etiqueta, TipoCampo tipo, bool alLado = false,
                         int largo = 0)
{
    return Campos::Abierto(nombre, etiqueta, tipo, "", largo, alLado);
}

// The installations that show the extra text, with its caption and length.
struct TextoInstalacion
{
    const char *instalacion;
    const char *etiqueta;
    int largo;
};
// An installation that is not in this table keeps the extra text hidden.
constexpr TextoInstalacion kTextosInstalacion[] = {{"YELB", "&Orden Trabajo", 30},
                                                   {"KOLM", "Código &Inventario", 4},
                                                   {"GISP", "&Observaciones", 30},
                                                   {"QUIB", "&Aduana", 10},
                                                   {"ZAPU", "&NPI", 15}};

// For these commands CargaInicial closes deposits, presentation, valuation, prices, dispatch data
// and the extra text; quantities, sizes and serials are not part of that lock.
bool esRecepcion(const QString &comando)
{
    return comando == QLatin1String("C") || comando == QLatin1String("I");
}

} // namespace

// The order matters. m_original copies the record before anything can change it, the combos get
// their lists before CargaInicial selects in them, and the user's options are read before
// CargaInicial consults them. The grids are created in the initializer list so that the field
// table can place them and the later steps can set them up through the same pointers.
FRMArtMovCarga::FRMArtMovCarga(RegItemMovimiento &registro, const Movimiento &movimiento,
                               QWidget *padre)
    : QDialog(padre), m_registro(registro), m_original(registro), m_movimiento(movimiento),
      m_grillaTalles(new GrillaArreglo), m_grillaSeries(new GrillaArreglo),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_series(CargaMovimiento::kFilasSeries, 4)
{
    Sistema::RelojDeArena reloj;
    m_articulo.setConexionActiva(Gestion());
    setObjectName(QStringLiteral("FRMArtMovCarga"));
    setWindowTitle(QStringLiteral("Movimientos de Artículos"));
    m_grillaTalles->setObjectName(QStringLiteral("TalleT"));
    m_grillaSeries->setObjectName(QStringLiteral("TBLNumeroSerie"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    Campos::Campo descripcion = campoCarga("TXTDescripcion", "", TipoCampo::Texto, true, 50);
    descripcion.enCelda = true;
    descripcion.celdas = 5;
    // Wraps a widget that already exists: crear returns the captured pointer instead of building a
    // new one.
    const auto propio = [](const char *nombre, QWidget *grilla, int celdas) {
        Campos::Campo c = campoCarga(nombre, "", TipoCampo::Propio);
        c.crear = [grilla] { return grilla; };
        c.celdas = celdas;
        return c;
    };
    const auto enMarco = [](Campos::Campo c, const char *marco) {
        c.marco = QString::fromUtf8(marco);
        return c;
    };
    // The names are the keys by which Control and control find the fields, so renaming one here
    // means changing its lookups too.
    std::vector<Campos::Campo> campos = {
        campoCarga("TXTArticulo", "A&rtículo", TipoCampo::Texto, false, 20),
        std::move(descripcion),
        campoCarga("COMDepEntrada", "Dep. &Entrada", TipoCampo::Combo),
        campoCarga("COMDepSalida", "Dep. &Salida", TipoCampo::Combo, true),
        campoCarga("COMPresentacion", "&Presentación", TipoCampo::Combo, true),
        campoCarga("COMValoriza", "&Valorización", TipoCampo::Combo),
        campoCarga("TXTBultos", "&Bultos", TipoCampo::Numero, true),
        campoCarga("TXTCantidad", "C&antidad", TipoCampo::Numero, true),
        campoCarga("TXTPrecio", "Prec&io M.L.", TipoCampo::Numero),
        campoCarga("TXTPrecioME", "Prec&io M.E.", TipoCampo::Numero, true),
        enMarco(campoCarga("TXTDespacho", "Despacho", TipoCampo::Texto, false, kLargoDespacho),
                "De&spacho/Partida"),
        enMarco(campoCarga("TXTPartida", "Partida", TipoCampo::Texto, true, kLargoDespacho),
                "De&spacho/Partida"),
        enMarco(campoCarga("COMOrigen", "&Origen", TipoCampo::Combo), "De&spacho/Partida"),
        enMarco(campoCarga("COMAduana", "A&duana", TipoCampo::Combo, true), "De&spacho/Partida"),
        propio("TalleT", m_grillaTalles, 8),
        propio("TBLNumeroSerie", m_grillaSeries, 6),
        enMarco(campoCarga("TXTSerie", "Serie &Inicial", TipoCampo::Texto, false, 15),
                "Generador de Series"),
        enMarco(campoCarga("TXTFechaVto", "&Vencimiento", TipoCampo::Fecha, true),
                "Generador de Series"),
        enMarco(campoCarga("CMDEjecutar", "Pega&r", TipoCampo::Boton, true), "Generador de Series"),
        campoCarga("TXTOTrabajo", "Texto", TipoCampo::Texto, false, 30),
    };
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    if (QLabel *extra = m_campos->Etiqueta(QStringLiteral("TXTOTrabajo")))
        extra->setObjectName(QStringLiteral("LBLintercargo"));
    // Hidden by default; LayoutInstalacion shows it where it applies.
    m_campos->Oculto(QStringLiteral("TXTOTrabajo"));
    m_campos->Marco(kGenerador)->setObjectName(QStringLiteral("Frame"));

    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    GrillasItem::ArmoTalles(*m_grillaTalles, m_talles.grilla, kTalles);
    GrillasItem::ArmoSeries(*m_grillaSeries, m_series, 1900, 1300);
    m_grillaTalles->setMinimumHeight(140);
    m_grillaSeries->setMinimumHeight(200);

    auto *txtArticulo = control<QLineEdit>("TXTArticulo");
    // The first callback gives the record's exchange rate at the moment it is called; the second
    // marks the article as not read.
    m_consultaArticulo = std::make_unique<ConsultaArticuloItem>(
        *this, *txtArticulo, QStringLiteral("MS"),
        [this] { return ConsultaArticuloItem::Pedido{.cotizacion = m_registro.cotizacion}; },
        [this] { m_articuloLeido = false; });
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("A"), *txtArticulo);
    const bool talles = Gestion().Talle;
    Control(QStringLiteral("TalleT"))->setVisible(talles);
    // With sizes, units and packages are totals of the grid: both fields stay closed and the
    // callback given to ConectoTalles fills them.
    if (talles) {
        control<EditNumero>("TXTBultos")->setEnabled(false);
        control<EditNumero>("TXTCantidad")->setEnabled(false);
    }
    ConfiguracionGrilla::CargoConfiguracionGrilla(
        *m_grillaTalles, QStringLiteral("Movimientos Articulos Items Items Talles"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(
        *m_grillaSeries, QStringLiteral("Movimientos Articulos Items Items Series"));
    RutinasGenerales::InicializoFormulario(this);

    control<EditNumero>("TXTBultos")->setFmtDecDigits(DatosGenerales.DecimalBultos);
    control<EditNumero>("TXTCantidad")->setFmtDecDigits(DatosGenerales.DecimalCantidades);
    control<EditNumero>("TXTPrecio")->setFmtDecDigits(DatosGenerales.DecimalPrecios);
    control<EditNumero>("TXTPrecioME")->setFmtDecDigits(DatosGenerales.DecimalPreciosME);
    LayoutInstalacion();
    QString usuario;
    // Barrada and the checks on sizes, stock and acceptance go by these options.
    m_opciones = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("ST"), PerfilUsuario);

    for (const char *nombre : {"COMDepEntrada", "COMDepSalida"}) {
        auto *deposito = control<ComboMultiColumna>(nombre);
        RutinasDorsel::CargoComboTablas(*deposito, QStringLiteral("15"), 2, 15,
                                        QStringLiteral("DMOV"));
        RutinasDorsel::QuitoItemsRestringidos(*deposito, QStringLiteral("D"), 2);
    }
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMOrigen"), QStringLiteral("10"),
                                    2, 20, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMAduana"), QStringLiteral("06"),
                                    2, 30, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMPresentacion"),
                                    QStringLiteral("01"), 2, 15, QString());
    auto *valoriza = control<ComboMultiColumna>("COMValoriza");
    valoriza->Clear();
    // Each entry joins a code and its caption with a semicolon. The value chosen goes to
    // CargaMovimiento::Valorizo and is saved as the item's valuation.
    for (const char *v :
         {"A;Sin Valorizar", "B;PPP M.Local", "C;PPP M.Extranjera", "D;Ultima Compra M.Local",
          "E;Ultima Compra M.Extranjera", "F;Precio de Reposición", "G;Precio Standard"})
        valoriza->AddItem(QString::fromUtf8(v));
    RutinasSarvel::CargoComboListas(*valoriza);

    // Grids: the keys their cells take, their menus, their checks.
    GrillasItem::ConectoTalles(
        *this, *m_grillaTalles, QStringLiteral("Movimientos Articulos Items Items Talles"),
        [this](int talle, double valor) {
            // A refused value stops here, before the sizes are taken. An accepted one updates the
            // record at once, and the two fields are then refreshed from the record's totals.
            if (!CargaMovimiento::ControloTalle(m_talles, talle, valor, m_registro.sentido,
                                                m_opciones, windowTitle()))
                return false;
            CargaMovimiento::TomoTalle(m_talles, talle, valor, m_registro);
            control<EditNumero>("TXTCantidad")->setValor(m_registro.unidades);
            control<EditNumero>("TXTBultos")->setValor(m_registro.bultos);
            return true;
        });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grillaSeries,
                                     QStringLiteral("Movimientos Articulos Items Items Series"),
                                     [this] { ConsultaSeries(); });
    // The check receives the whole serial array besides the text of the cell, so the grid is
    // redrawn whether the value is accepted or not.
    m_grillaSeries->setControlCelda([this](int fila, int columna, QString &texto) {
        const bool aceptada =
            CargaMovimiento::ControloCeldaSerie(m_series, fila, columna, texto, ItemDeSerie());
        m_grillaSeries->Refresco();
        return aceptada;
    });

    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, CMDCancelar);
    RutinasGenerales::CalculadoraConClicDerecho({Control(QStringLiteral("TXTPrecio")),
                                                 Control(QStringLiteral("TXTPrecioME")),
                                                 Control(QStringLiteral("TXTCantidad"))});
    // The event filter proposes a dispatch on a double click or on entering a blank field; a right
    // click opens the lookup.
    for (const char *nombre : {"TXTDespacho", "TXTPartida"}) {
        auto *campo = control<QLineEdit>(nombre);
        campo->installEventFilter(this);
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { ConsultaDespachos(campo); });
    }
    for (const char *nombre : {"TXTPrecio", "TXTPrecioME", "TXTFechaVto"})
        Control(QString::fromLatin1(nombre))->installEventFilter(this);
    // textEdited fires for typing and not for setText, so showing the code in LeoArticulo does not
    // mark the article as unread.
    connect(txtArticulo, &QLineEdit::textEdited, this, [this] { m_articuloLeido = false; });
    // activated fires only for a choice made by the user. Code that selects an entry must call the
    // handler itself, as CargaInicial and ArticuloIngresado do.
    connect(valoriza, &QComboBox::activated, this, [this] { ValorizoItem(); });
    for (const char *nombre : {"COMDepEntrada", "COMDepSalida"})
        connect(control<ComboMultiColumna>(nombre), &QComboBox::activated, this,
                [this] { CargoTalles(); });
    connect(control<ComboMultiColumna>("COMPresentacion"), &QComboBox::activated, this,
            [this] { LeoPresentacionElegida(); });
    RutinasGenerales::AlDejarCampo(*Control(QStringLiteral("TXTBultos")),
                                   [this] { BultosAUnidades(); });
    auto *ejecutar = control<QPushButton>("CMDEjecutar");
    GrillasItem::ConectoCargaAutomatica(*control<QLineEdit>("TXTSerie"), *ejecutar);
    connect(ejecutar, &QPushButton::clicked, this, [this] { Ejecutar(); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { reject(); });

    CargaInicial();
}

FRMArtMovCarga::~FRMArtMovCarga() = default;

// Runs the dialog and returns true only if it ended through Aceptar. The result of exec is not
// used; the answer is in CodigoConsulta, which Aceptar and reject set.
bool FRMArtMovCarga::Muestro(RegItemMovimiento &registro, const Movimiento &movimiento,
                             QWidget *padre)
{
    // The variable is shared, so a value left by an earlier dialog must not be read as this one's
    // answer.
    CodigoConsulta.clear();
    FRMArtMovCarga dialogo(registro, movimiento, padre);
    dialogo.exec();
    return CodigoConsulta == QLatin1String("Aceptar");
}

QWidget *FRMArtMovCarga::Control(const QString &nombre) const
{
    return m_campos->Control(nombre);
}

bool FRMArtMovCarga::Barrada(int posicion) const
{
    return MovimientosStock::Barrada(m_opciones, posicion);
}

void FRMArtMovCarga::LayoutInstalacion()
{
    for (const TextoInstalacion &t : kTextosInstalacion)
        if (DatosGenerales.NMOD == QLatin1String(t.instalacion)) {
            // Replaces the length of 30 the field was built with: KOLM, for example, allows 4
            // characters.
            control<QLineEdit>("TXTOTrabajo")->setMaxLength(t.largo);
            Control(QStringLiteral("TXTOTrabajo"))->show();
            QLabel *etiqueta = m_campos->Etiqueta(QStringLiteral("TXTOTrabajo"));
            etiqueta->setText(QString::fromUtf8(t.etiqueta));
            etiqueta->show();
        }
}

// Fills the fields from the record and then settles what can be edited in layers: what the
// direction allows, what the article uses, and at the end the locks of the command and the user's
// options. The locks come last because HabilitoPorArticulo can open some of the same fields.
void FRMArtMovCarga::CargaInicial()
{
    const RegItemMovimiento &r = m_registro;
    control<QLineEdit>("TXTArticulo")->setText(r.articulo.trimmed());
    control<QLineEdit>("TXTDescripcion")->setText(r.descripcion.trimmed());
    auto *entrada = control<ComboMultiColumna>("COMDepEntrada");
    auto *salida = control<ComboMultiColumna>("COMDepSalida");
    if (!r.depositoEntrada.trimmed().isEmpty())
        RutinasGenerales::AsignoCombo(*entrada, r.depositoEntrada.trimmed());
    if (!r.depositoSalida.trimmed().isEmpty())
        RutinasGenerales::AsignoCombo(*salida, r.depositoSalida.trimmed());
    // T opens both deposits, E only the entry one and S only the exit one, provided that the
    // record also lets that deposit be chosen.
    const bool conEntrada = r.sentido == QLatin1String("T") || r.sentido == QLatin1String("E");
    const bool conSalida = r.sentido == QLatin1String("T") || r.sentido == QLatin1String("S");
    entrada->setEnabled(r.eligeEntrada == QLatin1String("S") && conEntrada);
    salida->setEnabled(r.eligeSalida == QLatin1String("S") && conSalida);
    // The deposit that does not apply is cleared as well as closed. CargoTalles prefers the exit
    // deposit whenever there is one, so a leftover here would bring the sizes of the wrong
    // deposit.
    if (r.sentido == QLatin1String("E")) {
        salida->setCurrentIndex(-1);
        salida->setEnabled(false);
    } else if (r.sentido == QLatin1String("S")) {
        entrada->setCurrentIndex(-1);
        entrada->setEnabled(false);
    }
    if (!r.valorizacion.trimmed().isEmpty())
        RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMValoriza"),
                                      r.valorizacion.trimmed());
    control<EditNumero>("TXTCantidad")->setValor(r.unidades);
    control<EditNumero>("TXTBultos")->setValor(r.bultos);
    control<EditNumero>("TXTPrecio")->setValor(r.precioML);
    control<EditNumero>("TXTPrecioME")->setValor(r.precioME);
    control<QLineEdit>("TXTDespacho")->setText(r.despacho.trimmed());
    control<QLineEdit>("TXTPartida")->setText(r.partida.trimmed());
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMAduana"), r.aduana.trimmed());
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMOrigen"), r.origen.trimmed());
    if (!r.presentacion.trimmed().isEmpty())
        RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMPresentacion"),
                                      r.presentacion.trimmed());
    // Closed until an article is known; HabilitoPorArticulo then opens those the article uses.
    for (const char *nombre : {"TXTDescripcion", "TBLNumeroSerie", "TXTDespacho", "TXTPartida",
                               "COMOrigen", "COMAduana"})
        Control(QString::fromLatin1(nombre))->setEnabled(false);
    m_campos->Marco(kGenerador)->setEnabled(false);

    // An item that already has an article keeps it: the code is closed and the rest is set up from
    // the article. For a new item these steps wait until an article is entered.
    if (!r.articulo.trimmed().isEmpty()) {
        m_articuloLeido = m_articulo.Leer(r.articulo.trimmed(), false);
        Control(QStringLiteral("TXTArticulo"))->setEnabled(false);
        // Needs m_articulo already read. It can also put zeros in dispatch and lot, over the
        // values set above, when the article does not use them.
        HabilitoPorArticulo();
        // A unit tracked by its serial stays in the deposits it was entered with.
        if (m_articulo.NROSERIE() == QLatin1String("S")) {
            entrada->setEnabled(false);
            salida->setEnabled(false);
        }
        LeoPresentacionElegida();
        CargoTalles();
        CargoSeries();
    }
    control<QLineEdit>("TXTOTrabajo")->setText(r.textoExtra.trimmed());
    if (esRecepcion(r.comando))
        for (const char *nombre :
             {"COMDepEntrada", "COMDepSalida", "COMPresentacion", "COMValoriza", "TXTPrecio",
              "TXTPrecioME", "TXTOTrabajo", "TXTDespacho", "TXTPartida", "COMOrigen", "COMAduana"})
            Control(QString::fromLatin1(nombre))->setEnabled(false);
    // These options can only close fields; none of them opens one that is closed.
    if (Barrada(14))
        Control(QStringLiteral("COMPresentacion"))->setEnabled(false);
    if (Barrada(15))
        Control(QStringLiteral("COMValoriza"))->setEnabled(false);
    if (Barrada(16)) {
        Control(QStringLiteral("TXTPrecio"))->setEnabled(false);
        Control(QStringLiteral("TXTPrecioME"))->setEnabled(false);
    }
    // The record itself can forbid acceptance, and the dialog then serves only for viewing.
    CMDAceptar->setEnabled(r.aceptable);
}

// Opens or closes fields by the article's own flags, where S means yes. It runs when the dialog
// opens with an article and again each time LeoArticulo finds one, so it can run several times for
// the same item.
void FRMArtMovCarga::HabilitoPorArticulo()
{
    const auto es = [](const QString &v) { return v == QLatin1String("S"); };
    control<QLineEdit>("TXTDescripcion")->setEnabled(es(m_articulo.MODIFDESCR()));
    const bool series = es(m_articulo.NROSERIE());
    m_grillaSeries->setEnabled(series);
    if (series)
        m_grillaSeries->setCeldaActual(0, 0);
    // The generator is open only for entries of articles with serials; exits and transfers can use
    // the grid but not the generator.
    m_campos->Marco(kGenerador)->setEnabled(series && m_registro.sentido == QLatin1String("E"));
    // Without sizes, the quantity is typed only for articles measured both ways (DOBLEMED); for
    // the others it follows the packages.
    if (!Gestion().Talle)
        control<EditNumero>("TXTCantidad")->setEnabled(es(m_articulo.DOBLEMED()));
    control<QLineEdit>("TXTPartida")->setEnabled(es(m_articulo.PARTIDA()));
    const bool despacho = es(m_articulo.DESPACHO());
    for (const char *nombre : {"TXTDespacho", "COMOrigen", "COMAduana"})
        Control(QString::fromLatin1(nombre))->setEnabled(despacho);
    // Goes by the state set above, so it has to run after it. A closed field gets zeros in place
    // of whatever it showed.
    for (const char *nombre : {"TXTDespacho", "TXTPartida"}) {
        auto *campo = control<QLineEdit>(nombre);
        if (!campo->isEnabled())
            campo->setText(kCeros);
    }
}

// Reads the article typed and shows its number and description; false keeps the user on the
// article. That happens with an empty code, with one that is not found, and with one that
// ControloFechaPPP refuses for the movement's date. In this last case the article has already been
// loaded and shown.
bool FRMArtMovCarga::LeoArticulo()
{
    auto *txtArticulo = control<QLineEdit>("TXTArticulo");
    QString codigo = txtArticulo->text().trimmed();
    m_articuloLeido =
        !codigo.isEmpty() && RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true);
    if (!m_articuloLeido)
        return false;
    // Shows the number of the article found, which need not be what was typed.
    txtArticulo->setText(m_articulo.NUMERO().trimmed());
    auto *descripcion = control<QLineEdit>("TXTDescripcion");
    // A description already written survives if the article lets it be changed; otherwise, or if
    // it is blank, the article's own takes its place.
    if (m_articulo.MODIFDESCR() == QLatin1String("N") || descripcion->text().trimmed().isEmpty())
        descripcion->setText(m_articulo.DESCRIP().trimmed());
    HabilitoPorArticulo();
    return RutinasDorsel::ControloFechaPPP(m_articulo, m_movimiento.emision);
}

// Starts the item afresh for a newly entered article. AlEnter calls it after LeoArticulo; Aceptar
// calls LeoArticulo alone, since passing through here would wipe the quantities, sizes and serials
// already entered.
void FRMArtMovCarga::ArticuloIngresado()
{
    control<QLineEdit>("TXTDescripcion")->setText(m_articulo.DESCRIP().trimmed());
    // Exits and transfers start with the article's PRESVENTA, entries with its PRESCOMPRA.
    const bool sale =
        m_registro.sentido == QLatin1String("S") || m_registro.sentido == QLatin1String("T");
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMPresentacion"),
                                  sale ? m_articulo.PRESVENTA().trimmed()
                                       : m_articulo.PRESCOMPRA().trimmed());
    LeoPresentacionElegida();
    // Set to 0 before ValorizoItem, which starts from the prices shown in the fields.
    for (const char *nombre : {"TXTBultos", "TXTCantidad", "TXTPrecio", "TXTPrecioME"})
        control<EditNumero>(nombre)->setValor(0);
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMOrigen"),
                                  m_articulo.ORIGEN().trimmed());
    // CargoTalles and CargoSeries build the grids from the record, so its sizes and serials are
    // emptied before they run.
    m_registro.talles.fill(0);
    m_registro.series.fill(QString());
    m_registro.vencimientos.fill(QString());
    ValorizoItem();
    CargoTalles();
    CargoSeries();
}

// Keeps two facts of the chosen presentation: the units in a package, used by BultosAUnidades, and
// whether serials go by package, used by Ejecutar and the acceptance check. It must run after each
// change of presentation, and it does not recalculate the units by itself.
void FRMArtMovCarga::LeoPresentacionElegida()
{
    const CargaMovimiento::Presentacion p =
        CargaMovimiento::PresentacionDe(control<ComboMultiColumna>("COMPresentacion")->Valor());
    m_unidadesPorBulto = p.unidadesPorBulto;
    m_seriePorBulto = p.seriePorBulto;
}

// Revalues both prices by the method chosen. They go in with the values on screen, so a price the
// method does not touch is shown again as it was.
void FRMArtMovCarga::ValorizoItem()
{
    if (control<QLineEdit>("TXTArticulo")->text().trimmed().isEmpty())
        return;
    double ml = control<EditNumero>("TXTPrecio")->Valor();
    double me = control<EditNumero>("TXTPrecioME")->Valor();
    CargaMovimiento::Valorizo(m_articulo, control<ComboMultiColumna>("COMValoriza")->Valor(),
                              m_registro.cotizacion, ml, me);
    control<EditNumero>("TXTPrecio")->setValor(ml);
    control<EditNumero>("TXTPrecioME")->setValor(me);
}

// Units are packages times units per package: 3 packages of 12 give 36. This replaces any quantity
// typed. With sizes the units come from the grid, and nothing happens here.
void FRMArtMovCarga::BultosAUnidades()
{
    if (Gestion().Talle)
        return;
    control<EditNumero>("TXTCantidad")
        ->setValor(control<EditNumero>("TXTBultos")->Valor() * m_unidadesPorBulto);
}

// Proposes dispatch and lot from the exit deposit and the quantity on screen, then fills origin
// and customs from the dispatch record if it can be read. Entries get no proposal.
void FRMArtMovCarga::SugieroDespacho()
{
    if (m_registro.sentido == QLatin1String("E"))
        return;
    auto *despacho = control<QLineEdit>("TXTDespacho");
    auto *partida = control<QLineEdit>("TXTPartida");
    QString d = despacho->text();
    QString p = partida->text();
    RutinasDorsel::SugieroDespachoPartida(control<QLineEdit>("TXTArticulo")->text().trimmed(), d, p,
                                          control<ComboMultiColumna>("COMDepSalida")->Valor(),
                                          control<EditNumero>("TXTCantidad")->Valor(),
                                          m_registro.sentido, {});
    despacho->setText(d);
    partida->setText(p);
    // With both blank there is no dispatch to read, and origin and customs stay as they are.
    if (d.trimmed().isEmpty() && p.trimmed().isEmpty())
        return;
    ClsDespacho leido;
    leido.setConexionActiva(Gestion());
    if (leido.Leer(m_articulo.NUMERO().trimmed(), d, p)) {
        RutinasGenerales::AsignoCombo(
            *control<ComboMultiColumna>("COMOrigen"),
            leido.Propiedad(QStringLiteral("ORIGEN")).toString().trimmed());
        RutinasGenerales::AsignoCombo(
            *control<ComboMultiColumna>("COMAduana"),
            leido.Propiedad(QStringLiteral("ADUANA")).toString().trimmed());
    }
}

// Takes a snapshot of the fields, which the checks can change without touching the controls. The
// article flags come from m_articulo, so the article must have been read before. The name matches
// the namespace Campos, but a name before :: is looked up only among namespaces, types and
// templates, so Campos::Campo still means the namespace.
CargaMovimiento::Aceptacion FRMArtMovCarga::Campos() const
{
    CargaMovimiento::Aceptacion a;
    const auto es = [](const QString &v) { return v == QLatin1String("S"); };
    a.original = m_original;
    a.articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    a.usaSeries = es(m_articulo.NROSERIE());
    a.dobleMedida = es(m_articulo.DOBLEMED());
    a.seriePorBulto = m_seriePorBulto;
    a.usaDespacho = es(m_articulo.DESPACHO());
    a.usaPartida = es(m_articulo.PARTIDA());
    a.depositoEntrada = control<ComboMultiColumna>("COMDepEntrada")->Valor().trimmed();
    a.depositoSalida = control<ComboMultiColumna>("COMDepSalida")->Valor().trimmed();
    a.unidades = control<EditNumero>("TXTCantidad")->Valor();
    a.bultos = control<EditNumero>("TXTBultos")->Valor();
    // Whether a field is open travels along with its value; for origin and customs,
    // ValidoDespachoPartida applies the state that comes back.
    a.unidadesHabilitadas = Control(QStringLiteral("TXTCantidad"))->isEnabled();
    a.bultosHabilitados = Control(QStringLiteral("TXTBultos"))->isEnabled();
    a.origenHabilitado = Control(QStringLiteral("COMOrigen"))->isEnabled();
    a.aduanaHabilitada = Control(QStringLiteral("COMAduana"))->isEnabled();
    a.origen = control<ComboMultiColumna>("COMOrigen")->Valor().trimmed();
    a.aduana = control<ComboMultiColumna>("COMAduana")->Valor().trimmed();
    a.despachoHabilitado = Control(QStringLiteral("TXTDespacho"))->isEnabled();
    a.partidaHabilitada = Control(QStringLiteral("TXTPartida"))->isEnabled();
    a.despacho = control<QLineEdit>("TXTDespacho")->text().trimmed();
    a.partida = control<QLineEdit>("TXTPartida")->text().trimmed();
    a.series = m_series;
    a.opciones = m_opciones;
    a.codigoMovimiento = m_movimiento.codigo;
    a.sucursal = m_movimiento.sucursal;
    a.marca = m_articulo.MARCA().trimmed();
    a.inhabilitado = m_articulo.FECINHAB();
    return a;
}

// Checks dispatch and lot together. The snapshot is written back to the screen even when the check
// fails, because the check may have changed the codes, the origin, the customs, or whether these
// last two can be edited.
bool FRMArtMovCarga::ValidoDespachoPartida()
{
    CargaMovimiento::Aceptacion a = Campos();
    const bool bien = CargaMovimiento::ControloDespachoPartida(a, m_registro, windowTitle());
    control<QLineEdit>("TXTDespacho")->setText(a.despacho);
    control<QLineEdit>("TXTPartida")->setText(a.partida);
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMOrigen"), a.origen);
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMAduana"), a.aduana);
    Control(QStringLiteral("COMOrigen"))->setEnabled(a.origenHabilitado);
    Control(QStringLiteral("COMAduana"))->setEnabled(a.aduanaHabilitada);
    return bien;
}

// Decides what Enter does in a field: Siguiente moves on and Queda keeps the focus. The behaviour
// shared by item dialogs is tried first, and the cases below count only if it gives no answer.
EfectoEnter FRMArtMovCarga::AlEnter(QWidget *control)
{
    auto *txtArticulo = this->control<QLineEdit>("TXTArticulo");
    if (const std::optional<EfectoEnter> efecto = GrillasItem::EnterComunItem(
            control, *m_consultaArticulo, *m_grillaSeries, *m_grillaTalles, txtArticulo))
        return *efecto;
    if (control == txtArticulo) {
        if (!LeoArticulo())
            return EfectoEnter::Queda;
        ArticuloIngresado();
        return EfectoEnter::Siguiente;
    }
    if (control == Control(QStringLiteral("TXTBultos"))) {
        BultosAUnidades();
        return EfectoEnter::Siguiente;
    }
    // Dispatch and lot are checked as a pair, on the last of them that is open. If the lot is
    // open, Enter on the dispatch only moves on and the check waits for the lot; if it is closed,
    // the dispatch is checked at once.
    const bool esDespacho = control == Control(QStringLiteral("TXTDespacho"));
    if ((esDespacho && !Control(QStringLiteral("TXTPartida"))->isEnabled()) ||
        control == Control(QStringLiteral("TXTPartida")))
        return ValidoDespachoPartida() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

void FRMArtMovCarga::ConsultaDespachos(QLineEdit *campo)
{
    // Without the dispatch lookup in this program the fields take only what is typed.
    if (!Ventanas::Registrado(QStringLiteral("FRMConsDespachos")))
        return;
    QString despacho, partida;
    if (!CargaMovimiento::ConsultoDespachos(
            *this, *campo, control<QLineEdit>("TXTArticulo")->text().trimmed(),
            control<ComboMultiColumna>("COMDepSalida")->Valor().trimmed(), m_registro.sentido,
            despacho, partida))
        return;
    control<QLineEdit>("TXTDespacho")->setText(despacho);
    control<QLineEdit>("TXTPartida")->setText(partida);
    // A chosen pair is treated as if it had been typed and confirmed with Enter, so it follows the
    // same path before the focus moves on.
    if (AlEnter(campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

void FRMArtMovCarga::CargoTalles()
{
    if (!Gestion().Talle)
        return;
    const QString salida = control<ComboMultiColumna>("COMDepSalida")->Valor().trimmed();
    // A transfer has both deposits, and the exit one is used; an entry has only its own.
    const QString deposito =
        salida.isEmpty() ? control<ComboMultiColumna>("COMDepEntrada")->Valor().trimmed() : salida;
    // A separate object, so m_articulo keeps the article in use. If the code is empty or cannot be
    // read, the empty article takes its place.
    ClsArticulo leido;
    leido.setConexionActiva(Gestion());
    const QString articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    const ClsArticulo vacio;
    const bool existe = !articulo.isEmpty() && leido.Leer(articulo, false);
    // Kept now, because the next statement replaces m_talles.
    const QStringList antes = m_talles.rotulos;
    m_talles = CargaMovimiento::CargoTalles(existe ? leido : vacio, deposito, m_registro);
    m_grillaTalles->Enlazo(&m_talles.grilla);
    // Without captions there are no sizes to type, so the grid is closed even though the old
    // captions stay in view.
    m_grillaTalles->setEnabled(!m_talles.rotulos.isEmpty());
    // A curve row missing keeps the captions shown before.
    const QStringList rotulos = m_talles.rotulos.isEmpty() ? antes : m_talles.rotulos;
    GrillasItem::MuestroTalles(*m_grillaTalles, kTalles, rotulos);
}

// Rebuilds the serials from the record. m_series is the same object the grid was set up with, so a
// refresh is enough.
void FRMArtMovCarga::CargoSeries()
{
    m_series = CargaMovimiento::CargoSeries(m_registro);
    m_grillaSeries->Refresco();
}

// Made anew for each use, so article and exit deposit are those on screen at that moment.
CargaMovimiento::ItemSerie FRMArtMovCarga::ItemDeSerie() const
{
    return {control<QLineEdit>("TXTArticulo")->text().trimmed(), m_registro.sentido,
            control<ComboMultiColumna>("COMDepSalida")->Valor().trimmed(), windowTitle()};
}

void FRMArtMovCarga::ConsultaSeries()
{
    const bool entrada = m_registro.sentido == QLatin1String("E");
    // The article takes exactly 20 characters, padded or cut, so what follows it in the search key
    // has a fixed place. Outside entries the key is SF, the article and the exit deposit: AB12 is
    // followed by 16 blanks and the deposit starts at position 23.
    const QString articulo = control<QLineEdit>("TXTArticulo")
                                 ->text()
                                 .trimmed()
                                 .leftJustified(20, QLatin1Char(' '), true);
    GrillasItem::ConsultoSeries(
        *this, *m_grillaSeries, m_series,
        (entrada ? QStringLiteral("ER") : QStringLiteral("SF")) + articulo +
            (entrada ? QString() : control<ComboMultiColumna>("COMDepSalida")->Valor().trimmed()),
        ItemDeSerie());
}

// The quantity handed over depends on the presentation: with 3 packages of 12 units it is 3 if
// serials go by package and 36 if they go by unit.
void FRMArtMovCarga::Ejecutar()
{
    GrillasItem::CargaAutomatica(
        *control<QLineEdit>("TXTSerie"), *control<QPushButton>("CMDEjecutar"),
        *control<EditFecha>("TXTFechaVto"), *m_grillaSeries, m_series, *CMDAceptar,
        m_seriePorBulto ? control<EditNumero>("TXTBultos")->Valor()
                        : control<EditNumero>("TXTCantidad")->Valor());
}

// Validates the item, copies it into the record and closes. The article is read again because its
// code may have been changed without pressing Enter. A failed check moves the focus to a field and
// leaves the dialog open.
void FRMArtMovCarga::Aceptar()
{
    if (!LeoArticulo()) {
        RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTArticulo")));
        return;
    }
    // Units follow the packages but for articles measured both ways and sizes, which give
    // their own.
    if (!Gestion().Talle && m_articulo.DOBLEMED() != QLatin1String("S"))
        BultosAUnidades();
    // Taken after BultosAUnidades, which may just have changed the quantity field.
    CargaMovimiento::Aceptacion a = Campos();
    // Returns the name of the field to correct, or an empty text when the item is accepted. The
    // check can change the snapshot, so the serials are copied back and shown even if it fails.
    const QString foco = CargaMovimiento::ControloAceptacion(a, m_registro, windowTitle());
    m_series = a.series;
    m_grillaSeries->Refresco();
    if (!foco.isEmpty()) {
        RutinasGenerales::DoyFoco(Control(foco));
        return;
    }
    RegItemMovimiento &r = m_registro;
    // The values held in the snapshot are taken from it and not from the controls, since the check
    // may have changed them.
    r.articulo = a.articulo;
    r.descripcion = control<QLineEdit>("TXTDescripcion")->text().trimmed();
    r.presentacion = control<ComboMultiColumna>("COMPresentacion")->Valor().trimmed();
    r.depositoEntrada = a.depositoEntrada;
    r.depositoSalida = a.depositoSalida;
    r.unidades = a.unidades;
    r.bultos = a.bultos;
    r.precioML = control<EditNumero>("TXTPrecio")->Valor();
    r.precioME = control<EditNumero>("TXTPrecioME")->Valor();
    r.partida = a.partida;
    r.despacho = a.despacho;
    r.origen = a.origen;
    r.aduana = a.aduana;
    r.valorizacion = control<ComboMultiColumna>("COMValoriza")->Valor().trimmed();
    r.textoExtra = control<QLineEdit>("TXTOTrabajo")->text().trimmed();
    // This check reads the record, so it comes after the fields were copied into it; if it fails,
    // the next Aceptar writes them again. With sizes it is skipped, and ControloTalle has received
    // the same options for each cell typed.
    if (!Gestion().Talle && !CargaMovimiento::ControloStockItem(m_articulo, r, m_opciones)) {
        RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTCantidad")));
        return;
    }
    // Sizes start in column 1 of the grid, so size 0 is read from column 1 and size 4 from column
    // 5.
    if (Gestion().Talle)
        for (int i = 0; i < kTalles; ++i)
            r.talles[std::size_t(i)] = ApoyoRutinas::Numero(m_talles.grilla, 0, i + 1);
    CargaMovimiento::TomoSeries(m_series, r);
    CMDAceptar->setEnabled(false);
    // Set before Muestro regains control, since it goes by this value.
    CodigoConsulta = QStringLiteral("Aceptar");
    accept();
}

// Esc, closing the window and the Cancelar button all lead here. If the article lookup had
// something to cancel, only that is cancelled and the dialog stays open.
void FRMArtMovCarga::reject()
{
    if (m_consultaArticulo->Cancelo())
        return;
    CodigoConsulta = QStringLiteral("Cancelar");
    QDialog::reject();
}

// Handles the mouse and focus shortcuts of dispatch, lot, prices and expiry date. Returning true
// keeps the event from the field; false lets the field handle it too.
bool FRMArtMovCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    auto *despacho = Control(QStringLiteral("TXTDespacho"));
    auto *partida = Control(QStringLiteral("TXTPartida"));
    if (objeto == despacho || objeto == partida) {
        // Zeros count as text, so on focus only a blank field brings a proposal; a double click
        // asks for one in any case.
        if (tipo == QEvent::MouseButtonDblClick ||
            (tipo == QEvent::FocusIn &&
             qobject_cast<QLineEdit *>(objeto)->text().trimmed().isEmpty()))
            SugieroDespacho();
        return false;
    }
    auto *ml = control<EditNumero>("TXTPrecio");
    auto *me = control<EditNumero>("TXTPrecioME");
    const double cotizacion = m_registro.cotizacion;
    // The local price is derived from the foreign one only on request, by double click.
    if (objeto == ml && tipo == QEvent::MouseButtonDblClick) {
        ml->setValor(CargaMovimiento::LocalDesdeExtranjera(me->Valor(), cotizacion));
        return true;
    }
    // The foreign price is also derived on entering the field while it is 0. The double click is
    // consumed, but the focus event has to go on, or the field would miss its own handling of it.
    if (objeto == me &&
        (tipo == QEvent::MouseButtonDblClick || (tipo == QEvent::FocusIn && me->Valor() == 0))) {
        // Starts from the current price, which therefore stays if the conversion sets nothing.
        double valor = me->Valor();
        CargaMovimiento::ExtranjeraDesdeLocal(ml->Valor(), cotizacion, valor);
        me->setValor(valor);
        return tipo == QEvent::MouseButtonDblClick;
    }
    if (objeto == Control(QStringLiteral("TXTFechaVto")) && tipo == QEvent::MouseButtonDblClick) {
        control<EditFecha>("TXTFechaVto")->setValor(QDate::currentDate());
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    return false;
}
