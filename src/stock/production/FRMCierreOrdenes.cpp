/*
 * Updates and closes production orders in two stages. Continuo reads and checks the order, date,
 * branch and process, then opens that process's panel; Acepto checks the panel, asks for movement
 * numbers and hands everything to CierreOrdenes::Grabo. What the user types stays in the fields,
 * while m_cierre keeps the order read, sizes, serials, expiry dates and numbers; armo joins both
 * into a fresh copy whenever a check, a valuation or the recording needs it. m_aceptada marks the
 * second stage: Continuo sets it, elijoProceso and limpio drop it. Process p uses panel p + 1, and
 * product group g has its fields in panel g + 2.
 */
#include "FRMCierreOrdenes.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "CargaMovimiento.h"
#include "ClicDerecho.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FRMCierreOrdenesSeries.h"
#include "FRMComentario.h"
#include "FRMConsultaOrdProd.h"
#include "FRMNumera.h"
#include "FRMTallesOrdenProduccion.h"
#include "ImpresionCierre.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "TextoComentario.h"
#include "ValesProduccion.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;

// The position here is the process number used throughout: combo index 0 opens panel 1, index 1
// panel 2 and index 2 panel 3. Reordering these texts without the panels and the branches of
// Acepto would run the wrong checks.
const char *const kProcesos[] = {"Actualización de Materia Prima", "Cierre Orden de Producción",
                                 "Actualización y Cierre"};

// Captions of the read-only order data. LeoOrden fills Label1_0 onwards from an array in this same
// order, so a caption added or moved here needs the same change there.
const char *const kRotulos[] = {"Artículo",           "Depósito", "Cantidad a Producir",
                                "Cantidad Utilizada", "Emisión",  "Terminación",
                                "Observaciones"};

// Builds a numeric mask with a fixed count of decimals: 2 gives "#########0.00", while 0 or less
// gives "#########0" with no point.
QString Patron(int decimales)
{
    return QStringLiteral("#########0") +
           (decimales > 0 ? QStringLiteral(".") + QString(decimales, QLatin1Char('0')) : QString());
}

// Makes the name under which a numbered control is found: "TXTPrecio" and 3 give "TXTPrecio_3".
// Fields are created and looked up through the same rule, so both sides must agree on the base
// name and the number.
QString Indexado(const char *nombre, int i)
{
    return QString::fromLatin1(nombre) + QLatin1Char('_') + QString::number(i);
}

// The fields of a product group: group 0 is process 1's panel, group 1 process 2's.
std::vector<Campos::Campo> CamposGrupo(int g)
{
    // Names built with n carry the group number as suffix, which lets the rest of the form handle
    // both groups in one loop. The movement codes break that pattern: they are numbered 0 to 3
    // across the whole form.
    std::vector<Campos::Campo> c;
    const auto n = [g](const char *nombre) { return Indexado(nombre, g); };
    if (g == 0) {
        // Code 1 minus 1 is group 0, and code 2 minus 1 is group 1; elijoCodigo relies on this to
        // find the deposit that belongs to a code.
        c.push_back({.nombre = QStringLiteral("COMCodigo_1"),
                     .etiqueta = QStringLiteral("Código de &Movimiento"),
                     .tipo = Tipo::Combo});
    } else {
        c.push_back({.nombre = QStringLiteral("COMCodigo_2"),
                     .etiqueta = QStringLiteral("Código de &Entrada"),
                     .tipo = Tipo::Combo});
        // This group records two movements, so it has a second code. Code 3 has no handler that
        // sets a deposit, unlike codes 1 and 2.
        c.push_back({.nombre = QStringLiteral("COMCodigo_3"),
                     .etiqueta = QStringLiteral("Código de &Salida"),
                     .tipo = Tipo::Combo});
    }
    c.push_back(
        {.nombre = n("COMDeposito"), .etiqueta = QStringLiteral("&Depósito"), .tipo = Tipo::Combo});
    c.push_back({.nombre = n("TXTProducida"),
                 .etiqueta = QStringLiteral("Cantidad &Producida"),
                 .tipo = Tipo::Numero,
                 .mascara = Patron(DatosGenerales.DecimalCantidades)});
    c.push_back({.nombre = n("TXTBultos"),
                 .etiqueta = QStringLiteral("&Bultos"),
                 .tipo = Tipo::Numero,
                 .mascara = Patron(DatosGenerales.DecimalBultos),
                 .alLado = true});
    c.push_back({.nombre = n("TXTDespacho"), .etiqueta = QStringLiteral("Despac&ho"), .largo = 12});
    c.push_back({.nombre = n("TXTPartida"),
                 .etiqueta = QStringLiteral("Par&tida"),
                 .largo = 12,
                 .alLado = true});
    c.push_back({.nombre = n("TXTFechaVto"),
                 .etiqueta = QStringLiteral("&Vencimiento"),
                 .tipo = Tipo::Fecha});
    c.push_back({.nombre = n("CHKCierraOrden"),
                 .etiqueta = QStringLiteral("C&errar Orden"),
                 .tipo = Tipo::Casilla,
                 .alLado = true});
    c.push_back({.nombre = n("COMValorizacion"),
                 .etiqueta = QStringLiteral("Va&lorización"),
                 .tipo = Tipo::Combo});
    // The quantity basis exists for group 0 alone and has no suffix, so armo reads it just for
    // that group.
    if (g == 0)
        c.push_back({.nombre = QStringLiteral("COMCantidad"),
                     .etiqueta = QStringLiteral("Ca&ntidad"),
                     .tipo = Tipo::Combo,
                     .alLado = true});
    c.push_back({.nombre = n("CMDValorizar"),
                 .etiqueta = QStringLiteral("Valorizar"),
                 .tipo = Tipo::Boton,
                 .alLado = true});
    c.push_back({.nombre = n("TXTCotizacion"),
                 .etiqueta = QStringLiteral("C&otización"),
                 .tipo = Tipo::Numero,
                 .mascara = Patron(4)});
    // The four price boxes share one numbering: group g has its local price in box g and its
    // foreign price in box g + 2. Group 0 therefore uses 0 and 2, group 1 uses 1 and 3.
    c.push_back({.nombre = Indexado("TXTPrecio", g),
                 .etiqueta = QStringLiteral("P&recio Unitario"),
                 .tipo = Tipo::Numero,
                 .mascara = Patron(DatosGenerales.DecimalPrecios)});
    c.push_back({.nombre = Indexado("TXTPrecio", g + 2),
                 .etiqueta = QStringLiteral("Precio M.E&xt."),
                 .tipo = Tipo::Numero,
                 .mascara = Patron(DatosGenerales.DecimalPreciosME),
                 .alLado = true});
    return c;
}

} // namespace

