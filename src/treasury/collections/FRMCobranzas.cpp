/*
 * Builds the collections window and ties its four grids to the customer in hand. A selection fills
 * the customers grid; each change of its current row reaches cambioCliente, which stores the
 * customer number in m_cliente and from it reopens the account, the totals, the notes and the
 * assignment fields. Assignments are written against m_leida, the values last read or written, so
 * muestroCliente must have run before Aplicar. Note operations go by letter through Procesar to
 * m_notas, and while a note is edited the first two tabs are disabled, which other methods read as
 * the editing state.
 */
#include "FRMCobranzas.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsClientes.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMListadoHojaCobranza.h"
#include "FilasGrilla.h"
#include "MDIMenuPrincipal.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RangoDeCodigos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kTituloCobranzas = QStringLiteral("Gestión de Cobranzas");
const QString kMarcoAsignacion = QStringLiteral("Asignación de Cobranza o Llamada");
const QString kPestanaClientes = QStringLiteral("C&lientes");
const QString kPestanaHistorico = QStringLiteral("&Histórico");
const QString kPestanaPropiedades = QStringLiteral("&Propiedades");
// Size shared by the labels LBLDato0 to LBLDato7 made in the constructor and the textos array in
// muestroCliente; a new datum needs its place in both, at the same index.
constexpr int kDatosCliente = 8;
constexpr const char *kFormatoME = "##########,##0.00";

// Appends to the columns already there, so one grid can be built by several calls. Positions
// follow the order of the calls, and other code addresses account columns by number (0, 6 and 7 to
// 11): inserting a column shifts those numbers.
void columnasCobranzas(BrowseGrid &grilla,
                       std::initializer_list<std::pair<const char *, const char *>> columnas)
{
    for (const auto &[caption, campo] : columnas)
        grilla.AgregoColumna(
            {.DataField = QString::fromLatin1(campo), .Caption = QString::fromUtf8(caption)});
}

// Pattern for local amounts, with as many decimals as DecimalImporte asks for: 2 gives
// "##########,##0.00", while 0 takes the other branch so that no bare decimal point is left at the
// end.
QString formatoML()
{
    const int d = DatosGenerales.DecimalImporte;
    return d > 0 ? QStringLiteral("##########,##0.") + QString(d, QLatin1Char('0'))
                 : QStringLiteral("###########,##0");
}

} // namespace

