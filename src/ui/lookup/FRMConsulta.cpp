/*
 * Runs the general lookup as a dialog around one grid. The constructor takes the kind and the
 * request from the shared values, builds the columns, loads the user's layout and opens the
 * statement that ConsultaGeneral prepares. The first showing then runs the caller's initial
 * action. A double click or Enter ends in Elijo, which hands the displayed row to
 * ConsultaGeneral::DejoRespuesta and accepts; closing in any way passes through done, which saves
 * the window's place.
 */
#include "FRMConsulta.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using ConsultaGeneral::Tipo;

FRMConsulta::FRMConsulta(QWidget *padre)
    : QDialog(padre), m_tipo(ConsultaGeneral::TipoDeLetra(CodigoConsulta.trimmed())),
      m_tabla(new BrowseGrid(this)),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      StatusBar1(new QStatusBar(this))
{
    setObjectName(QStringLiteral("FRMConsulta"));
    setWindowTitle(QStringLiteral("Consulta General"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    Sistema::RelojDeArena reloj;
    // The kind was already read in the initializer list. Emptying the code now means that a
    // cancelled lookup returns nothing chosen without further work.
    CodigoConsulta.clear();
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // As the dialog's only button it would otherwise become the default, and Enter could cancel
    // the lookup.
    CMDCancelar->setAutoDefault(false);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(FilaALaDerecha({CMDCancelar}));
    todo->addWidget(StatusBar1);
    // The bold font is set before the columns are measured, because their widths come from
    // fontMetrics.
    QFont letra = font();
    letra.setBold(true);
    setFont(letra);
    resize(760, 420);
    RutinasGenerales::InicializoFormulario(this);

    // The grid of the kind: its columns as wide as their captions, which the user's layout
    // may change.
    const ConsultaGeneral::Diseno diseno = ConsultaGeneral::ArmaGrilla(m_tipo);
    if (!diseno.Titulo.isEmpty())
        setWindowTitle(diseno.Titulo);
    for (ColumnaGrilla c : diseno.Columnas) {
        c.Visible = true;
        // A caption 60 pixels wide asks for 72, the 12 being margin.
        c.Width = Twips::DePixeles(fontMetrics().horizontalAdvance(c.Caption) + 12, logicalDpiX());
        m_tabla->AgregoColumna(c);
    }
    m_tabla->setFilterBar(!diseno.SinBarraFiltro);
    m_tabla->setVistaAgrupada(!diseno.SinBarraFiltro);
    m_nombre = diseno.NombreDiseno.toLower();
    if (!m_nombre.isEmpty()) {
        // Loaded once the columns exist, so that the saved layout has something to apply to.
        ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, m_nombre);
        RutinasGenerales::LeoPosicionVentana(this, QStringLiteral("\\") + m_nombre);
    }

    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = m_nombre;
    // Read during construction, while SubtipoConsulta still holds the modifier that done will
    // empty.
    const ConsultaGeneral::Pedido pedido = ConsultaGeneral::PedidoDeParametros(m_tipo);
    // No kind, or a family asked with lengths out of range: the grid stays empty.
    if (ConsultaGeneral::ProcesaSQL(m_tipo, pedido, diseno.Columnas, m_estado) &&
        m_estado.conexion != nullptr)
        RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, &FRMConsulta::Elijo);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_tabla->Vista()->installEventFilter(this);
}

FRMConsulta::~FRMConsulta() = default;

void FRMConsulta::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The exchange returns false only the first time, so hiding and showing the window again does
    // not repeat the action. The zero timer lets the showing finish before it runs.
    if (std::exchange(m_activada, true))
        return;
    QTimer::singleShot(0, this, &FRMConsulta::AccionInicial);
}

// AccionConsulta is emptied as it is read, so the next lookup does not inherit this action.
void FRMConsulta::AccionInicial()
{
    // The action runs once, on the first activation, and never again.
    RutinasGrilla::AccionDeConsulta(*this, m_estado, std::exchange(AccionConsulta, QString()),
                                    u"ND");
}

void FRMConsulta::Elijo()
{
    const int fila = m_tabla->FilaActual();
    if (fila < 0)
        return;
    QStringList textos;
    for (int c = 0; c < m_tabla->CantidadColumnas(); ++c)
        textos << m_tabla->TextoMostrado(fila, c);
    // With a blank code the answer is refused and the dialog stays open for another choice.
    if (ConsultaGeneral::DejoRespuesta(m_tipo, textos))
        accept();
}

bool FRMConsulta::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Set for the keyboard only; a double click goes straight to Elijo and leaves the mode
            // as it was.
            ModoOperacion = QStringLiteral("M");
            Elijo();
            // Enter is consumed even when no row was taken, so neither the table nor the dialog
            // acts on it.
            return true;
        default:
            if (RutinasGenerales::TeclaDeBusqueda(*tecla, *m_tabla))
                return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Both accept and reject arrive here, so the modifier is also emptied after a cancel and cannot
// narrow a later lookup.
void FRMConsulta::done(int resultado)
{
    if (!m_nombre.trimmed().isEmpty())
        RutinasGenerales::GraboPosicionVentana(this, QStringLiteral("\\") + m_nombre);
    SubtipoConsulta.clear();
    QDialog::done(resultado);
}