FRMCierreOrdenes::FRMCierreOrdenes(QWidget *parent)
    : QWidget(parent), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMCierreOrdenes"));
    setWindowTitle(QStringLiteral("Actualización y Cierre de Ordenes de Producción"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    std::vector<Campos::Campo> orden{
        {.nombre = QStringLiteral("TXTNumero"),
         .etiqueta = QStringLiteral("&Orden de Producción"),
         .largo = 8},
        {.nombre = QStringLiteral("TXTFechaEmision"),
         .etiqueta = QStringLiteral("&Fecha de Emisión"),
         .tipo = Tipo::Fecha,
         .alLado = true},
        {.nombre = QStringLiteral("COMSucursal"),
         .etiqueta = QStringLiteral("&Sucursal"),
         .tipo = Tipo::Combo},
        {.nombre = QStringLiteral("COMProceso"),
         .etiqueta = QStringLiteral("&Proceso"),
         .tipo = Tipo::Combo,
         .alLado = true},
        {.nombre = QStringLiteral("CMDContinuar"),
         .etiqueta = QStringLiteral("Ac&eptar"),
         .tipo = Tipo::Boton,
         .alLado = true},
    };
    for (int i = 0; i < int(std::size(kRotulos)); ++i) {
        orden.push_back({.nombre = Indexado("ROTLabel1", i),
                         .etiqueta = QString::fromUtf8(kRotulos[i]),
                         .tipo = Tipo::Rotulo});
        orden.push_back({.nombre = Indexado("Label1", i),
                         .tipo = Tipo::Propio,
                         .alLado = true,
                         .crear = [] { return new QLabel; },
                         .enCelda = true});
    }
    // One set of fields for each panel, in panel order: the order header, then processes 0, 1 and
    // 2. The loop below pairs them by index, and code elsewhere reaches a table by that same
    // index.
    std::array<std::vector<Campos::Campo>, 4> campos{
        std::move(orden),
        std::vector<Campos::Campo>{{.nombre = QStringLiteral("TXTAProducir"),
                                    .etiqueta = QStringLiteral("Cantidad a &Producir"),
                                    .tipo = Tipo::Numero,
                                    .mascara = Patron(DatosGenerales.DecimalCantidades)},
                                   {.nombre = QStringLiteral("COMCodigo_0"),
                                    .etiqueta = QStringLiteral("Código de &Movimiento"),
                                    .tipo = Tipo::Combo}},
        CamposGrupo(0), CamposGrupo(1)};
    auto *todo = new QVBoxLayout(this);
    for (std::size_t p = 0; p < m_paneles.size(); ++p) {
        m_paneles[p] = new QWidget(this);
        m_paneles[p]->setObjectName(Indexado("PANEL", int(p)));
        m_campos[p] = std::make_unique<Campos::Tabla>(m_paneles[p], std::move(campos[p]));
        m_paneles[p]->setLayout(m_campos[p]->Disposicion());
        todo->addWidget(m_paneles[p]);
    }
    todo->addStretch();
    todo->addLayout(Botonera(m_aceptar, m_cancelar));

    RutinasGenerales::InicializoFormulario(this);
    for (const auto &t : m_campos)
        RutinasGenerales::PreparoFechasYNumeros(*this, *t, m_cancelar);
    QString usuario;
    // The option string is read before any handler can need it: Continuo tests the process against
    // it, the number request looks at its fourth character, and armo passes it on with the
    // closing.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("AC"), PerfilUsuario);

    ComboMultiColumna *proceso = combo(QStringLiteral("COMProceso"));
    for (const char *p : kProcesos)
        proceso->addItem(QString::fromUtf8(p));
    // Fills a combo from a table family and then takes out the restricted items. It ends with
    // nothing chosen, so texto gives an empty string until the user picks an item, which is what
    // the mandatory checks of Acepto test for.
    const auto tablas = [this](const QString &nombre, const char *familia, int largo,
                               int descripcion, const char *filtro, const char *restriccion) {
        ComboMultiColumna *c = combo(nombre);
        RutinasDorsel::CargoComboTablas(*c, QString::fromLatin1(familia), largo, descripcion,
                                        QString::fromLatin1(filtro));
        RutinasDorsel::QuitoItemsRestringidos(*c, QString::fromLatin1(restriccion), largo);
        c->setCurrentIndex(-1);
    };
    for (int g = 0; g < 2; ++g)
        tablas(Indexado("COMDeposito", g), "15", 2, 15, "DCPR", "D");
    tablas(QStringLiteral("COMSucursal"), "26", 4, 20, "NFE", "S");
    tablas(QStringLiteral("COMCodigo_0"), "12", 2, 15, "VPS", "C");
    tablas(QStringLiteral("COMCodigo_3"), "12", 2, 15, "VPS", "C");
    tablas(QStringLiteral("COMCodigo_1"), "12", 2, 15, "VMES", "C");
    tablas(QStringLiteral("COMCodigo_2"), "12", 2, 15, "VME", "C");
    // Connected after the combos are filled, so that loading and clearing them above does not run
    // elijoCodigo.
    for (const int casilla : {1, 2})
        connect(combo(Indexado("COMCodigo", casilla)), &QComboBox::currentIndexChanged, this,
                [this, casilla] { elijoCodigo(casilla); });
    // The company's own branch is proposed, and it can be changed only when the general data allow
    // a branch to be entered.
    combo(QStringLiteral("COMSucursal"))->setValor(DatosGenerales.Sucursal);
    combo(QStringLiteral("COMSucursal"))
        ->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));

    // The valuation and quantity bases a workstation fixes for the company cannot be changed.
    const auto fijo = [](const char *seccion) {
        const QString v =
            Registry::LeoRegistro(QString::fromLatin1(seccion), EmpresaActual).trimmed();
        // A stored "0" counts as nothing fixed, just like an empty value. With "0" the valuation
        // combo starts at "B" and stays open; with "F" it shows "F" and is locked.
        return v == QLatin1String("0") ? QString() : v;
    };
    const QString valorizacion = fijo("Varios\\Valorizacion");
    for (int g = 0; g < 2; ++g) {
        ComboMultiColumna *c = combo(Indexado("COMValorizacion", g));
        // Items are written as text and value split by a semicolon, and setValor looks for the
        // value: "B" selects the "PPP" item.
        c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
        for (const char *v :
             {"PPP;B", "Ultima Compra;D", "Precio de Reposición;F", "Precio Standard;G"})
            c->AddItem(QString::fromUtf8(v));
        RutinasSarvel::CargoComboListas(*c);
        c->setValor(valorizacion.isEmpty() ? QStringLiteral("B") : valorizacion);
        c->setEnabled(valorizacion.isEmpty());
    }
    const QString cantidad = fijo("Varios\\Cantidad");
    ComboMultiColumna *base = combo(QStringLiteral("COMCantidad"));
    base->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    for (const char *v : {"A Utilizar;1", "Utilizado;2", "Utilizado Parcial;3"})
        base->AddItem(QString::fromUtf8(v));
    // Without a fixed basis the combo starts at "3", the partial usage, and the user may change
    // it.
    base->setValor(cantidad.isEmpty() ? QStringLiteral("3") : cantidad);
    base->setEnabled(cantidad.isEmpty());

    // The date must be in place before the rate is loaded, because cargoCotizacion looks up the
    // rate for the date in this field.
    m_campos[0]->setValor(QStringLiteral("TXTFechaEmision"), QDate::currentDate());
    cargoCotizacion();

    // Installs the real dialogs as the default questions; a later call can replace either of them.
    setPreguntas({});
    AlClicDerecho(Control(QStringLiteral("TXTNumero")),
                  [this](Qt::KeyboardModifiers) { consultoOrden(); });
    for (int g = 0; g < 2; ++g) {
        for (const char *n : {"TXTProducida", "TXTBultos", "TXTCotizacion"})
            AlClicDerecho(Control(Indexado(n, g)),
                          [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
        for (const int precio : {g, g + 2})
            AlClicDerecho(Control(Indexado("TXTPrecio", precio)),
                          [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
        // Both fields are watched by eventFilter: the foreign price to propose its conversion, the
        // produced quantity to open the size sheet.
        Control(Indexado("TXTPrecio", g + 2))->installEventFilter(this);
        Control(Indexado("TXTProducida", g))->installEventFilter(this);
        auto *partida = qobject_cast<QLineEdit *>(Control(Indexado("TXTPartida", g)));
        AlClicDerecho(partida,
                      [this, partida](Qt::KeyboardModifiers) { consultoPartida(*partida); });
    }
    connect(proceso, &QComboBox::currentIndexChanged, this, &FRMCierreOrdenes::elijoProceso);
    connect(qobject_cast<QPushButton *>(Control(QStringLiteral("CMDContinuar"))),
            &QPushButton::clicked, this, [this] { Continuo(); });
    for (int g = 0; g < 2; ++g)
        connect(qobject_cast<QPushButton *>(Control(Indexado("CMDValorizar", g))),
                &QPushButton::clicked, this, [this, g] { Valorizo(g); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(m_cancelar, &QPushButton::clicked, this, &QWidget::close);
    proceso->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits no signal when the index does not change, and
    // a combo box already stands at 0 once items are added to it. Without this call the panels
    // could all start visible.
    elijoProceso(0);
    limpio();
}

FRMCierreOrdenes::~FRMCierreOrdenes() = default;

// Converts the local price at the group's rate: 1000 at a rate of 250 gives 4. A rate of zero
// leaves the box alone, which also avoids the division by zero. Unless siempre is set, a price
// already present is kept.
void FRMCierreOrdenes::PrecioExtranjero(int grupo, bool siempre)
{
    const QString nombre = Indexado("TXTPrecio", grupo + 2);
    const double cotizacion = numero(Indexado("TXTCotizacion", grupo));
    if (cotizacion == 0 || (!siempre && numero(nombre) != 0))
        return;
    m_campos[std::size_t(grupo + 2)]->setValor(
        nombre,
        RutinasGenerales::RedondeoDosDecimales(numero(Indexado("TXTPrecio", grupo)) / cotizacion));
}

// Watches the fields without consuming their events, which go on to the base class. Entering the
// foreign price fills it only when it is zero, so a typed value survives; a double click
// recalculates it in either case.
bool FRMCierreOrdenes::eventFilter(QObject *objeto, QEvent *evento)
{
    for (int g = 0; g < 2; ++g) {
        // The sheet opens once the focus has come in, so that the window is active under it.
        if (objeto == Control(Indexado("TXTProducida", g)) && evento->type() == QEvent::FocusIn &&
            !m_pidiendoTalles)
            QTimer::singleShot(0, this, [this, g] { PidoTalles(g); });
        if (objeto != Control(Indexado("TXTPrecio", g + 2)))
            continue;
        if (evento->type() == QEvent::FocusIn)
            PrecioExtranjero(g, false);
        else if (evento->type() == QEvent::MouseButtonDblClick)
            PrecioExtranjero(g, true);
    }
    return QWidget::eventFilter(objeto, evento);
}

// Takes the questions the form asks and fills each one left empty with its dialog. A caller can
// thus supply just one of the two, or answer both without any window opening.
void FRMCierreOrdenes::setPreguntas(Preguntas preguntas)
{
    if (!preguntas.PidoNumero)
        preguntas.PidoNumero =
            [this](int, const CierreOrdenes::CodigoMovimiento &cm) -> std::optional<QString> {
            // The user's option 4 keeps the number box to the suggestion.
            const NumeroNumera n =
                PidoNumeracion({.codigo = cm.tipo,
                                .letra = QStringLiteral("X"),
                                .sucursal = texto(QStringLiteral("COMSucursal")),
                                .bloqueo = m_bloqueos.mid(3, 1) == QLatin1String("S"),
                                .casilla = qint16(cm.casilla)});
            // The shared query parameters are cleared before the answer is judged, so they are
            // cleared on a cancelled request too.
            RutinasGenerales::LimpioParametros();
            // A blank number means the user gave none; the empty optional makes controloMovimiento
            // stop the acceptance. Otherwise the number is padded to eight digits, so "123"
            // becomes "00000123".
            if (n.numero.trimmed().isEmpty())
                return std::nullopt;
            return n.numero.trimmed().rightJustified(8, QLatin1Char('0'));
        };
    if (!preguntas.Series)
        preguntas.Series = [this](CierreOrdenes::EntradaSeries &e) {
            FRMCierreOrdenesSeries dialogo(e, this);
            return dialogo.exec() == QDialog::Accepted;
        };
    m_preguntas = std::move(preguntas);
}

// Looks through the four field tables first and then among the child widgets, which is how
// "CMDAceptar" and the panels, not being table fields, are found. An unknown name gives null, and
// several callers use the result without testing it, so names must be exact.
QWidget *FRMCierreOrdenes::Control(const QString &nombre) const
{
    for (const auto &t : m_campos)
        if (QWidget *w = t->Control(nombre))
            return w;
    return findChild<QWidget *>(nombre);
}

QWidget *FRMCierreOrdenes::Panel(int panel) const
{
    return m_paneles[std::size_t(panel)];
}

// Gives null for a control that is not a combo, which texto uses to tell the two kinds of field
// apart.
ComboMultiColumna *FRMCierreOrdenes::combo(const QString &nombre) const
{
    return qobject_cast<ComboMultiColumna *>(Control(nombre));
}

QString FRMCierreOrdenes::texto(const QString &nombre) const
{
    // A combo with no item chosen reads as empty, whatever its value column would return at that
    // moment.
    if (ComboMultiColumna *c = combo(nombre))
        return c->currentIndex() >= 0 ? c->Valor().trimmed() : QString();
    for (const auto &t : m_campos)
        if (t->Control(nombre))
            return t->Valor(nombre).toString().trimmed();
    return {};
}

// An unknown name reads as 0, the same as an empty quantity, so a misspelt name shows up as a zero
// and not as an error.
double FRMCierreOrdenes::numero(const QString &nombre) const
{
    for (const auto &t : m_campos)
        if (t->Control(nombre))
            return t->Valor(nombre).toDouble();
    return 0;
}

// Returns false always, so that a failed check can put the focus on its field and leave in a
// single statement.
bool FRMCierreOrdenes::foco(const QString &nombre)
{
    RutinasGenerales::DoyFoco(Control(nombre));
    return false;
}

// Shows only the panel of the chosen process and keeps it disabled until Continuo has validated
// the header. Panel 0, the header, is not touched. Acceptance is withdrawn as well, because
// whatever was validated before belonged to another choice.
void FRMCierreOrdenes::elijoProceso(int proceso)
{
    for (int p = 1; p < 4; ++p) {
        m_paneles[std::size_t(p)]->setVisible(p == proceso + 1);
        m_paneles[std::size_t(p)]->setEnabled(false);
    }
    m_aceptada = false;
    m_aceptar->setEnabled(false);
}

// A movement code may carry its own deposit. It is then put in the group's deposit combo and
// locked; otherwise the combo is opened and keeps the value it had. Code 1 governs deposit 0 and
// code 2 deposit 1.
void FRMCierreOrdenes::elijoCodigo(int casilla)
{
    ComboMultiColumna *deposito = combo(Indexado("COMDeposito", casilla - 1));
    const std::optional<CierreOrdenes::CodigoMovimiento> cm =
        CierreOrdenes::LeoCodigoMovimiento(texto(Indexado("COMCodigo", casilla)));
    const bool fijo = cm && !cm->deposito.isEmpty();
    if (fijo)
        deposito->setValor(cm->deposito);
    deposito->setEnabled(!fijo);
}

// Loads the rate of the emission date into both groups, replacing anything typed there. It runs at
// the start and again in Continuo, since the date may have been changed in between. The second
// rate and the text that the search returns are not used.
void FRMCierreOrdenes::cargoCotizacion()
{
    double cotizacion = 0;
    double otra = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(m_campos[0]
                                            ->Valor(QStringLiteral("TXTFechaEmision"))
                                            .toDate()
                                            .toString(QStringLiteral("yyyyMMdd")),
                                        cotizacion, otra, funcion);
    for (int g = 0; g < 2; ++g) {
        m_campos[std::size_t(g + 2)]->setValor(Indexado("TXTCotizacion", g), cotizacion);
        Control(Indexado("TXTCotizacion", g))->setEnabled(true);
    }
}

// Readies the form for another order. Date, branch, process, movement codes, deposits, valuation
// bases and rates are kept, so a series of orders can be closed without entering them again.
void FRMCierreOrdenes::limpio()
{
    // Drops the order read together with its sizes, serials, expiry dates and movement numbers, so
    // none of them can reach the next closing through armo.
    m_cierre = {};
    m_campos[0]->setValor(QStringLiteral("TXTNumero"), QString());
    m_campos[1]->setValor(QStringLiteral("TXTAProducir"), 0.0);
    for (int i = 0; i < int(std::size(kRotulos)); ++i)
        qobject_cast<QLabel *>(Control(Indexado("Label1", i)))->clear();
    for (int g = 0; g < 2; ++g) {
        Campos::Tabla &t = *m_campos[std::size_t(g + 2)];
        for (const char *n : {"TXTProducida", "TXTBultos"})
            t.setValor(Indexado(n, g), 0.0);
        for (const char *n : {"TXTDespacho", "TXTPartida", "TXTFechaVto"})
            t.setValor(Indexado(n, g), QString());
        qobject_cast<QCheckBox *>(Control(Indexado("CHKCierraOrden", g)))->setChecked(false);
        t.setValor(Indexado("TXTPrecio", g), 0.0);
        t.setValor(Indexado("TXTPrecio", g + 2), 0.0);
    }
    m_aceptada = false;
    m_aceptar->setEnabled(false);
}

// Reads the order into m_cierre and resets the quantities, prices and serials that depend on it.
// It runs on Enter in the number and again from Continuo, so values set here are proposals that a
// second reading writes again.
bool FRMCierreOrdenes::LeoOrden()
{
    const QString numero = ValesProduccion::NumeroOrden(texto(QStringLiteral("TXTNumero")));
    // The number goes back to its field in the form in which it is searched, so the user sees the
    // order that was really looked up.
    m_campos[0]->setValor(QStringLiteral("TXTNumero"), numero);
    // A reference, not a copy: reading through it leaves the order in m_cierre, where Acepto, the
    // valuation and the lookups take it from.
    ClsOrdprod &orden = m_cierre.orden;
    orden.setConexionActiva(Gestion());
    if (!orden.Leer(numero, ClsOrdprod::Cabecera, true))
        return false;
    QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI151") + orden.Deposito());
    const auto cantidad = [](double n) {
        return RutinasGenerales::FormateoNumero(n, DatosGenerales.DecimalCantidades);
    };
    // Same order as the captions in kRotulos, since text i goes to Label1_i.
    const QString textos[] = {orden.Articulo() + QLatin1Char(' ') +
                                  ValesProduccion::DescripcionProducto(orden.Articulo()),
                              orden.Deposito() + QLatin1Char(' ') + funcion.left(15).trimmed(),
                              cantidad(orden.APRODUCIR()),
                              cantidad(orden.UTILIZADO()),
                              orden.FECEMISION().toString(QStringLiteral("dd/MM/yyyy")),
                              orden.FECTERMIN().toString(QStringLiteral("dd/MM/yyyy")),
                              orden.OBSERVACIONES()};
    for (int i = 0; i < int(std::size(textos)); ++i)
        qobject_cast<QLabel *>(Control(Indexado("Label1", i)))->setText(textos[i]);
    // The quantity proposed for the order serves process 0 and group 1, while group 0 below starts
    // from the order's UTILIZADOP. Packages start equal to the quantity in both groups.
    const double resto = ValesProduccion::CantidadPropuesta(orden);
    m_campos[1]->setValor(QStringLiteral("TXTAProducir"), resto);
    m_campos[3]->setValor(QStringLiteral("TXTProducida_1"), resto);
    m_campos[3]->setValor(QStringLiteral("TXTBultos_1"), resto);
    m_campos[2]->setValor(QStringLiteral("TXTProducida_0"), orden.UTILIZADOP());
    m_campos[2]->setValor(QStringLiteral("TXTBultos_0"), orden.UTILIZADOP());
    // Finds the table of each price box: boxes 0 and 2 lie in panel 2, boxes 1 and 3 in panel 3.
    // Clearing them makes Acepto notice a price that was never entered for this order.
    for (int g = 0; g < 4; ++g)
        m_campos[std::size_t(g < 2 ? g + 2 : g)]->setValor(Indexado("TXTPrecio", g), 0.0);
    // Serials, expiry dates and numbers gathered for an earlier reading must not be recorded under
    // this order.
    for (CierreOrdenes::Grupo &gr : m_cierre.grupos) {
        gr.series.clear();
        gr.vencimientos.clear();
    }
    m_cierre.numeros = {};
    return true;
}

// Holds the focus on the order number until the order exists and its state is valid; in the other
// fields Enter simply moves on.
EfectoEnter FRMCierreOrdenes::AlEnter(QWidget *control)
{
    if (control->objectName() != QLatin1String("TXTNumero"))
        return EfectoEnter::Siguiente;
    if (!LeoOrden())
        return EfectoEnter::Queda;
    const ValesProduccion::EstadoOrden estado =
        ValesProduccion::LeoOrden(m_cierre.orden.NUMERO(), m_cierre.orden, false, windowTitle());
    return estado == ValesProduccion::EstadoOrden::Valida ? EfectoEnter::Siguiente
                                                          : EfectoEnter::Queda;
}

// Lets the user pick an order from the list and writes the number in the field. The choice itself
// does not read the order here; that is left to AlEnter or Continuo.
void FRMCierreOrdenes::consultoOrden()
{
    FRMConsultaOrdProd::ElijoPara(*this, *this, *Control(QStringLiteral("TXTNumero")),
                                  [this](const QString &elegida) {
                                      m_campos[0]->setValor(QStringLiteral("TXTNumero"), elegida);
                                  });
}

// Searches by the article of the order in m_cierre, so the order must have been read. Only the lot
// is taken from the chosen row; the dispatch returned beside it is not written to any field.
void FRMCierreOrdenes::consultoPartida(QLineEdit &campo)
{
    QString despacho, partida;
    if (!CargaMovimiento::ConsultoDespachos(*this, campo, m_cierre.orden.Articulo().trimmed(), {},
                                            QStringLiteral("E"), despacho, partida))
        return;
    campo.setText(partida.trimmed());
    RutinasGenerales::PasoSiguienteControl(this);
}

// Ends the first stage. Each check that fails puts the focus on its field and leaves the process
// panel closed; once all pass, the header is locked, so order, date, branch and process cannot
// change under the data entered next.
bool FRMCierreOrdenes::Continuo()
{
    const int proceso = combo(QStringLiteral("COMProceso"))->currentIndex();
    // Options count from 1 and combo indexes from 0, hence the addition: process 2 is checked as
    // option 3.
    if (RutinasGenerales::VerificoInhabilitacion(proceso + 1, m_bloqueos))
        return foco(QStringLiteral("COMProceso"));
    // The order is read and validated again here because the button can be pressed without Enter
    // in the number field. Reading must come first, as the state check uses the order number it
    // leaves in m_cierre.
    if (!LeoOrden() ||
        ValesProduccion::LeoOrden(m_cierre.orden.NUMERO(), m_cierre.orden, false, windowTitle()) !=
            ValesProduccion::EstadoOrden::Valida)
        return foco(QStringLiteral("TXTNumero"));
    const QDate emision = m_campos[0]->Valor(QStringLiteral("TXTFechaEmision")).toDate();
    if (!RutinasDorsel::ControloFechaEmision(emision, false, false, false, true, false))
        return foco(QStringLiteral("TXTFechaEmision"));
    if (texto(QStringLiteral("COMSucursal")).isEmpty())
        return foco(QStringLiteral("COMSucursal"));
    ClsArticulo producto;
    producto.setConexionActiva(Gestion());
    // An article that cannot be read counts as using neither dispatches nor lots, so those fields
    // and the expiry date stay closed.
    const bool existe = producto.Leer(m_cierre.orden.Articulo().trimmed());
    const bool despachos = existe && producto.DESPACHO() == QLatin1String("S");
    const bool partidas = existe && producto.PARTIDA() == QLatin1String("S");
    QWidget *panel = m_paneles[std::size_t(proceso + 1)];
    panel->setEnabled(true);
    for (int g = 0; g < 2; ++g) {
        Control(Indexado("TXTDespacho", g))->setEnabled(despachos);
        Control(Indexado("TXTPartida", g))->setEnabled(partidas);
        // An expiry date belongs to a dispatch or a lot, so either one opens it. Packages stay
        // closed in both groups: they are set by the code, from the order or from the size total.
        Control(Indexado("TXTFechaVto", g))->setEnabled(despachos || partidas);
        Control(Indexado("TXTBultos", g))->setEnabled(false);
    }
    m_paneles[0]->setEnabled(false);
    // Repeated here because the header is now final and the emission date may differ from the one
    // used at the start.
    cargoCotizacion();
    m_aceptada = true;
    m_aceptar->setEnabled(true);
    RutinasGenerales::PasoSiguienteControl(this);
    return true;
}

// Builds a complete closing from the kept state and the fields. The result is a copy: a function
// that changes it does not change the form, and whatever must last has to be written back to
// m_cierre, as Acepto does with the serials.
CierreOrdenes::Cierre FRMCierreOrdenes::armo() const
{
    CierreOrdenes::Cierre c = m_cierre;
    c.proceso = combo(QStringLiteral("COMProceso"))->currentIndex();
    c.emision = m_campos[0]->Valor(QStringLiteral("TXTFechaEmision")).toDate();
    // The branch is padded to four digits, so "12" becomes "0012". Continuo has already refused an
    // empty one, which this padding would turn into "0000".
    c.sucursal = texto(QStringLiteral("COMSucursal")).rightJustified(4, QLatin1Char('0'));
    for (int s = 0; s < 4; ++s)
        c.codigos[std::size_t(s)] = texto(Indexado("COMCodigo", s));
    c.aProducir = numero(QStringLiteral("TXTAProducir"));
    c.opciones = m_bloqueos;
    for (int g = 0; g < 2; ++g) {
        CierreOrdenes::Grupo &gr = c.grupos[std::size_t(g)];
        gr.cantidad = numero(Indexado("TXTProducida", g));
        gr.bultos = numero(Indexado("TXTBultos", g));
        gr.deposito = texto(Indexado("COMDeposito", g));
        gr.despacho = texto(Indexado("TXTDespacho", g));
        gr.partida = texto(Indexado("TXTPartida", g));
        // As typed, day first, as the dispatch row and the serial dialog take it.
        gr.vencimiento = m_campos[std::size_t(g + 2)]
                             ->Valor(Indexado("TXTFechaVto", g))
                             .toDate()
                             .toString(QStringLiteral("ddMMyyyy"));
        gr.cierra = qobject_cast<QCheckBox *>(Control(Indexado("CHKCierraOrden", g)))->isChecked();
        gr.valorizacion = texto(Indexado("COMValorizacion", g));
        if (g == 0)
            gr.baseCantidad = texto(QStringLiteral("COMCantidad"));
        gr.cotizacion = numero(Indexado("TXTCotizacion", g));
        gr.precioML = numero(Indexado("TXTPrecio", g));
        gr.precioME = numero(Indexado("TXTPrecio", g + 2));
    }
    return c;
}

// Asks the quantity by size and puts the total in the produced quantity and the packages. It is
// run from a timer, so it checks that the focus is still in the field: the user may have moved on
// since the event was queued.
void FRMCierreOrdenes::PidoTalles(int grupo)
{
    if (m_pidiendoTalles || !Control(Indexado("TXTProducida", grupo))->hasFocus())
        return;
    ClsArticulo producto;
    producto.setConexionActiva(Gestion());
    const QString codigo = producto.Leer(m_cierre.orden.Articulo().trimmed(), false)
                               ? producto.CODTALLE().trimmed()
                               : QString();
    // A product without a size code has no sizes to ask.
    if (codigo.isEmpty())
        return;
    // Raised while the sheet is open and while the focus is put back. The focus returning to this
    // field would otherwise queue another sheet, and the user could not get past it.
    m_pidiendoTalles = true;
    if (const std::optional<QStringList> rotulos = TallesProduccion::Rotulos(codigo)) {
        const TallesProduccion::Cantidades c = FRMTallesOrdenProduccion::Pido(
            this, QStringLiteral("Cierre Orden de Producción"),
            qobject_cast<QLabel *>(Control(Indexado("Label1", 0)))->text(), *rotulos);
        // The sizes have no field on the form, so they are kept in m_cierre, from where armo
        // copies them.
        std::copy(c.talles.begin(), c.talles.end(),
                  m_cierre.grupos[std::size_t(grupo)].talles.begin());
        Campos::Tabla &t = *m_campos[std::size_t(grupo + 2)];
        t.setValor(Indexado("TXTProducida", grupo), c.total);
        t.setValor(Indexado("TXTBultos", grupo), c.total);
        // The valuation takes the quantity from the fields, so it must follow the new total. It
        // replaces both prices of the group.
        Valorizo(grupo);
    } else {
        Dialogos::MsgBox(QStringLiteral("Codigo de Talle ") + codigo +
                             QStringLiteral(" Inexistente"),
                         Dialogos::Icono::Critico, windowTitle());
    }
    // The focus is put on the quantity first so that the next step starts from there and lands on
    // the field after it. The flag is lowered only once the focus has left.
    RutinasGenerales::DoyFoco(Control(Indexado("TXTProducida", grupo)));
    RutinasGenerales::PasoSiguienteControl(this);
    m_pidiendoTalles = false;
}

// Values the group from the present state of the form and overwrites both prices, including any
// typed by hand.
void FRMCierreOrdenes::Valorizo(int grupo)
{
    const CierreOrdenes::Valor v = CierreOrdenes::Valorizo(armo(), grupo);
    m_campos[std::size_t(grupo + 2)]->setValor(Indexado("TXTPrecio", grupo), v.precioML);
    m_campos[std::size_t(grupo + 2)]->setValor(Indexado("TXTPrecio", grupo + 2), v.precioME);
}

// Asks the number for one movement code and rejects it if it is a duplicate. An unreadable code
// and a cancelled request end the same way: focus on the accept button and false.
bool FRMCierreOrdenes::controloMovimiento(int casilla)
{
    const std::optional<CierreOrdenes::CodigoMovimiento> cm =
        CierreOrdenes::LeoCodigoMovimiento(texto(Indexado("COMCodigo", casilla)));
    const std::optional<QString> n = cm ? m_preguntas.PidoNumero(casilla, *cm) : std::nullopt;
    if (!n)
        return foco(QStringLiteral("CMDAceptar"));
    // Stored before armo is called, because the copy checked below takes its numbers from
    // m_cierre.
    m_cierre.numeros[std::size_t(casilla)] = *n;
    const CierreOrdenes::Cierre c = armo();
    if (RutinasDorsel::ControloNumeroDuplicado(
            QStringLiteral("S"), {}, c.NroComp(casilla), cm->codigo, {}, {}, {}, c.emision,
            QStringLiteral("X"), cm->tipo, true, DatosGenerales.PAIS))
        return foco(QStringLiteral("CMDAceptar"));
    return true;
}

// Settles a missing price in group 0. When the code's sign is other than "E" the article's own
// prices PPPML and PPPME are taken without asking; with "E", or with a code that cannot be read,
// the user must confirm, and the default answer is no.
bool FRMCierreOrdenes::precioPorDefecto()
{
    const std::optional<CierreOrdenes::CodigoMovimiento> cm =
        CierreOrdenes::LeoCodigoMovimiento(texto(QStringLiteral("COMCodigo_1")));
    if (cm && cm->signo != QLatin1String("E")) {
        ClsArticulo a;
        a.setConexionActiva(Gestion());
        if (a.Leer(m_cierre.orden.Articulo().trimmed())) {
            m_campos[2]->setValor(QStringLiteral("TXTPrecio_0"), a.PPPML());
            m_campos[2]->setValor(QStringLiteral("TXTPrecio_2"), a.PPPME());
        }
        // True even if the article could not be read, in which case the price stays at zero and
        // the closing goes on.
        return true;
    }
    return Dialogos::MsgBox(QStringLiteral("No se ha ingresado el Precio Unitario, está seguro "
                                           "que desea continuar ?"),
                            Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si ||
           foco(QStringLiteral("TXTPrecio_0"));
}

// Runs the checks of the chosen process, then records. The movement numbers are asked last, after
// the quantity, stock, code and price checks, so the user is not asked for a number when one of
// those fails. It returns true only if the closing was registered.
bool FRMCierreOrdenes::Acepto()
{
    if (!m_aceptada)
        return false;
    const QString titulo = windowTitle();
    const int proceso = combo(QStringLiteral("COMProceso"))->currentIndex();
    const CierreOrdenes::Pregunta pregunta = [&titulo](const QString &q) {
        return Dialogos::MsgBox(q, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    };
    // Runs the control of a product group and gives true when it passes. The result has three
    // cases: no value means passed, an empty text means refused with no field to go to, and a name
    // means refused with the focus due on that field of the group.
    const auto cierre = [&](int grupo) {
        CierreOrdenes::Cierre c = armo();
        const std::optional<QString> f =
            CierreOrdenes::ControlaCierre(c, grupo, m_preguntas.Series, pregunta, titulo);
        // The control worked on a copy, so its serials and expiry dates are brought back to
        // m_cierre even when it refuses. They are then part of the next armo, both for the
        // recording and for another attempt.
        m_cierre.grupos[std::size_t(grupo)].series = c.grupos[std::size_t(grupo)].series;
        m_cierre.grupos[std::size_t(grupo)].vencimientos =
            c.grupos[std::size_t(grupo)].vencimientos;
        if (f && !f->isEmpty())
            foco(Indexado(f->toLatin1().constData(), grupo));
        return !f;
    };
    // Process 0 insists on a quantity above zero. For processes 1 and 2 a produced quantity of
    // zero skips their whole branch, with no number asked, and goes straight on to the recording.
    if (proceso == 0) {
        const double q = numero(QStringLiteral("TXTAProducir"));
        if (q <= 0) {
            Dialogos::MsgBox(QStringLiteral("La cantidad a producir no puede ser menor o igual a "
                                            "cero."),
                             Dialogos::Icono::Informacion, titulo);
            return foco(QStringLiteral("TXTAProducir"));
        }
        if (!CierreOrdenes::ControlaStock(armo(), CierreOrdenes::Factor(m_cierre.orden, q), titulo))
            return false;
        if (texto(QStringLiteral("COMCodigo_0")).isEmpty())
            return foco(QStringLiteral("COMCodigo_0"));
        if (!controloMovimiento(0))
            return false;
    } else if (proceso == 1 && numero(QStringLiteral("TXTProducida_0")) != 0) {
        for (const char *n : {"COMDeposito_0", "COMCodigo_1"})
            if (texto(QString::fromLatin1(n)).isEmpty())
                return foco(QString::fromLatin1(n));
        // Must come before the group control, so that a price filled in by default is already in
        // the fields when armo reads them.
        if (numero(QStringLiteral("TXTPrecio_0")) == 0 && !precioPorDefecto())
            return false;
        if (!cierre(0) || !controloMovimiento(1))
            return false;
    } else if (proceso == 2 && numero(QStringLiteral("TXTProducida_1")) != 0) {
        const double q = numero(QStringLiteral("TXTProducida_1"));
        // The stock is checked for the factor that the produced quantity represents in the order,
        // before any code or price is looked at.
        if (!CierreOrdenes::ControlaStock(armo(), CierreOrdenes::Factor(m_cierre.orden, q), titulo))
            return false;
        for (const char *n : {"COMDeposito_1", "COMCodigo_2", "COMCodigo_3"})
            if (texto(QString::fromLatin1(n)).isEmpty())
                return foco(QString::fromLatin1(n));
        if (numero(QStringLiteral("TXTPrecio_1")) == 0 &&
            !pregunta(QStringLiteral("No se ha ingresado el Precio unitario, está seguro que "
                                     "desea continuar ?")))
            return foco(QStringLiteral("TXTPrecio_1"));
        // Evaluated from left to right and stopped at the first failure: the entry number is asked
        // only if the group control passes, and the output number only if the entry number is
        // accepted.
        if (!cierre(1) || !controloMovimiento(2) || !controloMovimiento(3))
            return false;
    }
    // The recording can open the comment dialog, so the panel and both buttons are closed
    // meanwhile to keep the data still and prevent a second acceptance.
    for (QWidget *w : {m_paneles[std::size_t(proceso + 1)], static_cast<QWidget *>(m_aceptar),
                       static_cast<QWidget *>(m_cancelar)})
        w->setEnabled(false);
    // Taken again after the checks, because they may have added prices, serials, expiry dates and
    // numbers. Disabled fields can still be read.
    CierreOrdenes::Cierre c = armo();
    CierreOrdenes::Servicios s;
    s.PidoComentario = [this](const CierreOrdenes::Cierre &) {
        // The shared comment lines are blanked first so that the text of an earlier slip does not
        // appear in this one. The way the dialog closes is not looked at: entry 50 is returned in
        // either case.
        TextoComentario.fill(QString());
        FRMComentario dialogo(this);
        dialogo.exec();
        return TextoComentario[50];
    };
    s.Imprimo = [&titulo](const CierreOrdenes::Cierre &k) {
        CierreOrdenes::ImprimoComprobante(k, titulo);
    };
    // Any end other than Registrada is reported as interrupted.
    const bool bien = CierreOrdenes::Grabo(c, s, titulo) == CierreOrdenes::Fin::Registrada;
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Informacion, titulo);
    // The accept button is left out on purpose of this list: it stays closed until Continuo
    // validates another order. The header is opened before the focus is sent to the number, since
    // a disabled field cannot take it.
    for (QWidget *w :
         {m_paneles[std::size_t(proceso + 1)], m_paneles[0], static_cast<QWidget *>(m_cancelar)})
        w->setEnabled(true);
    // The form is cleared after an interrupted recording too, so a new attempt starts by reading
    // the order again.
    limpio();
    foco(QStringLiteral("TXTNumero"));
    return bien;
}