// The order of the steps matters: the controls are made, handed to the field table and looked up
// by name, then the grids get their columns and states, and the signals are connected near the
// end. The closing cambioCliente uses nearly all of it, m_notas and the grid states included.
FRMCobranzas::FRMCobranzas(QWidget *padre)
    : QWidget(padre), m_tabs(new QTabWidget(this)), m_clientes(new BrowseGrid),
      m_cuenta(new BrowseGrid), m_asignados(new BrowseGrid), m_historico(new BrowseGrid),
      m_comentario(new QPlainTextEdit), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMCobranzas"));
    setWindowTitle(kTituloCobranzas);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_clientes->setObjectName(QStringLiteral("TBLClientes"));
    m_cuenta->setObjectName(QStringLiteral("TBLCuenta"));
    m_asignados->setObjectName(QStringLiteral("TBLAsignados"));
    m_historico->setObjectName(QStringLiteral("TBLHistorico"));
    m_clientes->setProperty("Tag", QStringLiteral("TABLA"));

    using Campos::Tipo;
    // Describes a control that already exists: crear hands back the captured pointer instead of
    // making a new widget. The grids and the comment box go this way because the initializer list
    // has already created them.
    const auto propio = [](const char *nombre, QWidget *control, const QString &pestana,
                           const QString &marco = {}) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .tipo = Tipo::Propio,
                             .marco = marco,
                             .pestania = pestana,
                             .crear = [control] { return control; },
                             .celdas = 5};
    };
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo,
                          const QString &pestana, const QString &marco = {}, bool alLado = false) {
        return CampoCobranza(nombre, etiqueta, tipo, marco, alLado, pestana);
    };
    const QString datos = QStringLiteral("Datos del Cliente");
    const QString horarios =
        QStringLiteral("Horarios y Lugar de Cobro, Horario Llamados, Contacto ");
    std::vector<Campos::Campo> c{
        campo("TXTDesde", "&Desde", Tipo::Texto, kPestanaClientes),
        campo("TXTHasta", "&Hasta", Tipo::Texto, kPestanaClientes, {}, true),
        campo("COMCondicion", "C&ondición", Tipo::Combo, kPestanaClientes, {}, true),
        campo("CMDSeleccion", "Ac&eptar", Tipo::Boton, kPestanaClientes, {}, true),
        propio("TBLClientes", m_clientes, kPestanaClientes),
        propio("TBLCuenta", m_cuenta, kPestanaClientes),
        campo("TXTFecCobranza", "&Fecha Cobranza", Tipo::Fecha, kPestanaClientes, kMarcoAsignacion),
        campo("COMCobrador", "Co&brador Asignado", Tipo::Combo, kPestanaClientes, kMarcoAsignacion,
              true),
        campo("TXTProxLlamada", "&Próxima llamada", Tipo::Fecha, kPestanaClientes, kMarcoAsignacion,
              true),
        campo("CMDAplicar", "Ap&licar", Tipo::Boton, kPestanaClientes, kMarcoAsignacion, true),
        campo("CMDConsulta", "Consulta de Cobranzas Asignadas", Tipo::Boton, kPestanaClientes,
              kMarcoAsignacion, true),
        propio("TBLAsignados", m_asignados, kPestanaClientes)};
    // The first four labels go into the customer data frame and the last four into the one for
    // hours, place and contact. Their names run from LBLDato0 to LBLDato7, which is how LBLDato
    // finds them again.
    for (int i = 0; i < kDatosCliente; ++i) {
        Campos::Campo dato =
            campo("", "", Tipo::Rotulo, kPestanaHistorico, i < 4 ? datos : horarios);
        dato.nombre = QStringLiteral("LBLDato") + QString::number(i);
        c.push_back(dato);
    }
    c.push_back(propio("TBLHistorico", m_historico, kPestanaHistorico));
    Campos::Campo nota = propio("TXTComentario", m_comentario, kPestanaPropiedades);
    nota.etiqueta = QStringLiteral("C&omentario");
    c.push_back(nota);
    // The vector is moved into the table, so c must not be used from here on. Later lookups go
    // through m_campos.
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(c), m_tabs);
    const Campos::Tabla &t = *m_campos;
    // Each lookup repeats a name given in the list above and the widget type its field is created
    // with; renaming a field means changing both places.
    m_desde = t.Control<QLineEdit>(QStringLiteral("TXTDesde"));
    m_hasta = t.Control<QLineEdit>(QStringLiteral("TXTHasta"));
    m_condicion = t.Control<ComboMultiColumna>(QStringLiteral("COMCondicion"));
    m_fecCobranza = t.Control<EditFecha>(QStringLiteral("TXTFecCobranza"));
    m_cobrador = t.Control<ComboMultiColumna>(QStringLiteral("COMCobrador"));
    m_proxLlamada = t.Control<EditFecha>(QStringLiteral("TXTProxLlamada"));
    m_seleccion = t.Control<QPushButton>(QStringLiteral("CMDSeleccion"));
    m_aplicar = t.Control<QPushButton>(QStringLiteral("CMDAplicar"));
    m_consulta = t.Control<QPushButton>(QStringLiteral("CMDConsulta"));

    NombroAceptarCancelar(m_aceptar, m_cancelar, true);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(t.Disposicion());
    todo->addWidget(m_tabs, 1);
    todo->addLayout(FilaALaDerecha({m_aceptar, m_cancelar}));
    resize(1000, 640);

    // The customer as both customer grids show him, from his number to his collection hours.
    const std::initializer_list<std::pair<const char *, const char *>> cliente{
        {"Número", "NUMERO"},
        {"Razón Social", "RAZONSOC"},
        {"Domicilio", "DIRECCION"},
        {"Localidad", "LOCALIDAD"},
        {"Código Postal", "CODPOSTAL"},
        {"Provincia", "PROVINCIA"},
        {"País", "PAIS"},
        {"Teléfonos", "TELEFONOS"},
        {"Contacto", "CONTACTO"},
        {"Horario Cobro", "COBRANZAS"}};
    columnasCobranzas(*m_clientes, cliente);
    columnasCobranzas(*m_clientes, {{"Cobrador", "COBRADOR"},
                                    {"Lugar de Cobro", "LUGARCOB"},
                                    {"Horario LLamados", "LLAMADOS"},
                                    {"Fecha Cobranza", "FECCOBRANZA"},
                                    {"Próxima LLamada", "FECPROXLLAM"},
                                    {"Cobrador Asignado", "COBASIGNADO"},
                                    {"Apellido y Nombre", "APEYNOM"}});
    // These positions are relied on elsewhere: 0 is the document number, 6 carries the "Totales"
    // caption and 7 to 10 carry the four footers.
    columnasCobranzas(*m_cuenta, {{"Número Real", "NROREAL"},
                                  {"Letra", "LETRA"},
                                  {"Comprobante", "COMPRO"},
                                  {"Condición de Venta", "VENTA"},
                                  {"Moneda", "MONEDAORIG"},
                                  {"Emisión", "FECEMISION"},
                                  {"Vencimiento", "FECVENC"},
                                  {"Total ML", "TOTALML"},
                                  {"SALDO ML", "SALDOML"},
                                  {"Total ME", "TOTALME"},
                                  {"SALDO ME", "SALDOME"},
                                  {"Cotización", "COTIZACION"},
                                  {"Referencia", "REFERENCIA"}});
    {
        ColumnaGrilla numero = m_cuenta->Columna(0);
        numero.NumberFormat = QStringLiteral("&&&&-&&&&&&&&");
        m_cuenta->setColumna(0, numero);
        // Columns 7 and 8 are the local total and balance and follow the configured decimals; 9 to
        // 11, the foreign total and balance and the exchange rate, use two fixed decimals. Each
        // column is copied, changed and set back, since Columna's result is held here as a copy.
        for (int i = 7; i <= 11; ++i) {
            ColumnaGrilla importe = m_cuenta->Columna(i);
            importe.NumberFormat = i <= 8 ? formatoML() : QString::fromLatin1(kFormatoME);
            importe.Alignment = Qt::AlignRight;
            m_cuenta->setColumna(i, importe);
        }
    }
    columnasCobranzas(*m_asignados, {{"Fecha Cobranza", "FECCOBRANZA"}});
    columnasCobranzas(*m_asignados, cliente);
    columnasCobranzas(*m_asignados, {{"Lugar de Cobro", "LUGARCOB"},
                                     {"Horario LLamados", "LLAMADOS"},
                                     {"Próxima LLamada", "FECPROXLLAM"}});
    columnasCobranzas(*m_historico, {{"Fecha de Alta", "FECALTA"}, {"Comentario", "COMENTARIO"}});
    {
        ColumnaGrilla alta = m_historico->Columna(0);
        alta.NumberFormat = QStringLiteral("dd/mm/yyyy");
        m_historico->setColumna(0, alta);
        // The note is what the grid is read for.
        ColumnaGrilla comentario = m_historico->Columna(1);
        comentario.Width = 9000;
        m_historico->setColumna(1, comentario);
    }

    // Opening.
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // Must exist before the notes grid's signals are connected, because a row change there leads
    // through cambioNota to Procesar, which uses m_notas without testing it.
    m_notas = std::make_unique<NotasCobranza>(
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("GC"), PerfilUsuario),
        kTituloCobranzas);
    clsConexion *grillas = ConexionGestionData.get();
    m_estadoClientes = {.grilla = m_clientes,
                        .conexion = grillas,
                        .select = GestionCobranzas::SelectClientes(),
                        .nombre = QStringLiteral("COBRANZAS")};
    // No select is given here: cambioCliente sets it, with the condition and the order, each time
    // the customer changes.
    m_estadoCuenta = {.grilla = m_cuenta,
                      .conexion = grillas,
                      .nombre = QStringLiteral("COBRANZAS/CUENTA CORRIENTE")};
    // This state has no name, and the grid is left out of the configuration loop below. Its query
    // is written in full by ConsultaAsignados before each opening.
    m_estadoAsignados = {.grilla = m_asignados, .conexion = grillas};
    m_estadoHistorico = {.grilla = m_historico,
                         .conexion = grillas,
                         .select = QStringLiteral("SELECT COBRANZAS.* FROM COBRANZAS"),
                         .orden = NotasCobranza::Orden(),
                         .nombre = QStringLiteral("COBRANZAS/HISTORICO")};
    for (EstadoGrilla *e : {&m_estadoClientes, &m_estadoCuenta, &m_estadoHistorico})
        ConfiguracionGrilla::CargoConfiguracionGrilla(*e->grilla, e->nombre);
    for (BrowseGrid *g : {m_clientes, m_cuenta, m_asignados, m_historico}) {
        g->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
        // Focus and key events reach the view inside each grid, not the BrowseGrid around it, so
        // eventFilter compares its object with Vista().
        g->Vista()->installEventFilter(this);
    }
    RutinasGrilla::ConectoGrilla(*this, m_estadoClientes, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoCuenta, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoHistorico, true);
    m_asignados->hide();

    RutinasSarvel::CargoComboVendedores(*m_cobrador);
    m_cobrador->AddItem(QStringLiteral(";Sin Asignar"));
    m_cobrador->setListIndex(0);
    for (const QString &caption : GestionCobranzas::Condiciones())
        m_condicion->AddItem(caption);
    // The enum value serves as a list index here and condicion() turns the index back into the
    // enum, so Condiciones() has to list its captions in the order of the enum.
    m_condicion->setListIndex(static_cast<int>(GestionCobranzas::Condicion::DeudaVencida));
    m_tabs->setCurrentIndex(0);
    m_aceptar->setEnabled(false);
    OpcionMenuContextual.clear();

    // Made after the event filters were installed on the grid views, so events can arrive while it
    // is still null; eventFilter tests the pointer for that reason.
    m_rango = std::make_unique<RangoDeCodigos>(*this, *m_desde, *m_hasta, *m_cancelar,
                                               QStringLiteral("C"));
    for (QLineEdit *rango : {m_desde, m_hasta})
        ConsultaClientesAlClicDerecho(*this, rango, m_clientes);
    RutinasGenerales::PreparoFechasYNumeros(*this, t, m_cancelar);
    RutinasGenerales::PestaniasSiguenAlFoco(
        *m_tabs, [this](int pagina) { return m_tabs->isTabEnabled(pagina); });
    m_cobrador->installEventFilter(this);
    m_comentario->installEventFilter(this);

    connect(m_seleccion, &QPushButton::clicked, this, &FRMCobranzas::Seleccion);
    connect(m_aplicar, &QPushButton::clicked, this, &FRMCobranzas::Aplicar);
    connect(m_consulta, &QPushButton::clicked, this, &FRMCobranzas::ConsultaAsignados);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCobranzas::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMCobranzas::Cancelar);
    // The query needs a collector, so the button follows the combo. The signal comes only when the
    // index really changes, which is why cambioCliente sets the same state again after loading a
    // customer.
    connect(m_cobrador, &QComboBox::currentIndexChanged, this,
            [this] { m_consulta->setEnabled(!m_cobrador->Valor().trimmed().isEmpty()); });
    connect(m_clientes, &BrowseGrid::FilaActualCambiada, this, &FRMCobranzas::cambioCliente);
    connect(m_historico, &BrowseGrid::FilaActualCambiada, this, &FRMCobranzas::cambioNota);
    // With Shift the grid's own menu is shown; without it, the menu of operations for this grid.
    // The account and the notes follow the same pattern below.
    connect(m_clientes, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoClientes);
        else
            menuClientes();
    });
    connect(m_cuenta, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoCuenta);
        else
            menuCuenta();
    });
    connect(m_historico, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoHistorico);
        else
            menuNotas();
    });
    connect(m_clientes->Vista(), &QTableView::doubleClicked, this, [this] {
        if (!m_cliente.isEmpty()) {
            m_tabs->setCurrentIndex(1);
            RutinasGenerales::DoyFoco(m_historico->Vista());
        }
    });
    connect(m_historico->Vista(), &QTableView::doubleClicked, this,
            [this] { Procesar(QStringLiteral("M")); });
    // Each page change enables the notes grid on page 1 and disables it on the others. Code that
    // sends the focus to it must therefore switch the page first, since a disabled widget does not
    // take the focus.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int pagina) { m_historico->setEnabled(pagina == 1); });

    // The customers grid stays empty until a selection runs.
    cambioCliente();
}

