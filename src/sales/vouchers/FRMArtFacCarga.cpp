/*
 * Runs the modal dialog that enters or edits one line of a sales voucher, working on a record the
 * caller owns. The constructor builds the fields and grids and connects them, then the
 * installation's layout is applied and the record is loaded. Entering an article resets the line
 * and rereads prices, serials and sizes; changes of list, deposit, presentation or packages
 * refresh what depends on them. Accept repeats the checks in a fixed order, stops at the first
 * that fails with the focus on a field where possible, and copies the fields into the record once
 * the checks have passed. The outcome reaches the caller through the global CodigoConsulta.
 */
#include "FRMArtFacCarga.h"

#include "ApoyoRutinas.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "CargaItem.h"
#include "ClicDerecho.h"
#include "ClsVendedor.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMConsVarias.h"
#include "FRMContrasenia.h"
#include "FRMDatosGuia.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ImpresoraFiscal.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "SesionFacturacion.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;
using SesionFacturacion::EsUno;
using SesionFacturacion::kSeriesItem;
using SesionFacturacion::kTallesItem;

constexpr int kColumnasSerie = 5;
// Serials are numbered row by row, so cell 13 is row 2, column 3 (13 / 5 and 13 % 5). Loading,
// reading and checking share this mapping, and the division must be exact for the grid to hold the
// whole set.
constexpr int kFilasSerie = kSeriesItem / kColumnasSerie;
// Also the length of the zero filler that marks a dispatch or lot the article does not use, and of
// both pieces cut from the dispatch lookup's answer.
constexpr int kLargoDespacho = 12;

QString U8(const char *texto)
{
    return QString::fromUtf8(texto);
}

Campos::Campo campoItem(const char *nombre, const char *etiqueta, Tipo tipo,
                        const char *mascara = "", bool alLado = false)
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = U8(etiqueta),
            .tipo = tipo,
            .mascara = QString::fromLatin1(mascara),
            .modos = Campos::kSiempre,
            .alLado = alLado};
}

// A day number of 0 or less means no date and gives a null QDate, so an unset field of the record
// does not turn into a real day.
QDate fechaDeDia(qint32 dia)
{
    return dia > 0 ? Dialecto::DesdeNumeroSerial(dia).date() : QDate();
}

// The installations that show the bonus quantity, with its caption and whether it takes the
// units' decimals.
struct Bonificada
{
    const char *instalacion;
    const char *etiqueta;
    bool decimalesUnidades;
};
// An installation missing from this table gets a null pointer from bonificadaDe. That one test
// decides whether the field is shown, loaded from the record and saved to it, so a row added here
// takes effect in the three places.
constexpr Bonificada kBonificadas[] = {
    {"TEZV", "Cantidad &Bonificada", true},
    {"ZEBS", "Cantidad &Bonificada", true},
    {"FUGG", "Cantidad &Bonificada", true},
    {"RABZ", "Pie&zas", true},
    {"ZOBE", "&Dias", false},
    {"POGS", "Kg.Brutos", true},
};

// The installations that show the extra text, with its caption and length.
struct TextoExtra
{
    const char *instalacion;
    const char *etiqueta;
    int largo;
};
// For these installations TXTMotor carries the record's TextoAdicional, with its own caption and
// maximum length: "BUDU" takes 5 characters, "QOTU" 30.
constexpr TextoExtra kTextosExtra[] = {
    {"BUDU", "&Largo", 5},    {"QOTU", "&Texto", 30}, {"BROX", "&Presentacion", 20},
    {"RAGZ", "&Medidas", 10}, {"ZAPU", "&NPI", 15},
};

const Bonificada *bonificadaDe(const QString &instalacion)
{
    for (const Bonificada &b : kBonificadas)
        if (instalacion == QLatin1String(b.instalacion))
            return &b;
    return nullptr;
}

const TextoExtra *textoExtraDe(const QString &instalacion)
{
    for (const TextoExtra &t : kTextosExtra)
        if (instalacion == QLatin1String(t.instalacion))
            return &t;
    return nullptr;
}

// Here the price is worked out again when the quantity changes, both when packages become units
// and on Enter in the units box.
bool preciosPorCantidad()
{
    return EsUno(DatosGenerales.NMOD, {"DAST", "BROX"});
}

} // namespace

