/*
 * Builds and drives a lookup dialog over a list of parties; what differs between sides comes in
 * through a Lado and the pure virtual methods Elijo and WhereRango. The constructor lays out the
 * window, reads the remembered settings and fills m_estado, the grid's query state. The list opens
 * at once or, while a range is asked for, when AbroRango has replaced the where part. Caller and
 * lookup talk through shared texts: CodigoConsulta is taken on construction, AccionConsulta after
 * the first show, and SubtipoConsulta is cleared in done, which also saves the settings.
 */
#include "ConsultaPartes.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

std::vector<std::pair<const char *, const char *>>
ConsultaPartes::ColumnasParte(bool inhabilitacionAlFinal)
{
    std::vector<std::pair<const char *, const char *>> c{
        {"NUMERO", "Número"},        {"RAZONSOC", "Razón Social"},   {"DIRECCION", "Dirección"},
        {"LOCALIDAD", "Localidad"},  {"CODPOSTAL", "Código Postal"}, {"PROVINCIA", "Provincia"},
        {"CUIT", "C.U.I.T."},        {"AGRUPA", "Agrupamiento"},     {"IMPUESTO", "Impuesto"},
        {"AUXILIAR1", "Auxiliar 1"}, {"AUXILIAR2", "Auxiliar 2"},    {"AUXILIAR3", "Auxiliar 3"},
        {"AUXILIAR4", "Auxiliar 4"}, {"TELEFONOS", "Teléfonos"}};
    const std::pair<const char *, const char *> inhabilitacion{"FECINHAB", "Inhabilitación"};
    // Position 9 falls just after IMPUESTO (index 8) and before AUXILIAR1. Both places lie beyond
    // CUIT, so CUIT keeps index 6, on which the constructor relies when it changes that caption.
    c.insert(inhabilitacionAlFinal ? c.end() : c.begin() + 9, inhabilitacion);
    return c;
}

// The body reads m_lado throughout, since `lado` has been moved from. Elijo and WhereRango are
// pure virtual here and cannot be called while constructing, so the first where part comes ready
// made in m_lado.inicial.
ConsultaPartes::ConsultaPartes(QWidget *padre, Lado lado)
    : QDialog(padre), m_lado(std::move(lado)), m_pestanasVentana(new QTabWidget),
      m_tabla(new BrowseGrid), CHKPedirRangos(new QCheckBox(QStringLiteral("&Solicitar Rango"))),
      FRARango(new QGroupBox), CMDContinuar(new QPushButton(QStringLiteral("Ac&eptar"))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(m_lado.nombre);
    setWindowTitle(m_lado.titulo);
    setSizeGripEnabled(true);
    // What a caller left in the answer asks for several parties where the lookup offers it;
    // it is no answer of this lookup.
    m_multiple = std::exchange(CodigoConsulta, QString()).trimmed() == QLatin1String("V") &&
                 m_lado.conVarios;

    m_pestanasVentana->setObjectName(m_lado.pestanas);
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    CHKPedirRangos->setObjectName(QStringLiteral("CHKPedirRangos"));
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));
    // Must come before the length limit and m_rango below, which both dereference the two boxes of
    // TXTDHCliente.
    ArmoMarcoRango(*FRARango, TXTDHCliente, *CMDContinuar);
    if (m_lado.largoRango > 0)
        for (QLineEdit *caja : TXTDHCliente)
            caja->setMaxLength(m_lado.largoRango);
    m_rango = std::make_unique<RangoDeCodigos>(*this, *TXTDHCliente[0], *TXTDHCliente[1],
                                               *CMDCancelar, m_lado.tipo);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(CHKPedirRangos);
    arriba->addWidget(FRARango, 1);
    if (m_lado.alLado != nullptr)
        arriba->addWidget(m_lado.alLado);
    // The list goes in as the first page, so it has index 0, which the tab click handler below
    // tests for.
    m_pestanasVentana->addTab(PaginaGrilla(arriba, m_tabla), m_lado.lista);
    // The code is asked for through a lambda, so the tabs get that of the row current at the time
    // of the call, not at construction.
    m_pestanas = new PestanasCuentaValores(
        *this, *m_pestanasVentana, m_lado.forma, [this] { return MenuABM::CodigoActual(*m_tabla); },
        CMDCancelar);

    QHBoxLayout *botones = Botonera(CMDAceptar, CMDCancelar, {CMDContinuar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_pestanasVentana, 1);
    todo->addLayout(botones);
    resize(780, 460);
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::LeoPosicionVentana(this, Seccion());
    RutinasGenerales::LeoSolicitudRango(*CHKPedirRangos, Seccion());

    for (const auto &[campo, titulo] : m_lado.columnas)
        m_tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(campo), .Caption = QString::fromUtf8(titulo)});
    // Index 6 is CUIT in the order of ColumnasParte; a column inserted before it there would have
    // to move this number too.
    if (!EtiquetaIdTributaria.isEmpty()) {
        ColumnaGrilla cuit = m_tabla->Columna(6);
        cuit.Caption = EtiquetaIdTributaria;
        m_tabla->setColumna(6, cuit);
    }
    RutinasGrilla::PongoTitulosAuxiliares(m_lado.tipo.at(0), *m_tabla);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, m_lado.seccion);
    if (m_lado.conVarios)
        m_tabla->Vista()->setSelectionMode(m_multiple ? QAbstractItemView::MultiSelection
                                                      : QAbstractItemView::SingleSelection);
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.select = m_lado.select;
    m_estado.orden = QStringLiteral(" ORDER BY NUMERO");
    m_estado.nombre = m_lado.seccion;
    m_estado.where = m_lado.inicial.where;
    m_estado.valoresWhere = m_lado.inicial.valores;
    // The remembered tick was read before toggled is connected, so that signal has not set the
    // frame's state and it is set here by hand.
    FRARango->setEnabled(CHKPedirRangos->isChecked());
    // With a range asked for, the grid stays closed until AbroRango runs.
    if (!CHKPedirRangos->isChecked())
        RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    connect(CHKPedirRangos, &QCheckBox::toggled, FRARango, &QWidget::setEnabled);
    connect(CMDContinuar, &QPushButton::clicked, this, &ConsultaPartes::AbroRango);
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Elijo(); });
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, [this] { Elijo(); });
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuImagenes(*m_tabla, m_lado.tipo);
    });
    // The other tabs take their code from the current row, so what they hold stops matching as
    // soon as the row changes.
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] { m_pestanas->Vacio(true); });
    // The zero timer lets the tab bar finish with the click before the list takes the focus; set
    // at once, the focus could be moved again by the click's own handling.
    if (m_lado.focoAlVolver)
        connect(m_pestanasVentana, &QTabWidget::tabBarClicked, this, [this](int pestana) {
            if (pestana == 0)
                QTimer::singleShot(0, m_tabla, qOverload<>(&QWidget::setFocus));
        });
    // Last, because eventFilter uses m_rango and m_tabla, which have to exist by the time the
    // view's events arrive.
    m_tabla->Vista()->installEventFilter(this);
}