// The unique_ptr members are destroyed after this body but before QWidget deletes the child
// widgets. A focus-out sent that late would find m_campos and m_rango gone.
FRMCobranzas::~FRMCobranzas()
{
    // The focus leaves its field while the fields' table and rules still stand, not while the
    // children are being deleted.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
}

// The frame is looked up by its caption, the same constant that the assignment fields were given
// as their marco.
QGroupBox *FRMCobranzas::FRAAsignacion() const
{
    return m_campos->Marco(kMarcoAsignacion);
}

// Valid for 0 to 7, the indices for which the constructor created labels.
QLabel *FRMCobranzas::LBLDato(int indice) const
{
    return m_campos->Control<QLabel>(QStringLiteral("LBLDato") + QString::number(indice));
}

// With nothing chosen a list index of -1 becomes 0, so the callers receive the first condition
// rather than a value outside the enum.
GestionCobranzas::Condicion FRMCobranzas::condicion() const
{
    return static_cast<GestionCobranzas::Condicion>(qMax(0, m_condicion->ListIndex()));
}

// The collector is trimmed here and also when m_leida is filled, so padding from the database does
// not pass for a change made by the user.
GestionCobranzas::Asignacion FRMCobranzas::asignacion() const
{
    return {m_fecCobranza->Valor(), m_cobrador->Valor().trimmed(), m_proxLlamada->Valor()};
}