// The record is held by reference and must outlive the dialog. The size model has four rows and
// one column more than there are sizes, because column 0 holds the captions: size i is at column i
// + 1 throughout.
FRMArtFacCarga::FRMArtFacCarga(SesionFacturacion::RegistroItem &registro, QWidget *padre)
    : QDialog(padre), m_registro(registro), m_grillaTalles(new GrillaArreglo),
      m_grillaSeries(new GrillaArreglo), LBLPrecioNeto(new QLabel), LBLStock(new QLabel),
      LBLSinCantidad(new QLabel), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))), m_talles(4, kTallesItem + 1),
      m_series(kFilasSerie, kColumnasSerie)
{
    Sistema::RelojDeArena reloj;
    m_articulo.setConexionActiva(Gestion());
    setObjectName(QStringLiteral("FRMArtFacCarga"));
    setWindowTitle(U8("Facturación de Artículos"));
    m_grillaTalles->setObjectName(QStringLiteral("TalleT"));
    m_grillaSeries->setObjectName(QStringLiteral("TBLNumeroSerie"));
    LBLPrecioNeto->setObjectName(QStringLiteral("LBLPrecioNeto"));
    LBLStock->setObjectName(QStringLiteral("LBLStock"));
    LBLSinCantidad->setObjectName(QStringLiteral("LBLSinCantidad"));
    LBLSinCantidad->hide();
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    Campos::Campo articulo = campoItem("TXTArticulo", "A&rtículo", Tipo::Texto);
    articulo.largo = 20;
    Campos::Campo descripcion = campoItem("TXTDescripcion", "", Tipo::Texto, "", true);
    descripcion.largo = 50;
    descripcion.enCelda = true;
    descripcion.celdas = 5;
    Campos::Campo cumplido =
        campoItem("CHKCumplido", "Dar p&or cumplido este ítem del pedido", Tipo::Casilla);
    cumplido.celdas = 4;
    // The field table asks a factory for the widget of a custom field. The grids already exist as
    // members, so the factory just hands over the pointer.
    const auto propio = [](const char *nombre, QWidget *grilla, int celdas) {
        Campos::Campo c = campoItem(nombre, "", Tipo::Propio);
        c.crear = [grilla] { return grilla; };
        c.celdas = celdas;
        return c;
    };
    // The frame's caption is also the key by which Marco() finds it when the frame is enabled or
    // disabled elsewhere, so a change of this text has to be made in those calls too.
    const auto enMarco = [](Campos::Campo c) {
        c.marco = U8("De&spacho/Partida");
        c.largo = kLargoDespacho;
        return c;
    };
    Campos::Campo despacho = enMarco(campoItem("TXTDespacho", "Despacho", Tipo::Texto));
    Campos::Campo partida = enMarco(campoItem("TXTPartida", "Partida", Tipo::Texto, "", true));
    Campos::Campo motor = campoItem("TXTMotor", "Numero &Motor", Tipo::Texto);
    std::vector<Campos::Campo> campos = {
        std::move(articulo),
        std::move(descripcion),
        campoItem("COMPresentacion", "&Prs.", Tipo::Combo),
        campoItem("COMDeposito", "&Depósito", Tipo::Combo, "", true),
        campoItem("COMLista", "&Lista", Tipo::Combo, "", true),
        campoItem("TXTDescuento", "D&escuento", Tipo::Numero, "##0.00"),
        campoItem("TXTBultos", "&Bultos", Tipo::Numero, "#########0.00", true),
        campoItem("TXTCantidad", "C&antidad", Tipo::Numero, "#########0.00", true),
        campoItem("TXTPrecio", "Prec&io", Tipo::Numero, "###########0.00", true),
        std::move(cumplido),
        propio("TalleT", m_grillaTalles, 8),
        propio("TBLNumeroSerie", m_grillaSeries, 6),
        std::move(despacho),
        std::move(partida),
        campoItem("TXTFecIte", "&Fecha", Tipo::Fecha),
        campoItem("TXTCantidadBonificada", "Cantidad &Bonificada", Tipo::Numero, "#########0.00",
                  true),
        std::move(motor),
        campoItem("CHKRemitir", "Emitir Remito", Tipo::Casilla, "", true),
    };
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));

    auto *etiquetas = new QHBoxLayout;
    auto *neto = new QLabel(QStringLiteral("Precio Neto"));
    auto *disponible = new QLabel(QStringLiteral("Disponible"));
    neto->setObjectName(QStringLiteral("LBLTituloPrecioNeto"));
    disponible->setObjectName(QStringLiteral("LBLTituloStock"));
    for (QWidget *w : std::initializer_list<QWidget *>{neto, LBLPrecioNeto, disponible, LBLStock}) {
        etiquetas->addWidget(w);
        w->hide();
    }
    etiquetas->addStretch();
    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(etiquetas);
    todo->addWidget(LBLSinCantidad);
    todo->addLayout(botones);
    // These four start hidden, and LayoutInstalacion shows the ones the installation uses.
    for (const char *oculto : {"TXTFecIte", "TXTCantidadBonificada", "TXTMotor", "CHKRemitir"})
        m_campos->Oculto(QString::fromLatin1(oculto));

    // The sizes: a caption column, then one per size; only the units row takes typing.
    GrillasItem::ArmoTalles(*m_grillaTalles, m_talles, kTallesItem);
    for (int c = 0; c < kColumnasSerie; ++c)
        m_grillaSeries->AgregoColumna({.DataField = QStringLiteral("S%1").arg(c),
                                       .Caption = U8("Número de Serie"),
                                       .Width = 1700});
    m_grillaSeries->Enlazo(&m_series);
    m_grillaTalles->setMinimumHeight(150);
    m_grillaSeries->setMinimumHeight(200);

    auto *txtArticulo = control<QLineEdit>("TXTArticulo");
    // The picker lists the customer's articles in invoicing mode.
    m_consultaArticulo = std::make_unique<ConsultaArticuloItem>(
        *this, *txtArticulo, QStringLiteral("FC"),
        [this] {
            return ConsultaArticuloItem::Pedido{.codigo = m_registro.Cliente.trimmed(),
                                                .subtipo = QStringLiteral("F"),
                                                .cotizacion = m_registro.Cotizacion};
        },
        [this] { m_articuloLeido = false; });
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("A"), *txtArticulo);
    // Both quantities start closed. For an article with sizes they are filled from the grid; an
    // article of two measures opens them for typing.
    control<EditNumero>("TXTBultos")->setEnabled(false);
    control<EditNumero>("TXTCantidad")->setEnabled(false);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaTalles,
                                                  QStringLiteral("Facturacion Items Talles"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaSeries,
                                                  QStringLiteral("Facturacion Items Series"));
    RutinasGenerales::InicializoFormulario(this);

    m_cargado = false;
    QString usuario;
    // The counter and the other origins read different option sets, so one permission can sit at a
    // different position in each. Barrada takes both positions for that reason.
    if (m_registro.Origen == QLatin1String("MO"))
        m_opciones =
            RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("FM"), PerfilUsuario) +
            QLatin1Char(' ');
    else
        m_opciones =
            RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("FC"), PerfilUsuario);

    // These are the company's general decimals; PonerDecimales applies the article's own once one
    // is read.
    control<EditNumero>("TXTCantidad")->setFmtDecDigits(DatosGenerales.DecimalCantidades);
    control<EditNumero>("TXTBultos")->setFmtDecDigits(DatosGenerales.DecimalBultos);
    control<EditNumero>("TXTPrecio")
        ->setFmtDecDigits(m_registro.Moneda == QLatin1String("L")
                              ? DatosGenerales.DecimalPrecios
                              : DatosGenerales.DecimalPreciosME);

    auto *deposito = control<ComboMultiColumna>("COMDeposito");
    RutinasDorsel::CargoComboTablas(*deposito, QStringLiteral("15"), 2, 15, QStringLiteral("DFAC"));
    RutinasDorsel::QuitoItemsRestringidos(*deposito, QStringLiteral("D"), 2);
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMPresentacion"),
                                    QStringLiteral("01"), 2, 20, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMLista"), QStringLiteral("20"),
                                    2, 15, QString());
    // Row 0 holds the units typed, row 1 the stock, row 2 what is committed and row 3 what is
    // pending. TallesDeLinea and CargoTalles address the rows by these numbers, so their order
    // cannot change alone.
    for (int f = 0; f < 4; ++f)
        m_talles(f, 0) =
            QStringList{QStringLiteral("Cantidad"), QStringLiteral("Stock"),
                        QStringLiteral("Comprometido"), QStringLiteral("Pendiente")}[f];

    // Grids: the keys their cells take, their menus, their checks.
    GrillasItem::ConectoTalles(*this, *m_grillaTalles, QStringLiteral("Facturacion Items Talles"),
                               [this](int talle, double valor) {
                                   if (!ControlesItem::ControloCeldaTalle(TallesDeLinea(), talle,
                                                                          valor, m_opciones,
                                                                          windowTitle()))
                                       return false;
                                   // The value is remembered as accepted so that the final check
                                   // does not repeat the stock question. The totals get it as an
                                   // argument because the model may still hold the cell's earlier
                                   // units.
                                   m_tallesAceptados[std::size_t(talle)] = valor;
                                   TomoTalles(talle + 1, valor);
                                   return true;
                               });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grillaSeries,
                                     QStringLiteral("Facturacion Items Series"),
                                     [this] { ConsultaSeries(); });
    m_grillaSeries->setControlCelda([this](int fila, int columna, const QString &texto) {
        return AceptoSerie(fila * kColumnasSerie + columna, texto);
    });

    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, CMDCancelar);
    RutinasGenerales::CalculadoraConClicDerecho(
        {Control(QStringLiteral("TXTBultos")), Control(QStringLiteral("TXTCantidad")),
         Control(QStringLiteral("TXTDescuento")), Control(QStringLiteral("TXTPrecio"))});
    for (const char *nombre : {"TXTDespacho", "TXTPartida"}) {
        auto *campo = control<QLineEdit>(nombre);
        campo->installEventFilter(this);
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { ConsultaDespachos(campo); });
    }
    for (const char *nombre : {"TXTCantidad", "TXTFecIte"})
        Control(QString::fromLatin1(nombre))->installEventFilter(this);
    // textEdited fires on typing and not on setText, so the article's number written back by
    // LeoArticulo does not mark it as unread.
    connect(txtArticulo, &QLineEdit::textEdited, this, [this] { m_articuloLeido = false; });
    connect(control<ComboMultiColumna>("COMLista"), &QComboBox::currentIndexChanged, this,
            [this] { CambioLista(); });
    connect(deposito, &QComboBox::currentIndexChanged, this, [this] { CambioDeposito(); });
    connect(control<ComboMultiColumna>("COMPresentacion"), &QComboBox::currentIndexChanged, this,
            [this] { LeoPresentacionElegida(); });
    for (const char *nombre : {"TXTPrecio", "TXTDescuento"})
        connect(control<QLineEdit>(nombre), &QLineEdit::textChanged, this,
                [this] { MuestroPrecioNeto(); });
    // Without an article the packages are not converted, as the pack and the price belong to one.
    RutinasGenerales::AlDejarCampo(*Control(QStringLiteral("TXTBultos")), [this] {
        if (!control<QLineEdit>("TXTArticulo")->text().trimmed().isEmpty())
            BultosAUnidades(false);
    });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { reject(); });

    // Both run with the signals already connected. CargaInicial therefore blocks the deposit and
    // presentation combos while it sets them, and the list is held back by m_cargado, which stays
    // false until the end; otherwise loading a saved line would overwrite its price.
    LayoutInstalacion();
    CargaInicial();
    m_cargado = true;
}

FRMArtFacCarga::~FRMArtFacCarga() = default;

// CodigoConsulta is shared with the lookups, so it is emptied first: an "Aceptar" left by another
// dialog would otherwise pass for this one's. The answer is read from it and not from exec().
bool FRMArtFacCarga::Muestro(SesionFacturacion::RegistroItem &registro, QWidget *padre)
{
    CodigoConsulta.clear();
    FRMArtFacCarga dialogo(registro, padre);
    dialogo.exec();
    return CodigoConsulta == QLatin1String("Aceptar");
}

QWidget *FRMArtFacCarga::Control(const QString &nombre) const
{
    return m_campos->Control(nombre);
}