// Defaulted here and not in the header, where RangoDeCodigos is only declared: unique_ptr needs
// the complete type to delete it.
ConsultaPartes::~ConsultaPartes() = default;

// Adds the closing backslash under which the window's place and the range tick are kept: a section
// "X" gives "X\". The grid layout and the statement's name use m_lado.seccion without it.
QString ConsultaPartes::Seccion() const
{
    return m_lado.seccion + QLatin1Char('\\');
}

void ConsultaPartes::showEvent(QShowEvent *evento)
{
    // Only the first show gets past the exchange, so hiding and showing the window again does not
    // repeat the action. The zero timer puts it off until the event loop runs, after the show
    // event has been dealt with.
    QDialog::showEvent(evento);
    if (std::exchange(m_activada, true))
        return;
    QTimer::singleShot(0, this, &ConsultaPartes::AccionInicial);
}

// AccionConsulta is emptied even when a range is asked for and the action is dropped; otherwise it
// would be left for the next lookup that reads it.
void ConsultaPartes::AccionInicial()
{
    // The function key's action of the caller: the filter or the find dialog on the code or the
    // name column; nothing while a range is asked for, the list being still closed.
    const QString accion = std::exchange(AccionConsulta, QString());
    if (!CHKPedirRangos->isChecked())
        RutinasGrilla::AccionDeConsulta(*this, m_estado, accion, u"ND");
}

// Replaces the where part the lookup opened with instead of adding to it. The column filter goes
// first, so that a filter set on the earlier list does not narrow the new range.
void ConsultaPartes::AbroRango()
{
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    const ConsultaCuentaValores::Parte rango =
        WhereRango(TXTDHCliente[0]->text(), TXTDHCliente[1]->text());
    // The text and its values come from the same WhereRango call and have to be changed together.
    m_estado.where = rango.where;
    m_estado.valoresWhere = rango.valores;
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->setFocus();
}

bool ConsultaPartes::eventFilter(QObject *objeto, QEvent *evento)
{
    // The list's keys are tried first; m_rango sees the event only if they did not take it.
    // Returning true stops the event from reaching its widget.
    if (RutinasGenerales::TeclaDeListaConsulta(objeto, evento, *m_tabla, [this] { Elijo(); }) ||
        m_rango->Evento(objeto, evento))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void ConsultaPartes::keyPressEvent(QKeyEvent *evento)
{
    // QDialog would answer Enter by clicking its default button. Here it goes to m_rango instead,
    // while other keys, Escape among them, keep the dialog's own handling.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        m_rango->Enter();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// QDialog's accept and reject both end here, so the settings are saved on either way out. An
// accepted lookup leaves CodigoConsulta as it stands for the caller to read. The saving precedes
// QDialog::done, which hides the window.
void ConsultaPartes::done(int resultado)
{
    if (resultado != QDialog::Accepted)
        CodigoConsulta.clear();
    RutinasGenerales::GraboPosicionVentana(this, Seccion());
    RutinasGenerales::GraboSolicitudRango(*CHKPedirRangos, Seccion());
    SubtipoConsulta.clear();
    QDialog::done(resultado);
}