// The old sort and filter are dropped first, because they belong to the previous result and a
// leftover filter could hide customers of the new one. The new order is stored after that step,
// which is handed the same orden field.
void FRMCobranzas::Seleccion()
{
    RutinasGrilla::LimpioSeleccionGrilla(*m_clientes, m_estadoClientes.orden);
    RutinasGrilla::LimpioFiltroGrilla(*m_clientes, m_estadoClientes.filtro,
                                      m_estadoClientes.valoresFiltro);
    const GestionCobranzas::Seleccion s = GestionCobranzas::SeleccionClientes(
        m_desde->text(), m_hasta->text(), condicion(), QDate::currentDate());
    // The text and its values belong together: the values fill the placeholders in the text, so
    // one must not be replaced without the other.
    m_estadoClientes.where = s.where.texto;
    m_estadoClientes.valoresWhere = s.where.valores;
    m_estadoClientes.orden = s.orden;
    RutinasGrilla::AbroGrilla(*this, m_estadoClientes);
    // Called outright and not left to a row change: the same customer may still be current, yet
    // his account has to be reopened because it depends on the condition too.
    cambioCliente();
}

// Central refresh for the current customer, run on row changes, after a selection and once at
// opening. It also covers the empty grid, where each part is blanked instead of keeping the
// previous customer's data.
void FRMCobranzas::cambioCliente()
{
    const Sistema::RelojDeArena reloj;
    // Set before any grid is opened: opening the notes can signal a row change, and cambioNota and
    // Procesar then work with m_cliente.
    m_cliente = MenuABM::CodigoActual(*m_clientes);
    const QDate hoy = QDate::currentDate();
    if (m_cliente.isEmpty()) {
        m_estadoCuenta.select = GestionCobranzas::SelectCuenta();
        // Without a customer the query still runs, for rows whose CLIENTE is null, so the grid
        // drops the previous account but keeps its columns. The text has no placeholder, hence the
        // values are cleared.
        m_estadoCuenta.where = QStringLiteral(" WHERE CTACLI.CLIENTE IS NULL");
        m_estadoCuenta.valoresWhere.clear();
    } else {
        m_estadoCuenta.select = GestionCobranzas::SelectCuenta();
        const GestionCobranzas::Parte donde =
            GestionCobranzas::DondeCuenta(m_cliente, condicion(), hoy);
        m_estadoCuenta.where = donde.texto;
        m_estadoCuenta.valoresWhere = donde.valores;
    }
    m_estadoCuenta.orden = GestionCobranzas::OrdenCuenta();
    // MostrarTiempoGrillas is shared with other code, so its earlier value is kept and put back
    // rather than simply set to true. It is off just for the account, which is reopened on every
    // change of customer.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, m_estadoCuenta);
    MostrarTiempoGrillas = tiempo;
    if (m_cliente.isEmpty())
        BlanqueoTotales();
    else
        CalcularTotales();
    abroNotas();
    muestroCliente();
    m_consulta->setEnabled(!m_cobrador->Valor().trimmed().isEmpty());
}