// True means the user may not do it. Positions count from 1, the first for the wholesale window
// and the second for the counter ("MO"); one past the end of the options reads as not barred.
bool FRMArtFacCarga::Barrada(int mayorista, int mostrador) const
{
    const int posicion = m_registro.Origen == QLatin1String("MO") ? mostrador : mayorista;
    return m_opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

void FRMArtFacCarga::LayoutInstalacion()
{
    const QString &m = DatosGenerales.NMOD;
    // An empty caption keeps the one given when the field was built.
    const auto muestro = [this](const char *nombre, const QString &etiqueta) {
        const QString n = QString::fromLatin1(nombre);
        Control(n)->show();
        if (QLabel *l = m_campos->Etiqueta(n)) {
            if (!etiqueta.isEmpty())
                l->setText(etiqueta);
            l->show();
        }
    };
    if (const Bonificada *b = bonificadaDe(m)) {
        auto *bonificada = control<EditNumero>("TXTCantidadBonificada");
        bonificada->setFmtDecDigits(b->decimalesUnidades ? DatosGenerales.DecimalCantidades : 0);
        // For "POGS" the field appears with letters "E" and "Z" alone. With other letters it stays
        // hidden, yet its value still goes from the record to the field and back on Accept.
        if (m != QLatin1String("POGS") || EsUno(m_registro.Letra, {"E", "Z"}))
            muestro("TXTCantidadBonificada", U8(b->etiqueta));
    }
    if (const TextoExtra *t = textoExtraDe(m)) {
        control<QLineEdit>("TXTMotor")->setMaxLength(t->largo);
        muestro("TXTMotor", U8(t->etiqueta));
    }
    if (m == QLatin1String("VEXI")) {
        // Today is the starting value; a line that already has an article gets the record's date
        // later, in CargaInicial.
        control<EditFecha>("TXTFecIte")->setValor(QDate::currentDate());
        muestro("TXTFecIte", {});
    }
    if (m == QLatin1String("HOLV") && m_registro.Origen == QLatin1String("MA"))
        muestro("CHKRemitir", {});
    if (m == QLatin1String("MEGO")) {
        for (const char *nombre : {"LBLTituloPrecioNeto", "LBLTituloStock"})
            findChild<QLabel *>(QString::fromLatin1(nombre))->show();
        LBLPrecioNeto->show();
        LBLStock->show();
    }
}

// Permissions are applied from the general to the particular: the record's flags open or close the
// fields, then the source line, the salesman and the user's options take permissions away. Moving
// an early setEnabled below those steps would reopen a field they had closed.
void FRMArtFacCarga::CargaInicial()
{
    const SesionFacturacion::RegistroItem &r = m_registro;
    auto *txtArticulo = control<QLineEdit>("TXTArticulo");
    txtArticulo->setText(r.Articulo);
    control<QLineEdit>("TXTDescripcion")->setText(r.Descripcion);
    auto *deposito = control<ComboMultiColumna>("COMDeposito");
    {
        // Unblocked, this would run CambioDeposito and load the sizes before the rest of the line
        // is in place; CargoTalles is called further down for a line with an article.
        const QSignalBlocker bloqueo(deposito);
        if (!r.Deposito.trimmed().isEmpty())
            RutinasGenerales::AsignoCombo(*deposito, r.Deposito);
    }
    control<EditNumero>("TXTDescuento")->setValor(r.Descuento);
    control<EditNumero>("TXTCantidad")->setValor(r.Cantidad);
    control<EditNumero>("TXTBultos")->setValor(r.Bultos);
    control<EditNumero>("TXTPrecio")->setValor(r.Precio);
    control<QLineEdit>("TXTDespacho")->setText(r.Despacho);
    control<QLineEdit>("TXTPartida")->setText(r.Partida);
    deposito->setEnabled(r.CambiaDeposito == QLatin1String("S"));
    // Any value of CongelaPrecios other than "N" freezes price, discount and list together.
    const bool libre = r.CongelaPrecios == QLatin1String("N");
    for (const char *nombre : {"TXTPrecio", "TXTDescuento", "COMLista"})
        Control(QString::fromLatin1(nombre))->setEnabled(libre);
    auto *lista = control<ComboMultiColumna>("COMLista");
    // For "NANS" the list goes with the deposit: a line still without an article takes the list
    // whose code equals the deposit's, the same rule CambioDeposito applies afterwards.
    RutinasGenerales::AsignoCombo(*lista, DatosGenerales.NMOD == QLatin1String("NANS") &&
                                                  r.Articulo.trimmed().isEmpty()
                                              ? deposito->Valor()
                                              : r.Lista);
    control<QCheckBox>("CHKCumplido")->setChecked(r.Cumplido == QLatin1String("S"));
    if (!r.Presentacion.trimmed().isEmpty()) {
        const QSignalBlocker bloqueo(Control(QStringLiteral("COMPresentacion")));
        RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMPresentacion"),
                                      r.Presentacion);
    }
    m_grillaSeries->setEnabled(false);

    // A line that already has its article locks the code box and rebuilds what depends on the
    // article step by step. ArticuloIngresado is not used here because it would clear the
    // quantities, serials and price that came with the record.
    if (!r.Articulo.trimmed().isEmpty()) {
        m_articuloLeido = m_articulo.Leer(r.Articulo.trimmed(), false);
        txtArticulo->setEnabled(false);
        control<QLineEdit>("TXTDescripcion")
            ->setEnabled(m_articulo.MODIFDESCR() == QLatin1String("S") && !Barrada(38, 25));
        control<EditNumero>("TXTCantidad")->setEnabled(m_articulo.DOBLEMED() == QLatin1String("S"));
        PreparoDespacho();
        const bool deRemito =
            r.TipoPedido == QLatin1String("R") && !r.ItemPedido.trimmed().isEmpty();
        // A line that comes from a delivery note keeps the dispatch and lot it brought, so the
        // frame is closed after PreparoDespacho has opened it.
        if (deRemito)
            m_campos->Marco(U8("De&spacho/Partida"))->setEnabled(false);
        m_grillaSeries->setEnabled(m_articulo.NROSERIE() == QLatin1String("S") &&
                                   !CargaItem::TomadaDelOrigen(r.OrigenItems, r.ItemPedido));
        PonerDecimales();
        CargoTalles();
        CargoSeries();
        LeoPresentacionElegida();
        auto *despacho = control<QLineEdit>("TXTDespacho");
        auto *partida = control<QLineEdit>("TXTPartida");
        // A line about to be accepted by itself gives the user no chance to visit the dispatch
        // field, so the suggestion that its focus would bring is made here.
        if (!deRemito && despacho->text().trimmed().isEmpty() &&
            r.AceptarAutomatico == QLatin1String("S") &&
            (despacho->isEnabled() || partida->isEnabled()))
            SugieroDespacho();
        // The list price is worked out just to have it in m_precioLista for the price check of
        // Aceptar; the price and discount shown stay those of the record.
        if (libre)
            if (const std::optional<PrecioItem::PrecioLista> p =
                    PrecioItem::ActualizoPrecio(m_articulo, LineaDePrecio()))
                m_precioLista = p->precio;
        if (DatosGenerales.NMOD == QLatin1String("VEXI"))
            control<EditFecha>("TXTFecIte")
                ->setValor(QDate::fromString(r.FechaItem, QStringLiteral("dd/MM/yyyy")));
    }
    if (!r.ItemPedido.trimmed().isEmpty())
        Control(QStringLiteral("COMPresentacion"))->setEnabled(false);
    // Aceptar skips the serial, dispatch and stock checks for such a line, so the fields they need
    // are closed.
    if (r.DiferenciaPrecio == QLatin1String("S")) {
        m_campos->Marco(U8("De&spacho/Partida"))->setEnabled(false);
        m_grillaSeries->setEnabled(false);
    }

    ClsVendedor vendedor;
    vendedor.setConexionActiva(Gestion());
    // When the salesman is not found, the maximum discount keeps its initial value and the price
    // stays as the steps above left it.
    if (vendedor.Leer(r.Vendedor.trimmed(), false)) {
        m_maximoDescuento = vendedor.MAXDESC();
        if (vendedor.MODIFPREC() == QLatin1String("N"))
            Control(QStringLiteral("TXTPrecio"))->setEnabled(false);
    }
    // Each row gives the option position of the wholesale window and that of the counter: the
    // presentation is barred by option 28, or by 16 when the origin is "MO".
    const struct
    {
        const char *nombre;
        int mayorista, mostrador;
    } barrados[] = {{"COMLista", 4, 4},      {"TXTDescuento", 5, 5},      {"TXTPrecio", 6, 6},
                    {"CHKCumplido", 21, 21}, {"COMPresentacion", 28, 16}, {"COMDeposito", 29, 17}};
    for (const auto &b : barrados)
        if (Barrada(b.mayorista, b.mostrador))
            Control(QString::fromLatin1(b.nombre))->setEnabled(false);

    auto *cumplido = control<QCheckBox>("CHKCumplido");
    // The box can be ticked for an outgoing line of origin "FP" or "RP" that is not a price
    // difference. Elsewhere it is cleared as well as disabled, because Aceptar saves its state and
    // a tick left over would be written as "S".
    if (!r.ItemPedido.trimmed().isEmpty() && r.EntradaSalida != QLatin1String("E") &&
        EsUno(r.OrigenItems, {"FP", "RP"}) && r.DiferenciaPrecio != QLatin1String("S")) {
        cumplido->setText(U8("Dar p&or cumplido el ítem ") + r.ItemPedido.trimmed() +
                          U8(" del pedido"));
    } else {
        cumplido->setChecked(false);
        cumplido->setEnabled(false);
        cumplido->setText(U8("Dar p&or cumplido este ítem del pedido"));
    }
    if (r.Origen == QLatin1String("MO")) {
        cumplido->setChecked(false);
        cumplido->hide();
    }

    const QString &m = DatosGenerales.NMOD;
    if (bonificadaDe(m) != nullptr)
        control<EditNumero>("TXTCantidadBonificada")->setValor(r.CantidadBonificada);
    if (textoExtraDe(m) != nullptr)
        control<QLineEdit>("TXTMotor")->setText(r.TextoAdicional);
    // "HOLV" keeps this tick in TextoAdicional as "Si" or "No". It has no row in kTextosExtra, so
    // the two uses of that field of the record do not meet.
    if (m == QLatin1String("HOLV")) {
        auto *remitir = control<QCheckBox>("CHKRemitir");
        remitir->setEnabled(r.TipoComprobante == QLatin1String("FC"));
        remitir->setChecked(remitir->isEnabled() && r.TextoAdicional == QLatin1String("Si"));
    }
    MuestroPrecioNeto();
}