// Loads the labels, the assignment fields and m_leida from one read of the customer. Whatever was
// typed in the assignment and not applied is replaced.
void FRMCobranzas::muestroCliente()
{
    ClsClientes c;
    c.setConexionActiva(Gestion());
    // With an empty number the read is not attempted. Both cases, no number and a failed read, end
    // in blank labels, an empty m_leida and a disabled frame.
    const bool leido = !m_cliente.isEmpty() && c.Leer(m_cliente);
    // The order is that of the labels: 0 to 3 for name, address, town and telephone, 4 to 7 for
    // collection hours, place, call hours and contact. A postal code 1000 in Centro is shown as
    // "1000 - Centro".
    const QString textos[kDatosCliente] = {c.RAZONSOC(),
                                           c.DIRECCION(),
                                           c.CODPOSTAL() + QStringLiteral(" - ") + c.LOCALIDAD(),
                                           QStringLiteral("Tel.: ") + c.TELEFONOS(),
                                           c.COBRANZAS(),
                                           c.LUGARCOB(),
                                           c.LLAMADOS(),
                                           c.CONTACTO()};
    for (int i = 0; i < kDatosCliente; ++i)
        LBLDato(i)->setText(leido ? textos[i] : QString());
    m_leida = leido ? GestionCobranzas::Asignacion{c.FECCOBRANZA(), c.COBASIGNADO().trimmed(),
                                                   c.FECPROXLLAM()}
                    : GestionCobranzas::Asignacion{};
    // COBRADOR is the customer's usual collector, kept apart from COBASIGNADO, the assigned one.
    // It is shown in the combo only if entroCobrador proposes it.
    m_cobradorUsual = leido ? c.COBRADOR().trimmed() : QString();
    m_fecCobranza->setValor(m_leida.cobranza);
    m_proxLlamada->setValor(m_leida.proximaLlamada);
    m_cobrador->setValor(m_leida.cobrador);
    // A customer that cannot be read gets no assignment.
    FRAAsignacion()->setEnabled(leido);
}

// The totals are worked out from the customer, the condition and the date, not by adding up the
// rows on display. They need a customer; cambioCliente calls BlanqueoTotales when there is none.
void FRMCobranzas::CalcularTotales()
{
    const GestionCobranzas::Totales t =
        GestionCobranzas::CalculoTotales(m_cliente, condicion(), QDate::currentDate());
    m_cuenta->PongoRotulo(6, QStringLiteral("Totales"));
    const QString ml = formatoML();
    const QString me = QString::fromLatin1(kFormatoME);
    // The footers use the same patterns as their columns, so figures and totals line up. Column
    // 11, the exchange rate, has no footer because a sum of rates means nothing.
    m_cuenta->PongoPie(7, RutinasGenerales::FormateoPatron(t.totalML, ml));
    m_cuenta->PongoPie(8, RutinasGenerales::FormateoPatron(t.saldoML, ml));
    m_cuenta->PongoPie(9, RutinasGenerales::FormateoPatron(t.totalME, me));
    m_cuenta->PongoPie(10, RutinasGenerales::FormateoPatron(t.saldoME, me));
}

// Keeps the caption and empties the four footers, so that having no customer does not look like a
// balance of zero.
void FRMCobranzas::BlanqueoTotales()
{
    m_cuenta->PongoRotulo(6, QStringLiteral("Totales"));
    for (int i = 7; i <= 10; ++i)
        m_cuenta->PongoPie(i, QString());
}

// Runs when the collector combo receives the focus and offers a collector based on what is already
// typed and on the usual one. The value is set only when it differs, which spares a needless
// change of the combo.
void FRMCobranzas::entroCobrador()
{
    const QString propuesto = GestionCobranzas::CobradorPropuesto(asignacion(), m_cobradorUsual);
    if (propuesto != m_cobrador->Valor().trimmed())
        m_cobrador->setValor(propuesto);
}

// Checks the typed assignment, writes it against m_leida and then decides what to read again. A
// rejected check shows its message, moves the focus to the field at fault and writes nothing.
void FRMCobranzas::Aplicar()
{
    if (m_cliente.isEmpty() || !FRAAsignacion()->isEnabled())
        return;
    const GestionCobranzas::Asignacion a = asignacion();
    if (const auto rechazo = GestionCobranzas::ControloAsignacion(a, QDate::currentDate())) {
        Dialogos::MsgBox(rechazo->mensaje, Dialogos::Icono::Informacion, kTituloCobranzas);
        using Campo = GestionCobranzas::Campo;
        // The collector is the default, so a rejection that names neither of the two dates sends
        // the focus there.
        QWidget *campo = m_cobrador;
        if (rechazo->campo == Campo::FechaCobranza)
            campo = m_fecCobranza;
        else if (rechazo->campo == Campo::ProximaLlamada)
            campo = m_proxLlamada;
        RutinasGenerales::DoyFoco(campo);
        return;
    }
    // Declared outside the block so that the hourglass covers the write alone while the result
    // stays available for the decisions after it.
    GrabacionRegistro::Resultado r;
    {
        const Sistema::RelojDeArena reloj;
        r = GestionCobranzas::Aplico(m_cliente, m_leida, a);
    }
    // What was just written becomes the new basis for comparison. If collector 5 was read and 7
    // applied, a later change to 9 is checked against 7; with the old value it would look like
    // someone else's change.
    if (r)
        m_leida = a;
    // Another workstation's assignment is kept as typed unless the user asked to read it again.
    if (r || r.releer() || !r.porOtroPuesto())
        RutinasGrilla::RefrescoGrilla(m_estadoClientes);
    // Reading again replaces both the typed values and m_leida, so the next attempt starts from
    // what is now stored.
    if (r.releer())
        muestroCliente();
}

// Lists the customers assigned to the chosen collector, over the other grids, until the focus
// leaves the list or Cancelar puts it away.
void FRMCobranzas::ConsultaAsignados()
{
    const QString cobrador = m_cobrador->Valor().trimmed();
    if (cobrador.isEmpty())
        return;
    // An empty collection date means from today on. A valid one is used as typed, even if it lies
    // in the past.
    const QDate desde =
        m_fecCobranza->Valor().isValid() ? m_fecCobranza->Valor() : QDate::currentDate();
    m_estadoAsignados.select = QStringLiteral(
        "SELECT CLIENTES.NUMERO,CLIENTES.RAZONSOC,CLIENTES.DIRECCION,CLIENTES.LOCALIDAD,"
        "CLIENTES.CODPOSTAL,CLIENTES.PROVINCIA,CLIENTES.PAIS,CLIENTES.TELEFONOS,"
        "CLIENTES.CONTACTO,CLIENTES.COBRANZAS,CLIENTES.LUGARCOB,CLIENTES.LLAMADOS,"
        "CLIENTES.FECCOBRANZA,CLIENTES.FECPROXLLAM FROM CLIENTES");
    // The placeholders take the collector first and the date second, as in valoresWhere. The
    // starting day is included, and customers with no collection date drop out because a
    // comparison with null is not true.
    m_estadoAsignados.where =
        QStringLiteral(" WHERE CLIENTES.COBASIGNADO=? AND CLIENTES.FECCOBRANZA>=?");
    m_estadoAsignados.valoresWhere = {cobrador, desde};
    m_estadoAsignados.orden = QStringLiteral("ORDER BY CLIENTES.FECCOBRANZA,CLIENTES.NUMERO");
    RutinasGrilla::AbroGrilla(*this, m_estadoAsignados);
    m_asignados->raise();
    m_asignados->show();
    // The list has to receive the focus: eventFilter closes it on the focus-out of this view,
    // which would not come if the focus had stayed elsewhere.
    RutinasGenerales::DoyFoco(m_asignados->Vista());
}

// Opens the notes of m_cliente. Donde returns the condition and fills valores with its parameters,
// and any filter left from the previous customer is removed so that it cannot hide notes of this
// one.
void FRMCobranzas::abroNotas()
{
    QVariantList valores;
    m_estadoHistorico.where = NotasCobranza::Donde(m_cliente, valores);
    m_estadoHistorico.valoresWhere = valores;
    RutinasGrilla::LimpioFiltroGrilla(*m_historico, m_estadoHistorico.filtro,
                                      m_estadoHistorico.valoresFiltro);
    RutinasGrilla::AbroGrilla(*this, m_estadoHistorico);
}