void FRMArtFacCarga::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_registro.AceptarAutomatico != QLatin1String("S"))
        return;
    // The flag is turned off before the call is queued, so showing the dialog again does not
    // accept twice. CargaInicial has already read it by now, as it ran in the constructor.
    m_registro.AceptarAutomatico = QStringLiteral("N");
    // Queued, so that the dialog finishes showing and its event loop is running before Aceptar can
    // close it.
    QMetaObject::invokeMethod(
        this, [this] { Aceptar(); }, Qt::QueuedConnection);
}

// Joins the record's conditions with the list and units on screen. The list price, the net price
// and the acceptance check take their data from here, so the three work on the same line.
PrecioItem::Linea FRMArtFacCarga::LineaDePrecio() const
{
    const SesionFacturacion::RegistroItem &r = m_registro;
    PrecioItem::Linea l;
    l.cliente = r.Cliente.trimmed();
    l.lista = control<ComboMultiColumna>("COMLista")->Valor().trimmed();
    l.moneda = r.Moneda;
    l.cotizacion = r.Cotizacion;
    l.condicionVenta = r.CondicionVenta.trimmed();
    l.recargoLista = r.RecargoLista;
    l.bonificacion1 = r.Bonificacion1;
    l.bonificacion2 = r.Bonificacion2;
    l.congelaPrecios = r.CongelaPrecios;
    l.tipoComprobante = r.TipoComprobante;
    l.origen = r.Origen;
    l.fechaEmision = fechaDeDia(r.FechaEmision);
    l.decimalesPrecio = r.Moneda == QLatin1String("L") ? DatosGenerales.DecimalPrecios
                                                       : DatosGenerales.DecimalPreciosME;
    l.unidades = control<EditNumero>("TXTCantidad")->Valor();
    return l;
}

double FRMArtFacCarga::CalcularPrecioNeto() const
{
    return PrecioItem::CalcularPrecioNeto(control<EditNumero>("TXTPrecio")->Valor(),
                                          control<EditNumero>("TXTDescuento")->Valor(),
                                          LineaDePrecio());
}

void FRMArtFacCarga::MuestroPrecioNeto()
{
    if (DatosGenerales.NMOD != QLatin1String("MEGO"))
        return;
    LBLPrecioNeto->setText(QLatin1Char(' ') +
                           RutinasGenerales::FormateoPatron(CalcularPrecioNeto(),
                                                            m_registro.Moneda == QLatin1String("L")
                                                                ? DatosGenerales.FormatoPrecios
                                                                : DatosGenerales.FormatoPreciosME));
}

// Leaves the fields as they are when no article has been read or pricing finds no price.
void FRMArtFacCarga::ActualizoPrecio()
{
    if (!m_articuloLeido)
        return;
    const std::optional<PrecioItem::PrecioLista> p =
        PrecioItem::ActualizoPrecio(m_articulo, LineaDePrecio());
    if (!p)
        return;
    auto *lista = control<ComboMultiColumna>("COMLista");
    // Pricing can answer with a list other than the one chosen. The combo follows it with its
    // signals blocked, because the change would call CambioLista and start the pricing again.
    if (lista->Valor().trimmed() != p->lista) {
        const QSignalBlocker bloqueo(lista);
        RutinasGenerales::AsignoCombo(*lista, p->lista);
    }
    control<EditNumero>("TXTDescuento")->setValor(p->descuento);
    // The price offered is kept apart from the box, which the user can edit, so that Aceptar can
    // hand both to the price check.
    m_precioLista = p->precio;
    control<EditNumero>("TXTPrecio")->setValor(p->precio);
}

void FRMArtFacCarga::CambioLista()
{
    // Pricing reads the list's currency itself.
    if (m_cargado)
        ActualizoPrecio();
}

void FRMArtFacCarga::CambioDeposito()
{
    // Stock, committed and pending units are read per deposit, so the grid and the available
    // figure are refreshed before the list is touched.
    CargoTalles();
    CalcularDisponible();
    if (DatosGenerales.NMOD == QLatin1String("NANS"))
        RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMLista"),
                                      control<ComboMultiColumna>("COMDeposito")->Valor());
}

// Leaves two values for later: the units per package, by which BultosAUnidades multiplies, and the
// character at index 30 of the presentation's data, which makes Aceptar count serials by package
// when it is "S".
void FRMArtFacCarga::LeoPresentacionElegida()
{
    QString nombre, funcion;
    RutinasSarvel::LeoPresentacion(control<ComboMultiColumna>("COMPresentacion")->Valor(), nombre,
                                   m_unidadesPorBulto, false, funcion);
    m_seriePorBulto = funcion.mid(30, 1);
}

// The decimals come from m_articulo, so this must run after an article is read.
void FRMArtFacCarga::PonerDecimales()
{
    RutinasDorsel::FijoDecimalesControl(*control<EditNumero>("TXTBultos"),
                                        qint16(m_articulo.DECBULTOS()), QStringLiteral("B"));
    RutinasDorsel::FijoDecimalesControl(*control<EditNumero>("TXTCantidad"),
                                        qint16(m_articulo.DECUNIDADES()), QStringLiteral("U"));
    if (EsUno(DatosGenerales.NMOD, {"TEZV", "ZEBS", "FUGG", "RABZ"}))
        RutinasDorsel::FijoDecimalesControl(*control<EditNumero>("TXTCantidadBonificada"),
                                            qint16(m_articulo.DECUNIDADES()), QStringLiteral("U"));
}

// Available is the deposit's stock less what orders have pending: 20 in stock with 8 pending shows
// 12. Other installations keep the label hidden and are spared both sums.
void FRMArtFacCarga::CalcularDisponible()
{
    if (DatosGenerales.NMOD != QLatin1String("MEGO") || !m_articuloLeido)
        return;
    const QString articulo = m_articulo.NUMERO().trimmed();
    const QString deposito = control<ComboMultiColumna>("COMDeposito")->Valor().trimmed();
    const double disponible =
        RutinasDorsel::SumoStockArticulo(articulo, {}, {}, deposito).unidades -
        RutinasDorsel::SumoPendientePedidos(articulo, deposito).unidades;
    LBLStock->setText(QLatin1Char(' ') + RutinasGenerales::FormateoPatron(
                                             disponible, DatosGenerales.FormatoCantidades));
}

// Reads the article in the box and sets the dialog up for it; both Enter and Aceptar depend on its
// answer. A refusal after the read also resets m_articuloLeido, so the next attempt starts with a
// new lookup.
bool FRMArtFacCarga::LeoArticulo(bool mensajes)
{
    auto *txtArticulo = control<QLineEdit>("TXTArticulo");
    const QString texto = txtArticulo->text().trimmed();
    if (texto.isEmpty()) {
        if (mensajes)
            Dialogos::MsgBox(QStringLiteral("Articulo Inexistente"), Dialogos::Icono::Critico,
                             windowTitle());
        return false;
    }
    // An article already identified is reread by its exact code. Text just typed goes through the
    // wider search, which may resolve to another code, so the box then takes the article's own
    // number.
    if (m_articuloLeido) {
        m_articuloLeido = m_articulo.Leer(texto, mensajes);
    } else {
        QString codigo = texto;
        m_articuloLeido = RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, mensajes);
        if (m_articuloLeido)
            txtArticulo->setText(m_articulo.NUMERO().trimmed());
    }
    if (!m_articuloLeido)
        return false;
    const auto refuso = [this](const char *texto) {
        Dialogos::MsgBox(QString::fromLatin1(texto), Dialogos::Icono::Critico, windowTitle());
        m_articuloLeido = false;
        return false;
    };
    if (m_articulo.FECINHAB().isValid() && !m_articulo.FECINHAB().isNull())
        return refuso("Articulo Inhabilitado");
    if (m_articulo.FACTURABLE() != QLatin1String("S"))
        return refuso("Articulo No Facturable");
    auto *descripcion = control<QLineEdit>("TXTDescripcion");
    // A description the article does not let anyone modify is put back; where it can be changed,
    // the text typed stays unless it is blank.
    if (m_articulo.MODIFDESCR() == QLatin1String("N") || descripcion->text().trimmed().isEmpty())
        descripcion->setText(m_articulo.DESCRIP().trimmed());
    descripcion->setEnabled(m_articulo.MODIFDESCR() == QLatin1String("S") && !Barrada(38, 25));
    const bool series = m_articulo.NROSERIE() == QLatin1String("S");
    m_grillaSeries->setEnabled(series);
    if (series)
        m_grillaSeries->setCeldaActual(0, 0);
    control<EditNumero>("TXTCantidad")->setEnabled(m_articulo.DOBLEMED() == QLatin1String("S"));
    PreparoDespacho();
    // Repeated here because the lines above have just opened the serial grid and the dispatch
    // frame according to the article alone.
    if (m_registro.DiferenciaPrecio == QLatin1String("S")) {
        m_campos->Marco(U8("De&spacho/Partida"))->setEnabled(false);
        m_grillaSeries->setEnabled(false);
    }
    CalcularDisponible();
    PonerDecimales();
    return ControloCierrePPP();
}