// Shows the note of the new current row through operation "V". Without the test on tab 0, a
// refresh during editing would put the stored text over what the user is typing.
void FRMCobranzas::cambioNota()
{
    // While a note is edited the grid is only refreshed behind it.
    if (!m_cliente.isEmpty() && m_tabs->isTabEnabled(0)) {
        const Sistema::RelojDeArena reloj;
        Procesar(QStringLiteral("V"));
    }
}

// Runs one note operation on the current row and acts on the outcome. The text goes in as it
// stands in the box and may come back changed, so it is put in the box only for the results that
// carry a text.
void FRMCobranzas::Procesar(const QString &modo)
{
    // A value that is not a number turns into 0, so Proceso can be called with no usable note
    // number.
    const qint64 numero =
        FilasGrilla::CampoActual(*m_historico, QStringLiteral("HISTORICO")).toLongLong();
    QString texto = m_comentario->toPlainText();
    switch (m_notas->Proceso(modo, m_cliente, numero, texto)) {
    case NotasCobranza::Resultado::Edicion:
        // The text is in place before the editing page opens, and the return keeps the focus in
        // the editor instead of going on to the last lines.
        m_comentario->setPlainText(texto);
        editoNota();
        return;
    case NotasCobranza::Resultado::Mostrada:
        m_comentario->setPlainText(texto);
        return;
    case NotasCobranza::Resultado::Eliminada:
        RutinasGrilla::RefrescoGrilla(m_estadoHistorico);
        break;
    case NotasCobranza::Resultado::Nada:
        break;
    }
    // Reached when "E" or "M" did not lead to editing, for example a change that came to nothing;
    // the focus then goes back to the list of notes.
    if (modo == QLatin1String("E") || modo == QLatin1String("M"))
        RutinasGenerales::DoyFoco(m_historico->Vista());
}

// Puts the window in editing state: page 2 is the only one within reach and "&Aceptar" is enabled.
// The page is switched first, because disabling the tab in view would make Qt pick another by
// itself.
void FRMCobranzas::editoNota()
{
    m_tabs->setCurrentIndex(2);
    m_tabs->setTabEnabled(0, false);
    m_tabs->setTabEnabled(1, false);
    m_tabs->raise();
    m_aceptar->setEnabled(true);
    RutinasGenerales::DoyFoco(m_comentario);
}

// Leaves the editing state after saving or cancelling. Tab 0 is enabled before the refresh, so
// that a row change caused by it passes the test in cambioNota and the stored note replaces the
// typed text.
void FRMCobranzas::vuelvoANotas()
{
    m_aceptar->setEnabled(false);
    m_tabs->setTabEnabled(0, true);
    m_tabs->setTabEnabled(1, true);
    m_tabs->setCurrentIndex(1);
    RutinasGrilla::RefrescoGrilla(m_estadoHistorico);
}

void FRMCobranzas::Aceptar()
{
    // The button is enabled only between editoNota and vuelvoANotas. The method is public, so this
    // test also stops direct calls made while no note is being edited.
    if (!m_aceptar->isEnabled())
        return;
    {
        const Sistema::RelojDeArena reloj;
        // No note number is passed: m_notas has to know from the earlier Proceso call which note
        // is being edited, so that call must come first.
        m_notas->Grabo(m_cliente, m_comentario->toPlainText());
    }
    vuelvoANotas();
}

// Undoes one level for each call: first the list of assigned customers, then the note being
// edited, and only then does the window close.
void FRMCobranzas::Cancelar()
{
    if (m_asignados->isVisible()) {
        m_asignados->hide();
        m_asignados->Enlazo(nullptr);
        RutinasGenerales::DoyFoco(m_clientes->Vista());
        return;
    }
    if (!m_tabs->isTabEnabled(0)) {
        vuelvoANotas();
        return;
    }
    // Inside an MDI area the surrounding frame is closed and takes this widget with it; a window
    // standing alone closes itself.
    if (QWidget *marco = parentWidget(); marco != nullptr && marco->inherits("QMdiSubWindow"))
        marco->close();
    else
        close();
}

void FRMCobranzas::menuClientes()
{
    // The first four entries of the common menu are hidden because customers are not edited here.
    // Of the answers left, "I" is acted on and opens the attachments under "C" and the number,
    // such as C1234 for customer 1234.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), !m_cliente.isEmpty(), [](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        for (qsizetype i = 0; i < 4 && i < items.size(); ++i)
            items[i]->setVisible(false);
    });
    if (opcion == QLatin1String("I") && !m_cliente.isEmpty())
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("C") + m_cliente);
}

// Reuses the common menu with other meanings: its first two entries are given new captions but
// still answer "N" and "E", which here stand for the document's detail and its attachments.
void FRMCobranzas::menuCuenta()
{
    const auto campo = [this](const char *nombre) {
        return FilasGrilla::CampoActual(*m_cuenta, QString::fromLatin1(nombre));
    };
    // The row is checked against both ends of the grid, since an empty grid has no current row
    // from which to read the issue date.
    const int fila = m_cuenta->FilaActual();
    const bool hayFila = fila >= 0 && fila < m_cuenta->CantidadFilas();
    const QDate emision =
        hayFila ? m_cuenta->Modelo()->Valor(fila, QStringLiteral("FECEMISION")).toDate() : QDate();
    // Found out before the menu appears, so that its first entry can be shown enabled or greyed
    // out. Without a row the lookup is skipped.
    const bool detalles =
        hayFila &&
        GestionCobranzas::HayDetalles(campo("NROREALCLI"), campo("NROINTERNO"), campo("CODAPLICAD"),
                                      campo("LETRA"), emision, windowTitle());
    const QString opcion = MenuABM::Muestro(QCursor::pos(), hayFila, [detalles](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        for (qsizetype i = 2; i < items.size(); ++i)
            items[i]->setVisible(false);
        if (items.size() > 1) {
            items[0]->setText(QStringLiteral("Mostrar Detalle"));
            items[0]->setEnabled(detalles);
            items[1]->setText(QStringLiteral("Imagenes o Adjuntos"));
        }
    });
    if (opcion == QLatin1String("N") && detalles) {
        RutinasGenerales::AbroDetalleComprobante(this, true, emision, campo("CODAPLICAD"),
                                                 campo("NROINTERNO"), campo("LETRA"));
    } else if (opcion == QLatin1String("E") && hayFila) {
        // The key joins customer, number and document code: customer 1234, number 25 and code FC
        // give "CC1234-25-FC".
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("CC") + campo("CLIENTE") +
                                               QLatin1Char('-') + campo("NROREAL") +
                                               QLatin1Char('-') + campo("CODAPLICAD"));
    }
}

void FRMCobranzas::menuNotas()
{
    const bool hayFila = !MenuABM::CodigoActual(*m_historico).isEmpty();
    const bool conCliente = !m_cliente.isEmpty();
    // The first entry, which adds a note, depends on having a customer and not on a current row,
    // so that a customer's first note can be written.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), hayFila, [conCliente](QMenu &menu) {
        if (const QList<QAction *> items = menu.actions(); !items.isEmpty())
            items[0]->setEnabled(conCliente);
    });
    if (opcion == QLatin1String("I")) {
        if (hayFila)
            RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("C") +
                                                   MenuABM::CodigoActual(*m_historico));
    } else if (opcion.size() == 1 && QStringLiteral("NEMC").contains(opcion)) {
        // The test on the length matters: contains() is true for an empty text, so a menu closed
        // without a choice would otherwise get here.
        Procesar(opcion);
    }
}

// The code range sees each event first and may consume it. The focus cases below do their work and
// let the event go on, so the controls still react as usual; keys that were handled stop here.
bool FRMCobranzas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (m_rango && m_rango->Evento(objeto, evento))
        return true;
    if (objeto == m_cobrador && evento->type() == QEvent::FocusIn)
        entroCobrador();
    if (objeto == m_comentario && evento->type() == QEvent::FocusIn && m_tabs->currentIndex() != 2)
        m_tabs->setCurrentIndex(2);
    // Leaving for "&Cancelar" leaves the putting away to it, so that the window stays open.
    if (objeto == m_asignados->Vista() && evento->type() == QEvent::FocusOut &&
        m_asignados->isVisible() && QApplication::focusWidget() != m_cancelar) {
        // When the focus-out arrives, focusWidget() already names the control taking over, or null
        // if there is none. In that second case the list is put away as well.
        m_asignados->hide();
        m_asignados->Enlazo(nullptr);
    }
    if (evento->type() == QEvent::KeyPress) {
        const auto &tecla = *static_cast<QKeyEvent *>(evento);
        if (objeto == m_historico->Vista() &&
            MenuABM::Tecla(tecla, *m_historico, [this](const QString &m) { Procesar(m); }))
            return true;
        if (objeto == m_clientes->Vista()) {
            if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
                !m_cliente.isEmpty()) {
                // The page is changed before the focus is moved, because the notes grid is
                // disabled while another page is in view.
                m_tabs->setCurrentIndex(1);
                RutinasGenerales::DoyFoco(m_historico->Vista());
                return true;
            }
            // The common key handling is used with an empty operation: a key may be consumed, but
            // no record of this grid is changed. The account grid below works the same way.
            if (MenuABM::Tecla(tecla, *m_clientes, [](const QString &) {}))
                return true;
        }
        if (objeto == m_cuenta->Vista() && MenuABM::Tecla(tecla, *m_cuenta, [](const QString &) {}))
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