bool FRMArtFacCarga::ControloCierrePPP()
{
    // The average cost may not be closed on the issue date, unless the source settled the line.
    const SesionFacturacion::RegistroItem &r = m_registro;
    if (CargaItem::TomadaDelOrigen(r.OrigenItems, r.ItemPedido) ||
        RutinasDorsel::ControloFechaPPP(m_articulo, fechaDeDia(r.FechaEmision)))
        return true;
    // The code is cleared and marked as unread, so a refused article cannot be taken by pressing
    // Accept again.
    control<QLineEdit>("TXTArticulo")->clear();
    m_articuloLeido = false;
    return false;
}

// A field the article does not use is closed and filled with twelve zeros. When the next article
// does use it, exactly that filler is removed, so that it does not pass for a value typed; any
// other text is kept.
void FRMArtFacCarga::PreparoDespacho()
{
    const bool usaDespacho = m_articulo.DESPACHO() == QLatin1String("S");
    const bool usaPartida = m_articulo.PARTIDA() == QLatin1String("S");
    m_campos->Marco(U8("De&spacho/Partida"))->setEnabled(usaDespacho || usaPartida);
    const auto preparo = [](QLineEdit *campo, bool usa) {
        campo->setEnabled(usa);
        if (!usa)
            campo->setText(QString(kLargoDespacho, QLatin1Char('0')));
        else if (campo->text() == QString(kLargoDespacho, QLatin1Char('0')))
            campo->clear();
    };
    preparo(control<QLineEdit>("TXTDespacho"), usaDespacho);
    preparo(control<QLineEdit>("TXTPartida"), usaPartida);
}

// Starts the line again for an article just entered. The order matters: the record's serials and
// size units are emptied before CargoSeries and CargoTalles, which load from the record, and the
// presentation is read before packages are converted.
void FRMArtFacCarga::ArticuloIngresado()
{
    control<QLineEdit>("TXTDescripcion")->setText(m_articulo.DESCRIP().trimmed());
    control<QLineEdit>("TXTDespacho")->clear();
    control<QLineEdit>("TXTPartida")->clear();
    PreparoDespacho();
    // This discount stands when pricing finds no price; otherwise ActualizoPrecio replaces it with
    // the one that goes with the price.
    control<EditNumero>("TXTDescuento")->setValor(m_articulo.DESCUENTO());
    {
        auto *presentacion = control<ComboMultiColumna>("COMPresentacion");
        // Blocked so that the presentation is read once, by the explicit call below, which also
        // covers the case where the combo's index does not change.
        const QSignalBlocker bloqueo(presentacion);
        RutinasGenerales::AsignoCombo(*presentacion, m_articulo.PRESVENTA());
    }
    LeoPresentacionElegida();
    for (const char *nombre : {"TXTCantidad", "TXTBultos", "TXTPrecio"})
        control<EditNumero>(nombre)->setValor(0);
    // The record itself is emptied here, ahead of acceptance, because the grids are filled from
    // it.
    m_registro.Series.fill(QString());
    m_registro.CantidadTalle.fill(0);
    ActualizoPrecio();
    CargoSeries();
    CargoTalles();
    // Suggests one: the first visible size gets 1 and so do the packages, from which the units
    // follow. With 12 units per package the units box shows 12. Without a visible size the grid
    // stays blank and the packages still get 1.
    if (DatosGenerales.Sugerir1 == QLatin1String("S")) {
        for (int i = 0; i < kTallesItem; ++i)
            if (m_grillaTalles->Columna(i + 1).Visible) {
                m_talles(0, i + 1) = RutinasGenerales::TextoNumero(1);
                break;
            }
        m_grillaTalles->Refresco();
        control<EditNumero>("TXTBultos")->setValor(1);
        BultosAUnidades(false);
    }
    if (DatosGenerales.NMOD == QLatin1String("HOLV")) {
        auto *remitir = control<QCheckBox>("CHKRemitir");
        if (remitir->isEnabled())
            remitir->setChecked(m_articulo.AUXILIAR2().trimmed() == QLatin1String("S"));
    }
}

// Units are packages times the units of the presentation: 3 packages of 12 give 36. With
// `siempre`, used by the double click on the units box, the conversion is done in every case and
// no new price is looked up.
void FRMArtFacCarga::BultosAUnidades(bool siempre)
{
    auto *unidades = control<EditNumero>("TXTCantidad");
    const SesionFacturacion::RegistroItem &r = m_registro;
    const bool fuente = !r.ItemPedido.trimmed().isEmpty();
    // For a source line of an article with two measures, units already present are kept, since
    // there the second measure need not follow from the packages.
    if (!siempre && unidades->Valor() != 0 && fuente && m_articulo.DOBLEMED() == QLatin1String("S"))
        return;
    unidades->setValor(
        ApoyoRutinas::Cantidad(control<EditNumero>("TXTBultos")->Valor() * m_unidadesPorBulto));
    RutinasGenerales::SeleccionoTexto(unidades);
    // A source line whose prices are frozen keeps its price although the quantity changed.
    if (!siempre && preciosPorCantidad() && !(fuente && r.CongelaPrecios != QLatin1String("N")))
        ActualizoPrecio();
}

EfectoEnter FRMArtFacCarga::AlEnter(QWidget *control)
{
    auto *txtArticulo = this->control<QLineEdit>("TXTArticulo");
    // The handling shared with other item dialogs goes first; when it gives an answer, nothing
    // below runs.
    if (const std::optional<EfectoEnter> efecto = GrillasItem::EnterComunItem(
            control, *m_consultaArticulo, *m_grillaSeries, *m_grillaTalles, txtArticulo))
        return *efecto;
    if (control == txtArticulo) {
        const QString tecleado = txtArticulo->text().trimmed();
        // These two installations read labels that carry both the article and its packages. A code
        // that is not of that kind gives nothing and is treated as a plain article code.
        const std::optional<CargaItem::CodigoBalanza> balanza =
            EsUno(DatosGenerales.NMOD, {"GOVM", "SOMN"}) ? CargaItem::LeoCodigoBalanza(tecleado)
                                                         : std::nullopt;
        if (balanza)
            txtArticulo->setText(balanza->articulo);
        if (!LeoArticulo(true))
            return EfectoEnter::Queda;
        ArticuloIngresado();
        // The packages of the label go in after ArticuloIngresado, which has just set the
        // quantities to 0.
        if (balanza) {
            this->control<EditNumero>("TXTBultos")->setValor(balanza->bultos);
            BultosAUnidades(false);
        }
        // "GOVM" accepts the line after whatever article is entered, "SOMN" after a scale label
        // alone. The call is queued so that this key press is finished first, and Queda keeps the
        // focus from moving on in the meantime.
        if (DatosGenerales.NMOD == QLatin1String("GOVM") ||
            (DatosGenerales.NMOD == QLatin1String("SOMN") && balanza)) {
            QMetaObject::invokeMethod(
                this, [this] { Aceptar(); }, Qt::QueuedConnection);
            return EfectoEnter::Queda;
        }
        if (DatosGenerales.NMOD == QLatin1String("SOMN")) {
            RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTBultos")));
            return EfectoEnter::Queda;
        }
        return EfectoEnter::Siguiente;
    }
    if (control == Control(QStringLiteral("TXTCantidad"))) {
        if (preciosPorCantidad() && !(!m_registro.ItemPedido.trimmed().isEmpty() &&
                                      m_registro.CongelaPrecios != QLatin1String("N")))
            ActualizoPrecio();
        return EfectoEnter::Siguiente;
    }
    const bool esDespacho = control == Control(QStringLiteral("TXTDespacho"));
    // Dispatch and lot are checked as a pair, so Enter on the dispatch waits for the lot unless
    // the lot is closed.
    if ((esDespacho && !Control(QStringLiteral("TXTPartida"))->isEnabled()) ||
        control == Control(QStringLiteral("TXTPartida")))
        return ControloDespachoPartida() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

// The check works on copies of both texts and may complete them; the boxes take the result when it
// passes and keep what was typed when it fails. The answer is also left in the global Encontrado.
bool FRMArtFacCarga::ControloDespachoPartida()
{
    const SesionFacturacion::RegistroItem &r = m_registro;
    auto *despacho = control<QLineEdit>("TXTDespacho");
    auto *partida = control<QLineEdit>("TXTPartida");
    CargaItem::DespachoLinea l{
        .articulo = control<QLineEdit>("TXTArticulo")->text(),
        .deposito = control<ComboMultiColumna>("COMDeposito")->Valor(),
        .despacho = despacho->text(),
        .partida = partida->text(),
        .usaDespacho = m_articulo.DESPACHO() == QLatin1String("S"),
        .usaPartida = m_articulo.PARTIDA() == QLatin1String("S"),
        .unidades = control<EditNumero>("TXTCantidad")->Valor(),
        .entradaSalida = r.EntradaSalida,
        .tipoComprobante = r.TipoComprobante,
        .origenItems = r.OrigenItems,
        .itemPedido = r.ItemPedido,
        .renglon = r.Renglon,
        .opcionStock = Barrada(7, 7) ? QStringLiteral("S") : QStringLiteral("N"),
    };
    const bool paso = CargaItem::ControloDespachoPartida(l, windowTitle());
    Encontrado = paso;
    if (paso) {
        despacho->setText(l.despacho);
        partida->setText(l.partida);
    }
    return paso;
}

void FRMArtFacCarga::SugieroDespacho()
{
    const SesionFacturacion::RegistroItem &r = m_registro;
    auto *despacho = control<QLineEdit>("TXTDespacho");
    auto *partida = control<QLineEdit>("TXTPartida");
    // The current texts go in as a starting point, and whatever the routine leaves in the copies
    // is written back to both boxes, even when just one of them asked for it.
    QString d = despacho->text();
    QString p = partida->text();
    RutinasDorsel::SugieroDespachoPartida(
        control<QLineEdit>("TXTArticulo")->text().trimmed(), d, p,
        control<ComboMultiColumna>("COMDeposito")->Valor().trimmed(),
        control<EditNumero>("TXTCantidad")->Valor(), r.EntradaSalida,
        {r.NumeroAplicado, r.CodigoAplicado, fechaDeDia(r.FechaAplicado), r.Letra});
    despacho->setText(d);
    partida->setText(p);
}

void FRMArtFacCarga::ConsultaDespachos(QLineEdit *campo)
{
    // Without the dispatch lookup in this program the fields take only what is typed.
    if (!Ventanas::Registrado(QStringLiteral("FRMConsDespachos")))
        return;
    const SesionFacturacion::RegistroItem &r = m_registro;
    // A line from an order, where the company sets FacSoloPedidos, is looked up with two blanks in
    // place of the deposit.
    const bool todos =
        EsUno(r.OrigenItems, {"FP", "DPF"}) && DatosGenerales.FacSoloPedidos == QLatin1String("S");
    // The request has fixed positions: 20 for the article, 2 for the deposit, then the direction.
    // Article "A10" in deposit "1" going out gives "A10" padded to 20, "1 " and "S".
    CodigoConsulta = control<QLineEdit>("TXTArticulo")
                         ->text()
                         .trimmed()
                         .leftJustified(20, QLatin1Char(' '), true) +
                     (todos ? QStringLiteral("  ")
                            : control<ComboMultiColumna>("COMDeposito")
                                  ->Valor()
                                  .trimmed()
                                  .leftJustified(2, QLatin1Char(' '), true)) +
                     r.EntradaSalida;
    campo->setEnabled(false);
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsDespachos"));
    campo->setEnabled(true);
    const QString respuesta = std::exchange(CodigoConsulta, QString());
    campo->setFocus(Qt::OtherFocusReason);
    if (respuesta.trimmed().isEmpty())
        return;
    // The dispatch is at positions 20 to 31 of the answer and the lot at 32 to 43.
    control<QLineEdit>("TXTDespacho")->setText(respuesta.mid(20, kLargoDespacho).trimmed());
    control<QLineEdit>("TXTPartida")->setText(respuesta.mid(32, kLargoDespacho).trimmed());
    // The choice goes through the field's Enter, so the pair picked is checked just as if it had
    // been typed.
    if (AlEnter(campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

bool FRMArtFacCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    auto *despacho = Control(QStringLiteral("TXTDespacho"));
    auto *partida = Control(QStringLiteral("TXTPartida"));
    if (objeto == despacho || objeto == partida) {
        const SesionFacturacion::RegistroItem &r = m_registro;
        const bool contraPedidos = EsUno(r.OrigenItems, {"FP", "DPF"}) &&
                                   DatosGenerales.FacSoloPedidos == QLatin1String("S");
        // A double click asks for a suggestion even over a text already there; arriving with the
        // focus does so for a blank field alone, and not for lines invoiced against orders.
        // Returning false lets the field handle the event as usual.
        if (tipo == QEvent::MouseButtonDblClick ||
            (tipo == QEvent::FocusIn && !contraPedidos &&
             qobject_cast<QLineEdit *>(objeto)->text().trimmed().isEmpty()))
            SugieroDespacho();
        return false;
    }
    if (tipo != QEvent::MouseButtonDblClick)
        return false;
    // The double click forces the conversion from packages, replacing units typed by hand, and is
    // consumed so that the box does not act on it as well.
    if (objeto == Control(QStringLiteral("TXTCantidad"))) {
        BultosAUnidades(true);
        return true;
    }
    if (objeto == Control(QStringLiteral("TXTFecIte"))) {
        control<EditFecha>("TXTFecIte")->setValor(QDate::currentDate());
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    return false;
}

// Sizes.

ControlesItem::TallesLinea FRMArtFacCarga::TallesDeLinea() const
{
    // Units and stock come from the grid, the ordered and invoiced units from the record. While a
    // cell is being checked this snapshot may still show its earlier units, which is why the new
    // value travels beside it.
    ControlesItem::TallesLinea l;
    for (int i = 0; i < kTallesItem; ++i) {
        const std::size_t k = std::size_t(i);
        l.cantidad[k] = RutinasGenerales::ConviertoNumero(m_talles(0, i + 1));
        l.stock[k] = RutinasGenerales::ConviertoNumero(m_talles(1, i + 1));
        l.pedido[k] = m_registro.PedidoTalle[k];
        l.facturado[k] = m_registro.FacturadoTalle[k];
        l.nombres[k] = m_grillaTalles->Columna(i + 1).Caption;
    }
    l.itemPedido = m_registro.ItemPedido;
    l.origenItems = m_registro.OrigenItems;
    l.entradaSalida = m_registro.EntradaSalida;
    l.aceptado = m_tallesAceptados;
    return l;
}

void FRMArtFacCarga::CargoTalles()
{
    for (int f = 0; f < 4; ++f)
        for (int c = 1; c <= kTallesItem; ++c)
            m_talles(f, c).clear();
    // The stock read now is asked about anew.
    m_tallesAceptados = {};
    m_grillaTalles->setEnabled(false);
    const QString articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    // A separate object reads the article, so loading the sizes disturbs neither m_articulo nor
    // the flag that says it was read.
    ClsArticulo leido;
    leido.setConexionActiva(Gestion());
    QString nombres;
    if (!articulo.isEmpty() && leido.Leer(articulo, false)) {
        const QString deposito = control<ComboMultiColumna>("COMDeposito")->Valor().trimmed();
        const Cantidades comprometido = RutinasDorsel::SumoPendientePedidos(articulo, deposito);
        const Cantidades pendiente = RutinasDorsel::SumoPendienteCompras(articulo, deposito);
        const Cantidades stock = RutinasDorsel::SumoStockArticulo(articulo, {}, {}, deposito);
        // The key has fixed positions, so the size code is padded or cut to five characters: "A1"
        // becomes "A1" and three blanks between the prefix and the final "1".
        nombres = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI191") + leido.CODTALLE().leftJustified(5, QLatin1Char(' '), true) +
            QLatin1Char('1'));
        if (!nombres.isEmpty()) {
            m_grillaTalles->setEnabled(true);
            // Zeros are left as blank cells.
            const auto pongo = [this](int fila, int columna, double valor) {
                if (valor != 0)
                    m_talles(fila, columna) = RutinasGenerales::TextoNumero(valor);
            };
            for (int i = 0; i < kTallesItem; ++i) {
                const std::size_t k = std::size_t(i);
                // The names come packed four characters each, so "S   M   L" gives sizes 0, 1 and
                // 2. A blank slot is skipped without ending the loop, as named sizes may follow
                // it.
                if (nombres.mid(4 * i, 4).trimmed().isEmpty())
                    continue;
                pongo(0, i + 1, m_registro.CantidadTalle[k]);
                pongo(1, i + 1, stock.talles[k]);
                pongo(2, i + 1, comprometido.talles[k]);
                pongo(3, i + 1, pendiente.talles[k]);
            }
        }
    }
    QStringList rotulos;
    for (int i = 0; i < kTallesItem; ++i)
        rotulos << nombres.mid(4 * i, 4).trimmed();
    GrillasItem::MuestroTalles(*m_grillaTalles, kTallesItem, rotulos);
    // Null is passed both when no article was read and when the article has sizes, and it clears
    // the notice. The object is local, so its pointer must not be kept beyond the call.
    MuestroSinTalles(leido.NUMERO().trimmed().isEmpty() || !nombres.isEmpty() ? nullptr : &leido);
}

void FRMArtFacCarga::MuestroSinTalles(const ClsArticulo *articulo)
{
    // Without sizes the grid fills neither measure: an article of two measures takes both
    // typed, any other cannot take a quantity, and the dialog says which setting gives one.
    const bool doble = articulo != nullptr && articulo->DOBLEMED() == QLatin1String("S");
    control<EditNumero>("TXTBultos")->setEnabled(doble);
    QString porQue;
    // A price difference can go without a quantity, so it gets no explanation.
    if (articulo != nullptr && !doble && m_registro.DiferenciaPrecio != QLatin1String("S")) {
        const QString talle = articulo->CODTALLE().trimmed();
        porQue = talle.isEmpty()
                     ? U8("Este artículo no admite cantidad: no tiene Código de Talle ni Doble "
                          "Unidad.\nAsígnele uno de los dos en Stock > Artículos > Artículos.")
                     : U8("Este artículo no admite cantidad: su Código de Talle ") + talle +
                           U8(" no tiene talles.\nCárguelos en Opciones > Artículos y "
                              "Destinación, pestaña Talles, o marque el artículo con Doble "
                              "Unidad.");
    }
    LBLSinCantidad->setText(porQue);
    LBLSinCantidad->setVisible(!porQue.isEmpty());
}

// Adds up the row of units with `valor` in place of what its column holds: 2, 3 and a third cell
// changing from 1 to 5 give 10. The total goes to units and packages alike, with no conversion by
// presentation.
void FRMArtFacCarga::TomoTalles(int columna, double valor)
{
    double total = 0;
    for (int c = 1; c <= kTallesItem; ++c)
        total += c == columna ? valor : RutinasGenerales::ConviertoNumero(m_talles(0, c));
    const double unidades = ApoyoRutinas::Cantidad(total);
    control<EditNumero>("TXTCantidad")->setValor(unidades);
    control<EditNumero>("TXTBultos")->setValor(unidades);
}

// Serial numbers.

void FRMArtFacCarga::CargoSeries()
{
    for (int i = 0; i < kSeriesItem; ++i)
        m_series(i / kColumnasSerie, i % kColumnasSerie) =
            m_registro.Series[std::size_t(i)].trimmed();
    m_grillaSeries->Refresco();
}

// Takes the last 15 characters, the same cut ControloSerie makes, so that numbers read here
// compare equal to the one being checked.
std::array<QString, ControlesItem::kSeries> FRMArtFacCarga::SeriesTecleadas() const
{
    std::array<QString, ControlesItem::kSeries> s;
    for (int i = 0; i < kSeriesItem; ++i)
        s[std::size_t(i)] = m_series(i / kColumnasSerie, i % kColumnasSerie).right(15).trimmed();
    return s;
}

bool FRMArtFacCarga::AceptoSerie(int celda, const QString &texto)
{
    const ControlesItem::Serie s = ControlesItem::ControloSerie(
        texto, celda, SeriesTecleadas(), control<QLineEdit>("TXTArticulo")->text(),
        control<ComboMultiColumna>("COMDeposito")->Valor(), m_registro.EntradaSalida,
        windowTitle());
    if (!s.aceptada)
        return false;
    // A serial known to the master brings its own dispatch and lot. A field the article does not
    // use is left alone, which preserves its zero filler.
    if (s.enMaestro) {
        if (m_articulo.DESPACHO() == QLatin1String("S"))
            control<QLineEdit>("TXTDespacho")->setText(s.despacho);
        if (m_articulo.PARTIDA() == QLatin1String("S"))
            control<QLineEdit>("TXTPartida")->setText(s.partida);
    }
    return true;
}

void FRMArtFacCarga::ConsultaSeries()
{
    if (!m_grillaSeries->isEnabled())
        return;
    const SesionFacturacion::RegistroItem &r = m_registro;
    const QString articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    // The request starts with the direction and "F". Goods coming in add the bare article; goods
    // going out add it padded to 20 characters and then the deposit, since there the serial has to
    // be in that deposit.
    QString pedido = r.EntradaSalida + QLatin1Char('F');
    if (r.EntradaSalida == QLatin1String("E"))
        pedido += articulo;
    else
        pedido += articulo.leftJustified(20, QLatin1Char(' '), true) +
                  control<ComboMultiColumna>("COMDeposito")->Valor().trimmed();
    const QString respuesta = FRMConsVarias::Consulto(this, QStringLiteral("SERIE"), pedido, true);
    int celda = m_grillaSeries->FilaActual() * kColumnasSerie + m_grillaSeries->ColumnaActual();
    const CargaItem::RepartoSeries reparto = CargaItem::RepartoRespuesta(respuesta, celda);
    bool todas = true;
    for (const QString &numero : reparto.numeros) {
        const int fila = celda / kColumnasSerie;
        const int columna = celda % kColumnasSerie;
        // The number goes into the model before its check, so the numbers after it are compared
        // with it too; a refusal takes it out again and ends the run, leaving those already
        // accepted.
        m_series(fila, columna) = numero;
        m_grillaSeries->setCeldaActual(fila, columna);
        if (!AceptoSerie(celda, numero)) {
            m_series(fila, columna).clear();
            todas = false;
            break;
        }
        // On the last cell the index stays where it is, so that the cell selected after the loop
        // exists.
        if (celda + 1 < kSeriesItem)
            ++celda;
    }
    m_grillaSeries->Refresco();
    m_grillaSeries->setCeldaActual(celda / kColumnasSerie, celda % kColumnasSerie);
    m_grillaSeries->setFocus(Qt::OtherFocusReason);
    // The notice about numbers left out is given when none was refused, as a refusal has already
    // shown its own message.
    if (todas && reparto.omitidos > 0)
        Dialogos::MsgBox(GrillasItem::AvisoOmitidos(reparto.omitidos), Dialogos::Icono::Exclamacion,
                         windowTitle());
}

// Acceptance.

void FRMArtFacCarga::Aceptar()
{
    // A disabled dialog means an Accept is already under way, perhaps waiting on a message box, so
    // a second one is dropped.
    if (!isEnabled())
        return;
    setEnabled(false);
    // The form is enabled before the focus is given, because a control inside a disabled dialog
    // cannot take it.
    const auto fallo = [this](QWidget *foco) {
        RutinasGenerales::HabilitoFormulario(this);
        if (foco != nullptr && foco->isVisible() && foco->isEnabled())
            foco->setFocus(Qt::OtherFocusReason);
    };
    const auto primero = [](std::initializer_list<QWidget *> controles) -> QWidget * {
        for (QWidget *w : controles)
            if (w->isEnabled())
                return w;
        return nullptr;
    };
    SesionFacturacion::RegistroItem &r = m_registro;
    const QString titulo = windowTitle();
    auto *bultos = control<EditNumero>("TXTBultos");
    auto *unidades = control<EditNumero>("TXTCantidad");
    auto *precio = control<EditNumero>("TXTPrecio");
    auto *despacho = control<QLineEdit>("TXTDespacho");
    auto *partida = control<QLineEdit>("TXTPartida");

    // The article is read again here, which also covers a code typed without Enter and an article
    // changed or disabled since it was entered.
    if (!LeoArticulo(true))
        return fallo(Control(QStringLiteral("TXTArticulo")));
    auto *deposito = control<ComboMultiColumna>("COMDeposito");
    if (deposito->ListIndex() < 0) {
        Dialogos::MsgBox(U8("Depósito Inexistente."), Dialogos::Icono::Informacion, titulo);
        return fallo(deposito);
    }
    // Units without packages send the user to the packages box with no message; packages without
    // units go on.
    if (m_articulo.DOBLEMED() == QLatin1String("S") && unidades->Valor() != 0 &&
        bultos->Valor() == 0)
        return fallo(bultos);
    // A price of zero or less is refused just to users with option 24, or 11 at the counter.
    if (precio->Valor() <= 0 && Barrada(24, 11)) {
        Dialogos::MsgBox(QStringLiteral("El precio no puede ser menor o igual a cero"),
                         Dialogos::Icono::Critico, titulo);
        return fallo(precio);
    }
    PrecioItem::Tecleado tecleado{
        .articulo = control<QLineEdit>("TXTArticulo")->text().trimmed(),
        .descripcion = control<QLineEdit>("TXTDescripcion")->text().trimmed(),
        .precio = precio->Valor(),
        .descuento = control<EditNumero>("TXTDescuento")->Valor(),
        .precioLista = m_precioLista,
        .maximoDescuento = m_maximoDescuento,
        .opcionesUsuario = m_opciones,
    };
    // The price check gets a callback for when it needs someone else's approval; an empty answer
    // means it was refused, otherwise it gets the user who approved.
    const PrecioItem::Campo guarda = PrecioItem::ControloPrecio(
        m_articulo, LineaDePrecio(), tecleado, titulo,
        [this](const QString &modo, const QString &origen) -> std::optional<QString> {
            Encontrado = false;
            // The password dialog takes its mode and origin from the shared parameters and leaves
            // the user in the first one. The user is therefore read before both are emptied, and
            // they are emptied on refusal too.
            RutinasGenerales::ParametrosTexto[0] = modo;
            RutinasGenerales::ParametrosTexto[1] = origen;
            const bool aprobado = FRMContrasenia::Muestro(this);
            const QString usuario = RutinasGenerales::ParametrosTexto[0].trimmed();
            RutinasGenerales::ParametrosTexto[0].clear();
            RutinasGenerales::ParametrosTexto[1].clear();
            if (!aprobado)
                return std::nullopt;
            return usuario;
        });
    switch (guarda) {
    case PrecioItem::Campo::Lista:
        return fallo(Control(QStringLiteral("COMLista")));
    case PrecioItem::Campo::Descuento:
        return fallo(Control(QStringLiteral("TXTDescuento")));
    case PrecioItem::Campo::Precio:
        return fallo(precio);
    case PrecioItem::Campo::Ninguno:
        break;
    }

    const bool diferencia = r.DiferenciaPrecio == QLatin1String("S");
    const bool conUnidades = !diferencia && unidades->Valor() != 0;
    if (conUnidades && m_articulo.NROSERIE() == QLatin1String("S")) {
        // With 3 packages and 30 units, the line needs 3 serials when the presentation counts them
        // by package and 30 when it does not.
        const double requeridas =
            m_seriePorBulto == QLatin1String("S") ? bultos->Valor() : unidades->Valor();
        if (!r.FormatoComprobante.trimmed().isEmpty() && ImpresoraFiscalHojaSuelta &&
            requeridas > 1) {
            Dialogos::MsgBox(
                QStringLiteral("La Cantidad ingresada no puede superar el valor de 1."),
                Dialogos::Icono::Critico, titulo);
            return fallo(primero({unidades, bultos, m_grillaTalles}));
        }
        // Tested before the serials are checked, so the count passed on does not exceed the cells
        // of the grid.
        if (requeridas > kSeriesItem) {
            Dialogos::MsgBox(
                QStringLiteral("La Cantidad ingresada no puede superar el valor de 40."),
                Dialogos::Icono::Critico, titulo);
            return fallo(primero({bultos, unidades, m_grillaTalles}));
        }
        if (!CargaItem::ControloSeriesLinea(
                SeriesTecleadas(), int(requeridas),
                !CargaItem::TomadaDelOrigen(r.OrigenItems, r.ItemPedido),
                m_articulo.NUMERO().trimmed(), despacho->text(), partida->text(),
                m_articulo.DESPACHO() == QLatin1String("S") ||
                    m_articulo.PARTIDA() == QLatin1String("S"),
                titulo))
            return fallo(m_grillaSeries);
    }
    if (DatosGenerales.NMOD == QLatin1String("RAGZ") && bultos->Valor() != 0) {
        const std::optional<double> factor =
            CargaItem::FactorMedidas(control<QLineEdit>("TXTMotor")->text());
        if (!factor)
            return fallo(Control(QStringLiteral("TXTMotor")));
        // Four packages with a factor of 2.5 and 2 units per package give 20 units. This comes
        // before the dispatch check, which is given the units.
        unidades->setValor(bultos->Valor() * *factor * m_unidadesPorBulto);
    }
    if (!diferencia && unidades->Valor() != 0) {
        for (QLineEdit *campo : {despacho, partida})
            if (campo->isEnabled() && campo->text().trimmed().isEmpty())
                return fallo(campo);
        if (!ControloDespachoPartida())
            return fallo(primero({despacho, partida}));
        // The answer is the index of the size that failed, after its message was shown, and the
        // grid's column is one more because of the captions.
        if (const std::optional<int> talle =
                ControlesItem::ControloTalles(TallesDeLinea(), m_opciones, titulo)) {
            // Marked as unread so that the next Accept looks the article up again.
            m_articuloLeido = false;
            m_grillaTalles->setCeldaActual(0, *talle + 1);
            return fallo(m_grillaTalles);
        }
    } else if (unidades->Valor() == 0) {
        // A line without units moves no dispatch or lot.
        despacho->clear();
        partida->clear();
    }

    // Here the field counts days, and a line left at 0 is saved as 1.
    if (DatosGenerales.NMOD == QLatin1String("ZOBE") &&
        control<EditNumero>("TXTCantidadBonificada")->Valor() == 0)
        control<EditNumero>("TXTCantidadBonificada")->setValor(1);
    // From here on the record is written. The waybill dialog further down works on the record
    // already filled, so cancelling it leaves these values there, and the next Accept writes them
    // again.
    r.Articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    r.Descripcion = control<QLineEdit>("TXTDescripcion")->text().trimmed();
    r.Deposito = deposito->Valor().trimmed();
    r.Presentacion = control<ComboMultiColumna>("COMPresentacion")->Valor().trimmed();
    r.Lista = control<ComboMultiColumna>("COMLista")->Valor().trimmed();
    r.Descuento = float(control<EditNumero>("TXTDescuento")->Valor());
    r.Cantidad = unidades->Valor();
    r.Bultos = bultos->Valor();
    r.Precio = precio->Valor();
    for (int i = 0; i < kTallesItem; ++i)
        r.CantidadTalle[std::size_t(i)] =
            float(RutinasGenerales::ConviertoNumero(m_talles(0, i + 1)));
    r.Series = SeriesTecleadas();
    r.Despacho = despacho->text().trimmed();
    r.Partida = partida->text().trimmed();
    r.Cumplido =
        control<QCheckBox>("CHKCumplido")->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    const QString &m = DatosGenerales.NMOD;
    if (bonificadaDe(m) != nullptr)
        r.CantidadBonificada = control<EditNumero>("TXTCantidadBonificada")->Valor();
    if (m == QLatin1String("VEXI"))
        r.FechaItem =
            control<EditFecha>("TXTFecIte")->Valor().toString(QStringLiteral("dd/MM/yyyy"));
    if (textoExtraDe(m) != nullptr)
        r.TextoAdicional = control<QLineEdit>("TXTMotor")->text().trimmed();
    if (m == QLatin1String("HOLV"))
        r.TextoAdicional = control<QCheckBox>("CHKRemitir")->isChecked() ? QStringLiteral("Si")
                                                                         : QStringLiteral("No");
    // An article that travels with a waybill takes it now: a waybill not confirmed keeps the
    // dialog open on Accept. Any other article carries none.
    if (m == QLatin1String("SARP")) {
        // The waybill dialog reports through the global Encontrado, not through the result of
        // exec().
        if (m_articulo.AUXILIAR1().trimmed().toUpper() == QLatin1String("S")) {
            FRMDatosGuia(r, this).exec();
            if (!Encontrado)
                return fallo(CMDAceptar);
        } else {
            r.NumeroGuia.clear();
            r.FechaGuia = 0;
            r.OrigenGuia.clear();
            r.DestinoGuia.clear();
        }
    }
    // Set before the dialog closes, as Muestro compares it once exec() returns.
    CodigoConsulta = QStringLiteral("Aceptar");
    RutinasGenerales::HabilitoFormulario(this);
    accept();
}

void FRMArtFacCarga::reject()
{
    // While the article search has something to cancel, the first Escape or Cancel ends that and
    // the dialog stays open.
    if (m_consultaArticulo->Cancelo())
        return;
    CodigoConsulta = QStringLiteral("Cancelar");
    QDialog::reject();
}
